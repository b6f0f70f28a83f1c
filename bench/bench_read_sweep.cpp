// Every read a screen calls, on the shipped 310-program universe after many played years
// (CORVANE_SWEEP_YEARS, 30 by default), at four stops of the next year: the preseason, the
// middle of the regular season, the postseason wrap and a recruiting week. Each benchmark is one
// whole command call as the window's bridge makes it, up to the reply's text; `first_ms` is the
// first call at its stop, before anything was kept, `first_cpu_ms` the processor time it took and
// `faults` the pages it faulted in (on some machines, virtual ones, a first touch of memory costs
// more than the work, and shows in the wall time only). `first_file_reads` and `file_reads` are
// the pages read from the save's file (the page cache's misses) by the first call and by an
// average later one: what the pages kept between commands spare.
// Playing the years takes minutes: filter with --benchmark_filter to time a few reads, and set
// CORVANE_SWEEP_SAVE to a file path to keep the played save and reuse it on the next run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/json.hpp"
#include "app/platform/paths.hpp"
#include "app/platform/warm_tables.hpp"
#include "bench/bridge_call.hpp"
#include "bench/cpu_seconds.hpp"
#include "bench/next_phase.hpp"
#include "tests/support/choose_program_args.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace {

using app::Json;

// The values stand in the order a save passes through them: reach compares them with < and steps
// by adding one. kStopNames is indexed by the same value and the registration loop counts to 4, so
// a new stop has to go into all three at its place in the year.
enum class Stop { Preseason, MidSeason, PostseasonWrap, Recruiting };
constexpr const char* kStopNames[] = {"preseason", "mid_season", "postseason_wrap", "recruiting"};

// The one save that the sweep's benchmarks share. It only moves forward through the year, so what
// a read finds depends on the stops reached before it, and the reads of an earlier stop have to
// run first.
class PlayedSave {
 public:
  PlayedSave() {
    app::platform::warm_process_tables();  // as the app's setup does
    // CORVANE_SWEEP_SAVE names a copy of the played save: used when it exists, else written.
    const char* kept = std::getenv("CORVANE_SWEEP_SAVE");
    // The name "Sweep" given to create_save has to lead to this path and to the id "sweep",
    // because the copies in and out and both open_save calls rely on the two agreeing.
    const std::filesystem::path own = app::platform::saves_dir() / "sweep.sqlite";
    // When the kept file exists no year is played and CORVANE_SWEEP_YEARS is not read: the save is
    // taken with however many years it was played for. To get another count, delete the file or
    // name a new one.
    if (kept && std::filesystem::exists(kept)) {
      // copy_file does not make missing folders, and no command has yet written a save in this
      // data directory, so the folder is made first.
      std::filesystem::create_directories(own.parent_path());
      std::filesystem::copy_file(kept, own);
      ok("open_save", {{"id", "sweep"}});
      return;
    }
    // Set before create_save, so that the universe is drawn from the same seed on each run and
    // timings of two runs compare like with like.
    context_.seed_source = [] { return std::uint64_t{20270101}; };
    ok("create_save", {{"name", "Sweep"}});
    ok("choose_program", app::test::choose_program_args(1));
    const char* years = std::getenv("CORVANE_SWEEP_YEARS");
    // Text that is not a number reads as 0 through atoi, and then no year is played at all.
    for (int played = 0, wanted = years ? std::atoi(years) : 30; played < wanted; ++played) {
      // After a played year the phase already reads preseason, so one step has to be taken before
      // the test. A plain while would end at once and count the year without playing it.
      do next_phase();
      while (phase() != "preseason");
    }
    if (kept) {
      // The save is closed around the copy so the file is copied at rest, then opened again
      // because the later steps and reads need an open session. The target cannot be there
      // already, or the branch above would have returned.
      ok("close_save");
      std::filesystem::copy_file(own, kept);
      ok("open_save", {{"id", "sweep"}});
    }
  }

