#include "engine/typed_name.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/text.hpp"

namespace engine {

std::string kept_name(std::string_view typed_name) {
  return normal_form_c(trim_unicode(typed_name));
}

std::string kept_typed_name(std::string_view typed_name) {
  return kept_name(strip_byte_order_mark(typed_name));
}

std::optional<std::string> typed_name_problem(std::string_view field, std::string_view kept) {
  if (has_invisible_character(kept))
    return std::string(field) + " can't hold control or invisible characters";
  if (code_point_count(kept) > kMaxTypedNameLength)
    return std::string(field) + " is " + std::to_string(kMaxTypedNameLength) +
           " characters at most";
  return std::nullopt;
}

std::string same_name_key(std::string_view name) {
  const std::string folded = fold_for_comparison(name);
  std::string key;
  bool space_before = false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(folded.data());
  const auto size = static_cast<int32_t>(folded.size());
  for (int32_t i = 0; i < size;) {
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(bytes, i, size, c);
    // A malformed byte tells texts apart as any character does.
    if (c >= 0 && u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)) {
      space_before = !key.empty();
      continue;
    }
    if (c >= 0 && is_invisible_code_point(static_cast<char32_t>(c))) continue;
    if (space_before) key += ' ';
    space_before = false;
    key.append(folded.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
  }
  return key;
}

}  // namespace engine
