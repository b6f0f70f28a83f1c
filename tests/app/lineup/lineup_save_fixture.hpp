#pragma once
// A save for the lineup and game-side tests: one conference, the game row (seed 42, year
// 2027) and helpers that add exactly the players, games, lines and card rows a test needs.
#include <cstdint>
#include <optional>
#include <string>

#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"
#include "tests/app/db/save_file_fixture.hpp"

namespace app::lineup::testing {

class LineupSave {
 public:
  LineupSave() {
    connection.exec(
        "INSERT INTO conferences (id, name, abbrev) VALUES (1, 'North', 'N');"
        "INSERT INTO game (id, name, seed, created_at, year, phase) "
        "VALUES (1, 'Lineups', 42, '2027-01-01 00:00:00', 2027, 'regular_season')");
  }

  void program(std::int64_t id) {
    run("INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, "
        "prestige, roster_limit) VALUES (?1, 1, 'School ' || ?1, 'Team', 'City', 'TX', 30.0, "
        "-97.0, 50, 35)",
        id);
  }

  // A player with every rating `tenths` (both sets, as a generated player has them).
  void player(std::int64_t id, std::int64_t program, const std::string& position,
              const std::string& hand = "R", std::int64_t tenths = 500,
              const std::string& status = "rostered") {
    run("INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, "
        "throws, hs_class, hometown, home_state, home_lat, home_lon, contact, power, eye, speed, "
        "c_glove, if_glove, of_glove, arm, stamina, fastball, offspeed, control, iq) VALUES "
        "(?1, ?2, ?3, 'First', 'Last', ?4, ?5, CASE ?5 WHEN 'S' THEN 'R' ELSE ?5 END, 2026, "
        "'Town', 'TX', 30.0, -97.0, ?6, ?6, ?6, ?6, ?6, ?6, ?6, ?6, ?6, ?6, ?6, ?6, ?6)",
        id, program, status, position, hand, tenths);
  }

  // A game of 2027; played (a score set) unless told otherwise.
  void game(std::int64_t id, std::int64_t day, std::int64_t home, std::int64_t away,
            bool played = true, const std::string& stage = "regular") {
    run("INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) "
        "VALUES (?1, 2027, ?2, ?3, ?4, ?5, ?6, ?6)",
        id, day, stage, home, away, played ? std::optional<std::int64_t>(1) : std::nullopt);
  }

  void pitching_line(std::int64_t game, std::int64_t player, std::int64_t program,
                     std::int64_t seq, std::int64_t pitches) {
    run("INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, "
        "r, er, bb, so, hbp, hr) VALUES (?1, ?2, ?3, ?4, 3, 4, ?5, 0, 0, 0, 0, 0, 0, 0)",
        game, player, program, seq, pitches);
  }

  void batting_line(std::int64_t game, std::int64_t player, std::int64_t program,
                    std::int64_t slot, const std::string& position,
                    std::optional<std::string> entered = std::nullopt) {
    run("INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, "
        "h, doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf, entered) VALUES (?1, ?2, ?3, ?4, "
        "?5, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?6)",
        game, player, program, slot, position, entered);
  }

  void card_row(std::int64_t program, const std::string& kind, std::int64_t slot,
                std::int64_t player, std::optional<std::string> position = std::nullopt) {
    run("INSERT INTO lineup_cards (program_id, kind, slot, player_id, position) "
        "VALUES (?1, ?2, ?3, ?4, ?5)",
        program, kind, slot, player, position);
  }

  void depth_row(std::int64_t program, const std::string& position,
                 std::optional<std::int64_t> backup, std::int64_t rest_below) {
    run("INSERT INTO depth_charts (program_id, position, player_id, rest_below) "
        "VALUES (?1, ?2, ?3, ?4)",
        program, position, backup, rest_below);
  }

  template <class... Values>
  void run(const char* sql, const Values&... values) {
    db::Statement statement = connection.prepare(sql);
    statement.bind_all(values...);
    statement.run();
  }

  db::testing::TempDir dir;
  db::Connection connection = db::open_save_db(dir.file("lineups.sqlite"));
};

// The fill-order positions of a full lineup: C, SS, CF, 2B, 3B, RF, LF, 1B, DH.
inline constexpr const char* kFillCodes[] = {"C", "SS", "CF", "2B", "3B", "RF", "LF", "1B", "DH"};

// A program `id` with hitters id*100 + 1..13 (the nine at kFillCodes, then C, SS, CF, 1B)
// and pitchers id*100 + 51..56 (four SP, two RP), rated `tenths`.
inline void full_program(LineupSave& save, std::int64_t id, std::int64_t tenths = 500) {
  save.program(id);
  const char* bench[] = {"C", "SS", "CF", "1B"};
  for (std::int64_t i = 0; i < 13; ++i)
    save.player(id * 100 + 1 + i, id, i < 9 ? kFillCodes[i] : bench[i - 9], "R", tenths);
  for (std::int64_t i = 0; i < 6; ++i)
    save.player(id * 100 + 51 + i, id, i < 4 ? "SP" : "RP", "L", tenths);
}

// A saved card for full_program `id`: the nine at their positions, starters 51..54, closer 55,
// setup man 56.
inline void full_card(LineupSave& save, std::int64_t id) {
  for (std::int64_t i = 0; i < 9; ++i)
    save.card_row(id, "order", i, id * 100 + 1 + i, std::string(kFillCodes[i]));
  for (std::int64_t i = 0; i < 4; ++i) save.card_row(id, "rotation", i, id * 100 + 51 + i);
  save.card_row(id, "closer", 0, id * 100 + 55);
  save.card_row(id, "setup", 0, id * 100 + 56);
}

}  // namespace app::lineup::testing
