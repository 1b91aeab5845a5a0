/*
 * Links a WebDriver session to the window already open. Allowing automation makes the context
 * announce each session; onAutomationStarted then names the application to it and connects the
 * request for a view.
 */
#include "automation.h"

#include "app_config.h"

namespace ventola {
namespace {

// Returns the existing main view instead of making a new one, so the driver works on the real
// window.
WebKitWebView* onCreateWebView(WebKitAutomationSession*, gpointer mainView) {
  return WEBKIT_WEB_VIEW(mainView);
}

void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer mainView) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, kProductName);
  webkit_application_info_set_version(info, 0, 1, 6);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  // The session lives no longer than the context, and the view outlives both.
  g_signal_connect(session, "create-web-view", G_CALLBACK(onCreateWebView), mainView);
}

}  // namespace

SignalConnection allowAutomation(WebKitWebContext* context, WebKitWebView* mainView) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  return SignalConnection(context, "automation-started", G_CALLBACK(onAutomationStarted), mainView);
}

}  // namespace ventola
