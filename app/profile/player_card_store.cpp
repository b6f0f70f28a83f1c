/*
 * Reads the separate parts of a player's card with cached queries bound to his id and copies the
 * columns into plain structs. Columns are read by their place in the SELECT list, so a query and
 * the numbers below it have to change together. A missing player is an error, whereas a missing
 * signing, booster link or award simply gives an empty result.
 */
#include "app/profile/player_card_store.hpp"

#include <limits>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/roster/rating_columns.hpp"
#include "app/save/stored_position.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::profile {
namespace {

// Keeps NULL apart from zero, so a player without stars or a rank is not reported as having 0.
std::optional<std::uint32_t> optional_count(const db::Statement& row, int column) {
  if (row.is_null(column)) return std::nullopt;
  return stats::read_count(row, column);
}

// The program comes from a LEFT JOIN, so a NULL id in column 11 means none was matched and columns
// 12 to 16 must not be read. Once there is a program its conference is required too: a NULL
// abbreviation fails the strict read.
std::optional<ProgramRef> read_program(const db::Statement& row) {
  if (row.is_null(11)) return std::nullopt;
  ProgramRef program;
  program.id = db::strict_int(row, 11);
  program.school = db::strict_text(row, 12);
  program.nickname = db::strict_text(row, 13);
  program.conference = db::strict_text(row, 14);
  program.colors = {db::strict_text(row, 15), db::strict_text(row, 16)};
  return program;
}

}  // namespace

PlayerRow load_player_row(db::Connection& connection, std::int64_t player_id) {
  // Built once, on the first call, and reused. The rating columns go between the two pieces,
  // behind the twenty fixed columns 0 to 19, so adding a fixed column moves the start index 20
  // given to read_rating_list.
  static const std::string sql = roster::rating_columns_sql(
      "SELECT pl.first_name, pl.last_name, pl.position, pl.hs_class, pl.status, pl.bats, "
      "pl.throws, pl.hometown, pl.home_state, pl.stars, pl.potential, pr.id, pr.school, "
      "pr.nickname, c.abbrev, pr.primary_color, pr.secondary_color, pl.national_rank, "
      "pl.position_rank, pl.recruit_position, ",
      " FROM players pl LEFT JOIN programs pr ON pr.id = pl.program_id "
      "LEFT JOIN conferences c ON c.id = pr.conference_id WHERE pl.id = ?1");
  auto row = connection.cached(sql);
  row->bind(1, player_id);
  if (!row->step()) throw AppError::damaged("no player " + std::to_string(player_id));
  PlayerRow player;
  player.first_name = db::strict_text(*row, 0);
  player.last_name = db::strict_text(*row, 1);
  player.position = save::read_position(db::strict_text(*row, 2));
  player.hs_class = db::strict_int(*row, 3);
  player.status = db::strict_text(*row, 4);
  player.bats = db::strict_text(*row, 5);
  player.throws = db::strict_text(*row, 6);
  player.hometown = db::strict_text(*row, 7);
  player.home_state = db::strict_text(*row, 8);
  player.stars = optional_count(*row, 9);
  player.potential = db::strict_text(*row, 10);
  player.program = read_program(*row);
  player.national_rank = optional_count(*row, 17);
  player.position_rank = optional_count(*row, 18);
  if (!row->is_null(19)) player.recruit_position = save::read_position(db::strict_text(*row, 19));
  // Depends on player.position, which therefore has to be read before this line.
  player.ratings = roster::read_rating_list(*row, 20, player.position);
  return player;
}

engine::SeasonUsage load_season_usage(db::Connection& connection, std::int64_t player_id,
                                      std::int64_t year) {
  engine::SeasonUsage usage;
  // One row per position: 30 lines at one position and 5 at another arrive as two rows and fill
  // two slots of lines_at.
  auto batting = connection.cached(
      "SELECT b.player_id, b.position, COUNT(*) FROM batting_lines b "
      "JOIN games g ON g.id = b.game_id WHERE g.year = ?1 AND b.player_id = ?2 "
      "GROUP BY b.player_id, b.position");
  batting->bind(1, year).bind(2, player_id);
  while (batting->step()) {
    const std::string text = db::strict_text(*batting, 1);
    // Skipped before read_position, which takes a text that is no position for a damaged save.
    if (text.empty()) continue;
    usage.lines_at[engine::position_index(save::read_position(text))] +=
        stats::read_count(*batting, 2);
  }
  // The comparison yields 0 or 1, so its sum counts the lines with seq 0 as starts: 14 lines, 9 of
  // them with seq 0, give 14 appearances and 9 starts.
  auto pitching = connection.cached(
      "SELECT l.player_id, COUNT(*), SUM(l.seq = 0) FROM pitching_lines l "
      "JOIN games g ON g.id = l.game_id WHERE g.year = ?1 AND l.player_id = ?2 "
      "GROUP BY l.player_id");
  pitching->bind(1, year).bind(2, player_id);
  // Because of the GROUP BY, a player without pitching lines yields no row, and both counts keep
  // their defaults.
  if (pitching->step()) {
    usage.appearances = stats::read_count(*pitching, 1);
    usage.starts = stats::read_count(*pitching, 2);
  }
  return usage;
}

std::optional<Signing> load_signing(db::Connection& connection, std::int64_t player_id) {
  auto row = connection.cached("SELECT year, wave FROM commitments WHERE recruit_id = ?1");
  row->bind(1, player_id);
  if (!row->step()) return std::nullopt;
  return Signing{db::strict_int(*row, 0), stats::read_count(*row, 1)};
}

std::optional<BoosterLink> load_booster_link(db::Connection& connection, std::int64_t player_id) {
  // COALESCE prefers the program he boosts now and falls back to the one he left. With several
  // booster rows, the one with the lowest id that matches a program is used.
  auto row = connection.cached(
      "SELECT p.id, p.school, b.joined_year, b.left_year FROM boosters b "
      "JOIN programs p ON p.id = COALESCE(b.program_id, b.left_program) "
      "WHERE b.player_id = ?1 ORDER BY b.id LIMIT 1");
  row->bind(1, player_id);
  if (!row->step()) return std::nullopt;
  return BoosterLink{db::strict_int(*row, 0), db::strict_text(*row, 1), db::strict_int(*row, 2),
                     row->column_optional_int(3)};
}

std::vector<Honor> load_honors(db::Connection& connection, std::int64_t player_id) {
  // The LEFT JOIN keeps national awards, which have no conference to match. IS NOT NULL sorts as 0
  // for them and 1 for conference awards, which puts them first within a year.
  auto row = connection.cached(
      "SELECT a.year, a.kind, c.abbrev, a.team, a.slot FROM awards a "
      "LEFT JOIN conferences c ON c.id = a.conference_id WHERE a.player_id = ?1 "
      "ORDER BY a.year, a.conference_id IS NOT NULL, a.rowid");
  row->bind(1, player_id);
  std::vector<Honor> honors;
  while (row->step()) {
    Honor& honor = honors.emplace_back();
    honor.year = db::strict_int(*row, 0);
    honor.kind = engine::stats::parse_award_kind(db::strict_text(*row, 1))
                     .value_or(engine::stats::AwardKind::AllConference);
    honor.conference = row->column_optional_text(2);
    honor.team = db::strict_byte(*row, 3);
    honor.slot = row->column_optional_text(4);
  }
  return honors;
}

}  // namespace app::profile
