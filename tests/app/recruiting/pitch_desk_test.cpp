// The pitch desk through pitch_start, pitch_play and pitch_auto.
#include <gtest/gtest.h>

#include <functional>

#include "tests/app/recruiting/desk_league.hpp"

namespace app::recruiting {
namespace {

using fixture::DeskLeague;

// Builds the payload that pitch_start and pitch_auto share. pitch_play gets no recruit or coach,
// because it acts on the pitch that is already open.
Json request(std::int64_t recruit, std::int64_t coach) {
  return Json{{"recruitId", recruit}, {"coachId", coach}};
}

// Program 1 is the player's with head coach 1 (recruiting 60) and assistant 2 (recruiting 0,
// two pitches a week); program 2 has coach 3; coach 4 has no program. Recruits 100-105 are of
// this class, 106 of the last one and 107 has no stars.
void set_up_desk(DeskLeague& league) {
  league.add_program(1);
  league.add_program(2);
  league.add_coach(1, 1, "head", 60);
  league.add_coach(2, 1, "assistant", 0);
  league.add_coach(3, 2, "head", 60);
  league.add_coach(4, std::nullopt, "assistant", 60);
  for (std::int64_t id = 100; id <= 105; ++id) league.add_recruit(id);
  league.add_recruit(106, "DH", 3, {}, 31.0, -97.5, fixture::kYear - 1);
  league.add_recruit(107);
  // 107 is added like 100 to 105 and then loses its stars through SQL, so a refusal of it in these
  // tests comes from the NULL and not from its class or year.
  league.connection().exec("UPDATE players SET stars = NULL WHERE id = 107");
  league.set_player_program(1);
}

// GoogleTest constructs a new fixture object for each test, so the league built here carries no
// pitches or open hand from one test to the next.
class PitchDesk : public ::testing::Test {
 protected:
  PitchDesk() { set_up_desk(league); }

  // The condition is spliced into the SQL as it stands. The default "1" is true for every row, so
  // rows() counts the whole table.
  std::int64_t rows(const std::string& where = "1") {
    return league.query("SELECT COUNT(*) FROM recruit_pitches WHERE " + where);
  }

  // Plays the costliest card until the pitch ends; the finished view.
  Json play_out(std::int64_t recruit, std::int64_t coach) {
    // Needs a recruit that can still be pitched this week and no other pitch open; otherwise
    // pitch_start is refused and there is no view to play from.
    Json view = league.value("pitch_start", request(recruit, coach));
    while (view["status"] == "open") {
      // The hand holds three cards. The comparison is strict, so on equal maximum costs the lower
      // index stays chosen: maxima of 5, 8 and 8 play card 1.
      std::size_t costliest = 0;
      for (std::size_t i = 1; i < 3; ++i)
        if (view["hand"][i]["cost"]["max"] > view["hand"][costliest]["cost"]["max"]) costliest = i;
      view = league.value("pitch_play", Json{{"card", costliest}});
    }
    return view;
  }

