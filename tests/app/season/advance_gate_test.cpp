/*
 * Checks when the season may move on from each phase, and with which words it is refused. A table
 * lists the cases; for each one the test makes a fixture save in the given phase and program, runs
 * the setup SQL, loads the game row and asks the gate. The gate takes both the connection and the
 * loaded row, so the row has to be read after the setup. The text from advance_refusal and the yes
 * or no from advance_allowed must agree in every case.
 */
#include "app/season/advance_gate.hpp"

#include <gtest/gtest.h>

#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

namespace league = test::league;

// A decided final, an undecided one, a head coach and his evaluations, games of two years.
const std::string kHeadCoach = league::sql(league::Coach{5, 10, "Ada", "Hale", "head", 50}) +
                               league::sql(league::Coach{6, 10, "Ben", "Ives", "assistant", 50});

// The evaluation is for coach 5, the head coach in kHeadCoach. Outcome, program and year are the
// parameters because the wrap cases differ in just these.
std::string evaluation(const char* outcome, int program, int year = 2027) {
  return league::sql(league::Evaluation{.coach_id = 5,
                                        .year = year,
                                        .program_id = program,
                                        .score = 0.4,
                                        .grade = 2.0,
                                        .security = 40,
                                        .seasons = 3,
                                        .outcome = outcome});
}

// The bracket is passed as SQL text, either "NULL" or an id such as "7", to match the bracket made
// in the test. Unplayed games have no runs.
std::string game(int id, int year, const char* stage, bool played, const char* bracket = "NULL") {
  return league::sql(
      league::Game{.id = id,
                   .year = year,
                   .day = 3,
                   .stage = stage,
                   .bracket_id = league::nullable(bracket),
                   .home_id = 10,
                   .away_id = 11,
                   .home_runs = played ? std::optional<std::int64_t>(5) : std::nullopt,
                   .away_runs = played ? std::optional<std::int64_t>(2) : std::nullopt});
}

// One row of the table. An empty program means that the player has none, and the setup may be
// empty when the fixture save is already in the wanted state.
struct GateCase {
  const char* label;
  const char* phase;
  std::optional<std::int64_t> program;
  std::string setup;
  const char* refusal;  // nullptr: the advance may run
};

TEST(AdvanceGate, FollowsEachPhasesCondition) {
  // Made without a champion, so the final is undecided until a case sets champion_id. Its id 7 is
  // the one the unplayed postseason game refers to.
  const std::string final_bracket =
      league::sql(league::Bracket{.id = 7, .stage = "final", .format = "series", .first_day = 90});
  // Neighbouring cases mostly differ in one fact, which shows what the gate looks at. Being fired
  // by program 10 in 2027 refuses, but by program 11 or in 2026 it doesn't; recruiting week 5
  // refuses and week 6 passes. Both coaches belong to program 10, so program 11 has no head coach.
  // The development case has an unplayed regular game and still passes, as that condition holds
  // only in the regular season.
  const GateCase cases[] = {
      {"preseason without a program", "preseason", std::nullopt, "", "choose a program first"},
      {"preseason with a program", "preseason", 10, "", nullptr},
      {"regular season, all played", "regular_season", 10, game(1, 2027, "regular", true), nullptr},
      {"regular season, one unplayed", "regular_season", 10,
       game(1, 2027, "regular", true) + game(2, 2027, "regular", false),
       "finish the regular season first"},
      {"unplayed postseason games don't hold the regular season", "regular_season", 10,
       final_bracket + game(1, 2027, "regular", true) + game(2, 2027, "final", false, "7"),
       nullptr},
      {"another year's unplayed game doesn't count", "regular_season", 10,
       game(1, 2026, "regular", false), nullptr},
      {"postseason without a final", "postseason", 10, "", "the postseason isn't over"},
      {"postseason, final undecided", "postseason", 10, final_bracket, "the postseason isn't over"},
      {"postseason, final decided", "postseason", 10,
       final_bracket + "UPDATE brackets SET champion_id = 21;", nullptr},
      {"wrap, fired by own program", "postseason_wrap", 10, kHeadCoach + evaluation("fired", 10),
       "take a job first"},
      {"wrap, kept", "postseason_wrap", 10, kHeadCoach + evaluation("kept", 10), nullptr},
      {"wrap, fired by another program", "postseason_wrap", 10,
       kHeadCoach + evaluation("fired", 11), nullptr},
      {"wrap, fired last year", "postseason_wrap", 10, kHeadCoach + evaluation("fired", 10, 2026),
       nullptr},
      {"wrap, no evaluation", "postseason_wrap", 10, kHeadCoach, nullptr},
      {"wrap, no head coach", "postseason_wrap", 11, kHeadCoach + evaluation("fired", 10), nullptr},
      {"wrap, no program", "postseason_wrap", std::nullopt, kHeadCoach + evaluation("fired", 10),
       nullptr},
      {"recruiting week 0", "recruiting", 10, "UPDATE game SET recruiting_week = 0;",
       "finish signing first"},
      {"recruiting week 5", "recruiting", 10, "UPDATE game SET recruiting_week = 5;",
       "finish signing first"},
      {"recruiting week 6", "recruiting", 10, "UPDATE game SET recruiting_week = 6;", nullptr},
      {"program investment", "program_investment", std::nullopt, "", nullptr},
      {"roster attrition", "roster_attrition", 10, "", nullptr},
      {"class rankings", "class_rankings", 10, "", nullptr},
      {"development", "development", 10, game(2, 2027, "regular", false), nullptr},
  };
  test::ScopedDataDir data;
  int index = 0;
  for (const auto& c : cases) {
    // A new file for each case, so no rows carry over from the case before.
    auto path = data.data() / "saves" / ("gate-" + std::to_string(index++) + ".sqlite");
    auto connection = test::make_fixture_save(path, c.phase, c.program);
    connection.exec(c.setup);
    // Some setups change the game row itself, such as recruiting_week; a row loaded before the
    // setup would still hold the old week.
    save::GameRow row = save::load_game_row(connection);
    auto refusal = season::advance_refusal(connection, row);
    if (c.refusal) {
      // ASSERT rather than EXPECT, because the next line dereferences the optional, which must not
      // be empty.
      ASSERT_TRUE(refusal) << c.label;
      // The refusal is a C string, so STREQ compares the characters; a plain equality check would
      // compare pointers.
      EXPECT_STREQ(*refusal, c.refusal) << c.label;
    } else {
      EXPECT_EQ(refusal, std::nullopt) << c.label << ": " << (refusal ? *refusal : "");
    }
    // Checked for refused and passing cases alike, so the two functions can't drift apart.
    EXPECT_EQ(season::advance_allowed(connection, row), c.refusal == nullptr) << c.label;
  }
}

}  // namespace
}  // namespace app
