/*
 * Carries messages between the app's page and the desktop. Inward, a script message is accepted
 * only while the view's address is in the app's own origin; its kind leads to opening a saved
 * download, showing it in its folder, or remembering the page's background colour. Outward, tell()
 * reports a download's outcome by running a script in the page. The remembered colour lives in a
 * small file that can be read back and painted before the page has drawn anything.
 */
#include "page_channel.h"

#include <jsc/jsc.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "js_literal.h"
#include "link_filter.h"

namespace ventola {
namespace {

constexpr const char* kFileManager = "org.freedesktop.FileManager1";
constexpr const char* kFileManagerPath = "/org/freedesktop/FileManager1";
constexpr int kFileManagerTimeoutMs = 3000;
constexpr const char* kBackgroundCss = "ventola-fondo";

// A missing property and one that is not a string both read as empty text.
std::string property(JSCValue* object, const char* name) {
  JSCValue* value = jsc_value_object_get_property(object, name);
  std::string text;
  if (jsc_value_is_string(value)) {
    char* raw = jsc_value_to_string(value);
    text = raw;
    g_free(raw);
  }
  g_object_unref(value);
  return text;
}

std::optional<int> idProperty(JSCValue* object) {
  JSCValue* value = jsc_value_object_get_property(object, "id");
  std::optional<int> id;
  if (jsc_value_is_number(value)) {
    const double number = jsc_value_to_double(value);
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined. 7 passes; 0, 7.5 and NaN give no id.
    if (number >= 1 && number <= G_MAXINT && number == static_cast<int>(number))
      id = static_cast<int>(number);
  }
  g_object_unref(value);
  return id;
}

void launchDefault(GtkWidget* near, const char* uri) {
  auto context = adopt(gdk_display_get_app_launch_context(gtk_widget_get_display(near)));
  // Without a program for the file nothing opens; there is no one to tell but
  // the page would not know either way, as with a browser's "open".
  g_app_info_launch_default_for_uri_async(
      uri, G_APP_LAUNCH_CONTEXT(context.get()), nullptr,
      [](GObject*, GAsyncResult* result, gpointer) {
        g_app_info_launch_default_for_uri_finish(result, nullptr);
      },
      nullptr);
}

// Travels as the user data of the two bus callbacks, and the one that ends the chain deletes it.
// Its own reference keeps the widget valid even if the window closes before the bus answers.
struct ShowRequest {
  GRef<GtkWidget> near;
  std::string fileUri;
  std::string folderUri;
};

// Last step of the chain. The reply's content does not matter, only that one came: an error or a
// timeout gives null and leads to the fallback.
void onShown(GObject* bus, GAsyncResult* result, gpointer data) {
  auto* request = static_cast<ShowRequest*>(data);
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr);
  if (reply != nullptr) {
    g_variant_unref(reply);
  } else {
    // No file manager answers on the bus: the folder itself, in whatever opens folders.
    launchDefault(request->near.get(), request->folderUri.c_str());
  }
  delete request;
}

// Passes the request on to onShown, or opens the folder and deletes the request here when there is
// no session bus.
void onBus(GObject*, GAsyncResult* result, gpointer data) {
  auto* request = static_cast<ShowRequest*>(data);
  GDBusConnection* bus = g_bus_get_finish(result, nullptr);
  if (bus == nullptr) {
    launchDefault(request->near.get(), request->folderUri.c_str());
    delete request;
    return;
  }
  // ShowItems takes a list of URIs and a startup id; "^as" reads the list from a null-terminated
  // array, hence the closing nullptr.
  const char* items[] = {request->fileUri.c_str(), nullptr};
  g_dbus_connection_call(bus, kFileManager, kFileManagerPath, kFileManager, "ShowItems",
                         g_variant_new("(^ass)", items, ""), nullptr, G_DBUS_CALL_FLAGS_NONE,
                         kFileManagerTimeoutMs, nullptr, onShown, request);
  // The pending call keeps its own reference to the connection, so ours can go now.
  g_object_unref(bus);
}

void showInFolder(GtkWidget* near, const std::string& path) {
  char* fileUri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  char* folder = g_path_get_dirname(path.c_str());
  char* folderUri = g_filename_to_uri(folder, nullptr, nullptr);
  g_free(folder);
  // A path that is not absolute has no file URI; then no request is made and nothing opens.
  if (fileUri != nullptr && folderUri != nullptr) {
    // Never waits on the bus in the window's own loop.
    g_bus_get(G_BUS_TYPE_SESSION, nullptr, onBus,
              new ShowRequest{retain(near), fileUri, folderUri});
  }
  g_free(fileUri);
  g_free(folderUri);
}

void rememberBackground(const std::string& file, const GdkRGBA& colour) {
  // An opaque colour is written like rgb(30,30,30), a form that gdk_rgba_parse reads back in
  // rememberedBackground.
  char* text = gdk_rgba_to_string(&colour);
  // Written whole or not at all; a lost write only costs one light first frame.
  g_file_set_contents(file.c_str(), text, -1, nullptr);
  g_free(text);
}

}  // namespace

PageChannel::PageChannel(WebKitWebView* view, WebKitUserContentManager* content,
                         const Downloads& downloads, std::string backgroundFile)
    : view_(retain(view)),
      content_(retain(content)),
      downloads_(downloads),
      backgroundFile_(std::move(backgroundFile)) {
  webkit_user_content_manager_register_script_message_handler(content, kHandlerName);
  // The part after "::" is the handler's name and has to change together with kHandlerName.
  message_ = SignalConnection(content, "script-message-received::ventola",
                              G_CALLBACK(&PageChannel::onMessage), this);
}

