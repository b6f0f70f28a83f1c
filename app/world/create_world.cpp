/*
 * Fills a save with a new world: conferences first, then each program with its staff and players,
 * then the coaches without a program. write_world stores all of these in one transaction, and
 * create_world runs seed_rosters after that commit, so a failure there does not roll the world
 * back. Coaches and players draw from one generator in turn, so reordering the calls changes the
 * world a seed gives.
 */
#include "app/world/create_world.hpp"

#include <map>
#include <string>
#include <vector>

#include "app/recruiting/player_store.hpp"
#include "app/world/coaches_store.hpp"
#include "app/world/league_store.hpp"
#include "app/world/seed_rosters.hpp"
#include "engine/internal_error.hpp"
#include "engine/rng.hpp"
#include "engine/world/initial/roster_players.hpp"
#include "engine/world/initial/template_rosters.hpp"
#include "engine/world/staff.hpp"
#include "engine/world/world_data.hpp"

namespace app::world {

void write_world(db::Connection& connection, std::uint64_t seed, std::int32_t start_year,
                 const engine::universe::Universe& universe) {
  const engine::world::WorldData data = engine::world::load_world_data();
  // Assigning templates draws from a stream of its own, so the number of draws it takes does not
  // shift those for staff and players.
  engine::Rng rng = engine::rng_with_stream(seed, engine::kStreamNewWorld);
  engine::Rng profiles = engine::rng_with_stream(seed, engine::kStreamProfiles);

  // The keys follow the order of universe.programs, which makes rosters[i] below the template for
  // programs[i].
  std::vector<std::uint8_t> keys;
  keys.reserve(universe.programs.size());
  for (const auto& program : universe.programs) keys.push_back(program.prestige);
  const std::vector<std::size_t> rosters =
      engine::world::initial::assign_template_rosters(keys, profiles);

  db::Transaction transaction(connection);
  std::map<std::string, std::int64_t> conference_ids;
  for (const auto& conference : universe.conferences)
    conference_ids[conference.abbrev] = insert_conference(transaction, conference);
  write_universe_naming(transaction, universe);

  for (std::size_t i = 0; i < universe.programs.size(); ++i) {
    const auto& program = universe.programs[i];
    // Programs name their conference by abbreviation, so it must be among those inserted above;
    // otherwise the error leaves the transaction uncommitted.
    const auto conference = conference_ids.find(program.conference);
    if (conference == conference_ids.end()) engine::internal_error("no entry found for key");
    const std::int64_t program_id =
        insert_program(transaction, conference->second, program, kNewRosterLimit);
    for (const auto& coach : engine::world::generate_staff(data, program.prestige, rng))
      insert_coach(transaction, program_id, coach, start_year, true);
    // insert_player gets the connection, but the transaction is open on it, so the players are
    // committed together with the rest.
    for (const auto& player : engine::world::initial::generate_roster_players(
             data, rosters[i], start_year, rng, program.lat, program.lon))
      recruiting::insert_player(connection, program_id, "rostered", player);
  }
  for (int i = 0; i < kPoolCoaches; ++i)
    insert_coach(transaction, std::nullopt, engine::world::generate_pool_coach(data, rng),
                 start_year, true);
  transaction.commit();
}

void create_world(db::Connection& connection, std::uint64_t seed, std::int32_t start_year,
                  const engine::universe::Universe& universe) {
  write_world(connection, seed, start_year, universe);
  seed_rosters(connection, seed, start_year);
}

}  // namespace app::world
