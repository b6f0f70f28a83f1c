#include "app/universes/write_universe.hpp"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <variant>

#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/slug.hpp"
#include "engine/universe/kept_universe.hpp"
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

namespace {

// Moves `from` to `to` unless something already is at `to` (then false). Falls back to a plain
// rename where the file system can't refuse to replace; the caller's free_universe_id check
// under library_write_mutex then stands alone.
bool rename_unless_taken(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST || errno == ENOTEMPTY) return false;
  if (errno == EINVAL && ::rename(from.c_str(), to.c_str()) == 0) return true;
  throw AppError::io(std::strerror(errno));
}

}  // namespace

std::string place_universe_folder(const fs::path& universes, const std::string& base,
                                  const UniverseTexts& texts) {
  std::error_code error;
  fs::create_directories(universes, error);
  if (error) throw AppError::io(error.message());
  // Anything already of that name (a leftover under a reused process id) is passed over.
  const fs::path temp = platform::create_temporary(universes, "", [](const fs::path& candidate) {
    std::error_code failure;
    if (fs::create_directory(candidate, failure)) return true;
    if (failure && failure != std::errc::file_exists) throw AppError::io(failure.message());
    return false;
  });
  try {
    platform::write_new_synced_file(temp / engine::universe::kUniverseJsonFile,
                                    texts.universe_json);
    platform::write_new_synced_file(temp / engine::universe::kConferencesFile,
                                    texts.conferences_csv);
    platform::write_new_synced_file(temp / engine::universe::kProgramsFile, texts.programs_csv);
    platform::sync_folder(temp);
    for (;;) {
      const std::string id = free_universe_id(universes, base);
      if (rename_unless_taken(temp, universes / id)) {
        platform::sync_folder(universes);
        return id;
      }
    }
  } catch (...) {
    fs::remove_all(temp, error);
    throw;
  }
}

engine::universe::Universe checked_universe(engine::universe::Universe universe) {
  auto kept = engine::universe::kept_universe(std::move(universe));
  if (auto* problem = std::get_if<engine::universe::Problem>(&kept))
    throw AppError::message(engine::universe::format_problem(*problem));
  return std::get<engine::universe::Universe>(std::move(kept));
}

UniverseSummary write_universe_files(const fs::path& universes,
                                     engine::universe::Universe universe) {
  universe = checked_universe(std::move(universe));

  // The library reads the folder back through this parser, which trims every cell and the name:
  // what it reads is what must pass, so that a universe that saves also loads.
  const std::string conferences = engine::universe::write_conferences_csv(universe.conferences);
  const std::string programs = engine::universe::write_programs_csv(universe.programs);
  auto parsed = engine::universe::parse_universe_files(universe.name, programs, conferences);
  if (auto* problem = std::get_if<engine::universe::Problem>(&parsed))
    throw AppError::message(engine::universe::format_problem(*problem));
  engine::universe::Universe stored = std::get<engine::universe::Universe>(std::move(parsed));
  stored.naming = std::move(universe.naming);

  const auto base = name_identifier(stored.name, "universe");
  if (!base) throw AppError::message(std::string(engine::universe::kUniverseNameNeedsLetter));
  for (const UniverseSummary& row : list_library(universes))
    if (bears_name(row, stored.name))
      throw AppError::message("a universe named \"" + stored.name + "\" already exists");

  const std::string meta = engine::universe::write_meta({stored.name, stored.naming});
  const std::string id = place_universe_folder(universes, *base, {meta, conferences, programs});
  return summarize_universe(id, stored);
}

}  // namespace app::universes
