/*
 * Looks up a command's arguments by name and words the refusal when one is unusable.
 */
#include "app/dispatch/args.hpp"

namespace app::dispatch {

const Json* Args::find(std::string_view name) const {
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(std::string(name));
  return it == object_.end() ? nullptr : &*it;
}

const Json& Args::raw(std::string_view name) const {
  // Static, so the reference returned for an absent argument stays valid after this call.
  static const Json null_value;
  const Json* value = find(name);
  return value == nullptr ? null_value : *value;
}

void Args::fail(std::string_view name, const std::string& reason) const {
  throw ArgError("invalid args `" + std::string(name) + "` for command `" + std::string(command_) +
                 "`: " + reason);
}

}  // namespace app::dispatch
