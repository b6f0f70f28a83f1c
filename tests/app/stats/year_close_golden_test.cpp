// A whole year closed from simulated games: the same seed gives the same totals, WAR, awards,
// finalists and season bests, pinned by a digest of the stored rows.
#include <gtest/gtest.h>

#include <string>

#include "app/season/write_game_result.hpp"
#include "app/stats/close_season_statistics_step.hpp"
#include "app/stats/league_days_store.hpp"
#include "app/stats/season_awards_step.hpp"
#include "bench/average_sides.hpp"
#include "engine/sim/game.hpp"
#include "tests/app/stats/stats_league.hpp"

namespace app::stats {
namespace {

using test::kStatsYear;
using test::StatsLeague;
namespace league = test::league;

// The digest at the end of the file holds for this seed only.
constexpr std::uint64_t kSeed = 20270611;
constexpr league::Id kPrograms[] = {10, 11, 20, 21};

// The listed players need roster rows before any result is written for them. Class years are
// spread by id: a lineup hitter gets 2024 to 2026, a reliever 2024 to 2027, and the whole bench is
// 2026, so there are freshmen for the freshman award.
void add_side(StatsLeague& s, const engine::sim::Side& side, league::Id program) {
  auto add = [&](std::int64_t id, engine::Position position, std::int64_t hs_class) {
    s.player(id, program, std::string(engine::position_name(position)), hs_class);
  };
  for (const auto& entry : side.lineup)
    add(entry.hitter.id, entry.hitter.listed, 2024 + entry.hitter.id % 3);
  for (const auto& hitter : side.bench) add(hitter.id, hitter.listed, 2026);
  add(side.starter.id, side.starter.listed, 2025);
  for (const auto& pitcher : side.bullpen) add(pitcher.id, pitcher.listed, 2024 + pitcher.id % 4);
}

// Four programs, each pair meeting ten times; ten more games in a regional.
std::string close_simulated_year() {
  StatsLeague s;
  // The sides draw from stream 0. Games are numbered from 1, so none of them shares this stream.
  engine::Rng hands = engine::derive_stream(kSeed, engine::kTagGame, {0});
  std::map<league::Id, engine::sim::Side> sides;
  for (league::Id program : kPrograms) {
    sides[program] = corvane_bench::average_side(hands, program * 100);
    add_side(s, sides[program], program);
  }
  db::Transaction transaction(s.db);
  league::Id game = 0;
  // The game row goes in before its result. Each game has a stream derived from its own id, so its
  // random numbers don't depend on how many the earlier games used. The simulator takes the away
  // side first.
  auto play = [&](league::Id home, league::Id away, const std::string& stage) {
    s.game(++game, home, away, kStatsYear, stage);
    engine::Rng rng =
        engine::derive_stream(kSeed, engine::kTagGame, {static_cast<std::uint64_t>(game)});
    const auto result = engine::sim::simulate_game(sides.at(away), sides.at(home), true, rng);
    season::write_game_result(
        transaction, {.id = game, .stage = stage, .home_id = home, .away_id = away}, result, false);
  };
  // Six pairs over ten rounds make games 1 to 60. The home side alternates with the round, so each
  // program hosts five of the ten; the regional games are then 61 to 70.
  for (int round = 0; round < 10; ++round)
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = i + 1; j < 4; ++j)
        play(round % 2 ? kPrograms[i] : kPrograms[j], round % 2 ? kPrograms[j] : kPrograms[i],
             "regular");
  for (int n = 0; n < 10; ++n) play(10, 21, "regional");
  // The players' sums the day loop keeps with its games, which the close reads.
  refresh_year_day_totals(transaction, kStatsYear);
  close_season_statistics(transaction, kStatsYear);
  season_awards_step(transaction, kStatsYear);
  transaction.commit();

  std::string dump;
  // Awards and finalists are read in rowid order, so the order they were inserted in is pinned
  // along with their contents.
  for (const char* sql :
       {"SELECT year, totals FROM league_years",
        "SELECT player_id, program_id, pa, p_outs, war, war_fld, war_arm, war_frm "
        "FROM player_seasons ORDER BY player_id, program_id",
        "SELECT kind, conference_id, team, slot, player_id, program_id FROM awards ORDER BY rowid",
        "SELECT kind, conference_id, rank, player_id FROM award_finalists ORDER BY rowid",
        "SELECT stat, player_id, value FROM season_bests ORDER BY stat"}) {
    auto query = s.db.prepare(sql);
    while (query.step()) {
      for (int c = 0; c < sqlite3_column_count(query.handle()); ++c)
        dump += (query.is_null(c) ? std::string("NULL") : query.column_text(c)) + "|";
      dump += "\n";
    }
    dump += "--\n";
  }
  return dump;
}

// Hashes unsigned bytes with wrapping 64-bit arithmetic, so the digest doesn't depend on whether
// plain char is signed.
std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ULL;
  return hash;
}

TEST(YearCloseGolden, SameSeedSameTotalsWarAwardsAndFinalists) {
  const std::string first = close_simulated_year();
  // A second run in the same process catches results that vary between runs; the digest below
  // catches results that changed since it was recorded.
  EXPECT_EQ(close_simulated_year(), first);
  // Every kind of award was given, and every hitter and pitcher of the year has a WAR.
  for (const char* kind : {"player_of_year", "pitcher_of_year", "freshman_of_year", "all_american",
                           "all_conference", "gold_glove", "silver_slugger"})
    EXPECT_NE(first.find(std::string(kind) + "|"), std::string::npos) << kind;
  EXPECT_EQ(first.find("NULL|NULL|NULL"), std::string::npos);
  // A mismatch prints the whole dump, which shows the rows behind the new digest.
  EXPECT_EQ(fnv1a(first), 0x246df6948a9bda9dULL) << first;
}

}  // namespace
}  // namespace app::stats
