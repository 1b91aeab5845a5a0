#include "app.h"

#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <string>

#include "app_config.h"
#include "gobject_ref.h"
#include "instance_lock.h"
#include "main_window.h"
#include "storage.h"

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

constexpr const char* kAlreadyOpenTitle = "Ventola ya está abierta";
constexpr const char* kStartFailedTitle = "Ventola no pudo iniciar";

struct Session {
  AppConfig config;
  std::unique_ptr<MainWindow> window;
  std::optional<Failure> failure;
};

// Started from a launcher, a program that only writes to stderr seems not to
// start at all: the user is told why, and which folder is at fault.
void tellStartFailure(const Failure& failure) {
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                             GTK_BUTTONS_CLOSE, "%s", kStartFailedTitle);
  gtk_window_set_title(GTK_WINDOW(dialog), kStartFailedTitle);
  gtk_message_dialog_format_secondary_text(
      GTK_MESSAGE_DIALOG(dialog), "%s.\n\n%s", failure.description.c_str(),
      "Ventola guarda ahí tus registros. Revisa que esa carpeta exista, que no esté llena y "
      "que tu usuario pueda escribir en ella; luego vuelve a abrir Ventola.");
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

void onActivate(GtkApplication* app, gpointer data) {
  auto* session = static_cast<Session*>(data);
  if (session->window) {
    session->window->present();
    return;
  }
  auto window = MainWindow::open(app, session->config);
  if (!window) {
    session->failure = window.failure();
    tellStartFailure(*session->failure);
    return;  // no window was added, so the app quits by itself
  }
  session->window = std::move(window.value());
}

// Without a session bus the open window cannot be reached and brought
// forward, so the user is told where to go on instead of seeing nothing.
void tellAlreadyOpen() {
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO,
                                             GTK_BUTTONS_CLOSE, "%s", kAlreadyOpenTitle);
  gtk_window_set_title(GTK_WINDOW(dialog), kAlreadyOpenTitle);
  gtk_message_dialog_format_secondary_text(
      GTK_MESSAGE_DIALOG(dialog), "%s",
      "Sigue trabajando en la ventana que ya está abierta. Dos ventanas sobre los mismos "
      "datos guardarían cada una encima de la otra.");
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

// Two processes on one data folder would each overwrite the other's saves.
Result<std::unique_ptr<InstanceLock>> holdDataFolder() {
  auto folder = dataFolder(kAppId);
  if (!folder) {
    tellStartFailure(folder.failure());
    return folder.failure();
  }
  auto lock = std::make_unique<InstanceLock>(folder.value());
  switch (lock->state()) {
    case InstanceLock::State::kHeld:
      break;
    case InstanceLock::State::kTakenByAnother:
      tellAlreadyOpen();
      return Failure{"Ventola ya está abierta con estos mismos datos en otra ventana"};
    case InstanceLock::State::kFailed:
      // A filesystem without locks (some network homes) still runs Ventola.
      g_printerr("Ventola: no se pudo asegurar una sola instancia: %s\n", lock->reason().c_str());
      break;
  }
  return lock;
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
  // A second start that reached the first one over the bus only asks it to
  // come forward; every other start holds the data folder.
  std::unique_ptr<InstanceLock> lock;
  if (!g_application_get_is_remote(G_APPLICATION(app.get()))) {
    auto held = holdDataFolder();
    if (!held) return held.failure();
    lock = std::move(held.value());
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
