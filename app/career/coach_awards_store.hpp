#pragma once
// The coach_awards table: each year's coach of the year, national and per conference, with the
// finalists. Writers run inside the caller's transaction. Failures are AppError::db.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/career/coach_awards.hpp"

namespace app::career {

// One candidate per evaluation of `year` whose program played a game that season, with the
// program's current conference.
std::vector<engine::career::AwardCandidate> load_award_candidates(db::Connection& connection,
                                                                  std::int64_t year);

// The year's rows replaced by `rows`.
void replace_coach_awards(db::Transaction& transaction, std::int64_t year,
                          std::span<const engine::career::CoachAwardRow> rows);

// One coach-of-the-year win; `conference` is the abbreviation, none for the national award.
struct CoachHonor {
  std::int64_t year = 0;
  std::int64_t program_id = 0;
  std::string school;
  std::optional<std::string> conference;
};

// The coach's rank-1 awards, newest year first, within a year the national one first.
std::vector<CoachHonor> load_coach_honors(db::Connection& connection, std::int64_t coach_id);

// A coach-of-the-year winner or finalist as the award ceremony shows him, with his program's
// season of that year.
struct CeremonyCoach {
  std::optional<std::int64_t> conference_id;  // none for the national award
  std::int64_t rank = 1;
  std::int64_t coach_id = 0;
  std::string name;
  std::int64_t program_id = 0;
  std::string school;
  std::string nickname;
  std::string primary_color;
  std::string secondary_color;
  std::int64_t w = 0;
  std::int64_t l = 0;
  std::optional<std::int64_t> rpi_rank;
  std::string finish;                     // as stored
  std::optional<std::int64_t> poll_rank;  // the preseason poll of that year
};

// The year's national rows, then those of the conference, each by rank.
std::vector<CeremonyCoach> load_ceremony_coaches(db::Connection& connection, std::int64_t year,
                                                 std::int64_t conference_id);

}  // namespace app::career
