/*
 * Checks how a new league becomes a save: what is refused and in which order, what the finished
 * save holds, and what is left in the saves directory. The refusal rules are first called directly
 * and then through the create_save command, which must turn a request down before it writes a
 * file. The fixture pairs a temporary data directory with a context whose seed is fixed, and its
 * tests read results back through the open session, under its mutex, or from the file names on
 * disk. Replacing the seed source is how a test gets a different league or a failure halfway
 * through the creation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/save/new_save.hpp"
#include "engine/universe/shipped.hpp"
#include "engine/universe/universe_json.hpp"
#include "engine/universe/validate.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/table_text.hpp"
#include "tests/support/test_universe.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// The pinned hash in TheSameSeedBuildsTheSameSave was taken with this seed, so changing one means
// changing the other.
constexpr std::uint64_t kSeed = 0x5eed'2027;

// Gives each test its own directory and session, with no save open and no saves directory needed
// beforehand. Requests go through the dispatcher; the helpers look behind it.
class CreateSave : public ::testing::Test {
 protected:
  CreateSave() {
    context.seed_source = [] { return kSeed; };
  }
  fs::path saves() const { return data.data() / "saves"; }
  // The defaults make a small league that passes the checks: eight programs are just enough for a
  // field of 8. A test then overrides only the part it is about.
  dispatch::Reply create(const std::string& name, Json rules = Json{{"field", 8}},
                         Json universe = engine::universe::universe_json(test::test_universe(8,
                                                                                             2))) {
    return dispatch::invoke(context, "create_save",
                            {{"name", name}, {"universe", universe}, {"rules", rules}});
  }
  // Returns a copy made under the lock, so the caller can compare it after the session has moved
  // on. No open save gives nullopt.
  std::optional<std::string> open_id() {
    std::lock_guard lock(context.session.mutex);
    if (!context.session.open) return std::nullopt;
    return context.session.open->save_id;
  }
  // Needs an open save and takes the session mutex itself; code that already holds the mutex uses
  // the connection directly.
  std::string open_text(const std::string& sql) {
    std::lock_guard lock(context.session.mutex);
    return test::table_text(context.session.open->connection, sql);
  }
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    // With an error code the iterator doesn't throw when the directory is missing but yields
    // nothing, so a saves directory that was never created reads as an empty list.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(saves(), error))
      names.push_back(entry.path().filename().string());
    // Directory entries come in no promised order, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay ahead of the context: members are destroyed in reverse, so the session closes its
  // save before the directory goes.
  test::ScopedDataDir data;
  AppContext context;
};

// A promotion of 0 asks for a league without tiers.
Json ladder_rules(int promotion) { return {{"field", 8}, {"promotion", promotion}}; }

TEST(NewLeagueRefusal, ChecksTheUniverseThenFieldWeekendsAndPromotionInThatOrder) {
  const engine::universe::Universe eight = test::test_universe(8, 2);
  const engine::universe::Universe fifty = engine::universe::load_shipped_universes(
      *engine::universe::find_shipped_universe("builtin-fifty"));
  // One program moved to the other conference breaks the universe's own rules. The expected text
  // is taken from the validator, so this test pins which check speaks first and not the wording.
  engine::universe::Universe three_in_a_conference = eight;
  three_in_a_conference.programs[0].conference = "C2";
  const std::string problem =
      engine::universe::format_problem(*engine::universe::validate_universe(three_in_a_conference));

  // The pairs sit on both sides of each bound: weekends of 5 and 15 fail where 6 and 14 pass, and
  // a promotion of 4 fails where 3 passes. A field of 48 is refused even though the larger
  // universe has enough programs for it, and 128 with eight programs is reported as unsupported,
  // so the size is checked before the number of programs.
  const struct {
    const engine::universe::Universe& universe;
    engine::Rules rules;
    std::optional<std::string> refusal;
  } cases[] = {
      {eight, {.field = 8}, std::nullopt},
      {fifty, {.field = 16}, std::nullopt},
      {fifty, {.field = 32}, std::nullopt},
      {fifty, {.field = 48}, "a field of 48 isn't supported"},
      {eight, {.field = 4}, "a field of 4 isn't supported"},
      {eight, {.field = 128}, "a field of 128 isn't supported"},
      {fifty, {.field = 64}, "a field of 64 needs at least 64 programs"},
      {eight, {.field = 16}, "a field of 16 needs at least 16 programs"},
      {eight, {.field = 8, .conference_weekends = 5}, "conference weekends run 6\u201314"},
      {eight, {.field = 8, .conference_weekends = 15}, "conference weekends run 6\u201314"},
      {eight, {.field = 8, .conference_weekends = 6}, std::nullopt},
      {eight, {.field = 8, .conference_weekends = 14}, std::nullopt},
      {eight, {.field = 8, .promotion = 4}, "promotion moves at most 3 teams a tier"},
      {eight, {.field = 8, .promotion = 3}, std::nullopt},
      // The first problem wins.
      {three_in_a_conference, {.field = 48, .conference_weekends = 5}, problem},
      {eight, {.field = 48, .conference_weekends = 5}, "a field of 48 isn't supported"},
      {eight,
       {.field = 8, .conference_weekends = 15, .promotion = 9},
       "conference weekends run 6\u201314"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(save::new_league_refusal(c.universe, c.rules), c.refusal)
        << c.rules.field << " " << c.rules.conference_weekends << " " << int{c.rules.promotion};
  // A field of 64 needs 64 programs; the shipped default universe has them.
  EXPECT_EQ(
      save::new_league_refusal(
          engine::universe::load_shipped_universes(engine::universe::shipped_universes()[0]), {}),
      std::nullopt);
}

TEST_F(CreateSave, RefusalsComeBeforeAnyFileExists) {
  // A name made of invisible characters alone is reported as having no letter or number, while
  // "Twin" with one at its end is refused for holding it. The name of 81 letters is one over the
  // bound.
  const struct {
    std::string name;
    Json rules;
    std::string error;
  } cases[] = {
      {"Spring League", {{"field", 48}}, "a field of 48 isn't supported"},
      {"Spring League",
       {{"field", 8}, {"conference_weekends", 15}},
       "conference weekends run 6\u201314"},
      {"Spring League", {{"field", 8}, {"promotion", 4}}, "promotion moves at most 3 teams a tier"},
      {"!!!", {{"field", 8}}, "save name needs at least one letter or number"},
      {"Spring\x01League", {{"field", 8}}, "save name can't hold control or invisible characters"},
      {"Spring \u202eLeague",
       {{"field", 8}},
       "save name can't hold control or invisible characters"},
      {"Twin\u200b", {{"field", 8}}, "save name can't hold control or invisible characters"},
      {"\u200b\u200f", {{"field", 8}}, "save name needs at least one letter or number"},
      {std::string(81, 'a'), {{"field", 8}}, "save name is 80 characters at most"},
      // The league's rules come before the name.
      {"!!!", {{"field", 4}}, "a field of 4 isn't supported"},
  };
  for (const auto& c : cases) {
    const dispatch::Reply reply = create(c.name, c.rules);
    EXPECT_FALSE(reply.ok) << c.error;
    EXPECT_EQ(reply.error, c.error);
  }
  // The same kind of broken universe, now sent as JSON through the command, must come back with
  // the validator's own message.
  engine::universe::Universe broken = test::test_universe(8, 2);
  broken.programs[0].conference = "C2";
  EXPECT_EQ(create("Spring League", {{"field", 8}}, engine::universe::universe_json(broken)).error,
            engine::universe::format_problem(*engine::universe::validate_universe(broken)));
  // The texts of the universe sent are held to the library's rules.
  const struct {
    // Each function spoils one text: by a single character over its bound, as with 49 letters for
    // a school that may have 48, or by a forbidden character. Messages about a program start with
    // its school name, except when the school itself is at fault; those about a conference start
    // with its abbreviation.
    void (*change)(engine::universe::Universe&);
    const char* error;
  } texts[] = {
      {[](engine::universe::Universe& u) { u.programs[1].school = std::string(49, 's'); },
       "school is 48 characters at most"},
      {[](engine::universe::Universe& u) { u.programs[1].nickname = std::string(25, 'n'); },
       "School 2: nickname is 24 characters at most"},
      {[](engine::universe::Universe& u) { u.programs[1].city = std::string(33, 'c'); },
       "School 2: city is 32 characters at most"},
      {[](engine::universe::Universe& u) { u.programs[1].state = std::string(25, 's'); },
       "School 2: state is 24 characters at most"},
      {[](engine::universe::Universe& u) { u.programs[1].city = "Ci\ty"; },
       "School 2: city can't hold control or invisible characters"},
      {[](engine::universe::Universe& u) { u.conferences[0].name = std::string(41, 'n'); },
       "C1: conference name is 40 characters at most"},
      {[](engine::universe::Universe& u) { u.conferences[0].name = "Ea\u2066st"; },
       "C1: conference name can't hold control or invisible characters"},
  };
  for (const auto& t : texts) {
    // Built anew for each case, so the earlier faults don't pile up and hide the one under test.
    engine::universe::Universe universe = test::test_universe(8, 2);
    t.change(universe);
    EXPECT_EQ(
        create("Spring League", {{"field", 8}}, engine::universe::universe_json(universe)).error,
        t.error);
  }
  // Checked once after all refusals: a file left by just one of them would show here.
  EXPECT_EQ(files(), std::vector<std::string>{});
  EXPECT_EQ(open_id(), std::nullopt);
}

// Every text at its bound, in two-byte letters: the bounds count characters, not bytes.
TEST_F(CreateSave, AUniverseWithEveryTextAtItsBoundMakesASave) {
  engine::universe::Universe universe = test::test_universe(8, 2);
  // Fills up with two-byte letters until the text, tail included, has the wanted number of
  // characters. The tail must be ASCII, because its bytes are counted as characters: a count of 48
  // with "0" gives 47 letters and the digit.
  auto letters = [](size_t count, const std::string& tail) {
    std::string text;
    for (size_t i = 0; i + tail.size() < count; ++i) text += "\u00c9";
    return text + tail;
  };
  for (size_t i = 0; i < universe.programs.size(); ++i) {
    engine::universe::Program& p = universe.programs[i];
    // The index at the end keeps the school names distinct while each still has the full length.
    p.school = letters(engine::universe::kMaxSchoolLength, std::to_string(i));
    p.nickname = letters(engine::universe::kMaxNicknameLength, "");
    p.city = letters(engine::universe::kMaxCityLength, "");
    p.state = letters(engine::universe::kMaxStateLength, "");
  }
  for (engine::universe::Conference& c : universe.conferences)
    c.name = letters(engine::universe::kMaxConferenceNameLength, "");
  const dispatch::Reply reply =
      create("Spring League", {{"field", 8}}, engine::universe::universe_json(universe));
  ASSERT_TRUE(reply.ok) << reply.error;
  // SQLite's length() counts characters in a text, so it gives 24 for a nickname that takes 48
  // bytes.
  EXPECT_EQ(open_text("SELECT school, length(nickname), length(city), length(state) FROM programs "
                      "ORDER BY id LIMIT 1"),
            letters(48, "0") + "|24|32|24\n");
  // DISTINCT folds equal lengths together, so a single row means that all conference names kept
  // their 40 characters.
  EXPECT_EQ(open_text("SELECT DISTINCT length(name) FROM conferences"), "40\n");
}

// Follows one creation from the reply to the stored rows and the files. The counts checked on the
// way come from the eight programs: 272 rostered players are 34 each and 40 facilities are 5 each,
// and no conference has a tier because no promotion was asked for.
TEST_F(CreateSave, ANewSaveIsBuiltOpenedAndListed) {
  // A pasted byte-order mark is no part of the name.
  const dispatch::Reply reply = create("\xEF\xBB\xBF Spring League ");
  ASSERT_TRUE(reply.ok) << reply.error;
  // The identifier is the name in small letters with a hyphen for the space, and it also names the
  // file.
  EXPECT_EQ(reply.value["save_id"], "spring-league");
  EXPECT_EQ(reply.value["name"], "Spring League");
  EXPECT_EQ(open_id(), "spring-league");
  EXPECT_TRUE(fs::exists(saves() / "spring-league.sqlite"));

  const dispatch::Reply state = dispatch::invoke(context, "game_state", Json::object());
  ASSERT_TRUE(state.ok) << state.error;
  // Creating a save answers with the game state itself, so the caller needs no second request to
  // show the new league.
  EXPECT_EQ(state.value, reply.value);
  EXPECT_EQ(state.value["year"], 2027);
  EXPECT_EQ(state.value["phase"], "preseason");
  EXPECT_EQ(state.value["user_program_id"], nullptr);
  EXPECT_EQ(state.value["next_day"], 1);
  EXPECT_EQ(state.value["week"], 1);
  // The season can't move on until a program has been taken.
  EXPECT_EQ(state.value["can_advance"], false);

  // SQLite integers are signed, so the seed is stored as a signed value and the expected text is
  // converted in the same way.
  EXPECT_EQ(open_text("SELECT name, seed, year, phase, universe, rules FROM game"),
            "Spring League|" + std::to_string(static_cast<std::int64_t>(kSeed)) +
                "|2027|preseason|Test League|" + engine::serialize_rules({.field = 8}) + "\n");
  // The world, its first rosters, the first schedule and the preseason poll are all there.
  EXPECT_EQ(open_text("SELECT (SELECT COUNT(*) FROM programs), (SELECT COUNT(*) FROM players "
                      "WHERE status = 'rostered'), (SELECT COUNT(*) FROM facilities), "
                      "(SELECT COUNT(*) > 0 FROM games WHERE year = 2027 AND stage = 'regular'), "
                      "(SELECT COUNT(*) FROM preseason_rankings WHERE year = 2027), "
                      "(SELECT COUNT(*) FROM conferences WHERE tier IS NOT NULL)"),
            "8|272|40|1|8|0\n");

  const dispatch::Reply listed = dispatch::invoke(context, "list_saves", Json::object());
  ASSERT_TRUE(listed.ok) << listed.error;
  ASSERT_EQ(listed.value.size(), 1u);
  EXPECT_EQ(listed.value[0]["id"], "spring-league");

  // The name is taken now, in any spelling with the same identifier.
  for (const char* name : {"Spring League", "spring\u3000league"}) {
    // The wide space U+3000 turns into a hyphen like a plain one, so both spellings lead to
    // "spring-league". The message repeats the name as it was typed.
    const dispatch::Reply again = create(name);
    EXPECT_EQ(again.error, std::string("a save named \"") + name + "\" already exists");
  }
  // The two companions belong to the save that is open in write-ahead mode. The refused attempts
  // have added nothing.
  EXPECT_EQ(files(), (std::vector<std::string>{"spring-league.sqlite", "spring-league.sqlite-shm",
                                               "spring-league.sqlite-wal"}));
}

// The switch to the new save happens only once it is complete, so a creation that fails leaves the
// player where they were.
TEST_F(CreateSave, TheNewSaveReplacesTheOpenOneAndAFailureKeepsIt) {
  ASSERT_TRUE(create("First").ok);
  ASSERT_TRUE(create("Second").ok);
  EXPECT_EQ(open_id(), "second");

  // A failure once the file exists (here: the seed) removes the file and keeps the open save.
  context.seed_source = []() -> std::uint64_t { throw AppError::io("no clock"); };
  const dispatch::Reply failed = create("Third");
  EXPECT_EQ(failed.error, "file error: no clock");
  EXPECT_EQ(open_id(), "second");
  // Nothing of it is left, under its name or the temporary one it was built under.
  for (const std::string& file : files()) EXPECT_FALSE(file.starts_with("third")) << file;
  // "First" was closed when "Second" took its place, not deleted, so the list has two entries and
  // none for the failed one.
  const dispatch::Reply listed = dispatch::invoke(context, "list_saves", Json::object());
  ASSERT_TRUE(listed.ok) << listed.error;
  EXPECT_EQ(listed.value.size(), 2u);

  // Nothing of it is in the way of the name.
  context.seed_source = [] { return kSeed; };
  EXPECT_TRUE(create("Third").ok);
  EXPECT_EQ(open_id(), "third");
}

TEST_F(CreateSave, OfTwoCreationsOfOneNameAtOnceTheSecondFindsItTaken) {
  dispatch::Reply replies[2];
  {
    // The threads are joined at the end of the block, so both replies are complete before they are
    // read. Each thread writes to its own slot.
    std::jthread first([&] { replies[0] = create("Twins"); });
    std::jthread second([&] { replies[1] = create("Twins"); });
  }
  // Either thread may win; what counts is that exactly one does. The next check picks the reply of
  // the one that lost.
  EXPECT_NE(replies[0].ok, replies[1].ok);
  EXPECT_EQ(replies[0].ok ? replies[1].error : replies[0].error,
            "a save named \"Twins\" already exists");
  EXPECT_EQ(files(),
            (std::vector<std::string>{"twins.sqlite", "twins.sqlite-shm", "twins.sqlite-wal"}));
}

TEST_F(CreateSave, PromotionBuildsTheTierLadder) {
  const Json universe = engine::universe::universe_json(test::test_universe(24, 3));
  ASSERT_TRUE(create("Ladder", ladder_rules(2), universe).ok);
  // With promotion the conferences become tiers named T1 to T3, and the 24 programs are dealt out
  // as 10, 7 and 7.
  EXPECT_EQ(open_text("SELECT abbrev, tier, (SELECT COUNT(*) FROM programs p WHERE "
                      "p.conference_id = c.id) FROM conferences c ORDER BY id"),
            "T1|1|10\nT2|2|7\nT3|3|7\n");
  // Without promotion the same universe keeps its own conferences, and their tier is NULL, printed
  // as ∅.
  ASSERT_TRUE(create("Flat", ladder_rules(0), universe).ok);
  EXPECT_EQ(open_text("SELECT abbrev, tier FROM conferences ORDER BY id"), "C1|∅\nC2|∅\nC3|∅\n");
}

TEST_F(CreateSave, WithoutUniverseOrRulesTheShippedDefaultIsBuilt) {
  // The universe is absent and the rules are null; both count as not given, so the shipped
  // universe and the default rules are used.
  const dispatch::Reply reply =
      dispatch::invoke(context, "create_save", {{"name", "Default"}, {"rules", nullptr}});
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(open_text("SELECT universe, rules, (SELECT COUNT(*) FROM programs) FROM game"),
            "Fictional D1|" + engine::serialize_rules({}) + "|310\n");
}

// Same seed, universe and rules: the same world, freshmen, schedule and poll, pinned.
TEST_F(CreateSave, TheSameSeedBuildsTheSameSave) {
  std::string built[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(create("Golden " + std::to_string(i)).ok);
    // The game table is left out on purpose of the comparison: it holds the save's name, which
    // differs between the two.
    for (const char* table : {"conferences", "programs", "coaches", "players", "facilities",
                              "boosters", "games", "preseason_rankings"})
      built[i] += open_text(std::string("SELECT * FROM ") + table + " ORDER BY 1");
  }
  // This catches a creation that isn't repeatable within one run. The pinned hash below catches a
  // change between builds: a different order of random draws, or a new column in one of these
  // tables, is enough to alter it.
  EXPECT_EQ(built[0], built[1]);
  EXPECT_EQ(test::fnv1a(built[0]), 0xa4d5a862dfddf5eeULL) << std::hex << test::fnv1a(built[0]);
}

// A game killed with its save open leaves the save's -wal and -shm; the player then removes the
// save file by hand (or moves it out for a backup). A new save of that name must not read that log
// as its own, whatever its seed, and the log's writes are kept aside as the start-up sweep keeps
// them.
TEST_F(CreateSave, ANewSaveTakesInNoCompanionAnEarlierFileOfItsNameLeft) {
  const fs::path file = saves() / "kill.sqlite";
  std::vector<std::string> kept;
  // The first round builds the new save with the very seed of the removed one, the second with
  // another, so the result can't hang on the two files being alike or different.
  for (const std::uint64_t seed : {kSeed, kSeed + 1}) {
    SCOPED_TRACE(seed);
    context.seed_source = [] { return kSeed; };
    ASSERT_TRUE(create("Kill").ok);
    std::string left[2];
    {
      std::lock_guard lock(context.session.mutex);
      db::Connection& connection = context.session.open->connection;
      connection.exec("UPDATE game SET name = 'Removed Save' WHERE id = 1");
      connection.exec("UPDATE players SET last_name = 'Removed'");
      // Copied while the save is still open, because SQLite folds the log into the file and
      // removes it when the last connection closes. The lock keeps other commands from writing in
      // the meantime.
      for (int i = 0; i < 2; ++i)
        left[i] = *platform::read_text_file(file.string() + (i == 0 ? "-wal" : "-shm"));
    }
    ASSERT_FALSE(left[0].empty()) << "the open save's changes are in its log";
    ASSERT_TRUE(dispatch::invoke(context, "close_save", Json::object()).ok);
    ASSERT_TRUE(dispatch::invoke(context, "delete_save", {{"id", "kill"}}).ok);
    // Puts the companions back after the save file is gone, which is the state a killed game and a
    // file removed by hand leave behind.
    test::write_file(file.string() + "-wal", left[0]);
    test::write_file(file.string() + "-shm", left[1]);
    test::write_file(file.string() + "-journal", "");

    // The seed is captured by value because the context keeps this function after the loop
    // variable has ended.
    context.seed_source = [seed] { return seed; };
    const dispatch::Reply created = create("Kill");
    ASSERT_TRUE(created.ok) << created.error;
    const dispatch::Reply state = dispatch::invoke(context, "game_state", Json::object());
    ASSERT_TRUE(state.ok) << state.error;
    EXPECT_EQ(state.value, created.value);
    EXPECT_EQ(open_text("PRAGMA integrity_check"), "ok\n");
    // Had SQLite replayed the old log into the new file, its players would carry the name written
    // above.
    EXPECT_EQ(open_text("SELECT count(*) FROM players WHERE last_name = 'Removed'"), "0\n");
    // The second round finds the first name in use and must add a number, so an earlier log that
    // was kept is not overwritten.
    kept.push_back(kept.empty() ? "kill.sqlite-wal.set-aside" : "kill.sqlite-wal.set-aside-2");
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print the whole binary log.
    EXPECT_TRUE(platform::read_text_file(saves() / kept.back()) == left[0]) << kept.back();
    const std::string log = platform::read_text_file(data.data() / "logs" / "app.log").value_or("");
    EXPECT_NE(log.find("set aside " + file.string() + "-wal as " +
                       (saves() / kept.back()).string() + ": its save file is gone"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("-shm"), std::string::npos) << "a -shm holds no writes and goes: " << log;

    ASSERT_TRUE(dispatch::invoke(context, "close_save", Json::object()).ok);
    ASSERT_TRUE(dispatch::invoke(context, "delete_save", {{"id", "kill"}}).ok);
    // The list is exact, so the -shm and -journal files planted earlier must be gone too, along
    // with the new save's own companions.
    EXPECT_EQ(files(), kept) << "only what was set aside outlives the deleted save";
  }
}

}  // namespace
}  // namespace app
