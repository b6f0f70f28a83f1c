#pragma once
// A save for the lineup and game-side tests: one conference, the game row (seed 42, year
// 2027, regular season) and shorthands over LeagueBuilder for the players, games, lines and
// card rows a test needs.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/league_builder.hpp"

namespace app::lineup::testing {

namespace league = app::test::league;

// A player with every rating `tenths`, both sets, as a generated player has them.
inline league::Player rated_player(std::int64_t id, std::int64_t program,
                                   const std::string& position, const std::string& hand,
                                   std::int64_t tenths, const std::string& status) {
  league::Player p;
  p.id = id;
  p.program_id = program;
  p.status = status;
  p.position = position;
  p.bats = hand;
  p.throws = hand == "S" ? "R" : hand;
  for (auto* rating : {&p.contact, &p.power, &p.eye, &p.speed, &p.c_glove, &p.if_glove, &p.of_glove,
                       &p.arm, &p.stamina, &p.fastball, &p.offspeed, &p.control, &p.iq})
    *rating = tenths;
  return p;
}

class LineupSave {
 public:
  LineupSave() {
    league::GameRow row;
    row.phase = "regular_season";
    builder.add(league::Conference{}).add(row);
  }

  void program(std::int64_t id) {
    league::Program p;
    p.id = id;
    p.school = "School " + std::to_string(id);
    builder.add(p);
  }

  void player(std::int64_t id, std::int64_t program, const std::string& position,
              const std::string& hand = "R", std::int64_t tenths = 500,
              const std::string& status = "rostered") {
    builder.add(rated_player(id, program, position, hand, tenths, status));
  }

  // A game of 2027; played (a score set) unless told otherwise.
  void game(std::int64_t id, std::int64_t day, std::int64_t home, std::int64_t away,
            bool played = true) {
    league::Game g;
    g.id = id;
    g.day = day;
    g.home_id = home;
    g.away_id = away;
    if (played) g.home_runs = g.away_runs = 1;
    builder.add(g);
  }

  void pitching_line(std::int64_t game, std::int64_t player, std::int64_t program, std::int64_t seq,
                     std::int64_t pitches) {
    builder.add(league::PitchingLine{game, player, program, seq, 3, pitches, std::nullopt});
  }

  void batting_line(std::int64_t game, std::int64_t player, std::int64_t program, std::int64_t slot,
                    const std::string& position,
                    std::optional<std::string> entered = std::nullopt) {
    builder.add(league::BattingLine{game, player, program, slot, position, entered});
  }

  void card_row(std::int64_t program, const std::string& kind, std::int64_t slot,
                std::int64_t player, std::optional<std::string> position = std::nullopt) {
    builder.add(league::LineupCardRow{program, kind, slot, player, position});
  }

  void depth_row(std::int64_t program, const std::string& position,
                 std::optional<std::int64_t> backup, std::int64_t rest_below) {
    builder.add(league::DepthChartRow{program, position, backup, rest_below});
  }

  db::testing::TempDir dir;
  db::Connection connection = db::open_save_db(dir.file("lineups.sqlite"));
  app::test::LeagueBuilder builder{connection};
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

// Programs 1..4 as full_program, playing three games a day on days 1, 2 and 4 of `year`.
inline void four_programs_three_days(LineupSave& save, std::int64_t year) {
  for (std::int64_t id = 1; id <= 4; ++id) full_program(save, id);
  std::int64_t game_id = 0;
  for (std::int64_t day : {1, 2, 4})
    for (auto [home, away] : {std::pair{1, 2}, {3, 4}, {2, 3}})
      save.builder.add(league::Game{
          .id = ++game_id, .year = year, .day = day, .home_id = home, .away_id = away});
}

}  // namespace app::lineup::testing
