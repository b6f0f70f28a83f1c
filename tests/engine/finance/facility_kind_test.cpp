/*
 * Pins the stored text of each facility kind and its place in the fixed list.
 */
#include "engine/finance/facility_kind.hpp"

#include <gtest/gtest.h>

namespace engine::finance {
namespace {

TEST(FacilityKind, TextsRoundTripInTheirFixedOrder) {
  const std::array<std::string_view, 5> texts = {"stadium", "clubhouse", "indoor", "dev_center",
                                                 "field"};
  for (size_t i = 0; i < kFacilityKinds.size(); ++i) {
    // The enum value has to equal the list position, because other code may use a kind as an array
    // index, as the facility view tests do.
    EXPECT_EQ(static_cast<size_t>(kFacilityKinds[i]), i);
    EXPECT_EQ(facility_kind_text(kFacilityKinds[i]), texts[i]);
    EXPECT_EQ(parse_facility_kind(texts[i]), kFacilityKinds[i]);
  }
}

TEST(FacilityKind, OtherTextsParseToNone) {
  for (std::string_view text :
       {"", "Clubhouse", "CLUBHOUSE", "clubhouse ", "dev-center", "devcenter", "pool"})
    EXPECT_EQ(parse_facility_kind(text), std::nullopt) << text;
}

}  // namespace
}  // namespace engine::finance
