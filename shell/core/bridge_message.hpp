#pragma once
// The messages the page sends over the command bridge and the replies it gets back.
// The page-side script (bridge_script) turns a reply into a resolved or rejected promise.
#include <string>
#include <string_view>
#include <variant>

#include "app/dispatch/invoke.hpp"
#include "app/json.hpp"

namespace shell {

struct CommandCall {
  std::string command;
  app::Json args;  // always an object
};

// The interface's UI scale runs in steps from 0.9 to 1.3; the bridge sets no zoom outside them.
inline constexpr double kMinZoom = 0.9;
inline constexpr double kMaxZoom = 1.3;

struct ZoomCall {
  double factor;
};

struct BadMessage {
  std::string reason;
};

// Reads {"command": NAME, "args": {...}} or {"zoom": FACTOR}, refusing what the shared call
// reader refuses (too long, not JSON, a member given twice at any depth) and a zoom outside
// kMinZoom..kMaxZoom.
std::variant<CommandCall, ZoomCall, BadMessage> parse_bridge_message(std::string_view json);

// The reply as the page-side script reads it: {"ok":true,"value":...} or
// {"ok":false,"error":MESSAGE}.
std::string reply_text(const app::dispatch::Reply& reply);

// The script installed in the app's top frame before the page runs: it defines
// window.__corvane__ over the web view's message handler named `handler`.
std::string bridge_script(std::string_view handler);

}  // namespace shell
