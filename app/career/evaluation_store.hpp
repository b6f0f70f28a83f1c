#pragma once
// What the Season Review's evaluation view reads: the head coach's evaluation of the year, the
// evaluated program's season, his recent grades there, the year's job offers and the coaching
// carousel. Reads only. Failures are AppError::db unless a reader says otherwise.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/career/career_types.hpp"
#include "engine/history/finish.hpp"

namespace app::career {

// One evaluations row as the view shows it.
struct EvaluationRecord {
  std::int64_t program_id = 0;
  double expectation = 0;
  double score = 0;
  std::optional<double> recruiting;  // none when NULL or not finite
  std::optional<std::int64_t> class_rank;
  std::optional<std::int64_t> expected_class_rank;
  double grade = 0;
  std::int64_t security = 0;
  std::int64_t seasons = 0;
  bool fired = false;
  std::int64_t points = 0;
};
// The coach's evaluation of `year`, or none.
std::optional<EvaluationRecord> find_evaluation(db::Connection& connection, std::int64_t coach_id,
                                                std::int64_t year);

// The evaluated program's school and season row of the year; a missing row is AppError::db.
struct EvaluatedSeason {
  std::string school;
  std::int64_t w = 0;
  std::int64_t l = 0;
  std::optional<std::int64_t> rpi_rank;
  engine::history::Finish finish = engine::history::Finish::None;
};
EvaluatedSeason load_evaluated_season(db::Connection& connection, std::int64_t program_id,
                                      std::int64_t year);

// The coach's grades at the program up to `year`, newest first (at most four), and the security
// of the evaluation before the newest (50 without one).
struct RecentGrades {
  std::vector<double> grades;
  std::int64_t security_before = 50;
};
RecentGrades load_recent_grades(db::Connection& connection, std::int64_t coach_id,
                                std::int64_t program_id, std::int64_t year);

// A job offer of the year with the offering program's figures.
struct OfferEntry {
  std::int64_t program_id = 0;
  std::string school;
  std::string nickname;
  std::string conference;
  std::int64_t prestige = 0;
  std::int32_t team_ovr = 0;
  std::int64_t w = 0;
  std::int64_t l = 0;
  engine::history::Finish finish = engine::history::Finish::None;
  engine::career::Departure opened = engine::career::Departure::Fired;  // retired or fired
  std::string status;
};
// The offers of `year`, most prestigious first, equal prestige by program id.
std::vector<OfferEntry> load_job_offers(db::Connection& connection, std::int64_t year);

// A coach who left a head-coaching post in the year.
struct CarouselEntry {
  std::int64_t program_id = 0;
  std::string school;
  std::int64_t prestige = 0;
  std::int64_t coach_id = 0;
  std::string coach;
  std::int64_t seasons = 0;
  engine::career::Departure departure = engine::career::Departure::Fired;
  bool yours = false;
};
// The year's departures, most prestigious program first, then by school in byte order; the
// head coach `coach_id` is listed as "left" when he was kept at a program other than
// `user_program`.
std::vector<CarouselEntry> load_carousel(db::Connection& connection, std::int64_t year,
                                         std::int64_t coach_id, std::int64_t user_program);

}  // namespace app::career
