/*
 * Turns a universe file on disk into either its text or the reason it was refused: read_text_file
 * applies the size limit first, and the UTF-8 check runs on what it returns.
 */
#include "app/universes/file_text.hpp"

#include "app/platform/file_io.hpp"
#include "engine/text.hpp"

namespace app::universes {

std::variant<std::string, FileFailure> read_utf8_file(const std::filesystem::path& path) {
  std::string error;
  std::optional<std::string> text = platform::read_text_file(path, &error, kMaxUniverseFileBytes);
  if (!text) return FileFailure{error, error == engine::kByteOrderMarksProblem};
  if (!engine::is_valid_utf8(*text)) {
    FileFailure failure{"stream did not contain valid UTF-8"};
    platform::log_passed_over(path, failure.message);
    return failure;
  }
  return std::move(*text);
}

}  // namespace app::universes
