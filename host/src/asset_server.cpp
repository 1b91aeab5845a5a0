/*
 * Serves the embedded front end to the web view over a private scheme. The constructor registers
 * the scheme with the server itself as callback data, so the server must outlive the requests made
 * on that context. Each request goes first to the handler, if one is set, and otherwise to answer,
 * which turns the URL into a key, unpacks that file and finishes the request with its bytes, or
 * with a not-found error.
 */
#include "asset_server.h"

#include <array>
#include <memory>
#include <string>

#include "asset_path.h"
#include "gobject_ref.h"
#include "link_filter.h"
#include "media_type.h"

namespace ventola {
namespace {

struct SchemeRule {
  const char* scheme;
  bool local;   // pages of other origins cannot reach it
  bool secure;  // a secure context: storage, modules and fetch behave as on https
  bool cors;    // fetch() and module scripts may request it
};

constexpr std::array<SchemeRule, 1> kSchemes{{
    {"ventola", false, true, true},
}};

void finishNotFound(WebKitURISchemeRequest* request) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

}  // namespace

AssetServer::AssetServer(WebKitWebContext* context, const AssetSet& assets) : assets_(assets) {
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  for (const SchemeRule& rule : kSchemes) {
    webkit_web_context_register_uri_scheme(context, rule.scheme, &AssetServer::onRequest, this,
                                           nullptr);
    // Being secure and being open to CORS requests are separate registrations in WebKit; neither
    // follows from registering the scheme.
    if (rule.secure) webkit_security_manager_register_uri_scheme_as_secure(security, rule.scheme);
    if (rule.cors)
      webkit_security_manager_register_uri_scheme_as_cors_enabled(security, rule.scheme);
  }
}

void AssetServer::onRequest(WebKitURISchemeRequest* request, gpointer self) {
  auto* server = static_cast<const AssetServer*>(self);
  // A handler that returns true must have finished the request or taken charge of it, since
  // nothing further is done with it here.
  if (server->handler_ && server->handler_(request)) return;
  server->answer(request);
}

void AssetServer::answer(WebKitURISchemeRequest* request) const {
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (uri == nullptr || !isOwnOrigin(uri)) {
    finishNotFound(request);
    return;
  }
  // The key can be /index.html even when that file is absent, because it is the fallback, so the
  // read below still has to be checked.
  const std::string key =
      resolveAssetPath(pathOfUrl(uri), [this](std::string_view path) { return assets_.has(path); });
  auto bytes = assets_.read(key);
  if (!bytes) {
    finishNotFound(request);
    return;
  }

  // The bytes move to the heap because WebKit may read the stream after this method returns. The
  // GBytes owns the string and deletes it with its last reference; the stream holds one, so ours
  // can be dropped below.
  auto* owned = new std::string(std::move(*bytes));
  GBytes* data = g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer text) { delete static_cast<std::string*>(text); },
      owned);
  auto stream = adopt(g_memory_input_stream_new_from_bytes(data));
  const auto size = static_cast<gint64>(g_bytes_get_size(data));
  g_bytes_unref(data);

  // Looked up from the resolved key, not the URL: a request for /caja may be answered by
  // /caja/index.html.
  const std::string type(mediaTypeFor(key));
  auto response = adopt(webkit_uri_scheme_response_new(stream.get(), size));
  webkit_uri_scheme_response_set_status(response.get(), 200, "OK");
  webkit_uri_scheme_response_set_content_type(response.get(), type.c_str());
  // Also as a header: fetch() shows only headers, and compiling WebAssembly
  // from a stream insists on Content-Type: application/wasm.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", type.c_str());
  soup_message_headers_replace(headers, "Content-Length", std::to_string(size).c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace ventola
