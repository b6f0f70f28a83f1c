// corvane-bench-seasons [--seasons N] [--universe ID] [--keep PATH]: a new save of a shipped
// universe ("The Hundred" by default) played N seasons (5 by default) in one process, every call
// made as the window's bridge makes it (queued on the worker threads). After each season, at the
// next preseason, it makes the screens' largest reads and prints one JSON line: the process's
// resident memory (VmRSS) and its high-water mark, what the allocator holds committed, what SQLite
// holds, the CPU seconds of the season's sims, its offseason and the reads, the pages the reads
// took from the save's file, and the pages faulted in over the season. Then it closes the save and
// prints the memory again, copies the save to PATH when asked, and starts itself afresh (--fresh
// SAVE) on a copy to open it and play one more season the same way: what a fresh start holds after
// the same work.
#include <mimalloc.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/app_context.hpp"
#include "app/dispatch/call.hpp"
#include "app/dispatch/task_runtime.hpp"
#include "app/json.hpp"
#include "app/platform/paths.hpp"
#include "app/platform/setup.hpp"
#include "bench/cpu_seconds.hpp"
#include "bench/next_phase.hpp"
#include "tests/support/choose_program_args.hpp"
#include "tests/support/recording_platform.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace {

using app::Json;
namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 20270101;

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Pages faulted in so far: what memory handed back and taken again costs.
long minor_faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// A line of /proc/self/status ("VmRSS", "VmHWM"), in MiB.
double status_mb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

Json memory() {
  std::size_t current_commit = 0, peak_commit = 0;
  mi_process_info(nullptr, nullptr, nullptr, nullptr, nullptr, &current_commit, &peak_commit,
                  nullptr);
  return {{"rss_mb", status_mb("VmRSS")},
          {"peak_rss_mb", status_mb("VmHWM")},
          {"allocator_commit_mb", megabytes(current_commit)},
          {"sqlite_mb", megabytes(static_cast<std::size_t>(sqlite3_memory_used()))}};
}

// A process set up as the game's: its data folder, its worker threads.
class Game {
 public:
  Game() {
    context_.platform = std::make_shared<app::test::RecordingPlatform>();
    context_.seed_source = [] { return kSeed; };
    app::platform::setup_app(context_);
  }

  // One call as the bridge makes it: queued on a worker, answered as text.
  app::dispatch::Reply call(const std::string& command, const Json& args) {
    std::promise<app::dispatch::Reply> reply;
    auto answered = reply.get_future();
    if (!app::dispatch::dispatch_call(
            runtime_, context_, command, args,
            [&reply](app::dispatch::Reply r) { reply.set_value(std::move(r)); }))
      throw std::runtime_error("no command " + command);
    app::dispatch::Reply got = answered.get();
    if (got.ok && got.text) got.value = Json::parse(*got.text);
    return got;
  }
  Json ok(const std::string& command, const Json& args = Json::object()) {
    auto caller = [this](const std::string& c, const Json& a) { return call(c, a); };
    return bench::call_ok(caller, command, args);
  }
  app::AppContext& context() { return context_; }
  fs::path saves() const { return app::platform::saves_dir(); }

 private:
  app::test::ScopedDataDir data_;
  app::AppContext context_;
  app::dispatch::TaskRuntime runtime_;
};

// The screens' largest reads at a preseason, by command and arguments.
std::vector<std::pair<std::string, Json>> largest_reads(Game& game) {
  const std::int64_t program =
      bench::save_number(game.context(), "SELECT user_program_id FROM game");
  const std::int64_t closed = bench::save_number(game.context(), "SELECT year - 1 FROM game");
  const Json national = {{"kind", "national"}};
  const Json career = {{"span", {{"kind", "career"}}}, {"scope", national}};
  const Json best = {{"span", {{"kind", "best_seasons"}}}, {"scope", national}};
  Json board = career;
  board["stat"] = "WAR";
  board["pitching"] = false;
  return {{"game_state", Json::object()},
          {"list_programs", Json::object()},
          {"player_ratings", Json::object()},
          {"roster", {{"programId", program}}},
          {"program_history", {{"programId", program}}},
          {"standings", Json::object()},
          {"league_team_stats", {{"season", nullptr}}},
          {"leaders", career},
          {"leaders", best},
          {"leaderboard", board},
          {"records_meta", Json::object()},
          {"awards", {{"year", closed}}},
          {"history_timeline", Json::object()},
          {"program_ledger", Json::object()},
          {"rushmore", {{"scope", national}}},
          {"season_review", Json::object()}};
}

