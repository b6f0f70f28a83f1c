// Reply text written member by member reads exactly as the JSON writer writes the same value.
#include "app/dispatch/object_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/error.hpp"

namespace app::dispatch {
namespace {

// The expected text is taken from the JSON writer itself, so the two can't drift apart over
// quotes, backslashes, control characters, DEL or multi-byte characters.
TEST(ObjectText, StringsReadAsTheJsonWriterWritesThem) {
  const std::string texts[] = {
      "",          "Ames",        "O'Neil",       "say \"hi\"", "back\\slash",
      "tab\there", "line\n",      "bell\x07",     "esc\x1f",    "del\x7f",
      "space ",    "Jos\xc3\xa9", "\xe2\x80\x94", "/slash/",    "\xf0\x9f\x8e\x89",
  };
  for (const std::string& text : texts) {
    std::string out;
    append_string(out, text);
    EXPECT_EQ(out, Json(text).dump()) << text;
  }
}

TEST(ObjectText, TextThatIsNotUtf8IsRefusedInTheGamesWords) {
  // Four ways to fail: a byte that can begin no character, a two-byte lead cut off by the end, a
  // lead followed by a plain "(", and a bad byte right after a quote that needs an escape.
  for (const std::string text : {"\xff", "ok\xc3", "\xc3(", "\"\xff"}) {
    std::string out;
    try {
      append_string(out, text);
      ADD_FAILURE() << "written: " << out;
    } catch (const AppError& error) {
      EXPECT_EQ(error.message(), "a reply holds text that isn't valid UTF-8") << text;
    }
  }
}

TEST(ObjectText, AnObjectReadsAsItsTreeWritten) {
  const std::vector<std::int32_t> none;
  const std::vector<std::int32_t> ratings = {66, -1, 0};
  std::string out;
  {
    // No call closes the object: `out` is compared only after this block has ended the writer's
    // lifetime.
    ObjectText object(out);
    object.integer("id", -9223372036854775807 - 1)
        .text("name", "Z\xc3\xa9")
        .integers("none", none)
        .integers("ratings", ratings)
        .value("ratio", 0.1)
        .value("whole", 3.0)
        .value("missing", nullptr)
        .integer("max", 9223372036854775807);
  }
  // Members go in in the same order as above, because whole texts are compared.
  Json tree = Json::object();
  tree["id"] = -9223372036854775807 - 1;
  tree["name"] = "Z\xc3\xa9";
  tree["none"] = none;
  tree["ratings"] = ratings;
  tree["ratio"] = 0.1;
  tree["whole"] = 3.0;
  tree["missing"] = nullptr;
  tree["max"] = 9223372036854775807;
  EXPECT_EQ(out, tree.dump());
}

}  // namespace
}  // namespace app::dispatch
