/*
 * Keeps files that must not be lost under names beside the original, either by renaming the file
 * or by copying it. Both ways go through first_free_name, whose callback claims a candidate in the
 * same step that tests it, so nothing can take the name between a check and its use. The names
 * must stay recognisable to is_aside_name, because kept_aside_from finds earlier copies through it
 * before comparing their bytes.
 */
#include "app/platform/set_aside.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/log.hpp"

namespace fs = std::filesystem;

namespace app::platform {

namespace {

constexpr std::uintmax_t kWalHeaderBytes = 32;

// Shared by the code that makes the names and the code that recognises them; with another text
// here, copies kept under the present one would no longer be found.
constexpr std::string_view kAside = ".set-aside";

// Tries the names in turn until `take` claims one (false: something holds it).
template <class Take>
fs::path first_free_name(const fs::path& file, Take take) {
  // The first name carries no number and the second carries 2: a.sqlite-wal.set-aside,
  // a.sqlite-wal.set-aside-2, a.sqlite-wal.set-aside-3. A callback must throw on a failure other
  // than a taken name, since false just sends this loop on to the next number.
  for (int n = 1;; ++n) {
    fs::path to = file;
    to += n == 1 ? std::string(kAside) : std::string(kAside) + "-" + std::to_string(n);
    if (take(to)) return to;
  }
}

// Whether `name` is one first_free_name gives `file`.
bool is_aside_name(const fs::path& file, std::string_view name) {
  const std::string own = file.filename().string();
  if (!name.starts_with(own) || !name.substr(own.size()).starts_with(kAside)) return false;
  name.remove_prefix(own.size() + kAside.size());
  if (name.empty()) return true;
  // The size test refuses a lone dash, in which the digit search would find nothing wrong: "-2"
  // passes, "-" and "-2x" don't.
  return name.size() > 1 && name[0] == '-' &&
         name.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// Whether `copy` holds the bytes of `file` from `from` to its end, at the same places.
bool holds_from(const fs::path& copy, const fs::path& file, std::uintmax_t from) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  // The copy may be longer than the file but not shorter. On failure file_size gives the largest
  // value, which passes the comparison, so error is looked at again after it. Refusing a `from`
  // past the end keeps size - from from wrapping round; a `from` equal to the size leaves nothing
  // to compare and gives true.
  if (error || fs::file_size(copy, error) < size || error || from > size) return false;
  std::ifstream a(file, std::ios::binary), b(copy, std::ios::binary);
  a.seekg(static_cast<std::streamoff>(from));
  b.seekg(static_cast<std::streamoff>(from));
  std::string x(65536, '\0'), y(65536, '\0');
  for (std::uintmax_t left = size - from; left > 0;) {
    // The last piece may be shorter than the buffer: 70000 bytes are compared as 65536 and then
    // 4464, and the substr calls leave out what the previous round left behind it.
    const auto n = static_cast<std::streamsize>(std::min<std::uintmax_t>(left, x.size()));
    if (!a.read(x.data(), n) || !b.read(y.data(), n) ||
        std::string_view(x).substr(0, n) != std::string_view(y).substr(0, n))
      return false;
    left -= static_cast<std::uintmax_t>(n);
  }
  return true;
}

// Copies what is left to read of `from` into `to`, then syncs it; false with errno set on failure.
bool copy_contents(int from, int to) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return ::fsync(to) == 0;
    if (!write_all(to, std::string_view(buffer, static_cast<std::size_t>(n)))) return false;
  }
}

}  // namespace

fs::path set_aside_file(const fs::path& file, std::string_view reason) {
  const fs::path to = first_free_name(
      file, [&](const fs::path& name) { return rename_without_replacing(file, name); });
  append_log("set aside " + file.string() + " as " + to.string() + ": " + std::string(reason));
  return to;
}

fs::path keep_copy_aside(const fs::path& file, std::string_view reason) {
  const int from = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) throw AppError::io(std::strerror(errno));
  int to_fd = -1;
  // The descriptor that claimed the name is handed out through to_fd, so the copy goes into the
  // very file created here. EEXIST alone moves on to the next name.
  const fs::path to = first_free_name(file, [&](const fs::path& name) {
    to_fd = open_new_file(name);
    if (to_fd >= 0) return true;
    if (errno == EEXIST) return false;
    // Closing may overwrite errno, so the reason is saved first.
    const int saved_errno = errno;
    ::close(from);
    throw AppError::io(std::strerror(saved_errno));
  });
  bool ok = copy_contents(from, to_fd);
  int saved_errno = errno;
  ::close(from);
  // Closing can report a write error of its own, which makes the copy a failure too. When the
  // copying had already failed, its earlier errno stays the reason.
  if (::close(to_fd) != 0 && ok) {
    ok = false;
    saved_errno = errno;
  }
  if (!ok) {
    ::unlink(to.c_str());
    throw AppError::io(std::strerror(saved_errno));
  }
  // copy_contents synced the bytes, but the new name is an entry in the folder, which needs its
  // own sync.
  sync_folder(to.parent_path());
  append_log("kept a copy of " + file.string() + " as " + to.string() + ": " + std::string(reason));
  return to;
}

bool kept_aside_from(const fs::path& file, const std::uintmax_t from) {
  std::error_code error;
  for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    // The cheap tests come first and the byte comparison last. Links aren't followed, so a link
    // bearing a fitting name doesn't count as a copy.
    if (is_aside_name(file, it->path().filename().string()) &&
        it->symlink_status(error).type() == fs::file_type::regular &&
        holds_from(it->path(), file, from))
      return true;
  }
  return false;
}

bool companion_holds_writes(const fs::path& companion) {
  std::error_code error;
  if (fs::symlink_status(companion, error).type() != fs::file_type::regular) return false;
  const std::uintmax_t size = fs::file_size(companion, error);
  if (error) return false;
  // A -wal of 32 bytes answers false and one of 33 true, while a single byte is enough for a
  // -journal.
  return companion.string().ends_with("-wal")
             ? size > kWalHeaderBytes
             : companion.string().ends_with("-journal") && size > 0;
}

void set_aside_orphan_companion(const fs::path& companion) {
  std::error_code error;
  // The save may only be away (moved out for a backup): its last writes are kept.
  if (fs::symlink_status(companion, error).type() == fs::file_type::regular &&
      !companion_holds_writes(companion)) {
    fs::remove(companion, error);
    if (error) throw AppError::io(error.message());
    return;
  }
  // Also reached by what isn't a regular file, such as a link or a folder: it is renamed, not
  // deleted.
  set_aside_file(companion, "its save file is gone");
}

}  // namespace app::platform
