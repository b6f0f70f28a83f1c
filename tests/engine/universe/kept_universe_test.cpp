/*
 * Checks that a text's length is bounded in the form it is kept in, not the form it was typed in.
 * The cases alter texts in a small fixture universe, pass it through kept_universe and compare the
 * message of the Problem that comes back, if one does. A save name takes its own path, kept_name
 * and then typed_name_problem, and must end with the same note.
 */
#include "engine/universe/kept_universe.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/typed_name.hpp"
#include "tests/engine/universe/universe_fixture.hpp"

namespace engine {
namespace {

// The unit is a string, so a letter and its accent repeat as a pair: 48 times e with U+0301 is 96
// code points that compose to 48.
std::string repeat(std::string_view unit, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += unit;
  return out;
}

// ਲ਼ (U+0A33) is kept as ਲ and its nukta: normal form C never composes it again.
const std::string kLla = "\u0A33";
const std::string kLlaApart = "\u0A32\u0A3C";
const std::string kKa = "\u0A15";

// As the editor's save is checked: the bound counts the school as kept, and a refusal says which
// letter counts as more than it looks.
TEST(KeptUniverse, BoundsASchoolAsKeptAndSaysWhyItIsLongerThanItLooks) {
  const std::string over = "school is 48 characters at most";
  const std::string lla_note = over + " (\u0A32\u0A3C counts as two)";
  // With kLla, 48 typed letters are kept as 49. The q with two marks is three code points, so with
  // 46 more it also makes 49.
  const struct {
    const char* what;
    std::string school;
    std::string problem;  // "" = kept
  } cases[] = {
      {"48 Gurmukhi letters, one of them ਲ਼", kLla + repeat(kKa, 47), lla_note},
      {"the same with ਲ਼ typed apart", kLlaApart + repeat(kKa, 47), lla_note},
      {"47 letters, one of them ਲ਼: 48 kept", repeat(kKa, 46) + kLla, ""},
      {"48 letters with their accents apart: 48 kept", repeat("e\u0301", 48), ""},
      {"49 letters with their accents apart", repeat("e\u0301", 49), over},
      {"48 plain letters", repeat("a", 48), ""},
      {"49 plain letters", repeat("a", 49), over},
      {"a letter with two marks that compose with neither", "q\u0323\u0307" + repeat("a", 46),
       over + " (q\u0323\u0307 counts as three)"},
  };
  for (const auto& c : cases) {
    universe::Universe u = test::small_universe();
    u.programs[3].school = c.school;
    auto kept = universe::kept_universe(u);
    const std::string problem = std::holds_alternative<universe::Problem>(kept)
                                    ? std::get<universe::Problem>(kept).message
                                    : "";
    EXPECT_EQ(problem, c.problem) << c.what;
  }
}

TEST(KeptUniverse, NamesTheLetterInEveryBoundedText) {
  universe::Universe u = test::small_universe();
  // 1 + 23 letters are typed and 25 kept, one over the bound.
  u.programs[3].nickname = kLla + repeat(kKa, 23);
  auto kept = universe::kept_universe(u);
  ASSERT_TRUE(std::holds_alternative<universe::Problem>(kept));
  EXPECT_EQ(std::get<universe::Problem>(kept).message,
            "School 3: nickname is 24 characters at most (\u0A32\u0A3C counts as two)");
  u = test::small_universe();
  u.conferences[1].abbrev = kLla + repeat(kKa, 9);
  // Programs 4 to 7 take the new abbreviation too, so their references still match it and the
  // length is the fault under test.
  for (int i = 4; i < 8; ++i) u.programs[i].conference = u.conferences[1].abbrev;
  kept = universe::kept_universe(u);
  ASSERT_TRUE(std::holds_alternative<universe::Problem>(kept));
  EXPECT_EQ(std::get<universe::Problem>(kept).message,
            "\u0A32\u0A3C" + repeat(kKa, 9) +
                ": abbreviations are 10 characters at most (\u0A32\u0A3C counts as two)");
  // Here 80 letters are typed and 81 kept.
  EXPECT_EQ(typed_name_problem("save name", kept_name(kLla + repeat(kKa, 79))),
            "save name is 80 characters at most (\u0A32\u0A3C counts as two)");
}

}  // namespace
}  // namespace engine
