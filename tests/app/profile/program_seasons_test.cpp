// program_history and season_review through the dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/history/program_seasons_store.hpp"
#include "engine/join_text.hpp"
#include "tests/app/profile/profile_league.hpp"

namespace app::profile {
namespace {

using test::kSaveYear;
using namespace test::league;

// A failed reply is recorded with its error text but doesn't stop the test, so the caller goes on
// with whatever value came back.
Json ask_ok(AppContext& context, const char* command, const Json& args = Json::object()) {
  const dispatch::Reply reply = test::ask(context, command, args);
  EXPECT_TRUE(reply.ok) << reply.error;
  return reply.value;
}

// Values keep the list's order, so comparing a column checks the sorting as well as the contents.
// A null under the key throws, so ask only for keys that hold a number in every row.
std::vector<std::int64_t> column(const Json& list, const char* key) {
  std::vector<std::int64_t> out;
  for (const auto& item : list) out.push_back(item[key].get<std::int64_t>());
  return out;
}

// Each season carries its own conference, so 2025 reads S while 2026 reads N. Runs are summed from
// Alder's side of each game: 2026 gives 6 + 9 = 15 for and 2 + 4 = 6 against, and game 3 adds
// nothing because it has no score.
TEST(ProgramHistory, NewestFirstWithRunsCoachAndClassRank) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder builder(connection);
  builder.add(Conference{2, "South", "S"});
  builder.add({Season{.year = 2025, .finish = "regional", .conference_id = 2, .rpi_rank = 40},
               Season{.year = 2026, .w = 40, .l = 18}});
  // Dunn is at program 1 now, yet 2026 must show no coach: a season's coach comes from that year's
  // evaluation, and only 2025 has one.
  builder.add({Coach{.id = 5, .program_id = 1, .first_name = "Dee", .last_name = "Dunn"},
               Coach{.id = 6, .first_name = "Old", .last_name = "Hand"}});
  builder.add(Evaluation{.coach_id = 6, .year = 2025});
  builder.add(
      {Game{.id = 1, .year = 2026, .home_id = 1, .away_id = 2, .home_runs = 6, .away_runs = 2},
       Game{.id = 2,
            .year = 2026,
            .stage = "regional",
            .home_id = 2,
            .away_id = 1,
            .home_runs = 4,
            .away_runs = 9},
       Game{.id = 3, .year = 2026, .home_id = 1, .away_id = 2},
       Game{.id = 4, .year = 2025, .home_id = 2, .away_id = 1, .home_runs = 1, .away_runs = 0}});
  // A ranked recruit committed to Alder in 2026.
  Player recruit{.id = 9, .program_id = 1, .status = "recruit", .hs_class = 2026};
  // One ranked commitment is enough to give the 2026 class rank 1; 2025 has none, so its class
  // rank stays null.
  recruit.national_rank = 12;
  builder.add(recruit).add(Commitment{.recruit_id = 9, .year = 2026});

  const Json history = ask_ok(context, "program_history", {{"programId", 1}});
  EXPECT_EQ(column(history, "year"), (std::vector<std::int64_t>{2026, 2025}));
  // The whole text is compared, so adding, renaming or moving a field in the reply fails here.
  EXPECT_EQ(history[0].dump(),
            R"({"program_id":1,"school":"Alder","conference":"N","year":2026,"w":40,"l":18,)"
            R"("conf_w":15,"conf_l":10,"conf_rank":1,"rpi_rank":null,"class_rank":1,)"
            R"("finish":"none","prestige_before":50,"prestige_after":50,"runs_for":15,)"
            R"("runs_against":6,"coach_id":null,"coach":null})");
  EXPECT_EQ(history[1]["conference"], "S");
  EXPECT_EQ(history[1]["runs_for"], 0);
  EXPECT_EQ(history[1]["runs_against"], 1);
  EXPECT_EQ(history[1]["coach_id"], 6);
  EXPECT_EQ(history[1]["coach"], "Old Hand");
  EXPECT_TRUE(history[1]["class_rank"].is_null());
  // An unknown or negative program id is answered with an empty list, not with an error.
  EXPECT_EQ(ask_ok(context, "program_history", {{"programId", 9999}}), Json::array());
  EXPECT_EQ(ask_ok(context, "program_history", {{"programId", -3}}), Json::array());

