/*
 * Turns a seeded list of programs into the stored brackets of one national round.
 * create_round_brackets takes the pairings from the engine, lets host_order adjust the first two
 * teams where hosting applies, and inserts each bracket; the stage text from round_stage is what
 * later finds the round again.
 */
#include "app/season/round_brackets.hpp"

#include <utility>

#include "app/budget/facility_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/brackets_store.hpp"
#include "engine/finance/facility_rules.hpp"

namespace app::season {

using engine::season::RoundKind;

// Cws leaves the switch for the shared return, so every path yields a stage.
std::string_view round_stage(RoundKind kind) {
  switch (kind) {
    case RoundKind::Regional:
      return "regional";
    case RoundKind::Super:
      return "super";
    case RoundKind::Cws:
      break;
  }
  return "cws";
}

bool meets_hosting_standard(db::Connection& connection, std::int64_t program, RoundKind kind) {
  using engine::finance::FacilityKind;
  // Facility age is measured against the save's current year, not a year chosen by the caller.
  const std::int64_t year = save::load_game_row(connection).year;
  const budget::AgedFacilities facilities = budget::load_facilities(connection, program, year);
  const auto& stadium = facilities[static_cast<std::size_t>(FacilityKind::Stadium)];
  const auto& field = facilities[static_cast<std::size_t>(FacilityKind::Field)];
  // A kind without a row reads as level 0 and so never meets the field condition.
  const bool field_ready = engine::finance::effective_level(field.level, field.age) >= 2;
  // The stadium counts by its plain level, without the age penalty the field takes: level 2 is
  // enough for a regional but not for a super.
  const std::uint8_t stadium_needed = kind == RoundKind::Regional ? 2 : 3;
  return field_ready && stadium.level >= stadium_needed;
}

std::vector<std::int64_t> host_order(db::Connection& connection, std::vector<std::int64_t> teams,
                                     RoundKind kind) {
  // `teams` must not be empty. The first seed keeps its place if it qualifies or if neither does;
  // otherwise {7, 9, 4} becomes {9, 7, 4}.
  if (meets_hosting_standard(connection, teams[0], kind)) return teams;
  if (teams.size() > 1 && meets_hosting_standard(connection, teams[1], kind))
    std::swap(teams[0], teams[1]);
  return teams;
}

void create_round_brackets(db::Transaction& transaction, std::int64_t year, RoundKind kind,
                           std::span<const std::int64_t> seeds, std::int64_t first_day,
                           bool hosting) {
  std::int64_t number = 0;
  for (auto& pod : engine::season::round_pairings(kind, seeds)) {
    std::vector<std::int64_t> teams = std::move(pod.teams);
    if (hosting && kind != RoundKind::Cws)
      teams = host_order(transaction.connection(), std::move(teams), kind);
    insert_bracket(transaction, year, {round_stage(kind), ++number, pod.format, first_day, teams});
  }
}

}  // namespace app::season
