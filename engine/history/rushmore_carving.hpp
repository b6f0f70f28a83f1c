#pragma once
// What one carving of a mountain changes: kept picks first, then the best qualifying
// candidates that are neither barred nor picked, four faces at most; every newly carved face
// paired with the weakest face that left in its place.
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/history/rushmore_types.hpp"

namespace engine::history {

inline constexpr std::size_t kMountainFaces = 4;

// A face standing on a mountain; picked while `picked_by` is set.
struct MountainFace {
  std::int64_t player_id = 0;
  std::optional<std::int64_t> picked_by;
  bool operator==(const MountainFace&) const = default;
};

// An automatic face needs two seasons and 3.0 WAR in the scope (NaN never qualifies).
inline bool qualifies_for_face(const RushmoreCandidate& candidate) {
  return candidate.seasons >= 2 && candidate.war >= 3.0;
}

struct Arrival {
  std::int64_t player_id = 0;
  std::optional<std::int64_t> replaced_id;  // the departure paired with it, if any
  bool operator==(const Arrival&) const = default;
};

struct CarvingPlan {
  std::vector<std::int64_t> departures;  // in the faces' order
  std::vector<Arrival> arrivals;         // best score first
  bool changes() const { return !departures.empty() || !arrivals.empty(); }
};

// The carving of one mountain: `candidates` in rank order, `faces` in the order read (year,
// then player id), `barred` the players a pick displaced from this mountain. Nothing changes
// when the new mountain holds the same players as the faces, in whatever order.
CarvingPlan plan_carving(std::span<const RushmoreCandidate> candidates,
                         std::span<const MountainFace> faces, const std::set<std::int64_t>& barred);

}  // namespace engine::history
