#pragma once
// Storing a universe as a new library folder. An existing universe is never overwritten, but
// for one written under older rules that the stored universe mends.
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "app/universes/library.hpp"
#include "engine/universe/universe.hpp"

namespace app::universes {

// Held by every command that adds or removes library folders, so two of them can't both
// pass the name test or take the same identifier.
std::mutex& library_write_mutex();

// The three files of a universe folder as texts.
struct UniverseTexts {
  std::string_view universe_json;
  std::string_view conferences_csv;
  std::string_view programs_csv;
};

// The universe as the library and a new save keep it (kept_universe: trimmed, in normal form C,
// colours in one form, checked). Throws AppError::message with the first problem's text.
engine::universe::Universe checked_universe(engine::universe::Universe universe);

// Takes the checked_universe, validates it again as the library will read its files back (cells
// and name trimmed), makes its identifier from the name (name_identifier), refuses a name that
// reads like a listed universe's (bears_name; "a universe named \"{}\" already exists"), and
// places the folder of universe.json, conferences.csv and programs.csv under the slug or the
// first free slug-2, slug-3, ... (place_universe_folder).
// With `replaces`, the id of a library universe (else "that universe isn't in the library"): when
// that universe reads but breaks today's rules (it lists with an error and read_library_universe
// reads it) and the name reads like its own, the universe takes its place in its folder
// (replace_universe_folder) instead of being refused; any other universe of the name still
// refuses it. Throws AppError (message or io); a refusal creates nothing.
UniverseSummary write_universe_files(const std::filesystem::path& universes,
                                     engine::universe::Universe universe,
                                     const std::optional<std::string>& replaces = std::nullopt);

// The first of base, base-2, base-3, ... that is not a shipped id and names nothing in the
// universes folder.
std::string free_universe_id(const std::filesystem::path& universes, const std::string& base);

// Puts a new folder holding the three texts into the library under free_universe_id(base) and
// returns that id. The files are written and synced in a temporary folder inside `universes`
// (not a library entry: its name is no slug), which is then renamed into place and the library
// synced, so a kill at any point leaves either no new universe or the whole one; start-up
// sweeps a temporary folder away. Creates the universes folder when missing. The caller holds
// library_write_mutex. Throws AppError::io.
std::string place_universe_folder(const std::filesystem::path& universes, const std::string& base,
                                  const UniverseTexts& texts);

// Puts the three texts in place of the universe files of the library folder `id`, keeping its id
// and its other files: a copy of the folder with the new files is made in a temporary folder,
// synced, and exchanged with the folder in one rename, so a kill leaves either the older universe
// or the new one. The caller holds library_write_mutex. Throws AppError::io.
void replace_universe_folder(const std::filesystem::path& universes, const std::string& id,
                             const UniverseTexts& texts);

// True for one of the three universe files, or a temporary leftover of one: a regular file.
bool is_universe_file(const std::filesystem::directory_entry& entry);

}  // namespace app::universes
