// conference_revenue_review: what a program's conference is worth after the season just played;
// null until the program has a season row of the year. Only reads.
#include "app/dispatch/command.hpp"
#include "app/promotion/conference_summary_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/finance/yearly_books.hpp"

namespace app::promotion {
namespace {

Json conference_revenue_review(OpenSave& save, const std::int64_t& program_id) {
  db::Connection& connection = save.connection;
  const std::int64_t year = save::load_game_row(connection).year;
  const auto conference = conference_after_season(connection, program_id, year);
  if (!conference) return nullptr;
  const MemberPrestige members = load_member_prestige(connection, conference->id, year);
  Json reply = Json::object();
  reply["conference_id"] = conference->id;
  reply["conference"] = conference->name.abbrev;
  reply["name"] = conference->name.name;
  reply["members"] = members.members;
  reply["average_prestige"] = members.average;
  reply["starting_average_prestige"] = or_null(members.starting_average);
  reply["projected_payout"] = engine::finance::conference_payout(members.average);
  reply["previous_payout"] = or_null(booked_conference_payout(connection, program_id, year - 1));
  return reply;
}

const dispatch::Command<"conference_revenue_review"> conference_revenue_review_cmd(
    dispatch::argument<std::int64_t>("programId"), conference_revenue_review);

}  // namespace
}  // namespace app::promotion
