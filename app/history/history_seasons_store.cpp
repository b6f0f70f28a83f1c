/*
 * Loads the season, champion and program rows that the history replies are built from, checking
 * values as they are read. The kept_ functions wrap two of the loaders, so that repeated requests
 * can share one immutable list through a shared_ptr instead of querying again. The remaining
 * loaders query on each call.
 */
#include "app/history/history_seasons_store.hpp"

#include <limits>
#include <string>
#include <string_view>

#include "app/db/kept_value.hpp"
#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/season/conference_title_sql.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::history {
namespace {

// The column is read as 64 bits and checked before narrowing, so a year such as 3000000000 raises
// an error instead of turning into another number.
std::int32_t read_year(const db::Statement& row, int column) {
  const std::int64_t year = db::strict_int(row, column);
  if (year < std::numeric_limits<std::int32_t>::min() ||
      year > std::numeric_limits<std::int32_t>::max())
    throw AppError::db("year out of range: " + std::to_string(year));
  return static_cast<std::int32_t>(year);
}

// Keeps a missing rank apart from a rank of 0: NULL gives an empty optional, and a present value
// goes through the usual count check.
std::optional<std::uint32_t> read_optional_count(const db::Statement& row, int column) {
  if (row.is_null(column)) return std::nullopt;
  return stats::read_count(row, column);
}

// These types are never defined; they serve only as template arguments that tell the two kept
// values apart.
struct HistorySeasonsTag;
struct ConferenceChampionsTag;

// Names the tables that load_history_seasons queries. A table joined into that query has to be
// added here too, because this list is what the kept value is tied to.
constexpr std::string_view kSeasonTables[] = {"seasons", "programs", "conferences",
                                              "preseason_rankings"};
constexpr std::string_view kBracketTables[] = {"brackets"};

}  // namespace

// The values are matched to SeasonSummary by position, so the order here must follow that type's
// members; several are integers that could be swapped unnoticed.
engine::history::SeasonSummary HistorySeason::summary() const {
  return {rpi_rank, preseason_rank, program_id, prestige_before, prestige_after, year, w,
          l,        conf_rank,      finish};
}

// A season belongs to the conference stored on its own row, and to the program's present one only
// where that is NULL. The LEFT JOIN keeps seasons without a preseason ranking, leaving that rank
// empty. Columns are read by number, so a change to the SELECT list must be carried into the reads
// below.
std::vector<HistorySeason> load_history_seasons(db::Connection& connection) {
  // The readers' first-row and tie rules rely on this order, so the query states it.
  auto statement = connection.cached(
      "SELECT s.program_id, p.school, c.abbrev, c.id, s.year, s.w, s.l, s.conf_w, s.conf_l, "
      "s.conf_rank, s.rpi_rank, s.finish, s.prestige_before, s.prestige_after, r.rank "
      "FROM seasons s JOIN programs p ON p.id = s.program_id "
      "JOIN conferences c ON c.id = COALESCE(s.conference_id, p.conference_id) "
      "LEFT JOIN preseason_rankings r ON r.year = s.year AND r.program_id = s.program_id "
      "ORDER BY s.year, s.program_id");
  std::vector<HistorySeason> seasons;
  while (statement->step()) {
    const db::Statement& row = *statement;
    HistorySeason season;
    season.program_id = db::strict_int(row, 0);
    season.school = db::strict_text(row, 1);
    season.conference = db::strict_text(row, 2);
    season.conference_id = db::strict_int(row, 3);
    season.year = read_year(row, 4);
    season.w = stats::read_count(row, 5);
    season.l = stats::read_count(row, 6);
    season.conf_w = stats::read_count(row, 7);
    season.conf_l = stats::read_count(row, 8);
    season.conf_rank = stats::read_count(row, 9);
    season.rpi_rank = read_optional_count(row, 10);
    season.finish = engine::history::read_stored_finish(db::strict_text(row, 11));
    season.prestige_before = db::strict_int(row, 12);
    season.prestige_after = db::strict_int(row, 13);
    season.preseason_rank = read_optional_count(row, 14);
    seasons.push_back(std::move(season));
  }
  return seasons;
}

// Callers should hold the returned pointer for as long as they use references or pointers into the
// list.
std::shared_ptr<const std::vector<HistorySeason>> kept_history_seasons(db::Connection& connection) {
  return db::kept_value_of_tables<HistorySeasonsTag, std::vector<HistorySeason>>(
      connection, kSeasonTables, 0, [&] { return load_history_seasons(connection); });
}

std::shared_ptr<const std::vector<ConferenceChampion>> kept_conference_champions(
    db::Connection& connection) {
  return db::kept_value_of_tables<ConferenceChampionsTag, std::vector<ConferenceChampion>>(
      connection, kBracketTables, 0, [&] { return load_conference_champions(connection); });
}

std::vector<ConferenceChampion> load_conference_champions(db::Connection& connection) {
  // The conference id is taken from the bracket number by integer division, so numbers 40 to 49
  // all belong to conference 4. The string is static because part of it comes from a shared
  // condition and need be joined only once.
  static const std::string sql =
      "SELECT b.year, b.number / 10, b.champion_id FROM brackets b "
      "WHERE b.champion_id IS NOT NULL AND " +
      std::string(season::kDecidingConferenceBracket);
  auto statement = connection.cached(sql);
  std::vector<ConferenceChampion> champions;
  while (auto triple = db::next_int_triple(*statement))
    champions.push_back({(*triple)[0], (*triple)[1], (*triple)[2]});
  return champions;
}

// Gives the champion's wins and losses in the final, such as "2-1"; a tied game adds to neither.
std::optional<std::string> final_series_record(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT SUM((g.home_id = b.champion_id AND g.home_runs > g.away_runs) OR "
      "(g.away_id = b.champion_id AND g.away_runs > g.home_runs)), "
      "SUM((g.home_id = b.champion_id AND g.home_runs < g.away_runs) OR "
      "(g.away_id = b.champion_id AND g.away_runs < g.home_runs)) "
      "FROM games g JOIN brackets b ON b.id = g.bracket_id "
      "WHERE b.year = ?1 AND b.stage = 'final' AND g.home_runs IS NOT NULL");
  statement->bind(1, year);
  // An aggregate query returns a row even when no game matches, with NULL as the sum, so the null
  // test is what detects a final without played games. With champion_id still NULL, a game with a
  // winner also compares to NULL and adds nothing.
  if (!statement->step() || statement->is_null(0)) return std::nullopt;
  const std::int64_t losses = statement->is_null(1) ? 0 : db::strict_int(*statement, 1);
  return std::to_string(db::strict_int(*statement, 0)) + "-" + std::to_string(losses);
}

// The LEFT JOIN keeps programs that have no conference; they get an empty abbreviation instead of
// dropping out of the map.
std::unordered_map<std::int64_t, ProgramNow> load_programs_now(db::Connection& connection) {
  auto statement = connection.cached(
      "SELECT p.id, p.prestige, COALESCE(c.abbrev, '') FROM programs p "
      "LEFT JOIN conferences c ON c.id = p.conference_id");
  std::unordered_map<std::int64_t, ProgramNow> programs;
  while (statement->step())
    programs[db::strict_int(*statement, 0)] = {db::strict_int(*statement, 1),
                                               db::strict_text(*statement, 2)};
  return programs;
}

}  // namespace app::history
