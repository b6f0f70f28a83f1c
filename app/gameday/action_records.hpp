#pragma once
// The JSON text of a managed game's decisions (live_games.actions, the `action` argument):
// each action an object tagged by "kind", the tag written first and read wherever it stands.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/json.hpp"
#include "engine/json_read.hpp"
#include "engine/sim/game_state.hpp"

namespace app::gameday {

// "normal", "bunt", "steal", "walk".
std::string_view call_kind_name(engine::sim::CallKind call);

// One action as its tagged object, e.g. {"kind":"pinch_run","base":1,"id":7}.
Json write_action(const engine::sim::Action& action);

// The action list as compact JSON: "[]" when empty, else e.g.
// [{"kind":"call","call":"bunt"},{"kind":"staff"}].
std::string write_actions(std::span<const engine::sim::Action> actions);

// One action; throws engine::JsonReadError. A missing "kind" is a missing field, an unknown
// kind or call an unknown variant naming the expected names; the variant's other fields are
// read like a record's (unknown keys skipped, repeated or missing ones refused).
engine::sim::Action read_action(const engine::JsonValue& value);

// The stored action list; AppError::damaged ("… at line L column C") when it does not read.
std::vector<engine::sim::Action> read_actions_text(std::string_view text);

}  // namespace app::gameday
