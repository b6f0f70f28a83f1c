// The strengths kept with the days played: a set only when the teams changed, the set of the
// last day played before a day, one year kept.
#include "app/projection/played_strengths_store.hpp"

#include <gtest/gtest.h>

#include "tests/app/projection/projection_save.hpp"

namespace app::projection {
namespace {

class PlayedStrengthsStore : public test::ProjectionSave {
 protected:
  void keep(std::int64_t year, std::int64_t day, const StrengthsMap& strengths) {
    db::Transaction transaction(db());
    keep_played_strengths(transaction, year, day, strengths);
    transaction.commit();
  }
};

TEST_F(PlayedStrengthsStore, KeepsASetPerChangeAndAnswersTheLastDayBefore) {
  add_league();
  const StrengthsMap first{{101, {50, 50, 50, 50}}, {102, {40, 45, 55, 60}}};
  const StrengthsMap second{{101, {50, 50, 30, 50}}, {102, {40, 45, 55, 60}}};
  const StrengthsMap third{{101, {50, 50, 30, 70}}, {102, {40, 45, 55, 60}}};
  keep(2027, 0, first);
  keep(2027, 3, first);  // the same teams: nothing new
  keep(2027, 5, second);
  keep(2027, 5, third);  // changed again before day 5's last game: in its place
  EXPECT_EQ(count("SELECT COUNT(DISTINCT day) FROM played_strengths"), 2);
  struct Case {
    std::int64_t day;
    std::optional<StrengthsMap> played_with;
  };
  const Case cases[] = {{0, std::nullopt}, {1, first}, {5, first}, {6, third}, {90, third}};
  for (const Case& c : cases)
    EXPECT_EQ(load_played_strengths(db(), 2027, c.day), c.played_with) << c.day;

  keep(2028, 0, first);  // a new year
  EXPECT_EQ(load_played_strengths(db(), 2027, 90), std::nullopt);
  EXPECT_EQ(load_played_strengths(db(), 2028, 1), first);
}

}  // namespace
}  // namespace app::projection
