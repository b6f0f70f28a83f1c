/*
 * Converts finishes to text and back through one table, whose order must match the enum because a
 * text's position is the finish's value.
 */
#include "engine/history/finish.hpp"

#include <array>
#include <cstddef>

namespace engine::history {
namespace {

// Indexed by the finish's value.
constexpr std::array<std::string_view, 7> kTexts = {"none", "conference", "regional", "super",
                                                    "cws",  "finals",     "champion"};

}  // namespace

std::string_view finish_text(Finish finish) { return kTexts[static_cast<std::size_t>(finish)]; }

// Compares against each text in turn, so "cws" is found at position 4 and becomes Finish::Cws.
std::optional<Finish> parse_finish(std::string_view text) {
  for (std::size_t i = 0; i < kTexts.size(); ++i)
    if (kTexts[i] == text) return static_cast<Finish>(i);
  return std::nullopt;
}

}  // namespace engine::history
