/*
 * Reads player-seasons from the save and joins them with their program's result and their awards.
 * The full pool is joined in memory: careers, results, awards and season rows are loaded
 * separately, then matched by player, year and program. If the year in play has no stored player
 * seasons yet, its rows are computed from stat lines and appended before the matching. The loaders
 * for single players or one program read only stored seasons and let SQL join the results. Both
 * paths share the award reader, so the award queries must keep the same column order.
 */
#include "app/history/rushmore_pool_store.hpp"

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/save/game_row_store.hpp"
#include "app/stats/fielding_lines_store.hpp"
#include "app/stats/finish_map.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/season_stat_lines_store.hpp"
#include "engine/parse_error.hpp"
#include "engine/position.hpp"

namespace app::history {
namespace {

using engine::history::CandidatePool;
using engine::history::RushmoreSeason;
using engine::history::SeasonAward;

// load_careers binds the two statuses. A player with another status gets no career, and his
// seasons are dropped from the pool for that reason.
constexpr const char* kPlayersSql =
    "SELECT id, position, status, hs_class FROM players WHERE status IN (?1, ?2)";
// The conference stored with the season comes first and the program's present one only fills a
// NULL, so a program that moved keeps its old conference in past seasons. The rows go straight to
// collect_finish_map, so the columns must stay as it reads them.
constexpr const char* kSeasonResultsSql =
    "SELECT s.program_id, s.year, s.finish, s.conf_rank, COALESCE(s.conference_id, "
    "p.conference_id) FROM seasons s JOIN programs p ON p.id = s.program_id";
// In the order the awards were stored, so a season lists its awards the same way every time.
constexpr const char* kAwardsSql =
    "SELECT player_id, year, program_id, kind, conference_id IS NULL, team FROM awards "
    "ORDER BY rowid";
// This order becomes the order of the stored seasons in the pool, since the rows are matched one
// by one without sorting again.
constexpr const char* kPlayerSeasonsSql =
    "SELECT player_id, program_id, year, war, pa, p_outs FROM player_seasons "
    "ORDER BY player_id, year, program_id";

using SeasonKey = std::tuple<std::int64_t, std::int64_t, std::int64_t>;  // player, year, program
using AwardLists = std::map<SeasonKey, std::vector<SeasonAward>>;
using Positions = std::unordered_map<std::int64_t, engine::Position>;

// One player-season before it meets its season result.
struct SeasonRow {
  // The ids stand in the order player, program, year, while SeasonKey is player, year, program.
  // All are the same integer type, so a swap would compile and simply find no match.
  std::int64_t player_id = 0;
  std::int64_t program_id = 0;
  std::int64_t year = 0;
  // In wins, not in the thousandths that player_seasons stores.
  double war = 0.0;
  std::int64_t pa = 0;
  std::int64_t p_outs = 0;
};

engine::Position read_position(const std::string& code) {
  try {
    return engine::parse_position(code);
  } catch (const engine::ParseError& error) {
    throw AppError::message(error.what());
  }
}

// Fills pool.careers and returns the positions, which only the live seasons need. One unreadable
// position stops the whole load with an AppError.
Positions load_careers(db::Connection& connection, CandidatePool& pool) {
  Positions positions;
  auto rows = connection.cached(kPlayersSql);
  rows->bind_all("rostered", "departed");
  while (rows->step()) {
    const std::int64_t id = db::strict_int(*rows, 0);
    positions[id] = read_position(db::strict_text(*rows, 1));
    // last_year isn't set here; build_rushmore_candidates raises it as it accepts seasons.
    pool.careers[id] = {.hs_class = db::strict_int(*rows, 3),
                        .departed = db::strict_text(*rows, 2) == "departed"};
  }
  return positions;
}

// Rows of (player, year, program, kind, national, team).
AwardLists read_award_lists(db::Statement& rows) {
  AwardLists lists;
  while (rows.step()) {
    const auto kind = engine::stats::parse_award_kind(db::strict_text(rows, 3));
    // An unknown award kind is skipped, unlike an unknown position, which is an error.
    if (!kind) continue;
    // Column 4 is the test for a NULL conference_id, so an award without a conference counts as
    // national. Pushing in row order keeps the order in which the query returned the awards.
    lists[{db::strict_int(rows, 0), db::strict_int(rows, 1), db::strict_int(rows, 2)}].push_back(
        {db::strict_int(rows, 4) != 0, *kind, db::strict_byte(rows, 5)});
  }
  return lists;
}

AwardLists load_award_lists(db::Connection& connection) {
  auto rows = connection.cached(kAwardsSql);
  return read_award_lists(*rows);
}

std::int64_t int_or_zero(const db::Statement& row, int column) {
  return row.is_null(column) ? 0 : db::strict_int(row, column);
}

std::vector<SeasonRow> load_stored_seasons(db::Connection& connection) {
  std::vector<SeasonRow> seasons;
  auto rows = connection.cached(kPlayerSeasonsSql);
  while (rows->step()) {
    // WAR is stored as a whole number of thousandths, so 2345 becomes 2.345. A NULL in WAR, plate
    // appearances or outs reads as zero.
    seasons.push_back(
        {db::strict_int(*rows, 0), db::strict_int(*rows, 1), db::strict_int(*rows, 2),
         rows->is_null(3) ? 0.0 : static_cast<double>(db::strict_int(*rows, 3)) / 1000.0,
         int_or_zero(*rows, 4), int_or_zero(*rows, 5)});
  }
  return seasons;
}

// The year in play's seasons computed from its box lines, WAR unrounded, sorted like the
// stored ones.
void append_live_seasons(db::Connection& connection, std::int64_t year, const Positions& positions,
                         std::vector<SeasonRow>& seasons) {
  const stats::ContextsByYear contexts = stats::load_league_contexts(connection, year);
  const auto context = contexts.find(year);
  // With no league context for the year this stays null and is passed on as such to
  // player_season_war.
  const engine::stats::LeagueContext* year_context =
      context == contexts.end() ? nullptr : &context->second;
  const stats::FieldingByPlayer fielding =
      stats::load_fielding_lines(connection, stats::FieldingFilter::of_year(year), year, contexts);
  std::vector<SeasonRow> live;
  for (const auto& line : stats::load_season_stat_lines(connection, year, year)) {
    const auto position = positions.find(line.player_id);
    // The positions cover just the players load_careers read, so lines of anyone else are skipped;
    // without a position his WAR couldn't be computed.
    if (position == positions.end()) continue;
    const auto lines = fielding.find(line.player_id);
    // A player with no fielding lines still gets a season, with an empty span for his fielding.
    const std::span<const engine::stats::FieldingLine> player_fielding =
        lines == fielding.end() ? std::span<const engine::stats::FieldingLine>{}
                                : std::span(lines->second);
    const double war =
        engine::stats::player_season_war(year_context, year, line.program_id, position->second,
                                         line.batting, line.pitching, player_fielding)
            .war;
    live.push_back(
        {line.player_id, line.program_id, year, war, line.batting.pa, line.pitching.outs});
  }
  std::stable_sort(live.begin(), live.end(), [](const SeasonRow& a, const SeasonRow& b) {
    return std::tie(a.player_id, a.year, a.program_id) <
           std::tie(b.player_id, b.year, b.program_id);
  });
  // The live rows go after all stored ones and aren't merged in: player 5's live season follows
  // player 9's stored seasons. Code that needs one player's seasons side by side has to group them
  // itself.
  seasons.insert(seasons.end(), live.begin(), live.end());
}

// A player's or a program's stored seasons with their results, and their awards.
constexpr const char* kSeasonsOfSql =
    "SELECT ps.program_id, ps.year, ps.war, ps.pa, ps.p_outs, s.finish, s.conf_rank, "
    "COALESCE(s.conference_id, p.conference_id), ps.player_id FROM player_seasons ps "
    "JOIN seasons s ON s.program_id = ps.program_id AND s.year = ps.year "
    "JOIN programs p ON p.id = s.program_id WHERE ";
// These endings complete the queries that stop at WHERE, with ?1 as the one id. The season ending
// and the award ending used together must both name the player or both the program, or seasons
// would come out without their awards.
constexpr const char* kOfPlayer = "ps.player_id = ?1 ORDER BY ps.year, ps.program_id";
constexpr const char* kOfProgram = "ps.program_id = ?1 ORDER BY ps.player_id, ps.year";
constexpr const char* kAwardsOfSql =
    "SELECT player_id, year, program_id, kind, conference_id IS NULL, team FROM awards WHERE ";
constexpr const char* kAwardsOfPlayer = "player_id = ?1 ORDER BY rowid";
constexpr const char* kAwardsOfProgram = "program_id = ?1 ORDER BY rowid";

// Appends the seasons the two queries give, each with its awards.
void append_seasons_of(db::Connection& connection, const char* of, const char* awards_of,
                       std::int64_t value, std::vector<RushmoreSeason>& seasons) {
  auto awards = connection.cached(std::string(kAwardsOfSql) + awards_of);
  awards->bind(1, value);
  // The awards are gathered into a map first, so that each season row can look up its own by key.
  AwardLists lists = read_award_lists(*awards);
  // The inner join on seasons drops a player-season whose program has no row for that year, as
  // build_rushmore_candidates does when it finds no result.
  auto rows = connection.cached(std::string(kSeasonsOfSql) + of);
  rows->bind(1, value);
  while (rows->step()) {
    // The column numbers follow the select list of kSeasonsOfSql, where the player comes last, at
    // index 8. A conference title means a conf_rank of exactly 1.
    RushmoreSeason season{
        .player_id = db::strict_int(*rows, 8),
        .year = db::strict_int(*rows, 1),
        .program_id = db::strict_int(*rows, 0),
        .conference_id = db::strict_int(*rows, 7),
        .war = rows->is_null(2) ? 0.0 : static_cast<double>(db::strict_int(*rows, 2)) / 1000.0,
        .qualifying =
            engine::history::is_qualifying_season(int_or_zero(*rows, 3), int_or_zero(*rows, 4)),
        .conference_title = db::strict_int(*rows, 6) == 1,
        .finish = engine::history::read_stored_finish(db::strict_text(*rows, 5))};
    // A season without awards isn't in the map and keeps an empty list.
    if (const auto found = lists.find({season.player_id, season.year, season.program_id});
        found != lists.end())
      season.awards = std::move(found->second);
    seasons.push_back(std::move(season));
  }
}

}  // namespace

std::vector<RushmoreSeason> load_players_rushmore_seasons(
    db::Connection& connection, std::span<const std::int64_t> player_ids) {
  std::vector<RushmoreSeason> seasons;
  // Runs one pair of queries per id, so the result follows the order of player_ids and an id given
  // twice brings its seasons twice. No ids give an empty list.
  for (const std::int64_t player_id : player_ids)
    append_seasons_of(connection, kOfPlayer, kAwardsOfPlayer, player_id, seasons);
  return seasons;
}

std::vector<RushmoreSeason> load_program_rushmore_seasons(db::Connection& connection,
                                                          std::int64_t program_id) {
  std::vector<RushmoreSeason> seasons;
  append_seasons_of(connection, kOfProgram, kAwardsOfProgram, program_id, seasons);
  return seasons;
}

bool live_seasons_count(db::Connection& connection, std::int64_t year) {
  // A live season without its program's season row is left out, so without any row of the
  // year none counts.
  auto rows = connection.cached("SELECT EXISTS (SELECT 1 FROM seasons WHERE year = ?1)");
  rows->bind(1, year);
  // SELECT EXISTS returns exactly one row, 0 or 1, so there is no empty result to handle.
  rows->step();
  return db::strict_int(*rows, 0) != 0 && !stats::player_seasons_exist(connection, year);
}

// Careers are loaded first, because the live seasons need the positions and the final loop uses
// the careers as its filter. A season enters the pool only if its program has a result for the
// year and its player has a career.
CandidatePool build_rushmore_candidates(db::Connection& connection) {
  const std::int64_t year = save::load_game_row(connection).year;
  CandidatePool pool;
  const Positions positions = load_careers(connection, pool);
  stats::FinishMap results;
  {
    auto rows = connection.cached(kSeasonResultsSql);
    results = stats::collect_finish_map(*rows);
  }
  AwardLists awards = load_award_lists(connection);
  std::vector<SeasonRow> rows = load_stored_seasons(connection);
  // The check keeps a season from entering twice, once as stored and once computed from the same
  // year's lines.
  if (live_seasons_count(connection, year)) append_live_seasons(connection, year, positions, rows);

  pool.seasons.reserve(rows.size());
  for (const SeasonRow& row : rows) {
    const auto result = results.find({row.program_id, row.year});
    // This also drops a live season whose program has no season row, even when other programs have
    // one for that year.
    if (result == results.end()) continue;
    const auto career = pool.careers.find(row.player_id);
    if (career == pool.careers.end()) continue;
    // Raised only by seasons that passed both checks: after 2031 and 2033 are accepted it is 2033,
    // and a 2034 row without a program result leaves it there.
    career->second.last_year = std::max(career->second.last_year, row.year);
    std::vector<SeasonAward> season_awards;
    if (const auto found = awards.find({row.player_id, row.year, row.program_id});
        found != awards.end()) {
      season_awards = std::move(found->second);
      // The list is moved out and its entry erased, so a second row with the same key would get no
      // awards instead of counting them again.
      awards.erase(found);
    }
    // Stored and live rows are treated alike from here: is_qualifying_season judges both by their
    // plate appearances and outs.
    pool.seasons.push_back({.awards = std::move(season_awards),
                            .player_id = row.player_id,
                            .year = row.year,
                            .program_id = row.program_id,
                            .conference_id = result->second.conference_id,
                            .war = row.war,
                            .qualifying = engine::history::is_qualifying_season(row.pa, row.p_outs),
                            .conference_title = result->second.conference_first,
                            .finish = result->second.finish});
  }
  return pool;
}

}  // namespace app::history
