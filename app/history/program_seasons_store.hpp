#pragma once
// A program's closed seasons as SeasonRow records (the seasons table with the school, the
// conference of that season, the runs of its played games and the evaluated head coach), and
// their JSON. Reads only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "engine/history/finish.hpp"

namespace app::history {

struct SeasonRow {
  std::int64_t program_id = 0;
  std::string school;
  std::string conference;  // of that season, else the program's present one
  std::int64_t year = 0;
  std::uint32_t w = 0, l = 0, conf_w = 0, conf_l = 0, conf_rank = 0;
  std::optional<std::uint32_t> rpi_rank;
  std::optional<std::uint64_t> class_rank;  // filled by load_program_seasons only
  engine::history::Finish finish = engine::history::Finish::None;
  std::int64_t prestige_before = 0, prestige_after = 0;
  std::int64_t runs_for = 0, runs_against = 0;  // every stage's played games of that year
  std::optional<std::int64_t> coach_id;
  std::optional<std::string> coach;
};

enum class SeasonFilter { Program, Year };

// The rows of one program (Program) or one year (Year), by year then program id, class_rank
// null. A count that is negative or beyond 32 bits, like any database failure, is AppError::db.
std::vector<SeasonRow> load_season_rows(db::Connection& connection, SeasonFilter filter,
                                        std::int64_t value);

// One program's seasons with their recruiting-class rank, newest first.
std::vector<SeasonRow> load_program_seasons(db::Connection& connection, std::int64_t program_id);

// One program's season of `year` as load_program_seasons gives it, class rank included; nullopt
// when it has none. Ranks only that year's class, not every class of the program's history.
std::optional<SeasonRow> load_program_season(db::Connection& connection, std::int64_t program_id,
                                             std::int64_t year);

// Stable, larger years first.
void sort_program_seasons(std::vector<SeasonRow>& rows);

// Stable, the furthest finish first, then the better RPI rank (none counts as 999).
void sort_review_seasons(std::vector<SeasonRow>& rows);

// The 18 keys in record order; finish as its text.
Json season_row_json(const SeasonRow& row);

}  // namespace app::history
