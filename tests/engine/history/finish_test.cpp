/*
 * Checks that finish values and their texts convert both ways, that unknown text is refused by the
 * strict parser but becomes None in the stored-value reader, and that the enum's order follows how
 * far a run went.
 */
#include "engine/history/finish.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine::history {
namespace {

TEST(Finish, EveryTextReadsBackAsItsOwnValue) {
  const std::pair<Finish, const char*> texts[] = {
      {Finish::None, "none"},         {Finish::Conference, "conference"},
      {Finish::Regional, "regional"}, {Finish::Super, "super"},
      {Finish::Cws, "cws"},           {Finish::Finals, "finals"},
      {Finish::Champion, "champion"},
  };
  for (const auto& [finish, text] : texts) {
    EXPECT_EQ(finish_text(finish), text);
    EXPECT_EQ(parse_finish(text), finish) << text;
    EXPECT_EQ(finish_text(*parse_finish(finish_text(finish))), text);
  }
}

TEST(Finish, TextsThatAreNoFinishReadAsNone) {
  // Matching is exact: a capital letter, a space at either end or a near miss such as "final" for
  // "finals" must fail.
  for (const char* text :
       {"Regional", "", "final", " regional", "regional ", "CHAMPION", "semis"}) {
    EXPECT_EQ(parse_finish(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(read_stored_finish(text), Finish::None) << '"' << text << '"';
  }
  EXPECT_EQ(read_stored_finish("cws"), Finish::Cws);
}

TEST(Finish, TheOrderIsTheDepthOfTheRun) {
  EXPECT_LT(Finish::Regional, Finish::Super);
  EXPECT_LT(Finish::Cws, Finish::Finals);
  EXPECT_LT(Finish::Finals, Finish::Champion);
  EXPECT_LT(Finish::Conference, Finish::Regional);
  for (Finish f : {Finish::Regional, Finish::Super, Finish::Cws, Finish::Finals, Finish::Champion})
    EXPECT_GE(f, Finish::Regional);
  // Pins the number itself, so a shift of Champion's value fails here even when the relative order
  // still holds.
  EXPECT_EQ(static_cast<int>(Finish::Champion), 6);
}

}  // namespace
}  // namespace engine::history
