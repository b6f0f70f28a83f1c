#pragma once
// A player's whole card as the profile answers it, and the status and class shown for him.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/profile/game_log_store.hpp"
#include "app/profile/player_card_store.hpp"
#include "app/profile/rating_history_store.hpp"
#include "app/profile/season_lines_store.hpp"
#include "engine/stats/season_line.hpp"

namespace app::profile {

struct ShownStatus {
  std::string status;  // "incoming", "rostered", "graduated", "left", "unsigned", "recruit"
  std::string class_label;
};

// From the stored status, hs_class, the current year and the year of his last season line.
ShownStatus shown_status(std::string_view stored, std::int64_t hs_class, std::int64_t year,
                         std::optional<std::int64_t> last_season);

struct PlayerCard {
  std::int64_t id = 0;
  PlayerRow row;
  std::optional<engine::Position> playing;
  ShownStatus shown;
  std::optional<Signing> signing;
  std::optional<std::int32_t> ovr;  // none while unsigned
  std::vector<PlayerSeasonLine> seasons;
  std::vector<engine::stats::FieldingLine> fielding;  // DH lines left out
  std::vector<GameLogEntry> games;
  std::vector<RatingHistoryEntry> rating_history;
  std::vector<Honor> honors;
  std::optional<BoosterLink> booster;
};

// Reads every part of the card for the current `year`; AppError::damaged("no player {id}")
// for an unknown id, any loader's failure as it is.
PlayerCard build_player_card(db::Connection& connection, std::int64_t player_id, std::int64_t year);

Json player_card_json(const PlayerCard& card);

}  // namespace app::profile
