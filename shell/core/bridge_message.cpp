#include "shell/core/bridge_message.hpp"

#include "app/dispatch/call_message.hpp"
#include "engine/json_read.hpp"

namespace shell {

std::variant<CommandCall, ZoomCall, BadMessage> parse_bridge_message(std::string_view json) {
  engine::JsonValue value;
  try {
    value = engine::parse_json_value(json);
  } catch (const engine::JsonReadError&) {
    return BadMessage{"bridge message is not an object"};
  }
  if (!value.is_object()) return BadMessage{"bridge message is not an object"};
  if (auto repeated = app::dispatch::repeated_member(value)) return BadMessage{*repeated};
  const app::Json message = engine::to_ordered_json(value);
  if (message.contains("zoom")) {
    const app::Json& zoom = message["zoom"];
    if (!zoom.is_number() || !(zoom.get<double>() > 0))
      return BadMessage{"zoom must be a positive number"};
    return ZoomCall{zoom.get<double>()};
  }
  if (!message.contains("command") || !message["command"].is_string()) {
    return BadMessage{"bridge message has no command"};
  }
  auto args = app::dispatch::call_arguments(message);
  if (auto* refusal = std::get_if<std::string>(&args)) return BadMessage{*refusal};
  return CommandCall{message["command"].get<std::string>(), std::get<app::Json>(std::move(args))};
}

std::string reply_text(const app::dispatch::Reply& reply) {
  const app::dispatch::WireReply wire = app::dispatch::encode_reply(reply);
  if (wire.ok) return R"({"ok":true,"value":)" + wire.text + "}";
  // An error text with bytes that aren't UTF-8 still reaches the page, with replacement characters.
  return app::Json{{"ok", false}, {"error", wire.text}}.dump(-1, ' ', false,
                                                             app::Json::error_handler_t::replace);
}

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
