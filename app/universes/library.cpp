/*
 * Reads universes from their folders and builds the rows that list them. A folder goes through
 * read_meta_file for universe.json, then read_folder, which joins that to the two CSV texts using
 * the reader its caller picks, then load_checked, which validates. load_universe and list_library
 * take the whole path; read_library_universe stops before validation and uses the other reader. A
 * universe that doesn't load comes back as text in the variant, so one bad folder becomes a row
 * with an error and the listing goes on.
 */
#include "app/universes/library.hpp"

#include <algorithm>

#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/slug.hpp"
#include "app/universes/file_text.hpp"
#include "engine/text.hpp"
#include "engine/typed_name.hpp"
#include "engine/universe/shipped.hpp"
#include "engine/universe/universe_files.hpp"
#include "engine/universe/validate.hpp"

namespace fs = std::filesystem;

namespace app::universes {

Json summary_json(const UniverseSummary& s) {
  return Json{{"id", s.id},
              {"name", s.name},
              {"builtin", s.builtin},
              {"programs", s.programs},
              {"conferences", s.conferences},
              {"error", s.error ? Json(*s.error) : Json(nullptr)}};
}

namespace {

AppError not_in_library() { return AppError::message("that universe isn't in the library"); }

}  // namespace

fs::path library_universe_dir(const fs::path& universes, std::string_view id) {
  if (engine::universe::builtin_universe_ids(id) || !is_slug(id)) throw not_in_library();
  return universes / std::string(id);
}

fs::path listed_universe_dir(const fs::path& universes, std::string_view id) {
  fs::path folder = library_universe_dir(universes, id);
  // With an error code is_directory doesn't throw on a failed lookup; it returns false, and the
  // caller gets the same refusal as for a bad id.
  std::error_code error;
  if (!fs::is_directory(folder, error)) throw not_in_library();
  return folder;
}

namespace {

// universe.json, read once for each load: its Meta, or the row's error when the file is there but
// doesn't read (neither for no file, or a link to nothing, which read_text_file logs).
struct MetaRead {
  std::optional<engine::universe::Meta> meta;
  std::optional<std::string> failure;
};

// The row's error for a universe file there that is refused for its byte-order marks.
std::string led_by_marks(std::string_view file) {
  return std::string(file) + ": " + std::string(engine::kByteOrderMarksProblem);
}

MetaRead read_meta_file(const fs::path& folder) {
  const fs::path path = folder / engine::universe::kUniverseJsonFile;
  auto text = read_utf8_file(path);
  if (auto* failure = std::get_if<FileFailure>(&text)) {
    // The status tells a missing file from an unreadable one. A missing file or a link to nothing
    // sets the error, and both fields stay empty because universe.json is optional; otherwise the
    // failure becomes the row's error.
    std::error_code status_error;
    static_cast<void>(fs::status(path, status_error));
    if (status_error) return {};
    if (failure->marks) return {std::nullopt, led_by_marks(engine::universe::kUniverseJsonFile)};
    return {std::nullopt, failure->message};
  }
  try {
    return {engine::universe::read_meta(std::get<std::string>(text)), std::nullopt};
  } catch (const engine::JsonReadError& error) {
    std::string why = "universe.json: " + std::string(error.what());
    // The file itself was read, so read_utf8_file logged nothing and the JSON error has to be
    // logged here.
    platform::log_passed_over(path, why);
    return {std::nullopt, std::move(why)};
  }
}

// Without a Meta the folder's own name is used, which in list_library equals the row's id.
// bears_name relies on that equality to spot a row with no name of its own.
std::string name_of(const fs::path& folder, const MetaRead& read) {
  if (read.meta) return read.meta->name;
  std::string own = folder.filename().string();
  return engine::is_valid_utf8(own) ? own : std::string();
}

// A universe in the library that doesn't read is passed over: logged against the file at fault,
// or its folder when the fault is the whole universe's, with the text its row shows.
std::string passed_over(const fs::path& folder, const engine::universe::Problem& problem) {
  std::string why = engine::universe::format_problem(problem);
  platform::log_passed_over(problem.file ? folder / *problem.file : folder, why);
  return why;
}

using FilesReader = std::variant<engine::universe::Universe, engine::universe::Problem> (*)(
    std::string_view, std::string_view, std::optional<std::string_view>);

// The folder's universe with the naming of its universe.json, read by the given reader.
std::variant<engine::universe::Universe, std::string> read_folder(const fs::path& folder,
                                                                  const MetaRead& meta,
                                                                  FilesReader read_files) {
  // This file is required, so any failure to read it ends the load; only the byte-order mark
  // refusal gets a text of its own.
  auto programs = read_utf8_file(folder / engine::universe::kProgramsFile);
  if (auto* failure = std::get_if<FileFailure>(&programs))
    return failure->marks ? led_by_marks(engine::universe::kProgramsFile)
                          : std::string("no programs.csv");
  // This file is optional: apart from the byte-order mark refusal, a failure leaves
  // conferences_text unset and the load goes on. When set, it is a view into conferences, which
  // must stay alive until the reader returns.
  auto conferences = read_utf8_file(folder / engine::universe::kConferencesFile);
  if (auto* failure = std::get_if<FileFailure>(&conferences); failure && failure->marks)
    return led_by_marks(engine::universe::kConferencesFile);
  std::optional<std::string_view> conferences_text;
  if (auto* text = std::get_if<std::string>(&conferences)) conferences_text = *text;

  auto parsed =
      read_files(name_of(folder, meta), std::get<std::string>(programs), conferences_text);
  if (auto* problem = std::get_if<engine::universe::Problem>(&parsed))
    return passed_over(folder, *problem);
  engine::universe::Universe universe = std::get<engine::universe::Universe>(std::move(parsed));
  // Returned only after the CSV files have parsed, so a fault in those is reported ahead of one in
  // universe.json. It was logged when the file was read and isn't logged again.
  if (meta.failure) return *meta.failure;
  if (meta.meta) {
    // Copied because meta is const; list_library still needs it afterwards for the row's name.
    engine::universe::Naming naming = meta.meta->naming;
    engine::universe::apply_real_world_library_rule(naming, meta.meta->name);
    universe.naming = std::move(naming);
  }
  return universe;
}

// Validation comes after read_folder has set the naming, so it sees the universe as it will be
// handed out. A text from read_folder passes through unchanged.
std::variant<engine::universe::Universe, std::string> load_checked(const fs::path& folder,
                                                                   const MetaRead& meta) {
  auto loaded = read_folder(folder, meta, engine::universe::parse_universe_files);
  if (auto* universe = std::get_if<engine::universe::Universe>(&loaded))
    if (auto problem = engine::universe::validate_universe(*universe))
      return passed_over(folder, *problem);
  return loaded;
}

}  // namespace

std::string library_universe_name(const fs::path& folder) {
  return name_of(folder, read_meta_file(folder));
}

std::variant<engine::universe::Universe, std::string> load_universe(const fs::path& folder) {
  return load_checked(folder, read_meta_file(folder));
}

std::variant<engine::universe::Universe, std::string> read_library_universe(
    const fs::path& folder) {
  return read_folder(folder, read_meta_file(folder), engine::universe::read_universe_files);
}

// Fits library universes only, as builtin is fixed to false; list_library fills the shipped rows
// itself.
UniverseSummary summarize_universe(std::string id, const engine::universe::Universe& universe) {
  return {
      std::move(id), universe.name, false, universe.programs.size(), universe.conferences.size(),
      std::nullopt};
}

bool bears_name(const UniverseSummary& row, std::string_view name) {
  // A folder whose universe.json can't be read lists under its identifier, which is no name typed:
  // "conference-play" doesn't read like "Conference Play".
  if (row.error && row.name == row.id) return engine::ascii_iequals(row.name, name);
  return engine::same_name_key(row.name) == engine::same_name_key(name);
}

std::vector<UniverseSummary> list_library(const fs::path& universes) {
  std::vector<UniverseSummary> library;
  std::error_code error;
  // An error here, as for a folder that doesn't exist, leaves only the shipped rows. Past this
  // point a failure to open or walk the folder is thrown.
  static_cast<void>(fs::status(universes, error));
  if (!error) {
    fs::directory_iterator it(universes, error);
    if (error) throw AppError::io(error.message());
    // A failed increment turns the iterator into the end iterator, so the loop stops and the check
    // after it throws instead of returning a partial list.
    for (; it != fs::directory_iterator(); it.increment(error)) {
      const fs::path& path = it->path();
      const std::string id = path.filename().string();
      // Never looked at: an entry whose kind can't be determined counts as no folder and is
      // skipped.
      std::error_code kind_error;
      if (!engine::is_valid_utf8(id) || !fs::is_directory(path, kind_error) || !is_slug(id) ||
          engine::universe::builtin_universe_ids(id))
        continue;
      // Read once and used twice, so a universe that fails to load can still be listed under the
      // name in its universe.json.
      const MetaRead meta = read_meta_file(path);
      auto loaded = load_checked(path, meta);
      if (auto* universe = std::get_if<engine::universe::Universe>(&loaded))
        library.push_back(summarize_universe(id, *universe));
      else
        library.push_back({id, name_of(path, meta), false, 0, 0, std::get<std::string>(loaded)});
    }
    if (error) throw AppError::io(error.message());
    std::vector<std::pair<std::string, UniverseSummary>> keyed;
    // std::move(row) is only a cast. The row is moved inside emplace_back, after the key has been
    // computed, so row.name is still intact when it is lower-cased.
    for (auto& row : library) keyed.emplace_back(engine::unicode_lower(row.name), std::move(row));
    // Rows with equal keys, such as "Alpha" and "ALPHA", keep the order in which the directory
    // gave them.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The rows were moved from above, so they are dropped before the sorted ones go back in.
    library.clear();
    for (auto& [key, row] : keyed) library.push_back(std::move(row));
  }

  // Shipped rows keep the order of shipped_universes and take no part in the sort.
  std::vector<UniverseSummary> rows;
  for (const engine::universe::ShippedUniverse& shipped : engine::universe::shipped_universes()) {
    const engine::universe::Universe universe = engine::universe::load_shipped_universes(shipped);
    rows.push_back({std::string(shipped.id), universe.name, true, universe.programs.size(),
                    universe.conferences.size(), std::nullopt});
  }
  rows.insert(rows.end(), std::make_move_iterator(library.begin()),
              std::make_move_iterator(library.end()));
  return rows;
}

}  // namespace app::universes
