#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <vector>

#include "gobject_ref.h"

namespace ventola {

// How one download ended, for the page's notice. `id` names a saved file in
// later requests to open it; the page never names a path itself.
struct DownloadOutcome {
  bool saved = false;
  int id = 0;
  std::string fileName;    // as shown to the user
  std::string folderName;  // the download folder's own name, e.g. "Descargas"
  std::string reason;      // why it was not saved, in Spanish
};

// Every download of the app (a document's "Descargar PDF", the backup file,
// a CSV) lands in the user's download folder under the name the page gave
// it; when that file exists the name gets a number, so nothing is ever
// overwritten. The user is never asked where, as in a browser's default,
// and is told afterwards where it went or why it could not be saved.
class Downloads {
 public:
  using Listener = std::function<void(const DownloadOutcome&)>;

  Downloads(WebKitWebContext* context, Listener listener);
  Downloads(const Downloads&) = delete;
  Downloads& operator=(const Downloads&) = delete;
  ~Downloads();

  // The full path of a file saved in this run, or nullptr for any other id.
  const std::string* savedPath(int id) const;

 private:
  static void onStarted(WebKitWebContext* context, WebKitDownload* download, gpointer self);
  static gboolean onDecideDestination(WebKitDownload* download, gchar* suggested, gpointer self);
  static void onFailed(WebKitDownload* download, GError* error, gpointer self);
  static void onFinished(WebKitDownload* download, gpointer self);

  void report(DownloadOutcome outcome);

  SignalConnection started_;
  Listener listener_;
  std::vector<std::string> saved_;
};

// Every download that starts in `view` is saved under `name` (still made
// safe and numbered) instead of the name its page suggests: a print window's
// viewer knows its document only as "document.pdf".
void nameDownloadsOf(WebKitWebView* view, const std::string& name);

// The folder downloads go to: the desktop's XDG download folder, or else
// ~/Descargas when it exists, or else ~/Downloads; created when missing.
std::string downloadFolder();

// Creates an empty file for `name` in `folder` under the first free numbered
// name, so no other writer can take it meanwhile. On success returns true
// and sets `path`; otherwise sets `error` to the errno of the step that
// failed, or kTooManyCopies.
bool reserveDownload(const std::string& folder, const std::string& name, std::string& path,
                     int& error);

}  // namespace ventola
