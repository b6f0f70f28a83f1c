// list_saves: one summary per save file, newest first. Never takes the Session lock; each file is
// read through its own read-only connection at whatever schema version it has.
#include <sys/stat.h>

#include <algorithm>
#include <mutex>

#include "app/app_context.hpp"
#include "app/db/rows.hpp"
#include "app/db/schema_facts.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/platform/log.hpp"
#include "app/platform/paths.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/save_companions.hpp"
#include "app/save/save_files.hpp"

namespace app::save {
namespace {

struct SaveSummary {
  std::string id;
  std::string name;
  std::int64_t year = 0;
  std::string phase;
  std::optional<std::string> school;
  std::optional<std::string> nickname;
  std::optional<std::string> conference;
  std::optional<std::string> universe;
  std::uint64_t last_played = 0;
  std::int64_t last_write_ns = 0;  // orders saves written within the same second
};

std::int64_t modified_ns(const struct stat& info) {
  return std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
}

// When the save was last written, in nanoseconds: the later of the file and its -wal companion,
// since a save in play writes to the log and reaches the file itself only at a checkpoint. An empty
// log holds no writes: one that a reader left beside a closed save is stamped when it was made.
std::int64_t last_write_ns(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw AppError::io(std::generic_category().message(errno));
  std::int64_t latest = modified_ns(info);
  const std::string wal = path.string() + "-wal";
  if (::stat(wal.c_str(), &info) == 0 && info.st_size > 0)
    latest = std::max(latest, modified_ns(info));
  return latest;
}

SaveSummary read_summary(const SaveFile& file) {
  SaveSummary summary;
  summary.id = file.id;
  summary.last_write_ns = last_write_ns(file.path);
  // Whole seconds; 0 before 1970.
  summary.last_played = summary.last_write_ns > 0
                            ? static_cast<std::uint64_t>(summary.last_write_ns / 1'000'000'000)
                            : 0;
  auto connection = open_save_to_read(file.path);
  // game.universe arrived with a later schema; older saves answer null.
  const char* universe =
      db::column_exists(connection, "game", "universe") ? "game.universe" : "NULL";
  std::string sql =
      "SELECT game.name, game.year, game.phase, programs.school, programs.nickname, "
      "conferences.name, ";
  sql += universe;
  sql +=
      " FROM game LEFT JOIN programs ON programs.id = game.user_program_id"
      " LEFT JOIN conferences ON conferences.id = programs.conference_id WHERE game.id = 1";
  auto statement = connection.prepare(sql);
  if (!statement.step()) throw AppError::no_rows();
  summary.name = db::strict_text(statement, 0);
  summary.year = db::strict_int(statement, 1);
  summary.phase = db::strict_text(statement, 2);
  summary.school = statement.column_optional_text(3);
  summary.nickname = statement.column_optional_text(4);
  summary.conference = statement.column_optional_text(5);
  summary.universe = statement.column_optional_text(6);
  read_phase(summary.phase);  // an unknown phase is a damaged save
  return summary;
}

Json optional_text(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

Json list_saves(AppContext& context) {
  std::vector<SaveSummary> summaries;
  {
    std::lock_guard files(save_files_mutex());
    for (const auto& file : list_save_files(platform::saves_dir())) {
      // One unreadable file must not hide every other save from the menu.
      try {
        summaries.push_back(read_setting_aside(context, file, [&] { return read_summary(file); }));
      } catch (const AppError& error) {
        platform::append_log("list_saves skipped " + file.path.string() + ": " + error.message());
      }
    }
  }
  std::stable_sort(
      summaries.begin(), summaries.end(),
      [](const SaveSummary& a, const SaveSummary& b) { return a.last_write_ns > b.last_write_ns; });
  Json reply = Json::array();
  for (const auto& s : summaries) {
    Json row = Json::object();
    row["id"] = s.id;
    row["name"] = s.name;
    row["year"] = s.year;
    row["phase"] = s.phase;
    row["school"] = optional_text(s.school);
    row["nickname"] = optional_text(s.nickname);
    row["conference"] = optional_text(s.conference);
    row["universe"] = optional_text(s.universe);
    row["last_played"] = s.last_played;
    reply.push_back(std::move(row));
  }
  return reply;
}

const dispatch::Command<"list_saves"> list_saves_cmd(list_saves);

}  // namespace
}  // namespace app::save
