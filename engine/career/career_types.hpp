#pragma once
// The values a coaching career is told in: how a season's evaluation ended, the bands of
// security and grade, the season goal the athletic director sets and the pace toward it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::career {

// evaluations.outcome: "kept", "fired", "retired".
enum class Outcome : std::uint8_t { Kept, Fired, Retired };
std::string_view outcome_text(Outcome outcome);

// The band of a security value: "secure" (60 and up), "stable" (35-59), "hot_seat" (15-34),
// "danger" (below 15, where an evaluation fires).
enum class Security : std::uint8_t { Secure, Stable, HotSeat, Danger };
Security security_band(std::int64_t security);
std::string_view security_text(Security band);

// The band of a grade: "exceeded" (8 and up), "met" (-4 to 8), "fell_short" (-12 to -4),
// "failed" (below -12).
enum class Verdict : std::uint8_t { Exceeded, Met, FellShort, Failed };
Verdict verdict_of(double grade);
std::string_view verdict_text(Verdict verdict);

// "omaha" (the final eight), "super" (the super regionals), "tournament" (the national field),
// "rpi" (finishing at or above an RPI rank).
enum class GoalKind : std::uint8_t { Omaha, Super, Tournament, Rpi };
std::string_view goal_kind_text(GoalKind kind);

struct SeasonGoal {
  GoalKind kind = GoalKind::Rpi;
  std::uint32_t rpi = 1;  // the target rank for Rpi, the rank that gave the kind otherwise

  friend bool operator==(const SeasonGoal&, const SeasonGoal&) = default;
};

// "ahead", "on_track", "behind".
enum class Pace : std::uint8_t { Ahead, OnTrack, Behind };
std::string_view pace_text(Pace pace);

// Why a coach's time at a program ended: "fired", "retired", "left" (took another job).
enum class Departure : std::uint8_t { Fired, Retired, Left };
std::string_view departure_text(Departure departure);

}  // namespace engine::career