  // For steps that must succeed: a refusal throws with the command's name and its error, so that
  // no read is timed on a save that missed part of its setup.
  Json ok(const std::string& command, const Json& args = Json::object()) {
    const auto reply = app::dispatch::invoke(context_, command, args);
    if (!reply.ok) throw std::runtime_error(command + ": " + reply.error);
    return reply.value;
  }
  // Unlike ok, hands a refusal back in the reply and leaves the judgement to the caller;
  // next_phase passes it on for that.
  app::dispatch::Reply call(const std::string& command, const Json& args) {
    return app::dispatch::invoke(context_, command, args);
  }
  // The call as the bridge answers it: the reply's text.
  app::dispatch::WireReply wire(const std::string& command, const Json& args) {
    return bench::bridge_reply(context_, command, args);
  }
  // Asks the save directly instead of through a command. It needs an open session, which the
  // constructor leaves behind on each of its paths.
  std::int64_t number(const std::string& sql) {
    return context_.session.open->connection.query_int(sql);
  }
  // Pages read from the save's file so far by its connection.
  long file_reads() {
    // SQLite keeps this as a running total for the connection, and the last argument, 0, leaves it
    // running. One value says little alone: callers take the difference of two readings. The
    // high-water mark is not used for this counter.
    int misses = 0, highwater = 0;
    sqlite3_db_status(context_.session.open->connection.handle(), SQLITE_DBSTATUS_CACHE_MISS,
                      &misses, &highwater, 0);
    return misses;
  }
  std::string phase() {
    auto statement = context_.session.open->connection.prepare("SELECT phase FROM game");
    statement.step();
    return statement.column_text(0);
  }

  // Moves forward (never back) to a stop of the year after the played ones.
  void reach(Stop stop) {
    // Goes one stop at a time, so a filter that picks only recruiting reads still plays the middle
    // of the season and the postseason on the way. For a stop already reached or passed the loop
    // does not run and the save stays where it is.
    while (reached_ < stop) {
      reached_ = static_cast<Stop>(static_cast<int>(reached_) + 1);
      switch (reached_) {
        case Stop::MidSeason:
          ok("advance");
          for (int week = 0; week < 4; ++week) ok("sim", {{"scope", "week"}});
          break;
        case Stop::PostseasonWrap:
          while (phase() != "postseason_wrap") next_phase();
          break;
        case Stop::Recruiting:
          while (phase() != "recruiting") next_phase();
          // Ends one week after entering the phase, so that the reads meet a recruiting period
          // under way and not its opening state.
          ok("end_recruiting_week");
          break;
        // Not entered by the loop, since reached_ starts here and is raised before the switch. The
        // case keeps the switch complete over the enum.
        case Stop::Preseason:
          break;
      }
    }
  }

 private:
  void next_phase() {
    bench::next_phase(context_, [this](const std::string& command, const Json& args) {
      return call(command, args);
    });
  }

  // Declared before context_, so it is built first and destroyed last: the context, with its open
  // connection, is gone before the data directory's guard is.
  app::test::ScopedDataDir data_;
  app::AppContext context_;
  Stop reached_ = Stop::Preseason;
};

// Built on first use, inside the first benchmark that runs, and not while the benchmarks are being
// registered. A run that only lists the names plays no years.
PlayedSave& played_save() {
  static PlayedSave save;
  return save;
}

// The arguments of a read, made from the save as it stands at the stop.
using ArgsOf = std::function<Json(PlayedSave&)>;

// The command may carry a suffix after a slash, as in "leaders/career/conference". time_read cuts
// it off before the call; it only keeps apart several benchmarks of one command. args is called
// once the stop is reached, so its queries see the save as the read will.
struct Read {
  const char* command;
  ArgsOf args;
};

