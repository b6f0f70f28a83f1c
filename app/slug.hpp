#pragma once
// Identifiers of saves and library universes, made from display names. An identifier names a
// file or folder, so a text from outside is used in a path only when it is its own slug.
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Lower-case ASCII letters and digits, runs of anything else turned into one hyphen, no hyphen
// at either end; none when the text holds no ASCII letter or digit.
std::optional<std::string> slugify(std::string_view text);

// True when the text equals its own slug (and so cannot leave the folder it is joined to).
bool is_slug(std::string_view text);

}  // namespace app
