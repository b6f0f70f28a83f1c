#pragma once
// Small file helpers shared by the writers of settings, crash reports and the log.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app::platform {

// The whole file as bytes, or none when it can't be opened or read; `error`, when given,
// then receives the system's text for the failure.
std::optional<std::string> read_text_file(const std::filesystem::path& path,
                                          std::string* error = nullptr);

// Writes all of `text` to an open descriptor, retrying short writes; false on error (errno set).
bool write_all(int fd, std::string_view text);

// Replaces `target` with `text` through a temporary sibling that is synced and renamed over it,
// so a crash mid-write leaves either the old or the new file, never a torn one.
// The folder must exist. Throws AppError::io on failure.
void replace_file_atomically(const std::filesystem::path& target, std::string_view text);

}  // namespace app::platform