Json none(PlayedSave&) { return Json::object(); }
std::int64_t program(PlayedSave& save) { return save.number("SELECT user_program_id FROM game"); }
// The year before the one the game stands in: a game in 2057 gives 2056.
std::int64_t closed_year(PlayedSave& save) { return save.number("SELECT year - 1 FROM game"); }
Json by_program(PlayedSave& save) { return {{"programId", program(save)}}; }
// The lowest id is taken so that the pick does not hang on the order in which rows come back.
Json by_player(PlayedSave& save) {
  return {{"playerId", save.number("SELECT id FROM players WHERE status = 'rostered' AND "
                                   "program_id = (SELECT user_program_id FROM game) "
                                   "ORDER BY id LIMIT 1")}};
}
// The latest game of this year with a result. In the preseason no game has one, MAX over no rows
// is null, and COALESCE puts id 1 in its place so there is still a number to ask with.
Json by_game(PlayedSave& save) {
  return {{"gameId", save.number("SELECT COALESCE(MAX(id), 1) FROM games WHERE year = (SELECT "
                                 "year FROM game) AND home_runs IS NOT NULL")}};
}
// The mirror of by_game: the first game still without a result, or id 1 when the year has none
// left to play.
Json by_next_game(PlayedSave& save) {
  return {{"gameId", save.number("SELECT COALESCE(MIN(id), 1) FROM games WHERE year = (SELECT "
                                 "year FROM game) AND home_runs IS NULL")}};
}
// Whole weeks up to the last played day, by integer division: day 27 gives 3 and day 28 gives 4.
// Days 0 to 6, and a year with no result yet, give 0, which is raised to 1.
Json by_week(PlayedSave& save) {
  return {{"week", std::max<std::int64_t>(1, save.number("SELECT COALESCE(MAX(day), 0) / 7 FROM "
                                                         "games WHERE home_runs IS NOT NULL AND "
                                                         "year = (SELECT year FROM game)"))}};
}
Json national(const Json& span) { return {{"span", span}, {"scope", {{"kind", "national"}}}}; }
Json user_conference(PlayedSave& save) {
  return {{"kind", "conference"},
          {"id", save.number("SELECT conference_id FROM programs WHERE id = (SELECT "
                             "user_program_id FROM game)")}};
}
Json season_span(PlayedSave& save) {
  return {{"kind", "season"}, {"year", save.number("SELECT year FROM game")}};
}

