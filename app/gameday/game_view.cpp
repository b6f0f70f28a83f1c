/*
 * Assembles the data of the game-day screen from two built Sides and a pause snapshot: players,
 * team headers, calendar fields and, before the start, the lineup card and matchup odds of the
 * player's program. The steps share one PlayerMap. add_side fills it with ratings and pitch
 * limits, and add_pregame may add pitchers or change limits. add_names and add_season_lines then
 * complete only players already in the map, so they have to run after the steps that add players.
 */
#include "app/gameday/game_view.hpp"

#include <algorithm>
#include <unordered_map>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/lineup/lineup_store.hpp"
#include "app/lineup/lineup_view.hpp"
#include "app/lineup/roster_store.hpp"
#include "app/lineup/workload_store.hpp"
#include "engine/day_number.hpp"
#include "engine/numeric.hpp"
#include "engine/ratings.hpp"
#include "engine/season/calendar.hpp"
#include "engine/sim/day_fitness.hpp"
#include "engine/sim/position_value.hpp"

namespace app::gameday {
namespace {

using engine::Position;
using engine::sim::Hitter;
using engine::sim::Pitcher;
using engine::sim::Side;

constexpr std::array<const char*, 4> kClassCodes = {"FR", "SO", "JR", "SR"};

// The view's players by id, kept in the order first added.
class PlayerMap {
 public:
  // A second put for an id replaces the whole entry but keeps its place in the order. The
  // reference returned, like the pointer from find, holds only until the next put that adds a
  // player, since the vector may then move its elements.
  GamePlayer& put(std::int64_t id, GamePlayer player) {
    const auto [it, added] = index_.try_emplace(id, players_.size());
    if (added) {
      players_.emplace_back(id, std::move(player));
      return players_.back().second;
    }
    return players_[it->second].second = std::move(player);
  }
  GamePlayer* find(std::int64_t id) {
    const auto it = index_.find(id);
    return it == index_.end() ? nullptr : &players_[it->second].second;
  }
  // Afterwards index_ still names positions in the emptied vector, so neither put nor find may
  // follow.
  std::vector<std::pair<std::int64_t, GamePlayer>> take() { return std::move(players_); }

