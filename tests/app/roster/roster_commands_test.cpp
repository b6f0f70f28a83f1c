// roster and player_ratings through the dispatcher.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/dispatch/invoke.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/app/roster/kept_reply_writes.hpp"
#include "tests/app/roster/program_save.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/test_universe.hpp"

namespace app::roster {
namespace {

using test::rated;
using test::league::Player;

// Keeps the reply's order, so one comparison checks both who is listed and in what sequence.
std::vector<std::int64_t> ids(const Json& players) {
  std::vector<std::int64_t> out;
  for (const auto& player : players) out.push_back(player["id"].get<std::int64_t>());
  return out;
}

// Uses EXPECT because an ASSERT macro returns without a value and can't stand in a function that
// returns one. After a failure the test therefore goes on with whatever value the reply holds.
Json roster_of(AppContext& context, std::int64_t program) {
  const dispatch::Reply reply = test::ask(context, "roster", {{"programId", program}});
  EXPECT_TRUE(reply.ok) << reply.error;
  return reply.value;
}

// Player 10 plays for program 2 and must not appear, although his overall of 800 is the highest
// and he is a catcher.
TEST(RosterCommand, OrdersByPositionThenOverallThenId) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder(connection)
      .add({rated(1, 1, "SS", 550), rated(2, 1, "3B", 700), rated(3, 1, "SS", 610),
            rated(4, 1, "2B", 400), rated(5, 1, "C", 500), rated(6, 1, "1B", 300),
            rated(7, 1, "RP", 600), rated(8, 1, "SP", 600), rated(9, 1, "C", 500),
            rated(10, 2, "C", 800)});
  const Json reply = roster_of(context, 1);
  // The position order is the game's own: C, 1B, 2B, SS, 3B, SP, RP, so the shortstops come before
  // the third baseman. Within a position the higher overall leads (3 with 610 before 1 with 550),
  // and the catchers 5 and 9, equal at 500, fall back to the id.
  EXPECT_EQ(ids(reply["players"]), (std::vector<std::int64_t>{5, 9, 6, 4, 3, 1, 2, 8, 7}));
  // The nine stored overalls add up to 4760, a mean of 528.9, which matches the 53 shown.
  EXPECT_EQ(reply["program"]["team_ovr"], 53);
}

TEST(RosterCommand, WritesTheCardAndPlayersInKeyOrder) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  Player hitter = rated(1, 1, "CF", 500);
  // These three values pin the rounding from the stored scale to the shown one: 655 becomes 66,
  // 645 becomes 65 and 644 becomes 64. Halves go up, and 645 would tell rounding to the even
  // number apart, since that would give 64.
  hitter.contact = 655;
  hitter.power = 645;
  hitter.eye = 644;
  // The class is worked out from the game year, 2027 in this save: 2025 reads as "SO", and the
  // pitcher's 2027 below reads as "IN".
  hitter.hs_class = 2025;
  hitter.potential = "B+";
  hitter.bats = "S";
  hitter.first_name = "Max";
  hitter.last_name = "Moe";
  Player pitcher = rated(2, 1, "SP", 600);
  pitcher.hs_class = 2027;
  test::LeagueBuilder(connection).add({hitter, pitcher});
  const Json reply = roster_of(context, 1);
  EXPECT_EQ(reply["program"].dump(),
            R"({"id":1,"school":"Alder","nickname":"Ants","conference":"N","city":"Austin",)"
            R"("state":"TX","prestige":60,"team_ovr":60,)"
            R"("colors":{"primary":"#112233","secondary":"#445566"}})");
  EXPECT_EQ(reply["players"][0].dump(),
            R"({"id":1,"first_name":"Max","last_name":"Moe","position":"CF","class":"SO",)"
            R"("bats":"S","throws":"R","hometown":"Dallas","home_state":"TX","potential":"B+",)"
            R"("ovr":59,"ratings":[66,65,64,50,50,50,50,50]})");
  // A pitcher carries five ratings where the hitter above has eight, so the length of the array
  // depends on the position.
  EXPECT_EQ(reply["players"][1]["ratings"].size(), 5u);
  EXPECT_EQ(reply["players"][1]["class"], "IN");
}

// A program without players is a normal answer with an empty array and an overall of 0; a program
// that doesn't exist is an error.
TEST(RosterCommand, EmptyRosterAndUnknownProgram) {
  AppContext context;
  test::open_program_save(context);
  const Json reply = roster_of(context, 2);
  EXPECT_EQ(reply["players"], Json::array());
  EXPECT_EQ(reply["program"]["team_ovr"], 0);
  const dispatch::Reply unknown = test::ask(context, "roster", {{"programId", 9999}});
  EXPECT_FALSE(unknown.ok);
  EXPECT_EQ(unknown.error, "no such program");
}

TEST(RosterCommand, ANullStoredRatingIsADamagedSave) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder(connection).add({rated(1, 1, "SP", 600)});
  // Puts a NULL where a number is required. The command has to refuse the save and not read the
  // missing rating as 0.
  connection.exec("UPDATE players SET stamina = NULL WHERE id = 1");
  const dispatch::Reply reply = test::ask(context, "roster", {{"programId", 1}});
  EXPECT_FALSE(reply.ok);
  // The message is checked from both ends because the column's number stands between them, and
  // that shifts whenever the query's column list changes.
  EXPECT_TRUE(reply.error.starts_with("save file is damaged: column ")) << reply.error;
  EXPECT_TRUE(reply.error.ends_with(" (stamina) is not an integer")) << reply.error;
}

