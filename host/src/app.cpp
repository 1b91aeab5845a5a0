#include "app.h"

#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <string>

#include "app_config.h"
#include "gobject_ref.h"
#include "main_window.h"

namespace ventola {
namespace {

#ifdef VENTOLA_AUTOMATIZACION
// The driver starts a fresh process per session; it must never hand its
// session to a copy already running on the same desktop.
constexpr GApplicationFlags kAppFlags = G_APPLICATION_NON_UNIQUE;
#else
// Starting Ventola again brings the open window forward, so two processes
// never write the same Local store.
constexpr GApplicationFlags kAppFlags = G_APPLICATION_DEFAULT_FLAGS;
#endif

struct Session {
  AppConfig config;
  std::unique_ptr<MainWindow> window;
  std::optional<Failure> failure;
};

void onActivate(GtkApplication* app, gpointer data) {
  auto* session = static_cast<Session*>(data);
  if (session->window) {
    session->window->present();
    return;
  }
  auto window = MainWindow::open(app, session->config);
  if (!window) {
    session->failure = window.failure();
    return;  // no window was added, so the app quits by itself
  }
  session->window = std::move(window.value());
}

Failure noDisplay() {
  const char* name = gdk_get_display_arg_name();
  if (name == nullptr) name = g_getenv("WAYLAND_DISPLAY");
  if (name == nullptr) name = g_getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return Failure{"no hay una pantalla gráfica disponible"};
  return Failure{std::string("no se pudo abrir la pantalla ") + name};
}

}  // namespace

Result<Done> runApp() {
  // Name and class both equal the launcher's StartupWMClass (and its file
  // name, which Wayland matches), so desktops group the window under it.
  g_set_prgname(kAppId);
  g_set_application_name(kProductName);
  if (!gtk_init_check(nullptr, nullptr)) return noDisplay();
  // Only now: starting GTK sets the class to the capitalised program name.
  gdk_set_program_class(kAppId);

  auto config = assembleConfig();
  if (!config) return config.failure();

  Session session{config.value(), nullptr, std::nullopt};
  auto app = adopt(gtk_application_new(kAppId, kAppFlags));
  SignalConnection activate(app.get(), "activate", G_CALLBACK(onActivate), &session);
  // Without a session bus this still succeeds, as a lone instance.
  GError* error = nullptr;
  if (!g_application_register(G_APPLICATION(app.get()), nullptr, &error)) {
    Failure failure{std::string("no se pudo registrar la aplicación: ") + error->message};
    g_error_free(error);
    return failure;
  }
  const int status = g_application_run(G_APPLICATION(app.get()), 0, nullptr);
  activate.reset();
  session.window.reset();

  if (session.failure) return *session.failure;
  if (status != 0)
    return Failure{"el bucle de eventos terminó con el estado " + std::to_string(status)};
  return Done{};
}

}  // namespace ventola
