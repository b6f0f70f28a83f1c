/*
 * Turns the stored season leaders into record stories, one tracked statistic at a time. For each
 * statistic the leaders are read in year order and kept twice: as marks for record_breaks, which
 * finds the years that beat the record, and as rows that still know the player and program. Each
 * break is then matched back to its row by year, the names are looked up, and the story is filed
 * under the year of the break.
 */
#include "app/history/record_book_stories_store.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/rows.hpp"
#include "app/error.hpp"

namespace app::history {
namespace {

// stat is the key bound into the season_bests query; noun only fills the headline, as in "sets the
// season home run record with 31".
struct TrackedStat {
  const char* stat;
  const char* noun;
};

// The outer loop follows this order, so it also fixes the order of stories within a year.
constexpr std::array<TrackedStat, 8> kRecordBookStats = {{{"hr", "home run"},
                                                          {"h", "hits"},
                                                          {"rbi", "RBI"},
                                                          {"sb", "stolen base"},
                                                          {"doubles", "doubles"},
                                                          {"p_so", "strikeout"},
                                                          {"p_w", "wins"},
                                                          {"p_sv", "saves"}}};

struct Leader {
  std::int64_t year = 0;
  std::int64_t player_id = 0;
  std::int64_t program_id = 0;
  std::int32_t value = 0;
};

// The range check comes before the cast, so a stored value beyond 32 bits raises an error instead
// of being changed by the narrowing.
std::int32_t read_int32(const db::Statement& row, int column) {
  const std::int64_t value = db::strict_int(row, column);
  if (value < INT32_MIN || value > INT32_MAX)
    throw AppError::db("season best out of range: " + std::to_string(value));
  return static_cast<std::int32_t>(value);
}

// Whole numbers print without a fractional part.
std::string whole(double value) { return std::to_string(static_cast<std::int64_t>(value)); }

}  // namespace

engine::history::RecordBookStories record_book_stories(db::Connection& connection) {
  auto leaders = connection.cached(
      "SELECT year, player_id, program_id, value FROM season_bests WHERE stat = ?1 ORDER BY year");
  // The two tables are not joined to each other: each id picks one row, so a result exists only
  // when both the player and the program do.
  auto holder = connection.cached(
      "SELECT p.first_name || ' ' || p.last_name, g.school FROM players p, programs g "
      "WHERE p.id = ?1 AND g.id = ?2");
  engine::history::RecordBookStories stories;
  for (const TrackedStat& tracked : kRecordBookStats) {
    // One prepared statement serves all eight statistics, so it is reset before the next key is
    // bound.
    leaders->reset();
    leaders->bind(1, std::string_view(tracked.stat));
    std::vector<Leader> rows;
    std::vector<engine::history::Mark> marks;
    while (leaders->step()) {
      const Leader leader{db::strict_int(*leaders, 0), db::strict_int(*leaders, 1),
                          db::strict_int(*leaders, 2), read_int32(*leaders, 3)};
      rows.push_back(leader);
      marks.push_back({static_cast<std::int32_t>(leader.year), static_cast<double>(leader.value)});
    }
    for (const engine::history::RecordBreak& record : engine::history::record_breaks(marks)) {
      // A mark carries no ids, so the year leads back to the leader; if several rows share that
      // year, the first one read is used.
      const Leader* setter = nullptr;
      for (const Leader& row : rows)
        if (row.year == record.year) {
          setter = &row;
          break;
        }
      // A break whose year matches no row gives no story.
      if (!setter) continue;
      holder->reset();
      holder->bind(1, setter->player_id).bind(2, setter->program_id);
      if (!holder->step()) throw AppError::no_rows();
      const std::string name = db::strict_text(*holder, 0);
      const std::string school = db::strict_text(*holder, 1);
      stories[record.year].push_back(
          {"Record book",
           name + " sets the season " + tracked.noun + " record with " + whole(record.value),
           school + " \u00b7 old mark " + whole(record.previous_value) + ", " +
               std::to_string(record.previous_year),
           setter->program_id, setter->player_id});
    }
  }
  return stories;
}

}  // namespace app::history
