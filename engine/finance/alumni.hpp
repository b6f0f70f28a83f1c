#pragma once
// The background line of a former player turned booster: his position, his years at the program
// and his best honour there ("Shortstop, 2027–30. Two-time All-American.").
#include <cstdint>
#include <span>
#include <string>

#include "engine/position.hpp"
#include "engine/stats/award_kind.hpp"

namespace engine::finance {

// One award a former player won at the program.
struct AlumniAward {
  std::string conference;  // the conference's abbreviation; empty for a national award
  std::int64_t year = 0;
  bool national = false;
  stats::AwardKind kind = stats::AwardKind::PlayerOfYear;
  std::uint8_t team = 1;  // the All-American team number
};

// The award's title: "National Player of the Year" or "{conf} Player of the Year" and so on;
// an All-American award always reads "All-American", an all-conference one "All-{conf}".
std::string award_title(const AlumniAward& award);

// How much one award counts when the honour to name is chosen (and in a career's honours).
std::int32_t honour_weight(const AlumniAward& award);

// "{position label}, {years}." and, with awards, " {prefix} {title}." for the best group of
// equal titles: the heaviest, ties to the larger group, then to the earlier one. Years read
// "2031", "2027–30", "2098–2101"; the prefix is the year of a single award, else "Two-time",
// "Three-time", "Four-time" or "{n}-time".
std::string alumni_background(Position position, std::int64_t first_year, std::int64_t last_year,
                              std::span<const AlumniAward> awards);

}  // namespace engine::finance
