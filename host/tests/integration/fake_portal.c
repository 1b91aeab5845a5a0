// Stands in for xdg-desktop-portal's Settings interface on a private session
// bus, publishing org.freedesktop.appearance color-scheme.
//
// usage: fake_portal <color-scheme>
// Prints "ready" once it owns the portal's name; each number read from
// stdin then becomes the new value and is announced with SettingChanged.
#include <gio/gio.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// GDBus checks each incoming call against these signatures before it reaches onCall, which is why
// onCall can unpack two strings without testing the parameter types. A changed argument here needs
// the matching change in the g_variant format strings below.
static const char kInterface[] =
    "<node><interface name='org.freedesktop.portal.Settings'>"
    "<method name='ReadOne'><arg type='s' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='v' direction='out'/></method>"
    "<method name='Read'><arg type='s' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='v' direction='out'/></method>"
    "<signal name='SettingChanged'><arg type='s'/><arg type='s'/><arg type='v'/></signal>"
    "<property name='version' type='u' access='read'/>"
    "</interface></node>";

// Written by main and onInput, read by onCall. The callbacks are dispatched from the one main
// loop, so no lock is needed.
static guint32 colorScheme;
static GDBusConnection* bus;

static void onCall(GDBusConnection* connection, const char* sender, const char* path,
                   const char* interface, const char* method, GVariant* parameters,
                   GDBusMethodInvocation* invocation, gpointer data) {
  (void)connection, (void)sender, (void)path, (void)interface, (void)data;
  const char *group, *key;
  // The & in the format borrows the strings from parameters instead of copying them, so neither is
  // freed and neither may be kept after the call.
  g_variant_get(parameters, "(&s&s)", &group, &key);
  if (strcmp(group, "org.freedesktop.appearance") != 0 || strcmp(key, "color-scheme") != 0) {
    // This completes the invocation, and an invocation may be answered just once, hence the return
    // right after it.
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.portal.Error.NotFound",
                                               "no such setting");
    return;
  }
  // The new value is a floating reference that the enclosing variant or tuple takes over, so
  // nothing is unreferenced here. With colorScheme 1, ReadOne answers (v) holding uint32 1, while
  // Read answers (v) holding a variant that holds uint32 1.
  GVariant* value = g_variant_new_uint32(colorScheme);
  // Read answers the way portals before version 2 did: one variant deeper.
  if (strcmp(method, "Read") == 0) value = g_variant_new_variant(value);
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", value));
}

static GVariant* onGetProperty(GDBusConnection* connection, const char* sender, const char* path,
                               const char* interface, const char* property, GError** error,
                               gpointer data) {
  (void)connection, (void)sender, (void)path, (void)interface, (void)property, (void)error,
      (void)data;
  // The interface declares a single property, version, so the name is not examined.
  return g_variant_new_uint32(2);
}

static void onNameAcquired(GDBusConnection* connection, const char* name, gpointer data) {
  (void)connection, (void)name, (void)data;
  printf("ready\n");
  // A piped stdout is fully buffered: without the flush, a test waiting for "ready" would go on
  // waiting.
  fflush(stdout);
}

// GDBus calls this when the name cannot be had at all as well as when it is lost later. Ending the
// loop lets main return.
static void onNameLost(GDBusConnection* connection, const char* name, gpointer loop) {
  (void)connection, (void)name;
  fprintf(stderr, "fake_portal: could not own the portal's name\n");
  g_main_loop_quit(loop);
}

static gboolean onInput(GIOChannel* channel, GIOCondition condition, gpointer loop) {
  (void)condition;
  char* line = NULL;
  // End of input lands here too, so a test stops the process by closing its stdin.
  if (g_io_channel_read_line(channel, &line, NULL, NULL, NULL) != G_IO_STATUS_NORMAL) {
    g_main_loop_quit(loop);
    return G_SOURCE_REMOVE;
  }
  // Parsing stops at the line's newline, so "2\n" gives 2; a line without a leading number gives
  // 0. The new value is stored before the signal goes out, so a client that reads back on hearing
  // it gets the same number.
  colorScheme = (guint32)strtoul(line, NULL, 10);
  g_free(line);
  g_dbus_connection_emit_signal(bus, NULL, "/org/freedesktop/portal/desktop",
                                "org.freedesktop.portal.Settings", "SettingChanged",
                                g_variant_new("(ssv)", "org.freedesktop.appearance", "color-scheme",
                                              g_variant_new_uint32(colorScheme)),
                                NULL);
  // Emitting only queues the message; the flush waits until it has been written to the bus.
  g_dbus_connection_flush_sync(bus, NULL, NULL);
  return G_SOURCE_CONTINUE;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: fake_portal <color-scheme>\n");
    return 2;
  }
  colorScheme = (guint32)strtoul(argv[1], NULL, 10);
  GError* error = NULL;
  bus = g_bus_get_sync(G_BUS_TYPE_SESSION, NULL, &error);
  if (!bus) {
    fprintf(stderr, "fake_portal: %s\n", error->message);
    return 1;
  }
  GMainLoop* loop = g_main_loop_new(NULL, FALSE);
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, NULL);
  // The third slot, the property setter, stays NULL because version is declared read-only.
  static const GDBusInterfaceVTable vtable = {onCall, onGetProperty, NULL, {0}};
  // The object is registered before the name is requested, so a client that sees the name appear
  // finds the interface already there.
  g_dbus_connection_register_object(bus, "/org/freedesktop/portal/desktop", node->interfaces[0],
                                    &vtable, NULL, NULL, NULL);
  g_bus_own_name_on_connection(bus, "org.freedesktop.portal.Desktop", G_BUS_NAME_OWNER_FLAGS_NONE,
                               onNameAcquired, onNameLost, loop, NULL);
  GIOChannel* input = g_io_channel_unix_new(0);
  // G_IO_HUP wakes onInput when the pipe is closed with no data left in it.
  g_io_add_watch(input, G_IO_IN | G_IO_HUP, onInput, loop);
  g_main_loop_run(loop);
  return 0;
}
