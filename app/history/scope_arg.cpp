/*
 * Converts the command's JSON argument into a scope, turning a reader error into a failure of that
 * argument.
 */
#include "app/history/scope_arg.hpp"

#include "engine/history/scope_json.hpp"

namespace app::history {

engine::history::Scope deserialize_scope(const dispatch::Args& args) {
  try {
    return engine::history::read_scope_json(engine::json_value_from(args.get<Json>("scope")));
  } catch (const engine::JsonReadError& error) {
    args.fail("scope", error.what());
  }
}

}  // namespace app::history
