#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <utility>

#include "asset_set.h"

namespace ventola {

// Answers every ventola://app request from the embedded front end build,
// except those a handler set with `handOff` takes. Nothing here touches the disk.
class AssetServer {
 public:
  // Registers the private schemes on the context; call once, before any view loads.
  AssetServer(WebKitWebContext* context, const AssetSet& assets);
  AssetServer(const AssetServer&) = delete;
  AssetServer& operator=(const AssetServer&) = delete;

  // Asked first about every request; true means it answered it. Empty: none.
  using Handler = std::function<bool(WebKitURISchemeRequest*)>;
  void handOff(Handler handler) { handler_ = std::move(handler); }

 private:
  static void onRequest(WebKitURISchemeRequest* request, gpointer self);
  void answer(WebKitURISchemeRequest* request) const;

  const AssetSet& assets_;
  Handler handler_;
};

}  // namespace ventola
