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
    groups[db::strict_int(*statement, 0)].push_back(
        {db::strict_int(*statement, 1), db::strict_int(*statement, 2)});
  }
  return groups;
}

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
  auto statement = transaction.connection().cached(
      "UPDATE programs SET conference_id = (SELECT m.to_conference_id FROM promotions m "
      "WHERE m.year = ?1 AND m.program_id = programs.id) "
      "WHERE id IN (SELECT program_id FROM promotions WHERE year = ?1)");
  statement->bind(1, year).run();
}

}  // namespace app::promotion
