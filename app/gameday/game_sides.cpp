/*
 * Builds the two Sides a game is played with from rosters, saved cards, recent workloads and the
 * player's pick. prepare_game_sides loads these into one SideContext, then has side_with_pick
 * build the away side and the home side from it. side_with_pick looks up the program's share, adds
 * the pick if the program is the player's, and passes the engine's result through side_or_refusal,
 * which turns a refusal into an exception.
 */
#include "app/gameday/game_sides.hpp"

#include <algorithm>

#include "app/error.hpp"
#include "app/lineup/lineup_store.hpp"
#include "app/lineup/workload_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/sim/lineup.hpp"
#include "engine/sim/side_builder.hpp"

namespace app::gameday {
namespace {

using namespace engine::sim;

// The pick's order by hitter index, checked like any lineup.
std::vector<LineupSpot> picked_order(const Roster& roster, const std::vector<Slot>& order) {
  std::vector<LineupSpot> spots;
  for (const Slot& slot : order) {
    // Spots hold indexes into roster.hitters, so they mean something only together with this
    // roster. The lookup comes before the lineup rules, so an unknown player is the refusal given
    // when both fail.
    const auto hitter = index_of_player<Hitter>(roster.hitters, slot.player_id);
    if (!hitter) throw AppError::fixed(kNotOnRoster);
    spots.push_back({*hitter, slot.position});
  }
  if (const auto broken = validate_lineup(order)) throw AppError::fixed(*broken);
  return spots;
}

}  // namespace

Side side_or_refusal(std::variant<Side, std::string_view> built) {
  if (const auto* refusal = std::get_if<std::string_view>(&built)) throw AppError::fixed(*refusal);
  return std::get<Side>(std::move(built));
}

Side side_with_pick(const SideContext& context, std::int64_t program) {
  const auto roster = context.rosters.find(program);
  if (roster == context.rosters.end()) throw AppError::fixed(kNoRoster);

  SidePicks picks;
  if (context.pick && context.player_program == program) {
    picks.starter = context.pick->starter;
    // A pick without an order leaves picks.order unset and hands over only the starter.
    if (context.pick->order) picks.order = picked_order(roster->second, *context.pick->order);
  }
  const auto card = context.cards.find(program);
  const SideDay day{context.pitch_counts, context.batting_usage, context.day, context.regular};
  return side_or_refusal(build_side(
      roster->second, card == context.cards.end() ? nullptr : &card->second, day, picks));
}

std::array<Side, 2> prepare_game_sides(db::Connection& connection, const season::DayGame& game,
                                       std::int32_t day, std::optional<std::int64_t> player_program,
                                       const std::optional<lineup::Pregame>& pick) {
  const save::GameRow row = save::load_game_row(connection);
  SideContext context;
  context.rosters = lineup::load_rostered_players(connection, game.away_id);
  for (auto& [program, roster] : lineup::load_rostered_players(connection, game.home_id))
    context.rosters.insert_or_assign(program, std::move(roster));
  context.player_program = player_program;
  context.pick = pick;
  // Both rosters must be in the context by now, as the cards are loaded against them.
  context.cards = lineup::load_valid_cards(connection, context.rosters);
  // Only the two rosters' workloads are ever looked up.
  const lineup::ProgramPair programs = std::array{game.away_id, game.home_id};
  // Day 20 reads from day 14 on.
  context.pitch_counts = lineup::load_recent_pitch_counts(connection, row.year, day - 6, programs);
  context.batting_usage =
      lineup::load_recent_batting_usage(connection, row.year, day - 6, programs);
  context.day = day;
  context.regular = game.stage == "regular";
  Side away = side_with_pick(context, game.away_id);
  return {std::move(away), side_with_pick(context, game.home_id)};
}

}  // namespace app::gameday
