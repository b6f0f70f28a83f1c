/*
 * Gathers one player's card by running the loaders over a single connection and joining what they
 * return. The player row is read first because its class, position and stored status steer the
 * later steps. Season lines come next, since their last year helps decide the shown status. That
 * status in turn decides whether a playing position, an overall and a rating history are filled
 * in.
 */
#include "app/profile/player_card.hpp"

#include <algorithm>

#include "app/stats/fielding_lines_store.hpp"
#include "app/stats/league_context_store.hpp"
#include "engine/class_label.hpp"
#include "engine/ratings.hpp"

namespace app::profile {
namespace {

// WAR and the FIP base of each season against the context of its year (zeros without one);
// WAR reads his whole fielding list, DH lines included.
void value_seasons(std::vector<PlayerSeasonLine>& seasons, const stats::ContextsByYear& contexts,
                   engine::Position listed,
                   const std::vector<engine::stats::FieldingLine>& fielding) {
  for (PlayerSeasonLine& line : seasons) {
    const auto found = contexts.find(line.year);
    const engine::stats::LeagueContext* context =
        found == contexts.end() ? nullptr : &found->second;
    line.war = engine::stats::player_season_war(context, line.year, line.program_id, listed,
                                                line.batting, line.pitching, fielding)
                   .war;
    // Outs divided by three are innings, so 600 outs with a constant of 3.1 give 620.0.
    line.fip_base = context ? line.pitching.outs * context->fip_constant / 3.0 : 0.0;
  }
}

}  // namespace

ShownStatus shown_status(std::string_view stored, std::int64_t hs_class, std::int64_t year,
                         std::optional<std::int64_t> last_season) {
  if (stored == "rostered") {
    // Tested before the class label: a rostered player of class 2030 shows as IN in 2030 and gets
    // a label from 2031 on.
    if (hs_class == year) return {"incoming", "IN"};
    return {"rostered", std::string(engine::class_label(year, hs_class))};
  }
  // A class of 2026 with a last season in 2030 is four years apart and shows as graduated; a last
  // season in 2029, or no season line, shows as left.
  if (stored == "departed") {
    // Compared as hs_class + 4 without overflowing on an extreme stored class.
    const bool graduated = last_season && hs_class <= *last_season && *last_season - hs_class == 4;
    return {graduated ? "graduated" : "left", "--"};
  }
  if (stored == "unsigned") return {"unsigned", "--"};
  // Any other stored text ends up here as a recruit instead of raising an error.
  return {"recruit", "--"};
}

PlayerCard build_player_card(db::Connection& connection, std::int64_t player_id,
                             std::int64_t year) {
  PlayerCard card;
  card.id = player_id;
  card.row = load_player_row(connection, player_id);
  const PlayerRow& row = card.row;
  card.seasons = load_player_seasons(connection, player_id, year, row.hs_class);
  const stats::ContextsByYear contexts = stats::load_league_contexts(connection, year);
  stats::FieldingByPlayer fielding = stats::load_fielding_lines(
      connection, stats::FieldingFilter::player(player_id), year, contexts);
  std::vector<engine::stats::FieldingLine> lines = std::move(fielding[player_id]);
  value_seasons(card.seasons, contexts, row.position, lines);
  // Erased only now because the WAR computed just above takes the designated-hitter lines into
  // account.
  std::erase_if(lines, [](const engine::stats::FieldingLine& line) {
    return line.position == engine::Position::DesignatedHitter;
  });
  card.fielding = std::move(lines);

  // Lines arrive in year order with the season in play appended, so the back one is his last
  // season.
  const std::optional<std::int64_t> last_season =
      card.seasons.empty() ? std::nullopt : std::optional(card.seasons.back().year);
  card.shown = shown_status(row.status, row.hs_class, year, last_season);
  // Tests the shown status, not the stored one: an incoming player is stored as rostered but gets
  // no playing position.
  if (card.shown.status == "rostered")
    card.playing =
        engine::playing_position(row.position, load_season_usage(connection, player_id, year));
  card.signing = load_signing(connection, player_id);
  card.booster = load_booster_link(connection, player_id);
  if (card.shown.status != "unsigned") {
    // Needs card.playing settled first: a rostered player is rated where he plays, the others at
    // their listed position.
    card.ovr = engine::overall_rating(card.playing.value_or(row.position), row.ratings);
    const bool departed = card.shown.status == "graduated" || card.shown.status == "left";
    card.rating_history = load_rating_history(
        connection, {player_id, row.position, row.hs_class, departed, year, *card.ovr, row.ratings},
        card.seasons);
  }
  card.games = load_game_log(connection, player_id, year);
  card.honors = load_honors(connection, player_id);
  return card;
}

}  // namespace app::profile