  DeskLeague league;
};

TEST_F(PitchDesk, RefusalsComeInTheirOrder) {
  // Each row pairs the check under test with ids that would mostly fail a later check too, so the
  // message shows which check ran first. Signing week, for example, names coach 9, who doesn't
  // exist, and still gets the message about the weeks.
  struct Case {
    const char* name;
    std::function<void(DeskLeague&)> setup;
    std::int64_t recruit;
    std::int64_t coach;
    const char* message;
  };
  // Two pitches in the current week use up coach 2's allowance. They go to recruits 101 and 102,
  // so recruit 100 stays unpitched.
  auto spend_coach_two = [](DeskLeague& l) {
    l.add_pitch(101, 1, 2, 3);
    l.add_pitch(102, 1, 2, 3);
  };
  const Case cases[] = {
      {"signing week", [](DeskLeague& l) { l.set_week(5); }, 100, 9, "recruiting weeks are over"},
      {"other phase", [](DeskLeague& l) { l.set_phase("class_rankings"); }, 100, 9,
       "recruiting weeks are over"},
      {"no program", [](DeskLeague& l) { l.set_player_program(std::nullopt); }, 100, 9,
       "choose a program first"},
      {"no coach", [](DeskLeague&) {}, 107, 9, "no such coach"},
      {"other staff", spend_coach_two, 999, 3, "that coach isn't on your staff"},
      {"no program's coach", [](DeskLeague&) {}, 999, 4, "that coach isn't on your staff"},
      {"spent coach before a bad recruit", spend_coach_two, 999, 2,
       "that coach has no pitches left this week"},
      {"no player", [](DeskLeague&) {}, 999, 1, "not a recruit in this class"},
      {"earlier class", [](DeskLeague&) {}, 106, 1, "not a recruit in this class"},
      {"no stars", [](DeskLeague&) {}, 107, 1, "not a recruit in this class"},
      {"pitched by another coach", [](DeskLeague& l) { l.add_pitch(100, 1, 2, 4); }, 100, 1,
       "already pitched this week"},
      {"busted earlier", [](DeskLeague& l) { l.add_pitch(100, 1, 2, 0, 1, true); }, 100, 1,
       "already pitched this week"},
  };
  for (const Case& c : cases) {
    // Each case gets its own league, since a setup such as a changed phase or a spent coach would
    // otherwise leak into the next row.
    DeskLeague desk;
    set_up_desk(desk);
    c.setup(desk);
    // Both commands run on the same desk: a refused start must leave nothing behind that changes
    // the answer to the automatic pitch.
    for (const char* command : {"pitch_start", "pitch_auto"}) {
      EXPECT_EQ(desk.error(command, request(c.recruit, c.coach)), c.message)
          << c.name << " " << command;
    }
    // After the refusals there must be no open pitch. The missing program is reported before the
    // missing pitch, while the week and phase cases still answer "no pitch in progress".
    EXPECT_EQ(desk.error("pitch_play", Json{{"card", 0}}), std::string(c.name) == "no program"
                                                               ? "choose a program first"
                                                               : "no pitch in progress");
  }
}

TEST_F(PitchDesk, LastWeeksPitchesDoNotSpendThisWeeksAllowance) {
  // The two pitches fall in week 1 and would exhaust coach 2 there. Moving to week 2 must restore
  // the allowance without the rows being deleted.
  league.add_pitch(101, 1, 2, 3);
  league.add_pitch(102, 1, 2, 3);
  league.set_week(2);
  EXPECT_EQ(league.value("pitch_auto", request(100, 2))["coach_id"], 2);
}

TEST_F(PitchDesk, AnOpenPitchResumesForItsRecruitAndBlocksEveryOther) {
  const Json first = league.value("pitch_start", request(100, 1));
  EXPECT_EQ(first["status"], "open");
  EXPECT_EQ(first["result"], nullptr);
  ASSERT_EQ(first["hand"].size(), 3u);
  // The request names coach 2, yet the view must equal the first one in full: while a pitch is
  // open, its recruit decides the resume and the coach in the request is ignored.
  EXPECT_EQ(league.value("pitch_start", request(100, 2)), first) << "still coach 1's pitch";
  EXPECT_EQ(league.error("pitch_start", request(101, 1)), "finish the current pitch first");
  EXPECT_EQ(league.error("pitch_auto", request(101, 1)), "finish the current pitch first");
  // Unlike pitch_start, the automatic pitch doesn't resume, so it is refused even for the recruit
  // whose pitch is open.
  EXPECT_EQ(league.error("pitch_auto", request(100, 1)), "finish the current pitch first");
  // Valid indices are 0 to 2. An index of 3 gets the same message as a finished pitch, while -1
  // must fail with a different one.
  EXPECT_EQ(league.error("pitch_play", Json{{"card", 3}}), "that pitch is over");
  EXPECT_FALSE(league.error("pitch_play", Json{{"card", -1}}).empty());
  EXPECT_NE(league.error("pitch_play", Json{{"card", -1}}), "that pitch is over");
  EXPECT_EQ(league.value("pitch_start", request(100, 1)), first) << "refusals change nothing";
  // Dealing and resuming write no row; recruit_pitches gets one when a pitch ends.
  EXPECT_EQ(rows(), 0);
}

TEST_F(PitchDesk, TheDealDependsOnTheRatingNotTheCoach) {
  // The second league keeps the rating of 60 and the recruit but changes the coach's id and role.
  // Equal hands therefore show that neither of those enters the deal.
  DeskLeague other;
  other.add_program(1);
  other.add_program(2);
  other.add_coach(3, 2, "assistant", 60);
  other.add_coach(8, 1, "assistant", 60);
  other.add_recruit(100);
  other.set_player_program(1);
  const Json mine = league.value("pitch_start", request(100, 1));
  const Json theirs = other.value("pitch_start", request(100, 8));
  EXPECT_EQ(mine["hand"], theirs["hand"]);
  EXPECT_EQ(mine["budget"], 32);

  // The same recruit and role with a rating of 250 instead of 60 raises the budget from 32 to 40,
  // so the budget does follow the rating.
  DeskLeague star;
  star.add_program(1);
  star.add_coach(1, 1, "head", 250);
  star.add_recruit(100);
  star.set_player_program(1);
  EXPECT_EQ(star.value("pitch_start", request(100, 1))["budget"], 40);
}

TEST_F(PitchDesk, BankingAtOnceRecordsNothingGainedAndStarsTheRecruit) {
  league.value("pitch_start", request(100, 1));
  // An empty object, with no card in it, banks the pitch. Nothing has been played yet, so the
  // result is 0 and the plays are an empty array, while the hand becomes null.
  const Json banked = league.value("pitch_play", Json::object());
  EXPECT_EQ(banked["status"], "banked");
  EXPECT_EQ(banked["result"], 0);
  EXPECT_EQ(banked["hand"], nullptr);
  EXPECT_EQ(banked["plays"], Json::array());
  EXPECT_EQ(rows("recruit_id = 100 AND program_id = 1 AND coach_id = 1 AND gain = 0 AND "
                 "busted = 0 AND week = 1 AND year = 2027"),
            1);
  // Recording a pitch also stars the recruit, even when the gain is 0.
  EXPECT_EQ(league.query("SELECT COUNT(*) FROM recruit_favorites WHERE recruit_id = 100"), 1);
  // An explicit null card also reaches the finished pitch and is refused like any other play; the
  // row count below shows that it records nothing more.
  EXPECT_EQ(league.error("pitch_play", Json{{"card", nullptr}}), "that pitch is over");
  EXPECT_EQ(rows(), 1);
}

TEST_F(PitchDesk, ABustShowsItsRawGainButRecordsNothing) {
  std::optional<Json> bust;
  // Whether a given deal busts depends on the cards, so recruits are tried in turn until one does.
  // Each gets a single attempt, because a recruit can't be pitched twice in a week.
  for (std::int64_t recruit = 100; recruit <= 105 && !bust; ++recruit) {
    const Json view = play_out(recruit, 1);
    if (view["status"] == "busted") bust = view;
  }
  ASSERT_TRUE(bust) << "the costliest cards bust one of six pitches";
  const std::int64_t recruit = (*bust)["recruit_id"];
  // A bust means that the budget was overspent, so what remains is below zero.
  EXPECT_LT((*bust)["remaining"].get<int>(), 0);
  EXPECT_EQ((*bust)["result"], 0);
  EXPECT_EQ((*bust)["hand"], nullptr);
  // The view keeps the sum of all played effects in "gained", while "result" and the stored gain
  // are 0. Effects of 4, 6 and 5, say, would show 15 gained and record 0.
  std::int32_t effects = 0;
  for (const Json& play : (*bust)["plays"]) effects += play["effect"].get<std::int32_t>();
  EXPECT_EQ((*bust)["gained"], effects) << "the busting card's effect shows";
  const std::string mine = "recruit_id = " + std::to_string(recruit);
  EXPECT_EQ(rows(mine + " AND gain = 0 AND busted = 1"), 1);

  const std::int64_t before = rows();
  EXPECT_EQ(league.error("pitch_play", Json{{"card", 0}}), "that pitch is over");
  EXPECT_EQ(league.error("pitch_play", Json::object()), "that pitch is over");
  EXPECT_EQ(rows(), before) << "nothing is written twice";
  // Coach 2 has not pitched yet, so this refusal can't come from a spent allowance; it is the bust
  // that closes the recruit for the week.
  EXPECT_EQ(league.error("pitch_start", request(recruit, 2)), "already pitched this week");
}

TEST_F(PitchDesk, AnAutoPitchIsPlayedSafelyAndRecorded) {
  const Json view = league.value("pitch_auto", request(103, 1));
  // The automatic pitch may stop by banking or by running out, depending on the deal. Both are
  // accepted, but a bust is not.
  EXPECT_TRUE(view["status"] == "banked" || view["status"] == "exhausted") << view["status"];
  EXPECT_GE(view["remaining"].get<int>(), 0);
  EXPECT_EQ(view["result"], view["gained"]);
  // dump() turns the JSON number into text for the SQL condition, tying the stored gain to the one
  // in the view.
  EXPECT_EQ(rows("recruit_id = 103 AND busted = 0 AND gain = " + view["gained"].dump()), 1);
  EXPECT_EQ(league.query("SELECT COUNT(*) FROM recruit_favorites WHERE recruit_id = 103"), 1);
  // A finished pitch is replaced by the next one.
  EXPECT_EQ(league.value("pitch_start", request(104, 1))["recruit_id"], 104);
}

TEST_F(PitchDesk, AFailedRecordingLeavesNeitherRowAndThePitchUnrecorded) {
  // The trigger lets the pitch row in and then aborts the star, so an empty recruit_pitches table
  // afterwards proves that both inserts share one transaction.
  league.connection().exec(
      "CREATE TRIGGER no_stars BEFORE INSERT ON recruit_favorites "
      "BEGIN SELECT RAISE(ABORT, 'stars are closed'); END");
  league.value("pitch_start", request(100, 1));
  const std::string failure = league.error("pitch_play", Json::object());
  // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(failure.rfind("database error: ", 0), 0u) << failure;
  EXPECT_EQ(rows(), 0) << "the pitch row went with the star";
  EXPECT_EQ(league.query("SELECT COUNT(*) FROM recruit_favorites"), 0);
  // The pitch counts as finished although its recording failed: a second bank is refused and does
  // not retry the write.
  EXPECT_EQ(league.error("pitch_play", Json::object()), "that pitch is over");

  // The trigger has to go first, since the automatic pitch stars its recruit too and would fail in
  // the same way.
  league.connection().exec("DROP TRIGGER no_stars");
  EXPECT_EQ(league.value("pitch_auto", request(100, 1))["recruit_id"], 100)
      << "the failed pitch was never recorded, so the recruit can still be pitched";
  EXPECT_EQ(rows(), 1);
}

TEST_F(PitchDesk, AFailedAutoPitchKeepsThePreviousPitch) {
  league.value("pitch_start", request(100, 1));
  const Json banked = league.value("pitch_play", Json::object());
  // Created after the first pitch is banked, because that one has to reach the table.
  league.connection().exec(
      "CREATE TRIGGER no_pitches BEFORE INSERT ON recruit_pitches "
      "BEGIN SELECT RAISE(ABORT, 'closed'); END");
  EXPECT_EQ(league.error("pitch_auto", request(101, 1)).rfind("database error: ", 0), 0u);
  // "that pitch is over" is the answer for a finished pitch that is still held. Had the failed
  // attempt cleared it, the message would be "no pitch in progress".
  EXPECT_EQ(league.error("pitch_play", Json::object()), "that pitch is over")
      << "the banked pitch is still kept";
}

TEST_F(PitchDesk, ADatabaseErrorInTheCoachLookupIsNotAMissingCoach) {
  // Renaming the table makes the lookup itself fail. The error must come through as a database
  // error and not be turned into "no such coach".
  league.connection().exec("ALTER TABLE coaches RENAME TO coaches_gone");
  const std::string failure = league.error("pitch_start", request(100, 1));
  EXPECT_EQ(failure.rfind("database error: ", 0), 0u) << failure;
}

}  // namespace
}  // namespace app::recruiting
