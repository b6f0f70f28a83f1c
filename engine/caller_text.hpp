#pragma once
// Text from outside the process as a log line or a refusal shows it: on one line, with the
// characters that can't be seen written out, and, in a refusal, only its start, so a reply
// can't grow with what the caller sent.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The most code points of a caller's text that a refusal quotes.
inline constexpr std::size_t kMaxQuotedCodePoints = 64;

// The text with every invisible character (is_invisible_code_point) written out: line feed,
// carriage return and tab as \n, \r and \t; the others as \u followed by four hex digits, a pair of
// them (UTF-16 surrogates) past U+FFFF. Malformed bytes are kept as they are.
std::string escape_control_characters(std::string_view text);

// At most kMaxQuotedCodePoints code points of the text, followed by "…" when it was longer.
// Not escaped: for a caller that escapes in its own way.
std::string caller_text_start(std::string_view text);

// A caller's text as a refusal quotes it: caller_text_start, escaped.
std::string quoted_caller_text(std::string_view text);

}  // namespace engine
