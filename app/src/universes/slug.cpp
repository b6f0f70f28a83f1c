/*
 * Turns a name into an identifier in one pass over its bytes, and checks an identifier by
 * converting it again and comparing the two.
 */
#include "universes/slug.hpp"

namespace app {

std::optional<std::string> slugify(std::string_view name) {
  std::string slug;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c >= 'A' && c <= 'Z') {
      slug += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      slug += static_cast<char>(c);
    } else {
      // One hyphen per character: skip the continuation bytes of a multi-byte character.
      while (c >= 0xC0 && i + 1 < name.size() && (static_cast<unsigned char>(name[i + 1]) & 0xC0) == 0x80) ++i;
      // Leading and repeated separators add nothing, and the loop below drops a trailing one: "São
      // Paulo!" becomes "s-o-paulo".
      if (!slug.empty() && slug.back() != '-') slug += '-';
    }
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  if (slug.empty()) return std::nullopt;
  return slug;
}

// An empty id has no slug, so it is refused too.
bool is_slug(std::string_view id) {
  auto slug = slugify(id);
  return slug && *slug == id;
}

}  // namespace app
