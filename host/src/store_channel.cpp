#include "store_channel.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "asset_path.h"
#include "link_filter.h"

namespace ventola {
namespace {

// `copy` names the listing's state: "nueva" or "asentada" (and tells the page
// the answer is the host's, not a web server's fallback page).
void finish(WebKitURISchemeRequest* request, int status, const char* phrase, std::string body,
            const char* copy = nullptr) {
  auto* owned = new std::string(std::move(body));
  GBytes* data = g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer text) { delete static_cast<std::string*>(text); },
      owned);
  auto stream = adopt(g_memory_input_stream_new_from_bytes(data));
  const auto size = static_cast<gint64>(g_bytes_get_size(data));
  g_bytes_unref(data);
  auto response = adopt(webkit_uri_scheme_response_new(stream.get(), size));
  webkit_uri_scheme_response_set_status(response.get(), status, phrase);
  webkit_uri_scheme_response_set_content_type(response.get(), "text/plain; charset=utf-8");
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // A cached answer would be an old copy of the store.
  soup_message_headers_replace(headers, "Cache-Control", "no-store");
  if (copy != nullptr) soup_message_headers_replace(headers, "X-Ventola-Copia", copy);
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// The request body, or nothing when it is missing, unreadable or too large.
std::optional<std::string> bodyOf(WebKitURISchemeRequest* request) {
  GInputStream* stream = webkit_uri_scheme_request_get_http_body(request);
  if (stream == nullptr) return std::string();
  std::string body;
  char buffer[1 << 16];
  bool ok = true;
  for (;;) {
    const gssize got = g_input_stream_read(stream, buffer, sizeof buffer, nullptr, nullptr);
    if (got < 0 || body.size() + static_cast<std::size_t>(got) > StoreChannel::kMaxBodyBytes) {
      ok = false;
      break;
    }
    if (got == 0) break;
    body.append(buffer, static_cast<std::size_t>(got));
  }
  g_object_unref(stream);
  if (!ok) return std::nullopt;
  return body;
}

// A document of another origin in the view (an opaque data: frame, say) may
// still send a plain POST here; browsers name its origin, and ours is the only
// one taken. Same-origin reads carry no Origin at all.
bool fromOwnOrigin(WebKitURISchemeRequest* request) {
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  const char* origin =
      headers == nullptr ? nullptr : soup_message_headers_get_one(headers, "Origin");
  return origin == nullptr || std::strcmp(origin, "ventola://app") == 0;
}

bool isDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

}  // namespace

StoreChannel::StoreChannel(WebKitWebView* view, DurableStore store)
    : view_(retain(view)), store_(std::move(store)) {}

bool StoreChannel::answer(WebKitURISchemeRequest* request) {
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (uri == nullptr) return false;
  const std::string_view path = pathOfUrl(uri);
  if (path.substr(0, kPrefix.size()) != kPrefix) return false;
  const std::string_view action = path.substr(kPrefix.size());

  // Only the app itself, in its own window: not a print window's viewer, nor a
  // document that is not the app's.
  const char* page = webkit_web_view_get_uri(view_.get());
  if (webkit_uri_scheme_request_get_web_view(request) != view_.get() || page == nullptr ||
      !isOwnOrigin(page) || !fromOwnOrigin(request)) {
    finish(request, 403, "Forbidden", "");
    return true;
  }
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  const bool post = method != nullptr && std::strcmp(method, "POST") == 0;
  if (action == "leer" && !post) {
    list(request);
  } else if (action == "escribir" && post) {
    write(request, Change::kPut);
  } else if (action == "anotar" && post) {
    write(request, Change::kNote);
  } else if (action == "quitar" && post) {
    write(request, Change::kRemove);
  } else if (action == "adoptada" && post) {
    write(request, Change::kSettle);
  } else {
    finish(request, 400, "Bad Request", "");
  }
  return true;
}

void StoreChannel::write(WebKitURISchemeRequest* request, Change change) {
  const auto body = bodyOf(request);
  if (!body) {
    finish(request, 413, "Payload Too Large", "demasiado grande");
    return;
  }
  int error;
  const auto split = body->find('\n');
  if (change == Change::kSettle) {
    error = store_.settle();
  } else if (change == Change::kRemove) {
    error = split == std::string::npos ? store_.remove(*body) : EINVAL;
  } else if (split == std::string::npos) {
    error = EINVAL;
  } else {
    const auto durability = change == Change::kNote ? DurableStore::Durability::kWritten
                                                    : DurableStore::Durability::kOnDisk;
    error = store_.put(std::string_view(*body).substr(0, split),
                       std::string_view(*body).substr(split + 1), durability);
  }
  if (error == 0) {
    const auto free = store_.freeBytes();
    finish(request, 200, "OK", free ? std::to_string(*free) : "");
  } else if (isDiskFull(error)) {
    finish(request, 507, "Insufficient Storage", std::strerror(error));
  } else {
    finish(request, 500, "Internal Server Error", std::strerror(error));
  }
}

void StoreChannel::list(WebKitURISchemeRequest* request) const {
  std::string text;
  for (const auto& [key, value] : store_.readAll()) {
    // A stored key never holds a newline: the page wrote it as one JSON string.
    if (key.find('\n') != std::string::npos) continue;
    text.append(key).append(1, '\n').append(value).append(1, '\n');
  }
  finish(request, 200, "OK", std::move(text), store_.isNew() ? "nueva" : "asentada");
}

}  // namespace ventola
