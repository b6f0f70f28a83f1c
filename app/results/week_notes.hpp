#pragma once
// The league's headlines of a regular-season week: conferences whose leader changed, the
// longest winning streaks that grew, and the weekend series the top ten lost. Only reads;
// failures are AppError::db and no partial list is returned.
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/results/day_records_store.hpp"

namespace app::results {

struct WeekNote {
  std::int64_t program_id = 0;
  std::string school;
  std::string label;  // "Conference race", "Winning streak" or "Upset"
  std::string title;
};

// Race notes by school, then at most three streak notes (7 straight or more, grown this week),
// longest first. Weeks outside 1 to 14 give none without a read.
std::vector<WeekNote> week_notes_for(db::Connection& connection, std::int64_t year,
                                     std::int32_t week);

// "Upset" notes for the programs ranked 10 or better in `ranks` that lost a weekend series (two
// games or more against one opponent) of the week starting on `first_day`, best rank first. A
// series lost to a better-ranked opponent is no upset and gives no note.
std::vector<WeekNote> series_lines(db::Connection& connection, std::int64_t year,
                                   std::int32_t first_day, const RankMap& ranks);

Json week_note_json(const WeekNote& note);
Json week_notes_json(const std::vector<WeekNote>& notes);

}  // namespace app::results
