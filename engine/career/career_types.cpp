/*
 * Turns the career enums into their stored words and sorts raw numbers into bands. Each word is
 * found by using the enum's value as an array index, so a table and its enum must keep the same
 * order and length. The band functions test from the top down and return at the first lower bound
 * reached.
 */
#include "engine/career/career_types.hpp"

#include <array>
#include <cstddef>

namespace engine::career {
namespace {

template <class Enum, std::size_t N>
std::string_view text_of(const std::array<std::string_view, N>& texts, Enum value) {
  // The index is unchecked, so the value must be a declared enumerator.
  return texts[static_cast<std::size_t>(value)];
}

constexpr std::array<std::string_view, 3> kOutcomes = {"kept", "fired", "retired"};
constexpr std::array<std::string_view, 4> kSecurity = {"secure", "stable", "hot_seat", "danger"};
constexpr std::array<std::string_view, 4> kVerdicts = {"exceeded", "met", "fell_short", "failed"};
constexpr std::array<std::string_view, 4> kGoals = {"omaha", "super", "tournament", "rpi"};
constexpr std::array<std::string_view, 3> kPaces = {"ahead", "on_track", "behind"};
constexpr std::array<std::string_view, 3> kDepartures = {"fired", "retired", "left"};

}  // namespace

std::string_view outcome_text(Outcome outcome) { return text_of(kOutcomes, outcome); }
std::string_view security_text(Security band) { return text_of(kSecurity, band); }
std::string_view verdict_text(Verdict verdict) { return text_of(kVerdicts, verdict); }
std::string_view goal_kind_text(GoalKind kind) { return text_of(kGoals, kind); }
std::string_view pace_text(Pace pace) { return text_of(kPaces, pace); }
std::string_view departure_text(Departure departure) { return text_of(kDepartures, departure); }

// Bounds belong to the higher band: 35 is Stable, 34 is HotSeat.
Security security_band(std::int64_t security) {
  if (security >= 60) return Security::Secure;
  if (security >= 35) return Security::Stable;
  if (security >= 15) return Security::HotSeat;
  return Security::Danger;
}

// A grade of -4 is still Met, while -4.1 is FellShort.
Verdict verdict_of(double grade) {
  if (grade >= 8) return Verdict::Exceeded;
  if (grade >= -4) return Verdict::Met;
  if (grade >= -12) return Verdict::FellShort;
  return Verdict::Failed;
}

}  // namespace engine::career
