#pragma once
// What the athletic director expects of the current season and how the player's head coach
// stands against it. Computed on demand; reads only.
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/career/career_types.hpp"

namespace app::career {

struct MandateView {
  engine::career::SeasonGoal goal;
  double expectation = 0;
  std::optional<std::int64_t> rpi;  // none before the program's first played game
  std::optional<engine::career::Pace> pace;
  std::int32_t security = 50;
  engine::career::Security status = engine::career::Security::Stable;
  std::int64_t seasons = 1;
  std::int64_t grace = 2;
  bool firing = true;
};

// None outside the preseason, regular season and postseason, without a player program or
// without a head coach at it. Failed reads are their AppError.
std::optional<MandateView> mandate_view(db::Connection& connection, const save::GameRow& game);

// Adds `key` with "ahead", "on_track" or "behind", or null.
void write_pace(Json& object, std::string_view key, std::optional<engine::career::Pace> pace);

// {"kind", "rpi"}.
Json season_goal_json(const engine::career::SeasonGoal& goal);

}  // namespace app::career
