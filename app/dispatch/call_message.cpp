#include "app/dispatch/call_message.hpp"

#include <optional>
#include <unordered_set>

#include "engine/caller_text.hpp"
#include "engine/json_parse_bounded.hpp"

namespace app::dispatch {

namespace {

// Each object's own members first, then the objects inside it, so the outermost repeat is named.
std::optional<std::string> first_repeated_member(const engine::JsonValue& value) {
  if (value.is_object()) {
    std::unordered_set<std::string_view> seen;
    for (const auto& member : value.members())
      if (!seen.insert(member.key).second)
        return "duplicate field `" + engine::quoted_caller_text(member.key) + "`";
    for (const auto& member : value.members())
      if (auto repeated = first_repeated_member(member.value)) return repeated;
  } else if (value.is_array()) {
    for (const auto& item : value.items())
      if (auto repeated = first_repeated_member(item)) return repeated;
  }
  return std::nullopt;
}

// Past the bound inside an argument, the argument is named as one that doesn't read is named
// ("invalid args `x` for command `y`: ..."). The command may stand after the arguments, so the
// text's outer level is read again for it, keeping nothing deeper.
std::string over_the_bound(std::string_view text, std::string_view command_member,
                           const engine::JsonValueLimitError& error) {
  const std::string refusal = std::string("invalid request: ") + error.what();
  const auto& path = error.path();
  if (path.size() < 2 || path[0] != "args" || !path[1]) return refusal;
  engine::JsonValue outer;
  try {
    outer = engine::parse_json_outer_level(text);
  } catch (const engine::JsonReadError& syntax) {
    return std::string("invalid request: ") + syntax.what();
  }
  for (const auto& member : outer.members())
    if (member.key == command_member && member.value.is_string())
      return "invalid args `" + engine::quoted_caller_text(*path[1]) + "` for command `" +
             engine::quoted_caller_text(member.value.string()) + "`: " + error.what();
  return refusal;
}

}  // namespace

std::string call_too_large() {
  return "request is too large: more than " + std::to_string(kMaxCallBytes) + " bytes";
}

std::variant<Json, std::string> read_call_text(std::string_view text,
                                               std::string_view command_member) {
  if (text.size() > kMaxCallBytes) return call_too_large();
  engine::JsonValue value;
  try {
    value = engine::parse_json_value(text, kMaxCallValues);
  } catch (const engine::JsonValueLimitError& error) {
    return over_the_bound(text, command_member, error);
  } catch (const engine::JsonReadError& error) {
    return std::string("invalid request: ") + error.what();
  }
  if (auto repeated = first_repeated_member(value)) return *repeated;
  return engine::to_ordered_json(value);
}

std::variant<Json, std::string> take_call_arguments(Json& message) {
  const auto args = message.find("args");
  if (args == message.end()) return Json::object();
  if (!args->is_object()) return std::string("command arguments must be an object");
  return std::move(*args);
}

}  // namespace app::dispatch
