#include "downloads.h"

#include <fcntl.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "download_name.h"

namespace ventola {
namespace {

// Past this many copies of one name something else is wrong; give up cleanly.
constexpr int kMaxNumbered = 9999;
constexpr const char* kReservedPath = "ventola-destino";
// Set once the download's end was reported, so "finished", which WebKit also
// emits after "failed", says nothing more.
constexpr const char* kReported = "ventola-informado";
// On a web view: the name its downloads are saved under.
constexpr const char* kViewDownloadName = "ventola-nombre-descargas";

std::string inHome(const char* folder) {
  char* path = g_build_filename(g_get_home_dir(), folder, nullptr);
  std::string result(path);
  g_free(path);
  return result;
}

std::string displayBasename(const std::string& path) {
  char* name = g_filename_display_basename(path.c_str());
  std::string result(name);
  g_free(name);
  return result;
}

std::string folderName(const char* path) {
  char* folder = g_path_get_dirname(path);
  std::string result = displayBasename(folder);
  g_free(folder);
  return result;
}

bool reported(WebKitDownload* download) {
  return g_object_get_data(G_OBJECT(download), kReported) != nullptr;
}

void markReported(WebKitDownload* download) {
  g_object_set_data(G_OBJECT(download), kReported, GINT_TO_POINTER(1));
}

const char* reservedPath(WebKitDownload* download) {
  return static_cast<const char*>(g_object_get_data(G_OBJECT(download), kReservedPath));
}

// The name the download is to be saved under, before it is made safe.
const char* givenName(WebKitDownload* download, const char* suggested) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  const auto* name =
      view != nullptr
          ? static_cast<const char*>(g_object_get_data(G_OBJECT(view), kViewDownloadName))
          : nullptr;
  if (name != nullptr) return name;
  return suggested != nullptr ? suggested : "";
}

}  // namespace

void nameDownloadsOf(WebKitWebView* view, const std::string& name) {
  g_object_set_data_full(G_OBJECT(view), kViewDownloadName, g_strdup(name.c_str()), g_free);
}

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
  // A folder that cannot be made shows up as the reservation's error.
  g_mkdir_with_parents(folder.c_str(), 0755);
  return folder;
}

bool reserveDownload(const std::string& folder, const std::string& name, std::string& path,
                     int& error) {
  for (int n = 0; n <= kMaxNumbered; ++n) {
    char* joined = g_build_filename(folder.c_str(), numberedName(name, n).c_str(), nullptr);
    std::string candidate(joined);
    g_free(joined);
    // O_EXCL also refuses an existing symlink, so nothing outside is written.
    const int fd =
        g_open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      close(fd);
      path = std::move(candidate);
      return true;
    }
    if (errno != EEXIST) {
      error = errno;
      return false;
    }
  }
  error = kTooManyCopies;
  return false;
}

Downloads::Downloads(WebKitWebContext* context, Listener listener)
    : started_(context, "download-started", G_CALLBACK(&Downloads::onStarted), this),
      listener_(std::move(listener)) {}

Downloads::~Downloads() { started_.reset(); }

const std::string* Downloads::savedPath(int id) const {
  if (id < 1 || id > static_cast<int>(saved_.size())) return nullptr;
  return &saved_[id - 1];
}

void Downloads::report(DownloadOutcome outcome) {
  if (outcome.saved) {
    outcome.id = static_cast<int>(saved_.size());
  }
  if (listener_) listener_(outcome);
}

void Downloads::onStarted(WebKitWebContext*, WebKitDownload* download, gpointer self) {
  // The handlers die with the download, which never outlives the context.
  g_signal_connect(download, "decide-destination", G_CALLBACK(&Downloads::onDecideDestination),
                   self);
  g_signal_connect(download, "failed", G_CALLBACK(&Downloads::onFailed), self);
  g_signal_connect(download, "finished", G_CALLBACK(&Downloads::onFinished), self);
}

gboolean Downloads::onDecideDestination(WebKitDownload* download, gchar* suggested, gpointer self) {
  WebKitURIResponse* response = webkit_download_get_response(download);
  const char* mediaType =
      response != nullptr ? webkit_uri_response_get_mime_type(response) : nullptr;
  const auto name = withExtensionFor(safeDownloadName(givenName(download, suggested)),
                                     mediaType ? mediaType : "");
  const auto folder = downloadFolder();
  std::string path;
  int error = 0;
  if (!reserveDownload(folder, name, path, error)) {
    markReported(download);
    const auto shown = displayBasename(folder);
    static_cast<Downloads*>(self)->report({false, 0, name, shown, saveFailureReason(error, shown)});
    webkit_download_cancel(download);
    return TRUE;
  }
  g_object_set_data_full(G_OBJECT(download), kReservedPath, g_strdup(path.c_str()), g_free);
  char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  // The empty file there is our own reservation.
  webkit_download_set_allow_overwrite(download, TRUE);
  webkit_download_set_destination(download, uri);
  g_free(uri);
  return TRUE;
}

void Downloads::onFailed(WebKitDownload* download, GError* error, gpointer self) {
  // A failed or cancelled download leaves no empty or partial file behind.
  const char* path = reservedPath(download);
  if (path != nullptr) g_unlink(path);
  if (reported(download)) return;
  markReported(download);
  // A download cancelled before it had a place was never the user's to hear of.
  if (path == nullptr) return;
  const std::string folder = folderName(path);
  // WebKit names the cause only in words (the system's, in the user's language).
  std::string reason = "No se pudo escribir el archivo";
  if (error != nullptr && error->message != nullptr && *error->message != '\0')
    reason = reason + ": " + error->message;
  reason += ".";
  static_cast<Downloads*>(self)->report(
      {false, 0, displayBasename(path), folder, std::move(reason)});
}

void Downloads::onFinished(WebKitDownload* download, gpointer self) {
  if (reported(download)) return;
  markReported(download);
  const char* path = reservedPath(download);
  if (path == nullptr) return;
  auto* downloads = static_cast<Downloads*>(self);
  const std::string folder = folderName(path);
  // Only a file that is there whole is reported as saved.
  GStatBuf info;
  const bool whole =
      g_stat(path, &info) == 0 &&
      static_cast<guint64>(info.st_size) == webkit_download_get_received_data_length(download);
  if (!whole) {
    g_unlink(path);
    downloads->report(
        {false, 0, displayBasename(path), folder, "El archivo quedó incompleto y se descartó."});
    return;
  }
  downloads->saved_.emplace_back(path);
  downloads->report({true, 0, displayBasename(path), folder, ""});
}

}  // namespace ventola
