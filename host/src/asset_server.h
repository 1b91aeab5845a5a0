#pragma once

#include <webkit2/webkit2.h>

#include "asset_set.h"

namespace ventola {

// Answers every ventola://app request from the embedded front end build.
// Nothing behind the scheme ever touches the disk.
class AssetServer {
 public:
  // Registers the private schemes on the context; call once, before any view loads.
  AssetServer(WebKitWebContext* context, const AssetSet& assets);
  AssetServer(const AssetServer&) = delete;
  AssetServer& operator=(const AssetServer&) = delete;

 private:
  static void onRequest(WebKitURISchemeRequest* request, gpointer self);
  void answer(WebKitURISchemeRequest* request) const;

  const AssetSet& assets_;
};

}  // namespace ventola
