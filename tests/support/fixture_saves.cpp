/*
 * Builds the shared saves in the same steps: open a connection, bring the schema to the wanted
 * version, then insert rows through a LeagueBuilder on that connection. The two program helpers
 * only add rows to the builder they are given, so the current and the old file saves hold the same
 * league. Rows go in after the ones they name by id: conferences, then programs, then the game
 * row, coaches and players.
 */
#include "tests/support/fixture_saves.hpp"

#include "app/db/open_save_db.hpp"

namespace app::test {

void add_four_programs(LeagueBuilder& builder) {
  using league::Conference, league::Program;
  builder.add(
      {Conference{1, "Lakeshore Conference", "LAKE"}, Conference{2, "River Valley League", "RVL"}});
  // Cedar Tech has neither colour and Birch College only a primary one, so suites meet a null in
  // both colour columns beside programs that have both.
  builder.add({
      Program{10, 1, "Alder State", "Owls", "Alder", "OR", 45.0, -122.0, 60, 34, "#112233",
              "#445566"},
      Program{11, 1, "Birch College", "Bears", "Birch", "WA", 47.0, -121.0, 55, 34, "#223344",
              std::nullopt},
      Program{20, 2, "Cedar Tech", "Comets", "Cedar", "ID", 43.0, -116.0, 50, 34, std::nullopt,
              std::nullopt},
      Program{21, 2, "Dogwood University", "Deer", "Dogwood", "MT", 46.0, -112.0, 45, 34, "#334455",
              "#667788"},
  });
}

void add_two_programs(LeagueBuilder& builder) {
  builder.add(league::Conference{1, "North", "N"});
  builder.add({league::Program{1, 1, "Alder", "Ants", "Austin", "TX", 30.2, -97.7, 50, 35},
               league::Program{2, 1, "Birch", "Bees", "Boise", "ID", 43.6, -116.2, 40, 35}});
}

db::Connection make_fixture_save(const std::filesystem::path& path, const std::string& phase,
                                 std::optional<std::int64_t> user_program,
                                 const std::string& name) {
  std::filesystem::create_directories(path.parent_path());
  db::Connection connection = db::open_save_db(path.string());
  LeagueBuilder builder(connection);
  add_four_programs(builder);
  // Fields not named here keep GameRow's defaults, and the year is one of them.
  builder.add(league::GameRow{.name = name, .phase = phase, .user_program_id = user_program});
  return connection;
}

void make_old_save(const std::filesystem::path& path, int version, const std::string& phase,
                   std::optional<std::int64_t> user_program, const std::string& name) {
  std::filesystem::create_directories(path.parent_path());
  db::Connection connection = db::open_save_connection(path.string());
  db::apply_migrations(connection, version);
  // The builder leaves out columns that the schema at this version lacks, so the same rows fit old
  // saves too. A table that is missing altogether still throws.
  LeagueBuilder builder(connection);
  add_four_programs(builder);
  builder.add(league::GameRow{.name = name,
                              .created_at = "2020-01-01 00:00:00",
                              .year = 2024,
                              .phase = phase,
                              .user_program_id = user_program});
}

db::Connection make_achievement_save() {
  // An in-memory database lasts only as long as its connection, so the caller must hold on to the
  // one returned.
  auto connection = db::Connection::open_memory();
  db::apply_migrations(connection);
  LeagueBuilder builder(connection);
  builder.add({league::Conference{1, "North", "N"}, league::Conference{2, "South", "S"}});
  // Odd ids land in conference 2 and even ids in conference 1, six programs each: program 1 gets 1
  // + 1 % 2 = 2, program 2 gets 1 + 2 % 2 = 1.
  for (league::Id i = 1; i <= 12; ++i)
    builder.add(league::Program{.id = i,
                                .conference_id = 1 + i % 2,
                                .school = "School " + std::to_string(i),
                                .nickname = "Team " + std::to_string(i),
                                .city = "City"});
  builder.add(league::GameRow{.name = "Career", .year = kAchievementYear, .user_program_id = 1});
  builder.add({league::Coach{.id = 1, .program_id = 1, .hire_prestige = 60},
               league::Coach{2, 2, "Ben", "Bay", "head", 50, 40},
               league::Coach{3, 1, "Cy", "Cole", "assistant", 50, 10}});
  builder.add(league::Player{
      .id = 1, .program_id = 1, .first_name = "Dan", .last_name = "Dale", .hs_class = 2028});
  return connection;
}

}  // namespace app::test
