/*
 * Converts a wish between its Goal value, its stored text and the sentence shown. goal_text and
 * parse_goal must change together, or texts written by one are refused by the other. describe_wish
 * reads the stored text through parse_goal and falls back on goal_description for goals that do
 * not depend on the universe's naming.
 */
#include "engine/finance/booster_goal.hpp"

#include <charconv>

#include "engine/finance/facility_rules.hpp"

namespace engine::finance {
namespace {

std::optional<std::uint32_t> parse_wins(std::string_view tail) {
  // from_chars accepts no plus sign, so one is removed here; a second one fails the digit test.
  if (tail.starts_with('+')) tail.remove_prefix(1);
  if (tail.empty() || tail.front() < '0' || tail.front() > '9') return std::nullopt;
  std::uint32_t wins = 0;
  const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), wins);
  // Parsing stops at the first non-digit, so "40x" is refused because the end is not reached, and
  // 4294967296 because it overflows.
  if (error != std::errc() || end != tail.data() + tail.size()) return std::nullopt;
  return wins;
}

}  // namespace

std::string goal_text(const Goal& goal) {
  switch (goal.kind) {
    case GoalKind::Project:
      return "project:" + std::string(facility_kind_text(goal.facility));
    case GoalKind::ConferenceTitle:
      return "conference_title";
    case GoalKind::Postseason:
      return "postseason";
    case GoalKind::Cws:
      return "cws";
    case GoalKind::Wins:
      return "wins:" + std::to_string(goal.wins);
  }
  // A kind outside the enumerators is written as a text that parse_goal can still read.
  return "postseason";
}

std::string goal_description(const Goal& goal) {
  switch (goal.kind) {
    case GoalKind::Project:
      return "Build: " + std::string(facility_label(goal.facility));
    case GoalKind::ConferenceTitle:
      return "Win the conference";
    case GoalKind::Postseason:
      return "Make the NCAA tournament";
    case GoalKind::Cws:
      return "Reach Omaha";
    case GoalKind::Wins:
      return "Win " + std::to_string(goal.wins) + " games";
  }
  return "Make the NCAA tournament";
}

std::optional<std::string> describe_wish(std::string_view text, const universe::Naming& naming) {
  const std::optional<Goal> goal = parse_goal(text);
  if (!goal) return std::nullopt;
  if (goal->kind == GoalKind::Postseason) return "Make " + universe::with_the(naming.playoff);
  if (goal->kind == GoalKind::Cws) return "Reach " + naming.series_trip;
  return goal_description(*goal);
}

std::optional<Goal> parse_goal(std::string_view text) {
  // Only the first colon splits, so "wins:4:0" has the tail "4:0" and is refused. An unknown head
  // falls through to the whole-text comparisons, where no text has a colon, and gives none.
  if (const auto colon = text.find(':'); colon != std::string_view::npos) {
    const std::string_view head = text.substr(0, colon);
    const std::string_view tail = text.substr(colon + 1);
    if (head == "wins") {
      const auto wins = parse_wins(tail);
      return wins ? std::optional(Goal::wins_target(*wins)) : std::nullopt;
    }
    if (head == "project") {
      const auto kind = parse_facility_kind(tail);
      return kind ? std::optional(Goal::project(*kind)) : std::nullopt;
    }
  }
  if (text == "conference_title") return Goal::conference_title();
  if (text == "postseason") return Goal::postseason();
  if (text == "cws") return Goal::cws();
  return std::nullopt;
}

}  // namespace engine::finance
