/*
 * Decides whether the year may leave its phase by testing one condition chosen by the phase in the
 * game row. The conditions only read the save, and the first one that fails gives its refusal
 * text. The texts are string literals, so the returned pointer stays valid for the whole run.
 */
#include "app/season/advance_gate.hpp"

#include "app/db/rows.hpp"
#include "app/season/brackets_store.hpp"
#include "app/world/coaches_store.hpp"

namespace app::season {
namespace {

// A game without home runs is an unplayed one. EXISTS always yields one row, so the step needs no
// check, and a year with no regular games counts as finished.
bool regular_season_unfinished(db::Connection& connection, std::int64_t year) {
  auto cached = connection.cached(
      "SELECT EXISTS (SELECT 1 FROM games WHERE year = ?1 AND stage = 'regular' AND home_runs IS "
      "NULL)");
  db::Statement& statement = *cached;
  statement.bind(1, year);
  statement.step();
  return db::strict_int(statement, 0) != 0;
}

// A coach fired by the player's program this year must take a job before the year goes on.
bool fired_by_own_program(db::Connection& connection, const save::GameRow& row) {
  if (!row.user_program_id) return false;
  auto coach = world::head_coach_id(connection, *row.user_program_id);
  if (!coach) return false;
  auto cached = connection.cached(
      "SELECT program_id, outcome FROM evaluations WHERE coach_id = ?1 AND year = ?2");
  db::Statement& statement = *cached;
  statement.bind_all(*coach, row.year);
  // No evaluation for this year means nobody was fired.
  if (!statement.step()) return false;
  // The program is compared too, so a firing recorded for another program does not hold the player
  // back.
  return db::strict_text(statement, 1) == "fired" &&
         db::strict_int(statement, 0) == *row.user_program_id;
}

}  // namespace

std::optional<const char*> advance_refusal(db::Connection& connection, const save::GameRow& row) {
  using engine::Phase;
  switch (row.phase) {
    case Phase::Preseason:
      if (!row.user_program_id) return "choose a program first";
      break;
    case Phase::RegularSeason:
      if (regular_season_unfinished(connection, row.year)) return "finish the regular season first";
      break;
    case Phase::Postseason:
      // Refuses both while there is no final bracket and while the final has no champion.
      if (!national_champion(connection, row.year)) return "the postseason isn't over";
      break;
    case Phase::PostseasonWrap:
      if (fired_by_own_program(connection, row)) return "take a job first";
      break;
    case Phase::Recruiting:
      if (save::load_recruiting_week(connection) != 6) return "finish signing first";
      break;
    // The remaining phases have no condition of their own.
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace app::season
