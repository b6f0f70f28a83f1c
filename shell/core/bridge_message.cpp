/*
 * Translates between the page and the command dispatcher: incoming JSON becomes a command, a zoom
 * or a refusal, and a command's reply becomes JSON text. The script and the C++ code must agree on
 * member names, since the script sends command with args, or zoom, and reads back ok, value and
 * error.
 */
#include "shell/core/bridge_message.hpp"

#include "app/dispatch/call_message.hpp"

namespace shell {

std::variant<CommandCall, ZoomCall, BadMessage> parse_bridge_message(std::string_view json) {
  auto read = app::dispatch::read_call_text(json, "command");
  if (auto* refusal = std::get_if<std::string>(&read)) return BadMessage{*refusal};
  app::Json message = std::get<app::Json>(std::move(read));
  if (!message.is_object()) return BadMessage{"bridge message is not an object"};
  // Zoom is looked for first, so a message with both members is treated as a zoom.
  if (message.contains("zoom")) {
    const app::Json& zoom = message["zoom"];
    // The type test comes first because reading a string as a double would throw. Both limits are
    // accepted.
    if (!zoom.is_number() || !(zoom.get<double>() >= kMinZoom && zoom.get<double>() <= kMaxZoom))
      return BadMessage{"zoom must be a number from 0.9 to 1.3"};
    return ZoomCall{zoom.get<double>()};
  }
  if (!message.contains("command") || !message["command"].is_string()) {
    return BadMessage{"bridge message has no command"};
  }
  std::string command = message["command"].get<std::string>();
  auto args = app::dispatch::take_call_arguments(message);
  if (auto* refusal = std::get_if<std::string>(&args)) return BadMessage{*refusal};
  return CommandCall{std::move(command), std::get<app::Json>(std::move(args))};
}

std::string reply_text(const app::dispatch::Reply& reply) {
  const app::dispatch::WireReply wire = app::dispatch::encode_reply(reply);
  // A successful text is spliced in unquoted, so it must already be one JSON value: 42 gives
  // {"ok":true,"value":42}. An error is plain text and gets quoted below.
  if (wire.ok) return R"({"ok":true,"value":)" + wire.text + "}";
  // An error text with bytes that aren't UTF-8 still reaches the page, with replacement characters.
  return app::Json{{"ok", false}, {"error", wire.text}}.dump(-1, ' ', false,
                                                             app::Json::error_handler_t::replace);
}

// The handler name goes into a quoted JavaScript string as it stands, so it must be a plain name.
std::string bridge_script(std::string_view handler) {
  // Frozen and non-writable, so page code cannot swap the channel out from under the client.
  return R"js((() => {
  const port = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers[")js" +
         std::string(handler) + R"js("];
  if (!port) return;
  const send = (message) =>
    port.postMessage(message).then((reply) => (reply.ok ? reply.value : Promise.reject(reply.error)));
  Object.defineProperty(window, '__corvane__', {
    value: Object.freeze({
      invoke: (command, args) => send({ command, args: args ?? {} }),
      setZoom: (factor) => send({ zoom: factor }),
    }),
  });
})();)js";
}

}  // namespace shell
