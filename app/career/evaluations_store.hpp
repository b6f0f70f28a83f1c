#pragma once
// The evaluations table and what the yearly evaluation reads about coaches and seasons. Writers
// run inside the caller's transaction. Failures are AppError::db.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/career/career_types.hpp"
#include "engine/career/evaluation.hpp"

namespace app::career {

// A head coach with a program, his career columns as stored.
struct HeadCoach {
  std::int64_t coach_id = 0;
  std::int64_t program_id = 0;
  std::optional<std::int64_t> hired_year;
  std::optional<std::int64_t> hire_prestige;
  std::optional<std::int64_t> debut;
  bool original = false;
  std::int64_t prestige = 0;  // the program's current prestige
};

// Every head coach that has a program, in coach id order.
std::vector<HeadCoach> load_head_coaches(db::Connection& connection);

// What a program's season row of the year tells the evaluation.
struct SeasonForEvaluation {
  std::int64_t prestige_before = 0;
  std::optional<std::int64_t> rpi_rank;
  std::string finish;  // as stored
};

// Program id -> its season row of `year`.
std::map<std::int64_t, SeasonForEvaluation> load_evaluation_seasons(db::Connection& connection,
                                                                    std::int64_t year);

// Program id -> its place (1 the first) among the programs with a season row of `year`, by
// prestige before the season descending, equal prestige by the lower id: the class rank its
// prestige asks for.
std::map<std::int64_t, std::int64_t> expected_class_ranks(db::Connection& connection,
                                                          std::int64_t year);

std::int64_t count_programs(db::Connection& connection);

// The coach's grades at the program before `year`, newest first, at most three.
std::vector<double> earlier_grades(db::Connection& connection, std::int64_t coach_id,
                                   std::int64_t program_id, std::int64_t year);

// The program's national titles in the five seasons up to `year`, from `hired_year` on.
std::int64_t recent_titles(db::Connection& connection, std::int64_t program_id, std::int64_t year,
                           std::int64_t hired_year);

// One evaluations row.
struct EvaluationRow {
  std::int64_t coach_id = 0;
  std::int64_t year = 0;
  std::int64_t program_id = 0;
  engine::career::EvaluationResult result;
  engine::career::Outcome outcome = engine::career::Outcome::Kept;
};
void insert_evaluation(db::Transaction& transaction, const EvaluationRow& row);

// The user's firing of `year` at `program_id` becomes "kept".
void withdraw_firing(db::Transaction& transaction, std::int64_t year, std::int64_t program_id);

// The program the coach was evaluated at in `year`, or none.
std::optional<std::int64_t> evaluated_program(db::Connection& connection, std::int64_t coach_id,
                                              std::int64_t year);

// The security of the coach's latest evaluation at the program, or none.
std::optional<std::int64_t> latest_security(db::Connection& connection, std::int64_t coach_id,
                                            std::int64_t program_id);

// The coach's reputation: the weighted mean of his last five evaluation scores (0 without any).
double recent_scores(db::Connection& connection, std::int64_t coach_id);

}  // namespace app::career
