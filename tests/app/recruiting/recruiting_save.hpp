/*
 * Creates a save database in a temporary directory and fills it with just the rows a test asks
 * for. Inserts go through the league builder, while later changes to the game row and to ratings
 * are plain SQL on the same connection, so the code under test sees both at once. The constructor
 * stores the conference and the game row first, because the setters only update the row with id 1
 * and would change nothing without it.
 */
#pragma once
// A small migrated save for the recruiting stores: the game row (seed 42, year 2027, phase
// "recruiting") and the programs and players each test adds, through the league builder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/league_builder.hpp"

namespace app::recruiting::fixture {

// The constructor leaves year and seed to the defaults of GameRow, so this constant and kSeed have
// to agree with those defaults.
inline constexpr std::int64_t kYear = 2027;
inline constexpr std::int64_t kSeed = 42;

class RecruitingSave {
 public:
  RecruitingSave()
      : connection_(db::open_save_db(dir_.file("recruiting.db"))), builder_(connection_) {
    builder_.add(test::league::Conference{});
    builder_.add(test::league::GameRow{.name = "Recruiting", .phase = "recruiting"});
  }

  db::Connection& connection() { return connection_; }

  // The school name is built from the id, so program 7 is "School 7", and tests compare against
  // that text. Programs added with the defaults differ in nothing else passed here, which keeps
  // them of equal standing.
  void add_program(std::int64_t id, std::int64_t prestige = 50, std::int64_t roster_limit = 34,
                   std::optional<std::string> primary = "#111111",
                   std::optional<std::string> secondary = "#222222",
                   const std::string& state = "TX", double lat = 30.0, double lon = -97.0) {
    builder_.add(test::league::Program{.id = id,
                                       .school = "School " + std::to_string(id),
                                       .state = state,
                                       .lat = lat,
                                       .lon = lon,
                                       .prestige = prestige,
                                       .roster_limit = roster_limit,
                                       .primary_color = primary,
                                       .secondary_color = secondary});
  }

  // A hitter (8 ratings) or pitcher (5 ratings) with every rating of his set at `tenths`.
  // Returns his id.
  std::int64_t add_player(std::optional<std::int64_t> program_id, const std::string& status,
                          const std::string& position, std::int64_t hs_class,
                          std::int32_t tenths = 500,
                          std::optional<std::int64_t> stars = std::nullopt) {
    // The home lies one degree of latitude and half a degree of longitude from the default
    // program, so distance is small but not zero.
    builder_.add(test::league::Player{.program_id = program_id,
                                      .status = status,
                                      .first_name = "First",
                                      .last_name = "Last",
                                      .position = position,
                                      .hs_class = hs_class,
                                      .home_lat = 31.0,
                                      .home_lon = -97.5,
                                      .stars = stars});
    // Must directly follow the insert on this connection: another insert in between would make it
    // return a different row's id.
    const std::int64_t id = connection_.query_int("SELECT last_insert_rowid()");
    const bool pitcher = position == "SP" || position == "RP";
    // Each statement uses ?1 for several columns, so one bound value fills the whole set. The
    // pitcher's statement also clears contact.
    auto ratings = connection_.prepare(
        pitcher
            ? "UPDATE players SET contact = NULL, stamina = ?1, fastball = ?1, offspeed = ?1, "
              "control = ?1, iq = ?1 WHERE id = ?2"
            : "UPDATE players SET contact = ?1, power = ?1, eye = ?1, speed = ?1, c_glove = ?1, "
              "if_glove = ?1, of_glove = ?1, arm = ?1 WHERE id = ?2");
    ratings.bind_all(std::int64_t{tenths}, id);
    ratings.run();
    return id;
  }

  // `count` rostered hitters of an earlier class at `position`.
  void fill_roster(std::int64_t program_id, int count, const std::string& position = "LF") {
    // Two years before kYear, so class 2025, which keeps these players out of the class being
    // recruited.
    for (int i = 0; i < count; ++i) add_player(program_id, "rostered", position, kYear - 2);
  }

  void set_player_program(std::optional<std::int64_t> program_id) {
    auto update = connection_.prepare("UPDATE game SET user_program_id = ?1 WHERE id = 1");
    update.bind_all(program_id);
    update.run();
  }

  // Writes the week without any check, so tests can also set weeks outside the pitching weeks,
  // such as 0 or 6.
  void set_week(std::int64_t week) {
    auto update = connection_.prepare("UPDATE game SET recruiting_week = ?1 WHERE id = 1");
    update.bind_all(week);
    update.run();
  }

  std::int64_t query(const std::string& sql) { return connection_.query_int(sql); }

  // The text is appended as it stands after WHERE, so it has to be a complete SQL condition; an
  // empty string would be a syntax error.
  std::int64_t count(const std::string& where) {
    return connection_.query_int("SELECT COUNT(*) FROM players WHERE " + where);
  }

 private:
  // Members are built in this order and destroyed in reverse: the directory exists before the
  // connection opens a file in it, and the connection closes before the directory goes.
  db::testing::TempDir dir_;
  db::Connection connection_;
  test::LeagueBuilder builder_;
};

}  // namespace app::recruiting::fixture
