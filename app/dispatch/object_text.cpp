/*
 * Appends JSON to a caller's string, with shortcuts that spare plain strings and integers a Json
 * value.
 */
#include "app/dispatch/object_text.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "app/error.hpp"

namespace app::dispatch {

void append_value(std::string& out, const Json& value) {
  try {
    // Writes compactly, straight after what `out` already holds, and leaves non-ASCII characters
    // unescaped.
    nlohmann::detail::serializer<Json>(nlohmann::detail::output_adapter<char>(out), ' ')
        .dump(value, false, false, 0);
  } catch (const Json::type_error&) {
    // The writer's own words name its internals; the player gets the game's.
    throw AppError::message("a reply holds text that isn't valid UTF-8");
  }
}

void append_string(std::string& out, std::string_view text) {
  // One quote, backslash, control character or non-ASCII byte sends the whole string to the
  // writer: `ab` is copied, `a"b` is not.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
  });
  if (!plain) {
    append_value(out, Json(text));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

void append_integer(std::string& out, std::int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters, so the conversion can't run out
  // of room.
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  out.append(digits, end);
}

ObjectText& ObjectText::integers(std::string_view key, std::span<const std::int32_t> values) {
  std::string& out = this->key(key);
  out += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    append_integer(out, values[i]);
  }
  out += ']';
  return *this;
}

}  // namespace app::dispatch
