// Stands in for the desktop's file manager on a private session bus: owns
// org.freedesktop.FileManager1 and prints each URI ShowItems is asked to
// show, one a line.
//
// usage: fake_file_manager
// Prints "ready" once it owns the name.
#include <gio/gio.h>
#include <stdio.h>

// GDBus checks incoming arguments against this description before calling onCall, which is why the
// handler can unpack them without testing their types.
static const char kInterface[] =
    "<node><interface name='org.freedesktop.FileManager1'>"
    "<method name='ShowItems'><arg type='as' direction='in'/><arg type='s' direction='in'/>"
    "</method></interface></node>";

static void onCall(GDBusConnection* connection, const char* sender, const char* path,
                   const char* interface, const char* method, GVariant* parameters,
                   GDBusMethodInvocation* invocation, gpointer data) {
  (void)connection, (void)sender, (void)path, (void)interface, (void)method, (void)data;
  GVariantIter* uris;
  const char* startup;
  const char* uri;
  // The iterator is newly allocated and must be freed; the strings read with &s still belong to
  // `parameters` and must not be.
  g_variant_get(parameters, "(as&s)", &uris, &startup);
  while (g_variant_iter_next(uris, "&s", &uri)) printf("%s\n", uri);
  g_variant_iter_free(uris);
  // Output to a pipe is block-buffered, so this flush comes before the reply: once the caller has
  // its answer, the URIs can already be read.
  fflush(stdout);
  g_dbus_method_invocation_return_value(invocation, NULL);
}

static void onNameAcquired(GDBusConnection* connection, const char* name, gpointer data) {
  (void)connection, (void)name, (void)data;
  printf("ready\n");
  fflush(stdout);
}

// Runs when the name cannot be had at once as well as when it is lost later; quitting the loop
// lets main return.
static void onNameLost(GDBusConnection* connection, const char* name, gpointer loop) {
  (void)connection, (void)name;
  fprintf(stderr, "fake_file_manager: could not own the file manager's name\n");
  g_main_loop_quit(loop);
}

int main(void) {
  GError* error = NULL;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, NULL, &error);
  if (!bus) {
    fprintf(stderr, "fake_file_manager: %s\n", error->message);
    return 1;
  }
  GMainLoop* loop = g_main_loop_new(NULL, FALSE);
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, NULL);
  static const GDBusInterfaceVTable vtable = {onCall, NULL, NULL, {0}};
  // Registered before the name is requested, so a client that waits for "ready" finds the object
  // in place.
  g_dbus_connection_register_object(bus, "/org/freedesktop/FileManager1", node->interfaces[0],
                                    &vtable, NULL, NULL, NULL);
  g_bus_own_name_on_connection(bus, "org.freedesktop.FileManager1", G_BUS_NAME_OWNER_FLAGS_NONE,
                               onNameAcquired, onNameLost, loop, NULL);
  g_main_loop_run(loop);
  return 0;
}
