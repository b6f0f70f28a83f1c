/*
 * Reads whole-point rating lists from text, writes them back, and combines them with gains and
 * class labels. parse_rating_list picks the key set from the pitcher flag and then one of two
 * readers from the first character. Both readers give either a full list in set order or nullopt,
 * so a partly read list never gets out. The other functions stand alone and keep no state.
 */
#include "engine/rating_list.hpp"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/numeric.hpp"
#include "engine/ratings.hpp"

namespace engine {
namespace {

// Takes one optional sign and then decimal digits only. The digit check runs before the plus is
// dropped, because "+-5" would otherwise reach from_chars as "-5" and be accepted.
std::optional<std::int32_t> parse_piece(std::string_view piece) {
  std::string_view digits = piece;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  // from_chars takes a leading minus but no plus.
  if (piece.front() == '+') piece.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // A value outside 32 bits, such as 2147483648, comes back as an error and gives nullopt instead
  // of wrapping.
  if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

std::optional<RatingList> parse_list_form(std::string_view text, std::size_t keys) {
  RatingList list;
  while (true) {
    const std::size_t comma = text.find(',');
    // Without a comma, substr takes the whole rest. Empty text, "55,,48" and "55,61," each produce
    // an empty piece and so fail.
    const auto value = parse_piece(text.substr(0, comma));
    if (!value) return std::nullopt;
    list.push_back(*value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (list.size() != keys) return std::nullopt;
  return list;
}

std::optional<RatingList> parse_object_form(std::string_view text,
                                            std::span<const std::string_view> keys) {
  // The parser keeps the later value of a repeated key and allows only whitespace after.
  const auto object = nlohmann::json::parse(text, nullptr, false);
  if (object.is_discarded() || !object.is_object()) return std::nullopt;
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  // The check covers every member, not just the wanted keys, so an extra key holding a string or a
  // fraction rejects the whole text. The narrowing casts below rely on it.
  for (const auto& [key, value] : object.items()) {
    // Unsigned has to be tested first: the library counts unsigned numbers as integers too, and
    // one above the 64-bit signed range would be misread by the signed branch.
    if (value.is_number_unsigned()) {
      if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) return std::nullopt;
    } else if (value.is_number_integer()) {
      const auto v = value.get<std::int64_t>();
      if (v < lo || v > hi) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  RatingList list;
  // The list follows the order of the keys, whatever order the object has them in.
  for (std::string_view key : keys) {
    const auto found = object.find(std::string(key));
    if (found == object.end()) return std::nullopt;
    list.push_back(static_cast<std::int32_t>(found->get<std::int64_t>()));
  }
  return list;
}

}  // namespace

std::optional<RatingList> parse_rating_list(std::string_view text, bool is_pitcher) {
  const std::span<const std::string_view> keys =
      is_pitcher ? std::span<const std::string_view>(kPitchingRatings)
                 : std::span<const std::string_view>(kHittingRatings);
  if (!text.empty() && text.front() == '{') return parse_object_form(text, keys);
  return parse_list_form(text, keys.size());
}

std::optional<std::size_t> rating_label_index(Position position, std::string_view label) {
  const auto labels = rating_labels(position);
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (labels[i] == label) return i;
  return std::nullopt;
}

// Gains at an index past the end are skipped. A gain of 3 at index 1 turns 55,61,48 into 55,64,48.
RatingList add_rating_gains(const RatingList& list, const RatingGains* gains) {
  RatingList out = list;
  if (gains == nullptr) return out;
  for (const auto& [index, gain] : *gains)
    if (index < out.size()) out[index] += gain;
  return out;
}

std::string_view roster_class(std::int64_t hs_class, std::int64_t year) {
  if (hs_class == year) return "IN";
  // Class 10 in year 12 gives 1, "SO". A class still ahead of the year gives a negative number and
  // falls to "--".
  switch (year - hs_class - 1) {
    case 0:
      return "FR";
    case 1:
      return "SO";
    case 2:
      return "JR";
    case 3:
      return "SR";
    default:
      return "--";
  }
}

// An empty list gives empty text, which parse_rating_list does not accept back.
std::string join_rating_list(const RatingList& list) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text.push_back(',');
    text.append(std::to_string(list[i]));
  }
  return text;
}

RatingList ratings_to_points(std::span<const std::int32_t> tenths) {
  RatingList points;
  points.reserve(tenths.size());
  for (const std::int32_t value : tenths) points.push_back(tenths_to_points(value));
  return points;
}

}  // namespace engine
