/*
 * Writes a new universe into the library as a folder of three files, once its content and name
 * have passed their checks. The folder is named by the slug of the universe's name, with a number
 * added when that is taken. write_universe_files doesn't lock library_write_mutex itself, so its
 * caller must hold it from before the call until it returns.
 */
#include "universes/write_universe.hpp"

#include "error.hpp"
#include "file_io.hpp"
#include "text.hpp"
#include "universe/shipped.hpp"
#include "universe/universe_files.hpp"
#include "universe/validate.hpp"
#include "slug.hpp"

namespace fs = std::filesystem;

namespace app {

std::mutex& library_write_mutex() {
  static std::mutex mutex;
  return mutex;
}

// If "big-west" and "big-west-2" are taken, the result is "big-west-3". Nothing is reserved, so
// the id stays free only while the library lock is held.
std::string free_universe_id(const fs::path& universes, const std::string& base) {
  std::string candidate = base;
  for (int counter = 2;; ++counter) {
    std::error_code error;
    // symlink_status doesn't follow links, so even a dangling link counts as taken.
    const bool taken = engine::builtin_universe_ids(candidate) || fs::exists(fs::symlink_status(universes / candidate, error));
    if (!taken) return candidate;
    candidate = base + "-" + std::to_string(counter);
  }
}

UniverseSummary write_universe_files(const fs::path& universes, const engine::Universe& universe) {
  if (auto problem = engine::validate_universe(universe)) throw AppError::message(engine::format_problem(*problem));
  const auto base = slugify(universe.name);
  if (!base) throw AppError::message("the universe name needs a letter or number");
  // Built-in rows count here too, unlike in add_sample_universe.
  for (const UniverseSummary& row : list_library(universes))
    if (engine::ascii_iequals(row.name, universe.name))
      throw AppError::message("a universe named \"" + universe.name + "\" already exists");

  const std::string id = free_universe_id(universes, *base);
  const fs::path folder = universes / id;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw AppError::io(error.message());
  replace_file_atomically(folder / engine::kUniverseJsonFile, engine::write_meta({universe.name, universe.naming}));
  replace_file_atomically(folder / engine::kConferencesFile, engine::write_conferences_csv(universe.conferences));
  replace_file_atomically(folder / engine::kProgramsFile, engine::write_programs_csv(universe.programs));
  return summarize_universe(id, universe);
}

}  // namespace app
