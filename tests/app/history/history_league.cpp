/*
 * Builds the in-memory save of the history suites and prints its result tables as text. The
 * constructor migrates the database and adds the programs; add_drawn_history then adds players
 * and, year by year, games, season rows, player seasons, an award and league totals. The random
 * values come from one generator in a fixed order, so a seed gives the same rows each time, and
 * adding, removing or moving a draw changes whatever is drawn after it.
 */
#include "tests/app/history/history_league.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "app/db/open_save_db.hpp"
#include "engine/join_text.hpp"
#include "engine/rng.hpp"
#include "engine/stats/league_totals.hpp"
#include "tests/support/table_text.hpp"

namespace app::test {
namespace {

// Conference partners must stay next to each other: the code below takes indexes 0 and 1 as one
// conference, 2 and 3 as the other.
constexpr std::array<league::Id, 4> kPrograms = {10, 11, 20, 21};
// Ordered from worst to best, because the drawn index is also compared as a number: 2 or more
// means regional or further.
constexpr std::array<const char*, 7> kFinishes = {"none", "conference", "regional", "super",
                                                  "cws",  "finals",     "champion"};

// Both sides get the same runs, so three innings drawn as 0, 2, 1 give "0,2,1|0,2,1". The runs are
// drawn apart from the game's score; the caller sets just the number of innings.
std::string linescore(engine::Rng& rng, std::int64_t innings) {
  std::string side;
  for (std::int64_t i = 0; i < innings; ++i) {
    if (i > 0) side += ',';
    side += std::to_string(engine::rng_range_inclusive(rng, 0, 2));
  }
  return engine::join_text(side, "|", side);
}

}  // namespace

HistoryLeague::HistoryLeague(std::int64_t year) : db(db::Connection::open_memory()), builder(db) {
  db::apply_migrations(db);
  add_four_programs(builder);
  builder.add(league::GameRow{.year = year, .phase = "preseason"});
}

void HistoryLeague::add_drawn_history(std::uint64_t seed, std::int64_t first, std::int64_t last) {
  engine::Rng rng = engine::rng_from_seed(seed);
  // Ids pack program, class and twin: program 10, class 2023, twin 0 is 10 * 1000 + 23 * 2 + 0 =
  // 10046, which history_close_test names directly. With last = 2030, classes up to 2026 are
  // departed.
  for (league::Id program : kPrograms)
    for (std::int64_t hs_class = 2023; hs_class <= 2029; ++hs_class)
      for (std::int64_t twin = 0; twin < 2; ++twin)
        builder.add(league::Player{.id = program * 1000 + (hs_class - 2000) * 2 + twin,
                                   .program_id = program,
                                   .status = hs_class + 4 <= last ? "departed" : "rostered",
                                   .hs_class = hs_class});
  for (std::int64_t year = first; year <= last; ++year) {
    // Days count up within the year, so no two games share one: the 48 round-robin games take days
    // 0 to 47, then come two conference games and perhaps a regional.
    std::int64_t day = 0;
    auto play = [&](league::Id home, league::Id away, const char* stage) {
      const std::int64_t innings = engine::rng_range_inclusive(rng, 0, 3) == 0 ? 10 : 9;
      league::Game game{.year = year,
                        .day = day++,
                        .stage = std::string(stage),
                        .home_id = home,
                        .away_id = away,
                        .home_runs = engine::rng_range_inclusive(rng, 0, 8),
                        .away_runs = engine::rng_range_inclusive(rng, 0, 8)};
      if (engine::rng_range_inclusive(rng, 0, 5) > 0) game.linescore = linescore(rng, innings);
      builder.add(game);
    };
    for (int round = 0; round < 8; ++round)
      for (std::size_t a = 0; a < kPrograms.size(); ++a)
        for (std::size_t b = a + 1; b < kPrograms.size(); ++b)
          round % 2 == 0 ? play(kPrograms[a], kPrograms[b], "regular")
                         : play(kPrograms[b], kPrograms[a], "regular");

    std::array<std::int64_t, 4> finish{};
    for (std::size_t conference = 0; conference < 2; ++conference) {
      const league::Id top = kPrograms[conference * 2];
      const league::Id other = kPrograms[conference * 2 + 1];
      const bool swap = engine::rng_range_inclusive(rng, 0, 1) == 1;
      for (std::size_t i = 0; i < 2; ++i) {
        const league::Id program = kPrograms[conference * 2 + i];
        finish[conference * 2 + i] = engine::rng_range_inclusive(rng, 1, 6);
        // One program places first and the other second: without swap the top program compares
        // true != false and gets 1, with swap true != true and gets 2.
        builder.add(league::Season{.program_id = program,
                                   .year = year,
                                   .conf_rank = (program == top) != swap ? 1 : 2,
                                   .finish = kFinishes[finish[conference * 2 + i]]});
      }
      play(top, other, "conference");
    }
    if (finish[0] >= 2 && finish[2] >= 2) play(kPrograms[0], kPrograms[2], "regional");

    // Player seasons of everyone in school this year; the best WAR wins the national award.
    league::Id best = 0;
    // Lies below the lowest draw of -500, so the first player takes the lead; the strict
    // comparison then leaves a tie with the earlier player.
    std::int64_t best_war = -1'000'000;
    league::Id best_program = 0;
    for (league::Id program : kPrograms) {
      for (std::int64_t hs_class = 2023; hs_class <= 2029; ++hs_class) {
        // A class plays the four years after its own: in 2027 those are the classes 2023 to 2026,
        // eight players per program.
        if (year <= hs_class || year > hs_class + 4) continue;
        for (std::int64_t twin = 0; twin < 2; ++twin) {
          const league::Id player = program * 1000 + (hs_class - 2000) * 2 + twin;
          const std::int64_t war = engine::rng_range_inclusive(rng, -500, 4000);
          builder.add(league::PlayerSeason{
              .player_id = player,
              .year = year,
              .program_id = program,
              .counts = {{"pa", engine::rng_range_inclusive(rng, 60, 240)}, {"war", war}}});
          if (war > best_war) {
            best_war = war;
            best = player;
            best_program = program;
          }
        }
      }
    }
    builder.add(league::Award{
        .year = year, .kind = "player_of_year", .player_id = best, .program_id = best_program});
    // The year is closed: its league totals exist, so the upgrade pass keeps the drawn WAR.
    builder.add(league::LeagueYear{
        .year = year,
        .totals = engine::stats::serialize_league_totals(engine::stats::LeagueTotals{})});
  }
}

// Events are sorted by rowid, so a different order of writing shows as a difference; the other
// tables are sorted by key. Seventeen significant digits tell any two doubles apart, and the !
// flag lets SQLite print more than sixteen. The separators stay when the tables are empty, which
// gives three "--" lines.
std::string history_tables(db::Connection& connection) {
  return table_text(connection,
                    "SELECT scope, scope_id, player_id, year, picked_by FROM rushmore_faces "
                    "ORDER BY scope, scope_id, player_id") +
         "--\n" +
         table_text(connection,
                    "SELECT year, scope, scope_id, player_id, replaced_id, picked_by FROM "
                    "rushmore_events ORDER BY rowid") +
         "--\n" +
         table_text(connection,
                    "SELECT program_a, program_b, printf('%!.17g', weight), meetings, a_wins "
                    "FROM rivalry_heat "
                    "ORDER BY program_a, program_b") +
         "--\n" +
         table_text(connection,
                    "SELECT program_a, program_b, since, printf('%!.17g', heat) FROM rivalries "
                    "ORDER BY program_a, program_b");
}

}  // namespace app::test
