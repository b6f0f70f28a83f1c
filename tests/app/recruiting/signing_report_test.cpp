/*
 * Checks what the player is told about signing: the place in a recruit's line, the class standing,
 * and the report that the sign_recruits command returns. The command tests prepare a league on one
 * connection, then open a session on the same save file, so the command writes through the session
 * and the checks read through the league. Most expected values come from the commitment state
 * computed before the command runs, since the waves change who leads whom. The player's program
 * and pitches therefore have to be stored before the command is invoked.
 */
#include "app/recruiting/signing_report.hpp"

#include <gtest/gtest.h>

#include <set>

#include "app/dispatch/invoke.hpp"
#include "app/recruiting/class_standing.hpp"
#include "app/recruiting/commitment_replay.hpp"
#include "app/recruiting/place.hpp"
#include "app/recruiting/recruiting_week.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "app/save/game_row_store.hpp"
#include "tests/app/recruiting/signing_league.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::recruiting {
namespace {

using fixture::SigningLeague;

// The line passed in holds the program next behind, the programs ahead and the number that are
// out. Five programs ahead give place 5 + 1 = 6, although the list written out stops after three.
TEST(TopRivals, ShowsThreeProgramsAheadAndCountsThemAll) {
  engine::recruiting::RecruitingSnapshot snapshot;
  for (std::int64_t id = 1; id <= 7; ++id) {
    engine::recruiting::SnapshotProgram program;
    program.id = id;
    program.school = "School " + std::to_string(id);
    program.primary_color = "#00000" + std::to_string(id);
    program.secondary_color = "#ffffff";
    snapshot.programs.push_back(program);
  }
  // Program 6 is left out on purpose, for the check on a missing entry at the end.
  const std::map<std::int64_t, std::int32_t> open = {{1, 2}, {2, 1}, {3, 4},
                                                     {4, 1}, {5, 3}, {7, 5}};
  const Place five_ahead = top_rivals(snapshot, open, {7, {1, 2, 3, 4, 5}, 2});
  EXPECT_EQ(
      write_place(five_ahead).dump(),
      R"({"place":6,"out":2,"ahead":[{"school":"School 1","colors":{"primary":"#000001","secondary":"#ffffff"},)"
      R"("open":2},{"school":"School 2","colors":{"primary":"#000002","secondary":"#ffffff"},"open":1},)"
      R"({"school":"School 3","colors":{"primary":"#000003","secondary":"#ffffff"},"open":4}],)"
      R"("next":{"school":"School 7","colors":{"primary":"#000007","secondary":"#ffffff"},"open":5}})");
  // With no one ahead the place is 1, and a missing next program is written as null rather than
  // dropped.
  const Place leading = top_rivals(snapshot, open, {std::nullopt, {}, 0});
  EXPECT_EQ(write_place(leading).dump(), R"({"place":1,"out":0,"ahead":[],"next":null})");
  EXPECT_EQ(top_rivals(snapshot, open, {6, {}, 0}).next->open, 0)
      << "a program missing from the map has 0";
}

// A class total is the sum of its recruits' points, which fall as the national rank number grows:
// 100 for rank 1, 99.7 for rank 2, about 74 for rank 101 and nothing for an unranked recruit.
TEST(ClassStanding, RanksClassesByPointsThenBySchoolName) {
  fixture::RecruitingSave save;
  save.add_program(9);   // "School 9"
  save.add_program(10);  // "School 10": bytewise before "School 9"
  save.add_program(11);
  // Stores both halves of a signing, the rostered player and the commitment with its wave. An
  // empty rank is bound as NULL.
  auto sign = [&](std::int64_t program, std::optional<std::int64_t> rank, std::int64_t wave) {
    const std::int64_t id = save.add_player(program, "rostered", "SS", fixture::kYear, 500, 3);
    auto update = save.connection().prepare("UPDATE players SET national_rank = ?1 WHERE id = ?2");
    update.bind_all(rank, id);
    update.run();
    auto insert = save.connection().prepare(
        "INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (?1, ?2, 2027, ?3)");
    insert.bind_all(id, program, wave);
    insert.run();
  };
  sign(9, 1, 1);
  sign(10, 2, 1);
  sign(11, std::nullopt, 1);  // unranked: no points
  sign(10, 101, 2);

  auto standing = [&](std::optional<std::int64_t> program, std::int64_t wave) {
    return write_rank_points(class_ranks_after_wave(save.connection(), 2027, program, wave)).dump();
  };
  EXPECT_EQ(standing(9, 1), R"({"rank":1,"points":100})");
  // Both classes show 100 points, yet School 9 is first: the ranking uses the unrounded totals,
  // 100 against 99.7. On the rounded ones the tie would go to School 10 by name.
  EXPECT_EQ(standing(10, 1), R"({"rank":2,"points":100})") << "99.7 rounds to 100";
  EXPECT_EQ(standing(11, 1), R"({"rank":3,"points":0})");
  // Waves add up, so wave 2 still includes the signing from wave 1: about 173.7, shown as 174, now
  // passes School 9's 100.
  EXPECT_EQ(standing(10, 2), R"({"rank":1,"points":174})") << "99.7 + about 74";
  // Without a program there is no standing, which is written as rank 0, a value outside the real
  // ranks that start at 1.
  EXPECT_EQ(standing(std::nullopt, 2), R"({"rank":0,"points":0})");
  // Nothing signed yet: every total is 0 and the schools decide, bytewise.
  EXPECT_EQ(standing(10, 0), R"({"rank":1,"points":0})");
  EXPECT_EQ(standing(11, 0), R"({"rank":2,"points":0})");
  EXPECT_EQ(standing(9, 0), R"({"rank":3,"points":0})");
}

// Leaves the league at the start of signing, with a separate session for the commands. A test sets
// up its rows first, calls open_session() and then sign(), because the command needs an open
// session to work on.
class SignRecruitsCommand : public ::testing::Test {
 protected:
  SignRecruitsCommand() {
    for (int week = 1; week <= 3; ++week) resolve_recruiting_week(league.connection());
    league.set_week(5);
  }
  // Finds the league's own file through its SQLite handle and opens it a second time, so what the
  // command commits can be read back through the league's connection.
  void open_session() {
    std::lock_guard lock(context.session.mutex);
    context.session.open.emplace(
        "league", db::open_save_db(sqlite3_db_filename(league.connection().handle(), "main")));
  }
  // Takes the ids the player signs; an empty list is a decision too and passes on those he leads.
  dispatch::Reply sign(std::vector<std::int64_t> ids) {
    return dispatch::invoke(context, "sign_recruits", Json{{"recruitIds", ids}});
  }

  // Declared first, so it is built before the league and the context and destroyed after both.
  test::ScopedDataDir data;
  SigningLeague league;
  AppContext context;
};

// With no player to wait for, a single call runs the waves to the end and closes signing. The
// lists about the player stay empty and both standings are the 0 of a missing program.
TEST_F(SignRecruitsCommand, WithoutAPlayersProgramTheReportHasOnlyTheNationalSignings) {
  open_session();
  dispatch::Reply reply = sign({});
  ASSERT_TRUE(reply.ok) << reply.error;
  const Json& report = reply.value["report"];
  EXPECT_EQ(report["first_wave"], 1);
  EXPECT_EQ(report["last_wave"], save::load_signing_wave(league.connection()));
  EXPECT_EQ(report["signed"], Json::array());
  EXPECT_EQ(report["lost"], Json::array());
  EXPECT_EQ(report["moves"], Json::array());
  EXPECT_EQ(report["class_before"].dump(), R"({"rank":0,"points":0})");
  EXPECT_EQ(report["class_after"].dump(), R"({"rank":0,"points":0})");
  EXPECT_EQ(report["done"], true);
  // The count covers the whole signing while the list is cut to eight, so more than eight signings
  // are needed to show the cut.
  EXPECT_GT(report["national_count"].get<std::int64_t>(), 8);
  ASSERT_EQ(report["national"].size(), 8u);
  for (std::size_t i = 1; i < 8; ++i) {
    EXPECT_LT(report["national"][i - 1]["national_rank"].get<std::int64_t>(),
              report["national"][i]["national_rank"].get<std::int64_t>())
        << "best-ranked first";
  }
  EXPECT_EQ(reply.value["game"]["recruiting_week"], 6);

  // Only the close would run now, and it has run: signing is over.
  dispatch::Reply again = sign({});
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.error, "signing isn't open");
}

// Takes a program that leads someone as the player's and signs one recruit it leads. The choice
// must come from the state before the call, as the first wave settles that recruit.
TEST_F(SignRecruitsCommand, TheReportFollowsThePlayersSigningsAndLosses) {
  const auto slots = engine::recruiting::commitment_slots(
      commitment_state(load_recruiting_snapshot(league.connection()), league.connection()));
  const std::int64_t player = slots.begin()->first;
  const std::int64_t chosen = slots.begin()->second.front();
  league.set_player_program(player);
  open_session();

  dispatch::Reply reply = sign({chosen});
  ASSERT_TRUE(reply.ok) << reply.error;
  const Json& report = reply.value["report"];
  EXPECT_EQ(report["first_wave"], 1);
  // One id was sent, so one entry is expected: in this call nothing more is signed in the player's
  // name.
  ASSERT_EQ(report["signed"].size(), 1u);
  const Json& entry = report["signed"][0];
  EXPECT_EQ(entry["recruit_id"], chosen);
  EXPECT_EQ(entry["school"], "School " + std::to_string(player));
  EXPECT_EQ(entry["colors"].dump(), R"({"primary":"#111111","secondary":"#222222"})");
  EXPECT_EQ(entry["wave"], 1);
  EXPECT_EQ(entry["passed"], false);
  const std::vector<std::string> keys = {"recruit_id", "name",          "position",
                                         "stars",      "national_rank", "school",
                                         "colors",     "wave",          "passed"};
  std::vector<std::string> written;
  for (const auto& item : entry.items()) written.push_back(item.key());
  // Comparing vectors checks the order in which the keys are written as well as their names.
  EXPECT_EQ(written, keys);
  EXPECT_GE(report["class_after"]["rank"].get<std::uint64_t>(), 1u);
  EXPECT_GT(report["class_after"]["points"].get<std::int32_t>(), 0);
}

// An empty list passes on the recruits the player leads in wave 1, then finish_signing runs what
// is left. Losses need a pitch on record, so the test stores one for each recruit led.
TEST_F(SignRecruitsCommand, PassingOnRecruitsThePlayerPitchedListsThemAsLost) {
  const auto slots = engine::recruiting::commitment_slots(
      commitment_state(load_recruiting_snapshot(league.connection()), league.connection()));
  const std::int64_t player = slots.begin()->first;
  league.set_player_program(player);
  // The player pitched every recruit it leads this year.
  for (std::int64_t recruit : slots.begin()->second) {
    // The gain is 0, so interest does not shift and the slots worked out above still describe the
    // first wave. The coach is the program's head coach, whose id is ten times the program's.
    auto insert = league.connection().prepare(
        "INSERT OR IGNORE INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, "
        "gain, busted) "
        "VALUES (2027, 4, ?1, ?2, ?3, 0, 0)");
    insert.bind_all(recruit, player, player * 10);
    insert.run();
  }
  open_session();
  ASSERT_TRUE(sign({}).ok);
  dispatch::Reply finish = dispatch::invoke(context, "finish_signing", Json::object());
  ASSERT_TRUE(finish.ok) << finish.error;
  EXPECT_EQ(finish.value["recruiting_week"], 6);

  // Over the whole signing: every other program's signing of a recruit the player pitched is
  // lost, and those the player led in the first wave and passed on are marked.
  const std::int64_t lost = league.query(
      "SELECT COUNT(*) FROM commitments c WHERE c.program_id <> " + std::to_string(player) +
      " AND c.recruit_id IN (SELECT recruit_id FROM recruit_pitches WHERE program_id = " +
      std::to_string(player) + ")");
  // Starting after wave 0 makes the report cover the signing from its first wave, over both
  // commands, to match the count taken from the tables.
  const SigningReport report = build_signing_report(league.connection(), 0);
  EXPECT_EQ(static_cast<std::int64_t>(report.lost.size()), lost);
  const std::set<std::int64_t> led(slots.begin()->second.begin(), slots.begin()->second.end());
  int passed = 0;
  for (const SigningEntry& entry : report.lost) {
    EXPECT_NE(entry.school, "School " + std::to_string(player));
    // The empty list passed on exactly these recruits in wave 1, so one of them lost to another
    // program must carry the mark. Other losses are not checked for it.
    if (led.contains(entry.recruit_id)) {
      EXPECT_TRUE(entry.passed) << entry.recruit_id;
      ++passed;
    }
  }
  // Without this the loop could pass with no marked entry at all.
  EXPECT_GT(passed, 0);
}

// A move is a recruit in whose line the player's place got better during the call. Pitching the
// whole class with gain 0 makes each recruit eligible without changing a line.
TEST_F(SignRecruitsCommand, MovesListThePitchedRecruitsWhoseLineThePlayerClimbed) {
  const auto before =
      commitment_state(load_recruiting_snapshot(league.connection()), league.connection());
  const auto slots = engine::recruiting::commitment_slots(before);
  const std::int64_t player = slots.begin()->first;
  league.set_player_program(player);
  // The player pitched the whole class this year.
  for (std::int64_t recruit : league.class_ids()) {
    auto insert = league.connection().prepare(
        "INSERT OR IGNORE INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, "
        "gain, busted) VALUES (2027, 4, ?1, ?2, ?3, 0, 0)");
    insert.bind_all(recruit, player, player * 10);
    insert.run();
  }
  open_session();
  dispatch::Reply reply = sign({});
  ASSERT_TRUE(reply.ok) << reply.error;
  const Json& moves = reply.value["report"]["moves"];
  // An empty list would let the checks below pass without testing anything.
  ASSERT_FALSE(moves.empty());

  const std::set<std::int64_t> led_before(slots.begin()->second.begin(),
                                          slots.begin()->second.end());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Json& move = moves[i];
    const auto recruit = move["recruit_id"].get<std::int64_t>();
    EXPECT_FALSE(led_before.contains(recruit)) << "nothing was ahead of a recruit it led";
    // The earlier place is worked out again from the saved state, independently of the report: two
    // programs ahead mean place 3.
    const auto was = engine::recruiting::commitment_queue(before, recruit, player);
    ASSERT_TRUE(was.has_value());
    EXPECT_EQ(move["before"]["place"], was->ahead.size() + 1);
    EXPECT_LT(move["after"]["place"].get<std::uint64_t>(),
              move["before"]["place"].get<std::uint64_t>());
    // The places count the whole line, but the programs named ahead stop at three.
    EXPECT_LE(move["before"]["ahead"].size(), 3u);
    // The first row has no row before it to compare with.
    if (i == 0) continue;
    const Json& prior = moves[i - 1];
    EXPECT_TRUE(
        prior["stars"] > move["stars"] ||
        (prior["stars"] == move["stars"] && prior["after"]["place"] <= move["after"]["place"]))
        << "more stars first, then the better place";
  }
  // A recruit the player's program signed or no longer stands in line for has no move.
  const auto after =
      commitment_state(load_recruiting_snapshot(league.connection()), league.connection());
  for (const Json& move : moves) {
    EXPECT_TRUE(after.lines.contains(move["recruit_id"].get<std::int64_t>()));
  }
}

// Both programs have 34 returning players for a limit of 34, so the hand-made recruit has no line
// and no wave can run. The report shows this as an empty range, first wave 1 and last wave 0, with
// empty lists, yet the call succeeds and moves the game to week 6.
TEST(SignRecruitsClose, ACallInWhichOnlyTheCloseRunsReportsNoWave) {
  test::ScopedDataDir data;
  SigningLeague league(2, 34);  // full rosters: no program has room for anyone
  league.add_player(std::nullopt, "recruit", "SS", fixture::kYear, 600, 5);
  league.set_week(5);
  league.set_player_program(1);
  AppContext context;
  context.session.open.emplace(
      "league", db::open_save_db(sqlite3_db_filename(league.connection().handle(), "main")));

  dispatch::Reply reply =
      dispatch::invoke(context, "sign_recruits", Json{{"recruitIds", Json::array()}});
  ASSERT_TRUE(reply.ok) << reply.error;
  const Json& report = reply.value["report"];
  EXPECT_EQ(report["first_wave"], 1);
  EXPECT_EQ(report["last_wave"], 0);
  EXPECT_EQ(report["national_count"], 0);
  for (const char* list : {"signed", "lost", "moves", "national"})
    EXPECT_EQ(report[list], Json::array()) << list;
  EXPECT_EQ(report["done"], true);
  EXPECT_EQ(reply.value["game"]["recruiting_week"], 6);
}

}  // namespace
}  // namespace app::recruiting
