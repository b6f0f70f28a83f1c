#pragma once
// Where a zero-width joiner (U+200D) or non-joiner (U+200C) is part of how a name is written:
// the contexts Unicode's identifier rules allow them in (UAX #31, "Layout and Format Control
// Characters") and the joiner of an emoji sequence. Anywhere else a joiner shows nothing, and
// is no part of a name. The interface keeps the same rule (ui/src/format/joiners.ts), with the
// character classes below written out by tests/unicode/joining_classes.cpp.
#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr char32_t kZeroWidthNonJoiner = 0x200C;
inline constexpr char32_t kZeroWidthJoiner = 0x200D;

// The classes of the rule, each from ICU's Unicode data.
// Joining_Type Dual_Joining or Left_Joining: a letter that joins to the one after it.
bool joins_to_next(char32_t c);
// Joining_Type Dual_Joining or Right_Joining: a letter that joins to the one before it.
bool joins_to_previous(char32_t c);
// Joining_Type Transparent: a mark the joining looks through.
bool is_joining_transparent(char32_t c);
// Canonical combining class 9 (Virama).
bool is_virama(char32_t c);
// A nonspacing mark (general category Mn) of a combining class other than 0.
bool is_ordered_nonspacing_mark(char32_t c);

// True when the joiner or non-joiner that takes the UTF-8 bytes [start, end) of `text` stands
// where the text needs it:
// - a non-joiner that breaks a cursive joining: after a letter that joins to the next and before
//   one that joins to the previous, with transparent marks between ("می‌خواهم");
// - a joiner or non-joiner after a virama that follows a letter, with nonspacing marks between
//   (Devanagari "क्‍ष", "क्‌ष");
// - a joiner between two emoji, the first perhaps with its presentation selector or a skin-tone
//   modifier ("👨‍👩‍👧").
// False for any other code point.
bool is_needed_joiner(std::string_view text, int32_t start, int32_t end);

}  // namespace engine
