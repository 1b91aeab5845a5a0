/*
 * Pairs the default window settings with the embedded files, provided the fallback page
 * /index.html exists.
 */
#include "app_config.h"

namespace ventola {

Result<AppConfig> assembleConfig() {
  const AssetSet& assets = embeddedAssets();
  if (!assets.has("/index.html")) {
    return Failure{"la interfaz incrustada no tiene /index.html"};
  }
  return AppConfig{WindowSettings{}, &assets};
}

}  // namespace ventola
