#pragma once
// Save files in the saves folder: naming them from an identifier, listing them, and the lock that
// keeps opening, deleting and listing from racing one another.
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"

namespace app::save {

// Held while a command opens, creates, deletes or lists save files, so that a delete can never
// remove a file that an open is in the middle of installing. Take it before the Session lock,
// never after.
std::mutex& save_files_mutex();

// <saves folder>/<id>.sqlite, after checking that id is in slug form so that it cannot name a
// file outside the folder; otherwise the BadSaveName refusal.
std::filesystem::path save_file_path(const std::filesystem::path& saves_folder,
                                     std::string_view id);

// Removes the save file and its -wal, -shm and -journal companions, as far as it can; never fails.
void discard_save_file(const std::filesystem::path& path) noexcept;

// Removes the companions of the save file `path` (platform::kSaveCompanionEndings, in that order);
// one that isn't there is skipped. Throws AppError::io at the first other failure, and what was
// removed before stays removed.
void remove_companions(const std::filesystem::path& path);

struct SaveFile {
  std::string id;  // the file name without its ".sqlite" ending
  std::filesystem::path path;
};

// The entries named as a save id (is_slug) followed by ".sqlite", in listing order. A missing
// folder lists nothing; a folder or entry that can't be read is AppError::io.
std::vector<SaveFile> list_save_files(const std::filesystem::path& folder);

// A read-only connection that applies no migration and writes nothing; AppError::db on failure.
// SQLite gives it a -wal and -shm where there were none, and, unable to write, leaves them.
db::Connection open_save_read_only(const std::filesystem::path& path);

// A connection for reading a save that may be closed (the menu's list, the career pennants, a
// save's name): it applies no migration and writes nothing. Where no companion holds writes it is
// a read-write connection that refuses writes, so that, last to close, it removes the -wal and
// -shm it was given as the game's own connection does; beside a log or journal that holds writes
// (to be judged before anything replays it) it is open_save_read_only. AppError::db on failure.
db::Connection open_save_to_read(const std::filesystem::path& path);

}  // namespace app::save
