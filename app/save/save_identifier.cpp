/*
 * Turns a new save's name into a free file identifier. The slug is made first, the name's key is
 * then compared with the name stored in each listed save, and only after that is a suffix counted
 * up until no directory entry is in the way.
 */
#include "app/save/save_identifier.hpp"

#include <optional>

#include "app/error.hpp"
#include "app/save/save_files.hpp"
#include "app/slug.hpp"
#include "engine/typed_name.hpp"

namespace app::save {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> save_name(const fs::path& path) {
  try {
    auto connection = open_save_to_read(path);
    auto statement = connection.prepare("SELECT name FROM game WHERE id = 1");
    if (!statement.step()) return std::nullopt;
    return statement.column_optional_text(0);
  } catch (const AppError&) {
    // The unread save still holds its identifier, because the search below looks at directory
    // entries and not at stored names.
    return std::nullopt;
  }
}

}  // namespace

std::string new_save_id(const fs::path& saves, std::string_view name) {
  const std::optional<std::string> base = name_identifier(name, "save");
  if (!base) throw AppError::bad_save_name();
  const std::string key = engine::same_name_key(name);
  // Every save is asked, not only those of the name's slug: names that read alike may be spelt
  // with other letters ("Straße", "STRASSE").
  for (const SaveFile& file : list_save_files(saves)) {
    const auto other = save_name(file.path);
    if (other && engine::same_name_key(*other) == key)
      throw AppError::save_exists(std::string(name));
  }
  std::string candidate = *base;
  for (int counter = 2;; ++counter) {
    std::error_code error;
    // symlink_status doesn't follow links, so even a dangling link counts as taken.
    if (!fs::exists(fs::symlink_status(save_file_path(saves, candidate), error))) return candidate;
    // Built from the base each time, so the try after "slug-2" is "slug-3" and not "slug-2-3".
    candidate = *base + "-" + std::to_string(counter);
  }
}

}  // namespace app::save
