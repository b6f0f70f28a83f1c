// A refusal names what was wrong but quotes only the start of the caller's text, escaped: a reply
// can't grow with what was sent, and no line break or direction mark reaches it raw.
#include <gtest/gtest.h>

#include "app/dispatch/call_message.hpp"
#include "app/dispatch/invoke.hpp"
#include "engine/join_text.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/test_universe.hpp"

namespace app {
namespace {

using engine::join_text;

// A line feed and a right-to-left override ahead of a long text, as sent and as quoted.
const std::string kSent = join_text("\n\u202e", std::string(10 * 1024 * 1024, 'x'));
const std::string kShown = join_text("\\n\\u202e", std::string(62, 'x'), "…");
// A universe's texts are trimmed before any rule: the line feed is held inside them.
const std::string kSentInside = join_text("\u202e\n", std::string(10 * 1024 * 1024, 'x'));
const std::string kShownInside = join_text("\\u202e\\n", std::string(62, 'x'), "…");
// The same in JSON text, for the texts that are read before they are arguments.
const std::string kSentInJson = join_text("\\n\\u202e", std::string(1'000'000, 'x'));

void expect_short_and_escaped(const std::string& error, const std::string& start) {
  EXPECT_EQ(error.substr(0, start.size()), start);
  EXPECT_LT(error.size(), 400u) << error.substr(0, 400);
  EXPECT_EQ(error.find('\n'), std::string::npos) << error.substr(0, 400);
  EXPECT_EQ(error.find("\u202e"), std::string::npos) << error.substr(0, 400);
}

Json one_file(const std::string& name, const std::string& text) {
  return Json{{"name", "Quoted"}, {"files", Json::array({Json{{"name", name}, {"text", text}}})}};
}

// A programs file of one row whose prestige, latitude, longitude and primary colour cells are
// `cells`.
const std::string kLongCell(100'000, 'x');
Json programs_file(const std::string& cells) {
  return one_file("programs.csv",
                  join_text("school,conference,nickname,city,state,prestige,lat,lon,primary\n"
                            "Alder,N,Owls,Alder,AL,",
                            cells, "\n"));
}

// A universe for save_universe whose second program (or first conference) `change` alters.
Json universe_with(void (*change)(engine::universe::Universe&)) {
  engine::universe::Universe universe = test::test_universe(8, 2);
  change(universe);
  return {{"universe", engine::universe::universe_json(universe)}};
}

TEST(RefusalQuotes, ArgumentRefusalsQuoteTheStartOfWhatWasSent) {
  test::ScopedDataDir dir;
  AppContext context;
  const struct {
    std::string command;
    Json args;
    std::string start;
  } cases[] = {
      {"sim",
       {{"scope", kSent}},
       join_text("invalid args `scope` for command `sim`: unknown variant `", kShown,
                 "`, expected ")},
      {"game_sim",
       {{"until", kSent}},
       join_text("invalid args `until` for command `game_sim`: unknown variant `", kShown,
                 "`, expected ")},
      {"rushmore",
       {{"scope", {{"kind", kSent}}}},
       join_text("invalid args `scope` for command `rushmore`: unknown variant `", kShown,
                 "`, expected ")},
      {"roster",
       {{"programId", kSent}},
       join_text("invalid args `programId` for command `roster`: invalid type: string "
                 "\"\\n\\u{202e}",
                 std::string(62, 'x'), "…\", expected i64")},
      {kSent, Json::object(), join_text("Command ", kShown, " not found")},
      {"import_universe", one_file(kSent, std::string(4 * 1024 * 1024 + 1, 'a')),
       join_text(kShown, " is too large")},
      {"import_universe", one_file(kSent, "a,b\n1,2\n"),
       join_text(kShown, ": no header row naming school and conference, or abbrev and name")},
      {"import_universe",
       one_file("universe.json", join_text(R"({"name":"U","naming":{")", kSentInJson, R"(":1}})")),
       join_text("universe.json: unknown field `", kShown, "`, expected one of ")},
      {"import_universe", programs_file(join_text("\u202e", kLongCell, ",1,2,")),
       join_text("programs.csv, line 2: prestige \"\\u202e", std::string(63, 'x'),
                 "…\" isn't a number")},
      {"import_universe", programs_file(join_text(",\u202e", kLongCell, ",2,")),
       join_text("programs.csv, line 2: latitude \"\\u202e", std::string(63, 'x'),
                 "…\" isn't a number")},
      {"import_universe", programs_file(join_text(",1,2,\u202e", kLongCell)),
       join_text("programs.csv, line 2: #\\u202e", std::string(62, 'x'),
                 "… isn't a #rrggbb color")},
      // The universe's texts that a message names before their own rules are checked.
      {"save_universe", universe_with([](engine::universe::Universe& u) {
         u.conferences[0].abbrev = std::string(10 * 1024 * 1024, 'x');
         for (auto& program : u.programs)
           if (program.conference == "C1") program.conference = u.conferences[0].abbrev;
       }),
       join_text(std::string(64, 'x'), "…: abbreviations are 10 characters at most")},
      {"save_universe", universe_with([](engine::universe::Universe& u) {
         u.programs[1].school = kSentInside;
         // Not `= " "`: GCC 12 at -O3 takes that copy for an overflow (a false alarm).
         u.programs[1].nickname.assign(1, ' ');
       }),
       join_text(kShownInside, ": missing nickname")},
      {"save_universe",
       universe_with([](engine::universe::Universe& u) { u.programs[1].conference = kSentInside; }),
       join_text("School 2 is in ", kShownInside, ", which isn't a conference")},
      // The colour takes its "#" first, as every colour does.
      {"save_universe",
       universe_with([](engine::universe::Universe& u) { u.programs[1].secondary = kSentInside; }),
       join_text("School 2: #\\u202e\\n", std::string(61, 'x'), "… isn't a #rrggbb color")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start.substr(0, 60));
    const dispatch::Reply reply = dispatch::invoke(context, c.command, c.args);
    ASSERT_FALSE(reply.ok);
    expect_short_and_escaped(reply.error, c.start);
  }
}

TEST(RefusalQuotes, AMemberRepeatedInTheCallIsQuotedShort) {
  const std::string member = join_text("\"", kSentInJson, "\"");
  auto read = dispatch::read_call_text(
      join_text(R"({"cmd":"app_info","args":{)", member, ":1,", member, ":2}}"), "cmd");
  const auto* refusal = std::get_if<std::string>(&read);
  ASSERT_NE(refusal, nullptr);
  expect_short_and_escaped(*refusal, join_text("duplicate field `", kShown, "`"));
  EXPECT_TRUE(refusal->ends_with("…`"));
}

}  // namespace
}  // namespace app
