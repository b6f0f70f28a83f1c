#pragma once
// The command route of the test harness: POST /invoke runs one command through the same
// dispatcher as the window. Other routes (the embedded pages) are added beside it in main.
#include <httplib.h>

#include "app/app_context.hpp"
#include "app/dispatch/task_runtime.hpp"

namespace harness {

// Answers POST /invoke with body {"cmd": NAME, "args": {...}}: {"ok": true, "value": REPLY} or
// {"ok": false, "error": MESSAGE}, HTTP 200 either way. `context` and `runtime` must outlive
// the server.
void add_invoke_route(httplib::Server& server, app::AppContext& context,
                      app::dispatch::TaskRuntime& runtime);

// Run before routing: httplib reads a body labelled multipart/form-data into parts (and answers
// 400 with nothing when it isn't well formed), so the label is dropped from a call and its body
// reaches /invoke as the text it is, answered like any other. `request` is httplib's own
// non-const object, handed to the pre-routing handler as const before its body is read.
void read_multipart_call_as_text(const httplib::Request& request);

// The JSON text answered for one request body (exposed for tests).
std::string answer_invoke(const std::string& body, app::AppContext& context,
                          app::dispatch::TaskRuntime& runtime);

}  // namespace harness
