/*
 * Ranks the programs once for a new year and stores the rows. Two early returns make repeated
 * calls harmless, since a second call finds the rows of the first. All reading and ranking comes
 * before the write.
 */
#include "app/season/write_preseason_rankings.hpp"

#include <optional>

#include "app/projection/team_strengths.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/preseason_rankings_store.hpp"
#include "app/world/programs_store.hpp"
#include "engine/season/preseason_ranking.hpp"

namespace app::season {

void write_preseason_rankings(db::Connection& connection) {
  const save::GameRow row = save::load_game_row(connection);
  if (row.phase != engine::Phase::Preseason) return;
  if (has_preseason_rankings(connection, row.year)) return;
  const auto prestige = world::load_prestige_by_program(connection);
  const auto units = projection::team_strengths(connection, std::nullopt);
  auto rows = engine::season::ranking_rows(units, prestige);
  engine::season::sort_preseason_rows(rows);
  // Opened only once the rows are sorted, so the transaction spans nothing but the insert and its
  // commit.
  db::Transaction transaction(connection);
  insert_preseason_rankings(transaction, row.year, rows);
  transaction.commit();
}

}  // namespace app::season
