#include "link_opener.h"

#include <jsc/jsc.h>

#include "embedded_scripts.h"
#include "link_filter.h"

namespace ventola {
namespace {

const char* const kOwnPages[] = {"ventola://app/*", nullptr};

void onLaunched(GObject*, GAsyncResult* result, gpointer) {
  // A desktop without a handler for the scheme just opens nothing; the page
  // stays as it was, which is all a refused link does too.
  g_app_info_launch_default_for_uri_finish(result, nullptr);
}

}  // namespace

LinkOpener::LinkOpener(WebKitWebView* view, WebKitUserContentManager* content)
    : view_(retain(view)), content_(retain(content)) {
  webkit_user_content_manager_register_script_message_handler_in_world(content, kHandlerName,
                                                                       kScriptWorld);
  WebKitUserScript* watcher = webkit_user_script_new_for_world(
      ventola_script_click_watcher, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kScriptWorld, kOwnPages, nullptr);
  webkit_user_content_manager_add_script(content, watcher);
  webkit_user_script_unref(watcher);

  message_ = SignalConnection(content, "script-message-received::abrirEnlace",
                              G_CALLBACK(&LinkOpener::onMessage), this);
  policy_ = SignalConnection(view, "decide-policy", G_CALLBACK(&LinkOpener::onDecidePolicy), this);
}

LinkOpener::~LinkOpener() {
  message_.reset();
  policy_.reset();
  webkit_user_content_manager_unregister_script_message_handler_in_world(
      content_.get(), kHandlerName, kScriptWorld);
}

void LinkOpener::onMessage(WebKitUserContentManager*, WebKitJavascriptResult* message,
                           gpointer self) {
  auto* opener = static_cast<LinkOpener*>(self);
  // Only the watcher's world can post here, and it only runs in our own top
  // frame; the page's address is checked again in case it navigated away.
  const char* page = webkit_web_view_get_uri(opener->view_.get());
  if (page == nullptr || !isOwnOrigin(page)) return;

  JSCValue* value = webkit_javascript_result_get_js_value(message);
  if (!jsc_value_is_string(value)) return;
  char* url = jsc_value_to_string(value);
  if (url != nullptr && isAllowedLink(url)) openOnDesktop(GTK_WIDGET(opener->view_.get()), url);
  g_free(url);
}

gboolean LinkOpener::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                    WebKitPolicyDecisionType type, gpointer self) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    // A file the page made itself (a PDF, a backup) never replaces the app in
    // its window, even when WebKit would rather show it: it is saved instead.
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    const char* url =
        webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
    if (url == nullptr || !isOwnBlob(url) ||
        !webkit_response_policy_decision_is_main_frame_main_resource(response))
      return FALSE;
    webkit_policy_decision_download(decision);
    return TRUE;
  }
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(navigation);
  const char* url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (url == nullptr || isInternalNavigation(url)) return FALSE;

  // The window never turns into a browser: a page outside the app is not
  // shown here. A link the user clicked on still opens, on the desktop.
  const bool clicked =
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
      webkit_navigation_action_is_user_gesture(action);
  if (clicked && isAllowedLink(url))
    openOnDesktop(GTK_WIDGET(static_cast<LinkOpener*>(self)->view_.get()), url);
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

void openOnDesktop(GtkWidget* near, const char* url) {
  GdkDisplay* display = gtk_widget_get_display(near);
  auto context = adopt(gdk_display_get_app_launch_context(display));
  g_app_info_launch_default_for_uri_async(url, G_APP_LAUNCH_CONTEXT(context.get()), nullptr,
                                          onLaunched, nullptr);
}

}  // namespace ventola
