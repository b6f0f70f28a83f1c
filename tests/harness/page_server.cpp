/*
 * Serves the embedded pages to a browser and turns away POSTs that name another origin. A GET is
 * looked up in the store and takes one of three paths: HTML gets the bridge script inserted, a
 * stored file goes out as Brotli when the client accepts it, and the rest goes out as the plain
 * body. The script posts to a relative path, so its calls carry the page's own origin and pass the
 * check.
 */
#include "tests/harness/page_server.hpp"

#include "tests/harness/send_as_is.hpp"

namespace harness {

std::string_view bridge_shim() {
  return R"js((() => {
  const send = (body) =>
    fetch('/invoke', { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) })
      .then((response) => response.json())
      .then((reply) => (reply.ok ? reply.value : Promise.reject(reply.error)));
  Object.defineProperty(window, '__corvane__', {
    value: Object.freeze({ invoke: (cmd, args) => send({ cmd, args: args ?? {} }) }),
  });
})();)js";
}

std::string with_bridge_shim(std::string html) {
  const std::string tag = "<script>" + std::string(bridge_shim()) + "</script>";
  const auto head = html.find("<head>");
  if (head == std::string::npos) return tag + html;
  // 6 is the length of the head tag just found, so the script lands right after it.
  html.insert(head + 6, tag);
  return html;
}

bool accepts_brotli(const httplib::Request& request) {
  const std::string accepted = request.get_header_value("Accept-Encoding");
  return accepted.find("br") != std::string::npos && accepted.find("br;q=0") == std::string::npos;
}

void add_page_routes(httplib::Server& server, const assets::AssetStore& store) {
  // The handler keeps a reference to the store, which must outlive the server.
  server.Get(R"(/.*)", [&store](const httplib::Request& request, httplib::Response& response) {
    try {
      assets::Asset asset = store.serve(request.path);
      // Looked up by the path of the asset served, which the fallback rules can make different
      // from the requested one.
      const assets::AssetEntry* stored = store.find(asset.path);
      // HTML is tested first because the script can be inserted only into uncompressed text.
      if (asset.content_type == "text/html") {
        send_as_is(response, with_bridge_shim(std::move(asset.body)), asset.content_type);
      } else if (stored != nullptr && accepts_brotli(request)) {
        response.set_header("Content-Encoding", "br");
        send_as_is(response, std::string(reinterpret_cast<const char*>(stored->data), stored->size),
                   asset.content_type);
      } else {
        send_as_is(response, std::move(asset.body), asset.content_type);
      }
    } catch (const std::exception& failure) {
      response.status = 404;
      response.set_content(failure.what(), "text/plain");
    }
  });
}

httplib::Server::HandlerResponse refuse_foreign_origin(const httplib::Request& request,
                                                       httplib::Response& response,
                                                       std::string_view own_origin) {
  // Unhandled lets httplib go on to routing, while Handled ends the request with the 403.
  if (request.method != "POST" || !request.has_header("Origin") ||
      request.get_header_value("Origin") == own_origin) {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  response.status = 403;
  response.set_content("commands are served only to this server's own pages", "text/plain");
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace harness
