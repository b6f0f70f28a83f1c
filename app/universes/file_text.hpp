#pragma once
// Reading a universe file whole as UTF-8 text, keeping the reason when it can't be read.
#include <filesystem>
#include <string>
#include <variant>

namespace app::universes {

struct FileFailure {
  std::string message;  // the system's text, or the complaint that the text isn't UTF-8
};

std::variant<std::string, FileFailure> read_utf8_file(const std::filesystem::path& path);

}  // namespace app::universes
