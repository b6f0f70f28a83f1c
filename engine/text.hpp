#pragma once
// Text rules for names the player types or imports: Unicode white space, code points, the
// full Unicode lower-case mapping (through ICU), ASCII case folding, and numbers written the
// way messages show them. All texts are UTF-8; malformed bytes count as ordinary,
// non-space characters.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The text without leading and trailing Unicode white space (the White_Space property).
std::string_view trim_unicode(std::string_view text);

// Number of Unicode code points (a malformed byte counts as one).
size_t code_point_count(std::string_view text);

// True for a code point that shows nothing or breaks a line: the controls (general category
// Cc: below 32, 127 to 159), the format characters (Cf: zero-width characters, direction marks,
// embeddings, overrides and isolates, the byte-order mark, the soft hyphen, tag characters), the
// line and paragraph separators (Zl, Zp), every default-ignorable code point (the combining
// grapheme joiner, the Hangul fillers, the variation selectors, the whole block U+E0000 to
// U+E0FFF, ...) and the blank braille pattern U+2800. Two texts that differ only by them look
// the same.
bool is_invisible_code_point(char32_t c);

// True when some code point is_invisible_code_point (malformed bytes are not), but for those that
// are part of how the text is written: a joiner or non-joiner where a script or an emoji
// sequence needs it (is_needed_joiner), a presentation selector (U+FE0E, U+FE0F) after a
// pictograph, and U+FE0F in a keycap (a digit, "#" or "*", U+FE0F, U+20E3).
bool has_invisible_character(std::string_view text);

// True when every code point is white space or invisible: a name that shows nothing.
bool shows_nothing(std::string_view text);

// True when some code point is a letter or a number (general categories L and N) of any script
// that is not invisible (the Hangul fillers are letters by category and show nothing).
bool has_letter_or_number(std::string_view text);

bool is_valid_utf8(std::string_view text);

// The text without one leading byte-order mark: an editor's or a paste's, never meant as text.
// Every file the game reads and every typed name loses it.
std::string_view strip_byte_order_mark(std::string_view text);

// Why a file's text is refused when more than one byte-order mark leads it: no editor writes
// that, and a reader would take the second for text the player can't see.
inline constexpr std::string_view kByteOrderMarksProblem =
    "starts with more than one byte-order mark";

// A file's text as every reader takes it: without its one leading byte-order mark, and none when
// more than one leads it (kByteOrderMarksProblem).
std::optional<std::string_view> file_text(std::string_view text);

// The text with each malformed part (a maximal ill-formed subsequence, as Unicode counts them)
// replaced by U+FFFD: a file's or a save's text that can be shown and written as JSON.
std::string replace_malformed_utf8(std::string_view text);

// The text in Unicode normal form C (through ICU), so that texts that read alike are the same
// bytes: "e" and a combining acute accent become "é". Malformed text is kept as it is.
std::string normal_form_c(std::string_view text);

// The full Unicode lower-case mapping, context included (a final capital sigma becomes ς).
std::string unicode_lower(std::string_view text);

// The text in the Unicode form for comparing without case (NFKC_Casefold, through ICU): full case
// folding ("Straße" and "STRASSE", "ς" and "Σ" share one), compatibility forms in their plain
// letters (full-width "Ａ" is "a", "ﬁ" is "fi"), default-ignorable code points removed. Accents
// are kept. A malformed byte is kept as it is, and the text around it folded.
std::string fold_for_comparison(std::string_view text);

// Only A-Z are lowered; every other byte is kept.
std::string ascii_lower(std::string_view text);
bool ascii_iequals(std::string_view a, std::string_view b);

// The shortest decimal that reads back to x, never with an exponent and without a fraction
// for whole numbers (95, -200.5, 0.001); "NaN", "inf" and "-inf" for the others.
std::string shortest_decimal(double x);

}  // namespace engine
