#include "downloads.h"

#include <fcntl.h>
#include <glib/gstdio.h>
#include <unistd.h>

#include <cerrno>

#include "download_name.h"

namespace ventola {
namespace {

// Past this many copies of one name something else is wrong; give up cleanly.
constexpr int kMaxNumbered = 9999;
constexpr const char* kReservedPath = "ventola-destino";

std::string inHome(const char* folder) {
  char* path = g_build_filename(g_get_home_dir(), folder, nullptr);
  std::string result(path);
  g_free(path);
  return result;
}

}  // namespace

std::string downloadFolder() {
  const char* xdg = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  std::string folder;
  if (xdg != nullptr && *xdg != '\0') {
    folder = xdg;
  } else {
    // No user-dirs configuration: a Spanish desktop's folder if there is one,
    // else where browsers put downloads.
    folder = inHome("Descargas");
    if (!g_file_test(folder.c_str(), G_FILE_TEST_IS_DIR)) folder = inHome("Downloads");
  }
  g_mkdir_with_parents(folder.c_str(), 0755);
  return folder;
}

std::optional<std::string> reserveDownload(const std::string& folder, const std::string& name) {
  for (int n = 0; n <= kMaxNumbered; ++n) {
    char* path = g_build_filename(folder.c_str(), numberedName(name, n).c_str(), nullptr);
    std::string candidate(path);
    g_free(path);
    // O_EXCL also refuses an existing symlink, so nothing outside is written.
    const int fd =
        g_open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      close(fd);
      return candidate;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

Downloads::Downloads(WebKitWebContext* context)
    : started_(context, "download-started", G_CALLBACK(&Downloads::onStarted), this) {}

Downloads::~Downloads() { started_.reset(); }

void Downloads::onStarted(WebKitWebContext*, WebKitDownload* download, gpointer self) {
  // Both handlers die with the download, which never outlives the context.
  g_signal_connect(download, "decide-destination", G_CALLBACK(&Downloads::onDecideDestination),
                   self);
  g_signal_connect(download, "failed", G_CALLBACK(&Downloads::onFailed), self);
}

gboolean Downloads::onDecideDestination(WebKitDownload* download, gchar* suggested, gpointer) {
  WebKitURIResponse* response = webkit_download_get_response(download);
  const char* mediaType =
      response != nullptr ? webkit_uri_response_get_mime_type(response) : nullptr;
  const auto name =
      withExtensionFor(safeDownloadName(suggested ? suggested : ""), mediaType ? mediaType : "");
  const auto path = reserveDownload(downloadFolder(), name);
  if (!path) {
    webkit_download_cancel(download);
    return TRUE;
  }
  g_object_set_data_full(G_OBJECT(download), kReservedPath, g_strdup(path->c_str()), g_free);
  char* uri = g_filename_to_uri(path->c_str(), nullptr, nullptr);
  // The empty file there is our own reservation.
  webkit_download_set_allow_overwrite(download, TRUE);
  webkit_download_set_destination(download, uri);
  g_free(uri);
  return TRUE;
}

void Downloads::onFailed(WebKitDownload* download, GError*, gpointer) {
  // A failed or cancelled download leaves no empty or partial file behind.
  const auto* path = static_cast<const char*>(g_object_get_data(G_OBJECT(download), kReservedPath));
  if (path != nullptr) g_unlink(path);
}

}  // namespace ventola
