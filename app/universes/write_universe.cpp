#include "app/universes/write_universe.hpp"

#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/slug.hpp"
#include "engine/text.hpp"
#include "engine/universe/shipped.hpp"
#include "engine/universe/universe_files.hpp"
#include "engine/universe/validate.hpp"

namespace fs = std::filesystem;

namespace app::universes {

std::mutex& library_write_mutex() {
  static std::mutex mutex;
  return mutex;
}

std::string free_universe_id(const fs::path& universes, const std::string& base) {
  std::string candidate = base;
  for (int counter = 2;; ++counter) {
    std::error_code error;
    const bool taken = engine::universe::builtin_universe_ids(candidate) ||
                       fs::exists(fs::symlink_status(universes / candidate, error));
    if (!taken) return candidate;
    candidate = base + "-" + std::to_string(counter);
  }
}

UniverseSummary write_universe_files(const fs::path& universes,
                                     const engine::universe::Universe& universe) {
  if (auto problem = engine::universe::validate_universe(universe))
    throw AppError::message(engine::universe::format_problem(*problem));
  const auto base = slugify(universe.name);
  if (!base) throw AppError::message("the universe name needs a letter or number");
  for (const UniverseSummary& row : list_library(universes))
    if (engine::ascii_iequals(row.name, universe.name))
      throw AppError::message("a universe named \"" + universe.name + "\" already exists");

  const std::string id = free_universe_id(universes, *base);
  const fs::path folder = universes / id;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw AppError::io(error.message());
  platform::replace_file_atomically(folder / engine::universe::kUniverseJsonFile,
                                    engine::universe::write_meta({universe.name, universe.naming}));
  platform::replace_file_atomically(folder / engine::universe::kConferencesFile,
                                    engine::universe::write_conferences_csv(universe.conferences));
  platform::replace_file_atomically(folder / engine::universe::kProgramsFile,
                                    engine::universe::write_programs_csv(universe.programs));
  return summarize_universe(id, universe);
}

}  // namespace app::universes
