#pragma once
// A generated player as the golden files record him, fields in declaration order.
#include <nlohmann/json.hpp>

#include "engine/world/generated_people.hpp"

namespace engine::world::testing {

inline nlohmann::ordered_json generated_player_json(const GeneratedPlayer& p) {
  return {{"first_name", p.first_name},
          {"last_name", p.last_name},
          {"position", position_name(p.position)},
          {"bats", p.bats},
          {"throws", p.throws},
          {"hs_class", p.hs_class},
          {"hometown", p.hometown},
          {"home_state", p.home_state},
          {"home_lat", p.home_lat},
          {"home_lon", p.home_lon},
          {"potential", grade_name(p.potential)},
          {"ratings", p.ratings}};
}

}  // namespace engine::world::testing
