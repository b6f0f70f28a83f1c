/*
 * Ends signing by settling the recruits who are left over and topping up short rosters. Position
 * counts of all rosters are read once, then each program with room gets generated players up to
 * its limit, drawn from a random stream of its own. The recruiting week is set to done last, and
 * everything goes through the connection of the caller's transaction.
 */
#include "app/recruiting/close_signing_step.hpp"

#include <algorithm>

#include "app/recruiting/class_store.hpp"
#include "app/recruiting/player_store.hpp"
#include "app/recruiting/roster_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/rng.hpp"
#include "engine/world/recruit.hpp"

namespace app::recruiting {

void close_signing(db::Transaction& transaction, const save::GameRow& game) {
  db::Connection& connection = transaction.connection();
  mark_class_unsigned(connection, game.year);
  const engine::world::WorldData& tables = engine::world::embedded_world_data();
  const auto seed = static_cast<std::uint64_t>(game.seed);
  const auto rostered_by_program = count_rostered_positions(connection);
  for (const ProgramRow& program : load_program_rows(connection)) {
    const auto rostered_here = rostered_by_program.find(program.id);
    // A program with nobody rostered has no entry in the map and starts from zero at every
    // position.
    engine::world::PositionCounts counts = rostered_here == rostered_by_program.end()
                                               ? engine::world::PositionCounts{}
                                               : rostered_here->second;
    std::int64_t rostered = 0;
    for (std::uint32_t count : counts) rostered += count;
    // Leaves full rosters alone, which is why a repeated run adds nobody. It also keeps the
    // difference below positive before it becomes a size: a limit of 35 with 33 rostered asks for
    // 2 players.
    if (rostered >= program.roster_limit) continue;
    engine::Rng rng = engine::derive_stream(
        seed, engine::kTagWalkOns,
        {static_cast<std::uint64_t>(game.year), static_cast<std::uint64_t>(program.id)});
    // Prestige is held within 0 to 99 before narrowing, so 120 counts as 99 and -5 as 0.
    const auto quality =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(program.prestige, 0, 99));
    const auto walk_ons = engine::world::generate_local_players(
        tables, counts, static_cast<std::size_t>(program.roster_limit - rostered), quality,
        static_cast<std::int32_t>(game.year), program.lat, program.lon, rng);
    for (const auto& player : walk_ons) insert_player(connection, program.id, "rostered", player);
  }
  save::set_recruiting_week(connection, save::kRecruitingDone);
}

}  // namespace app::recruiting
