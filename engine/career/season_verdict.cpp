/*
 * Joins the grade's band with the season goal, so a good grade can't hide a missed goal.
 * Postseason goals compare finishes; an RPI goal compares ranks and fails without one.
 */
#include "engine/career/season_verdict.hpp"

#include <algorithm>

namespace engine::career {
namespace {

using history::Finish;

// The finish a postseason goal asks for; none for an RPI goal.
std::optional<Finish> goal_finish(GoalKind kind) {
  switch (kind) {
    case GoalKind::Omaha:
      return Finish::Cws;
    case GoalKind::Super:
      return Finish::Super;
    case GoalKind::Tournament:
      return Finish::Regional;
    case GoalKind::Rpi:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool mandate_met(const SeasonGoal& goal, Finish finish, std::optional<std::int64_t> rpi) {
  if (const auto asked = goal_finish(goal.kind)) return finish >= *asked;
  return rpi.has_value() && *rpi <= static_cast<std::int64_t>(goal.rpi);
}

Verdict season_verdict(double grade, const SeasonGoal& goal, Finish finish,
                       std::optional<std::int64_t> rpi) {
  const Verdict band = verdict_of(grade);
  if (mandate_met(goal, finish, rpi)) return band;
  // Verdict runs from best to worst, so max picks the worse: a grade of 10 with the goal missed
  // becomes FellShort, while Failed stays Failed.
  return std::max(band, Verdict::FellShort);
}

}  // namespace engine::career
