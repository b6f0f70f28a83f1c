#pragma once
// The SQL of preseason training: a program's picks and growth factors, one pick applied to a
// player and recorded, and a year's training rows read back as gains. Writers run inside the
// caller's transaction. Failures are AppError::db; a stored position or potential that does not
// parse is AppError::damaged.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/development.hpp"
#include "engine/rating_list.hpp"
#include "engine/training_factor.hpp"

namespace app::training {

// The shape of one training pick's gain; the development step reads the same values.
inline constexpr engine::GrowthParams kGrowthCurve = engine::kGrowthParams;

// The staff development value and the number of picks of the program's coaches (no coaches:
// staff 20, no picks).
engine::StaffDevelopment load_staff_development(db::Connection& connection,
                                                std::int64_t program_id);

// The training rows of `year` whose player belongs to the program.
std::int64_t count_training_picks(db::Connection& connection, std::int64_t program_id,
                                  std::int64_t year);

// The program's growth factors in the current year: its staff value as given, the development
// money of its latest books and its indoor and dev_center facilities after wear.
engine::GrowthFactors training_factor(db::Connection& connection, std::int64_t program_id,
                                      std::int32_t staff);

// What one training pick does to a rating, in tenths: the column and label of the rating in
// the player's set, its value now and after train_rating (the generator from the game row's
// seed and year, the player and the index). Reads only; an index beyond the player's set is
// AppError::fixed("no such rating").
struct TrainedRating {
  std::string_view column;
  std::string_view label;
  std::int32_t before = 0;
  std::int32_t after = 0;
};
TrainedRating trained_rating(db::Connection& connection, const save::GameRow& game,
                             std::int64_t player_id, std::size_t rating_index,
                             const engine::GrowthFactors& factors);

// Trains one rating of the player and records it: the rating column raised by train_rating
// (the generator from the game row's seed and year, the player and the index) and the
// training row of the year with its gain in whole points. An index beyond the player's set is
// AppError::fixed("no such rating"). Checks nothing else (roster, picks left, earlier picks).
std::int32_t record_training(db::Transaction& transaction, const save::GameRow& game,
                             std::int64_t player_id, std::size_t rating_index,
                             const engine::GrowthFactors& factors);

// The program's rostered players in ascending id, each with his set's ratings in tenths.
std::vector<engine::TrainablePlayer> load_trainable_players(db::Connection& connection,
                                                            std::int64_t program_id);

bool rating_trained_this_year(db::Connection& connection, std::int64_t player_id, std::int64_t year,
                              std::string_view label);

// Whether the player has any training pick in `year`.
bool trained_this_year(db::Connection& connection, std::int64_t player_id, std::int64_t year);

// Every player with a training pick in `year`.
std::set<std::int64_t> players_trained_in(db::Connection& connection, std::int64_t year);

struct TrainingPick {
  std::int64_t player_id = 0;
  std::string rating;  // the label
  std::int32_t gain = 0;
};

// The program's picks of `year`, by player id, then label.
std::vector<TrainingPick> load_training_picks(db::Connection& connection, std::int64_t program_id,
                                              std::int64_t year);

// The summed gains of `year` by player and rating index of the player's present set, of every
// player or of one; a row whose label is not in that set is skipped.
engine::TrainingGains load_training_gains(db::Connection& connection, std::int64_t year,
                                          std::optional<std::int64_t> player_id);

// The ratings a player carried into a year's growth: the row's ratings_before when it reads,
// else the previous year's ratings_after (when given and readable) plus the training gains of
// `year`; none otherwise.
std::optional<engine::RatingList> rating_changes(db::Connection& connection, std::int64_t player_id,
                                                 std::int64_t year, bool is_pitcher,
                                                 std::string_view ratings_before,
                                                 std::optional<std::string_view> previous_after);

}  // namespace app::training
