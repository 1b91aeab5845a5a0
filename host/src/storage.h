#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "gobject_ref.h"
#include "result.h"

namespace ventola {

// The web view's persistent data (the Local store among it) under
// $XDG_DATA_HOME/<app id>/ and its cache under $XDG_CACHE_HOME/<app id>/,
// both readable by the owner only.
Result<GRef<WebKitWebsiteDataManager>> openPersistentStorage(const char* appId);

// $XDG_DATA_HOME/<app id>/, created owner-only when missing.
Result<std::string> dataFolder(const char* appId);

}  // namespace ventola
