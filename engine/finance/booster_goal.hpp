#pragma once
// A booster's wish: what he wants the program to reach. Stored as a short text ("project:field",
// "wins:40", "cws") and shown as a sentence ("Build: Field and Lighting", "Win 40 games").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/finance/facility_kind.hpp"
#include "engine/universe/naming.hpp"

namespace engine::finance {

enum class GoalKind : std::uint8_t { Project, ConferenceTitle, Postseason, Cws, Wins };

struct Goal {
  GoalKind kind = GoalKind::Postseason;
  FacilityKind facility = FacilityKind::Stadium;  // meaningful for a project only
  std::uint32_t wins = 0;                         // meaningful for a wins target only

  static Goal project(FacilityKind facility) { return {GoalKind::Project, facility, 0}; }
  static Goal conference_title() { return {GoalKind::ConferenceTitle}; }
  static Goal postseason() { return {GoalKind::Postseason}; }
  static Goal cws() { return {GoalKind::Cws}; }
  static Goal wins_target(std::uint32_t wins) {
    return {GoalKind::Wins, FacilityKind::Stadium, wins};
  }

  friend bool operator==(const Goal&, const Goal&) = default;
};

// The stored text: "project:{kind}", "conference_title", "postseason", "cws", "wins:{n}".
std::string goal_text(const Goal& goal);

// The display text: "Build: {label}", "Win the conference", "Make the NCAA tournament",
// "Reach Omaha", "Win {n} games". Fixed texts, whatever the universe's naming.
std::string goal_description(const Goal& goal);

// The display text of a stored wish in a save's universe: the postseason and cws goals take the
// naming's playoff and series_trip titles ("Make the {playoff}", "Reach {series_trip}"), the
// others read as goal_description. None when the text is no goal.
std::optional<std::string> describe_wish(std::string_view text, const universe::Naming& naming);

// Reads a stored text back; exact and case-sensitive. A wins target is an optional '+' and one
// or more digits, at most 4294967295; a project names one of the five facility kinds. Any other
// text gives none.
std::optional<Goal> parse_goal(std::string_view text);

}  // namespace engine::finance
