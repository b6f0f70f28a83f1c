// The universe library commands: list, detail, save, sample, delete and show. None of them
// touches the open save or its lock; their failures are answered and never logged.
#include <filesystem>
#include <mutex>

#include "app_context.hpp"
#include "dispatch/registry.hpp"
#include "error.hpp"
#include "file_io.hpp"
#include "paths.hpp"
#include "text.hpp"
#include "universe/shipped.hpp"
#include "universe/universe_files.hpp"
#include "universe/universe_json.hpp"
#include "universes/library.hpp"
#include "universes/sample_universe.hpp"
#include "slug.hpp"
#include "universes/write_universe.hpp"

namespace fs = std::filesystem;

namespace app {

namespace {

Json list_universes(AppContext&, const Args&) {
  const fs::path universes = universes_dir();
  Json rows = Json::array();
  for (const UniverseSummary& row : list_library(universes)) rows.push_back(summary_json(row));
  return rows;
}

// Shipped universes are looked up first, so a shipped id is answered without reading the library
// folder. For any other id, load_universe returns either the universe or a message, and the
// message becomes the command's error.
Json universe_detail(AppContext&, const Args& args) {
  const auto id = args.get<std::string>("id");
  const fs::path universes = universes_dir();
  if (const engine::ShippedUniverse* shipped = engine::find_shipped_universe(id))
    return engine::universe_json(engine::load_shipped_universes(*shipped));
  auto loaded = load_universe(library_universe_dir(universes, id));
  if (auto* failure = std::get_if<std::string>(&loaded)) throw AppError::message(*failure);
  return engine::universe_json(std::get<engine::Universe>(loaded));
}

Json save_universe(AppContext&, const Args& args) {
  engine::Universe universe;
  try {
    universe = engine::deserialize_universe(args.raw("universe"));
  } catch (const engine::JsonReadError& error) {
    // This must not return, or the still empty universe would go on to write_universe_files.
    args.fail("universe", error.what());
  }
  const fs::path universes = universes_dir();
  // write_universe_files expects the lock to be held: it checks the name, picks a free folder and
  // writes, and two saves doing so at once could settle on the same folder.
  std::lock_guard lock(library_write_mutex());
  return summary_json(write_universe_files(universes, universe));
}

// Adds the sample at most once under its name: when a library row already has that name, ignoring
// ASCII case, its summary is returned and nothing is written. Built-in rows don't count as that
// copy.
Json add_sample_universe(AppContext&, const Args&) {
  const fs::path universes = universes_dir();
  engine::Meta meta;
  try {
    meta = engine::read_meta(SAMPLE_UNIVERSE.universe_json);
  } catch (const engine::JsonReadError& error) {
    throw AppError::damaged(error.what());
  }
  // Held from the scan to the last write, so two calls can't both find the sample absent and add
  // it twice.
  std::lock_guard lock(library_write_mutex());
  for (const UniverseSummary& row : list_library(universes))
    if (!row.builtin && engine::ascii_iequals(row.name, meta.name)) return summary_json(row);

  // The dereference needs the sample's name to hold an ASCII letter or digit; slugify returns none
  // otherwise.
  const std::string id = free_universe_id(universes, *slugify(meta.name));
  const fs::path folder = universes / id;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw AppError::io(error.message());
  replace_file_atomically(folder / engine::kUniverseJsonFile, SAMPLE_UNIVERSE.universe_json);
  replace_file_atomically(folder / engine::kConferencesFile, SAMPLE_UNIVERSE.conferences_csv);
  replace_file_atomically(folder / engine::kProgramsFile, SAMPLE_UNIVERSE.programs_csv);

  // The folder is read back, so the summary describes what is on disk and a sample that doesn't
  // load is reported.
  auto loaded = load_universe(folder);
  if (auto* failure = std::get_if<std::string>(&loaded)) throw AppError::message(*failure);
  return summary_json(summarize_universe(id, std::get<engine::Universe>(loaded)));
}

// Both the name and the type must match, so a subfolder named like one of the three files is not
// accepted. An entry whose type can't be read counts as foreign.
bool is_universe_file(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  if (name != engine::kUniverseJsonFile && name != engine::kProgramsFile && name != engine::kConferencesFile)
    return false;
  std::error_code error;
  return fs::is_regular_file(entry.path(), error);
}

// Removes a universe's folder only after a look at each entry finds nothing but universe files. A
// folder that doesn't exist fails when the iterator is opened.
Json delete_universe(AppContext&, const Args& args) {
  const auto id = args.get<std::string>("id");
  const fs::path universes = universes_dir();
  const fs::path folder = library_universe_dir(universes, id);
  // Taken before the listing so that no other library command can write into the folder between
  // the check and the removal.
  std::lock_guard lock(library_write_mutex());
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) throw AppError::io(error.message());
  for (; it != fs::directory_iterator(); it.increment(error))
    if (!is_universe_file(*it)) throw AppError::message("that folder holds other files; remove it by hand");
  // A failed increment turns the iterator into the end iterator, so the loop stops as if the
  // listing were complete. This check tells the two apart and keeps remove_all from running on a
  // folder that was only partly examined.
  if (error) throw AppError::io(error.message());
  fs::remove_all(folder, error);
  if (error) throw AppError::io(error.message());
  return nullptr;
}

Json show_universe_files(AppContext& context, const Args& args) {
  const auto id = args.get<std::string>("id");
  const fs::path universes = universes_dir();
  std::error_code error;
  // Created here so that there is a folder to open even before the first universe is saved.
  fs::create_directories(universes, error);
  if (error) throw AppError::io(error.message());
  fs::path folder = universes;
  // A built-in id opens the library folder itself; any other id must name an existing folder
  // inside it.
  if (!engine::builtin_universe_ids(id)) {
    folder = library_universe_dir(universes, id);
    std::error_code status_error;
    if (!fs::is_directory(folder, status_error)) throw AppError::message("that universe isn't in the library");
  }
  if (!context.platform) throw AppError::io("no file browser is available");
  if (auto failure = context.platform->show_folder(folder.string())) throw AppError::io(*failure);
  return nullptr;
}

const CommandRegistrar list_reg("list_universes", list_universes);
const CommandRegistrar detail_reg("universe_detail", universe_detail);
const CommandRegistrar save_reg("save_universe", save_universe);
const CommandRegistrar sample_reg("add_sample_universe", add_sample_universe);
const CommandRegistrar delete_reg("delete_universe", delete_universe);
const CommandRegistrar show_reg("show_universe_files", show_universe_files);

}  // namespace

}  // namespace app
