#pragma once
// A call as it arrives from outside the process, before the dispatcher sees it: the window's
// bridge ({"command": NAME, "args": {...}}) and the test harness ({"cmd": NAME, "args": {...}})
// read its text and refuse a malformed call alike, with these same words.
#include <cstddef>
#include <string>
#include <variant>

#include "app/json.hpp"

namespace app::dispatch {

// The longest call text taken, in bytes. The largest legal call is an import of three universe
// files of 4 MiB each (universe.json, the programs and the conferences file): 12 MiB of text, at
// most 24 MiB once JSON escapes every quote, tab and line break in it. 32 MiB leaves room above
// that, and a longer text is refused before it is read.
inline constexpr std::size_t kMaxCallBytes = 32 * 1024 * 1024;

// The most JSON values (each scalar, array and object) a call may hold. The largest legal call,
// a 512-program universe sent to create_save, holds about 6,000; the bound keeps the parsed tree
// of a text full of tiny values (a list of millions of ids) small.
inline constexpr std::size_t kMaxCallValues = 100'000;

// "request is too large: more than 33554432 bytes".
std::string call_too_large();

// The call's text read as a JSON value, or the refusal. `command_member` names the member that
// holds the command's name ("command" in the bridge's calls, "cmd" in the harness's).
// - a text past kMaxCallBytes: call_too_large(), before any of it is read;
// - a text that isn't one JSON value, or holds more than kMaxCallValues values: "invalid
//   request: " and the reader's complaint with its place; past the bound inside an argument,
//   the refusal of an argument that doesn't read ("invalid args `x` for command `y`: more than
//   100000 values at line L column C");
// - an object, at any depth, that gives a member twice: "duplicate field `x`", for the first
//   such object met walking down from the outside (so a repeated `cmd` or `args` is named before
//   anything inside the arguments).
// Nothing is merged: every member the text gives reaches the result once.
std::variant<Json, std::string> read_call_text(std::string_view text,
                                               std::string_view command_member);

// The call's arguments, moved out of the message: its "args" member, which must be an object
// ("command arguments must be an object"); an empty object when the member is absent.
std::variant<Json, std::string> take_call_arguments(Json& message);

}  // namespace app::dispatch
