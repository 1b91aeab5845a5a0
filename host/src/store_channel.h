#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

#include "durable_store.h"
#include "gobject_ref.h"

namespace ventola {

// The page's durable copy of its Local store, over the app's own scheme.
// Requests are synchronous on the page's side, so a save is confirmed to the
// user only once it is on the disk:
//   GET  ventola://app/__duradero/leer      every key and value, one line each;
//                                           header "X-Ventola-Copia": "nueva" while
//                                           the disk copy is new, else "asentada"
//   POST ventola://app/__duradero/escribir  body "<key>\n<value>"
//   POST ventola://app/__duradero/anotar    the same, without waiting for the
//                                           disk (drafts, written as the user types)
//   POST ventola://app/__duradero/quitar    body "<key>"
//   POST ventola://app/__duradero/adoptada  the copy is no longer new
// A write answers 200 with the bytes still free in the data folder, 507 when
// the disk is full, 500 with the reason otherwise. Only the app's own pages in
// the main view are answered.
class StoreChannel {
 public:
  static constexpr std::string_view kPrefix = "/__duradero/";
  // Far beyond the longest text the page reads as one value.
  static constexpr std::size_t kMaxBodyBytes = 64u << 20;

  StoreChannel(WebKitWebView* view, DurableStore store);
  StoreChannel(const StoreChannel&) = delete;
  StoreChannel& operator=(const StoreChannel&) = delete;

  // Answers `request` when it is for this channel; false leaves it to others.
  bool answer(WebKitURISchemeRequest* request);

 private:
  enum class Change { kPut, kNote, kRemove, kSettle };
  void write(WebKitURISchemeRequest* request, Change change);
  void list(WebKitURISchemeRequest* request) const;

  GRef<WebKitWebView> view_;
  DurableStore store_;
};

}  // namespace ventola
