/*
 * Keeps GTK's dark-theme preference in step with the desktop's color scheme, read from the
 * settings portal over D-Bus. Everything runs through callbacks: the constructor asks for the
 * session bus, onBus subscribes to changes and requests the current value, and both onRead and
 * onChanged pass what they get to apply. Without a bus or a portal, GTK's setting stays as it was.
 */
#include "desktop_theme.h"

#include <gtk/gtk.h>

#include <cstring>

namespace ventola {
namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettings = "org.freedesktop.portal.Settings";
constexpr const char* kAppearance = "org.freedesktop.appearance";
constexpr const char* kColorScheme = "color-scheme";
constexpr int kReplyTimeoutMs = 2000;
constexpr const char* kPreferDark = "gtk-application-prefer-dark-theme";

// Portals before version 2 only have Read, which wraps the value once more.
GVariant* unwrap(GVariant* value) {
  // Takes over the caller's reference: each layer is released once its content has a reference of
  // its own, and the caller owns what comes back.
  while (value != nullptr && g_variant_is_of_type(value, G_VARIANT_TYPE_VARIANT)) {
    GVariant* inner = g_variant_get_variant(value);
    g_variant_unref(value);
    value = inner;
  }
  return value;
}

}  // namespace

// The portal defines 1 as dark and 2 as light; 0 and unknown numbers mean no preference.
std::optional<bool> prefersDark(std::uint32_t colorScheme) {
  switch (colorScheme) {
    case 1:
      return true;
    case 2:
      return false;
    default:
      return std::nullopt;
  }
}

DesktopTheme::DesktopTheme() : cancellable_(adopt(g_cancellable_new())) {
  // Saved before apply first writes this same property, so it can be put back when the desktop
  // states no preference.
  g_object_get(gtk_settings_get_default(), kPreferDark, &themeDefault_, nullptr);
  g_bus_get(G_BUS_TYPE_SESSION, cancellable_.get(), &DesktopTheme::onBus, this);
}

DesktopTheme::~DesktopTheme() {
  // Pending replies still arrive after this, cancelled, and must not touch us.
  g_cancellable_cancel(cancellable_.get());
  if (bus_ && subscription_ != 0) g_dbus_connection_signal_unsubscribe(bus_.get(), subscription_);
}

void DesktopTheme::onBus(GObject*, GAsyncResult* result, gpointer self) {
  // A cancelled request also gives null here, so self, which may be gone by then, is not touched
  // before this check.
  GDBusConnection* bus = g_bus_get_finish(result, nullptr);
  if (bus == nullptr) return;  // no session bus (cancelled, or none at all)
  auto* theme = static_cast<DesktopTheme*>(self);
  theme->bus_ = adopt(bus);
  // Subscribed before the first read, so a change made while that read is under way is not missed.
  theme->subscription_ = g_dbus_connection_signal_subscribe(
      bus, kPortal, kSettings, "SettingChanged", kPortalPath, kAppearance, G_DBUS_SIGNAL_FLAGS_NONE,
      &DesktopTheme::onChanged, theme, nullptr);
  theme->read("ReadOne");
}

void DesktopTheme::read(const char* method) {
  g_dbus_connection_call(bus_.get(), kPortal, kPortalPath, kSettings, method,
                         g_variant_new("(ss)", kAppearance, kColorScheme), G_VARIANT_TYPE("(v)"),
                         G_DBUS_CALL_FLAGS_NONE, kReplyTimeoutMs, cancellable_.get(),
                         &DesktopTheme::onRead, this);
}

void DesktopTheme::onRead(GObject* source, GAsyncResult* result, gpointer self) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  if (reply == nullptr) {
    const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    const bool oldPortal = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD);
    g_error_free(error);
    // Older portals do not know ReadOne. The cancelled test comes first because self may no longer
    // exist in that case.
    if (!cancelled && oldPortal) static_cast<DesktopTheme*>(self)->read("Read");
    return;
  }
  GVariant* value = nullptr;
  g_variant_get(reply, "(v)", &value);
  static_cast<DesktopTheme*>(self)->apply(unwrap(value));
  g_variant_unref(reply);
}

void DesktopTheme::onChanged(GDBusConnection*, const char*, const char*, const char*, const char*,
                             GVariant* parameters, gpointer self) {
  const char* group = nullptr;
  const char* key = nullptr;
  GVariant* value = nullptr;
  // The two strings are borrowed from parameters, but value is a new reference: apply releases it
  // in one branch, the other must do so itself.
  g_variant_get(parameters, "(&s&sv)", &group, &key, &value);
  // The subscription already filters by group, but other keys of that group still arrive.
  if (std::strcmp(group, kAppearance) == 0 && std::strcmp(key, kColorScheme) == 0) {
    static_cast<DesktopTheme*>(self)->apply(unwrap(value));
  } else {
    g_variant_unref(value);
  }
}

void DesktopTheme::apply(GVariant* value) {
  if (value == nullptr) return;
  std::optional<bool> dark;
  // A value of another type leaves dark empty and is treated as no preference.
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32))
    dark = prefersDark(g_variant_get_uint32(value));
  g_variant_unref(value);
  g_object_set(gtk_settings_get_default(), kPreferDark,
               dark.has_value() ? gboolean(*dark) : themeDefault_, nullptr);
}

}  // namespace ventola
