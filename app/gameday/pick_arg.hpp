#pragma once
// The `pick` argument of the game-day commands that prepare the sides.
#include "app/dispatch/args.hpp"
#include "app/lineup/card_json.hpp"

namespace app::gameday {

inline lineup::Pregame read_pick_arg(const dispatch::Args& args) {
  try {
    return lineup::read_pregame(engine::json_value_from(args.get<Json>("pick")));
  } catch (const engine::JsonReadError& error) {
    args.fail("pick", error.what());
  }
}

}  // namespace app::gameday
