#pragma once
// The rating scale and what is computed from it. Ratings are kept in tenths of a point,
// 200 to 800, and shown as whole points (tenths_to_points in numeric.hpp). A hitter carries
// the eight hitting ratings, a pitcher the five pitching ratings, always in set order.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>
#include <vector>

#include "engine/position.hpp"

namespace engine {

inline constexpr int32_t kRatingMin = 200;
inline constexpr int32_t kRatingMax = 800;

inline constexpr std::array<std::string_view, 8> kHittingRatings = {
    "contact", "power", "eye", "speed", "c_glove", "if_glove", "of_glove", "arm"};
inline constexpr std::array<std::string_view, 5> kPitchingRatings = {"stamina", "fastball",
                                                                     "offspeed", "control", "iq"};

// The names the interface shows and the training rows store, in set order.
inline constexpr std::array<std::string_view, 8> kHittingRatingLabels = {
    "Contact", "Power", "Eye", "Speed", "C Glove", "IF Glove", "OF Glove", "Arm"};
inline constexpr std::array<std::string_view, 5> kPitchingRatingLabels = {
    "Stamina", "Fastball", "Offspeed", "Control", "IQ"};

// 8 for hitters, 5 for pitchers.
constexpr size_t rating_count(Position position) {
  return is_pitcher(position) ? kPitchingRatings.size() : kHittingRatings.size();
}

// The keys (column names) and labels of the position's set, in set order.
constexpr std::span<const std::string_view> rating_keys(Position position) {
  if (is_pitcher(position)) return kPitchingRatings;
  return kHittingRatings;
}
constexpr std::span<const std::string_view> rating_labels(Position position) {
  if (is_pitcher(position)) return kPitchingRatingLabels;
  return kHittingRatingLabels;
}

// The position's overall weights in set order (rating_count(position) values, summing to 100).
std::span<const int32_t> overall_weights(Position position);

// Weighted mean of the ratings, rounded half up: floor((sum + 50) / 100), in the unit of the
// ratings given (tenths in, tenths out). A list that is not the position's set throws
// InternalError "wrong rating set for {code}".
int32_t overall_rating(Position position, std::span<const int32_t> ratings);

// The overall of ratings in tenths, computed from their whole-point values.
int32_t whole_point_overall(Position position, std::span<const int32_t> tenths);

// A player as the overall ordering sees him: a position and ratings in tenths.
template <class P>
concept RatedPlayer = requires(const P& player) {
  { player.position } -> std::convertible_to<Position>;
  std::span<const int32_t>(player.ratings);
};

// True when a sorts before b: b's whole-point overall is strictly lower than a's.
template <RatedPlayer P>
bool compare_overall(const P& a, const P& b) {
  return whole_point_overall(b.position, b.ratings) < whole_point_overall(a.position, a.ratings);
}

// Best whole-point overall first; equal overalls keep their input order.
template <RatedPlayer P>
void sort_by_overall(std::vector<P>& players) {
  std::vector<int32_t> overall;
  overall.reserve(players.size());
  for (const auto& player : players)
    overall.push_back(whole_point_overall(player.position, player.ratings));
  std::vector<size_t> order(players.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return overall[b] < overall[a]; });
  std::vector<P> sorted;
  sorted.reserve(players.size());
  for (size_t i : order) sorted.push_back(std::move(players[i]));
  players = std::move(sorted);
}

// The staff value of training and development: the four best values (whole points) summed
// and divided by 4 even when there are fewer, clamped to 20-80 and truncated.
int32_t top_four_mean(std::span<const int32_t> values);

// Potential grades, best first. Growth formulas use (12 - index).
enum class Grade : uint8_t {
  APlus,
  A,
  AMinus,
  BPlus,
  B,
  BMinus,
  CPlus,
  C,
  CMinus,
  DPlus,
  D,
  DMinus
};

constexpr int32_t grade_index(Grade grade) { return static_cast<int32_t>(grade); }

// The stored text: "A+", "A", ..., "D-".
std::string_view grade_name(Grade grade);

// Exact match; otherwise throws ParseError "unknown grade: {text}".
Grade parse_grade(std::string_view text);

}  // namespace engine
