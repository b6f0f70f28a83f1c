/*
 * Checks the JSON text that the shared field writers add to an object. Each writer appends its own
 * key to the object it is given, so the order of the calls is the order of the keys in the output.
 */
#include "app/history/view_fields.hpp"

#include <gtest/gtest.h>

#include "app/history/finish_field.hpp"

namespace app::history {
namespace {

using engine::stats::AwardKind;

TEST(ViewFields, AFaceWritesItsColoursKindAndFinishInOrder) {
  Json face = Json::object();
  face["player_id"] = 7;
  write_colors_field(face, {"#3A3F44", "#FFFFFF"});
  write_award_kind_field(face, AwardKind::SilverSlugger);
  // The key for the finish is passed in, while the colour and award writers use fixed keys.
  write_finish_field(face, "best_finish", engine::history::Finish::Super);
  EXPECT_EQ(face.dump(), R"({"player_id":7,"colors":{"primary":"#3A3F44","secondary":"#FFFFFF"},)"
                         R"("kind":"silver_slugger","best_finish":"super"})");
}

TEST(ViewFields, EveryAwardKindWritesItsOwnText) {
  const std::vector<std::pair<AwardKind, const char*>> cases = {
      {AwardKind::PlayerOfYear, "player_of_year"},
      {AwardKind::PitcherOfYear, "pitcher_of_year"},
      {AwardKind::FreshmanOfYear, "freshman_of_year"},
      {AwardKind::AllAmerican, "all_american"},
      {AwardKind::AllConference, "all_conference"},
      {AwardKind::GoldGlove, "gold_glove"},
      {AwardKind::SilverSlugger, "silver_slugger"}};
  // Nothing ties the table to the enum, so a new award kind needs its own row to be covered.
  for (const auto& [kind, text] : cases) {
    Json row = Json::object();
    write_award_kind_field(row, kind);
    EXPECT_EQ(row.dump(), std::string(R"({"kind":")") + text + R"("})");
  }
}

}  // namespace
}  // namespace app::history