// The registered benchmarks hold references to these elements, so the list is a function static
// that lives to the end of the program and is not changed once built. Its order is also the order
// of the reads within a stop.
const std::vector<Read>& reads() {
  static const std::vector<Read> list = {
      {"game_state", none},
      {"league_rules", none},
      {"achievements", none},
      {"list_saves", none},
      {"career_pennants", none},
      {"list_programs", none},
      {"program_preview", by_program},
      {"roster", by_program},
      {"player_ratings", none},
      {"player_profile", by_player},
      {"player_history", by_player},
      {"development_report", by_program},
      {"hometown_map", by_program},
      {"program_history", by_program},
      {"season_review", none},
      {"season_preview", none},
      {"preseason_poll",
       [](PlayedSave&) {
         return Json{{"year", nullptr}};
       }},
      {"position_board", none},
      {"swap_slate", none},
      {"lineup", none},
      {"training", none},
      {"budget", none},
      {"allocation_forecast",
       [](PlayedSave&) {
         return Json{{"development", 50}, {"recruiting", 50}};
       }},
      {"coach_market", none},
      {"mandate", none},
      {"evaluation", none},
      {"coaching_career", none},
      {"coach_history",
       [](PlayedSave& save) {
         return Json{{"coachId", save.number("SELECT MIN(id) FROM coaches")}};
       }},
      {"conference_summary", none},
      {"promotions", by_program},
      {"conference_revenue_review", by_program},
      {"schedule", by_program},
      {"national_games", by_week},
      {"week_notes", by_week},
      {"rpi_moves", by_week},
      {"standings", none},
      {"standings_odds", none},
      {"box_score", by_game},
      {"game_preview", by_next_game},
      {"team_stats", by_program},
      {"league_team_stats",
       [](PlayedSave&) {
         return Json{{"season", nullptr}};
       }},
      {"team_ranks", by_program},
      {"home_week", by_program},
      {"season_week_report",
       [](PlayedSave&) {
         return Json{{"fromWeek", 1}, {"toWeek", 4}};
       }},
      {"brackets", none},
      {"game_day",
       [](PlayedSave&) {
         return Json{{"pick", {{"starter", nullptr}, {"order", nullptr}}}};
       }},
      {"records_meta", none},
      {"leaders", [](PlayedSave& save) { return national(season_span(save)); }},
      {"leaders/career",
       [](PlayedSave&) {
         return national({{"kind", "career"}});
       }},
      {"leaders/best_seasons",
       [](PlayedSave&) {
         return national({{"kind", "best_seasons"}});
       }},
      {"leaderboard",
       [](PlayedSave& save) {
         Json args = national(season_span(save));
         args["stat"] = "WAR";
         args["pitching"] = false;
         return args;
       }},
      {"leaderboard/career",
       [](PlayedSave&) {
         Json args = national({{"kind", "career"}});
         args["stat"] = "WAR";
         args["pitching"] = false;
         return args;
       }},
      {"leaderboard/best_seasons",
       [](PlayedSave&) {
         Json args = national({{"kind", "best_seasons"}});
         args["stat"] = "WAR";
         args["pitching"] = false;
         return args;
       }},
      {"leaders/career/conference",
       [](PlayedSave& save) {
         return Json{{"span", {{"kind", "career"}}}, {"scope", user_conference(save)}};
       }},
      {"leaders/best_seasons/program",
       [](PlayedSave& save) {
         return Json{{"span", {{"kind", "best_seasons"}}},
                     {"scope", {{"kind", "program"}, {"id", program(save)}}}};
       }},
      {"leaderboard/career/conference",
       [](PlayedSave& save) {
         return Json{{"span", {{"kind", "career"}}},
                     {"scope", user_conference(save)},
                     {"stat", "WAR"},
                     {"pitching", false}};
       }},
      {"leaderboard/best_seasons/conference",
       [](PlayedSave& save) {
         // The one pitching board on the list; the other leaderboard reads pass false.
         return Json{{"span", {{"kind", "best_seasons"}}},
                     {"scope", user_conference(save)},
                     {"stat", "WAR"},
                     {"pitching", true}};
       }},
      {"leaderboard/career/program",
       [](PlayedSave& save) {
         return Json{{"span", {{"kind", "career"}}},
                     {"scope", {{"kind", "program"}, {"id", program(save)}}},
                     {"stat", "HR"},
                     {"pitching", false}};
       }},
      {"awards",
       [](PlayedSave& save) {
         return Json{{"year", closed_year(save)}};
       }},
      {"award_ceremony",
       [](PlayedSave& save) {
         return Json{{"year", closed_year(save)}};
       }},
      {"history_timeline", none},
      {"conference_history",
       [](PlayedSave& save) {
         return Json{
             {"conferenceId", save.number("SELECT conference_id FROM programs WHERE id = (SELECT "
                                          "user_program_id FROM game)")}};
       }},
      {"program_ledger", none},
      {"program_honors", by_program},
      {"rushmore",
       [](PlayedSave&) {
         return Json{{"scope", {{"kind", "national"}}}};
       }},
      {"rushmore/program",
       [](PlayedSave& save) {
         return Json{{"scope", {{"kind", "program"}, {"id", program(save)}}}};
       }},
      {"rushmore_candidates", none},
      {"rushmore_carvings",
       [](PlayedSave& save) {
         return Json{{"year", closed_year(save)}};
       }},
      {"rivals", by_program},
      {"recruits", none},
      {"recruit",
       [](PlayedSave& save) {
         // This call runs while the arguments are made, outside the timing, so whatever the
         // board's read leaves kept is already there when recruit has its first call. An empty
         // board falls back to id 1.
         const Json board = save.ok("recruits");
         return Json{{"id", board.empty() ? Json(1) : board[0]["id"]}};
       }},
      {"recruiting_state", none},
      {"suggest_targets", none},
      {"recruiting_week_report", none},
      {"class_rankings", none},
  };
  return list;
}

