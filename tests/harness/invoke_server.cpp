#include "tests/harness/invoke_server.hpp"

#include <future>

#include "app/dispatch/call.hpp"
#include "app/dispatch/call_message.hpp"
#include "engine/json_read.hpp"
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
  engine::JsonValue value;
  try {
    value = engine::parse_json_value(body);
  } catch (const engine::JsonReadError& error) {
    return failure(std::string("invalid request: ") + error.what());
  }
  // Refused in the window bridge's words, so a test sees what the game would answer.
  if (value.is_object())
    if (auto repeated = app::dispatch::repeated_member(value)) return failure(*repeated);
  const app::Json request = engine::to_ordered_json(value);
  if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string())
    return failure("invalid request: expected {\"cmd\": NAME, \"args\": {...}}");
  std::string name = request["cmd"].get<std::string>();
  auto read_args = app::dispatch::call_arguments(request);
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

void add_invoke_route(httplib::Server& server, app::AppContext& context,
                      app::dispatch::TaskRuntime& runtime) {
  server.Post("/invoke", [&context, &runtime](const httplib::Request& request,
                                              httplib::Response& response) {
    send_as_is(response, answer_invoke(request.body, context, runtime), "application/json");
  });
}

}  // namespace harness
