#pragma once
// The thirteen rating columns of players as loaders select them, and their reading as whole
// points.
#include <string>
#include <string_view>

#include "app/db/connection.hpp"
#include "engine/position.hpp"
#include "engine/rating_list.hpp"

namespace app::roster {

// The hitter keys then the pitcher keys, joined by ", ", for a SELECT list.
inline constexpr const char* kRatingColumns =
    "contact, power, eye, speed, c_glove, if_glove, of_glove, arm, "
    "stamina, fastball, offspeed, control, iq";

// A statement with the rating columns between `head` and `tail`.
std::string rating_columns_sql(std::string_view head, std::string_view tail);

// The player's set as whole points from a row holding the 13 columns from `first` on: the
// hitter columns for C to DH, the pitcher columns (first + 8 on) for SP and RP. A NULL or
// non-integer column of that set is AppError::db; the other set's columns are not read.
engine::RatingList read_rating_list(const db::Statement& row, int first, engine::Position position);

}  // namespace app::roster