double milliseconds_of(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Brings the save to the stop, makes the arguments, measures the very first call on its own, then
// times the repeats in the library's loop.
void time_read(benchmark::State& state, Stop stop, const Read& read) {
  PlayedSave& save = played_save();
  save.reach(stop);
  const std::string name = read.command;
  // A name without a slash passes whole: find then returns npos, and substr takes everything.
  const std::string command = name.substr(0, name.find('/'));
  const Json args = read.args(save);
  // The benchmark library calls this more than once; only the very first call is cold.
  struct FirstCall {
    double ms;
    double cpu_ms;
    std::string error;
    std::size_t reply_bytes;
    long faults;
    long file_reads;
  };
  static std::map<std::string, FirstCall> first_calls;
  // Stop and read together, since the same command is cold again in its own way at the next stop,
  // when the save has moved on.
  const std::string key = std::string(kStopNames[static_cast<int>(stop)]) + "/" + name;
  if (!first_calls.count(key)) {
    app::dispatch::WireReply reply;
    // The readings are nested around the call: page faults outermost, then file reads, then
    // processor time, with the wall clock innermost, so taking the other counters does not add to
    // first_ms. The fault count is for the whole process and covers faults served without disk
    // access.
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const long reads_before = save.file_reads();
    const double cpu_before = bench::cpu_seconds();
    const double ms = milliseconds_of([&] { reply = save.wire(command, args); });
    const double cpu_ms = (bench::cpu_seconds() - cpu_before) * 1000;
    getrusage(RUSAGE_SELF, &after);
    // The reply's text is kept as the error only when the call was refused, so an empty error
    // marks a read that works at this stop.
    first_calls[key] = {ms,
                        cpu_ms,
                        reply.ok ? "" : reply.text,
                        reply.text.size(),
                        after.ru_minflt - before.ru_minflt,
                        save.file_reads() - reads_before};
  }
  const auto& [first_ms, first_cpu_ms, error, reply_bytes, faults, first_file_reads] =
      first_calls[key];
  // The refusal stays in the map, so when the library calls again the read is skipped without
  // being asked a second time.
  if (!error.empty()) {
    state.SkipWithError(("not at this stop: " + error).c_str());
    return;
  }
  // Each call of this function gets a new state, so the kept first-call figures are written into
  // it every time, not only on the call that measured them.
  state.counters["first_ms"] = first_ms;
  state.counters["first_cpu_ms"] = first_cpu_ms;
  state.counters["faults"] = static_cast<double>(faults);
  state.counters["reply_kb"] = static_cast<double>(reply_bytes) / 1024;
  state.counters["first_file_reads"] = static_cast<double>(first_file_reads);
  const long reads_before = save.file_reads();
  for (auto _ : state) benchmark::DoNotOptimize(save.wire(command, args));
  // kAvgIterations divides the total by the number of iterations: 120 pages over 40 calls show as
  // 3.
  state.counters["file_reads"] = benchmark::Counter(
      static_cast<double>(save.file_reads() - reads_before), benchmark::Counter::kAvgIterations);
}

// The constant exists so that its initializer runs before main and registers one benchmark for
// each stop and read. Only reads() is needed at this point; the save is not touched.
const bool registered = [] {
  // The stops form the outer loop because the library runs benchmarks in registration order by
  // default and the save cannot go back. With the loops swapped, the first read would take the
  // save to recruiting and the rest would be timed there.
  for (int stop = 0; stop < 4; ++stop)
    for (const Read& read : reads())
      benchmark::RegisterBenchmark((std::string(kStopNames[stop]) + "/" + read.command).c_str(),
                                   [stop, &read](benchmark::State& state) {
                                     // stop is captured by value, as the loop variable is gone
                                     // when the benchmark runs; read is a reference into the
                                     // static list and stays valid.
                                     time_read(state, static_cast<Stop>(stop), read);
                                   })
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
