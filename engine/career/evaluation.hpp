#pragma once
// The athletic director's grade of one head coach's season: expectation, score, recruiting
// part, grade, security, coach points and outcome. Pure; the retirement draw is the caller's.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/career/career_types.hpp"
#include "engine/history/finish.hpp"

namespace engine::career {

// The recruiting part of a grade: the class signed the year before against the class the
// program's prestige order expected.
struct RecruitingPart {
  double value = 0;  // 4 log2(expected / actual), clamped to -6..6
  std::int64_t class_rank = 0;
  std::int64_t expected_class_rank = 0;
};

struct EvaluationInput {
  std::int64_t year = 0;     // Y
  std::uint32_t n = 0;       // programs in the league
  std::uint32_t field = 64;  // the national field
  bool coach_firing = true;
  std::int64_t prestige_before = 0;
  std::int64_t hire_prestige = 0;  // NULL already read as the current prestige
  std::int64_t hired_year = 0;     // NULL already read as Y
  std::optional<std::uint32_t> poll_rank;
  std::optional<std::int64_t> rpi_rank;
  history::Finish finish = history::Finish::None;
  // Present only when the class ranks of Y - 1 exist and he was hired before Y.
  std::optional<RecruitingPart> recruiting;
  std::span<const double> earlier_grades;  // at this program, newest first, at most three
  std::int64_t titles = 0;                 // national titles in the last five seasons under him
  bool user_coach = false;
};

struct EvaluationResult {
  double expectation = 0;
  double score = 0;
  std::optional<RecruitingPart> recruiting;
  double grade = 0;
  std::int32_t security = 0;
  std::int64_t seasons = 0;
  std::int64_t points = 0;
  bool fired = false;
};

// 4 log2(max(expected, 1) / max(actual, 1)) clamped to -6..6.
RecruitingPart recruiting_part(std::int64_t class_rank, std::int64_t expected_class_rank);

// Everything but the retirement draw: fired = security below 15 in his third season or later,
// for a computer coach or, with coach firing on, the user's coach.
EvaluationResult evaluate_season(const EvaluationInput& input);

// The yearly retirement chance of a computer coach: 0.04 for an original coach, else 0.01, plus
// 0.01 for each year beyond the ninth since his debut; at most 1.
double retirement_chance(bool original, std::int64_t year, std::int64_t debut);

// The first uniform draw of the coach's retirement stream (seed, retirement tag, year, coach).
double retirement_draw(std::uint64_t seed, std::int64_t year, std::int64_t coach_id);

// "fired" when fired; "kept" for the user's coach; otherwise "retired" when u < chance.
Outcome season_outcome(bool fired, bool user_coach, double u, double chance);

}  // namespace engine::career
