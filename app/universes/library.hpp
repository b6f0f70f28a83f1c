#pragma once
// The universe library: one folder per universe directly inside the `universes` folder,
// named by its identifier, holding programs.csv (required), conferences.csv and
// universe.json (optional). Listed after the four shipped universes. Nothing is cached:
// every call reads the disk afresh. No lock of the open save is taken.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/json.hpp"
#include "engine/universe/universe.hpp"

namespace app::universes {

struct UniverseSummary {
  std::string id;
  std::string name;
  bool builtin = false;
  size_t programs = 0;     // 0 when the universe can't be loaded
  size_t conferences = 0;  // 0 when the universe can't be loaded
  std::optional<std::string> error;

  bool operator==(const UniverseSummary&) const = default;
};

// Members in record order; error is null for a usable universe.
Json summary_json(const UniverseSummary& summary);

// The folder of a library universe. The id must be its own slug and not a shipped id, so
// no id can name anything outside the universes folder; otherwise AppError::message
// "that universe isn't in the library". Does not look at the disk.
std::filesystem::path library_universe_dir(const std::filesystem::path& universes,
                                           std::string_view id);

// The folder of a library universe that is there: library_universe_dir, then a folder at that
// path (links followed, as the listing follows them); otherwise the same refusal.
std::filesystem::path listed_universe_dir(const std::filesystem::path& universes,
                                          std::string_view id);

// The name in the folder's universe.json, else the folder's own name (empty if not UTF-8).
std::string library_universe_name(const std::filesystem::path& folder);

// The folder's universe, validated, or the text saying why it can't be loaded.
std::variant<engine::universe::Universe, std::string> load_universe(
    const std::filesystem::path& folder);

// The folder's universe as its files hold it, held only to their form and not to the rules
// (read_universe_files), or the text saying why the files can't be read: the universe an editor
// mends when it was written under older rules.
std::variant<engine::universe::Universe, std::string> read_library_universe(
    const std::filesystem::path& folder);

UniverseSummary summarize_universe(std::string id, const engine::universe::Universe& universe);

// True when the listed universe bears a name that reads like `name` (engine::same_name_key): the
// one rule for names that read alike. A universe that lists with an error under its folder's
// name (no name of its own read from universe.json) bears that identifier, compared with ASCII
// case ignored: "conference-play" is not "Conference Play".
bool bears_name(const UniverseSummary& row, std::string_view name);

// The four shipped universes, then the library's, sorted by lower-cased name (stable). A
// missing universes folder lists only the shipped ones; a folder that can't be listed is
// AppError::io. Entries that are not folders, not their own slug or a shipped id are skipped.
std::vector<UniverseSummary> list_library(const std::filesystem::path& universes);

}  // namespace app::universes
