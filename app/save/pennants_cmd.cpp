// career_pennants: the titles won by the player's programs in every save while his coach led them,
// for the main menu's wall.
// Never takes the Session lock; a save that can't be read contributes nothing and is logged.
#include <algorithm>
#include <map>
#include <mutex>

#include "app/app_context.hpp"
#include "app/db/rows.hpp"
#include "app/db/schema_facts.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/platform/log.hpp"
#include "app/platform/paths.hpp"
#include "app/save/pennant_tenures.hpp"
#include "app/save/save_companions.hpp"
#include "app/save/save_files.hpp"
#include "app/save/save_naming.hpp"
#include "app/season/conference_title_sql.hpp"

namespace app::save {
namespace {

// In sort order.
enum class PennantKind { National, Cws, Tournament, Conference };

// Gives the text that career_pennants sends as each row's "kind". A new PennantKind needs a case
// here, or its rows go out with an empty kind.
const char* kind_text(PennantKind kind) {
  switch (kind) {
    case PennantKind::National:
      return "national";
    case PennantKind::Cws:
      return "cws";
    case PennantKind::Tournament:
      return "tournament";
    case PennantKind::Conference:
      return "conference";
  }
  return "";
}

// Filled in stages: tenure_pennants sets the kind, the year and what it knows of the conference,
// then the program's details, and save_pennants adds the series name last.
struct Pennant {
  std::string series_name;
  PennantKind kind = PennantKind::National;
  std::int64_t year = 0;
  std::string school;
  std::string nickname;
  std::optional<std::string> conference;
  std::optional<std::string> primary_color;
  std::optional<std::string> secondary_color;
};

struct Program {
  std::string school;
  std::string nickname;
  std::optional<std::string> conference;
  std::optional<std::string> primary_color;
  std::optional<std::string> secondary_color;
};

// The inner join gives no row when the game row is absent or its user_program_id matches no
// program; save_pennants then returns no titles for that save.
std::optional<std::int64_t> player_program_id(db::Connection& connection) {
  auto statement = connection.prepare(
      "SELECT programs.id FROM game JOIN programs ON programs.id = game.user_program_id"
      " WHERE game.id = 1");
  if (!statement.step()) return std::nullopt;
  return db::strict_int(statement, 0);
}

// The LEFT JOIN keeps a program without a conference, whose abbreviation then reads as null. An id
// with no row gives a Program with empty names.
Program load_program(db::Connection& connection, std::int64_t id) {
  auto statement = connection.prepare(
      "SELECT programs.school, programs.nickname, conferences.abbrev, programs.primary_color,"
      " programs.secondary_color FROM programs"
      " LEFT JOIN conferences ON conferences.id = programs.conference_id WHERE programs.id = ?1");
  statement.bind(1, id);
  if (!statement.step()) return {};
  return Program{db::strict_text(statement, 0), db::strict_text(statement, 1),
                 statement.column_optional_text(2), statement.column_optional_text(3),
                 statement.column_optional_text(4)};
}

// An absent id and an id with no entry both give none, which tenure_pennants takes as the cue to
// use the program's own conference.
std::optional<std::string> lookup(const std::map<std::int64_t, std::string>& abbrevs,
                                  std::optional<std::int64_t> id) {
  if (!id) return std::nullopt;
  auto it = abbrevs.find(*id);
  if (it == abbrevs.end()) return std::nullopt;
  return it->second;
}

// The titles of one program in the years the player's coach led it.
std::vector<Pennant> tenure_pennants(db::Connection& connection, const Tenure& tenure,
                                     const std::map<std::int64_t, std::string>& abbrevs) {
  std::vector<Pennant> pennants;
  std::map<std::int64_t, PennantKind> deep_runs;  // by year: National or Cws
  // Of a conference tournament only the bracket that decides it counts. The program's own
  // bracket rows come first (CROSS JOIN keeps that order), so only they meet that test.
  auto brackets = connection.prepare(
      "SELECT b.year, b.stage, b.champion_id IS ?1, b.number FROM bracket_teams t"
      " CROSS JOIN brackets b ON b.id = t.bracket_id WHERE t.program_id = ?1"
      " AND b.year BETWEEN ?2 AND ?3 AND (b.stage IN ('cws', 'final') OR " +
      std::string(season::kDecidingConferenceBracket) + ")");
  brackets.bind_all(tenure.program_id, tenure.first, tenure.last);
  while (brackets.step()) {
    std::int64_t year = db::strict_int(brackets, 0);
    std::string stage = db::strict_text(brackets, 1);
    // SQL's IS yields 0 or 1 even when champion_id is NULL, so a bracket without a champion reads
    // as not won.
    bool won = db::strict_int(brackets, 2) != 0;
    if (stage == "final" && won) {
      // Assignment replaces a Cws entry, while try_emplace below never replaces a National one, so
      // the order of the rows doesn't matter. A year with a cws row and a won final gives one
      // National pennant; with a lost final it gives one Cws pennant.
      deep_runs[year] = PennantKind::National;
    } else if (stage == "final" || stage == "cws") {
      deep_runs.try_emplace(year, PennantKind::Cws);
    } else if (stage == "conference" && won) {
      // A conference tournament's bracket number is its conference id times ten plus an index.
      Pennant pennant;
      pennant.kind = PennantKind::Tournament;
      pennant.year = year;
      // Integer division drops the index: bracket number 73 gives conference 7.
      pennant.conference = lookup(abbrevs, db::strict_int(brackets, 3) / 10);
      pennants.push_back(std::move(pennant));
    }
  }
  // The map holds one entry a year, so a program that played several cws brackets in 2030 still
  // gets a single pennant for that deep run.
  for (const auto& [year, kind] : deep_runs) {
    Pennant& pennant = pennants.emplace_back();
    pennant.kind = kind;
    pennant.year = year;
  }

  // seasons.conference_id arrived with a later schema.
  const char* season_conference =
      db::column_exists(connection, "seasons", "conference_id") ? "conference_id" : "NULL";
  // The spliced text is one of two fixed literals, never data from the save. With NULL in its
  // place the second column is null in every row, and the conference falls back to the program's
  // own below.
  auto seasons = connection.prepare(
      std::string("SELECT year, ") + season_conference +
      " FROM seasons WHERE program_id = ?1 AND conf_rank = 1 AND year BETWEEN ?2 AND ?3");
  seasons.bind_all(tenure.program_id, tenure.first, tenure.last);
  while (seasons.step()) {
    Pennant pennant;
    pennant.kind = PennantKind::Conference;
    pennant.year = db::strict_int(seasons, 0);
    pennant.conference = lookup(
        abbrevs, seasons.is_null(1) ? std::nullopt : std::optional(db::strict_int(seasons, 1)));
    pennants.push_back(std::move(pennant));
  }

  const Program program = load_program(connection, tenure.program_id);
  for (auto& pennant : pennants) {
    pennant.school = program.school;
    pennant.nickname = program.nickname;
    // Only a title whose conference is still unknown takes the one the program row names now.
    // School, nickname and colors come from that row for every year, however long ago the title
    // was won.
    if (!pennant.conference) pennant.conference = program.conference;
    pennant.primary_color = program.primary_color;
    pennant.secondary_color = program.secondary_color;
  }
  return pennants;
}

// The connection lives only within this call, so a failure closes it before read_setting_aside
// judges the companions, which needs the save closed. The list is local too, so a second read
// starts from nothing.
std::vector<Pennant> save_pennants(const SaveFile& file) {
  auto connection = open_save_to_read(file.path);
  const auto program = player_program_id(connection);
  if (!program) return {};

  auto abbrev_rows = connection.prepare("SELECT id, abbrev FROM conferences");
  auto abbrevs = db::load_id_text_map(abbrev_rows);
  std::vector<Pennant> pennants;
  // A coach who led several programs has a tenure for each stop, and each is searched only over
  // its own years and program.
  for (const Tenure& tenure : player_tenures(connection, *program)) {
    auto found = tenure_pennants(connection, tenure, abbrevs);
    pennants.insert(pennants.end(), std::make_move_iterator(found.begin()),
                    std::make_move_iterator(found.end()));
  }

  // game.naming arrived with a later schema.
  std::string series_name = db::column_exists(connection, "game", "naming")
                                ? load_save_naming(connection).series
                                : std::string("College World Series");
  for (auto& pennant : pennants) pennant.series_name = series_name;
  return pennants;
}

Json optional_text(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

// Gathers every save's pennants under the files mutex, then sorts and serializes them after
// letting it go. A failure to list the folder is outside the per-save try and fails the whole
// command.
Json career_pennants(AppContext& context) {
  std::vector<Pennant> pennants;
  {
    // read_setting_aside requires this mutex, so that no other save can be opened while one is
    // being read or its companions moved.
    std::lock_guard files(save_files_mutex());
    for (const auto& file : list_save_files(platform::saves_dir())) {
      // The try sits inside the loop so that one unreadable save costs only its own titles; its
      // pennants are appended only after its whole read succeeds.
      try {
        auto found = read_setting_aside(context, file, [&] { return save_pennants(file); });
        pennants.insert(pennants.end(), std::make_move_iterator(found.begin()),
                        std::make_move_iterator(found.end()));
      } catch (const AppError& error) {
        platform::append_log("career_pennants skipped " + file.path.string() + ": " +
                             error.message());
      }
    }
  }
  // Kinds follow the enum's order and years run newest first within a kind: National 2031,
  // National 2028, then Cws 2033. Ties keep the order in which the saves were listed and their
  // tenures read.
  std::stable_sort(pennants.begin(), pennants.end(), [](const Pennant& a, const Pennant& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.year > b.year;
  });
  Json reply = Json::array();
  for (const auto& p : pennants) {
    Json row = Json::object();
    row["series_name"] = p.series_name;
    row["kind"] = kind_text(p.kind);
    row["year"] = p.year;
    row["school"] = p.school;
    row["nickname"] = p.nickname;
    row["conference"] = optional_text(p.conference);
    row["primary_color"] = optional_text(p.primary_color);
    row["secondary_color"] = optional_text(p.secondary_color);
    reply.push_back(std::move(row));
  }
  return reply;
}

const dispatch::Command<"career_pennants"> career_pennants_cmd(career_pennants);

}  // namespace
}  // namespace app::save
