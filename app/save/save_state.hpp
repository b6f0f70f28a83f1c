#pragma once
// SaveState: the summary of the open save that most changing commands answer with and the
// interface redraws from.
#include <cstdint>
#include <optional>
#include <string>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/season/game_day.hpp"
#include "app/season/standing.hpp"
#include "engine/phase.hpp"
#include "engine/universe/naming.hpp"

namespace app::save {

struct SaveState {
  engine::universe::Naming naming;
  std::string save_id;
  std::string name;
  std::int64_t year = 0;
  engine::Phase phase = engine::Phase::Preseason;
  std::optional<std::int64_t> user_program_id;
  bool transfers_enabled = false;
  std::optional<std::int64_t> next_day;
  std::optional<std::int64_t> week;  // present exactly when next_day is
  bool can_advance = false;
  std::int64_t recruiting_week = 0;
  std::int64_t signing_wave = 0;
  std::optional<season::GameDay> game_day;
  std::optional<season::Standing> standing;
  std::uint8_t promotion = 0;
};

// Reads the whole summary; the first failure ends it. No game row:
// "save file is damaged: missing game row".
SaveState load_save_state(const std::string& save_id, db::Connection& connection);

// The reply form: one object with the members in the order above; absent values are null.
Json save_state_json(const SaveState& state);

// The week of a season day: days 0 to 6 are week 1, rounding toward minus infinity.
std::int64_t week_of_day(std::int64_t day);

}  // namespace app::save
