/*
 * Tests the storage side of mountain carving against an in-memory save. Each test seeds its own
 * faces and events on top of a shared set of players and one coach. The first runs
 * carve_rushmore_scopes in a transaction and compares the rows it leaves behind; the second calls
 * the loaders directly and checks their order and filtering.
 */
#include "app/history/carve_rushmore.hpp"

#include <gtest/gtest.h>

#include "app/history/rushmore_store.hpp"
#include "tests/app/history/history_league.hpp"
#include "tests/support/sql_rows.hpp"

namespace app::history {
namespace {

using engine::history::RushmoreCandidate;
using engine::history::Scope;
namespace league = test::league;

RushmoreCandidate qualifier(std::int64_t player, double score) {
  return {.player_id = player, .war = 4.0, .score = score, .seasons = 2};
}

// Players 1 to 9 and coach 1 cover each id that the faces, events and picks below refer to.
struct CarvingLeague : test::HistoryLeague {
  CarvingLeague() {
    for (league::Id id = 1; id <= 9; ++id)
      builder.add(league::Player{.id = id, .program_id = 10, .status = "departed"});
    builder.add(league::Coach{.id = 1, .program_id = 10});
  }
};

TEST(RushmoreCarvingStore, WritesArrivalsAndDeparturesScopeByScope) {
  CarvingLeague h;
  // Players 1 to 4 hold faces from 2028, player 3's by a pick of coach 1. Conference 2 gets no
  // candidates below, so its face has to go.
  h.builder.add({
      league::RushmoreFace{.scope = "national", .scope_id = 0, .player_id = 1, .year = 2028},
      league::RushmoreFace{.scope = "conference", .scope_id = 2, .player_id = 2, .year = 2028},
      league::RushmoreFace{
          .scope = "program", .scope_id = 10, .player_id = 3, .year = 2028, .picked_by = 1},
      league::RushmoreFace{.scope = "program", .scope_id = 10, .player_id = 4, .year = 2028},
  });
  // Player 6 was displaced from program 10's mountain by a pick.
  h.builder.add(league::RushmoreEvent{.year = 2028,
                                      .scope = "program",
                                      .scope_id = 10,
                                      .player_id = 3,
                                      .replaced_id = 6,
                                      .picked_by = 1});

  // Player 1 already has the national face and keeps its year 2028; player 6 joins him with 2030.
  engine::history::ScopeCandidates candidates;
  candidates[Scope::national()] = {qualifier(6, 0.9), qualifier(1, 0.5)};
  // Player 6 scores highest but stays off because a pick displaced him. Player 4 is still a
  // candidate, with more seasons but less war and a lower score than player 5, and loses his face
  // to him. Player 3 is no candidate here and keeps his face through the pick.
  candidates[Scope::program(10)] = {qualifier(6, 0.9),
                                    qualifier(5, 0.8),
                                    {.player_id = 4, .war = 1.0, .score = 0.7, .seasons = 3}};
  {
    // The inner block ends the transaction before the tables are read; without the commit its
    // writes would be rolled back there.
    db::Transaction transaction(h.db);
    carve_rushmore_scopes(transaction, 2030, candidates);
    transaction.commit();
  }

  using Face = std::tuple<std::string, std::int64_t, std::int64_t, std::int64_t,
                          std::optional<std::int64_t>>;
  EXPECT_EQ((test::rows_of<std::string, std::int64_t, std::int64_t, std::int64_t,
                           std::optional<std::int64_t>>(
                h.db,
                "SELECT scope, scope_id, player_id, year, picked_by FROM rushmore_faces "
                "ORDER BY scope, scope_id, player_id")),
            (std::vector<Face>{{"national", 0, 1, 2028, std::nullopt},
                               {"national", 0, 6, 2030, std::nullopt},
                               {"program", 10, 3, 2028, 1},
                               {"program", 10, 5, 2030, std::nullopt}}));
  using Event = std::tuple<std::int64_t, std::string, std::int64_t, std::int64_t,
                           std::optional<std::int64_t>, std::optional<std::int64_t>>;
  // Rowid order shows the order of writing, national before program. Player 2's departure leaves
  // no event, as nobody took his place, and the year filter leaves out the pick seeded for 2028.
  EXPECT_EQ((test::rows_of<std::int64_t, std::string, std::int64_t, std::int64_t,
                           std::optional<std::int64_t>, std::optional<std::int64_t>>(
                h.db,
                "SELECT year, scope, scope_id, player_id, replaced_id, picked_by "
                "FROM rushmore_events WHERE year = 2030 ORDER BY rowid")),
            (std::vector<Event>{{2030, "national", 0, 6, std::nullopt, std::nullopt},
                                {2030, "program", 10, 5, 4, std::nullopt}}));
}

TEST(RushmoreCarvingStore, ReadsFacesInScopeOrderAndTheBarredOfOneMountain) {
  CarvingLeague h;
  // The national row has scope_id 7 and must still load as Scope::national(). The program rows go
  // in first, so the expected scope order can't come from insertion.
  h.builder.add({
      league::RushmoreFace{.scope = "program", .scope_id = 10, .player_id = 2, .year = 2029},
      league::RushmoreFace{
          .scope = "program", .scope_id = 10, .player_id = 5, .year = 2028, .picked_by = 1},
      league::RushmoreFace{.scope = "national", .scope_id = 7, .player_id = 1, .year = 2030},
      league::RushmoreFace{.scope = "conference", .scope_id = 1, .player_id = 1, .year = 2030},
  });
  // Player 3 alone ends up barred: his two events collapse into one set entry, player 2 has a face
  // again, player 7's event has no picked_by, and player 8 was displaced from program 11's
  // mountain.
  h.builder.add({
      league::RushmoreEvent{
          .scope = "program", .scope_id = 10, .player_id = 5, .replaced_id = 3, .picked_by = 1},
      league::RushmoreEvent{
          .scope = "program", .scope_id = 10, .player_id = 5, .replaced_id = 3, .picked_by = 1},
      // Picked back onto the mountain: no longer barred.
      league::RushmoreEvent{
          .scope = "program", .scope_id = 10, .player_id = 5, .replaced_id = 2, .picked_by = 1},
      // Automatic replacements and other mountains bar nobody here.
      league::RushmoreEvent{.scope = "program", .scope_id = 10, .player_id = 6, .replaced_id = 7},
      league::RushmoreEvent{
          .scope = "program", .scope_id = 11, .player_id = 6, .replaced_id = 8, .picked_by = 1},
  });
  const MountainFaces faces = load_rushmore_faces(h.db);
  std::vector<Scope> scopes;
  for (const auto& [scope, list] : faces) scopes.push_back(scope);
  EXPECT_EQ(scopes,
            (std::vector<Scope>{Scope::national(), Scope::conference(1), Scope::program(10)}));
  // Player 5 comes first despite his higher id and later insertion; he has both the earlier year
  // and the pick.
  EXPECT_EQ(faces.at(Scope::program(10)),
            (std::vector<engine::history::MountainFace>{{5, 1}, {2, std::nullopt}}));
  EXPECT_EQ(load_replaced_faces(h.db, Scope::program(10)), (std::set<std::int64_t>{3}));
  EXPECT_TRUE(mountains_exist(h.db));
}

}  // namespace
}  // namespace app::history
