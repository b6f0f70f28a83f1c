// The recruiting desk's writes on a 310-program world's first class (about 3,500 recruits), each
// after the panel was read, as the screen does: one pitch played out (`pitch_play` banking the
// hand), one scouting report (`scout`), the board read again after the pitch and after a scouting
// report and a star (`recruits`), the close of week 1 (`end_recruiting_week`: the computer
// programs' pitches), and on signing day the player's first signings (`sign_recruits`) and the
// rest of the waves (`finish_signing`). The board is timed up to its reply's text, as the window's
// bridge sends it. With CORVANE_PLAYED_SAVE naming a played save (for example
// the 30-season save bench_read_sweep keeps), the same calls run on a copy of it played on to the
// recruiting phase, for the player's program and the class of that year.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/recruiting/recruit_class_step.hpp"
#include "app/save/upgrade_save.hpp"
#include "bench/bridge_call.hpp"
#include "bench/new_world_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace {

struct Desk {
  app::test::ScopedDataDir data;
  app::AppContext context;
  std::string path;
  std::string week_one_path;
  std::string signing_path;
  std::int64_t program = 155;
  std::int64_t coach_id = 0;
  // Scouting reports are cleared before every this-many calls, so scouting stays allowed: a played
  // program's staff may scout fewer than eight a week.
  std::size_t scouts_per_clear = 8;
  std::vector<std::int64_t> recruits;  // a thousand of the class, spread over it

  Desk() {
    if (const char* played = std::getenv("CORVANE_PLAYED_SAVE"))
      play_to_recruiting(played);
    else
      new_world_in_week_one();
    {
      std::lock_guard lock(context.session.mutex);
      app::db::Connection& connection = context.session.open->connection;
      program = connection.query_int("SELECT user_program_id FROM game");
      coach_id = connection.query_int("SELECT id FROM coaches WHERE program_id = " +
                                      std::to_string(program) + " AND role = 'head'");
      auto statement = connection.prepare(
          "SELECT id FROM players WHERE hs_class = (SELECT year FROM game) AND stars IS NOT NULL "
          "AND id % 3 = 0 ORDER BY id LIMIT 1000");
      while (statement.step()) recruits.push_back(statement.column_int(0));
      connection.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    close();
    week_one_path = path + ".week1";
    signing_path = path + ".signing";
    std::filesystem::copy_file(path, week_one_path,
                               std::filesystem::copy_options::overwrite_existing);
    open(path);
    for (int week = 1; week <= 4; ++week) {
      call("auto_recruit_week");
      call("end_recruiting_week");
    }
    if (call("recruiting_state")["week"] != 5) throw std::runtime_error("no signing day");
    {
      std::lock_guard lock(context.session.mutex);
      context.session.open->connection.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    close();
    std::filesystem::copy_file(path, signing_path,
                               std::filesystem::copy_options::overwrite_existing);
  }

  ~Desk() {
    close();
    for (const std::string& file : {week_one_path, signing_path, path + ".work"})
      bench::remove_world_save(file);
    if (std::getenv("CORVANE_PLAYED_SAVE")) bench::remove_world_save(path);
  }

  // The bench world with its first class drawn, in week 1, opened.
  void new_world_in_week_one() {
    bench::WorldSave& world = bench::new_world_save();
    {
      app::db::Transaction transaction(world.connection);
      app::recruiting::generate_recruit_class(transaction, bench::kSeed, bench::kYear);
      transaction.commit();
    }
    world.connection.exec("UPDATE game SET user_program_id = 155, recruiting_week = 1");
    world.connection.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    path = world.path;
    open(path);
  }

  // A copy of the played save (never written itself) played on to week 1 of recruiting, opened.
  void play_to_recruiting(const char* played) {
    path = bench::world_save_path() + ".played";
    scouts_per_clear = 1;
    std::filesystem::copy_file(played, path, std::filesystem::copy_options::overwrite_existing);
    open(path);
    {
      std::lock_guard lock(context.session.mutex);
      app::save::upgrade_save(context.session.open->connection);  // as opening it in the game does
    }
    while (phase() != "recruiting") {
      const std::string now = phase();
      if (now == "regular_season" || now == "postseason") call("sim", {{"scope", "phase"}});
      // Only a fired coach is refused; he takes the first job offered, as a player would.
      if (app::dispatch::invoke(context, "advance", app::Json::object()).ok) continue;
      call("accept_offer", {{"programId", number("SELECT MIN(program_id) FROM job_offers WHERE "
                                                 "year = (SELECT year FROM game)")}});
      call("advance");
    }
    if (number("SELECT recruiting_week FROM game") != 1)
      throw std::runtime_error("recruiting did not start in week 1");
  }

  std::int64_t number(const std::string& sql) {
    std::lock_guard lock(context.session.mutex);
    return context.session.open->connection.query_int(sql);
  }

  std::string phase() {
    std::lock_guard lock(context.session.mutex);
    auto statement = context.session.open->connection.prepare("SELECT phase FROM game");
    statement.step();
    return statement.column_text(0);
  }

  void open(const std::string& file) {
    std::lock_guard lock(context.session.mutex);
    context.session.open.reset();
    context.session.open.emplace("bench", app::db::open_save_db(file));
  }

  void close() {
    std::lock_guard lock(context.session.mutex);
    context.session.open.reset();
  }

  void exec(const char* sql) {
    std::lock_guard lock(context.session.mutex);
    context.session.open->connection.exec(sql);
  }

  app::Json call(const char* command, const app::Json& args = app::Json::object()) {
    auto reply = app::dispatch::invoke(context, command, args);
    if (!reply.ok) throw std::runtime_error(std::string(command) + ": " + reply.error);
    return std::move(reply.value);  // a copy would be timed with the command
  }
  // A read as the window's bridge makes it, up to the reply's text.
  std::size_t wire(const char* command) {
    const auto reply = bench::bridge_reply(context, command);
    if (!reply.ok) throw std::runtime_error(std::string(command) + ": " + reply.text);
    return reply.text.size();
  }
};

// The world's files in week 1 and on signing day.
Desk& week_one() {
  static Desk desk;
  return desk;
}

void open_week_one(Desk& desk) {
  desk.close();
  const std::string work = desk.path + ".work";
  std::filesystem::copy_file(desk.week_one_path, work,
                             std::filesystem::copy_options::overwrite_existing);
  desk.open(work);
  desk.call("recruits");
}

// Clears the program's pitches and starts one at the next recruit in turn (outside the timing).
void start_next_pitch(Desk& desk, std::size_t& next) {
  desk.exec(
      ("DELETE FROM recruit_pitches WHERE program_id = " + std::to_string(desk.program)).c_str());
  desk.call("recruits");
  desk.call("pitch_start", {{"recruitId", desk.recruits[next++ % desk.recruits.size()]},
                            {"coachId", desk.coach_id}});
}

// The next recruit in turn, the reports cleared every few so scouting stays allowed (outside the
// timing).
std::int64_t next_unscouted(Desk& desk, std::size_t& next) {
  if (next % desk.scouts_per_clear == 0) desk.exec("DELETE FROM scouting_reports");
  desk.call("recruits");
  return desk.recruits[next++ % desk.recruits.size()];
}

void BM_PitchPlay(benchmark::State& state) {
  Desk& desk = week_one();
  open_week_one(desk);
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    start_next_pitch(desk, next);
    state.ResumeTiming();
    const app::Json pitch = desk.call("pitch_play", app::Json::object());
    if (pitch["result"].is_null()) state.SkipWithError("the pitch did not end");
  }
}
BENCHMARK(BM_PitchPlay)->Unit(benchmark::kMillisecond);

void BM_RecruitBoardAfterPitch(benchmark::State& state) {
  Desk& desk = week_one();
  open_week_one(desk);
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    start_next_pitch(desk, next);
    desk.call("pitch_play", app::Json::object());
    state.ResumeTiming();
    benchmark::DoNotOptimize(desk.wire("recruits"));
  }
}
BENCHMARK(BM_RecruitBoardAfterPitch)->Unit(benchmark::kMillisecond);

