#include "print_window.h"

#include <algorithm>
#include <utility>

#include "download_name.h"
#include "downloads.h"
#include "embedded_scripts.h"
#include "link_filter.h"
#include "link_opener.h"
#include "window_icon.h"

namespace ventola {
namespace {

constexpr const char* kTitle = "Imprimir — Ventola";
constexpr int kWidth = 900;
constexpr int kHeight = 820;
constexpr int kIconSize = 32;

// What the viewer's own pages load: the PDF itself and WebKit's viewer.
bool isViewerLoad(const char* url) {
  return isOwnBlob(url) || g_str_has_prefix(url, "webkit-pdfjs-viewer:") ||
         g_str_has_prefix(url, "about:");
}

// The file the viewer's own save button (or Ctrl+S) hands out: the document
// as a blob of the viewer's origin, opened with a download link.
bool isViewerFile(const char* url) { return g_str_has_prefix(url, "blob:webkit-pdfjs-viewer:"); }

void addScript(WebKitUserContentManager* content, const char* source,
               WebKitUserContentInjectedFrames frames, const char* const* allowList) {
  WebKitUserScript* script = webkit_user_script_new(
      source, frames, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowList, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

void addViewerScripts(WebKitWebView* view) {
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
  // Print windows share this manager with the app's view; only the viewer's
  // own frames ever match.
  const char* viewerFrames[] = {"webkit-pdfjs-viewer://*/*", nullptr};
  addScript(content, ventola_script_print_viewer, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
            viewerFrames);
  // No allow-list pattern matches a blob: URL, so this one checks where it runs.
  addScript(content, ventola_script_print_document, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, nullptr);
}

gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    // Anything the viewer cannot show would become a download: refuse it.
    if (webkit_response_policy_decision_is_mime_type_supported(
            WEBKIT_RESPONSE_POLICY_DECISION(decision)))
      return FALSE;
    webkit_policy_decision_ignore(decision);
    webkit_web_view_try_close(view);
    return TRUE;
  }
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(navigation);
  const char* url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (url == nullptr) return FALSE;
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && isViewerLoad(url)) return FALSE;
  // Saved like every download of the app: the download folder, a free name,
  // and the notice on the app's page. Ignored, the button would do nothing.
  if (isViewerFile(url)) {
    webkit_policy_decision_download(decision);
    return TRUE;
  }
  // A link in the document (the legal texts) opens in the browser when clicked;
  // this window never shows another page.
  if (webkit_navigation_action_is_user_gesture(action) && isAllowedLink(url))
    openOnDesktop(GTK_WIDGET(view), url);
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// Closing from inside one of the view's own signals would pull it out from
// under WebKit; the window goes once that emission is over.
void closeSoon(GtkWidget* window) {
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        gtk_widget_destroy(GTK_WIDGET(data));
        return G_SOURCE_REMOVE;
      },
      g_object_ref(window), g_object_unref);
}

void closeWindowOf(WebKitWebView* view) {
  GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
  if (GTK_IS_WINDOW(window)) closeSoon(window);
}

void onPrintFinished(WebKitPrintOperation*, gpointer view) { closeWindowOf(WEBKIT_WEB_VIEW(view)); }

// The window exists to print: once the dialog is done with, printed or not,
// the window has served its purpose and goes.
gboolean onPrint(WebKitWebView* view, WebKitPrintOperation* operation, gpointer) {
  GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
  g_signal_connect_object(operation, "finished", G_CALLBACK(onPrintFinished), view,
                          GConnectFlags(0));
  const auto response = webkit_print_operation_run_dialog(
      operation, GTK_IS_WINDOW(window) ? GTK_WINDOW(window) : nullptr);
  if (response == WEBKIT_PRINT_OPERATION_RESPONSE_CANCEL) closeWindowOf(view);
  return TRUE;
}

gboolean onKeyPress(GtkWidget* window, GdkEventKey* event, gpointer) {
  if (event->keyval != GDK_KEY_Escape) return FALSE;
  gtk_widget_destroy(window);
  return TRUE;
}

gboolean onViewClose(WebKitWebView* view, gpointer) {
  GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
  if (GTK_IS_WINDOW(window)) gtk_widget_destroy(window);
  return TRUE;
}

}  // namespace

PrintWindows::PrintWindows(WebKitWebView* view, GtkWindow* parent)
    : parent_(parent),
      create_(view, "create", G_CALLBACK(&PrintWindows::onCreate), this),
      parentDestroyed_(parent, "destroy", G_CALLBACK(&PrintWindows::onParentDestroyed), this) {
  addViewerScripts(view);
}

PrintWindows::~PrintWindows() {
  create_.reset();
  parentDestroyed_.reset();
  closeAll();
}

void PrintWindows::closeAll() {
  const auto windows = std::exchange(windows_, {});
  // A print dialog runs its own loop until it goes; the app cannot end before.
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item != nullptr; item = item->next) {
    GtkWindow* parent = gtk_window_get_transient_for(GTK_WINDOW(item->data));
    if (parent != nullptr &&
        std::find(windows.begin(), windows.end(), GTK_WIDGET(parent)) != windows.end())
      gtk_widget_destroy(GTK_WIDGET(item->data));
  }
  g_list_free(toplevels);
  for (GtkWidget* window : windows) {
    g_signal_handlers_disconnect_by_data(window, this);
    gtk_widget_destroy(window);
  }
}

void PrintWindows::onParentDestroyed(GtkWidget*, gpointer self) {
  static_cast<PrintWindows*>(self)->closeAll();
}

GtkWidget* PrintWindows::onCreate(WebKitWebView* view, WebKitNavigationAction* action,
                                  gpointer self) {
  const char* url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (url == nullptr || !isOwnBlob(url)) return nullptr;
  // Related to the app's view, so it shares the process that owns the blob.
  GtkWidget* printView = webkit_web_view_new_with_related_view(view);
  nameDownloadsOf(WEBKIT_WEB_VIEW(printView), printedDocumentName(url));
  g_signal_connect(printView, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
  g_signal_connect(printView, "close", G_CALLBACK(onViewClose), nullptr);
  g_signal_connect(printView, "print", G_CALLBACK(onPrint), nullptr);
  g_signal_connect(printView, "ready-to-show", G_CALLBACK(&PrintWindows::onReadyToShow), self);
  return printView;
}

void PrintWindows::onReadyToShow(WebKitWebView* view, gpointer self) {
  auto* windows = static_cast<PrintWindows*>(self);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), kTitle);
  gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
  gtk_window_set_transient_for(GTK_WINDOW(window), windows->parent_);
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER_ON_PARENT);
  // Its own group, so its modal print dialog leaves the app's window usable.
  auto group = adopt(gtk_window_group_new());
  gtk_window_group_add_window(group.get(), GTK_WINDOW(window));
  auto icon = renderWindowIcon(kIconSize);
  gtk_window_set_icon(GTK_WINDOW(window), icon.get());
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "destroy", G_CALLBACK(&PrintWindows::onWindowDestroyed), self);
  // Before the view sees the key, which the viewer would otherwise swallow.
  g_signal_connect(window, "key-press-event", G_CALLBACK(onKeyPress), nullptr);
  windows->windows_.push_back(window);
  gtk_widget_show_all(window);
  gtk_window_present(GTK_WINDOW(window));
}

void PrintWindows::onWindowDestroyed(GtkWidget* window, gpointer self) {
  auto& windows = static_cast<PrintWindows*>(self)->windows_;
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

}  // namespace ventola
