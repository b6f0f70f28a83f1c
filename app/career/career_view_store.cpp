/*
 * Turns rows of the evaluations, seasons, programs, coaches and job_offers tables into the structs
 * the career commands work with. The player's coach is found from the game row's program and that
 * program's head coach; callers then pass such coach and program ids to the other queries. Columns
 * are read by position, so a SELECT list and the indexes below it must change together. Nullable
 * columns are tested with is_null before a strict reader touches them. spend_points is the one
 * writer and needs the caller's transaction.
 */
#include "app/career/career_view_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/world/coaches_store.hpp"

namespace app::career {

std::optional<UserCoach> find_user_coach(db::Connection& connection, const save::GameRow& game) {
  // With no player program the coach lookup is skipped; a program without a head coach ends in the
  // same empty result.
  if (!game.user_program_id) return std::nullopt;
  const auto coach = world::head_coach_id(connection, *game.user_program_id);
  if (!coach) return std::nullopt;
  return UserCoach{*game.user_program_id, *coach};
}

UserCoach require_user_coach(db::Connection& connection, const save::GameRow& game) {
  const auto coach = find_user_coach(connection, game);
  // Both causes of an empty result, no program and no head coach, end in this one refusal.
  if (!coach) throw AppError::fixed("choose a program first");
  return *coach;
}

std::vector<engine::career::CareerSeason> load_career_seasons(db::Connection& connection,
                                                              std::int64_t coach_id) {
  // The seasons join needs both program and year: on the program alone, a grade would repeat once
  // for each season the program has stored.
  auto statement = connection.cached(
      "SELECT e.year, e.program_id, p.school, s.w, s.l, s.finish, s.rpi_rank, e.expectation, "
      "e.score, e.grade, e.security, e.outcome, e.seasons "
      "FROM evaluations e JOIN programs p ON p.id = e.program_id "
      "JOIN seasons s ON s.program_id = e.program_id AND s.year = e.year "
      "WHERE e.coach_id = ?1 ORDER BY e.year DESC");
  statement->bind(1, coach_id);
  std::vector<engine::career::CareerSeason> seasons;
  while (statement->step()) {
    const db::Statement& row = *statement;
    // Column 11 is left out here because its one text sets two flags, which are filled in after
    // the push. The RPI rank may be null and then stays empty.
    seasons.push_back({
        .year = db::strict_int(row, 0),
        .program_id = db::strict_int(row, 1),
        .school = db::strict_text(row, 2),
        .w = static_cast<std::int32_t>(db::strict_int(row, 3)),
        .l = static_cast<std::int32_t>(db::strict_int(row, 4)),
        .finish = engine::history::read_stored_finish(db::strict_text(row, 5)),
        .rpi = row.is_null(6) ? std::nullopt : std::optional(db::strict_int(row, 6)),
        .expectation = db::strict_real(row, 7),
        .score = db::strict_real(row, 8),
        .grade = db::strict_real(row, 9),
        .security = db::strict_int(row, 10),
        .seasons = db::strict_int(row, 12),
    });
    // "fired" sets the first flag and "retired" the second; any other outcome leaves both false.
    const std::string outcome = db::strict_text(row, 11);
    seasons.back().fired = outcome == "fired";
    seasons.back().retired = outcome == "retired";
  }
  return seasons;
}

engine::career::SeasonPrestigeMap load_stop_prestige(db::Connection& connection,
                                                     std::int64_t coach_id) {
  // The year is not restricted, so a program he was graded at even once brings in all its season
  // rows, those under other coaches included.
  auto statement = connection.cached(
      "SELECT program_id, year, prestige_before, prestige_after FROM seasons WHERE program_id IN "
      "(SELECT program_id FROM evaluations WHERE coach_id = ?1)");
  statement->bind(1, coach_id);
  engine::career::SeasonPrestigeMap prestige;
  // Keyed by program and year together, because several programs share a year and a program has
  // many years.
  while (statement->step())
    prestige[{db::strict_int(*statement, 0), db::strict_int(*statement, 1)}] = {
        db::strict_int(*statement, 2), db::strict_int(*statement, 3)};
  return prestige;
}

CoachRatings load_coach_ratings(db::Connection& connection, std::int64_t coach_id) {
  auto statement = connection.cached(
      "SELECT recruiting, scouting, development, points FROM coaches WHERE id = ?1");
  statement->bind(1, coach_id);
  // Here a missing coach is an error, while find_coach answers the same case with an empty result.
  if (!statement->step()) throw AppError::no_rows();
  const auto int32 = [&](int column) {
    return static_cast<std::int32_t>(db::strict_int(*statement, column));
  };
  return {int32(0), int32(1), int32(2), int32(3)};
}

void spend_points(db::Transaction& transaction, std::int64_t coach_id,
                  const engine::career::CoachTriple& new_ratings, std::int64_t spent) {
  // The ratings are the new absolute values, but the points are lowered from the stored value:
  // with 5 points and `spent` 2, the row keeps 3. Pass the cost, not the remaining balance. The
  // statement does not compare the two, so the caller settles beforehand what may be spent.
  auto statement = transaction.connection().cached(
      "UPDATE coaches SET recruiting = ?1, scouting = ?2, development = ?3, points = points - ?4 "
      "WHERE id = ?5");
  statement
      ->bind_all(std::int64_t{new_ratings[0]}, std::int64_t{new_ratings[1]},
                 std::int64_t{new_ratings[2]}, spent, coach_id)
      .run();
}

MandateInputs load_mandate_inputs(db::Connection& connection, const UserCoach& user) {
  // The coach is joined by his id alone, not through his program_id, so the query takes the
  // pairing in `user` as given. Parameters are numbered: the program is ?1 although ?2 comes first
  // in the text.
  auto statement = connection.cached(
      "SELECT p.prestige, c.hired_year, c.hire_prestige FROM programs p JOIN coaches c "
      "ON c.id = ?2 WHERE p.id = ?1");
  statement->bind_all(user.program_id, user.coach_id);
  // One joined row carries both halves, so either a missing program or a missing coach leaves no
  // row.
  if (!statement->step()) throw AppError::no_rows();
  const db::Statement& row = *statement;
  return {db::strict_int(row, 0),
          row.is_null(1) ? std::nullopt : std::optional(db::strict_int(row, 1)),
          row.is_null(2) ? std::nullopt : std::optional(db::strict_int(row, 2))};
}

std::optional<CoachRecord> find_coach(db::Connection& connection, std::int64_t coach_id) {
  // The role comparison yields 1 or 0, which is read below as the `head` flag.
  auto statement = connection.cached(
      "SELECT first_name || ' ' || last_name, program_id, hired_year, retired, role = 'head' "
      "FROM coaches WHERE id = ?1");
  statement->bind(1, coach_id);
  // A missing row is an answer rather than an error, so callers choose their own: coach_history
  // refuses with a message, others throw no_rows.
  if (!statement->step()) return std::nullopt;
  const db::Statement& row = *statement;
  return CoachRecord{
      .name = db::strict_text(row, 0),
      .program_id = row.is_null(1) ? std::nullopt : std::optional(db::strict_int(row, 1)),
      .hired_year = row.is_null(2) ? std::nullopt : std::optional(db::strict_int(row, 2)),
      .retired = db::strict_int(row, 3) != 0,
      .head = db::strict_int(row, 4) != 0,
  };
}

ProgramName load_program_name(db::Connection& connection, std::int64_t program_id) {
  auto statement = connection.cached("SELECT school, prestige FROM programs WHERE id = ?1");
  statement->bind(1, program_id);
  if (!statement->step()) throw AppError::no_rows();
  return {db::strict_text(*statement, 0), db::strict_int(*statement, 1)};
}

std::vector<TurnedDownOffer> load_turned_down(db::Connection& connection) {
  // No coach is named in the filter, so all declined offers in the save are listed. The prestige
  // comes from the program's row, not from the offer. The program id breaks ties to keep the order
  // stable: a 2030 offer at prestige 80 precedes a 2030 one at 60, and both precede any from 2029.
  auto statement = connection.cached(
      "SELECT o.year, o.program_id, p.school, p.prestige FROM job_offers o "
      "JOIN programs p ON p.id = o.program_id WHERE o.status = 'declined' "
      "ORDER BY o.year DESC, p.prestige DESC, o.program_id");
  std::vector<TurnedDownOffer> offers;
  while (statement->step())
    offers.push_back({db::strict_int(*statement, 0), db::strict_int(*statement, 1),
                      db::strict_text(*statement, 2), db::strict_int(*statement, 3)});
  return offers;
}

}  // namespace app::career