void BM_Scout(benchmark::State& state) {
  Desk& desk = week_one();
  open_week_one(desk);
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::int64_t recruit = next_unscouted(desk, next);
    state.ResumeTiming();
    desk.call("scout", {{"recruitId", recruit}});
  }
}
BENCHMARK(BM_Scout)->Unit(benchmark::kMillisecond);

// The board read again after a scouting report and a star, as the screen does after each.
void BM_RecruitBoardAfterScoutAndStar(benchmark::State& state) {
  Desk& desk = week_one();
  open_week_one(desk);
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::int64_t recruit = next_unscouted(desk, next);
    desk.call("scout", {{"recruitId", recruit}});
    desk.call("target_recruit", {{"recruitId", recruit}, {"on", true}});
    state.ResumeTiming();
    benchmark::DoNotOptimize(desk.wire("recruits"));
  }
}
BENCHMARK(BM_RecruitBoardAfterScoutAndStar)->Unit(benchmark::kMillisecond);

void BM_EndRecruitingWeek(benchmark::State& state) {
  Desk& desk = week_one();
  open_week_one(desk);
  for (auto _ : state) {
    state.PauseTiming();
    desk.exec("DELETE FROM recruit_pitches; UPDATE game SET recruiting_week = 1");
    desk.call("recruiting_state");
    state.ResumeTiming();
    desk.call("end_recruiting_week");
  }
}
BENCHMARK(BM_EndRecruitingWeek)->Unit(benchmark::kMillisecond);

// A fresh working copy of `from`, flushed to disk before it is used: a played save's copy is large
// enough that writing it back would otherwise stall the timed call.
void copy_settled(const std::string& from, const std::string& to) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  const int file = ::open(to.c_str(), O_RDONLY);
  if (file < 0) throw std::runtime_error("cannot open " + to);
  ::fsync(file);
  ::close(file);
}

// Each round opens a fresh copy of signing day and reads the panel first.
void signing_round(benchmark::State& state, const char* command, const app::Json& args) {
  Desk& desk = week_one();
  const std::string work = desk.path + ".work";
  for (auto _ : state) {
    state.PauseTiming();
    desk.close();
    copy_settled(desk.signing_path, work);
    desk.open(work);
    desk.call("recruiting_state");
    state.ResumeTiming();
    benchmark::DoNotOptimize(desk.call(command, args).size());
  }
  desk.close();
}

void BM_SignRecruits(benchmark::State& state) {
  signing_round(state, "sign_recruits", {{"recruitIds", app::Json::array()}});
}
BENCHMARK(BM_SignRecruits)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FinishSigning(benchmark::State& state) {
  signing_round(state, "finish_signing", app::Json::object());
}
BENCHMARK(BM_FinishSigning)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
