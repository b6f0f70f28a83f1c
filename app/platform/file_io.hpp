#pragma once
// Small file helpers shared by the writers of settings, crash reports and the log.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace app::platform {

// A bound for the small files the game keeps in its data folder and reads back at start:
// settings.json, window.json, achievements.json, a crash report and logs/acknowledged are each far
// smaller.
inline constexpr std::size_t kMaxKeptFileBytes = 1024 * 1024;

// Logs "passed over {path}: {why}": a file the game reads and leaves aside. Once for each state of
// the file: read again unchanged (the same size, times and inode) for the same reason, it is not
// logged again in this run.
void log_passed_over(const std::filesystem::path& path, std::string_view why);

// The whole file as bytes, or none when it can't be opened or read; `error`, when given,
// then receives why (the system's text for a failure). Only a regular file, or a link to one, of
// at most `limit` bytes is read: a FIFO, a device, a folder or a link to one of those is passed
// over without waiting on it, and a file past the limit without reading more than the limit of
// it. Each file passed over, and each that can't be opened or read (permission denied, a link
// loop, a dangling link), is logged by log_passed_over; nothing at the path is not, as the game
// may not have written the file yet. A caller that refuses the text logs that itself. A leading
// byte-order mark is taken off, and a file led by more than one is passed over
// (engine::file_text, the one rule for every file the game reads).
std::optional<std::string> read_text_file(
    const std::filesystem::path& path, std::string* error = nullptr,
    std::size_t limit = std::numeric_limits<std::size_t>::max());

// Up to the first `count` bytes of the file, fewer when it is shorter; none read when it can't be
// opened. For a file's header, where whatever can't be read fails the check that follows.
std::string read_first_bytes(const std::filesystem::path& path, std::size_t count);

// Writes all of `text` to an open descriptor, retrying short writes; false on error (errno set).
bool write_all(int fd, std::string_view text);

// Replaces `target` with `text` through a temporary sibling that is synced and renamed over it,
// so a crash mid-write leaves either the old or the new file, never a torn one (a kill can
// leave the temporary sibling behind: see parse_temporary_name).
// The folder must exist. Throws AppError::io on failure.
void replace_file_atomically(const std::filesystem::path& target, std::string_view text);

// A name for a temporary sibling of `target_name`, unique to this process and call:
// "{target_name}.tmp-{pid}-{n}". An empty target names a temporary folder ".tmp-{pid}-{n}".
std::string temporary_name(std::string_view target_name);

// A name in the form temporary_name gives, taken apart: the target's name and the id of the
// process that wrote it. None for any other name: each number must read exactly as
// temporary_name writes it (no leading zero, a process id from 1 within pid_t, a count within
// unsigned).
// The form alone doesn't make a file the app's: the caller also checks the target.
struct TemporaryName {
  std::string_view target;
  pid_t pid = 0;
};
std::optional<TemporaryName> parse_temporary_name(std::string_view name);

// Makes a temporary sibling named by temporary_name(target_name) in `folder` through `create`,
// which makes the given path exclusively and answers false when the name is already taken. A
// taken name (a leftover of an earlier process that ran under this process's id) is passed over
// for the next one, never opened, written or removed. Returns the path made; what `create`
// throws goes through.
std::filesystem::path create_temporary(
    const std::filesystem::path& folder, std::string_view target_name,
    const std::function<bool(const std::filesystem::path&)>& create);

// Opens `path` for writing, created exclusively (the umask applies); -1 with errno set on
// failure, EEXIST when something already has the name.
int open_new_file(const std::filesystem::path& path);

// Creates `path`, which must not exist, holding `text`, synced to disk. Throws AppError::io;
// on failure nothing is left at `path`.
void write_new_synced_file(const std::filesystem::path& path, std::string_view text);

// Gives `from` the name `to` unless something holds it; false when something does. Throws
// AppError::io on any other failure.
bool rename_without_replacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Syncs an existing file's contents to disk. Throws AppError::io.
void sync_file(const std::filesystem::path& path);

// Syncs a folder's entries to disk, so a rename inside it outlasts a power cut. Best effort:
// the rename has happened either way, so a failure here is ignored.
void sync_folder(const std::filesystem::path& folder) noexcept;

}  // namespace app::platform
