#include "app/save/save_files.hpp"

#include "app/error.hpp"
#include "app/slug.hpp"

namespace app::save {

namespace fs = std::filesystem;

std::mutex& save_files_mutex() {
  static std::mutex mutex;
  return mutex;
}

fs::path save_file_path(const fs::path& saves_folder, std::string_view id) {
  if (!is_slug(id)) throw AppError::bad_save_name();
  return saves_folder / (std::string(id) + ".sqlite");
}

void discard_save_file(const fs::path& path) noexcept {
  std::error_code ignored;
  fs::remove(path, ignored);
  fs::remove(path.string() + "-wal", ignored);
  fs::remove(path.string() + "-shm", ignored);
  fs::remove(path.string() + "-journal", ignored);
}

namespace {

// File names on Linux are bytes; a save id must be text.
bool valid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length;
    std::uint32_t code;
    if (lead < 0x80) {
      length = 1, code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = lead & 0x07;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
      return false;
    i += length;
  }
  return true;
}

}  // namespace

std::vector<SaveFile> list_save_files(const fs::path& folder) {
  std::error_code error;
  // A folder whose metadata can't be read (it doesn't exist yet) holds no saves.
  if (auto status = fs::status(folder, error); error || !fs::exists(status)) return {};
  std::vector<SaveFile> files;
  fs::directory_iterator it(folder, error);
  if (error) throw AppError::io(error.message());
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) throw AppError::io(error.message());
    std::string name = it->path().filename().string();
    auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 ||
        name.compare(dot, std::string::npos, ".sqlite") != 0)
      continue;
    if (!valid_utf8(name)) continue;
    files.push_back({name.substr(0, dot), it->path()});
  }
  if (error) throw AppError::io(error.message());
  return files;
}

db::Connection open_save_read_only(const fs::path& path) {
  auto connection = db::Connection::open(path.string(), SQLITE_OPEN_READONLY);
  sqlite3_busy_timeout(connection.handle(), 5000);
  return connection;
}

bool column_exists(db::Connection& connection, std::string_view table, std::string_view column) {
  auto statement = connection.prepare("SELECT 1 FROM pragma_table_info('" + std::string(table) +
                                      "') WHERE name = ?1");
  statement.bind(1, column);
  return statement.step();
}

}  // namespace app::save
