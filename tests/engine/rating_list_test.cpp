/*
 * Checks the helpers around a player's list of ratings: reading it from text, finding a rating's
 * index by its label, adding gains, and labelling a roster class by year. A pitcher's list has
 * five values and a hitter's eight, so an index has a meaning only together with the kind of
 * player. Text or labels that do not fit give an empty optional.
 */
#include "engine/rating_list.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// pitcher picks the set that the text must fill, and an empty expected means that the whole text
// is refused, with no partial list.
struct ParseCase {
  const char* label;
  const char* text;
  bool pitcher;
  std::optional<RatingList> expected;
};

// Text opening with a brace is read only as an object, other text as a comma list. Object values
// are placed by key, not by order of appearance, so the iq written second still lands at index 4.
TEST(ParseRatingList, ReadsBothFormsAndRefusesAnythingElse) {
  const RatingList eight{60, 61, 62, 63, 64, 65, 66, 67};
  const RatingList five{50, 51, 52, 53, 54};
  const ParseCase cases[] = {
      {"list of eight as hitter", "60,61,62,63,64,65,66,67", false, eight},
      {"list of eight as pitcher", "60,61,62,63,64,65,66,67", true, std::nullopt},
      {"list of five as pitcher", "50,51,52,53,54", true, five},
      {"plus before the first number", "+50,51,52,53,54", true, five},
      {"negative numbers", "-1,0,1,2,3", true, RatingList{-1, 0, 1, 2, 3}},
      {"space after a comma", "50, 51,52,53,54", true, std::nullopt},
      {"two commas", "50,,51,52,53,54", true, std::nullopt},
      {"trailing comma", "50,51,52,53,54,", true, std::nullopt},
      {"lone sign", "50,51,-,53,54", true, std::nullopt},
      {"out of 32 bits", "50,51,52,53,2147483648", true, std::nullopt},
      {"space before a brace is a list", " {\"stamina\":1}", true, std::nullopt},
      {"empty", "", true, std::nullopt},
      {"column default", "{}", true, std::nullopt},
      {"object with an extra key",
       R"({"contact":9,"iq":54,"stamina":50,"fastball":51,"offspeed":52,"control":53})", true,
       five},
      {"object without iq", R"({"stamina":50,"fastball":51,"offspeed":52,"control":53})", true,
       std::nullopt},
      {"object with a fraction",
       R"({"stamina":50.5,"fastball":51,"offspeed":52,"control":53,"iq":54})", true, std::nullopt},
      {"object with a string value",
       R"({"stamina":"50","fastball":51,"offspeed":52,"control":53,"iq":54})", true, std::nullopt},
      {"later key counts",
       R"({"stamina":50,"fastball":51,"offspeed":52,"control":53,"iq":1,"iq":54})", true, five},
      {"line feed after the object",
       "{\"stamina\":50,\"fastball\":51,\"offspeed\":52,\"control\":53,\"iq\":54}\n", true, five},
      {"other character after the object",
       R"({"stamina":50,"fastball":51,"offspeed":52,"control":53,"iq":54}x)", true, std::nullopt},
      {"broken object is not tried as a list", "{50,51,52,53,54", true, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parse_rating_list(c.text, c.pitcher), c.expected) << c.label;
}

TEST(RatingLabels, MapWithinThePlayersPresentSet) {
  EXPECT_EQ(rating_label_index(Position::StartingPitcher, "Control"), 3u);
  EXPECT_EQ(rating_label_index(Position::ReliefPitcher, "IQ"), 4u);
  EXPECT_EQ(rating_label_index(Position::C, "Arm"), 7u);
  EXPECT_EQ(rating_label_index(Position::StartingPitcher, "Contact"), std::nullopt);
  EXPECT_EQ(rating_label_index(Position::Shortstop, "Stamina"), std::nullopt);
  EXPECT_EQ(rating_label_index(Position::Shortstop, "contact"), std::nullopt) << "case-sensitive";
}

TEST(AddRatingGains, AddsEachIndexOrCopies) {
  const RatingList previous{60, 61, 62, 63, 64};
  // Each gain is an index and an amount: {3, 2} turns 63 into 65 and {0, 1} turns 60 into 61. They
  // need not be sorted by index.
  const RatingGains gains{{3, 2}, {0, 1}};
  EXPECT_EQ(add_rating_gains(previous, &gains), (RatingList{61, 61, 62, 65, 64}));
  EXPECT_EQ(add_rating_gains(previous, nullptr), previous);
}

// The label depends on the second argument minus the high school year: 2030 - 2027 = 3 gives JR.
// Differences of 0 to 4 have a label; 5 and -1 give dashes.
TEST(RosterClass, LabelsByYearsSinceHighSchool) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {2030, "IN"}, {2029, "FR"}, {2028, "SO"}, {2027, "JR"},
      {2026, "SR"}, {2025, "--"}, {2031, "--"},
  };
  for (const auto& [hs_class, label] : cases)
    EXPECT_EQ(roster_class(hs_class, 2030), label) << hs_class;
}

}  // namespace
}  // namespace engine