  // The one season the preview reads is that year's entry, class rank included.
  for (const Json& entry : history) {
    // This loads a single year by another route than the list, so both must build the same entry.
    const auto one = history::load_program_season(connection, 1, entry["year"].get<std::int64_t>());
    ASSERT_TRUE(one.has_value()) << entry["year"];
    EXPECT_EQ(history::season_row_json(*one), entry);
  }
  // A year without a season row, or a program that has none, gives no value instead of a zeroed
  // season.
  EXPECT_FALSE(history::load_program_season(connection, 1, 2024).has_value());
  EXPECT_FALSE(history::load_program_season(connection, 9999, 2026).has_value());
}

TEST(SeasonReview, FurthestFinishFirstThenRpiRankWithUnrankedLast) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder builder(connection);
  for (Id id = 3; id <= 7; ++id)
    builder.add(Program{.id = id, .school = engine::join_text("P", std::to_string(id))});
  // Seven programs exist by now, but the review lists season rows, so it is still empty.
  EXPECT_EQ(ask_ok(context, "season_review"), Json::array());  // before the rows exist
  // The rows go in by descending program id, so insertion order can't pass for the sort: 6 is
  // added before 3 but must come after it. Program 1's title belongs to the year before and must
  // not appear.
  builder.add({Season{.program_id = 7, .year = kSaveYear, .rpi_rank = 998},
               Season{.program_id = 6, .year = kSaveYear},
               Season{.program_id = 5, .year = kSaveYear, .finish = "champion", .rpi_rank = 30},
               Season{.program_id = 4, .year = kSaveYear, .finish = "bogus", .rpi_rank = 1000},
               Season{.program_id = 3, .year = kSaveYear},
               Season{.program_id = 2, .year = kSaveYear, .finish = "super", .rpi_rank = 2},
               Season{.program_id = 1, .year = kSaveYear - 1, .finish = "champion"}});
  const Json review = ask_ok(context, "season_review");
  // 998 before the unranked (999), 1000 after them; unranked by program id.
  EXPECT_EQ(column(review, "program_id"), (std::vector<std::int64_t>{5, 2, 7, 3, 6, 4}));
  // Program 4 was stored with an unknown finish, which is both ranked and written as none.
  EXPECT_EQ(review[5]["finish"], "none");
  for (const auto& row : review) EXPECT_TRUE(row["class_rank"].is_null());
}

// The review sums a whole year's games at once; each program's runs are those its history
// gives for the year: both sides, every stage, played games of that year only.
TEST(SeasonReview, RunsAreThoseOfEachProgramsHistory) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder builder(connection);
  // Cedar has a season but no games, so its sums must come out as 0, not null.
  builder.add(Program{.id = 3, .school = "Cedar"});
  builder.add(
      {Season{.program_id = 1, .year = kSaveYear}, Season{.program_id = 2, .year = kSaveYear},
       Season{.program_id = 3, .year = kSaveYear}, Season{.program_id = 1, .year = kSaveYear - 1}});
  // Game 4 is last year's; counting it would raise Alder's runs against from 9 to 16. Game 5 has
  // only a home score, which adds 3 to Birch's runs for and 3 to Alder's against.
  builder.add(
      {Game{.id = 1, .year = kSaveYear, .home_id = 1, .away_id = 2, .home_runs = 6, .away_runs = 2},
       Game{.id = 2,
            .year = kSaveYear,
            .stage = "regional",
            .home_id = 2,
            .away_id = 1,
            .home_runs = 4,
            .away_runs = 9},
       Game{.id = 3, .year = kSaveYear, .home_id = 1, .away_id = 2},
       Game{.id = 4, .year = kSaveYear - 1, .home_id = 2, .away_id = 1, .home_runs = 7},
       Game{.id = 5, .year = kSaveYear, .home_id = 2, .away_id = 1, .home_runs = 3}});
  const Json review = ask_ok(context, "season_review");
  ASSERT_EQ(review.size(), 3u);
  for (const Json& row : review) {
    const auto id = row["program_id"].get<std::int64_t>();
    const auto own = history::load_program_season(connection, id, kSaveYear);
    // Stops before the dereferences below if the year's season can't be loaded.
    ASSERT_TRUE(own.has_value()) << id;
    EXPECT_EQ(row["runs_for"], own->runs_for) << id;
    EXPECT_EQ(row["runs_against"], own->runs_against) << id;
  }
  // A game with one score counts its scored side.
  const auto runs = [&](std::int64_t id) {
    for (const Json& row : review)
      if (row["program_id"] == id) return std::pair{row["runs_for"], row["runs_against"]};
    // A program absent from the review yields a pair of nulls, so the comparison fails instead of
    // reading a row that isn't there.
    return std::pair{Json(), Json()};
  };
  // The loop above only shows that two calculations agree; these totals are worked by hand. Alder
  // scores 6 + 9 = 15 and allows 2 + 4 + 3 = 9, and Birch has the same figures reversed.
  EXPECT_EQ(runs(1), std::pair(Json(15), Json(9)));
  EXPECT_EQ(runs(2), std::pair(Json(9), Json(15)));
  EXPECT_EQ(runs(3), std::pair(Json(0), Json(0)));
}

}  // namespace
}  // namespace app::profile
