#include "app/slug.hpp"

namespace app {

// Works on bytes: every byte of a multi-byte UTF-8 character is outside ASCII and so counts as
// "any other character"; runs collapse to one hyphen either way, as for one scalar value.
std::optional<std::string> slugify(std::string_view text) {
  std::string slug;
  for (unsigned char c : text) {
    if (c >= 'A' && c <= 'Z') {
      slug.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      slug.push_back(static_cast<char>(c));
    } else if (!slug.empty() && slug.back() != '-') {
      slug.push_back('-');
    }
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  if (slug.empty()) return std::nullopt;
  return slug;
}

bool is_slug(std::string_view text) {
  if (text.size() > kMaxSlugLength) return false;
  auto slug = slugify(text);
  return slug && *slug == text;
}

}  // namespace app
