/*
 * Opens the postseason on small saves and checks the brackets, seeds and first games it stores.
 * The step runs inside the caller's transaction and, depending on the rules, either sets up
 * conference tournaments or goes straight to the national field. Seeds follow the standings, which
 * the helpers control through a few regular wins. Host order is tested apart from this, with
 * facilities as the only input that varies.
 */
#include "app/season/open_postseason_step.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/season/round_brackets.hpp"
#include "tests/app/season/postseason_save.hpp"

namespace app::season {
namespace {

using testing::PostseasonSave;
using Ids = std::vector<std::int64_t>;

// The transaction belongs to the caller: without the commit the new brackets would be rolled back
// on return, and the tests would find none.
void open(PostseasonSave& save) {
  db::Transaction transaction(save.connection);
  open_postseason(transaction, 2027);
  transaction.commit();
}

// Conference 1 has nine programs (1-9), conference 2 ten (11-20), conference 3 three (31-33).
// Records are all even but for 33's wins over 31 and 32, so the other conferences stand by id.
void three_conferences(PostseasonSave& save) {
  save.programs(1, 1, 9);
  save.programs(2, 11, 20);
  save.programs(3, 31, 33);
  save.regular_win(10, 33, 31, true);
  save.regular_win(11, 33, 32, true);
}

// One pod takes the top four of nine. Two pods take the top eight of ten, dealt so that the strong
// seeds are split: 1, 4, 5 and 8 go to the first, 2, 3, 6 and 7 to the second. Programs 19 and 20
// stay out.
TEST(OpenPostseason, StandardRulePlaysOnePodFromFourToNineAndTwoPodsFromTen) {
  PostseasonSave save;
  three_conferences(save);
  open(save);
  const auto pods = save.brackets("conference");
  ASSERT_EQ(pods.size(), 3u) << "a three-program conference plays none";
  EXPECT_EQ(pods[0].number, 11);
  EXPECT_EQ(pods[1].number, 21);
  EXPECT_EQ(pods[2].number, 22);
  EXPECT_EQ(load_bracket_teams(save.connection, pods[0].id), (Ids{1, 2, 3, 4}));
  EXPECT_EQ(load_bracket_teams(save.connection, pods[1].id), (Ids{11, 14, 15, 18}));
  EXPECT_EQ(load_bracket_teams(save.connection, pods[2].id), (Ids{12, 13, 16, 17}));
  for (const auto& pod : pods) {
    EXPECT_EQ(pod.format, BracketFormat::DoubleElim);
    EXPECT_EQ(pod.first_day, 99);
    EXPECT_EQ(save.count("SELECT COUNT(*) FROM games WHERE day = 99 AND bracket_id = " +
                         std::to_string(pod.id)),
              2)
        << "the first games come from the progression in the same step";
  }
  EXPECT_TRUE(save.brackets("regional").empty());
}

// A field of 8 fits into two brackets of four, so the first round drawn is already the cws, and
// two opening games in each make four.
TEST(OpenPostseason, WithoutTournamentsTheFieldIsDrawnAtOnceFromTheLeaders) {
  PostseasonSave save;
  three_conferences(save);
  engine::Rules rules;
  rules.conference_tournaments = engine::ConferenceTournaments::None;
  rules.field = 8;
  save.rules(rules);
  for (std::int64_t id : {1, 3, 5, 11, 13})  // enough programs with results to fill eight places
    save.regular_win(20, id, id + 1, false);
  open(save);
  EXPECT_TRUE(save.brackets("conference").empty());
  const auto cws = save.brackets("cws");
  ASSERT_EQ(cws.size(), 2u);
  // The two fields are joined because the test cares who got in, not which bracket they landed in.
  Ids field = load_bracket_teams(save.connection, cws[0].id);
  for (auto id : load_bracket_teams(save.connection, cws[1].id)) field.push_back(id);
  EXPECT_EQ(field.size(), 8u);
  EXPECT_NE(std::find(field.begin(), field.end(), 33), field.end()) << "conference 3's leader";
  EXPECT_EQ(save.count("SELECT COUNT(*) FROM games WHERE bracket_id IS NOT NULL"), 4);
}

// Seeds 1 and 2 trade places only when the second meets the standard and the first does not; 3 and
// 4 stay put. A regional is met by stadium 2 with field 2, as the fourth case shows, while a super
// asks for stadium 3. Age is counted to 2027: a level 3 field from 2002 is 25 years old and counts
// as 1, which is too low, but a level 2 field from 2013 is 14 and still counts as 2.
TEST(HostOrder, ASecondSeedMeetingTheStandardHostsInPlaceOfTheFirst) {
  using engine::season::RoundKind;
  struct Case {
    const char* label;
    RoundKind kind;
    std::int64_t stadium1, stadium2, field2, field2_opened;
    Ids order;
  };
  const Case cases[] = {
      {"second meets it", RoundKind::Regional, 1, 2, 3, 2020, {2, 1, 3, 4}},
      {"first meets it too", RoundKind::Regional, 2, 2, 3, 2020, {1, 2, 3, 4}},
      {"a field aged 25 counts two levels less", RoundKind::Regional, 1, 2, 3, 2002, {1, 2, 3, 4}},
      {"a field aged 14 keeps its level", RoundKind::Regional, 1, 2, 2, 2013, {2, 1, 3, 4}},
      {"a super needs stadium 3", RoundKind::Super, 1, 2, 3, 2020, {1, 2, 3, 4}},
      {"a super with stadium 3", RoundKind::Super, 1, 3, 3, 2020, {2, 1, 3, 4}},
  };
  for (const Case& c : cases) {
    PostseasonSave save;
    save.programs(1, 1, 4);
    save.builder.add(test::league::Facility{1, "stadium", c.stadium1, 2020});
    // Program 1's field is good in each case, so its stadium alone decides whether it can host.
    save.builder.add(test::league::Facility{1, "field", 3, 2020});
    save.builder.add(test::league::Facility{2, "stadium", c.stadium2, 2020});
    save.builder.add(test::league::Facility{2, "field", c.field2, c.field2_opened});
    EXPECT_EQ(host_order(save.connection, {1, 2, 3, 4}, c.kind), c.order) << c.label;
  }
}

}  // namespace
}  // namespace app::season
