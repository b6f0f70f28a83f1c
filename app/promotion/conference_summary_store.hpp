#pragma once
// The reads behind the conference summary and the revenue review: every conference's names,
// the season just played per conference and the membership of the season to come (today's, with
// the year's recorded promotions and relegations applied: during Season Review they are decided
// but not yet carried out, and the next books pay by them). Failures are AppError::db.
#include <cstdint>
#include <map>
#include <optional>

#include "app/db/connection.hpp"
#include "engine/history/finish.hpp"
#include "engine/promotion/conference_ranks.hpp"

namespace app::promotion {

// Every conference: id -> (abbreviation, name).
std::map<std::int64_t, engine::promotion::ConferenceName> load_conference_names(
    db::Connection& connection);

// One conference's season of `year`: its season rows' prestige at the start, how many reached the
// national tournament, how many the final site, and the best finish.
struct SeasonTally {
  engine::promotion::PrestigeTally prestige;
  std::int64_t bids = 0;
  std::int64_t omaha = 0;
  engine::history::Finish best = engine::history::Finish::None;
};

// The season rows of `year` by the conference they were played in (a row without one counts in
// its program's current conference).
std::map<std::int64_t, SeasonTally> load_season_tallies(db::Connection& connection,
                                                        std::int64_t year);

// Next season's members (after the moves recorded for `year`) and their prestige today, by
// conference.
std::map<std::int64_t, engine::promotion::PrestigeTally> load_member_tallies(
    db::Connection& connection, std::int64_t year);

// A program's conference next season, only when it has a season row of `year`.
struct ConferenceRef {
  std::int64_t id = 0;
  engine::promotion::ConferenceName name;
};
std::optional<ConferenceRef> conference_after_season(db::Connection& connection,
                                                     std::int64_t program_id, std::int64_t year);

// A conference's members next season: their number, mean prestige today, and the mean prestige
// their season rows of `year` started with (none unless every member has one).
struct MemberPrestige {
  std::int64_t members = 0;
  double average = 0;
  std::optional<double> starting_average;
};
MemberPrestige load_member_prestige(db::Connection& connection, std::int64_t conference_id,
                                    std::int64_t year);

// The conference line of a program's books of `year`; none without books.
std::optional<std::int64_t> booked_conference_payout(db::Connection& connection,
                                                     std::int64_t program_id, std::int64_t year);

}  // namespace app::promotion
