#pragma once

#include "asset_set.h"
#include "result.h"

namespace ventola {

// Fixed at build time. The identifier also names the storage folder, so it
// must never change between releases: a new one starts with an empty store.
inline constexpr const char* kAppId = "ec.ventola.Ventola";
inline constexpr const char* kProductName = "Ventola";
inline constexpr const char* kVersion = VENTOLA_VERSION;
inline constexpr const char* kDescription = "Ventola, el kit del micronegocio";

// The front end's public holiday service (its build setting, read by CMake).
// The web view reads that service's answers whatever CORS headers it sends.
inline constexpr const char* kHolidayService = VENTOLA_SERVICIO_FERIADOS;
inline constexpr const char* kHolidayServicePaths = "/api/v3/PublicHolidays/*";

struct WindowSettings {
  const char* title = "Ventola";
  const char* firstDocument = "ventola://app/";
  int width = 1280;
  int height = 820;
  int minWidth = 900;
  int minHeight = 600;
};

struct AppConfig {
  WindowSettings window;
  const AssetSet* assets;
};

// Checks what the window will need before it exists; a build without its
// home document cannot show anything.
Result<AppConfig> assembleConfig();

}  // namespace ventola
