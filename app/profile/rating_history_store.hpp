#pragma once
// A player's overall and ratings year by year, rebuilt from his development rows: the state
// before each offseason's growth, then the state after the last one. Reads only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/profile/season_lines_store.hpp"
#include "engine/position.hpp"
#include "engine/rating_list.hpp"
#include "engine/ratings.hpp"

namespace app::profile {

struct RatingHistoryEntry {
  std::int64_t year = 0;
  std::string class_label;
  std::int32_t ovr = 0;
  std::vector<std::optional<std::int32_t>>
      ratings;  // one per rating of his set; all none when unknown
};

// What the history starts from: who he is now.
struct RatingHistoryInput {
  std::int64_t player_id = 0;
  engine::Position listed = engine::Position::C;
  std::int64_t hs_class = 0;
  bool departed = false;
  std::int64_t year = 0;       // the current year
  std::int32_t ovr = 0;        // now
  engine::RatingList ratings;  // now, whole points
};

// Without development rows, one entry for now. Otherwise an entry per row (its year, ovr_before
// and the ratings carried into it), then the year after the last row with its ovr_after. For a
// departed player entries after his last season on a roster (played or not) are dropped while
// more than one is left, and the last entry is that season with his overall and ratings now.
// A failure reading the training gains, like any database failure, is AppError::db.
std::vector<RatingHistoryEntry> load_rating_history(db::Connection& connection,
                                                    const RatingHistoryInput& input,
                                                    const std::vector<PlayerSeasonLine>& seasons);

Json rating_history_entry_json(const RatingHistoryEntry& entry);

}  // namespace app::profile
