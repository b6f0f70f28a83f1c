// A save is a file the player may change: texts in it that aren't UTF-8 reach every reply
// replaced, so no command answers an error for a reply after its write was made.
#include <gtest/gtest.h>

#include <string>

#include "app/dispatch/invoke.hpp"
#include "tests/app/season/played_year.hpp"

namespace app::save {
namespace {

using DamagedTexts = test::PlayedYear;

TEST_F(DamagedTexts, ReachEveryReplyReplacedAndEveryWriteIsMade) {
  // Where no one else would look: the save's name, the player's school, a conference rival's
  // school, another program's nickname, the conferences' names and a player's last name.
  const auto id = [&](std::int64_t offset) { return std::to_string(player + offset); };
  for (const std::string& damage :
       {std::string("UPDATE game SET name = CAST(X'4261DF' AS TEXT)"),
        "UPDATE programs SET school = CAST(X'C0AF' AS TEXT) WHERE id = " + id(0),
        "UPDATE programs SET school = CAST(X'5AE282' AS TEXT) WHERE id = " + id(2),
        "UPDATE programs SET nickname = CAST(X'4EFF' AS TEXT) WHERE id = " + id(1),
        std::string("UPDATE conferences SET name = CAST(X'EDA080' AS TEXT)"),
        "UPDATE players SET last_name = CAST(X'41F0908080FF' AS TEXT) WHERE program_id = " + id(0)})
    connection().exec(damage);
  ok("close_save");

  // The reply as the bridge writes it: it must read as JSON.
  const auto wire = [&](const char* command, const Json& args) {
    const dispatch::WireReply reply =
        dispatch::encode_reply(dispatch::invoke(context, command, args, dispatch::ReplyForm::Text));
    EXPECT_TRUE(reply.ok) << command << ": " << reply.text;
    return reply.ok ? Json::parse(reply.text) : Json::object();
  };
  const auto holds = [](const Json& reply, const std::string& text) {
    return reply.dump().find(text) != std::string::npos;
  };

  const Json opened = wire("open_save", {{"id", "year"}});
  EXPECT_TRUE(holds(opened, "\"name\":\"Ba\uFFFD\"")) << opened.dump();
  EXPECT_TRUE(context.session.open) << "the save is open";
  const Json programs = wire("list_programs", Json::object());
  EXPECT_TRUE(holds(programs, "\uFFFD\uFFFD") && holds(programs, "N\uFFFD")) << programs.dump();
  EXPECT_TRUE(holds(wire("roster", {{"programId", player}}), "A\U00010000\uFFFD"));

  for (int guard = 0; guard < 5 && phase() != "regular_season|2027\n"; ++guard)
    wire("advance", Json::object());
  ASSERT_EQ(phase(), "regular_season|2027\n");
  const std::int64_t played = count("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL");
  wire("sim", {{"scope", "day"}});
  EXPECT_GT(count("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL"), played)
      << "the day was played";
  const Json standings = wire("standings", Json::object());
  EXPECT_TRUE(holds(standings, "\uFFFD\uFFFD\uFFFD")) << standings.dump();
  EXPECT_TRUE(holds(wire("schedule", {{"programId", player}}), "Z\uFFFD"));

  // Only what is shown is replaced: the stored bytes stay as they were.
  EXPECT_EQ(test::table_text(connection(), "SELECT hex(name) FROM game"), "4261DF\n");
  EXPECT_EQ(test::table_text(connection(), "SELECT hex(school) FROM programs WHERE id = " +
                                               std::to_string(player)),
            "C0AF\n");
}

}  // namespace
}  // namespace app::save
