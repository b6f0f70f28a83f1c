#include "app/dispatch/call_message.hpp"

#include <set>

namespace app::dispatch {

std::optional<std::string> repeated_member(const engine::JsonValue& message) {
  std::set<std::string_view> seen;
  for (const auto& member : message.members())
    if (!seen.insert(member.key).second) return "duplicate field `" + member.key + "`";
  return std::nullopt;
}

std::variant<Json, std::string> call_arguments(const Json& message) {
  const auto args = message.find("args");
  if (args == message.end()) return Json::object();
  if (!args->is_object()) return std::string("command arguments must be an object");
  return *args;
}

}  // namespace app::dispatch
