// Pins the exact draw order of a recruit class and of pitches against records computed
// independently by tests/data/recruiting/make_recruiting_golden.py.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/recruiting/pitch.hpp"
#include "engine/recruiting/recruit_class.hpp"
#include "tests/engine/world/generated_player_json.hpp"

namespace engine::recruiting {
namespace {

using Json = nlohmann::ordered_json;

// Extends the player record shared with the world tests. Json objects here keep insertion order
// and compare in it, so the stars must stay the last key, as in the golden file.
Json to_json(const ClassRecruit& r) {
  Json record = world::testing::generated_player_json(r.player);
  record["stars"] = r.stars;
  return record;
}

Json to_json(const PitchCard& card) {
  return {{"cost", {card.cost.min, card.cost.max}}, {"effect", {card.effect.min, card.effect.max}}};
}

// Records the finished state together with each play's card, drawn cost and drawn effect, so a
// mismatch shows at which play the draws parted. The order of the keys is part of the comparison.
Json to_json(const Pitch& pitch) {
  Json hand = Json::array();
  for (const PitchCard& card : pitch.hand) hand.push_back(to_json(card));
  Json plays = Json::array();
  for (const Play& play : pitch.plays)
    plays.push_back({{"card", to_json(play.card)}, {"cost", play.cost}, {"effect", play.effect}});
  return {{"rating", pitch.rating}, {"multiplier", pitch.params.prestige_multiplier},
          {"budget", pitch.budget}, {"remaining", pitch.remaining},
          {"gained", pitch.gained}, {"status", pitch_status_text(pitch.status)},
          {"hand", hand},           {"plays", plays}};
}

// Each stage draws from the generator where the previous one left it, so an added, dropped or
// moved draw changes the later values. The class also depends on the loaded world tables, so
// editing that data can alter the expected records too.
TEST(RecruitingGolden, ClassAndPitchesMatchTheIndependentRecords) {
  Json actual;
  const world::WorldData tables = world::load_world_data();
  for (const ClassRecruit& r : draw_recruit_class(tables, 42, 2028, 14))
    actual["class"].push_back(to_json(r));

  struct Deal {
    std::uint8_t rating;
    std::int32_t multiplier;
    std::vector<std::size_t> manual;
  };
  for (const Deal& deal : {Deal{55, 58, {1, 0}}, Deal{100, 100, {2, 2, 2, 2}}, Deal{0, 30, {}}}) {
    // Each pitch restarts the same stream, so the three differ by rating, multiplier and manual
    // plays alone.
    Rng rng = derive_stream(7, kTagPitchHand, {2028, 2, 311});
    PitchParams params;
    params.prestige_multiplier = deal.multiplier;
    Pitch pitch = deal_pitch(deal.rating, params, rng);
    // A manual play may close the pitch before the list is used up; the remaining indices are then
    // skipped.
    for (std::size_t index : deal.manual)
      if (pitch.status == PitchStatus::Open) play_card(pitch, index, rng);
    const std::int32_t result = auto_play_pitch(pitch, rng);
    actual["pitches"].push_back({{"pitch", to_json(pitch)}, {"result", result}});
  }

  const std::string path =
      std::string(CORVANE_TEST_DATA_DIR) + "/recruiting/recruiting_golden.json";
  std::ifstream in(path);
  // Stops here if the file cannot be opened, since parsing an unreadable stream would throw and
  // hide the path.
  ASSERT_TRUE(in) << path << " is missing";
  EXPECT_EQ(actual, Json::parse(in)) << actual.dump(2);
}

}  // namespace
}  // namespace engine::recruiting
