#include "engine/typed_name.hpp"

#include "engine/text.hpp"

namespace engine {

std::string_view strip_byte_order_mark(std::string_view name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (name.starts_with(kByteOrderMark)) name.remove_prefix(kByteOrderMark.size());
  return name;
}

std::string kept_name(std::string_view typed_name) {
  return normal_form_c(trim_unicode(typed_name));
}

std::optional<std::string> typed_name_problem(std::string_view field, std::string_view kept) {
  if (has_invisible_character(kept))
    return std::string(field) + " can't hold control or invisible characters";
  if (code_point_count(kept) > kMaxTypedNameLength)
    return std::string(field) + " is " + std::to_string(kMaxTypedNameLength) +
           " characters at most";
  return std::nullopt;
}

}  // namespace engine
