/*
 * Generates a world into a temporary SQLite file and keeps it open for the life of the benchmark
 * program. WorldSave clears old files at its path, opens the database, fills it through
 * build_world in one transaction, and deletes the files when destroyed. Callers of new_world_save
 * share that one connection, so what one benchmark writes the next one sees unless it is undone.
 */
#pragma once
// A new 310-program world in a save file for the recruiting benchmarks: every program of the
// "builtin" universe with its template roster less the 9 freshmen (2,790 open places) and a
// generated staff, in the phase "recruiting" without a class yet and without a player's program.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"
#include "app/recruiting/player_store.hpp"
#include "engine/rng.hpp"
#include "engine/universe/shipped.hpp"
#include "engine/world/initial/roster_players.hpp"
#include "engine/world/initial/template_rosters.hpp"
#include "engine/world/staff.hpp"

namespace bench {

// The game row in build_world repeats this year and the seed below as SQL literals, so change them
// together.
inline constexpr std::int64_t kYear = 2027;
inline constexpr std::uint64_t kSeed = 20270101;

// The process id keeps benchmark programs running at the same time off each other's file.
inline std::string world_save_path() {
  return (std::filesystem::temp_directory_path() /
          ("corvane-bench-recruiting-" + std::to_string(getpid()) + ".sqlite"))
      .string();
}

// SQLite's write-ahead log and shared-memory files go too, so none is left beside a new database.
// A file that does not exist is passed over without an error.
inline void remove_world_save(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

inline void build_world(app::db::Connection& connection) {
  // Chosen by position, so the order of the shipped list decides which world is built.
  const auto universe =
      engine::universe::load_shipped_universes(engine::universe::shipped_universes()[0]);
  const engine::world::WorldData tables = engine::world::load_world_data();
  engine::Rng rng = engine::rng_with_stream(kSeed, engine::kStreamNewWorld);
  app::db::Transaction transaction(connection);
  connection.exec(
      "INSERT INTO conferences (id, name, abbrev) VALUES (1, 'All', 'ALL');"
      "INSERT INTO game (id, name, seed, created_at, year, phase) "
      "VALUES (1, 'Bench', 20270101, '2027-01-01 00:00:00', 2027, 'recruiting')");
  auto insert_program = connection.prepare(
      "INSERT INTO programs (conference_id, school, nickname, city, state, lat, lon, prestige, "
      "roster_limit, primary_color, secondary_color) "
      "VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, 34, ?8, ?9)");
  auto insert_coach = connection.prepare(
      "INSERT INTO coaches (program_id, first_name, last_name, role, recruiting) "
      "VALUES (?1, ?2, ?3, ?4, ?5)");
  const std::size_t rosters = engine::world::initial::load_template_rosters().size();
  for (std::size_t i = 0; i < universe.programs.size(); ++i) {
    const auto& p = universe.programs[i];
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    insert_program.reset();
    insert_program.bind_all(p.school, p.nickname, p.city, p.state, p.lat, p.lon,
                            std::int64_t{p.prestige}, p.primary, p.secondary);
    insert_program.run();
    // Read before any player or coach is inserted, since those inserts would replace the last row
    // id.
    const std::int64_t program_id = connection.query_int("SELECT last_insert_rowid()");
    // Multiplying before dividing spreads the templates evenly over the programs: with 62
    // templates and 310 programs, i = 7 would take 434 / 310 = 1. The index stays below the
    // template count.
    const auto players = engine::world::initial::generate_roster_players(
        tables, i * rosters / universe.programs.size(), static_cast<std::int32_t>(kYear), rng,
        p.lat, p.lon);
    // Class 2026 is generated with the rest and then left out, which opens the places to recruit
    // for.
    for (const auto& player : players)
      if (player.hs_class != kYear - 1)
        app::recruiting::insert_player(connection, program_id, "rostered", player);
    for (const auto& coach : engine::world::generate_staff(tables, p.prestige, rng)) {
      insert_coach.reset();
      insert_coach.bind_all(program_id, coach.first_name, coach.last_name,
                            engine::world::coach_role_name(coach.role),
                            std::int64_t{coach.recruiting});
      insert_coach.run();
    }
  }
  transaction.commit();
}

struct WorldSave {
  std::string path = world_save_path();
  app::db::Connection connection;
  // The comma expression deletes leftovers before opening, and needs path declared ahead of
  // connection so that it is initialized first.
  WorldSave() : connection((remove_world_save(path), app::db::open_save_db(path))) {
    build_world(connection);
  }
  ~WorldSave() { remove_world_save(path); }
};

// One world per benchmark program, built on first use.
inline WorldSave& new_world_save() {
  // A static object, so its destructor removes the files at a normal exit.
  static WorldSave save;
  return save;
}

}  // namespace bench
