#include "universes/file_text.hpp"

#include "file_io.hpp"
#include "text.hpp"

namespace app {

std::variant<std::string, FileFailure> read_utf8_file(const std::filesystem::path& path) {
  std::string error;
  std::optional<std::string> text = read_text_file(path, &error);
  if (!text) return FileFailure{error};
  if (!engine::is_valid_utf8(*text)) return FileFailure{"stream did not contain valid UTF-8"};
  return std::move(*text);
}

}  // namespace app
