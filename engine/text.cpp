/*
 * Examines, cleans and compares UTF-8 text, mostly by stepping through code points with ICU.
 * Malformed bytes come back from the two stepping helpers as a negative value, and each caller
 * decides what that means: trimming stops at them, validation fails, folding copies them through.
 * Offsets are int32_t because ICU's are, so a text must be shorter than 2 GiB. Functions returning
 * a string_view point into the caller's bytes, which must outlive the result.
 */
#include "engine/text.hpp"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/internal_error.hpp"
#include "engine/joiners.hpp"

namespace engine {

namespace {

// The code point that starts at i (advancing i), or a negative value for a malformed byte.
UChar32 next_code_point(std::string_view text, int32_t& i) {
  UChar32 c;
  // Moves i forward even over malformed bytes, which is what lets the loops below end. The caller
  // makes sure that i is before the end.
  U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, static_cast<int32_t>(text.size()), c);
  return c;
}

// Moves i back to the start of the code point that ends there; i must be above 0.
UChar32 previous_code_point(std::string_view text, int32_t& i) {
  UChar32 c;
  U8_PREV(reinterpret_cast<const uint8_t*>(text.data()), 0, i, c);
  return c;
}

// The sign test keeps the malformed marker away from the property lookup.
bool is_space(UChar32 c) { return c >= 0 && u_hasBinaryProperty(c, UCHAR_WHITE_SPACE); }

constexpr UChar32 kTextPresentationSelector = 0xFE0E;
constexpr UChar32 kEmojiPresentationSelector = 0xFE0F;
constexpr UChar32 kCombiningKeycap = 0x20E3;
constexpr UChar32 kBlankBraillePattern = 0x2800;

bool is_pictograph(UChar32 c) {
  return c >= 0 && u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC);
}

bool is_keycap_base(UChar32 c) { return (c >= '0' && c <= '9') || c == '#' || c == '*'; }

// True when the invisible code point c, from start to end, is part of how the text is written:
// a joiner it needs, or a presentation selector of an emoji that shows.
bool is_part_of_writing(std::string_view text, UChar32 c, int32_t start, int32_t end) {
  if (is_needed_joiner(text, start, end)) return true;
  if (c != kTextPresentationSelector && c != kEmojiPresentationSelector) return false;
  // A selector at the start has no character to act on.
  if (start == 0) return false;
  int32_t before = start;
  const UChar32 base = previous_code_point(text, before);
  if (is_pictograph(base)) return true;
  // Digits, # and * take a selector only inside a full keycap sequence: "1", U+FE0F, U+20E3
  // passes, while "1" followed by U+FE0F alone does not. Stepping here moves only the local copy
  // of end.
  return c == kEmojiPresentationSelector && is_keycap_base(base) &&
         end < static_cast<int32_t>(text.size()) && next_code_point(text, end) == kCombiningKeycap;
}

}  // namespace

std::string_view trim_unicode(std::string_view text) {
  int32_t begin = 0;
  const auto size = static_cast<int32_t>(text.size());
  while (begin < size) {
    // Steps a copy, so begin stays put when the code point turns out not to be a space.
    int32_t next = begin;
    if (!is_space(next_code_point(text, next))) break;
    begin = next;
  }
  int32_t end = size;
  // Stopping at begin makes a text of nothing but spaces come out empty.
  while (end > begin) {
    int32_t previous = end;
    if (!is_space(previous_code_point(text, previous))) break;
    end = previous;
  }
  return text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
}

// Each malformed sequence that is stepped over counts as one.
size_t code_point_count(std::string_view text) {
  size_t count = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
    next_code_point(text, i);
    ++count;
  }
  return count;
}

bool is_invisible_code_point(char32_t c) {
  const auto code = static_cast<UChar32>(c);
  // Default-ignorable takes in the unassigned code points of U+E0000 to U+E0FFF too: they show
  // no more than the tags among them.
  if (code == kBlankBraillePattern || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
    return true;
  const auto type = u_charType(code);
  return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR ||
         type == U_PARAGRAPH_SEPARATOR;
}

bool has_invisible_character(std::string_view text) {
  for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
    const int32_t start = i;
    const UChar32 c = next_code_point(text, i);
    // Malformed bytes are passed over here, so a false result does not mean that the text is valid
    // UTF-8.
    if (c < 0 || !is_invisible_code_point(static_cast<char32_t>(c))) continue;
    if (!is_part_of_writing(text, c, start, i)) return true;
  }
  return false;
}

// True for an empty text. A malformed byte counts as something that shows.
bool shows_nothing(std::string_view text) {
  for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
    const UChar32 c = next_code_point(text, i);
    if (c < 0 || !(is_space(c) || is_invisible_code_point(static_cast<char32_t>(c)))) return false;
  }
  return true;
}

bool has_letter_or_number(std::string_view text) {
  for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
    const UChar32 c = next_code_point(text, i);
    // The invisible test has to come first: some fillers, such as the Hangul filler U+3164, are
    // letters by category yet draw nothing.
    if (c < 0 || is_invisible_code_point(static_cast<char32_t>(c))) continue;
    if ((U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0) return true;
  }
  return false;
}

