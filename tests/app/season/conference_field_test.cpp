#include "app/season/conference_field.hpp"

#include <gtest/gtest.h>

#include "engine/season/rpi.hpp"
#include "tests/app/season/postseason_save.hpp"

namespace app::season {
namespace {

using testing::PostseasonSave;
using Ids = std::vector<std::int64_t>;
namespace league = test::league;

// Conference 1 (programs 1-4) plays a one-pod tournament; conference 2 (11 and 12) is too small
// for one. 11 and 12 split their series and each beat a conference-1 program, so they stand
// level on both shares; 11's victim 1 also beat 3, so 11 leads on RPI. In the tournament 2
// beats 1, 3 and 4 three times each, which lifts 12's opponents above 11's.
void small_conference_beside_a_tournament(PostseasonSave& save) {
  save.programs(1, 1, 4);
  save.programs(2, 11, 12);
  save.regular_win(1, 11, 12, true);
  save.regular_win(2, 12, 11, true);
  save.regular_win(3, 11, 1, false);
  save.regular_win(4, 12, 2, false);
  save.regular_win(5, 1, 3, true);
  save.builder.add(league::Bracket{.id = 1,
                                   .stage = "conference",
                                   .number = 11,
                                   .first_day = 99,
                                   .champion_id = 2,
                                   .field = {1, 2, 3, 4}});
  std::int64_t day = 99;
  for (int round = 0; round < 3; ++round)
    for (std::int64_t loser : {1, 3, 4})
      save.builder.add(league::Game{.day = day++,
                                    .bracket_id = 1,
                                    .home_id = 2,
                                    .away_id = loser,
                                    .home_runs = 4,
                                    .away_runs = 0});
}

TEST(ConferenceField, AConferenceWithoutATournamentSendsItsRegularSeasonLeader) {
  PostseasonSave save;
  small_conference_beside_a_tournament(save);
  const SeasonResults every_stage = load_season_results(save.connection, 2027);
  ASSERT_EQ(conference_members(save.connection, every_stage,
                               engine::season::rpi_values(every_stage.played))[1]
                .programs,
            (Ids{12, 11}))
      << "counted with the tournament, 12 would lead";
  EXPECT_EQ(conference_qualifiers(save.connection, 2027, load_brackets(save.connection, 2027)),
            (Ids{2, 11}));
}

}  // namespace
}  // namespace app::season
