#include "engine/caller_text.hpp"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "engine/text.hpp"

namespace engine {

namespace {

void append_escaped(std::string& out, char16_t code) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (code) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 0xF];
  }
}

}  // namespace

std::string escape_control_characters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto size = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < size;) {
    const std::int32_t start = i;
    UChar32 c;
    // U8_NEXT moves i past the sequence even when it is malformed and then makes c negative, so
    // the loop always advances.
    U8_NEXT(bytes, i, size, c);
    if (c < 0 || !is_invisible_code_point(static_cast<char32_t>(c))) {
      // Malformed bytes are kept as they are.
      out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    } else if (U_IS_BMP(c)) {
      append_escaped(out, static_cast<char16_t>(c));
    } else {
      append_escaped(out, U16_LEAD(c));
      append_escaped(out, U16_TRAIL(c));
    }
  }
  return out;
}

std::string caller_text_start(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  // Texts past 2 GiB are cut long before their length matters.
  const auto size = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  // A byte offset that stops only between sequences, so the cut never splits a character.
  std::int32_t end = 0;
  for (std::size_t count = 0; end < size && count < kMaxQuotedCodePoints; ++count) {
    UChar32 c;
    U8_NEXT(bytes, end, size, c);
  }
  std::string out(text.substr(0, static_cast<std::size_t>(end)));
  if (static_cast<std::size_t>(end) < text.size()) out += "…";
  return out;
}

std::string quoted_caller_text(std::string_view text) {
  return escape_control_characters(caller_text_start(text));
}

}  // namespace engine
