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

// The name without a leading byte-order mark (an editor's or a paste's, never meant as text).
std::string_view strip_byte_order_mark(std::string_view name);

// Why a trimmed name can't be taken, or none: "names can't hold control characters" for any
// invisible code point (has_invisible_character), then "names are 80 characters at most".
std::optional<std::string> typed_name_problem(std::string_view trimmed_name);

}  // namespace engine
