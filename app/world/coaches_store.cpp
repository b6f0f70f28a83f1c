/*
 * Reads and changes rows of the coaches table, where program_id, role, hired_year and
 * hire_prestige together describe a coach's job. A null program_id leaves him unattached, and a
 * null hired_year on a program's head coach marks him as waiting for set_hire. Each update touches
 * only the columns it names, so what a move or a firing leaves out stays as it was. Nothing here
 * commits: a change lasts only if the caller commits its transaction.
 */
#include "app/world/coaches_store.hpp"

#include "app/db/rows.hpp"

namespace app::world {

std::optional<std::int64_t> head_coach_id(db::Connection& connection, std::int64_t program_id) {
  // Only the first row is read and no order is given, so the answer is definite only while a
  // program has at most one head coach.
  auto cached = connection.cached("SELECT id FROM coaches WHERE program_id = ?1 AND role = 'head'");
  db::Statement& statement = *cached;
  statement.bind(1, program_id);
  if (!statement.step()) return std::nullopt;
  return db::strict_int(statement, 0);
}

void insert_coach(db::Transaction& transaction, std::optional<std::int64_t> program,
                  const engine::world::GeneratedCoach& coach, std::int64_t debut, bool original) {
  // The hire columns are left out, unlike in insert_head_coach; set_hire writes them for a head
  // coach.
  auto statement = transaction.connection().cached(
      "INSERT INTO coaches (program_id, first_name, last_name, role, recruiting, scouting, "
      "development, debut, original) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  statement->bind_all(program, coach.first_name, coach.last_name,
                      engine::world::coach_role_name(coach.role), std::int64_t{coach.recruiting},
                      std::int64_t{coach.scouting}, std::int64_t{coach.development}, debut,
                      std::int64_t{original ? 1 : 0});
  statement->run();
}

std::vector<UnhiredHead> load_heads_without_hire_year(db::Connection& connection) {
  // The inner join drops unattached coaches, since a null program_id matches no program and there
  // would be no prestige to report.
  auto statement = connection.prepare(
      "SELECT c.id, c.program_id, p.prestige FROM coaches c JOIN programs p ON p.id = c.program_id"
      " WHERE c.role = 'head' AND c.hired_year IS NULL");
  std::vector<UnhiredHead> heads;
  // The rows are gathered before returning, so the caller can run set_hire on the same table with
  // no query still open on it.
  for (const auto& [coach, program, prestige] : db::query_int_triples(statement))
    heads.push_back({coach, program, prestige});
  return heads;
}

void set_hire(db::Transaction& transaction, std::int64_t coach_id, std::int64_t hired_year,
              std::int64_t hire_prestige) {
  auto statement = transaction.connection().cached(
      "UPDATE coaches SET hired_year = ?1, hire_prestige = ?2 WHERE id = ?3");
  statement->bind_all(hired_year, hire_prestige, coach_id).run();
}

std::vector<CoachMean> load_coach_means(db::Connection& connection) {
  // Dividing by 3.0 keeps the fraction: ratings 50, 60 and 62 give 57.33, where integer division
  // would give 57. The role comparison yields 1 or 0, read below as the head flag.
  auto statement = connection.prepare(
      "SELECT id, (recruiting + scouting + development) / 3.0, role = 'head' FROM coaches");
  std::vector<CoachMean> coaches;
  while (statement.step())
    coaches.push_back({db::strict_int(statement, 0), statement.column_double(1),
                       db::strict_int(statement, 2) != 0});
  return coaches;
}

void set_salary(db::Transaction& transaction, std::int64_t coach_id, std::int64_t salary) {
  auto statement = transaction.connection().cached("UPDATE coaches SET salary = ?1 WHERE id = ?2");
  statement->bind_all(salary, coach_id).run();
}

void clear_head_salary(db::Transaction& transaction, std::int64_t program_id) {
  auto statement = transaction.connection().prepare(
      "UPDATE coaches SET salary = 0 WHERE program_id = ?1 AND role = 'head'");
  statement.bind(1, program_id).run();
}

std::vector<std::int32_t> load_development_ratings(db::Connection& connection,
                                                   std::int64_t program_id) {
  // A program without coaches gives an empty list, which a caller that averages the ratings must
  // allow for.
  auto statement = connection.cached("SELECT development FROM coaches WHERE program_id = ?1");
  statement->bind(1, program_id);
  std::vector<std::int32_t> ratings;
  while (statement->step())
    ratings.push_back(static_cast<std::int32_t>(db::strict_int(*statement, 0)));
  return ratings;
}

void take_over_head_coach(db::Transaction& transaction, std::int64_t coach_id,
                          std::int64_t program_id, const CoachTakeover& coach) {
  db::Connection& connection = transaction.connection();
  // The subqueries take the year and the prestige from the save itself, so the caller can't pass
  // stale ones. program_id serves only to look up the prestige; the coach is chosen by his id, and
  // his own program is neither compared nor changed.
  auto names = connection.cached(
      "UPDATE coaches SET first_name = ?1, last_name = ?2, salary = 0, "
      "hired_year = (SELECT year FROM game WHERE id = 1), "
      "hire_prestige = (SELECT prestige FROM programs WHERE id = ?4) WHERE id = ?3");
  names->bind_all(coach.first_name, coach.last_name, coach_id, program_id).run();
  auto split = connection.cached(
      "UPDATE coaches SET recruiting = ?1, scouting = ?2, development = ?3 WHERE id = ?4");
  split
      ->bind_all(std::int64_t{coach.recruiting}, std::int64_t{coach.scouting},
                 std::int64_t{coach.development}, coach_id)
      .run();
}

void add_coach_points(db::Transaction& transaction, std::int64_t coach_id, std::int64_t points) {
  // The sum is made in SQL, so no earlier read is needed and repeated awards add up: 10 points,
  // then 5 and 3 more, give 18.
  auto statement =
      transaction.connection().cached("UPDATE coaches SET points = points + ?1 WHERE id = ?2");
  statement->bind_all(points, coach_id).run();
}

void release_fired_coach(db::Transaction& transaction, std::int64_t coach_id) {
  // The role has to change along with the program, because load_coach_means also reads unattached
  // coaches and would still flag him as a head coach. Salary, points and ratings stay.
  auto statement = transaction.connection().cached(
      "UPDATE coaches SET program_id = NULL, role = 'assistant', hired_year = NULL, "
      "hire_prestige = NULL WHERE id = ?1");
  statement->bind(1, coach_id).run();
}

void retire_coach(db::Transaction& transaction, std::int64_t coach_id) {
  // The row is kept with its role and hire data, so load_coach_means, which does not filter on
  // `retired`, still returns him.
  auto statement = transaction.connection().cached(
      "UPDATE coaches SET program_id = NULL, retired = 1 WHERE id = ?1");
  statement->bind(1, coach_id).run();
}

void move_head_coach(db::Transaction& transaction, std::int64_t coach_id, std::int64_t program_id,
                     std::int64_t hired_year, std::int64_t hire_prestige) {
  // The role is not written, so the coach must already be a head coach; an assistant would arrive
  // as an assistant. His salary also stays until set_salary changes it.
  auto statement = transaction.connection().cached(
      "UPDATE coaches SET program_id = ?1, hired_year = ?2, hire_prestige = ?3 WHERE id = ?4");
  statement->bind_all(program_id, hired_year, hire_prestige, coach_id).run();
}

void insert_head_coach(db::Transaction& transaction, std::int64_t program_id,
                       const engine::world::GeneratedCoach& coach, std::int64_t salary,
                       std::int64_t first_season, std::int64_t hire_prestige) {
  // ?8 stands twice, so the one first_season fills both hired_year and debut: 2031 is stored in
  // each.
  auto statement = transaction.connection().cached(
      "INSERT INTO coaches (program_id, first_name, last_name, role, recruiting, scouting, "
      "development, salary, hired_year, hire_prestige, debut) "
      "VALUES (?1, ?2, ?3, 'head', ?4, ?5, ?6, ?7, ?8, ?9, ?8)");
  statement
      ->bind_all(program_id, coach.first_name, coach.last_name, std::int64_t{coach.recruiting},
                 std::int64_t{coach.scouting}, std::int64_t{coach.development}, salary,
                 first_season, hire_prestige)
      .run();
}

}  // namespace app::world