bool is_valid_utf8(std::string_view text) {
  for (int32_t i = 0; i < static_cast<int32_t>(text.size());)
    if (next_code_point(text, i) < 0) return false;
  return true;
}

std::string_view strip_byte_order_mark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

// Removes a single leading mark; a second one right behind it makes the whole text be refused with
// none.
std::optional<std::string_view> file_text(std::string_view text) {
  text = strip_byte_order_mark(text);
  if (strip_byte_order_mark(text).size() != text.size()) return std::nullopt;
  return text;
}

std::string replace_malformed_utf8(std::string_view text) {
  // Every text read from a save comes through here: ASCII is stepped over a byte at a time, and
  // a text with nothing to replace is copied whole.
  std::string out;
  int32_t copied = 0;  // text before this is in out
  for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const int32_t start = i;
    if (next_code_point(text, i) >= 0) continue;
    // Copies the good stretch since the last replacement, then puts one U+FFFD for the malformed
    // sequence: "a", 0xFF, "b" becomes "a", U+FFFD, "b".
    out.append(text.substr(copied, start - copied)).append("\uFFFD");
    copied = i;
  }
  // Any replacement leaves copied above 0, so 0 means that nothing was malformed.
  if (copied == 0) return std::string(text);
  return out.append(text.substr(copied));
}

std::string normal_form_c(std::string_view text) {
  // A malformed text is returned byte for byte instead of being normalized in part.
  if (!is_valid_utf8(text)) return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) internal_error("the normal form C data loads");
  const icu::StringPiece source(text.data(), static_cast<int32_t>(text.size()));
  // Text already in the form skips the normalizing pass. If the check itself fails, the status is
  // reset and the full pass decides, since ICU calls do nothing when handed a failed status.
  if (nfc->isNormalizedUTF8(source, status) && U_SUCCESS(status)) return std::string(text);
  status = U_ZERO_ERROR;
  std::string out;
  icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(text.size()));
  nfc->normalizeUTF8(0, source, sink, nullptr, status);
  if (U_FAILURE(status)) internal_error("normalizing a text succeeds");
  return out;
}

namespace {

// Appends to out without clearing it, so the caller can build a text from several runs.
void append_folded(const icu::Normalizer2& fold, std::string_view run, std::string& out) {
  if (run.empty()) return;
  UErrorCode status = U_ZERO_ERROR;
  icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(run.size()));
  fold.normalizeUTF8(0, icu::StringPiece(run.data(), static_cast<int32_t>(run.size())), sink,
                     nullptr, status);
  if (U_FAILURE(status)) internal_error("folding a text succeeds");
}

}  // namespace

// Folds the well-formed runs and copies malformed bytes between them unchanged: "AB", 0xFF, "CD"
// becomes "ab", 0xFF, "cd". Texts that differ only in their bad bytes therefore stay different.
// Compatibility forms are folded as well as case, so a full-width "A" matches "a". The result is a
// key for comparing, not a text to show.
std::string fold_for_comparison(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
  if (U_FAILURE(status)) internal_error("the case folding data loads");
  std::string out;
  int32_t run = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
    const int32_t start = i;
    if (next_code_point(text, i) >= 0) continue;
    append_folded(*fold, text.substr(static_cast<size_t>(run), static_cast<size_t>(start - run)),
                  out);
    out.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
    run = i;
  }
  append_folded(*fold, text.substr(static_cast<size_t>(run)), out);
  return out;
}

std::string unicode_lower(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(
      ucasemap_open("", U_FOLD_CASE_DEFAULT, &status), &ucasemap_close);
  if (U_FAILURE(status)) internal_error("the case map opens");
  // Lower-casing can lengthen a text: U+0130 grows from two bytes to three. The spare 16 bytes
  // cover a few such letters without a second attempt.
  std::string out(text.size() + 16, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    status = U_ZERO_ERROR;
    const int32_t length =
        ucasemap_utf8ToLower(map.get(), out.data(), static_cast<int32_t>(out.size()), text.data(),
                             static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      // On overflow ICU still reports the full length, so the second attempt has a buffer of the
      // right size.
      out.assign(static_cast<size_t>(length), '\0');
      continue;
    }
    if (U_FAILURE(status)) internal_error("lower-casing a text succeeds");
    // Cuts off the unused zero bytes of the buffer.
    out.resize(static_cast<size_t>(length));
    return out;
  }
  internal_error("lower-casing a text succeeds");
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  // Bytes of multi-byte UTF-8 characters are all 0x80 or above, so they are never altered.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool ascii_iequals(std::string_view a, std::string_view b) {
  // Comparing sizes first saves two copies, and is sound because ASCII lowering keeps the length.
  return a.size() == b.size() && ascii_lower(a) == ascii_lower(b);
}

std::string shortest_decimal(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  char buffer[400];
  // Without a precision, to_chars writes the fewest digits that read back to the same double, and
  // fixed form rules out an exponent: 3.0 gives "3" and 1e21 a 1 with 21 zeros. The largest
  // doubles need 309 digits and the smallest under 330 characters, so 400 is enough.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
  if (error != std::errc{}) internal_error("a real fits its buffer");
  return {buffer, end};
}

}  // namespace engine
