// The season rows of a closed year and the prestige they move.
#include "app/offseason/season_rows_step.hpp"

#include <gtest/gtest.h>

#include "app/season/conference_field.hpp"
#include "engine/season/rpi.hpp"
#include "tests/app/season/postseason_save.hpp"
#include "tests/support/table_text.hpp"

namespace app::offseason {
namespace {

using season::testing::PostseasonSave;
namespace league = test::league;

// Conference 1 holds programs 1-4, conference 2 program 5, which plays nobody. 1 beats everyone,
// 2 beats 3 and 4; 3 and 4 have the same results against the same teams, so the same RPI.
// Program 1 wins the final against 2; 3 reached a regional.
void build(PostseasonSave& save) {
  save.programs(1, 1, 4);
  save.programs(2, 5, 5);
  save.regular_win(1, 1, 2, true);
  save.regular_win(2, 1, 3, true);
  save.regular_win(3, 1, 4, true);
  save.regular_win(4, 2, 3, true);
  save.regular_win(5, 2, 4, false);
  save.builder.add(league::Bracket{.id = 1, .stage = "regional", .field = {3, 2}});
  save.builder.add(league::Bracket{.id = 2, .stage = "final", .champion_id = 1, .field = {1, 2}});
}

void close_year(db::Connection& connection) {
  db::Transaction transaction(connection);
  season_rows_step(transaction, 2027);
  transaction.commit();
}

TEST(SeasonRowsStep, WritesEveryProgramsRecordPlacesFinishAndPrestige) {
  PostseasonSave save;
  build(save);
  close_year(save.connection);
  // Program 1: RPI first of 5 programs and champion, score 99: 50 + 0.15 * 49 = 57.35.
  // Program 5: no games, no RPI rank, score 15: 50 - 5.25 = 44.75, rounded away from zero.
  // 3 and 4 tie on RPI and the lower id ranks first.
  EXPECT_EQ(test::table_text(save.connection,
                             "SELECT program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, "
                             "finish, prestige_before, prestige_after, conference_id FROM seasons "
                             "ORDER BY program_id"),
            "1|2027|3|0|3|0|1|1|champion|50|57|1\n"
            "2|2027|2|1|1|1|2|2|finals|50|54|1\n"
            "3|2027|0|2|0|2|3|3|regional|50|49|1\n"
            "4|2027|0|2|0|1|4|4|none|50|46|1\n"
            "5|2027|0|0|0|0|1|∅|none|50|45|2\n");
  EXPECT_EQ(test::table_text(save.connection, "SELECT id, prestige FROM programs ORDER BY id"),
            "1|57\n2|54\n3|49\n4|46\n5|45\n");
}

// Conference 1: 1 and 2 split their series and beat 3 and 4, so they stand level on conference
// share (2-1); outside the conference 1 beats 5 and 2 loses to it, so the regular season puts 1
// ahead on overall share and on RPI. In a regional 2 then beats 5 four times and 1 loses to it
// four times, which would turn both tie-breaks round.
void level_leaders_split_by_the_postseason(PostseasonSave& save) {
  save.programs(1, 1, 4);
  save.programs(2, 5, 5);
  save.regular_win(1, 1, 2, true);
  save.regular_win(2, 2, 1, true);
  save.regular_win(3, 1, 3, true);
  save.regular_win(4, 2, 4, true);
  save.regular_win(5, 3, 4, true);
  save.regular_win(6, 1, 5, false);
  save.regular_win(7, 5, 2, false);
  save.builder.add(league::Bracket{.id = 1, .stage = "regional", .field = {5, 2, 1}});
  for (std::int64_t day = 60; day < 64; ++day)
    save.builder.add({league::Game{.day = day,
                                   .bracket_id = 1,
                                   .home_id = 2,
                                   .away_id = 5,
                                   .home_runs = 3,
                                   .away_runs = 0},
                      league::Game{.day = day,
                                   .bracket_id = 1,
                                   .home_id = 5,
                                   .away_id = 1,
                                   .home_runs = 3,
                                   .away_runs = 0}});
}

TEST(SeasonRowsStep, ConferencePlacesAreTheRegularSeasonsWhicheverTieBreakThePostseasonMoves) {
  struct Case {
    const char* label;
    std::uint8_t promotion;  // 0 breaks the tie on overall share, more on RPI alone
  };
  for (const Case c : {Case{"overall share", 0}, Case{"RPI", 1}}) {
    PostseasonSave save;
    engine::Rules rules;
    rules.promotion = c.promotion;
    save.rules(rules);
    level_leaders_split_by_the_postseason(save);
    const auto every_stage = season::load_season_results(save.connection, 2027);
    ASSERT_EQ(season::conference_members(save.connection, every_stage,
                                         engine::season::rpi_values(every_stage.played))
                  .front()
                  .programs,
              (std::vector<std::int64_t>{2, 1, 3, 4}))
        << c.label << ": counted with the postseason, 2 would lead";
    close_year(save.connection);
    EXPECT_EQ(test::table_text(save.connection,
                               "SELECT program_id, w, l, conf_w, conf_l, conf_rank FROM seasons "
                               "WHERE conference_id = 1 ORDER BY program_id"),
              "1|3|5|2|1|1\n"
              "2|6|2|2|1|2\n"
              "3|1|1|1|1|3\n"
              "4|0|2|0|2|4\n")
        << c.label << ": the record counts the postseason, the place does not";
  }
}

TEST(SeasonRowsStep, ASecondCloseOfTheYearFailsAndTheTransactionKeepsTheFirst) {
  PostseasonSave save;
  build(save);
  close_year(save.connection);
  EXPECT_ANY_THROW(close_year(save.connection));
  EXPECT_EQ(save.count("SELECT COUNT(*) FROM seasons"), 5);
  EXPECT_EQ(save.count("SELECT prestige FROM programs WHERE id = 1"), 57);
}

}  // namespace
}  // namespace app::offseason
