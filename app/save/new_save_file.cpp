#include "app/save/new_save_file.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/db/open_save_db.hpp"
#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "app/platform/set_aside.hpp"
#include "app/save/save_files.hpp"

namespace app::save {
namespace {

namespace fs = std::filesystem;

// Every committed page goes into the file itself, so the file alone is the whole save.
void checkpoint(db::Connection& connection) {
  if (connection.query_int("PRAGMA wal_checkpoint(TRUNCATE)") != 0)
    throw AppError::db("the new save's log could not be checkpointed");
}

// An empty file under a temporary name no file of ours holds yet: SQLite would read a leftover
// of that name (a reused process id) as the new save, and its -wal or -journal as the new
// file's own.
fs::path create_empty_temporary(const fs::path& path) {
  return platform::create_temporary(
      path.parent_path(), path.filename().string(), [](const fs::path& candidate) {
        std::error_code error;
        for (std::string_view ending : platform::kSaveCompanionEndings)
          if (fs::symlink_status(candidate.string() + std::string(ending), error).type() !=
              fs::file_type::not_found)
            return false;
        const int fd = platform::open_new_file(candidate);
        if (fd < 0 && errno == EEXIST) return false;
        if (fd < 0) throw AppError::io(std::strerror(errno));
        ::close(fd);
        return true;
      });
}

}  // namespace

std::optional<db::Connection> build_save_file(const fs::path& path,
                                              const std::function<void(db::Connection&)>& fill) {
  const fs::path temporary = create_empty_temporary(path);
  try {
    {
      db::Connection connection = db::open_save_db(temporary.string());
      fill(connection);
      checkpoint(connection);
    }  // closing the last connection removes the empty log
    platform::sync_file(temporary);
    // SQLite would take a -wal or -journal left by an earlier file of this name (a killed game,
    // a delete cut short, a save moved out) as the new file's own.
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) {
      for (std::string_view ending : platform::kSaveCompanionEndings) {
        const fs::path companion = path.string() + std::string(ending);
        if (fs::symlink_status(companion, error).type() != fs::file_type::not_found)
          platform::set_aside_orphan_companion(companion);
      }
    }
    if (!platform::rename_without_replacing(temporary, path)) {
      discard_save_file(temporary);
      return std::nullopt;
    }
  } catch (...) {
    discard_save_file(temporary);
    throw;
  }
  discard_save_file(temporary);  // companions a close left behind, if any
  platform::sync_folder(path.parent_path());
  try {
    return db::open_save_db(path.string());
  } catch (...) {
    discard_save_file(path);
    throw;
  }
}

}  // namespace app::save
