#pragma once
// What the career views read about a coach: his graded seasons, the prestige around his stops,
// his ratings and points, his row and the offers his player turned down. Reads only. Failures
// are AppError::db (a missing coach row among them, unless a reader says otherwise).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/career/coach_stops.hpp"
#include "engine/career/formulas.hpp"

namespace app::career {

// The player's program and its head coach.
struct UserCoach {
  std::int64_t program_id = 0;
  std::int64_t coach_id = 0;
};
// None without a player program or without a head coach at it.
std::optional<UserCoach> find_user_coach(db::Connection& connection, const save::GameRow& game);
// The same, refusing with "choose a program first".
UserCoach require_user_coach(db::Connection& connection, const save::GameRow& game);

// The coach's graded seasons that have a season row, newest first. An unknown finish text
// reads as "none".
std::vector<engine::career::CareerSeason> load_career_seasons(db::Connection& connection,
                                                              std::int64_t coach_id);

// Prestige before and after of every season row at the programs the coach was graded at.
engine::career::SeasonPrestigeMap load_stop_prestige(db::Connection& connection,
                                                     std::int64_t coach_id);

// The coach's ratings and unspent points.
struct CoachRatings {
  std::int32_t recruiting = 0;
  std::int32_t scouting = 0;
  std::int32_t development = 0;
  std::int32_t points = 0;
};
CoachRatings load_coach_ratings(db::Connection& connection, std::int64_t coach_id);

// Sets the three ratings and takes `spent` from the coach's points, in one statement inside the
// caller's transaction.
// Ratings in the order recruiting, scouting, development.
void spend_points(db::Transaction& transaction, std::int64_t coach_id,
                  const engine::career::CoachTriple& new_ratings, std::int64_t spent);

// The program's prestige and its head coach's hire columns, as the mandate reads them.
struct MandateInputs {
  std::int64_t prestige = 0;
  std::optional<std::int64_t> hired_year;
  std::optional<std::int64_t> hire_prestige;
};
// A missing program or coach is AppError::db.
MandateInputs load_mandate_inputs(db::Connection& connection, const UserCoach& user);

// A coach's row as the career views need it.
struct CoachRecord {
  std::string name;                        // first and last name
  std::optional<std::int64_t> program_id;  // his staff, as head coach or assistant
  std::optional<std::int64_t> hired_year;
  bool retired = false;
  bool head = false;  // he leads the staff of `program_id`

  // The program he is head coach of, if any: the one stop he holds now.
  std::optional<std::int64_t> head_of() const { return head ? program_id : std::nullopt; }
};
// None when there is no such coach.
std::optional<CoachRecord> find_coach(db::Connection& connection, std::int64_t coach_id);

// A program's school and current prestige; a missing program is AppError::db.
struct ProgramName {
  std::string school;
  std::int64_t prestige = 0;
};
ProgramName load_program_name(db::Connection& connection, std::int64_t program_id);

// An offer the player's coach let lapse or turned down.
struct TurnedDownOffer {
  std::int64_t year = 0;
  std::int64_t program_id = 0;
  std::string school;
  std::int64_t prestige = 0;  // the program's current prestige
};
// Every declined offer, newest year first, then the most prestigious program first.
std::vector<TurnedDownOffer> load_turned_down(db::Connection& connection);

}  // namespace app::career
