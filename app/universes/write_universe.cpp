#include "app/universes/write_universe.hpp"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <variant>
#include <vector>

#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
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

bool is_universe_file(const fs::directory_entry& entry) {
  const std::string file_name = entry.path().filename().string();
  std::string_view name = file_name;
  if (auto temporary = platform::parse_temporary_name(name)) name = temporary->target;
  if (!engine::universe::is_universe_file_name(name)) return false;
  std::error_code error;
  return fs::is_regular_file(entry.path(), error);
}

namespace {

// A new temporary folder inside `universes` (not a library entry: its name is no slug). Anything
// already of that name (a leftover under a reused process id) is passed over.
fs::path create_temporary_folder(const fs::path& universes) {
  std::error_code error;
  fs::create_directories(universes, error);
  if (error) throw AppError::io(error.message());
  return platform::create_temporary(universes, "", [](const fs::path& candidate) {
    std::error_code failure;
    if (fs::create_directory(candidate, failure)) return true;
    if (failure && failure != std::errc::file_exists) throw AppError::io(failure.message());
    return false;
  });
}

void write_universe_texts(const fs::path& folder, const UniverseTexts& texts) {
  platform::write_new_synced_file(folder / engine::universe::kUniverseJsonFile,
                                  texts.universe_json);
  platform::write_new_synced_file(folder / engine::universe::kConferencesFile,
                                  texts.conferences_csv);
  platform::write_new_synced_file(folder / engine::universe::kProgramsFile, texts.programs_csv);
  platform::sync_folder(folder);
}

// Runs `fill` on a new temporary folder, then `place` on it; removes the folder on a failure.
template <class Fill, class Place>
std::string in_temporary_folder(const fs::path& universes, Fill fill, Place place) {
  const fs::path temp = create_temporary_folder(universes);
  try {
    fill(temp);
    return place(temp);
  } catch (...) {
    std::error_code error;
    fs::remove_all(temp, error);
    throw;
  }
}

}  // namespace

std::string place_universe_folder(const fs::path& universes, const std::string& base,
                                  const UniverseTexts& texts) {
  return in_temporary_folder(
      universes, [&](const fs::path& temp) { write_universe_texts(temp, texts); },
      [&](const fs::path& temp) {
        for (;;) {
          const std::string id = free_universe_id(universes, base);
          if (rename_unless_taken(temp, universes / id)) {
            platform::sync_folder(universes);
            return id;
          }
        }
      });
}

void replace_universe_folder(const fs::path& universes, const std::string& id,
                             const UniverseTexts& texts) {
  const fs::path folder = universes / id;
  in_temporary_folder(
      universes,
      [&](const fs::path& temp) {
        // The folder's other files stay with the universe.
        if (auto error = platform::copy_dir_recursive(folder, temp))
          throw AppError::io(error.message());
        std::error_code error;
        std::vector<fs::path> older_files;
        fs::directory_iterator it(temp, error);
        for (; !error && it != fs::directory_iterator(); it.increment(error))
          if (is_universe_file(*it)) older_files.push_back(it->path());
        for (const fs::path& file : older_files)
          if (!error) fs::remove(file, error);
        if (error) throw AppError::io(error.message());
        write_universe_texts(temp, texts);
      },
      [&](const fs::path& temp) {
        if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) != 0)
          throw AppError::io(std::strerror(errno));
        platform::sync_folder(universes);
        // Now the older folder; a leftover of universe files alone goes with the start-up sweep.
        std::error_code error;
        fs::remove_all(temp, error);
        return id;
      });
}

engine::universe::Universe checked_universe(engine::universe::Universe universe) {
  auto kept = engine::universe::kept_universe(std::move(universe));
  if (auto* problem = std::get_if<engine::universe::Problem>(&kept))
    throw AppError::message(engine::universe::format_problem(*problem));
  return std::get<engine::universe::Universe>(std::move(kept));
}

UniverseSummary write_universe_files(const fs::path& universes, engine::universe::Universe universe,
                                     const std::optional<std::string>& replaces) {
  universe = checked_universe(std::move(universe));
  if (replaces) static_cast<void>(listed_universe_dir(universes, *replaces));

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
  std::optional<std::string> mended;
  for (const UniverseSummary& row : list_library(universes)) {
    if (!bears_name(row, stored.name)) continue;
    // Only the universe being mended gives way, and only while it breaks today's rules.
    if (replaces && row.id == *replaces && row.error &&
        std::holds_alternative<engine::universe::Universe>(
            read_library_universe(universes / row.id))) {
      mended = row.id;
      continue;
    }
    throw AppError::message("a universe named \"" + stored.name + "\" already exists");
  }

  const std::string meta = engine::universe::write_meta({stored.name, stored.naming});
  const UniverseTexts texts{meta, conferences, programs};
  if (mended) {
    replace_universe_folder(universes, *mended, texts);
    return summarize_universe(*mended, stored);
  }
  return summarize_universe(place_universe_folder(universes, *base, texts), stored);
}

}  // namespace app::universes
