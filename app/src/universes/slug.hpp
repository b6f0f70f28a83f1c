#pragma once
// Identifiers made from names, for library universes and saves: lower-case ASCII letters
// and digits in runs joined by single hyphens. An identifier that arrives from the
// interface names a folder, so it is checked against this rule before any path is built.
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The identifier of a name, or none when it holds no ASCII letter or digit. Every other
// character (non-ASCII ones included) separates runs.
std::optional<std::string> slugify(std::string_view name);

// True when id is its own slug (so it holds no "/", "." or anything else but a-z, 0-9, "-").
bool is_slug(std::string_view id);

}  // namespace app
