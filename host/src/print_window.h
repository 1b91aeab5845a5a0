#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <vector>

#include "gobject_ref.h"

namespace ventola {

// "Imprimir": the page opens its own PDF (a blob: URL) in a new window. Each
// one becomes a window of its own, where WebKit's PDF viewer shows the
// document and, because the document asks to print on opening, brings up the
// system print dialog. Any other window the page asks for is refused. The
// viewer's own save button saves like every download of the app; nothing
// else shown here is ever saved to disk. A print dialog holds only its own
// window: the app stays usable, and closing the app closes them all.
class PrintWindows {
 public:
  PrintWindows(WebKitWebView* view, GtkWindow* parent);
  PrintWindows(const PrintWindows&) = delete;
  PrintWindows& operator=(const PrintWindows&) = delete;
  ~PrintWindows();

 private:
  static GtkWidget* onCreate(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);
  static void onReadyToShow(WebKitWebView* view, gpointer self);
  static void onWindowDestroyed(GtkWidget* window, gpointer self);
  static void onParentDestroyed(GtkWidget* parent, gpointer self);

  void closeAll();

  GtkWindow* parent_;
  std::vector<GtkWidget*> windows_;
  SignalConnection create_;
  SignalConnection parentDestroyed_;
};

}  // namespace ventola
