/*
 * Turns the stored player seasons of one year into award candidates, and stores the picks made
 * from candidates. Loading joins each player_seasons row with its player and program, then
 * attaches the fielding lines of that player at that program, which also help to decide his award
 * position. Each writer prepares one insert and runs it again for every pick. The finalists are
 * chosen here from the candidates, while the awards arrive already picked.
 */
#include "app/stats/award_store.hpp"

#include <string>

#include "app/db/rows.hpp"
#include "app/save/stored_position.hpp"
#include "app/stats/fielding_lines_store.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::stats {
namespace {

// read_candidate takes these columns by index: 0 to 4 describe the player and program, 5 to 14 are
// batting, 15 to 19 are pitching counts and 20 is p_def. A column moved or added here shifts the
// indexes there.
constexpr const char* kCandidateSql =
    "SELECT s.player_id, s.program_id, g.conference_id, p.hs_class, p.position, s.pa, s.ab, s.h, "
    "s.doubles, s.triples, s.hr, s.bb, s.hbp, s.sb, s.cs, s.p_g, s.p_gs, s.p_outs, s.p_r, "
    "s.p_er, s.p_def FROM player_seasons s JOIN players p ON p.id = s.player_id "
    "JOIN programs g ON g.id = s.program_id WHERE s.year = ?1 "
    "ORDER BY s.player_id, s.program_id";

engine::stats::AwardCandidate read_candidate(const db::Statement& row, std::int64_t year,
                                             const FieldingByPlayer& fielding) {
  engine::stats::AwardCandidate c;
  c.player_id = db::strict_int(row, 0);
  c.program_id = db::strict_int(row, 1);
  c.conference_id = db::strict_int(row, 2);
  const std::int64_t hs_class = db::strict_int(row, 3);
  const engine::Position listed = save::read_position(db::strict_text(row, 4));
  engine::stats::Batting& b = c.batting;
  // The pointers follow the query's column order: i = 0 fills pa from column 5 and i = 9 fills cs
  // from column 14. A swap here would store one count under another's name without any error.
  const std::array batting = {&b.pa, &b.ab, &b.h,   &b.doubles, &b.triples,
                              &b.hr, &b.bb, &b.hbp, &b.sb,      &b.cs};
  for (std::size_t i = 0; i < batting.size(); ++i)
    *batting[i] = read_count(row, 5 + static_cast<int>(i));
  engine::stats::Pitching& p = c.pitching;
  const std::array pitching = {&p.g, &p.gs, &p.outs, &p.r, &p.er};
  for (std::size_t i = 0; i < pitching.size(); ++i)
    *pitching[i] = read_count(row, 15 + static_cast<int>(i));
  // p_def is stored in thousandths, so 1250 becomes 1.25.
  p.def = static_cast<double>(db::strict_int(row, 20)) / 1000.0;

  std::vector<engine::stats::PositionGames> games;
  if (auto found = fielding.find(c.player_id); found != fielding.end()) {
    for (const engine::stats::FieldingLine& line : found->second) {
      // A player with two programs in the year gives two candidates, and each takes the lines of
      // its own program alone.
      if (line.program_id != c.program_id) continue;
      c.fielding.push_back(line.raw);
      games.push_back({line.position, line.g});
    }
  }
  // Needs p.g and p.gs, so it has to come after the pitching loop; games is empty for a player
  // without fielding lines.
  c.award_position = engine::stats::award_position(listed, p.g, p.gs, games);
  // For year 2025 an hs_class of 2024 gives true, while 2025 or 2023 gives false.
  c.freshman = year - hs_class == 1;
  return c;
}

}  // namespace

std::vector<engine::stats::AwardCandidate> load_award_candidates(db::Connection& connection,
                                                                 std::int64_t year) {
  // The empty context map leaves the lines without league adjustment, as candidates take just
  // their raw part.
  const FieldingByPlayer fielding =
      load_fielding_lines(connection, FieldingFilter::of_year(year), year, {});
  std::vector<engine::stats::AwardCandidate> candidates;
  auto query = connection.cached(kCandidateSql);
  query->bind(1, year);
  while (query->step()) candidates.push_back(read_candidate(*query, year, fielding));
  return candidates;
}

void insert_awards(db::Transaction& transaction, std::int64_t year,
                   std::span<const engine::stats::AwardPick> picks) {
  auto insert = transaction.connection().cached(
      "INSERT INTO awards (year, kind, conference_id, team, slot, player_id, program_id) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  for (const engine::stats::AwardPick& pick : picks) {
    // SQLite rejects new bindings on a statement that has been stepped but not reset, so the reset
    // comes before the binds.
    insert->reset();
    std::optional<std::string_view> slot;
    if (pick.slot) slot = engine::stats::award_slot_text(*pick.slot);
    insert->bind(1, year)
        .bind(2, engine::stats::award_kind_text(pick.kind))
        .bind(3, pick.conference)
        .bind(4, static_cast<std::int64_t>(pick.team))
        .bind(5, slot)
        .bind(6, pick.player_id)
        .bind(7, pick.program_id);
    insert->run();
  }
}

void write_award_finalists(db::Transaction& transaction, std::int64_t year,
                           std::span<const engine::stats::AwardCandidate> candidates) {
  db::Connection& connection = transaction.connection();
  {
    auto remove = connection.cached("DELETE FROM award_finalists WHERE year = ?1");
    remove->bind(1, year);
    remove->run();
  }
  auto insert = connection.cached(
      "INSERT INTO award_finalists (year, kind, conference_id, rank, player_id, program_id) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  for (const engine::stats::FinalistPick& pick : engine::stats::season_finalist_picks(candidates)) {
    insert->reset();
    insert->bind(1, year)
        .bind(2, engine::stats::award_kind_text(pick.kind))
        .bind(3, pick.conference)
        .bind(4, static_cast<std::int64_t>(pick.rank))
        .bind(5, pick.player_id)
        .bind(6, pick.program_id);
    insert->run();
  }
}

}  // namespace app::stats
