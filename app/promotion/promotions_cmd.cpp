// promotions: the year's moves between tier conferences, tier by tier, and the conference the
// given program played in; each mover with the year's RPI rank and the regular season's, on which
// its place was set. Only reads; works in every save and phase.
#include "app/dispatch/command.hpp"
#include "app/promotion/promotions_store.hpp"
#include "app/promotion/tiers_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/rules_store.hpp"
#include "app/season/regular_season_rpi.hpp"
#include "app/season/seasons_store.hpp"

namespace app::promotion {
namespace {

using RankMap = std::map<std::int64_t, std::uint32_t>;

// `regular_ranks`: the RPI ranks of the regular season, which set the places the moves follow.
Json move_json(const ListedMove& move, const RankMap& regular_ranks) {
  Json json = Json::object();
  json["program_id"] = move.program_id;
  json["school"] = move.school;
  json["conf_w"] = move.conf_w;
  json["conf_l"] = move.conf_l;
  json["conf_rank"] = move.conf_rank;
  json["rpi_rank"] = or_null(move.rpi_rank);
  const auto regular = regular_ranks.find(move.program_id);
  json["regular_rpi_rank"] = regular == regular_ranks.end() ? Json(nullptr) : Json(regular->second);
  json["to"] = move.to_abbrev;
  return json;
}

Json promotions(OpenSave& save, const std::int64_t& program_id) {
  db::Connection& connection = save.connection;
  const std::int64_t year = save::load_game_row(connection).year;
  const auto positions = tier_ranks(connection);
  const auto tiers = load_tier_conferences(connection);
  std::vector<Json> promoted(tiers.size(), Json::array());
  std::vector<Json> relegated(tiers.size(), Json::array());
  const std::vector<ListedMove> moves = load_listed_moves(connection, year);
  const RankMap regular_ranks =
      moves.empty() ? RankMap{} : season::load_regular_season(connection, year).rpi_ranks;
  for (const ListedMove& move : moves) {
    std::size_t slot = 0;
    while (slot < tiers.size() && tiers[slot].id != move.from_conference_id) ++slot;
    if (slot == tiers.size()) continue;
    const auto to = positions.find(move.to_conference_id);
    const auto from = positions.find(move.from_conference_id);
    // A destination off the ladder counts as higher than any tier.
    const bool up = to == positions.end() || to->second < from->second;
    (up ? promoted : relegated)[slot].push_back(move_json(move, regular_ranks));
  }
  Json listed = Json::array();
  for (std::size_t slot = 0; slot < tiers.size(); ++slot) {
    if (promoted[slot].empty() && relegated[slot].empty()) continue;
    Json tier = Json::object();
    tier["conference_id"] = tiers[slot].id;
    tier["abbrev"] = tiers[slot].abbrev;
    tier["name"] = tiers[slot].name;
    tier["tier"] = tiers[slot].tier;
    tier["promoted"] = std::move(promoted[slot]);
    tier["relegated"] = std::move(relegated[slot]);
    listed.push_back(std::move(tier));
  }
  Json reply = Json::object();
  reply["moving"] = save::load_rules(connection).promotion;
  reply["home"] = or_null(season::season_conference(connection, program_id, year));
  reply["tiers"] = std::move(listed);
  return reply;
}

const dispatch::Command<"promotions"> promotions_cmd(dispatch::argument<std::int64_t>("programId"),
                                                     promotions);

}  // namespace
}  // namespace app::promotion
