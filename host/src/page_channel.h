#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <optional>
#include <string>

#include "downloads.h"
#include "gobject_ref.h"

namespace ventola {

// The app's own page and the host talking about deliveries and the theme.
//
// Host to page: a download's outcome is handed to window.__ventolaEntrega,
// which the desktop marker defines before any page script, by a call into
// the main frame only. Page to host: requests on the one `ventola` message
// handler, obeyed only while the view shows the app's own pages:
//   { tipo: 'abrir', id }    opens a file this run saved, with its default program
//   { tipo: 'mostrar', id }  shows it in the file manager, else opens its folder
//   { tipo: 'tema', fondo }  the page's background colour, kept for the next start
// An id is all the page can name: a path never comes from the page.
class PageChannel {
 public:
  static constexpr const char* kHandlerName = "ventola";

  PageChannel(WebKitWebView* view, WebKitUserContentManager* content, const Downloads& downloads,
              std::string backgroundFile);
  PageChannel(const PageChannel&) = delete;
  PageChannel& operator=(const PageChannel&) = delete;
  ~PageChannel();

  void tell(const DownloadOutcome& outcome);

 private:
  static void onMessage(WebKitUserContentManager* content, WebKitJavascriptResult* message,
                        gpointer self);

  void openSaved(int id, bool inFolder);

  GRef<WebKitWebView> view_;
  GRef<WebKitUserContentManager> content_;
  const Downloads& downloads_;
  std::string backgroundFile_;
  SignalConnection message_;
};

// The background the page last reported, kept in `file`; nothing when there
// is none or it is not a colour.
std::optional<GdkRGBA> rememberedBackground(const std::string& file);

// Paints the window and the view with `colour` until the page draws itself.
void paintBackground(GtkWidget* window, WebKitWebView* view, const GdkRGBA& colour);

}  // namespace ventola
