#include "main_window.h"

#include <array>
#include <cstring>
#include <string>

#include "embedded_scripts.h"
#include "storage.h"
#include "window_icon.h"

#ifdef VENTOLA_AUTOMATIZACION
#include "automation.h"
#endif
#ifdef VENTOLA_MEDICION
#include "first_frame.h"
#endif

namespace ventola {
namespace {

#ifdef VENTOLA_AUTOMATIZACION
constexpr gboolean kControlledByAutomation = TRUE;
#else
constexpr gboolean kControlledByAutomation = FALSE;
#endif

// A web process that keeps dying is not brought back forever.
constexpr int kMaxCrashReloads = 3;
// The page's last background, painted before it loads so the first frames match it.
constexpr const char* kBackgroundFile = "fondo-ventana";
// The durable copy of the page's saved values.
constexpr const char* kStoreFolder = "almacen";

std::string backgroundFile() {
  char* path = g_build_filename(g_get_user_data_dir(), kAppId, kBackgroundFile, nullptr);
  std::string result(path);
  g_free(path);
  return result;
}

// Entries of WebKit's default menu that belong to a browser, not to this app.
constexpr std::array kBrowserMenuActions{
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_GO_BACK,
    WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD,
    WEBKIT_CONTEXT_MENU_ACTION_STOP,
    WEBKIT_CONTEXT_MENU_ACTION_RELOAD,
    WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK,
    WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK,
};

bool isBrowserMenuAction(WebKitContextMenuAction action) {
  for (auto browserAction : kBrowserMenuActions) {
    if (action == browserAction) return true;
  }
  return false;
}

// Removing entries can leave separators at an end or next to each other.
void dropStraySeparators(WebKitContextMenu* menu) {
  GList* items = g_list_copy(webkit_context_menu_get_items(menu));
  bool previousWasSeparator = true;  // a separator first in the menu is stray
  WebKitContextMenuItem* lastKept = nullptr;
  for (GList* item = items; item != nullptr; item = item->next) {
    auto* entry = static_cast<WebKitContextMenuItem*>(item->data);
    const bool separator = webkit_context_menu_item_is_separator(entry);
    if (separator && previousWasSeparator) {
      webkit_context_menu_remove(menu, entry);
      continue;
    }
    previousWasSeparator = separator;
    lastKept = entry;
  }
  if (lastKept != nullptr && webkit_context_menu_item_is_separator(lastKept))
    webkit_context_menu_remove(menu, lastKept);
  g_list_free(items);
}

}  // namespace

Result<std::unique_ptr<MainWindow>> MainWindow::open(GtkApplication* app, const AppConfig& config) {
  auto storage = openPersistentStorage(kAppId);
  if (!storage) return storage.failure();
  auto folder = dataFolder(kAppId);
  if (!folder) return folder.failure();
  auto store = DurableStore::open(folder.value() + "/" + kStoreFolder);
  if (!store) return store.failure();
  return std::unique_ptr<MainWindow>(
      new MainWindow(app, config, std::move(storage.value()), std::move(store.value())));
}

MainWindow::MainWindow(GtkApplication* app, const AppConfig& config,
                       GRef<WebKitWebsiteDataManager> storage, DurableStore store)
    : config_(config), theme_(std::make_unique<DesktopTheme>()) {
  createContext(std::move(storage));
  createView(std::move(store));
  createWindow(app);
  connectSignals();
  webkit_web_view_load_uri(view_.get(), config_.window.firstDocument);
}

MainWindow::~MainWindow() {
  // Handlers go first, so nothing calls back into a half-destroyed window.
  close_.reset();
  crashed_.reset();
  loadFailed_.reset();
  contextMenu_.reset();
#ifdef VENTOLA_AUTOMATIZACION
  automation_.reset();
#endif
#ifdef VENTOLA_MEDICION
  firstFrame_.reset();
#endif
  links_.reset();
  channel_.reset();
  if (assets_) assets_->handOff(nullptr);
  store_.reset();
  printWindows_.reset();
  downloads_.reset();
  if (window_) gtk_widget_destroy(GTK_WIDGET(window_.get()));
}

void MainWindow::createContext(GRef<WebKitWebsiteDataManager> storage) {
  context_ = adopt(webkit_web_context_new_with_website_data_manager(storage.get()));
  assets_ = std::make_unique<AssetServer>(context_.get(), *config_.assets);
  downloads_ = std::make_unique<Downloads>(context_.get(), [this](const DownloadOutcome& outcome) {
    if (channel_) channel_->tell(outcome);
  });
}

void MainWindow::createView(DurableStore store) {
  content_ = adopt(webkit_user_content_manager_new());
  WebKitUserScript* marker =
      webkit_user_script_new(ventola_script_desktop_marker, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content_.get(), marker);
  webkit_user_script_unref(marker);

  auto settings = adopt(
      webkit_settings_new_with_settings("enable-developer-extras", FALSE, "enable-javascript", TRUE,
                                        "enable-back-forward-navigation-gestures", FALSE, nullptr));
  view_ = retain(WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(),
                                              "user-content-manager", content_.get(), "settings",
                                              settings.get(), "is-controlled-by-automation",
                                              kControlledByAutomation, nullptr)));
  // The minimum lives on the view: GTK turns it into the window's size hints.
  gtk_widget_set_size_request(GTK_WIDGET(view_.get()), config_.window.minWidth,
                              config_.window.minHeight);
  links_ = std::make_unique<LinkOpener>(view_.get(), content_.get());
  // The home screen asks the holiday service from ventola://app; its answers
  // are read whatever CORS headers that one service sends.
  const std::string holidays = std::string(kHolidayService) + kHolidayServicePaths;
  const char* corsAllowlist[] = {holidays.c_str(), nullptr};
  webkit_web_view_set_cors_allowlist(view_.get(), corsAllowlist);
  channel_ =
      std::make_unique<PageChannel>(view_.get(), content_.get(), *downloads_, backgroundFile());
  store_ = std::make_unique<StoreChannel>(view_.get(), std::move(store));
  assets_->handOff([this](WebKitURISchemeRequest* request) { return store_->answer(request); });
}

