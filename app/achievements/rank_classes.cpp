/*
 * Scores each program's signings of a year by national rank, sums them per program and turns the
 * sorted sums into places from 1 up. Nothing is stored here.
 */
#include "app/achievements/rank_classes.hpp"

#include <utility>
#include <vector>

#include "engine/season/value_order.hpp"

namespace app::achievements {

// Ranks of 1 and below all score 100. For rank 6 the exponent is 5, binary 101: the loop
// multiplies in base^1, skips base^2 and multiplies in base^4.
double class_points(std::int64_t national_rank) {
  std::uint64_t exponent = national_rank > 1 ? static_cast<std::uint64_t>(national_rank - 1) : 0;
  double base = 0.997;
  double power = 1.0;
  while (exponent != 0) {
    if (exponent & 1) power *= base;
    base *= base;
    exponent >>= 1;
  }
  return 100.0 * power;
}

std::map<std::int64_t, int> rank_classes(db::Connection& connection, std::int64_t year) {
  std::map<std::int64_t, double> scores;
  {
    // The fixed row order matters: floating-point sums can differ in the last bits when added in
    // another order, which could split or create ties.
    auto signings = connection.cached(
        "SELECT c.program_id, p.national_rank FROM commitments c JOIN players p ON p.id = "
        "c.recruit_id "
        "WHERE c.year = ?1 AND p.national_rank IS NOT NULL ORDER BY c.recruit_id");
    signings->bind(1, year);
    while (signings->step())
      scores[signings->column_int(0)] += class_points(signings->column_int(1));
  }
  // Without this return, a year with no ranked signings would still rank all programs on scores of
  // zero.
  if (scores.empty()) return {};

  std::vector<std::pair<std::int64_t, double>> order;
  {
    auto programs = connection.cached("SELECT id FROM programs");
    while (programs->step()) {
      const std::int64_t id = programs->column_int(0);
      auto found = scores.find(id);
      // Programs without a ranked signing take part with 0.0, so they get a place behind those
      // that scored.
      order.emplace_back(id, found == scores.end() ? 0.0 : found->second);
    }
  }
  engine::season::sort_scores_desc(order);
  std::map<std::int64_t, int> ranks;
  for (std::size_t place = 0; place < order.size(); ++place)
    ranks[order[place].first] = static_cast<int>(place + 1);
  return ranks;
}

}  // namespace app::achievements
