#pragma once
// How far a program went in a season. The order of the values is the depth of the run, so
// finishes compare with < and >=; the numeric value is the order.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::history {

enum class Finish : std::uint8_t { None, Conference, Regional, Super, Cws, Finals, Champion };

// The stored and exchanged text: "none", "conference", "regional", "super", "cws", "finals",
// "champion".
std::string_view finish_text(Finish finish);

// The finish whose text equals `text` byte for byte; anything else (other case, spaces, "")
// gives none.
std::optional<Finish> parse_finish(std::string_view text);

// How every reader takes a stored finish: a text that is no finish reads as Finish::None,
// never as an error.
inline Finish read_stored_finish(std::string_view text) {
  return parse_finish(text).value_or(Finish::None);
}

}  // namespace engine::history