PageChannel::~PageChannel() {
  // The signal goes first, so no message can reach a channel that is being destroyed.
  message_.reset();
  webkit_user_content_manager_unregister_script_message_handler(content_.get(), kHandlerName);
}

// The outcome is dropped, not kept for later, when the view is not on one of the app's own pages,
// so file and folder names stay out of other pages.
void PageChannel::tell(const DownloadOutcome& outcome) {
  const char* page = webkit_web_view_get_uri(view_.get());
  if (page == nullptr || !isOwnOrigin(page)) return;
  // Texts go through jsString, so a quote in a file name cannot end the literal early. A saved
  // download with id 7 starts as {guardado:true,id:7, and "?." turns the call into nothing on a
  // page without the function.
  const std::string script =
      "window.__ventolaEntrega?.({guardado:" + std::string(outcome.saved ? "true" : "false") +
      ",id:" + std::to_string(outcome.id) + ",archivo:" + jsString(outcome.fileName) +
      ",carpeta:" + jsString(outcome.folderName) + ",motivo:" + jsString(outcome.reason) + "});";
  // The main frame's own world; the marker's function queues it until the app listens.
  webkit_web_view_evaluate_javascript(view_.get(), script.c_str(), -1, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
}

void PageChannel::onMessage(WebKitUserContentManager*, WebKitJavascriptResult* message,
                            gpointer self) {
  auto* channel = static_cast<PageChannel*>(self);
  const char* page = webkit_web_view_get_uri(channel->view_.get());
  if (page == nullptr || !isOwnOrigin(page)) return;
  JSCValue* value = webkit_javascript_result_get_js_value(message);
  if (!jsc_value_is_object(value)) return;

  const std::string kind = property(value, "tipo");
  if (kind == "abrir" || kind == "mostrar") {
    // A message without a usable id is ignored.
    if (const auto id = idProperty(value)) channel->openSaved(*id, kind == "mostrar");
  } else if (kind == "tema") {
    GdkRGBA colour;
    const std::string text = property(value, "fondo");
    // Only an opaque colour: a see-through first frame would show the desktop.
    if (!gdk_rgba_parse(&colour, text.c_str()) || colour.alpha < 1.0) return;
    rememberBackground(channel->backgroundFile_, colour);
    webkit_web_view_set_background_color(channel->view_.get(), &colour);
  }
}

// The page names a download by its id alone; the path comes from downloads_, so a message cannot
// point at some other file.
void PageChannel::openSaved(int id, bool inFolder) {
  const std::string* path = downloads_.savedPath(id);
  // Only files still where this run saved them: a gone file opens nothing.
  if (path == nullptr || !g_file_test(path->c_str(), G_FILE_TEST_IS_REGULAR)) return;
  GtkWidget* near = GTK_WIDGET(view_.get());
  if (inFolder) {
    showInFolder(near, *path);
    return;
  }
  char* uri = g_filename_to_uri(path->c_str(), nullptr, nullptr);
  if (uri != nullptr) launchDefault(near, uri);
  g_free(uri);
}

std::optional<GdkRGBA> rememberedBackground(const std::string& file) {
  char* text = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(file.c_str(), &text, &length, nullptr)) return std::nullopt;
  GdkRGBA colour;
  // The length is tested first, so a file of 64 bytes or more is not parsed at all. g_strstrip
  // trims in place and returns a pointer into the same buffer, which is why text itself is freed
  // below.
  const bool valid =
      length < 64 && gdk_rgba_parse(&colour, g_strstrip(text)) && colour.alpha >= 1.0;
  g_free(text);
  if (!valid) return std::nullopt;
  return colour;
}

namespace {

// GTK 3 leaves its X windows without a background, so until the first draw
// reaches the screen the server shows them black; with this one the server
// fills them in the remembered colour from the moment they are mapped.
void onRealize(GtkWidget* widget, gpointer colour) {
  // The class handler of "realize" runs before this one, so the widget's GDK window already
  // exists.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gdk_window_set_background_rgba(gtk_widget_get_window(widget), static_cast<GdkRGBA*>(colour));
  G_GNUC_END_IGNORE_DEPRECATIONS
}

}  // namespace

// Has to be called before the widgets are realized, or the handlers below miss the moment the X
// windows are made. The colour is set in three places: the X windows, the web view and the
// window's CSS.
void paintBackground(GtkWidget* window, WebKitWebView* view, const GdkRGBA& colour) {
  for (GtkWidget* widget : {window, GTK_WIDGET(view)}) {
    // Each handler owns a copy of the colour, as the caller's may be gone by the time the widget
    // is realized; the copy is freed together with the connection.
    g_signal_connect_data(
        widget, "realize", G_CALLBACK(onRealize), gdk_rgba_copy(&colour),
        [](gpointer copy, GClosure*) { gdk_rgba_free(static_cast<GdkRGBA*>(copy)); },
        GConnectFlags(0));
  }
  webkit_web_view_set_background_color(view, &colour);
  char* text = gdk_rgba_to_string(&colour);
  char* css = g_strdup_printf("window.%s { background-color: %s; }", kBackgroundCss, text);
  auto provider = adopt(gtk_css_provider_new());
  gtk_css_provider_load_from_data(provider.get(), css, -1, nullptr);
  g_free(css);
  g_free(text);
  GtkStyleContext* style = gtk_widget_get_style_context(window);
  gtk_style_context_add_class(style, kBackgroundCss);
  // The style context holds its own reference to the provider, so ours may end with this function.
  // Added to this one context, the rule does not reach other widgets.
  gtk_style_context_add_provider(style, GTK_STYLE_PROVIDER(provider.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

}  // namespace ventola
