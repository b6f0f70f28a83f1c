#include "engine/joiners.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {

namespace {

constexpr UChar32 kEmojiPresentationSelector = 0xFE0F;

UChar32 next_code_point(std::string_view text, int32_t& i) {
  UChar32 c;
  U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, static_cast<int32_t>(text.size()), c);
  return c;
}

// The code point that ends at i (moving i to its start), or a negative value at the text's start
// or for a malformed byte.
UChar32 previous_code_point(std::string_view text, int32_t& i) {
  if (i <= 0) return -1;
  UChar32 c;
  U8_PREV(reinterpret_cast<const uint8_t*>(text.data()), 0, i, c);
  return c;
}

int32_t joining_type(UChar32 c) { return u_getIntPropertyValue(c, UCHAR_JOINING_TYPE); }

bool is(UChar32 c, bool (*in_class)(char32_t)) {
  return c >= 0 && in_class(static_cast<char32_t>(c));
}

bool is_pictograph(UChar32 c) {
  return c >= 0 && u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC);
}

bool is_letter(UChar32 c) { return c >= 0 && (U_GET_GC_MASK(c) & U_GC_L_MASK) != 0; }

bool is_nonspacing_mark(UChar32 c) { return c >= 0 && u_charType(c) == U_NON_SPACING_MARK; }

// The joining letters around a non-joiner, looking through transparent marks on both sides.
bool breaks_a_cursive_joining(std::string_view text, int32_t start, int32_t end) {
  UChar32 before;
  do before = previous_code_point(text, start);
  while (is(before, is_joining_transparent));
  if (!is(before, joins_to_next)) return false;
  UChar32 after = -1;
  while (end < static_cast<int32_t>(text.size())) {
    after = next_code_point(text, end);
    if (!is(after, is_joining_transparent)) break;
  }
  return is(after, joins_to_previous);
}

// A letter, nonspacing marks, a virama and ordered nonspacing marks, ending at `start`. A virama
// is an ordered mark too, so each one met going back may be the one the letter carries.
bool follows_a_virama(std::string_view text, int32_t start) {
  for (;;) {
    const UChar32 c = previous_code_point(text, start);
    if (is(c, is_virama)) {
      int32_t base = start;
      UChar32 b;
      do b = previous_code_point(text, base);
      while (is_nonspacing_mark(b));
      if (is_letter(b)) return true;
    }
    if (!is(c, is_ordered_nonspacing_mark)) return false;
  }
}

// A pictograph, perhaps followed by a skin-tone modifier or the emoji presentation selector,
// ending at `start`; a pictograph starting at `end`.
bool joins_two_emoji(std::string_view text, int32_t start, int32_t end) {
  UChar32 c = previous_code_point(text, start);
  if (c == kEmojiPresentationSelector || (c >= 0 && u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER)))
    c = previous_code_point(text, start);
  return is_pictograph(c) && end < static_cast<int32_t>(text.size()) &&
         is_pictograph(next_code_point(text, end));
}

}  // namespace

bool joins_to_next(char32_t c) {
  const auto type = joining_type(static_cast<UChar32>(c));
  return type == U_JT_DUAL_JOINING || type == U_JT_LEFT_JOINING;
}

bool joins_to_previous(char32_t c) {
  const auto type = joining_type(static_cast<UChar32>(c));
  return type == U_JT_DUAL_JOINING || type == U_JT_RIGHT_JOINING;
}

bool is_joining_transparent(char32_t c) {
  return joining_type(static_cast<UChar32>(c)) == U_JT_TRANSPARENT;
}

bool is_virama(char32_t c) { return u_getCombiningClass(static_cast<UChar32>(c)) == 9; }

bool is_ordered_nonspacing_mark(char32_t c) {
  const auto code = static_cast<UChar32>(c);
  return u_charType(code) == U_NON_SPACING_MARK && u_getCombiningClass(code) != 0;
}

bool is_needed_joiner(std::string_view text, int32_t start, int32_t end) {
  int32_t at = start;
  const UChar32 c = next_code_point(text, at);
  if (c == static_cast<UChar32>(kZeroWidthNonJoiner))
    return breaks_a_cursive_joining(text, start, end) || follows_a_virama(text, start);
  if (c == static_cast<UChar32>(kZeroWidthJoiner))
    return follows_a_virama(text, start) || joins_two_emoji(text, start, end);
  return false;
}

}  // namespace engine
