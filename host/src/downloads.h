#pragma once

#include <webkit2/webkit2.h>

#include <optional>
#include <string>

#include "gobject_ref.h"

namespace ventola {

// Every download of the app (a document's "Descargar PDF", the backup file,
// a CSV) lands in the user's download folder under the name the page gave
// it; when that file exists the name gets a number, so nothing is ever
// overwritten. The user is never asked where, as in a browser's default.
class Downloads {
 public:
  explicit Downloads(WebKitWebContext* context);
  Downloads(const Downloads&) = delete;
  Downloads& operator=(const Downloads&) = delete;
  ~Downloads();

 private:
  static void onStarted(WebKitWebContext* context, WebKitDownload* download, gpointer self);
  static gboolean onDecideDestination(WebKitDownload* download, gchar* suggested, gpointer self);
  static void onFailed(WebKitDownload* download, GError* error, gpointer self);

  SignalConnection started_;
};

// The folder downloads go to: the desktop's XDG download folder, or else
// ~/Descargas when it exists, or else ~/Downloads; created when missing.
std::string downloadFolder();

// Creates an empty file for `name` in `folder` under the first free numbered
// name, so no other writer can take it meanwhile, and returns its path;
// nothing when the folder cannot take a file at all.
std::optional<std::string> reserveDownload(const std::string& folder, const std::string& name);

}  // namespace ventola
