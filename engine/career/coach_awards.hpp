#pragma once
// Coach of the year: the coaches whose seasons beat their expectation by the most, nationally
// (five places) and in each conference (three places).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::career {

struct AwardCandidate {
  std::int64_t coach_id = 0;
  std::int64_t program_id = 0;
  std::int64_t conference_id = 0;
  double margin = 0;  // score - expectation
  double score = 0;
};

struct CoachAwardRow {
  std::optional<std::int64_t> conference_id;  // none: the national award
  std::int64_t rank = 0;                      // 1 the winner
  std::int64_t coach_id = 0;
  std::int64_t program_id = 0;

  friend bool operator==(const CoachAwardRow&, const CoachAwardRow&) = default;
};

// The national rows (ranks 1-5), then each conference's (ranks 1-3) in ascending conference id,
// each scope in the order margin descending, score descending, coach id ascending (reals in
// total order).
std::vector<CoachAwardRow> select_coach_awards(std::span<const AwardCandidate> candidates);

}  // namespace engine::career
