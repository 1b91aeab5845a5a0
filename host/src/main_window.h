/*
 * Declares the object that owns the web view, its window and the helpers around them. open()
 * prepares the storage first and returns a failure instead of a window if that goes wrong. The
 * private constructor then makes the context, the view, the window and the signal connections in
 * that order, as each step uses what the earlier ones made.
 */
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

#include "app_config.h"
#include "asset_server.h"
#include "desktop_theme.h"
#include "downloads.h"
#include "durable_store.h"
#include "gobject_ref.h"
#include "link_opener.h"
#include "page_channel.h"
#include "print_window.h"
#include "result.h"
#include "store_channel.h"

namespace ventola {

// The one window: a web view showing the embedded front end.
class MainWindow {
 public:
  static Result<std::unique_ptr<MainWindow>> open(GtkApplication* app, const AppConfig& config);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  ~MainWindow();

  void present() const;

 private:
  MainWindow(GtkApplication* app, const AppConfig& config, GRef<WebKitWebsiteDataManager> storage,
             DurableStore store);

  void createContext(GRef<WebKitWebsiteDataManager> storage);
  void createView(DurableStore store);
  void createWindow(GtkApplication* app);
  void connectSignals();

  static gboolean onViewClose(WebKitWebView* view, gpointer self);
  static void onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                     gpointer self);
  static gboolean onLoadFailed(WebKitWebView* view, WebKitLoadEvent event, gchar* failingUri,
                               GError* error, gpointer self);
  static gboolean onContextMenu(WebKitWebView* view, WebKitContextMenu* menu, GdkEvent* event,
                                WebKitHitTestResult* hit, gpointer self);

  // Held by reference, so the configuration must outlive the window.
  const AppConfig& config_;
  std::unique_ptr<DesktopTheme> theme_;
  GRef<WebKitWebContext> context_;
  std::unique_ptr<AssetServer> assets_;
  std::unique_ptr<Downloads> downloads_;
  GRef<WebKitUserContentManager> content_;
  GRef<WebKitWebView> view_;
  // Our own reference keeps the pointer valid after onViewClose has destroyed the widget.
  GRef<GtkWindow> window_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<PageChannel> channel_;
  // The asset server's hand-off calls into this, so the destructor clears the hand-off before
  // dropping it.
  std::unique_ptr<StoreChannel> store_;
  std::unique_ptr<PrintWindows> printWindows_;
  // Never set back to zero, so the reload limit covers the window's whole life.
  int crashReloads_ = 0;
  SignalConnection close_, crashed_, loadFailed_, contextMenu_;
#ifdef VENTOLA_AUTOMATIZACION
  SignalConnection automation_;
#endif
#ifdef VENTOLA_MEDICION
  SignalConnection firstFrame_;
#endif
};

}  // namespace ventola
