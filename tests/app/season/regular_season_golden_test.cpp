// A whole regular season of the shipped 310-program league from a fixed seed, played by the day
// loop with the player at program 1: every score, linescore, kept play log and box-score line is
// pinned by a digest per table, so no change of the engine or the day loop alters a result unseen.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "app/db/open_save_db.hpp"
#include "app/save/new_save.hpp"
#include "app/season/day_loop.hpp"
#include "engine/rules.hpp"
#include "engine/universe/shipped.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/table_text.hpp"

namespace app::season {
namespace {

constexpr std::uint64_t kSeed = 20270101;

struct Digest {
  const char* table;
  const char* sql;
  std::uint64_t expected;
};

TEST(RegularSeasonGolden, TheSameSeedPlaysTheSameSeason) {
  test::ScopedDataDir dir;
  const auto path = (dir.root() / "season.sqlite").string();
  auto connection = db::open_save_db(path);
  save::build_new_save(
      connection, "Golden", kSeed,
      engine::universe::load_shipped_universes(engine::universe::shipped_universes()[0]),
      engine::Rules{});
  connection.exec("UPDATE game SET user_program_id = 1, phase = 'regular_season'");
  simulate_through_day(connection, std::numeric_limits<std::int32_t>::max(), std::nullopt);

  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM games WHERE home_runs IS NULL"), 0);
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM games"), 8680);
  // The player's games keep their plays, and only they.
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM games WHERE plays IS NOT NULL"),
            connection.query_int("SELECT COUNT(*) FROM games WHERE 1 IN (home_id, away_id)"));

  const Digest digests[] = {
      {"games",
       "SELECT id, away_runs, home_runs, away_hits, home_hits, away_errors, home_errors, "
       "linescore, plays FROM games ORDER BY id",
       0xaa07d683f86c32feULL},
      {"batting_lines", "SELECT * FROM batting_lines ORDER BY game_id, program_id, slot",
       0x1c8834f32090b14dULL},
      {"pitching_lines", "SELECT * FROM pitching_lines ORDER BY game_id, program_id, seq",
       0x6ac58b0cb56425adULL},
  };
  for (const Digest& digest : digests) {
    const std::string text = test::table_text(connection, digest.sql);
    EXPECT_EQ(test::fnv1a(text), digest.expected)
        << digest.table << ": 0x" << std::hex << test::fnv1a(text);
  }
}

}  // namespace
}  // namespace app::season
