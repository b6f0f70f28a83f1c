#pragma once
// Names the player types for a universe or a save. They become file and folder names and are
// shown in lists, so they are short and hold nothing invisible: two names that look the same
// must be the same name.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kMaxTypedNameLength = 80;  // code points, after trimming

// The name as it is checked and kept: trimmed (trim_unicode) and in normal form C.
std::string kept_name(std::string_view typed_name);

// A name the player types into a name field (a save's, a universe's, a coach's first or last
// name), as every such field keeps it: kept_name without a leading byte-order mark
// (strip_byte_order_mark).
std::string kept_typed_name(std::string_view typed_name);

// Why a kept text counts more code points than it shows, for a refusal by its length: its first
// letter kept with marks of its own, each counted apart (" (ਲ਼ counts as two)": normal form C keeps
// ਲ਼ as ਲ and its nukta), or "" when every letter is kept as one. The editor says the same.
std::string length_note(std::string_view kept);

// Why a kept name can't be taken, or none, naming the field ("save name", "first name", ...):
// "{field} can't hold control or invisible characters" (has_invisible_character), then
// "{field} is 80 characters at most" and its length_note.
std::optional<std::string> typed_name_problem(std::string_view field, std::string_view kept);

// What of a name tells it from another: the one rule for names that read alike, kept for saves,
// universes, the schools of a universe, its conference abbreviations and the programs' references
// to them. Its code points in fold_for_comparison form without invisible ones, each run of white
// space one space and none at either end: names that read alike differ only in case, width,
// compatibility forms, normal form, invisible characters and the kind or run of spaces.
// "Spring League", "spring  league" and "SPRING\u00a0LEAGUE" share one, as do "Straße" and
// "STRASSE", "ÉCOLE" and "école", "Ωμέγα" and "ΩΜΈΓΑ", "１．５" and "1.5". Punctuation, digits
// and the place of a space tell names apart: "Season 1.5", "Season 15" and "Season 1 5" are
// three, and so are "Über" and "Öber". Only compares: the name is kept as written.
// Emoji tell names apart too: "Team 👨‍👩‍👧" and "Team 👍🏽" are two.
// A joiner or non-joiner a script or an emoji needs (is_needed_joiner) is
// kept: "Fam 👨‍👩‍👧" (one glyph) and "Fam 👨👩👧" (three) are two,
// and so are Persian "تربیت‌مدرس" and "تربیتمدرس".
std::string same_name_key(std::string_view name);

}  // namespace engine
