#pragma once
// A coach's stops as the career views build and write them, and the records they show.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/career/career_view_store.hpp"
#include "app/career/coach_awards_store.hpp"
#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/career/coach_stops.hpp"

namespace app::career {

// The coach's stops, newest first; `current_program` is the program he holds now, if any. A
// current stop without a graded season starts with his first season there: his hire year (the
// current year without one), the year his grades there count his seasons from. A missing row of
// that program or of the coach is AppError::db.
std::vector<engine::career::CoachStop> build_coach_stops(
    db::Connection& connection, const save::GameRow& game, std::int64_t coach_id,
    const std::vector<engine::career::CareerSeason>& seasons,
    std::optional<std::int64_t> current_program);

// Adds "stops": one object per stop, in the given order.
void write_stops(Json& object, const std::vector<engine::career::CoachStop>& stops);

// Adds "honors": one object per coach-of-the-year win, in the given order.
void write_honors(Json& object, const std::vector<CoachHonor>& honors);

// A graded season's "year", "program_id", "school", "w", "l", "finish" and "rpi"; the views add
// their further keys after these.
Json season_record_json(const engine::career::CareerSeason& season);

// {"recruiting", "scouting", "development", "points"}.
Json coach_ratings_json(const CoachRatings& ratings);

}  // namespace app::career
