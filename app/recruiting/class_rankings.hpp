#pragma once
// The national table of the current year's signed classes: every program with its signees by
// stars, their average, the best of them and points that weigh each signee by his national
// rank as the board ranks the class now. Only reads; needs no program and no phase.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "engine/recruiting/recruit_rankings.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace app::recruiting {

struct ClassRanking {
  std::int64_t program_id = 0;
  std::string school;
  std::string conference;  // "" when the conference is not found
  std::uint64_t rank = 0;
  double exact_points = 0.0;  // orders the table; shown rounded
  std::uint64_t signees = 0;
  std::array<std::uint64_t, 5> by_stars{};  // index 0: one star ... index 4: five stars
  double avg_stars = 0.0;
  std::optional<std::string> best;
  std::optional<std::int64_t> best_id;
};

// Conference abbreviations by program: program id -> conference id -> abbreviation.
struct ConferenceNames {
  std::map<std::int64_t, std::int64_t> conference_of;
  std::map<std::int64_t, std::string> abbrev;
};

// One unranked entry per snapshot program, in program order. `signees` holds, per program
// index, the indices of its signed recruits in ascending id.
std::vector<ClassRanking> class_ranking_points(
    const engine::recruiting::RecruitingSnapshot& snapshot,
    const std::vector<std::vector<std::size_t>>& signees,
    const engine::recruiting::RecruitRankings& ranks, const ConferenceNames& conferences);

// The ranked table. Failures: AppError::db.
std::vector<ClassRanking> class_rankings(db::Connection& connection);

Json class_rankings_json(const std::vector<ClassRanking>& table);

}  // namespace app::recruiting
