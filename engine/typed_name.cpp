#include "engine/typed_name.hpp"

#include "engine/text.hpp"

namespace engine {

std::string_view strip_byte_order_mark(std::string_view name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (name.starts_with(kByteOrderMark)) name.remove_prefix(kByteOrderMark.size());
  return name;
}

std::optional<std::string> typed_name_problem(std::string_view trimmed_name) {
  if (has_invisible_character(trimmed_name)) return "names can't hold control characters";
  if (code_point_count(trimmed_name) > kMaxTypedNameLength)
    return "names are 80 characters at most";
  return std::nullopt;
}

}  // namespace engine