 private:
  std::vector<std::pair<std::int64_t, GamePlayer>> players_;
  // Holds positions in players_ instead of pointers, so it stays right when the vector grows.
  std::unordered_map<std::int64_t, std::size_t> index_;
};

template <std::size_t N>
std::vector<std::int32_t> rounded(const std::array<double, N>& ratings) {
  std::vector<std::int32_t> out;
  for (const double rating : ratings) out.push_back(engine::round_i32(rating));
  return out;
}

GamePlayer hitter_entry(const Hitter& hitter) {
  GamePlayer player;
  player.listed = hitter.listed;
  player.hand = hitter.bats;
  player.ratings = rounded(hitter.ratings);
  for (const Position position : engine::kAllPositions) {
    // Hitters get one value for each remaining position, in the order of kAllPositions, so a
    // value's place in ovr tells which position it is for.
    if (position == Position::StartingPitcher || position == Position::ReliefPitcher) continue;
    player.ovr.push_back(engine::round_i32(engine::sim::position_value(hitter, position)));
  }
  player.condition = hitter.condition;
  return player;
}

std::uint32_t starter_limit(const Pitcher& pitcher) {
  return lineup::start_pitch_limit(pitcher.ratings[engine::sim::kStamina],
                                   pitcher.readiness.percent);
}

std::uint32_t reliever_limit(const Pitcher& pitcher) {
  return lineup::relief_pitch_limit(pitcher.ratings[engine::sim::kStamina],
                                    pitcher.readiness.percent);
}

GamePlayer pitcher_entry(const Pitcher& pitcher, std::uint32_t limit) {
  GamePlayer player;
  player.listed = pitcher.listed;
  player.hand = pitcher.throws;
  player.ratings = rounded(pitcher.ratings);
  // Two values only, starting then relief, so a reader of ovr must know whether the entry is a
  // pitcher's or a hitter's.
  player.ovr = {lineup::pitcher_role_value(pitcher, Position::StartingPitcher),
                lineup::pitcher_role_value(pitcher, Position::ReliefPitcher)};
  player.readiness = pitcher.readiness;
  player.limit = limit;
  return player;
}

// The starter is given a start limit and the bullpen relief limits. Pitchers are put after
// hitters, so an id that appears as both ends up with its pitcher entry.
void add_side(PlayerMap& players, const Side& side) {
  for (const auto& entry : side.lineup) players.put(entry.hitter.id, hitter_entry(entry.hitter));
  for (const Hitter& hitter : side.bench) players.put(hitter.id, hitter_entry(hitter));
  players.put(side.starter.id, pitcher_entry(side.starter, starter_limit(side.starter)));
  for (const Pitcher& pitcher : side.bullpen)
    players.put(pitcher.id, pitcher_entry(pitcher, reliever_limit(pitcher)));
}

std::string class_code(std::int64_t year, std::int64_t hs_class) {
  // For year 2025, hs_class 2024 gives 0 and "FR", and 2021 gives 3 and "SR"; 2020 gives 4 and
  // 2025 gives -1, both outside the table and shown as "--".
  const std::int64_t n = year - hs_class - 1;
  return n >= 0 && n < 4 ? kClassCodes[static_cast<std::size_t>(n)] : "--";
}

void add_names(db::Connection& connection, const season::DayGame& game, std::int64_t year,
               PlayerMap& players) {
  // The second condition also finds players with a batting line in this game whose program_id is
  // now a different one. Rows for players not in the map are passed over below.
  auto statement = connection.cached(
      "SELECT id, first_name, last_name, hometown, home_state, hs_class FROM players WHERE "
      "program_id IN (?1, ?2) OR id IN (\nSELECT player_id FROM batting_lines WHERE game_id = ?3)");
  statement->bind_all(game.away_id, game.home_id, game.id);
  while (statement->step()) {
    const std::int64_t id = db::strict_int(*statement, 0);
    GamePlayer* player = players.find(id);
    if (player == nullptr) continue;
    const std::string last = db::strict_text(*statement, 2);
    player->name = db::strict_text(*statement, 1) + " " + last;
    player->last = last;
    // Has the form "7|First Last|Town, State".
    player->face_key = std::to_string(id) + "|" + player->name + "|" +
                       db::strict_text(*statement, 3) + ", " + db::strict_text(*statement, 4);
    player->class_code = class_code(year, db::strict_int(*statement, 5));
  }
}

void add_season_lines(db::Connection& connection, std::int64_t program, std::int64_t year,
                      PlayerMap& players) {
  // Lines of players who are on neither side find no entry and are dropped.
  projection::SeasonLines lines = projection::load_season_lines(connection, program, year);
  for (projection::SeasonBattingLine& line : lines.batting)
    if (GamePlayer* player = players.find(line.player_id)) player->batting = std::move(line);
  for (projection::SeasonPitchingLine& line : lines.pitching)
    if (GamePlayer* player = players.find(line.player_id)) player->pitching = std::move(line);
}

std::vector<Hitter> lineup_hitters(const Side& side) {
  std::vector<Hitter> hitters;
  for (const auto& entry : side.lineup) hitters.push_back(entry.hitter);
  return hitters;
}

// The player's card before the game: his valid saved card's order, else the staff's lineup.
std::vector<engine::sim::Slot> pregame_card(db::Connection& connection,
                                            const lineup::RosterMap& rosters,
                                            const engine::sim::Roster& roster,
                                            std::int64_t program) {
  const auto cards = lineup::load_valid_cards(connection, rosters);
  std::vector<engine::sim::LineupSpot> spots;
  if (const auto card = cards.find(program); card != cards.end())
    spots = card->second.lineup;
  else if (roster.hitters.size() >= 9)  // the staff's lineup takes nine
    spots = engine::sim::auto_lineup(roster.hitters);
  // The spots index roster.hitters, and the view needs player ids. With no valid card and fewer
  // than nine hitters there are no spots, and the card comes out empty.
  std::vector<engine::sim::Slot> card;
  for (const auto& spot : spots) card.push_back({roster.hitters[spot.hitter].id, spot.position});
  return card;
}

void add_pregame(db::Connection& connection, const save::GameRow& row, const season::DayGame& game,
                 const std::array<Side, 2>& sides, std::uint8_t user, PlayerMap& players,
                 GameView& view) {
  const std::int64_t program = *row.user_program_id;
  const lineup::RosterMap rosters = lineup::load_rostered_players(connection, program);
  const auto roster = rosters.find(program);
  // Without rostered players the card, the starters and both lists of odds stay empty.
  if (roster == rosters.end()) return;
  view.card = pregame_card(connection, rosters, roster->second, program);

  const std::int32_t day = engine::day_number(game.day);
  // The loader takes a pair of programs; naming the same one twice limits the counts to the
  // player's own staff.
  const auto counts = lineup::load_recent_pitch_counts(
      connection, row.year, engine::day_number(game.day - 6), std::array{program, program});
  std::vector<Pitcher> staff = engine::sim::pitcher_readiness(roster->second.pitchers, counts, day);
  // Sorted before the loop, because view.starters and view.start_odds take their order from it.
  sort_staff_rows(staff);

  const Side& own = sides[user];
  const Side& other = sides[1 - user];
  const std::vector<Hitter> opposing = lineup_hitters(other);
  for (const Pitcher& pitcher : staff) {
    // A bullpen pitcher already in the map has a relief limit from add_side. Each of the staff is
    // listed here as a possible starter, so the limit becomes a start limit and the rest of the
    // entry stays. Pitchers not yet in the map get a full entry.
    if (GamePlayer* known = players.find(pitcher.id))
      known->limit = starter_limit(pitcher);
    else
      players.put(pitcher.id, pitcher_entry(pitcher, starter_limit(pitcher)));
    view.starters.push_back(pitcher.id);
    // The opposing lineup bats at home when the player's program is the away team.
    view.start_odds.push_back(
        {pitcher.id, engine::sim::display_odds(opposing, pitcher, user == engine::sim::kAway)});
  }
  // Lineup first, then bench, which is also the order of bat_odds. Each hitter is rated alone
  // against the other side's starter.
  std::vector<Hitter> own_hitters = lineup_hitters(own);
  own_hitters.insert(own_hitters.end(), own.bench.begin(), own.bench.end());
  for (const Hitter& hitter : own_hitters)
    view.bat_odds.push_back(
        {hitter.id, engine::sim::display_odds(std::span(&hitter, 1), other.starter,
                                              user == engine::sim::kHome)});
}

// Scores a pitcher as a starter: a weighted mean of five ratings, lowered as readiness falls.
// Stamina is scaled down to as little as 0.4 of itself at readiness 0, the three pitching ratings
// lose t points each, and kIq is left as it is.
double start_score(const Pitcher& pitcher) {
  const double r = pitcher.readiness.percent;
  // The shortfall is taken as a byte, as the readiness is one.
  const double t = 0.15 * static_cast<std::uint8_t>(100 - pitcher.readiness.percent);
  const auto& x = pitcher.ratings;
  using namespace engine::sim;
  // The weights add up to 100. With all ratings at 50, readiness 100 scores 50; readiness 60 gives
  // t = 6 and a stamina factor of 0.76, so the sum is 304 + 1452 + 836 + 1144 + 700 = 4436 and the
  // score 44.36.
  return (8 * x[kStamina] * (0.4 + 0.6 * r / 100) + 33 * (x[kFastball] - t) +
          19 * (x[kOffspeed] - t) + 26 * (x[kControl] - t) + 14 * x[kIq]) /
         100;
}

}  // namespace

void sort_staff_rows(std::vector<Pitcher>& rows) {
  // Stable, so pitchers with equal availability and score keep the order they came in.
  std::stable_sort(rows.begin(), rows.end(), [](const Pitcher& a, const Pitcher& b) {
    if (a.readiness.start_available != b.readiness.start_available)
      return a.readiness.start_available;
    // The arguments are swapped to put the higher score first.
    return engine::total_order_less(start_score(b), start_score(a));
  });
}

TeamHeader team_header(db::Connection& connection, const season::SeasonResults& results,
                       std::int64_t program_id) {
  auto statement = connection.cached(
      "SELECT school, nickname, primary_color, secondary_color FROM programs WHERE id = ?1");
  statement->bind(1, program_id);
  if (!statement->step()) throw AppError::no_rows();
  TeamHeader header;
  header.program_id = program_id;
  header.school = db::strict_text(*statement, 0);
  header.nickname = db::strict_text(*statement, 1);
  header.primary_color = db::strict_text(*statement, 2);
  header.secondary_color = db::strict_text(*statement, 3);
  // A program with no entry in the results keeps the record a new TeamHeader starts with.
  if (const auto record = results.records.find(program_id); record != results.records.end()) {
    header.w = record->second.w;
    header.l = record->second.l;
  }
  return header;
}

GameView build_game_view(db::Connection& connection, const save::GameRow& row,
                         const season::DayGame& game, const std::array<Side, 2>& sides,
                         const engine::sim::PauseSnapshot& snapshot, bool started) {
  // Comes before add_pregame, which dereferences user_program_id without checking it.
  const std::int64_t program = save::require_program(row);
  GameView view;
  // 0 is away and 1 is home, matching the order of `sides` and of view.teams; a program that is
  // not the home team counts as away.
  const std::uint8_t user = program == game.home_id ? 1 : 0;
  PlayerMap players;
  add_side(players, sides[engine::sim::kAway]);
  add_side(players, sides[engine::sim::kHome]);
  // Once the game has started, the card, starters and odds are left empty.
  if (!started) add_pregame(connection, row, game, sides, user, players, view);
  add_names(connection, game, row.year, players);
  add_season_lines(connection, game.away_id, row.year, players);
  add_season_lines(connection, game.home_id, row.year, players);
  const season::SeasonResults results = season::load_season_results(connection, row.year);

  view.game_id = game.id;
  view.started = started;
  view.stage = game.stage;
  const std::int32_t day = engine::day_number(game.day);
  view.weekday = engine::season::weekday_name(day);
  // Weeks count from 1: days 0 to 6 are week 1 and day 7 opens week 2. Floor division puts day -1
  // in week 0, where plain division would give week 1.
  view.week = engine::floor_div<std::int32_t>(day, 7) + 1;
  view.user_side = user;
  view.teams = {team_header(connection, results, game.away_id),
                team_header(connection, results, game.home_id)};
  // Empties the map, so lookups of players have to be finished by this point.
  view.players = players.take();
  view.state = snapshot;
  return view;
}

}  // namespace app::gameday
