/*
 * Follows a command from its name to the text of its reply: the table that lists commands by kind,
 * invoke, which answers the caller directly, dispatch_call, which hands most commands to worker
 * threads, and the encoding of the result. Save commands run inside a frame that takes the session
 * mutex and logs certain failures, so several tests hold a lock on purpose to see who waits and
 * who still answers. Commands report failure as a text in the reply, while the lower reply writers
 * throw AppError.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <set>
#include <string>

#include "app/dispatch/call.hpp"
#include "app/dispatch/command_table.hpp"
#include "app/dispatch/frame.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/dispatch/kept_reply.hpp"
#include "app/dispatch/object_text.hpp"
#include "app/dispatch/registry.hpp"
#include "app/platform/file_io.hpp"
#include "app/universes/write_universe.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

TEST(CommandTable, HasEveryCommandOnceWithItsKind) {
  auto table = dispatch::command_table();
  ASSERT_EQ(table.size(), 124u);
  std::set<std::string_view> names;
  int save = 0, own = 0, free = 0;
  for (const auto& info : table) {
    // insert reports false for a name already in the set, which is how a duplicate row shows.
    EXPECT_TRUE(names.insert(info.name).second) << info.name;
    save += info.kind == dispatch::CommandKind::Save;
    own += info.kind == dispatch::CommandKind::Own;
    free += info.kind == dispatch::CommandKind::Free;
  }
  // The three counts add up to the 124 rows, so no row has a kind outside these three.
  EXPECT_EQ(save, 96);
  EXPECT_EQ(own, 6);
  EXPECT_EQ(free, 22);
}

TEST(CommandTable, EveryRegisteredHandlerIsATableCommandOnce) {
  // Compared with an empty list instead of testing for emptiness, so a failure prints the faults
  // themselves.
  EXPECT_EQ(dispatch::registration_faults(), std::vector<std::string>{});
}

TEST(Dispatcher, UnknownNamesAreNotFound) {
  test::ScopedDataDir dir;
  AppContext context;
  // Near misses of real names: other case, a space before or after, a part of the name. Lookup
  // must match exactly, without trimming or folding case.
  for (const char* name : {"no_such_command", "League_rules", "league_rules ", " league_rules",
                           "LEAGUE_RULES", "league", "App_info", ""}) {
    dispatch::Reply reply = dispatch::invoke(context, name, Json::object());
    EXPECT_FALSE(reply.ok) << name;
    EXPECT_EQ(reply.error, "Command " + std::string(name) + " not found");
  }
  EXPECT_FALSE(std::filesystem::exists(dir.logs())) << "nothing is logged";
}

TEST(Dispatcher, ALongUnknownNameIsCutAndEscapedInItsRefusal) {
  AppContext context;
  const std::string at_limit(64, 'x');  // the most code points of a name shown
  // In the last two rows a newline and U+202E, which reverses the direction of the text after it,
  // must arrive as visible escapes and not as raw characters.
  const struct {
    std::string name;
    std::string error;
  } cases[] = {
      {at_limit, "Command " + at_limit + " not found"},
      {at_limit + "y", "Command " + at_limit + "… not found"},
      {std::string(1'000'000, 'n'), "Command " + std::string(64, 'n') + "… not found"},
      // Code points are counted, so a two-byte letter at the end goes whole.
      {std::string(63, 'x') + "é", "Command " + std::string(63, 'x') + "é not found"},
      {std::string(63, 'x') + "éy", "Command " + std::string(63, 'x') + "é… not found"},
      {"coach_effects\n", "Command coach_effects\\n not found"},
      {"\u202eoi_ppa", "Command \\u202eoi_ppa not found"},
  };
  // A failure prints the size and not the name, as one of the names is a million bytes long.
  for (const auto& c : cases)
    EXPECT_EQ(dispatch::invoke(context, c.name, Json::object()).error, c.error)
        << c.name.size() << " bytes";
}

TEST(Dispatcher, SaveCommandsRunTheFrameBeforeAnythingElse) {
  test::ScopedDataDir dir;
  AppContext context;
  // With no save open every save command refuses alike, without a log line.
  for (const char* name : {"league_rules", "advance", "season_review"}) {
    dispatch::Reply reply = dispatch::invoke(context, name, Json::object());
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error, "no save is open") << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.logs() / "app.log"));
}

TEST(CommandFrame, LogsExactlyDatabaseFileAndDamagedFailures) {
  struct Case {
    AppError error;
    bool logged;
  } cases[] = {
      {AppError::db("no such table: games"), true},
      {AppError::io("Permission denied"), true},
      {AppError::damaged("missing field `x` at line 1 column 2"), true},
      {AppError::fixed("finish the current pitch first"), false},
      {AppError::message("a field of 7 isn't supported"), false},
      {AppError::has_program(), false},
  };
  for (const auto& c : cases) {
    // A fresh directory for each case, so a log line written by an earlier one can't satisfy or
    // spoil the check.
    test::ScopedDataDir dir;
    AppContext context;
    // With no save open the frame would answer "no save is open" and the lambda below would never
    // throw.
    context.session.open.emplace("save-1", db::Connection::open_memory());
    // The real advance handler isn't run; the lambda takes its place and throws the case's error
    // while the save is in use.
    dispatch::Reply reply = dispatch::run_command(
        context, "advance",
        [&](AppContext& ctx, const dispatch::Args&) {
          return dispatch::with_open_save(ctx, [&](OpenSave&) -> Json { throw c.error; });
        },
        Json::object());
    EXPECT_EQ(reply.error, c.error.message());
    auto log = platform::read_text_file(dir.logs() / "app.log");
    if (c.logged) {
      ASSERT_TRUE(log) << c.error.message();
      // The first 26 characters of the line are skipped. The rest must be the message and a single
      // newline, so a second log line would fail too.
      EXPECT_EQ(log->substr(26), c.error.message() + "\n");
    } else {
      EXPECT_FALSE(log) << c.error.message();
    }
    EXPECT_TRUE(context.session.mutex.try_lock()) << "the lock is released";
    // Undoes the try_lock above, since a mutex must not be destroyed while it is locked.
    context.session.mutex.unlock();
    EXPECT_TRUE(context.session.open) << "the save stays open";
  }
}

TEST(AppErrors, MessagesAreTheInterfaceTexts) {
  // db, io and damaged put a prefix before their detail, save_exists quotes the name it is given,
  // and fixed and message pass their text through unchanged.
  struct Case {
    AppError error;
    const char* message;
  } cases[] = {
      {AppError::db("disk I/O error"), "database error: disk I/O error"},
      {AppError::io("No such file or directory"), "file error: No such file or directory"},
      {AppError::no_save(), "no save is open"},
      {AppError::save_exists("Dynasty"), "a save named \"Dynasty\" already exists"},
      {AppError::bad_save_name(), "save name needs at least one letter or number"},
      {AppError::no_coach_name(), "enter a first and last name"},
      {AppError::has_program(), "this save already has a program"},
      {AppError::fixed("no such folder"), "no such folder"},
      {AppError::damaged("bad rules"), "save file is damaged: bad rules"},
      {AppError::message("a field of 7 isn't supported"), "a field of 7 isn't supported"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error.message(), c.message);
}

TEST(Arguments, AreReadByNameWithTheirTypes) {
  test::ScopedDataDir dir;
  AppContext context;
  // With several keys missing, the complaint names recruiting. 5000000000 fits a 64-bit integer
  // but not an i32, where it would wrap to 705032704, so it must be refused and not cut down. An
  // empty array is treated like an object without keys.
  struct Case {
    Json args;
    const char* complaint;
  } cases[] = {
      {Json::object(), "missing required key recruiting"},
      {{{"recruiting", "10"}, {"scouting", 0}, {"development", 0}},
       "invalid type: string \"10\", expected i32"},
      {{{"recruiting", 1.5}, {"scouting", 0}, {"development", 0}},
       "invalid type: floating point `1.5`, expected i32"},
      {{{"recruiting", 1}, {"scouting", 0}, {"development", 5000000000}},
       "invalid value: integer `5000000000`, expected i32"},
      {Json::array(), "missing required key recruiting"},
  };
  for (const auto& c : cases) {
    dispatch::Reply reply = dispatch::invoke(context, "coach_effects", c.args);
    EXPECT_FALSE(reply.ok) << c.args;
    EXPECT_NE(reply.error.find("command `coach_effects`"), std::string::npos) << reply.error;
    EXPECT_NE(reply.error.find(c.complaint), std::string::npos) << reply.error;
  }
}

TEST(CoachEffects, AnswersTheEffectsOfThreeRatings) {
  AppContext context;
  // The row 24, 33, 24 names 25, 34, 25 as its next steps, and the row with those ratings gains
  // one pitch, scout and pick. A null means no step is left. Ratings below 0 answer as 0 does.
  // Picks have no upper bound: 2147483647 / 25 is 85899345, plus one gives 85899346.
  struct Case {
    int r, s, d;
    const char* answer;
  } cases[] = {
      {0, 0, 0, R"({"pitches":2,"budget":20,"scouts":1,"picks":1,"next":[25,34,25]})"},
      {99, 99, 99, R"({"pitches":5,"budget":39,"scouts":3,"picks":4,"next":[null,null,null]})"},
      {74, 67, 74, R"({"pitches":4,"budget":34,"scouts":2,"picks":3,"next":[75,68,75]})"},
      {150, 150, 150, R"({"pitches":6,"budget":40,"scouts":3,"picks":7,"next":[null,null,null]})"},
      {-5, -5, -5, R"({"pitches":2,"budget":20,"scouts":1,"picks":1,"next":[25,34,25]})"},
      {24, 33, 24, R"({"pitches":2,"budget":24,"scouts":1,"picks":1,"next":[25,34,25]})"},
      {25, 34, 25, R"({"pitches":3,"budget":25,"scouts":2,"picks":2,"next":[50,68,50]})"},
      {2147483647, -2147483648, 2147483647,
       R"({"pitches":6,"budget":40,"scouts":1,"picks":85899346,"next":[null,34,null]})"},
  };
  for (const auto& c : cases) {
    dispatch::Reply reply = dispatch::invoke(
        context, "coach_effects", {{"recruiting", c.r}, {"scouting", c.s}, {"development", c.d}});
    ASSERT_TRUE(reply.ok) << reply.error;
    // Comparing the written text pins the order of the keys as well as the numbers.
    EXPECT_EQ(reply.value.dump(), c.answer) << c.r << " " << c.s << " " << c.d;
  }
}

TEST(DispatchCall, RunsCoachEffectsInlineAndOthersOnWorkers) {
  test::ScopedDataDir dir;
  dispatch::TaskRuntime runtime;
  AppContext context;
  // A long command holds the lock; coach_effects and free commands still answer.
  std::unique_lock held(context.session.mutex);

  // Written by the callback without any synchronisation, which works only because coach_effects
  // answers before dispatch_call returns.
  std::thread::id answered_on;
  ASSERT_TRUE(dispatch::dispatch_call(runtime, context, "coach_effects",
                                      {{"recruiting", 1}, {"scouting", 1}, {"development", 1}},
                                      [&](dispatch::Reply reply) {
                                        EXPECT_TRUE(reply.ok);
                                        answered_on = std::this_thread::get_id();
                                      }));
  EXPECT_EQ(answered_on, std::this_thread::get_id()) << "answered before returning, on this thread";

  // These two commands reply from worker threads, so their results cross over through promises.
  std::promise<dispatch::Reply> waiting, free;
  ASSERT_TRUE(
      dispatch::dispatch_call(runtime, context, "league_rules", Json::object(),
                              [&](dispatch::Reply reply) { waiting.set_value(std::move(reply)); }));
  ASSERT_TRUE(
      dispatch::dispatch_call(runtime, context, "get_settings", Json::object(),
                              [&](dispatch::Reply reply) { free.set_value(std::move(reply)); }));
  auto free_reply = free.get_future();
  // The ten seconds only turn a hang into a failure; the answer normally comes far sooner.
  ASSERT_EQ(free_reply.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_TRUE(free_reply.get().ok);
  auto waiting_reply = waiting.get_future();
  // A short sample: a slow machine can't make this fail, while a command that ignored the lock
  // would most likely have answered by now.
  EXPECT_EQ(waiting_reply.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
      << "the save command waits for the lock";
  held.unlock();
  // get blocks until the worker has the lock. The refusal then shows that the command ran on and
  // found no save.
  EXPECT_EQ(waiting_reply.get().error, "no save is open");

  bool called = false;
  // An unknown name is reported by the return value alone. The callback is never called, so a
  // caller waiting for a reply has to handle false itself.
  EXPECT_FALSE(dispatch::dispatch_call(runtime, context, "League_rules", Json::object(),
                                       [&](dispatch::Reply) { called = true; }));
  EXPECT_FALSE(called);
}

TEST(DispatchCall, FileWritersNeverHoldUpQuickFreeCommands) {
  test::ScopedDataDir dir;
  dispatch::TaskRuntime runtime;  // four free workers, two for file writers
  AppContext context;
  // Every library writer waits for this lock: more of them than there are workers of any lane.
  std::unique_lock library(universes::library_write_mutex());
  // Two of the six calls block on the lock and four wait in the queue. Sharing the four free
  // workers instead, they would occupy them all and leave app_info without a thread.
  constexpr int kWriters = 6;
  // Sized once and never grown, because the callbacks hold references to its elements.
  std::vector<std::promise<dispatch::Reply>> writers(kWriters);
  std::vector<std::future<dispatch::Reply>> written;
  for (auto& writer : writers) {
    written.push_back(writer.get_future());
    ASSERT_TRUE(dispatch::dispatch_call(
        runtime, context, "delete_universe", {{"id", "busy"}},
        [&writer](dispatch::Reply reply) { writer.set_value(std::move(reply)); }));
  }

  std::promise<dispatch::Reply> info;
  ASSERT_TRUE(
      dispatch::dispatch_call(runtime, context, "app_info", Json::object(),
                              [&](dispatch::Reply reply) { info.set_value(std::move(reply)); }));
  auto info_reply = info.get_future();
  ASSERT_EQ(info_reply.wait_for(std::chrono::seconds(10)), std::future_status::ready)
      << "app_info answers while every file writer waits";
  EXPECT_TRUE(info_reply.get().ok);
  // A zero wait only polls. It shows that the writers were still blocked when app_info answered,
  // so the answer didn't come from a lane that had cleared.
  for (auto& reply : written)
    EXPECT_EQ(reply.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);

  // Must come before the get calls below, which would otherwise wait forever on writers stuck
  // behind this thread's own lock.
  library.unlock();
  for (auto& reply : written) EXPECT_EQ(reply.get().error, "that universe isn't in the library");
}

TEST(CommandTable, FileWritersAreFreeCommands) {
  int writers = 0;
  for (const auto& info : dispatch::command_table()) {
    if (!dispatch::writes_files(info.name)) continue;
    ++writers;
    EXPECT_EQ(info.kind, dispatch::CommandKind::Free) << info.name;
  }
  // Without a fixed count the loop would also pass if writes_files answered false for every name.
  EXPECT_EQ(writers, 8);
  EXPECT_FALSE(dispatch::writes_files("app_info"));
  EXPECT_FALSE(dispatch::writes_files("list_universes"));
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST(EncodeReply, ValuesThatCantBeWrittenBecomeFailures) {
  EXPECT_EQ(dispatch::encode_reply(dispatch::Reply::success(Json{{"a", 1.0}, {"b", nullptr}})).text,
            R"({"a":1.0,"b":null})");
  // The byte 0xff occurs nowhere in valid UTF-8, so writing the value fails and the success turns
  // into a failed wire reply.
  dispatch::WireReply bad =
      dispatch::encode_reply(dispatch::Reply::success(Json{{"name", "\xff"}}));
  EXPECT_FALSE(bad.ok);
  EXPECT_NE(bad.text.find("UTF-8"), std::string::npos) << bad.text;
  // A reply kept written goes out as it is.
  dispatch::Reply kept = dispatch::Reply::success(nullptr);
  // The value is null here, so the rows can only come from the kept text, which takes precedence
  // over it.
  kept.text = std::make_shared<const std::string>(R"({"rows":[1,2]})");
  EXPECT_EQ(dispatch::encode_reply(kept).text, R"({"rows":[1,2]})");
  dispatch::WireReply failed = dispatch::encode_reply(dispatch::Reply::failure("no save is open"));
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.text, "no save is open");
}

// Text that isn't UTF-8 can't be written as JSON (a file the player changed, a save's damaged
// row): every writer of replies refuses it in the game's own words, never the JSON library's.
TEST(ReplyWriters, RefuseTextThatIsNotUtf8InTheGamesOwnWords) {
  // A lone 0xe9 opens a three-byte UTF-8 sequence whose other bytes never come.
  const Json bad{{"rows", {{{"name", "caf\xe9"}}}}};
  // Brings the writers that throw to the same form as encode_reply, which returns its refusal as
  // text. A writer that lets the bytes through yields "written" and fails the comparison, and an
  // exception of another type escapes and fails the test.
  const auto refusal = [](const std::function<void()>& write) {
    try {
      write();
    } catch (const AppError& error) {
      return error.message();
    }
    return std::string("written");
  };
  std::string out;
  const std::string refusals[] = {
      dispatch::encode_reply(dispatch::Reply::success(bad)).text,
      refusal([&] { dispatch::reply_text_of(bad); }),
      refusal([&] { dispatch::append_value(out, bad); }),
      refusal([&] { dispatch::append_string(out, "caf\xe9"); }),
      refusal([&] { dispatch::ObjectText(out).text("name", "caf\xe9"); }),
  };
  for (const std::string& text : refusals) {
    EXPECT_EQ(text, "a reply holds text that isn't valid UTF-8");
    EXPECT_EQ(text.find("json"), std::string::npos) << text;
  }
  // The text alone doesn't say whether the reply counts as a failure, so the flag is checked as
  // well.
  EXPECT_FALSE(dispatch::encode_reply(dispatch::Reply::success(bad)).ok);
}

}  // namespace
}  // namespace app
