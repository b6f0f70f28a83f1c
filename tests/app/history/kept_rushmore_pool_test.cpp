// The mountain pool kept for an open save: on a save of four drawn closed years every scope's
// ranking and seasons drawn from the kept pool are those a pool built afresh gives, a change to
// any row the pool reads is seen by the next read, and writes of other rows keep the pool.
#include "app/history/kept_rushmore_pool.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/history/rushmore_pool_store.hpp"
#include "engine/history/rushmore_scoring.hpp"
#include "tests/app/history/history_league.hpp"

namespace app::history {
namespace {

using engine::history::Scope;

// Fixed, so every run draws the same league. The tests lean on that: one needs more than 100 lines
// of rankings, and another needs each of its changes to alter some ranking.
constexpr std::uint64_t kSeed = 20270601;

// Program 21 has no scope of its own here, so the WAR change made to one of its seasons can only
// show through a wider scope or another listed program.
const std::vector<Scope> kScopes = {Scope::national(),  Scope::conference(1), Scope::conference(2),
                                    Scope::program(10), Scope::program(11),   Scope::program(20)};
// An empty entry ranks with no year given; the others are the last three of the four drawn years,
// 2027 to 2030.
const std::vector<std::optional<std::int64_t>> kAsOf = {std::nullopt, 2028, 2029, 2030};

// Every candidate of every scope and year, with each one's seasons in the scope; the decimals
// in hexadecimal, so a last bit counts.
std::string rankings_text(std::span<const engine::history::RushmoreCandidate> candidates,
                          const FaceContext& context) {
  std::ostringstream text;
  text << std::hexfloat;
  for (const engine::history::RushmoreCandidate& c : candidates) {
    text << c.player_id << ' ' << c.war << ' ' << c.honor_points << ' ' << c.finish_bonus << ' '
         << c.first << '-' << c.last << ' ' << c.program_id << ' ' << c.score << ' ' << c.seasons
         << " :";
    // A candidate with no entry in the context gets nothing after its colon, so seasons missing on
    // one side only make the two texts differ.
    if (const auto found = context.seasons.find(c.player_id); found != context.seasons.end())
      for (const engine::history::RushmoreSeason* season : found->second)
        text << ' ' << season->year << '/' << season->program_id << '/' << season->awards.size();
    // One line per candidate, which lets a test count candidates by counting newlines.
    text << '\n';
  }
  return text.str();
}

// Takes the pool once and reads all 24 rankings from it, six scopes by four years. The loops must
// run in the same order as those of fresh_rankings, since the two texts are compared whole.
std::string kept_rankings(db::Connection& connection) {
  const std::shared_ptr<RushmorePool> pool = current_rushmore_pool(connection);
  std::string text;
  for (const Scope& scope : kScopes)
    for (const auto as_of : kAsOf)
      text += rankings_text(pool->ranked(scope, as_of), pool->face_context(scope));
  return text;
}

// The yardstick: candidates and face contexts are built from the tables on each call, without
// asking for the kept pool.
std::string fresh_rankings(db::Connection& connection) {
  const engine::history::CandidatePool pool = build_rushmore_candidates(connection);
  std::string text;
  for (const Scope& scope : kScopes)
    for (const auto as_of : kAsOf)
      text += rankings_text(engine::history::rushmore_scope_candidates(pool, as_of, scope),
                            build_face_context(connection, pool.seasons, scope));
  return text;
}

// The reference is declared after the league it binds to, because members are initialised in
// declaration order. The constructor's body runs once both are ready and fills the years 2027 to
// 2030.
struct DrawnSave {
  DrawnSave() { league.add_drawn_history(kSeed, 2027, 2030); }
  test::HistoryLeague league;
  db::Connection& db = league.db;
};

TEST(KeptRushmorePool, RanksEveryScopeAsAFreshPoolDoes) {
  DrawnSave save;
  const std::string fresh = fresh_rankings(save.db);
  // Two empty texts would compare equal, so the league must first prove it has enough candidates
  // to rank.
  ASSERT_GT(std::count(fresh.begin(), fresh.end(), '\n'), 100);
  const std::shared_ptr<RushmorePool> kept = current_rushmore_pool(save.db);
  EXPECT_EQ(kept_rankings(save.db), fresh);
  EXPECT_EQ(current_rushmore_pool(save.db), kept);  // asked again, the same pool
  // Ranking every scope once must not disturb the pool, so a second pass has to give the same
  // text.
  EXPECT_EQ(kept_rankings(save.db), fresh);
}

// The changes build on one another and their order matters: the award taken back is the row with
// the highest rowid, the one the entry before it inserted.
TEST(KeptRushmorePool, AChangeToAnyRowThePoolReadsIsSeen) {
  DrawnSave save;
  const struct {
    const char* what;
    const char* sql;
  } changes[] = {
      {"a young player leaves",
       "UPDATE players SET status = 'departed' WHERE id = (SELECT MIN(player_id) FROM "
       "player_seasons WHERE player_id IN (SELECT id FROM players WHERE status = 'rostered'))"},
      {"a class is moved back",
       "UPDATE players SET hs_class = 2020 WHERE id = (SELECT MAX(player_id) FROM player_seasons "
       "WHERE player_id IN (SELECT id FROM players WHERE status = 'rostered'))"},
      {"a player is taken out of the pool",
       "UPDATE players SET status = 'recruit' WHERE id = (SELECT player_id FROM player_seasons "
       "WHERE war IS NOT NULL AND player_id IN (SELECT id FROM players WHERE status = "
       "'departed') ORDER BY war DESC LIMIT 1)"},
      {"an award is given",
       "INSERT INTO awards (year, kind, conference_id, team, player_id, program_id) SELECT year, "
       "'gold_glove', NULL, 1, player_id, program_id FROM player_seasons WHERE program_id = 11 "
       "AND year = 2028 ORDER BY player_id LIMIT 1"},
      {"the award is taken back",
       "DELETE FROM awards WHERE rowid = (SELECT MAX(rowid) FROM awards)"},
      {"a finish is changed",
       "UPDATE seasons SET finish = CASE finish WHEN 'champion' THEN 'none' ELSE 'champion' END "
       "WHERE program_id = 20 AND year = 2028"},
      {"a season's WAR is changed",
       "UPDATE player_seasons SET war = COALESCE(war, 0) + 9000 WHERE (player_id, year) = "
       "(SELECT player_id, year FROM player_seasons WHERE program_id = 21 ORDER BY player_id, "
       "year LIMIT 1)"},
      {"a season is dropped",
       "DELETE FROM player_seasons WHERE (player_id, year) = (SELECT player_id, year FROM "
       "player_seasons ORDER BY war DESC LIMIT 1)"},
      {"a program changes conference", "UPDATE programs SET conference_id = 2 WHERE id = 11"},
  };
  std::string before = fresh_rankings(save.db);
  // Besides checking the start, this read leaves a pool in place, so the first change meets one
  // that is already kept. The read at the end of each round does the same for the next change.
  EXPECT_EQ(kept_rankings(save.db), before);
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    save.db.exec(change.sql);
    const std::string after = fresh_rankings(save.db);
    // If a change altered no ranking, a stale pool would pass the next check unnoticed. Comparing
    // inside ASSERT_TRUE keeps the long texts out of the failure message.
    ASSERT_TRUE(after != before) << "the change changes no ranking";
    EXPECT_TRUE(kept_rankings(save.db) == after);
    before = after;
  }
}

TEST(KeptRushmorePool, WritesOfOtherRowsKeepItAndATransactionNeverLeavesItsOwn) {
  DrawnSave save;
  // Holding this pointer keeps the first pool alive, so a later pool cannot reuse its address and
  // the pointer comparisons below really tell one pool from another.
  const std::shared_ptr<RushmorePool> kept = current_rushmore_pool(save.db);
  // A game day's rows, and player columns the pool does not read.
  save.league.builder.add(test::league::Game{.year = 2031, .day = 3, .home_id = 10, .away_id = 11});
  // Status, hs_class and conference_id are written with the values they already hold: naming a
  // column the pool reads must not replace the pool while its value stays the same.
  save.db.exec(
      "UPDATE players SET first_name = 'Moved', status = status, hs_class = hs_class; "
      "UPDATE programs SET prestige = prestige + 1, conference_id = conference_id");
  EXPECT_EQ(current_rushmore_pool(save.db), kept);

  const std::string kept_text = kept_rankings(save.db);
  {
    // Never committed, so leaving the block undoes the write.
    db::Transaction transaction(save.db);
    // Turning the sign of every WAR upsets the rankings, so a pool kept from before the write
    // cannot match by chance.
    save.db.exec("UPDATE player_seasons SET war = -war");
    const std::shared_ptr<RushmorePool> inside = current_rushmore_pool(save.db);
    EXPECT_NE(inside, kept);
    EXPECT_EQ(kept_rankings(save.db), fresh_rankings(save.db));
    EXPECT_NE(kept_rankings(save.db), kept_text);
  }  // rolled back
  // The very pool from before the transaction must be back, not the one built inside it from rows
  // that no longer exist.
  EXPECT_EQ(current_rushmore_pool(save.db), kept);
  EXPECT_EQ(kept_rankings(save.db), fresh_rankings(save.db));
}

}  // namespace
}  // namespace app::history
