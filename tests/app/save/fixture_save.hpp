#pragma once
// Fixture saves for the save-layer tests: a migrated save file with a small league, written with
// plain SQL so each test states exactly the rows it depends on.
#include <filesystem>
#include <string>

#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"

namespace app::test {

// Two conferences and four programs; 10 and 11 play in conference 1, 20 and 21 in conference 2.
inline constexpr const char* kLeagueSql = R"sql(
INSERT INTO conferences (id, name, abbrev) VALUES (1, 'Lakeshore Conference', 'LAKE'), (2, 'River Valley League', 'RVL');
INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit,
                      primary_color, secondary_color) VALUES
  (10, 1, 'Alder State', 'Owls', 'Alder', 'OR', 45.0, -122.0, 60, 34, '#112233', '#445566'),
  (11, 1, 'Birch College', 'Bears', 'Birch', 'WA', 47.0, -121.0, 55, 34, '#223344', NULL),
  (20, 2, 'Cedar Tech', 'Comets', 'Cedar', 'ID', 43.0, -116.0, 50, 34, NULL, NULL),
  (21, 2, 'Dogwood University', 'Deer', 'Dogwood', 'MT', 46.0, -112.0, 45, 34, '#334455', '#667788');
)sql";

// A save file at the current schema holding the game row (year 2027) and the league above.
inline db::Connection make_fixture_save(const std::filesystem::path& path,
                                        const std::string& phase = "preseason",
                                        std::optional<std::int64_t> user_program = std::nullopt,
                                        const std::string& name = "Fixture Save") {
  std::filesystem::create_directories(path.parent_path());
  db::Connection connection = db::open_save_db(path.string());
  connection.exec(kLeagueSql);
  auto insert = connection.prepare(
      "INSERT INTO game (id, name, seed, created_at, year, phase, user_program_id)"
      " VALUES (1, ?1, 42, '2027-01-01 00:00:00', 2027, ?2, ?3)");
  insert.bind_all(name, phase, user_program);
  insert.run();
  return connection;
}

// A save file left at an older schema version: only the first `version` migrations applied,
// with the league above and a game row, as an older release would have written it.
inline void make_old_save(const std::filesystem::path& path, int version, const std::string& phase,
                          std::optional<std::int64_t> user_program, const std::string& name) {
  std::filesystem::create_directories(path.parent_path());
  db::Connection connection = db::open_save_connection(path.string());
  db::apply_migrations(connection, version);
  connection.exec(kLeagueSql);
  auto insert = connection.prepare(
      "INSERT INTO game (id, name, seed, created_at, year, phase, user_program_id)"
      " VALUES (1, ?1, 42, '2020-01-01 00:00:00', 2024, ?2, ?3)");
  insert.bind_all(name, phase, user_program);
  insert.run();
}

}  // namespace app::test
