/*
 * Computes a position's overall from a fixed weight table, and holds the training mean and the
 * grade texts. overall_rating does the weighted sum in whatever unit it is given;
 * whole_point_overall converts tenths to points first and then hands over to it, so both share one
 * size check.
 */
#include "engine/ratings.hpp"

#include <string>

#include "engine/internal_error.hpp"
#include "engine/numeric.hpp"
#include "engine/parse_error.hpp"

namespace engine {

namespace {

// Rows in position order; hitters over the hitting set, SP and RP over the pitching set.
constexpr std::array<std::array<int32_t, 8>, kPositionCount> kWeights = {{
    {25, 19, 14, 13, 17, 0, 0, 12},  // C
    {30, 22, 17, 15, 0, 16, 0, 0},   // 1B
    {26, 19, 14, 16, 0, 20, 0, 5},   // 2B
    {25, 18, 14, 16, 0, 17, 0, 10},  // SS
    {27, 20, 15, 13, 0, 15, 0, 10},  // 3B
    {28, 21, 16, 17, 0, 0, 14, 4},   // LF
    {25, 18, 14, 18, 0, 0, 20, 5},   // CF
    {28, 20, 15, 16, 0, 0, 14, 7},   // RF
    {36, 26, 20, 18, 0, 0, 0, 0},    // DH
    {8, 33, 19, 26, 14},             // SP
    {3, 33, 19, 30, 15},             // RP
}};

// The order must match the Grade enum, since grade_name and parse_grade cast between the index and
// the enum value.
constexpr std::array<std::string_view, 12> kGrades = {"A+", "A", "A-", "B+", "B", "B-",
                                                      "C+", "C", "C-", "D+", "D", "D-"};

}  // namespace

// Pitcher rows are padded with zeros to eight, so the row is cut to the set's size; overall_rating
// compares against that length.
std::span<const int32_t> overall_weights(Position position) {
  return std::span<const int32_t>(kWeights[position_index(position)]).first(rating_count(position));
}

int32_t overall_rating(Position position, std::span<const int32_t> ratings) {
  const auto weights = overall_weights(position);
  if (ratings.size() != weights.size())
    internal_error("wrong rating set for " + std::string(position_name(position)));
  int32_t sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) sum += ratings[i] * weights[i];
  // The weights sum to 100, so a sum of 6149 gives 61 and 6150 gives 62.
  return floor_div<int32_t>(sum + 50, 100);
}

int32_t whole_point_overall(Position position, std::span<const int32_t> tenths) {
  std::array<int32_t, 8> points{};
  const size_t n = std::min(tenths.size(), points.size());
  for (size_t i = 0; i < n; ++i) points[i] = tenths_to_points(tenths[i]);
  // A longer list than any set still reaches overall_rating's check.
  if (tenths.size() > points.size()) return overall_rating(position, tenths);
  // A short list keeps its own length n instead of passing as padded with zeros, so overall_rating
  // rejects it.
  return overall_rating(position, std::span<const int32_t>(points).first(n));
}

// Sorts a copy, leaving the caller's values as they are. The values 60 and 50 give 110 / 4 = 27.5,
// returned as 27; an empty list gives 0, raised to 20.
int32_t top_four_mean(std::span<const int32_t> values) {
  std::vector<int32_t> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  int64_t sum = 0;
  for (size_t i = 0; i < sorted.size() && i < 4; ++i) sum += sorted[i];
  const double mean = static_cast<double>(sum) / 4.0;
  return static_cast<int32_t>(std::clamp(mean, 20.0, 80.0));
}

std::string_view grade_name(Grade grade) { return kGrades[static_cast<size_t>(grade)]; }

Grade parse_grade(std::string_view text) {
  for (size_t i = 0; i < kGrades.size(); ++i)
    if (kGrades[i] == text) return static_cast<Grade>(i);
  throw ParseError("unknown grade: " + std::string(text));
}

}  // namespace engine
