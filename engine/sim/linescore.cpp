/*
 * Turns stored line score text back into numbers. The text is cut into rows and each row into
 * pieces, both with the same splitter, and a piece that does not read as a number is dropped
 * without an error.
 */
#include "engine/sim/linescore.hpp"

#include <charconv>
#include <optional>

namespace engine::sim {
namespace {

std::optional<std::uint32_t> read_piece(std::string_view piece) {
  // Only one plus is removed, so "++5" fails the digit check and a lone "+" is empty.
  if (piece.starts_with('+')) piece.remove_prefix(1);
  if (piece.empty()) return std::nullopt;
  for (char c : piece)
    if (c < '0' || c > '9') return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // Digits alone can still overflow: 4294967296 is one too large and gives none.
  if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

// Splits at every `separator`; n separators give n + 1 parts.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = text.find(separator);
    // At the last part `at` is npos, and substr then takes the whole rest, so even an empty text
    // gives one part.
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

}  // namespace

std::vector<std::vector<std::uint32_t>> parse_linescore(std::string_view text) {
  std::vector<std::vector<std::uint32_t>> rows;
  for (std::string_view row_text : split(text, '|')) {
    std::vector<std::uint32_t>& row = rows.emplace_back();
    // A dropped piece leaves no gap: "0,x,2" becomes {0, 2}, and later innings move one place
    // left.
    for (std::string_view piece : split(row_text, ','))
      if (auto value = read_piece(piece)) row.push_back(*value);
  }
  return rows;
}

}  // namespace engine::sim
