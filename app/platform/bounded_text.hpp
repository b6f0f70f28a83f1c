#pragma once
// Texts from outside that end up in files of their own (log lines, crash reports) or in messages
// are cut to a fixed size first, so one call can't grow a file or a reply past its limits.
#include <cstddef>
#include <string>
#include <string_view>

namespace app::platform {

inline constexpr std::size_t kMaxWrittenText = 64 * 1024;

// The longest start of the text that is at most `limit` bytes and splits no UTF-8 sequence.
std::string_view utf8_prefix(std::string_view text, std::size_t limit);

// The text whole when it is at most `limit` bytes; otherwise its first bytes, cut at a character
// boundary so no UTF-8 sequence is split, followed by " [cut: N bytes in all]".
std::string bounded_text(std::string_view text, std::size_t limit = kMaxWrittenText);

}  // namespace app::platform
