/*
 * Brings typed names to one kept form, gives the reason a kept name is refused, and derives the
 * key that decides whether two names are the same. Text goes through kept_name or kept_typed_name
 * first, since typed_name_problem and length_note judge it as it stands. same_name_key does its
 * own folding and space handling, so it also takes names that were never put in kept form.
 */
#include "engine/typed_name.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <vector>

#include "engine/joiners.hpp"
#include "engine/text.hpp"

namespace engine {

std::string kept_name(std::string_view typed_name) {
  return normal_form_c(trim_unicode(typed_name));
}

std::string kept_typed_name(std::string_view typed_name) {
  // The mark goes first because it is not white space: trimming would stop at it and leave the
  // spaces behind it in the name.
  return kept_name(strip_byte_order_mark(typed_name));
}

namespace {

// U8_NEXT gives a negative value for malformed bytes, which are never marks.
bool is_mark(UChar32 c) { return c >= 0 && (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0; }

}  // namespace

std::string length_note(std::string_view kept) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(kept.data());
  const auto size = static_cast<int32_t>(kept.size());
  // Byte offset of the latest character that can carry marks, or -1 while there is none, so marks
  // at the very start of the text are passed over.
  int32_t letter = -1;
  int32_t end = 0;
  size_t marks = 0;
  for (int32_t i = 0; i < size;) {
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(bytes, i, size, c);
    if (is_mark(c) && letter >= 0) {
      end = i;
      ++marks;
      continue;
    }
    // The first letter with marks is complete once a non-mark follows; later ones are not looked
    // at.
    if (marks > 0) break;
    letter = is_mark(c) ? -1 : start;
  }
  if (marks == 0) return "";
  static constexpr const char* kWords[] = {"two", "three", "four",  "five",
                                           "six", "seven", "eight", "nine"};
  const size_t count = marks + 1;
  // count is at least 2 here, so the index starts at 0; 9 gives "nine" and 10 is written in
  // digits.
  const std::string times = count <= 9 ? kWords[count - 2] : std::to_string(count);
  return " (" +
         std::string(kept.substr(static_cast<size_t>(letter), static_cast<size_t>(end - letter))) +
         " counts as " + times + ")";
}

std::optional<std::string> typed_name_problem(std::string_view field, std::string_view kept) {
  // Checked before the length, so a name that breaks both rules is reported for its invisible
  // characters.
  if (has_invisible_character(kept))
    return std::string(field) + " can't hold control or invisible characters";
  if (code_point_count(kept) > kMaxTypedNameLength)
    return std::string(field) + " is " + std::to_string(kMaxTypedNameLength) +
           " characters at most" + length_note(kept);
  return std::nullopt;
}

namespace {

// The name in fold_for_comparison form, but for the joiners it needs (which folding removes):
// each part between two of them is folded alone, and the joiners are kept where they stood.
// `kept` gets the byte offset of each joiner kept.
std::string folded_with_needed_joiners(std::string_view name, std::vector<size_t>& kept) {
  // U+200C and U+200D are E2 80 8C and E2 80 8D: only those bytes need a look at their context.
  constexpr std::string_view kJoinerStart = "\xE2\x80";
  std::string folded;
  // Start of the text not folded yet. Other characters that begin with the same two bytes, and
  // joiners that aren't needed, stay in this part and are folded with it.
  size_t part = 0;
  for (size_t at = name.find(kJoinerStart); at != std::string_view::npos;
       at = name.find(kJoinerStart, at + 1)) {
    const auto start = static_cast<int32_t>(at);
    if (at + 2 >= name.size() || (name[at + 2] != '\x8C' && name[at + 2] != '\x8D') ||
        !is_needed_joiner(name, start, start + 3))
      continue;
    folded += fold_for_comparison(name.substr(part, at - part));
    // The offset is into the folded text, not the name, because folding can change byte lengths: a
    // full-width "Ａ" takes three bytes and its "a" one.
    kept.push_back(folded.size());
    folded.append(name.substr(at, 3));
    part = at + 3;
  }
  return folded + fold_for_comparison(name.substr(part));
}

}  // namespace

std::string same_name_key(std::string_view name) {
  std::vector<size_t> kept_joiners;
  const std::string folded = folded_with_needed_joiners(name, kept_joiners);
  std::string key;
  bool space_before = false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(folded.data());
  const auto size = static_cast<int32_t>(folded.size());
  // The offsets were recorded in ascending order, so one iterator moving forward is enough to
  // recognise each kept joiner.
  auto next_kept = kept_joiners.begin();
  for (int32_t i = 0; i < size;) {
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(bytes, i, size, c);
    const bool kept_joiner =
        next_kept != kept_joiners.end() && *next_kept == static_cast<size_t>(start);
    if (kept_joiner) ++next_kept;
    // A malformed byte tells texts apart as any character does.
    if (c >= 0 && u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)) {
      // A space is only noted here and written before the next visible character, so " A  b "
      // becomes "a b" with nothing at either end.
      space_before = !key.empty();
      continue;
    }
    // Skipping leaves space_before as it is, so spaces on both sides of a U+2800 still make one.
    if (!kept_joiner && c >= 0 && is_invisible_code_point(static_cast<char32_t>(c))) continue;
    if (space_before) key += ' ';
    space_before = false;
    key.append(folded.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
  }
  return key;
}

}  // namespace engine
