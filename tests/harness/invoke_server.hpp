#pragma once
// The loopback HTTP server of the test harness: POST /invoke runs one command through the same
// dispatcher as the window, and GET requests go to an optional handler (the embedded pages).
#include <httplib.h>

#include <functional>

#include "app_context.hpp"
#include "dispatch/task_runtime.hpp"

namespace harness {

// Serves GET requests for any path; plugged in by whoever serves the embedded pages.
using GetHandler = std::function<void(const httplib::Request&, httplib::Response&)>;

// Answers POST /invoke with body {"cmd": NAME, "args": {...}}: {"ok": true, "value": REPLY} or
// {"ok": false, "error": MESSAGE}, HTTP 200 either way. `context` and `runtime` must outlive
// the server.
void add_invoke_route(httplib::Server& server, app::AppContext& context, app::TaskRuntime& runtime);

// The JSON text answered for one request body (exposed for tests).
std::string answer_invoke(const std::string& body, app::AppContext& context, app::TaskRuntime& runtime);

}  // namespace harness
