/*
 * Feeds the season's finishers to the decision on moves, stores the moves, carries them out and
 * lists them. The rows inserted first are the sole input of the later update, which leaves them in
 * place, so the list can be read before and after it.
 */
#include "app/promotion/promotions_store.hpp"

#include "app/db/rows.hpp"

namespace app::promotion {

std::map<std::int64_t, std::vector<engine::promotion::Finisher>> load_conference_finishers(
    db::Connection& connection, std::int64_t year) {
  auto statement =
      connection.cached("SELECT conference_id, conf_rank, program_id FROM seasons WHERE year = ?1");
  statement->bind(1, year);
  std::map<std::int64_t, std::vector<engine::promotion::Finisher>> groups;
  while (statement->step()) {
    // A season row that nothing gave a conference belongs to no tier.
    if (statement->is_null(0)) continue;
    // The query sets no order, so the finishers of a group are not sorted by rank here; each
    // carries its own.
    groups[db::strict_int(*statement, 0)].push_back(
        {db::strict_int(*statement, 1), db::strict_int(*statement, 2)});
  }
  return groups;
}

// The conference left behind is stored as well, because move_promoted_programs overwrites it in
// the program's row.
void insert_promotion(db::Transaction& transaction, const Promotion& promotion) {
  auto statement = transaction.connection().cached(
      "INSERT INTO promotions (year, program_id, from_conference_id, to_conference_id) "
      "VALUES (?1, ?2, ?3, ?4)");
  statement
      ->bind_all(promotion.year, promotion.program_id, promotion.from_conference_id,
                 promotion.to_conference_id)
      .run();
}

void move_promoted_programs(db::Transaction& transaction, std::int64_t year) {
  // The outer WHERE limits the update to programs with a move; without it the subquery would find
  // nothing for the others and set their conference to NULL. Running it again for the same year
  // writes the same values.
  auto statement = transaction.connection().cached(
      "UPDATE programs SET conference_id = (SELECT m.to_conference_id FROM promotions m "
      "WHERE m.year = ?1 AND m.program_id = programs.id) "
      "WHERE id IN (SELECT program_id FROM promotions WHERE year = ?1)");
  statement->bind(1, year).run();
}

std::vector<ListedMove> load_listed_moves(db::Connection& connection, std::int64_t year) {
  // The braces below fill ListedMove by position, so the selected columns have to stay in the
  // order of its fields.
  auto statement = connection.cached(
      "SELECT m.program_id, p.school, s.conf_w, s.conf_l, s.conf_rank, s.rpi_rank, k.abbrev, "
      "m.from_conference_id, m.to_conference_id FROM promotions m "
      "JOIN programs p ON p.id = m.program_id "
      "JOIN conferences k ON k.id = m.to_conference_id "
      "JOIN seasons s ON s.program_id = m.program_id AND s.year = m.year "
      "WHERE m.year = ?1 ORDER BY s.conf_rank, m.program_id");
  statement->bind(1, year);
  std::vector<ListedMove> moves;
  while (statement->step())
    moves.push_back({statement->column_int(0), statement->column_text(1), statement->column_int(2),
                     statement->column_int(3), statement->column_int(4),
                     statement->column_optional_int(5), statement->column_text(6),
                     statement->column_int(7), statement->column_int(8)});
  return moves;
}

}  // namespace app::promotion