void MainWindow::createWindow(GtkApplication* app) {
  window_ = retain(GTK_WINDOW(gtk_application_window_new(app)));
  gtk_window_set_title(window_.get(), config_.window.title);
  gtk_window_set_default_size(window_.get(), config_.window.width, config_.window.height);
  applyWindowIcon(window_.get(), kAppId);
  if (const auto background = rememberedBackground(backgroundFile()))
    paintBackground(GTK_WIDGET(window_.get()), view_.get(), *background);
  gtk_container_add(GTK_CONTAINER(window_.get()), GTK_WIDGET(view_.get()));
  printWindows_ = std::make_unique<PrintWindows>(view_.get(), window_.get());
  gtk_widget_show_all(GTK_WIDGET(window_.get()));
  gtk_window_present(window_.get());
}

void MainWindow::connectSignals() {
  close_ = SignalConnection(view_.get(), "close", G_CALLBACK(&MainWindow::onViewClose), this);
  crashed_ = SignalConnection(view_.get(), "web-process-terminated",
                              G_CALLBACK(&MainWindow::onWebProcessTerminated), this);
  loadFailed_ =
      SignalConnection(view_.get(), "load-failed", G_CALLBACK(&MainWindow::onLoadFailed), this);
  contextMenu_ =
      SignalConnection(view_.get(), "context-menu", G_CALLBACK(&MainWindow::onContextMenu), this);
#ifdef VENTOLA_AUTOMATIZACION
  automation_ = allowAutomation(context_.get(), view_.get());
#endif
#ifdef VENTOLA_MEDICION
  firstFrame_ = quitOnFirstFrame(content_.get(), gtk_window_get_application(window_.get()));
#endif
}

void MainWindow::present() const { gtk_window_present(window_.get()); }

gboolean MainWindow::onViewClose(WebKitWebView*, gpointer self) {
  gtk_widget_destroy(GTK_WIDGET(static_cast<MainWindow*>(self)->window_.get()));
  return TRUE;
}

void MainWindow::onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason,
                                        gpointer self) {
  auto* window = static_cast<MainWindow*>(self);
  if (window->crashReloads_++ < kMaxCrashReloads) webkit_web_view_reload(view);
}

// A page that failed to load (a script sent the view to a blob: that is
// gone, say) would leave an empty window with no way back: the home screen
// is shown instead.
gboolean MainWindow::onLoadFailed(WebKitWebView* view, WebKitLoadEvent, gchar* failingUri,
                                  GError* error, gpointer self) {
  // A load replaced by the next one, or turned into a download, did not fail.
  if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
      g_error_matches(error, WEBKIT_POLICY_ERROR,
                      WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
    return FALSE;
  const char* home = static_cast<MainWindow*>(self)->config_.window.firstDocument;
  // The home document itself failing would only fail again.
  if (failingUri != nullptr && std::strcmp(failingUri, home) == 0) return FALSE;
  webkit_web_view_load_uri(view, home);
  return TRUE;
}

gboolean MainWindow::onContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*,
                                   WebKitHitTestResult*, gpointer) {
  GList* items = g_list_copy(webkit_context_menu_get_items(menu));
  for (GList* item = items; item != nullptr; item = item->next) {
    auto* entry = static_cast<WebKitContextMenuItem*>(item->data);
    if (isBrowserMenuAction(webkit_context_menu_item_get_stock_action(entry))) {
      webkit_context_menu_remove(menu, entry);
    }
  }
  g_list_free(items);
  dropStraySeparators(menu);
  // A menu with nothing left is not shown at all.
  return webkit_context_menu_get_n_items(menu) == 0 ? TRUE : FALSE;
}

}  // namespace ventola
