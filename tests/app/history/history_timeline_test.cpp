// history_timeline through the dispatcher.
#include <string>
#include <vector>

#include "app/db/kept_value.hpp"
#include "tests/app/history/history_views.hpp"

namespace app::history {
namespace {

using namespace test::league;

// Keeps the reply's order, so comparing the result checks the ranking as well as the members.
std::vector<Id> program_ids(const Json& lines) {
  std::vector<Id> ids;
  for (const Json& line : lines) ids.push_back(line["program_id"]);
  return ids;
}

// Joins each story as "label: title" in reply order, so one comparison checks both text and order.
std::vector<std::string> titles(const Json& stories) {
  std::vector<std::string> out;
  for (const Json& story : stories)
    out.push_back(story["label"].get<std::string>() + ": " + story["title"].get<std::string>());
  return out;
}

TEST(HistoryTimeline, EmptySaveGivesNoYears) {
  test::ScopedDataDir dir;
  AppContext context;
  test::open_history_save(context);
  EXPECT_EQ(test::call(context, "history_timeline").dump(), "[]");
}

// Seeds a decided year, 2027, and an undecided one, 2028, then makes one call and checks the reply
// field by field. The season bests of 2024 to 2026 and the award of 2029 belong to years without
// season rows and must add no entry of their own.
TEST(HistoryTimeline, EachYearWithItsChampionsFinalSiteAwardsAndStories) {
  test::ScopedDataDir dir;
  AppContext context;
  test::LeagueBuilder builder(test::open_history_save(context));
  builder.add(Program{.id = 12, .conference_id = 1, .school = "Elm"});
  builder.add({Player{.id = 1, .program_id = 10, .first_name = "Jo", .last_name = "Day"},
               Player{.id = 2, .program_id = 11, .first_name = "Al", .last_name = "Roe"}});
  // 2027, the league's first year: Alder State beat Birch College in the final series; three
  // more programs reached the final site, Cedar Tech without an RPI rank.
  builder.add({Season{.program_id = 10, .year = 2027, .finish = "champion", .rpi_rank = 5},
               Season{.program_id = 11, .year = 2027, .finish = "finals", .rpi_rank = 1},
               Season{.program_id = 12, .year = 2027, .finish = "cws", .rpi_rank = 7},
               Season{.program_id = 20, .year = 2027, .finish = "cws"},
               Season{.program_id = 21, .year = 2027, .finish = "cws", .rpi_rank = 40}});
  builder.add(PreseasonRank{.year = 2027, .program_id = 20, .rank = 1});
  builder.add(Bracket{.id = 1, .year = 2027, .stage = "final", .number = 1, .champion_id = 10});
  // Alder State (10) wins 5-3 at home, loses 6-2 away and wins 4-1 away, which makes 2-1. The
  // fourth game has no runs set and so stands for one not played.
  builder.add({Game{.year = 2027,
                    .day = 80,
                    .stage = "final",
                    .bracket_id = 1,
                    .home_id = 10,
                    .away_id = 11,
                    .home_runs = 5,
                    .away_runs = 3},
               Game{.year = 2027,
                    .day = 81,
                    .stage = "final",
                    .bracket_id = 1,
                    .home_id = 11,
                    .away_id = 10,
                    .home_runs = 6,
                    .away_runs = 2},
               Game{.year = 2027,
                    .day = 82,
                    .stage = "final",
                    .bracket_id = 1,
                    .home_id = 11,
                    .away_id = 10,
                    .home_runs = 1,
                    .away_runs = 4},
               Game{.year = 2027,
                    .day = 83,
                    .stage = "final",
                    .bracket_id = 1,
                    .home_id = 10,
                    .away_id = 11}});
  // 2028: the series never decided; a final bracket without a champion row counts for nothing.
  builder.add({Season{.program_id = 10, .year = 2028, .finish = "finals"},
               Season{.program_id = 11, .year = 2028, .finish = "cws"}});
  // Only the national single awards are shown; 2029 has no season rows yet. (Dogwood stands in
  // for Birch as the awards' school: award rows need a school with both colours.)
  builder.add({Award{.year = 2027, .kind = "player_of_year", .player_id = 1, .program_id = 10},
               Award{.year = 2027,
                     .kind = "player_of_year",
                     .conference_id = 1,
                     .player_id = 2,
                     .program_id = 21},
               Award{.year = 2027, .kind = "all_american", .player_id = 2, .program_id = 21},
               Award{.year = 2027, .kind = "freshman_of_year", .player_id = 2, .program_id = 21},
               Award{.year = 2029, .kind = "player_of_year", .player_id = 1, .program_id = 10}});
  // Home runs: 20, 22, 24 set the record; 25 in 2027 breaks it.
  for (std::int64_t year = 2024; year <= 2027; ++year)
    builder.add(SeasonBest{.year = year,
                           .stat = "hr",
                           .player_id = year == 2027 ? 1 : 2,
                           .program_id = year == 2027 ? 10 : 11,
                           .value = 20 + 2 * (year - 2024) - (year == 2027 ? 1 : 0)});

  // The long-shot story takes its name for the final site from here. The statement is an update,
  // so it relies on the save already having its game row.
  context.session.open->connection.exec(
      R"(UPDATE game SET naming = '{"series_trip": "the Falls"}')");

  const Json years = test::call(context, "history_timeline");
  ASSERT_EQ(years.size(), 2u);
  const Json& y2028 = years[0];
  EXPECT_EQ(y2028["year"], 2028);
  EXPECT_TRUE(y2028["champion"].is_null());
  EXPECT_TRUE(y2028["final_series"].is_null());
  // The finish "finals" is enough to be runner-up, even with no champion and no series result.
  EXPECT_EQ(y2028["runner_up"]["program_id"], 10);
  EXPECT_EQ(program_ids(y2028["omaha"]), (std::vector<Id>{10, 11}));
  EXPECT_EQ(y2028["awards"].dump(), "[]");

  const Json& y2027 = years[1];
  EXPECT_EQ(y2027["champion"].dump(),
            R"({"program_id":10,"school":"Alder State","conference":"LAKE","w":30,"l":20,)"
            R"("conf_w":15,"conf_l":10,"rpi_rank":5,"finish":"champion"})");
  EXPECT_EQ(y2027["runner_up"]["program_id"], 11);
  EXPECT_EQ(y2027["final_series"], "2-1") << "the unplayed game counts for neither side";
  // Champion first, then the finalist, then the "cws" programs by RPI rank: 12 with 7, 21 with 40,
  // and 20 last because it has no rank.
  EXPECT_EQ(program_ids(y2027["omaha"]), (std::vector<Id>{10, 11, 12, 21, 20}));
  EXPECT_EQ(y2027["rpi_top"]["program_id"], 11);
  EXPECT_EQ(y2027["preseason_top"]["program_id"], 20);
  // Of the four 2027 awards, the one tied to conference 1 and the all_american are left out.
  ASSERT_EQ(y2027["awards"].size(), 2u);
  EXPECT_EQ(y2027["awards"][0]["kind"], "player_of_year");
  EXPECT_EQ(y2027["awards"][0]["player_id"], 1);
  EXPECT_EQ(y2027["awards"][1]["kind"], "freshman_of_year");
  EXPECT_TRUE(y2027["awards"][0].contains("colors") && y2027["awards"][0].contains("extra_stats"));
  // Dogwood is the long shot with rank 40, while Cedar Tech, without a rank, is passed over. The
  // season rows leave wins and losses unset, so the programs share 30-20 and the tie goes to Alder
  // State.
  EXPECT_EQ(titles(y2027["stories"]),
            (std::vector<std::string>{
                "National champion: Alder State wins the national title",
                "Record book: Jo Day sets the season home run record with 25",
                "Long shot: Dogwood University reaches the Falls from No. 40 in the RPI",
                "Best record: Alder State goes 30-20"}));
  EXPECT_EQ(y2027["stories"][0].dump(),
            R"({"label":"National champion","title":"Alder State wins the national title",)"
            R"("detail":null,"program_id":10,"player_id":null})");
  // The loop above gives 20, 22 and 24, then 20 + 6 - 1 = 25 for 2027, so the mark broken is the
  // 24 of 2026.
  EXPECT_EQ(y2027["stories"][1]["detail"], "Alder State \u00b7 old mark 24, 2026");
  EXPECT_EQ(y2027["stories"][1]["player_id"], 1);
}

// The reply is kept as text: a write to any table it shows beyond the season rows (those are
// in kept_history_seasons_test) is seen by the next call, as a reply built with nothing kept.
TEST(HistoryTimeline, TheKeptReplySeesEveryWriteToWhatItShows) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_history_save(context);
  test::LeagueBuilder builder(connection);
  // Player 1 holds the record and player 2 the award, so a change to either name shows in the
  // reply. Program 21's RPI rank of 40 below brings in the long-shot story, which the change of
  // the site's name needs.
  builder.add({Player{.id = 1, .program_id = 10, .first_name = "Jo", .last_name = "Day"},
               Player{.id = 2, .program_id = 21, .first_name = "Al", .last_name = "Roe"}});
  builder.add({Season{.program_id = 10, .year = 2027, .finish = "champion", .rpi_rank = 5},
               Season{.program_id = 11, .year = 2027, .finish = "finals", .rpi_rank = 1},
               Season{.program_id = 21, .year = 2027, .finish = "cws", .rpi_rank = 40}});
  builder.add(Bracket{.id = 1, .year = 2027, .stage = "final", .number = 1, .champion_id = 10});
  builder.add(Game{.year = 2027,
                   .day = 80,
                   .stage = "final",
                   .bracket_id = 1,
                   .home_id = 10,
                   .away_id = 11,
                   .home_runs = 5,
                   .away_runs = 3});
  builder.add(Award{.year = 2027, .kind = "player_of_year", .player_id = 2, .program_id = 21});
  for (std::int64_t year = 2024; year <= 2027; ++year)  // 2027's 25 breaks the record
    builder.add(SeasonBest{.year = year,
                           .stat = "hr",
                           .player_id = year == 2027 ? 1 : 2,
                           .program_id = year == 2027 ? 10 : 21,
                           .value = 20 + 2 * (year - 2024) - (year == 2027 ? 1 : 0)});
  // Drops the values kept for this connection and calls again, which gives a reply built from the
  // tables to compare with.
  const auto fresh = [&] {
    db::forget_kept_values(connection.handle());
    return test::call(context, "history_timeline").dump();
  };
  // The writes add up and their order matters: the award row has to last through the changes to
  // player 2's name and to the award's kind, so the delete comes last. Each write touches
  // something shown; away_runs = 9, for one, turns Alder State's 5-3 win into a 5-9 loss and so
  // changes the series result.
  for (const char* write : {
           "UPDATE players SET last_name = 'Dey' WHERE id = 1",
           "UPDATE players SET first_name = 'Cy' WHERE id = 2",
           "UPDATE games SET away_runs = 9",
           "UPDATE season_bests SET value = value + 1 WHERE year = 2027",
           "UPDATE awards SET kind = 'pitcher_of_year'",
           R"(UPDATE game SET naming = '{"series_trip": "the Falls"}')",
           "DELETE FROM awards",
       }) {
    const std::string before = test::call(context, "history_timeline").dump();
    EXPECT_EQ(test::call(context, "history_timeline").dump(), before) << "kept: " << write;
    connection.exec(write);
    // Taken before fresh() runs, since fresh() drops the kept reply and would hide a stale one.
    const std::string after = test::call(context, "history_timeline").dump();
    // Shows that the write mattered; if it changed nothing in the reply, the next comparison would
    // pass even with a stale one.
    EXPECT_NE(after, before) << write;
    EXPECT_EQ(after, fresh()) << write;
  }
}

// A missing player fails the whole command: the story is not skipped, and the year is not sent
// without the name.
TEST(HistoryTimeline, ARecordHolderWithoutARowFailsTheTimeline) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_history_save(context);
  test::LeagueBuilder builder(connection);
  builder.add(Player{.id = 1, .program_id = 10});
  // Gives 2027 an entry in the reply. The values below rise from 24 to 27, so that year sets a
  // record and its holder's name is looked up.
  builder.add(Season{.program_id = 10, .year = 2027});
  for (std::int64_t year = 2024; year <= 2027; ++year)
    builder.add(SeasonBest{.year = year, .player_id = 1, .program_id = 10, .value = year - 2000});
  // With foreign keys off, the delete leaves the season bests pointing at a player who is gone.
  connection.exec("PRAGMA foreign_keys = OFF; DELETE FROM players;");
  EXPECT_EQ(test::call_error(context, "history_timeline"),
            "database error: Query returned no rows");
}

}  // namespace
}  // namespace app::history
