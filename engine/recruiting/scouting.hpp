#pragma once
// What a program sees of a recruit it has not scouted: ranges drawn from the save seed, so
// they never change between calls. Pure.
#include <cstdint>
#include <span>
#include <vector>

namespace engine::recruiting {

// Both ends inclusive, whole points.
struct RatingRange {
  std::int32_t lo = 0;
  std::int32_t hi = 0;
  bool operator==(const RatingRange&) const = default;
};

struct ScoutingView {
  RatingRange ovr;                   // hi = lo + 4; holds the true overall
  std::vector<RatingRange> ratings;  // one per rating of his set, in set order
};

// The overall the public sees: clamp(overall - (hash mod 11), 20, 70), never above the
// true overall (whole points, 20-80). The public ranking of a class starts from it.
std::int32_t public_overall(std::uint64_t seed, std::int64_t recruit_id, std::int32_t overall);

// `overall` and `ratings` in whole points; the overall must lie in 20-80 (every stored
// rating does), else InternalError.
ScoutingView scouting_view(std::uint64_t seed, std::int64_t recruit_id, std::int32_t overall,
                           std::span<const std::int32_t> ratings);

// A program around a recruit, as the desk lists them.
struct DistanceRecord {
  std::int64_t id = 0;  // program id
  double miles = 0;
  std::uint64_t key = 0;
};

// Stable: miles ascending (IEEE total order), then key, then id.
void sort_recruit_refs(std::vector<const DistanceRecord*>& records);

}  // namespace engine::recruiting
