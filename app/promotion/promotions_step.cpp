/*
 * Turns the tier ladder and the season's finishers into recorded moves, and in a later step
 * carries out what was recorded without deciding anything again.
 */
#include "app/promotion/promotions_step.hpp"

#include "app/promotion/promotions_store.hpp"
#include "app/promotion/tiers_store.hpp"
#include "app/save/rules_store.hpp"

namespace app::promotion {

void apply_promotions_step(db::Transaction& transaction, std::int64_t year) {
  db::Connection& connection = transaction.connection();
  const std::size_t count = save::load_rules(connection).promotion;
  const std::vector<std::int64_t> ladder = tier_order(connection);
  if (count == 0 || ladder.size() < 2) return;
  const auto tiers =
      engine::promotion::tier_lists(ladder, load_conference_finishers(connection, year));
  // from and to are positions on the ladder, not ids: with a ladder of 9, 4 a move from 1 to 0 is
  // recorded as 4 to 9.
  for (const engine::promotion::TierMove& move : engine::promotion::promotion_moves(tiers, count))
    insert_promotion(transaction, {year, move.program_id, ladder[move.from], ladder[move.to]});
}

void apply_promotions(db::Transaction& transaction, std::int64_t year) {
  move_promoted_programs(transaction, year);
}

}  // namespace app::promotion
