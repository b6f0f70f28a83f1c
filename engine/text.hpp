#pragma once
// Text rules for names the player types or imports: Unicode white space, code points, the
// full Unicode lower-case mapping (through ICU), ASCII case folding, and numbers written the
// way messages show them. All texts are UTF-8; malformed bytes count as ordinary,
// non-space characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The text without leading and trailing Unicode white space (the White_Space property).
std::string_view trim_unicode(std::string_view text);

// Number of Unicode code points (a malformed byte counts as one).
size_t code_point_count(std::string_view text);

// True when some code point is below 32 or from 127 to 159.
bool has_control_character(std::string_view text);

// True when some code point is a bidirectional embedding, override or isolate (U+202A to
// U+202E, U+2066 to U+2069): invisible, they can make two different names look the same.
bool has_bidi_control(std::string_view text);

bool is_valid_utf8(std::string_view text);

// The full Unicode lower-case mapping, context included (a final capital sigma becomes ς).
std::string unicode_lower(std::string_view text);

// Only A-Z are lowered; every other byte is kept.
std::string ascii_lower(std::string_view text);
bool ascii_iequals(std::string_view a, std::string_view b);

// The shortest decimal that reads back to x, never with an exponent and without a fraction
// for whole numbers (95, -200.5, 0.001); "NaN", "inf" and "-inf" for the others.
std::string shortest_decimal(double x);

}  // namespace engine
