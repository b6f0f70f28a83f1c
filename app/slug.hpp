#pragma once
// Identifiers of saves and library universes, made from display names. An identifier names a
// file or folder, so a text from outside is used in a path only when it is its own slug.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Lower-case ASCII letters and digits, runs of anything else turned into one hyphen, no hyphen
// at either end; none when the text holds no ASCII letter or digit.
std::optional<std::string> slugify(std::string_view text);

// The identifier base of a new save or library universe named `name`: slugify of the name; for
// a name whose letters and numbers all lie outside ASCII, slugify of its spelling in Latin
// letters (Иван: ivan, 山田: shan-tian, 서울: seoul); when even that holds none, `stem`. None
// for a name without a letter or number (engine::has_letter_or_number).
std::optional<std::string> name_identifier(std::string_view name, std::string_view stem);

// The longest identifier taken from outside: an 80-character name's slug with room for the
// "-2", "-3", ... that keep identifiers apart.
inline constexpr std::size_t kMaxSlugLength = 90;

// True when the text equals its own slug (and so cannot leave the folder it is joined to) and
// is at most kMaxSlugLength long, so no identifier from outside reaches the file system's
// limits on a name.
bool is_slug(std::string_view text);

}  // namespace app