TEST(RosterCommand, AnswersTheProgramsOwnRosterLimit) {
  // Declared before the context so that it is destroyed after it: the open save is let go before
  // its data directory is.
  test::ScopedDataDir data;
  AppContext context;
  // A fixed seed makes the created league the same on each run.
  context.seed_source = [] { return std::uint64_t{7}; };
  const dispatch::Reply created =
      test::ask(context, "create_save",
                {{"name", "Limits"},
                 {"universe", engine::universe::universe_json(test::test_universe(8, 2))},
                 {"rules", {{"field", 8}}}});
  ASSERT_TRUE(created.ok) << created.error;
  const Json fresh = roster_of(context, 1);
  EXPECT_EQ(fresh["roster_limit"], 34);
  // back() on an object gives the value of its last key, so this checks the position of the field,
  // not its value alone.
  EXPECT_EQ(fresh.back(), fresh["roster_limit"]) << "roster_limit closes the reply";
  {
    // The lock covers just the direct write and is released at the end of the block, before the
    // next command is sent.
    std::lock_guard lock(context.session.mutex);
    context.session.open->connection.exec("UPDATE programs SET roster_limit = 36 WHERE id = 1");
  }
  // The new limit shows up for program 1 only; program 2 keeps 34, so the number is read per
  // program.
  EXPECT_EQ(roster_of(context, 1)["roster_limit"], 36);
  EXPECT_EQ(roster_of(context, 2)["roster_limit"], 34);
}

TEST(PlayerRatingsCommand, ListsEveryRosteredPlayerByNameBytewise) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  // Odd ids become relievers and even ids left fielders, which mixes both lengths of the ratings
  // array in one list.
  auto named = [](std::int64_t id, std::int64_t program, const char* first, const char* last) {
    Player player = rated(id, program, id % 2 ? "RP" : "LF", 500);
    player.first_name = first;
    player.last_name = last;
    return player;
  };
  // By name "Aaron" would head the list, so the recruit's absence from the expected ids shows that
  // only rostered players are taken.
  Player recruit = named(6, 1, "Al", "Aaron");
  recruit.status = "recruit";
  test::LeagueBuilder(connection)
      .add({named(1, 1, "Zed", "adams"), named(2, 2, "Bo", "Zane"), named(3, 1, "Al", "Zane"),
            named(4, 2, "Al", "Zane"), named(5, 1, "Cy", "Baker"), recruit});
  const dispatch::Reply reply = test::ask(context, "player_ratings");
  ASSERT_TRUE(reply.ok) << reply.error;
  // Last name, then first name, then id: Baker, the two players named Al Zane by id (3, 4), Bo
  // Zane, and "adams" at the end because small letters sort after capitals when bytes are
  // compared.
  EXPECT_EQ(ids(reply.value), (std::vector<std::int64_t>{5, 3, 4, 2, 1}));
  // A row is the roster's player row with the program and conference appended, since this list
  // spans all programs.
  EXPECT_EQ(reply.value[0].dump(),
            R"({"id":5,"first_name":"Cy","last_name":"Baker","position":"RP","class":"FR",)"
            R"("bats":"R","throws":"R","hometown":"Dallas","home_state":"TX","potential":"C",)"
            R"("ovr":50,"ratings":[50,50,50,50,50],"program_id":1,"school":"Alder",)"
            R"("conference_id":1,"conference":"N"})");
}

