/*
 * Prepares the app's own folders under the user's data and cache directories and hands both to
 * WebKit as the base of its storage. A failure is returned as a value from the step that met it,
 * so the manager is built only once both folders are ready.
 */
#include "storage.h"

#include <glib/gstdio.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace ventola {
namespace {

constexpr int kOwnerOnly = 0700;

Result<std::string> ownerOnlyFolder(const char* base, const char* appId) {
  char* joined = g_build_filename(base, appId, nullptr);
  std::string path(joined);
  g_free(joined);
  // The mode given to mkdir applies only to folders it creates; the chmod also tightens one that
  // already existed.
  if (g_mkdir_with_parents(path.c_str(), kOwnerOnly) != 0 ||
      g_chmod(path.c_str(), kOwnerOnly) != 0) {
    return Failure{"no se pudo preparar la carpeta " + path + ": " + std::strerror(errno)};
  }
  return path;
}

}  // namespace

Result<std::string> dataFolder(const char* appId) {
  return ownerOnlyFolder(g_get_user_data_dir(), appId);
}

Result<GRef<WebKitWebsiteDataManager>> openPersistentStorage(const char* appId) {
  auto data = dataFolder(appId);
  if (!data) return data.failure();
  auto cache = ownerOnlyFolder(g_get_user_cache_dir(), appId);
  if (!cache) return cache.failure();
  return adopt(webkit_website_data_manager_new("base-data-directory", data.value().c_str(),
                                               "base-cache-directory", cache.value().c_str(),
                                               nullptr));
}

}  // namespace ventola
