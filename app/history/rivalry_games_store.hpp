#pragma once
// What a closed year adds to the rivalry heat: its played games, each with its stage on the
// finish scale, innings and the two postseason flags, and each conference's first and second
// place. Reads only; failures are AppError::db.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/history/rivalry_heat.hpp"

namespace app::history {

struct RivalryYear {
  std::vector<engine::history::RivalryGame> games;  // by day, slot, id
  std::vector<engine::history::ConferenceTopTwo> top_two;
};

RivalryYear load_rivalry_games(db::Connection& connection, std::int64_t year);

// Innings of a stored linescore: the entries of the away row (before the first "|"); 9 when
// there is no linescore.
std::uint32_t linescore_innings(const std::optional<std::string>& linescore);

}  // namespace app::history
