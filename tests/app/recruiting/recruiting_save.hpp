#pragma once
// A small migrated save for the recruiting stores: the game row (seed 42, year 2027, phase
// "recruiting") and programs added by each test, with players written row by row so a test
// states exactly what it depends on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"
#include "tests/app/db/save_file_fixture.hpp"

namespace app::recruiting::fixture {

inline constexpr std::int64_t kYear = 2027;
inline constexpr std::int64_t kSeed = 42;

class RecruitingSave {
 public:
  RecruitingSave() : connection_(db::open_save_db(dir_.file("recruiting.db"))) {
    connection_.exec(
        "INSERT INTO conferences (id, name, abbrev) VALUES (1, 'North', 'N');"
        "INSERT INTO game (id, name, seed, created_at, year, phase) "
        "VALUES (1, 'Recruiting', 42, '2027-01-01 00:00:00', 2027, 'recruiting');");
  }

  db::Connection& connection() { return connection_; }

  void add_program(std::int64_t id, std::int64_t prestige = 50, std::int64_t roster_limit = 34,
                   std::optional<std::string> primary = "#111111",
                   std::optional<std::string> secondary = "#222222",
                   const std::string& state = "TX", double lat = 30.0, double lon = -97.0) {
    auto insert = connection_.prepare(
        "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, "
        "prestige, roster_limit, "
        "primary_color, secondary_color) VALUES (?1, 1, ?2, 'Team', 'Town', ?3, ?4, ?5, ?6, ?7, "
        "?8, ?9)");
    insert.bind_all(id, "School " + std::to_string(id), state, lat, lon, prestige, roster_limit,
                    primary, secondary);
    insert.run();
  }

  // A hitter (8 ratings) or pitcher (5 ratings), all at `tenths`. Returns his id.
  std::int64_t add_player(std::optional<std::int64_t> program_id, const std::string& status,
                          const std::string& position, std::int64_t hs_class,
                          std::int32_t tenths = 500,
                          std::optional<std::int64_t> stars = std::nullopt) {
    const bool pitcher = position == "SP" || position == "RP";
    const std::string columns =
        pitcher ? "stamina, fastball, offspeed, control, iq"
                : "contact, power, eye, speed, c_glove, if_glove, of_glove, arm";
    const std::string values = pitcher ? "?6, ?6, ?6, ?6, ?6" : "?6, ?6, ?6, ?6, ?6, ?6, ?6, ?6";
    auto insert = connection_.prepare(
        "INSERT INTO players (program_id, status, first_name, last_name, position, bats, throws, "
        "hs_class, hometown, "
        "home_state, home_lat, home_lon, potential, stars, " +
        columns +
        ") VALUES (?1, ?2, 'First', 'Last', ?3, 'R', 'R', ?4, 'Home', 'TX', 31.0, -97.5, 'B', "
        "?5, " +
        values + ")");
    insert.bind_all(program_id, status, position, hs_class, stars, std::int64_t{tenths});
    insert.run();
    return connection_.query_int("SELECT last_insert_rowid()");
  }

  // `count` rostered hitters of an earlier class at `position`.
  void fill_roster(std::int64_t program_id, int count, const std::string& position = "LF") {
    for (int i = 0; i < count; ++i) add_player(program_id, "rostered", position, kYear - 2);
  }

  std::int64_t count(const std::string& where) {
    return connection_.query_int("SELECT COUNT(*) FROM players WHERE " + where);
  }

 private:
  db::testing::TempDir dir_;
  db::Connection connection_;
};

}  // namespace app::recruiting::fixture
