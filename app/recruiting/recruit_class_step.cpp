/*
 * Turns the open roster spots into a stored recruiting class within the caller's transaction. The
 * spots set the size, a draw from the seed, year and world tables makes the players, and each is
 * inserted before his stars, which need the id the insert returns.
 */
#include "app/recruiting/recruit_class_step.hpp"

#include "app/recruiting/class_store.hpp"
#include "app/recruiting/player_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/recruiting/recruit_class.hpp"

namespace app::recruiting {

void generate_recruit_class(db::Transaction& transaction, std::uint64_t seed, std::int64_t year) {
  db::Connection& connection = transaction.connection();
  const std::size_t size = engine::recruiting::recruit_class_size(count_open_spots(connection));
  const engine::world::WorldData& tables = engine::world::embedded_world_data();
  const auto recruits =
      engine::recruiting::draw_recruit_class(tables, seed, static_cast<std::int32_t>(year), size);
  for (const auto& recruit : recruits) {
    const std::int64_t id = insert_player(connection, std::nullopt, "recruit", recruit.player);
    set_recruit_stars(connection, id, recruit.stars);
  }
  // Has to follow the loop, since the ranking reads the class back from the tables.
  write_recruit_rankings(connection, seed, year);
  save::open_recruiting_week_one(connection);
}

}  // namespace app::recruiting
