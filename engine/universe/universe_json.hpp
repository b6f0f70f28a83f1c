#pragma once
// The JSON form of a universe: what the interface sends (save_universe, create_save) and
// what universe_detail answers. Reading applies no rule of validation and changes no text.
#include <nlohmann/json.hpp>

#include "engine/json_read.hpp"
#include "engine/universe/universe.hpp"

namespace engine::universe {

// name, conferences and programs are required and naming is optional (missing titles take
// the defaults); other keys are skipped in the universe, conference and program objects.
// Throws JsonReadError at the first fault (a repeated key, a missing member, a wrong type,
// a prestige that is not an integer 0-255); no partial universe results.
Universe read_universe(const JsonValue& value);
Universe deserialize_universe(const nlohmann::ordered_json& value);

// Members in record order: name, naming, conferences, programs.
nlohmann::ordered_json universe_json(const Universe& universe);

}  // namespace engine::universe
