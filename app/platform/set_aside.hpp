#pragma once
// Files the game won't use but must not lose (a save's companion that isn't its own or whose save
// is gone, a log SQLite replays only in part) are kept beside the original under a name nothing
// reads: the first free of "<file>.set-aside", "<file>.set-aside-2", ...
#include <filesystem>
#include <string_view>

namespace app::platform {

// Renames `file` to the first free such name, never replacing anything, logs "set aside FROM as
// TO: REASON" and returns the new name. Throws AppError::io when the rename fails.
std::filesystem::path set_aside_file(const std::filesystem::path& file, std::string_view reason);

// Copies `file`, which stays, to the first free such name (synced), logs "kept a copy of FROM as
// TO: REASON" and returns the copy's name. Throws AppError::io; a copy cut short is removed.
std::filesystem::path keep_copy_aside(const std::filesystem::path& file, std::string_view reason);

// Whether a file kept beside `file` under one of those names holds the bytes `file` holds from
// `from` to its end, at the same places: what keep_copy_aside would keep from there on is kept
// already.
bool kept_aside_from(const std::filesystem::path& file, std::uintmax_t from);

// Whether a save's companion holds writes that SQLite would replay or roll back into a save: a
// -journal of any bytes, a -wal past its 32-byte header (a header alone replays nothing). Only a
// regular file does; a -shm never does.
bool companion_holds_writes(const std::filesystem::path& companion);

// Clears the way for a new save of its name, keeping what a gone save left: a companion of a save
// whose file is gone (kSaveCompanionEndings) is removed when it is a regular file holding no
// writes (companion_holds_writes), else set aside with "its save file is gone". Throws AppError::io
// when the removal or the rename fails.
void set_aside_orphan_companion(const std::filesystem::path& companion);

}  // namespace app::platform