// The rows are put in name order outside SQLite: the order must be its BINARY collation's
// (bytes compared unsigned, a prefix first, then id), and the text the JSON writer's own.
TEST(PlayerRatingsCommand, NameOrderIsSqlitesAndTheTextIsTheWritersOwn) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  // Chosen to break a careless comparison or writer: "Zan", "Zane" and "Zanes" are prefixes of one
  // another, two entries are identical, one first name is empty, and the quote and the tab need
  // escaping. The accented letters start with bytes above 0x7F, which a signed comparison would
  // put before plain ASCII.
  const std::pair<const char*, const char*> names[] = {
      {"Al", "Zane"},         {"Al", "Zanes"},        {"Al", "Zan"},   {"al", "Zane"},
      {"Al", "zane"},         {"Al", "\xc3\x89mile"}, {"Al", "Emile"}, {"\xc3\xa9", "Ames"},
      {"Al", "O\"Neil"},      {"Al", "Zane"},         {"", "Ames"},    {"Al", "Tab\tbed"},
      {"Al", "\xe2\x80\x94"}, {"Bo", "Zane"},
  };
  test::LeagueBuilder builder(connection);
  for (std::size_t i = 0; i < std::size(names); ++i) {
    // Fourteen names get the ids 14 down to 1. The two players named Al Zane receive 14 and 5, so
    // falling back to insertion order would give the wrong sequence.
    const auto id = static_cast<std::int64_t>(std::size(names) - i);  // ids against list order
    Player player = rated(id, 1 + id % 2, id % 3 ? "RP" : "CF", 400 + 10 * id);
    player.first_name = names[i].first;
    player.last_name = names[i].second;
    builder.add(player);
  }
  // The expected order is taken from SQLite itself, so the test holds no hand-sorted list that
  // could be wrong.
  std::vector<std::int64_t> sqlite_order;
  auto query = connection.prepare(
      "SELECT id FROM players WHERE status = 'rostered' ORDER BY last_name, first_name, id");
  while (query.step()) sqlite_order.push_back(query.column_int(0));
  ASSERT_EQ(sqlite_order.size(), std::size(names));

  // Asks for the text form, because the bytes the command writes are what is checked here.
  const dispatch::Reply reply =
      dispatch::invoke(context, "player_ratings", Json::object(), dispatch::ReplyForm::Text);
  ASSERT_TRUE(reply.ok) << reply.error;
  const std::string text = dispatch::encode_reply(reply).text;
  const Json rows = Json::parse(text);
  EXPECT_EQ(ids(rows), sqlite_order);
  // Parsing the text and dumping it again must give the same bytes, which covers escaping, spacing
  // and number format at once.
  EXPECT_EQ(text, rows.dump());
  // Guards the check above: it would mean little if the names that need escaping had not reached
  // the reply.
  bool quoted = false, tabbed = false;
  for (const Json& row : rows) {
    quoted |= row["last_name"] == "O\"Neil";
    tabbed |= row["last_name"] == "Tab\tbed";
  }
  EXPECT_TRUE(quoted && tabbed);
}

TEST(PlayerRatingsCommand, TheNextCallAfterAWriteSeesIt) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder(connection).add({rated(1, 1, "SS", 500), rated(2, 2, "RP", 500)});
  const Json before = test::ask(context, "player_ratings").value;
  ASSERT_EQ(ids(before), (std::vector<std::int64_t>{1, 2}));
  // A repeated call with no write between gives the same answer.
  EXPECT_EQ(test::ask(context, "player_ratings").value, before);
  {
    std::lock_guard lock(context.session.mutex);
    // Changes the order as well as the content: "Aaby" moves player 2 to the front, so an old list
    // can't pass.
    connection.exec("UPDATE players SET last_name = 'Aaby', contact = 800 WHERE id = 2");
  }
  const Json after = test::ask(context, "player_ratings").value;
  EXPECT_EQ(ids(after), (std::vector<std::int64_t>{2, 1}));
  EXPECT_EQ(after[0]["last_name"], "Aaby");
}

// The kept reply after each kind of write against one built afresh: writes to what it shows
// change it; a game day's rows and a setting leave the kept one standing.
TEST(PlayerRatingsCommand, AfterEachKindOfWriteEqualsAFreshBuild) {
  // The year belongs here although no player row changes: the class is counted against it. School
  // and conference are written into each row, so renaming them must also reach the reply.
  const test::KeptReplyWrite cases[] = {
      {"UPDATE players SET contact = 800 WHERE id = 1", true},
      {"UPDATE players SET status = 'departed' WHERE id = 2", true},
      {"UPDATE players SET status = 'rostered', program_id = 2 WHERE id = 3", true},
      {"UPDATE programs SET school = 'Aspen' WHERE id = 1", true},
      {"UPDATE programs SET conference_id = 2 WHERE id = 2", true},
      {"UPDATE conferences SET abbrev = 'NO' WHERE id = 1", true},
      {"UPDATE game SET year = year + 1", true},
      {"UPDATE game SET transfers_enabled = 1", false},
      {"INSERT INTO games (year, day, stage, home_id, away_id, conference, home_runs, away_runs) "
       "VALUES (2027, 3, 'regular', 1, 2, 1, 4, 2)",
       false},
  };
  test::expect_kept_reply_follows_writes("player_ratings",
                                         {rated(1, 1, "SS", 500), rated(2, 2, "RP", 500)}, cases);
}

TEST(PlayerRatingsCommand, UnknownPositionIsADamagedSave) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  Player player = rated(1, 1, "SS", 500);
  // Not one of the positions in use. Such a player can't be ordered or given a set of ratings, so
  // both commands refuse the save and name the value.
  player.position = "P";
  test::LeagueBuilder(connection).add(player);
  for (const char* command : {"player_ratings", "roster"}) {
    const dispatch::Reply reply = test::ask(context, command, {{"programId", 1}});
    EXPECT_EQ(reply.error, "save file is damaged: unknown position: P") << command;
  }
}

}  // namespace
}  // namespace app::roster
