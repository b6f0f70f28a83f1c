/*
 * Builds the lineup screen's data from the save. card_in_force loads the roster and the stored
 * card, checks one against the other and settles on the saved or the automatic card. lineup_view
 * then picks the day to show, loads recent workloads and has the engine work out readiness and the
 * lineup for that day; the rows combine those results with the year's statistics. Lineups name
 * hitters by index into a hitter list, not by player id, so a lineup has to be read with the list
 * it belongs to.
 */
#include "app/lineup/lineup_view.hpp"

#include <algorithm>
#include <map>
#include <variant>

#include "app/error.hpp"
#include "app/lineup/lineup_store.hpp"
#include "app/lineup/roster_store.hpp"
#include "app/lineup/workload_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/games_store.hpp"
#include "engine/day_number.hpp"
#include "engine/numeric.hpp"
#include "engine/ratings.hpp"
#include "engine/sim/auto_card.hpp"
#include "engine/sim/day_fitness.hpp"
#include "engine/sim/position_value.hpp"
#include "engine/sim/weekly_starts.hpp"

namespace app::lineup {
namespace {

using engine::Position;
using engine::sim::Hitter;
using engine::sim::Pitcher;

// Statistics of the year, looked up by player id.
struct SeasonMaps {
  std::map<std::int64_t, projection::SeasonBattingLine> batting;
  std::map<std::int64_t, projection::SeasonPitchingLine> pitching;
  std::map<std::int64_t, std::vector<engine::stats::FieldingLine>> fielding;
};

SeasonMaps season_maps(db::Connection& connection, std::int64_t program, std::int64_t year) {
  projection::SeasonLines lines = projection::load_season_lines(connection, program, year);
  SeasonMaps maps;
  // The maps take over the loaded lines. emplace keeps the first line if a player id came twice,
  // while fielding gathers all of a player's rows in their loaded order.
  for (projection::SeasonBattingLine& line : lines.batting)
    maps.batting.emplace(line.player_id, std::move(line));
  for (projection::SeasonPitchingLine& line : lines.pitching)
    maps.pitching.emplace(line.player_id, std::move(line));
  for (projection::SeasonFieldingRow& row : lines.fielding)
    maps.fielding[row.player_id].push_back(row.line);
  return maps;
}

template <class Map>
auto find_or_none(const Map& map, std::int64_t id) -> std::optional<typename Map::mapped_type> {
  const auto found = map.find(id);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

std::string name_of(const std::map<std::int64_t, std::string>& names, std::int64_t id) {
  const auto found = names.find(id);
  return found == names.end() ? std::string() : found->second;
}

// Rounds N neighbouring values starting at the pointer; the caller must make sure that N of them
// exist from there.
template <size_t N>
std::array<std::int32_t, N> whole(const double* ratings) {
  std::array<std::int32_t, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = engine::round_i32(ratings[i]);
  return out;
}

HitterRow hitter_row(const Hitter& hitter, const std::map<std::int64_t, std::string>& names,
                     const SeasonMaps& season) {
  HitterRow row;
  row.player_id = hitter.id;
  row.name = name_of(names, hitter.id);
  row.listed = hitter.listed;
  row.bats = hitter.bats;
  for (size_t i = 0; i < row.ovr_at.size(); ++i)
    row.ovr_at[i] = hitter_value_at(hitter, engine::kAllPositions[i]);
  // Both calls read four ratings in a row, so contact, power, eye and speed, and likewise the
  // three gloves and the arm, must stay adjacent and in this order in the engine's ratings array.
  row.batting = whole<4>(&hitter.ratings[engine::sim::kContact]);
  row.fielding = whole<4>(&hitter.ratings[engine::sim::kCGlove]);
  row.stats = find_or_none(season.batting, hitter.id);
  if (auto lines = find_or_none(season.fielding, hitter.id)) row.fielding_stats = std::move(*lines);
  row.condition = hitter.condition;
  return row;
}

PitcherRow pitcher_row(const Pitcher& pitcher, const std::map<std::int64_t, std::string>& names,
                       const SeasonMaps& season) {
  PitcherRow row;
  row.player_id = pitcher.id;
  row.name = name_of(names, pitcher.id);
  row.listed = pitcher.listed;
  row.sp = pitcher_role_value(pitcher, Position::StartingPitcher);
  row.rp = pitcher_role_value(pitcher, Position::ReliefPitcher);
  // The pitch limits below use the unrounded stamina; the rounded one is for display.
  const double stamina = pitcher.ratings[engine::sim::kStamina];
  row.stamina = engine::round_i32(stamina);
  row.pitching = whole<5>(pitcher.ratings.data());
  row.stats = find_or_none(season.pitching, pitcher.id);
  row.readiness = pitcher.readiness;
  row.start_limit = start_pitch_limit(stamina, pitcher.readiness.percent);
  row.relief_limit = relief_pitch_limit(stamina, pitcher.readiness.percent);
  return row;
}

// The day the freshness is shown for: the program's next game, else the league's next game
// day, else the day after the last one played.
std::int32_t readiness_day(db::Connection& connection, std::int64_t year,
                           std::optional<std::int32_t> next_game) {
  if (next_game) return *next_game;
  if (auto day = season::next_unplayed_day(connection, year)) return engine::day_number(*day);
  return engine::day_number(season::day_after_last_played(connection, year));
}

// Compares the two lineups slot by slot, up to the end of the shorter one. Both must index into
// `hitters`, which turns the indexes into player ids. A slot held by another hitter gives one Sit
// with the planned position: if a slot plans index 4 and index 7 plays, hitters[4] sits and
// hitters[7] replaces him.
std::vector<Sit> planned_sits(std::span<const engine::sim::LineupSpot> planned,
                              std::span<const engine::sim::LineupSpot> played,
                              std::span<const Hitter> hitters) {
  std::vector<Sit> sits;
  const size_t slots = std::min(planned.size(), played.size());
  for (size_t i = 0; i < slots; ++i)
    if (planned[i].hitter != played[i].hitter)
      sits.push_back(
          {hitters[planned[i].hitter].id, hitters[played[i].hitter].id, planned[i].position});
  return sits;
}

}  // namespace

// Weights and ratings are matched by index, so both must keep the same order. Weights count in
// hundredths: if they add up to 100, five ratings of 60 sum to 6000 and give 60.
std::int32_t pitcher_role_value(const Pitcher& pitcher, Position role) {
  const auto weights = engine::overall_weights(role);
  double sum = 0;
  for (size_t i = 0; i < pitcher.ratings.size(); ++i) sum += weights[i] * pitcher.ratings[i];
  return engine::round_i32(sum / 100);
}

// Readiness scales the limit from 0.4 at 0 percent to 1 at 100. Stamina 55 at 50 percent gives 100
// * 0.7 = 70 pitches, and at 0 percent still 40.
std::uint32_t start_pitch_limit(double stamina, int percent) {
  return engine::round_half_away<std::uint32_t>((stamina + 45) * (0.4 + 0.6 * percent / 100));
}

std::uint32_t relief_pitch_limit(double stamina, int percent) {
  return engine::round_half_away<std::uint32_t>((0.6 * stamina + 10) * (0.4 + 0.6 * percent / 100));
}

const WeeklyStarts& weekly_starts_by_code() {
  // The engine's table is in fill order; the view lists positions in code order.
  static const WeeklyStarts by_code = [] {
    const engine::sim::WeeklyStartsTable& table = engine::sim::weekly_starts_table();
    WeeklyStarts out{};
    // table[i] belongs to kFillOrder[i], and position_index gives its place in the output. The
    // static is filled once, even when several threads make the first call, and later calls return
    // the same object.
    for (size_t i = 0; i < engine::sim::kFillOrder.size(); ++i)
      out[engine::position_index(engine::sim::kFillOrder[i])] = table[i];
    return out;
  }();
  return by_code;
}

std::int32_t hitter_value_at(const Hitter& hitter, Position position) {
  return engine::round_i32(engine::sim::position_value(hitter, position));
}

CardInForce card_in_force(db::Connection& connection, std::int64_t program) {
  CardInForce in_force;
  in_force.roster = load_program_roster(connection, program);
  const engine::sim::Roster& roster = in_force.roster;
  std::optional<engine::sim::LineupCard> saved;
  auto cards = load_saved_card(connection, program);
  if (auto card = cards.find(program); card != cards.end()) {
    // The resolved card and `saved` are set together, and the code below relies on that when it
    // reads in_force.resolved. A card that fails the check leaves both empty, which selects the
    // automatic card.
    auto checked = engine::sim::validate_card(card->second, roster);
    if (auto* valid = std::get_if<engine::sim::ResolvedCard>(&checked)) {
      saved = std::move(card->second);
      in_force.resolved = std::move(*valid);
    }
  }
  // Without nine hitters there is no automatic lineup to show (nor a valid saved card).
  if (roster.hitters.size() < 9) throw AppError::fixed(engine::sim::kLineupNeedsNine);

  in_force.auto_card = engine::sim::auto_card(roster.hitters, roster.pitchers);
  if (saved) {
    in_force.custom = true;
    in_force.card = std::move(*saved);
    // The depth comes from the resolved card, translated back to player ids, while order,
    // rotation, closer and setup stay as saved.
    in_force.card.depth = engine::sim::depth_by_id(in_force.resolved->depth, roster.hitters);
  } else {
    in_force.card = in_force.auto_card;
  }
  return in_force;
}

LineupView lineup_view(db::Connection& connection, std::int64_t program) {
  CardInForce in_force = card_in_force(connection, program);
  const engine::sim::Roster& roster = in_force.roster;
  const std::optional<engine::sim::ResolvedCard>& resolved = in_force.resolved;
  const std::map<std::int64_t, std::string> names = load_rostered_names(connection, program);

  LineupView view;
  view.custom = in_force.custom;
  // Moving the two cards out leaves the roster and the resolved card in in_force intact; the
  // references above still read them further down.
  view.card = std::move(in_force.card);
  view.auto_card = std::move(in_force.auto_card);

  const save::GameRow game = save::load_game_row(connection);
  const SeasonMaps season = season_maps(connection, program, game.year);
  if (auto next = season::query_games(connection, season::kNextUnplayedGameOf, game.year, program))
    view.next_game_day = engine::day_number(next->day);
  const std::int32_t day = readiness_day(connection, game.year, view.next_game_day);
  view.readiness_day = day;

  // Only the program's own players are shown, so only their workloads are read.
  const std::int32_t since = engine::day_number(static_cast<std::int64_t>(day) - 6);
  // The loaders take a pair of programs; naming the same one twice narrows them to it.
  const ProgramPair own = std::array{program, program};
  const std::vector<Pitcher> pitchers = engine::sim::pitcher_readiness(
      roster.pitchers, load_recent_pitch_counts(connection, game.year, since, own), day);
  const engine::sim::DayLineup today = engine::sim::lineup_for_day(
      roster.hitters, resolved ? &*resolved : nullptr,
      load_recent_batting_usage(connection, game.year, since, own), day);
  // The plan does not depend on the day. Its indexes refer to roster.hitters but are looked up in
  // today.hitters, so the engine must return the hitters in the same order.
  const std::vector<engine::sim::LineupSpot> planned =
      resolved ? resolved->lineup : engine::sim::auto_lineup(roster.hitters);
  if (view.next_game_day) view.sits = planned_sits(planned, today.lineup, today.hitters);

  for (const Hitter& hitter : today.hitters)
    view.hitters.push_back(hitter_row(hitter, names, season));
  for (const Pitcher& pitcher : pitchers)
    view.pitchers.push_back(pitcher_row(pitcher, names, season));
  return view;
}

}  // namespace app::lineup