// Pages read from the open save's file so far (its page cache's misses).
long file_reads(Game& game) {
  std::lock_guard lock(game.context().session.mutex);
  int misses = 0, highwater = 0;
  sqlite3_db_status(game.context().session.open->connection.handle(), SQLITE_DBSTATUS_CACHE_MISS,
                    &misses, &highwater, 0);
  return misses;
}

struct Reads {
  double cpu_s;
  long file_reads;
};

// Makes each read; a read the phase refuses is passed over, as a screen not shown.
Reads make_reads(Game& game) {
  const double start = bench::cpu_seconds();
  const long reads_before = file_reads(game);
  for (const auto& [command, args] : largest_reads(game)) game.call(command, args);
  return {bench::cpu_seconds() - start, file_reads(game) - reads_before};
}

// Plays from one preseason to the next and makes the reads: the CPU seconds of the season's
// sims, of its offseason and of the reads, with the memory held after them.
Json play_season(Game& game) {
  const long faults_before = minor_faults();
  auto caller = [&game](const std::string& c, const Json& a) { return game.call(c, a); };
  double sim = 0, offseason = 0;
  do {
    const std::string phase = bench::save_phase(game.context());
    const bool playing = phase == "regular_season" || phase == "postseason";
    const double start = bench::cpu_seconds();
    bench::next_phase(game.context(), caller);
    (playing ? sim : offseason) += bench::cpu_seconds() - start;
  } while (bench::save_phase(game.context()) != "preseason");
  const Reads reads = make_reads(game);
  Json line = {{"sim_s", sim},
               {"offseason_s", offseason},
               {"reads_s", reads.cpu_s},
               {"reads_file_pages", reads.file_reads},
               {"page_faults", minor_faults() - faults_before}};
  line.update(memory());
  return line;
}

struct Options {
  int seasons = 5;
  std::string universe = "builtin-hundred";
  std::string keep;   // where the played save is copied to, if anywhere
  std::string fresh;  // a save to open afresh instead of playing
};

[[noreturn]] void usage() {
  std::cerr << "usage: corvane-bench-seasons [--seasons N] [--universe ID] [--keep PATH] | --fresh "
               "PATH\n";
  std::exit(2);
}

Options parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (value == nullptr) usage();
    if (std::strcmp(argv[i], "--seasons") == 0)
      options.seasons = std::atoi(value);
    else if (std::strcmp(argv[i], "--universe") == 0)
      options.universe = value;
    else if (std::strcmp(argv[i], "--keep") == 0)
      options.keep = value;
    else if (std::strcmp(argv[i], "--fresh") == 0)
      options.fresh = value;
    else
      usage();
    ++i;
  }
  if (options.seasons < 1 && options.fresh.empty()) usage();
  return options;
}

void print(Json line) { std::cout << line.dump() << std::endl; }

// Opens a copy of `path` in a new data folder and plays one more season, as the last season of
// the sitting was played.
int open_fresh(const std::string& path) {
  Game game;
  fs::create_directories(game.saves());
  fs::copy_file(path, game.saves() / "fresh.sqlite");
  game.ok("open_save", {{"id", "fresh"}});
  Json opened = {{"fresh", "opened"}};
  opened.update(memory());
  print(opened);
  Json line = {{"fresh", "played a season"}};
  line.update(play_season(game));
  print(line);
  return 0;
}

// The same binary started on `save`, its line passed through.
int run_fresh(const fs::path& save) {
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "corvane-bench-seasons", "--fresh", save.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int play(const Options& options) {
  Game game;
  Json start = {{"season", 0}, {"universe", options.universe}};
  start.update(memory());
  print(start);
  const Json universe = game.ok("universe_detail", {{"id", options.universe}});
  game.ok("create_save", {{"name", "Seasons"}, {"universe", universe}});
  game.ok("choose_program", app::test::choose_program_args(1));
  for (int season = 1; season <= options.seasons; ++season) {
    Json line = {{"season", season}};
    line.update(play_season(game));
    print(line);
  }
  const fs::path kept =
      fs::temp_directory_path() / ("corvane-bench-seasons-" + std::to_string(getpid()) + ".sqlite");
  const std::string id = game.context().session.open->save_id;
  game.ok("close_save");
  Json closed = {{"closed", true}};
  closed.update(memory());
  print(closed);
  fs::copy_file(game.saves() / (id + ".sqlite"), kept, fs::copy_options::overwrite_existing);
  const int status = run_fresh(kept);
  if (!options.keep.empty())
    fs::copy_file(kept, options.keep, fs::copy_options::overwrite_existing);
  fs::remove(kept);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse_options(argc, argv);
  try {
    return options.fresh.empty() ? play(options) : open_fresh(options.fresh);
  } catch (const std::exception& error) {
    std::cerr << "corvane-bench-seasons: " << error.what() << "\n";
    return 1;
  }
}
