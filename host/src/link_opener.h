#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "gobject_ref.h"

namespace ventola {

// The one way out of the app: outward links go to the desktop's default
// handler (browser, mail program, dialler), never into the web view.
class LinkOpener {
 public:
  static constexpr const char* kHandlerName = "abrirEnlace";
  static constexpr const char* kScriptWorld = "ventola-enlaces";

  LinkOpener(WebKitWebView* view, WebKitUserContentManager* content);
  LinkOpener(const LinkOpener&) = delete;
  LinkOpener& operator=(const LinkOpener&) = delete;
  ~LinkOpener();

 private:
  static void onMessage(WebKitUserContentManager* content, WebKitJavascriptResult* message,
                        gpointer self);
  static gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self);

  GRef<WebKitWebView> view_;
  GRef<WebKitUserContentManager> content_;
  SignalConnection message_;
  SignalConnection policy_;
};

// Hands an allowed URL to the desktop's default handler without waiting.
void openOnDesktop(GtkWidget* near, const char* url);

}  // namespace ventola
