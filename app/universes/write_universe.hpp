#pragma once
// Storing a universe as a new library folder. An existing universe is never overwritten.
#include <filesystem>
#include <mutex>

#include "app/universes/library.hpp"
#include "engine/universe/universe.hpp"

namespace app::universes {

// Held by every command that adds or removes library folders, so two of them can't both
// pass the name test or take the same identifier.
std::mutex& library_write_mutex();

// Validates the universe (its problem's text), makes its identifier from the name ("the
// universe name needs a letter or number"), refuses a name that any listed universe has,
// ASCII case ignored ("a universe named \"{}\" already exists"), takes the slug or the first
// free slug-2, slug-3, ..., and writes universe.json, conferences.csv and programs.csv,
// each through a temporary file renamed into place. Throws AppError (message or io).
UniverseSummary write_universe_files(const std::filesystem::path& universes,
                                     const engine::universe::Universe& universe);

// The first of base, base-2, base-3, ... that is not a shipped id and names nothing in the
// universes folder.
std::string free_universe_id(const std::filesystem::path& universes, const std::string& base);

}  // namespace app::universes
