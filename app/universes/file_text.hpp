#pragma once
// Reading a universe file whole as UTF-8 text, keeping the reason when it can't be read.
#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

namespace app::universes {

// The most any of the three universe files may hold, uploaded or in the library: a universe at
// its largest writes each in under 1 MiB.
inline constexpr std::size_t kMaxUniverseFileBytes = 4 * 1024 * 1024;

struct FileFailure {
  std::string message;  // the system's text, or the complaint that the text isn't UTF-8
  bool marks = false;   // led by more than one byte-order mark: a file there, refused
};

// Only a regular file of at most kMaxUniverseFileBytes is read (platform::read_text_file); one
// that isn't UTF-8 is logged as passed over, as read_text_file logs what it can't read.
std::variant<std::string, FileFailure> read_utf8_file(const std::filesystem::path& path);

}  // namespace app::universes
