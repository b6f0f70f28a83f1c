#pragma once
// The staff's automatic recruiting week for the player's program: free scouting on the most
// promising unscouted recruits, then every coach's free pitches on the recruits the recruiting
// AI would pursue, each pitch played out with safe cards. It does not end the week.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "engine/position.hpp"
#include "engine/recruiting/ai.hpp"
#include "engine/recruiting/recruit_rankings.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace app::recruiting {

struct AutoScoutEntry {
  std::int64_t recruit_id = 0;
  std::string name;
  engine::Position position = engine::Position::C;
  std::uint8_t stars = 0;
};

struct AutoPitchEntry {
  AutoScoutEntry recruit;
  std::string coach;
  std::int32_t gain = 0;
  std::uint32_t before = 0;  // the program's place in the recruit's race before the gain
  std::uint32_t after = 0;   // and just after it, as the board then shows it; 1 leads
};

struct AutoWeekReport {
  std::vector<AutoScoutEntry> scouted;
  std::vector<AutoPitchEntry> pitches;
};

struct ScoutCandidate {
  double score = 0.0;  // win chance x star value x need
  bool in_targets = false;
  std::size_t index = 0;  // in the snapshot's recruits
};

// Every recruit of the snapshot the program never scouted, in snapshot order; `board` is the
// program's AI board (one entry per recruit, in the same order).
std::vector<ScoutCandidate> scout_candidates(
    const engine::recruiting::RecruitingSnapshot& snapshot,
    const std::vector<engine::recruiting::AiCandidate>& board,
    const std::unordered_set<std::int64_t>& scouted,
    const std::unordered_set<std::int64_t>& targets, double expected_gain,
    std::uint32_t weeks_left);

// Targets first, then the higher score, then the better national rank.
void sort_scout_candidates(std::vector<ScoutCandidate>& candidates,
                           const engine::recruiting::RecruitRankings& ranks);

// "recruiting weeks are over" outside weeks 1 to 4 of recruiting, then "choose a program
// first". Each scouting report commits on its own and stays after a later failure; the pitch
// rows, their stars and the mark that the staff finished the week (staff_finished_store) are one
// transaction. Failures: AppError::db and the scouting errors.
AutoWeekReport auto_recruit_week(db::Connection& connection);

Json auto_week_report_json(const AutoWeekReport& report);

}  // namespace app::recruiting
