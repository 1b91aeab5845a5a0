#pragma once

#include <gio/gio.h>

#include <cstdint>
#include <optional>

#include "gobject_ref.h"

namespace ventola {

// The settings portal's org.freedesktop.appearance color-scheme:
// 1 asks for dark, 2 for light, anything else states no preference.
//   prefersDark(1) -> true, prefersDark(0) -> nothing
std::optional<bool> prefersDark(std::uint32_t colorScheme);

// Keeps GTK, and through it the web view's prefers-color-scheme, on the
// desktop's light or dark choice. GTK 3 only knows the theme's name; current
// desktops publish the choice through the settings portal instead, and may
// change it while the app runs. Without a portal nothing changes.
class DesktopTheme {
 public:
  DesktopTheme();
  DesktopTheme(const DesktopTheme&) = delete;
  DesktopTheme& operator=(const DesktopTheme&) = delete;
  ~DesktopTheme();

 private:
  static void onBus(GObject* source, GAsyncResult* result, gpointer self);
  static void onRead(GObject* source, GAsyncResult* result, gpointer self);
  static void onChanged(GDBusConnection* bus, const char* sender, const char* path,
                        const char* interface, const char* signal, GVariant* parameters,
                        gpointer self);

  void read(const char* method);
  void apply(GVariant* value);

  GRef<GCancellable> cancellable_;
  GRef<GDBusConnection> bus_;
  guint subscription_ = 0;
  gboolean themeDefault_ = FALSE;
};

}  // namespace ventola
