#include "tests/harness/invoke_server.hpp"

#include <future>

#include "app/dispatch/call.hpp"
#include "app/dispatch/call_message.hpp"
#include "tests/harness/send_as_is.hpp"

namespace harness {

namespace {

std::string failure(const std::string& message) {
  // An error text with bytes that aren't UTF-8 is still answered, with replacement characters.
  return app::Json{{"ok", false}, {"error", message}}.dump(-1, ' ', false,
                                                           app::Json::error_handler_t::replace);
}

}  // namespace

std::string answer_invoke(const std::string& body, app::AppContext& context,
                          app::dispatch::TaskRuntime& runtime) {
  // Refused in the window bridge's words, so a test sees what the game would answer.
  auto read = app::dispatch::read_call_text(body, "cmd");
  if (auto* refusal = std::get_if<std::string>(&read)) return failure(*refusal);
  app::Json request = std::get<app::Json>(std::move(read));
  if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string())
    return failure("invalid request: expected {\"cmd\": NAME, \"args\": {...}}");
  std::string name = request["cmd"].get<std::string>();
  auto read_args = app::dispatch::take_call_arguments(request);
  if (auto* refusal = std::get_if<std::string>(&read_args)) return failure(*refusal);
  app::Json args = std::get<app::Json>(std::move(read_args));

  std::promise<app::dispatch::Reply> reply;
  auto answered = reply.get_future();
  if (!app::dispatch::dispatch_call(
          runtime, context, name, std::move(args),
          [&reply](app::dispatch::Reply r) { reply.set_value(std::move(r)); }))
    return failure(app::dispatch::command_not_found(name).error);
  app::dispatch::WireReply wire = app::dispatch::encode_reply(answered.get());
  if (!wire.ok) return failure(wire.text);
  return R"({"ok":true,"value":)" + wire.text + "}";
}

void read_multipart_call_as_text(const httplib::Request& request) {
  if (request.path == "/invoke" && request.is_multipart_form_data())
    const_cast<httplib::Request&>(request).headers.erase("Content-Type");
}

void add_invoke_route(httplib::Server& server, app::AppContext& context,
                      app::dispatch::TaskRuntime& runtime) {
  // Replies go out uncompressed, so a browser test sees the back end's own speed rather than
  // that of compressing a megabyte-sized reply.
  server.Post("/invoke",
              [&context, &runtime](const httplib::Request& request, httplib::Response& response) {
                send_as_is(response, answer_invoke(request.body, context, runtime),
                           "application/json; charset=utf-8");
              });
  // A body past the limit is skipped unread (httplib answers 413) and refused in the same words
  // as the bridge's. httplib also answers 413 to a form-encoded body past its own 8 KiB form
  // limit, after reading it whole: the window has no content types, so that body is a call
  // like any other.
  server.set_payload_max_length(app::dispatch::kMaxCallBytes);
  const httplib::Server::HandlerWithResponse refuse_too_large =
      [&context, &runtime](const httplib::Request& request, httplib::Response& response) {
        if (response.status != 413 || request.path != "/invoke")
          return httplib::Server::HandlerResponse::Unhandled;
        response.status = 200;
        send_as_is(response,
                   request.body.empty() ? failure(app::dispatch::call_too_large())
                                        : answer_invoke(request.body, context, runtime),
                   "application/json; charset=utf-8");
        return httplib::Server::HandlerResponse::Handled;
      };
  server.set_error_handler(refuse_too_large);
}

}  // namespace harness
