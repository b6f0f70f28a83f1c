#pragma once
// A call as it arrives from outside the process, before the dispatcher sees it: the window's
// bridge ({"command": NAME, "args": {...}}) and the test harness ({"cmd": NAME, "args": {...}})
// refuse a malformed call alike, with these same words.
#include <optional>
#include <string>
#include <variant>

#include "app/json.hpp"
#include "engine/json_read.hpp"

namespace app::dispatch {

// The first member that the message object gives twice, as "duplicate field `x`"; none when
// every member is given once. A repeated name must not pick which command runs.
std::optional<std::string> repeated_member(const engine::JsonValue& message);

// The call's arguments: the message's "args" member, which must be an object ("command
// arguments must be an object"); an empty object when the member is absent.
std::variant<Json, std::string> call_arguments(const Json& message);

}  // namespace app::dispatch
