#pragma once
// The harness's pages: GET requests answered from the embedded store with the window's
// fallback rules, the page carrying a small script that maps the command bridge to
// POST /invoke so the production bundle runs unchanged in a browser.
#include <httplib.h>

#include <string>
#include <string_view>

#include "assets/asset_store.hpp"

namespace harness {

// The script that defines window.__corvane__ over POST /invoke.
std::string_view bridge_shim();

// The page with the bridge script placed first in its head (before the bundle's module).
std::string with_bridge_shim(std::string html);

// Answers every GET from `store`; an HTML answer carries the bridge script. Files go out in the
// store's own Brotli form to a client that accepts it, so nothing is compressed per request.
void add_page_routes(httplib::Server& server, const assets::AssetStore& store);

// Refuses POST /invoke from a browser page of any origin but `own_origin`
// ("http://127.0.0.1:PORT") with 403; requests that name no origin (not from a page) pass.
// Run before routing.
httplib::Server::HandlerResponse refuse_foreign_origin(const httplib::Request& request,
                                                       httplib::Response& response,
                                                       std::string_view own_origin);

}  // namespace harness
