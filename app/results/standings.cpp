/*
 * Builds a season's conference tables from the database. season_maps reads the games once and
 * turns them into maps keyed by program id, and build_row looks up one program in each of them.
 * build_standings then puts the rows into their tables, sorts each table, and sets the promotion
 * and relegation counts and the berth states. The maps depend on one another, so their order
 * matters: the game pass needs the games by day, the RPI needs the records, and the regular
 * season's values may be copied from the year's.
 */
#include "app/results/standings.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include "app/db/kept_value.hpp"
#include "app/promotion/tiers_store.hpp"
#include "app/results/day_records_store.hpp"
#include "app/results/shown_order.hpp"
#include "app/results/standings_store.hpp"
#include "app/save/rules_store.hpp"
#include "app/season/preseason_rankings_store.hpp"
#include "app/season/regular_season_rpi.hpp"
#include "app/season/season_results_store.hpp"
#include "app/stats/league_days_store.hpp"
#include "engine/numeric.hpp"
#include "engine/season/power.hpp"
#include "engine/season/rpi.hpp"
#include "engine/season/rpi_ranks.hpp"
#include "engine/season/standings_order.hpp"
#include "engine/season/value_places.hpp"

namespace app::results {
namespace {

using engine::season::TeamGame;

// The day stays beside the game so that prior_ranks can cut the list at a week's start.
struct DatedResult {
  std::int32_t day = 0;
  TeamGame game;
};

// What one pass over the year's played games gives, in day order.
struct GamePass {
  std::unordered_map<std::int64_t, std::pair<std::uint32_t, std::uint32_t>> runs;  // for, against
  std::vector<engine::season::PowerGame> power_games;
  std::unordered_map<std::int64_t, std::vector<bool>> results;  // won, oldest first
  std::vector<DatedResult> dated;                               // regular season only
};

// Enters each game once for either side. The games must come in day order: last_ten and streak_of
// read the end of `results` as the latest games, and prior_ranks takes the last entry of `dated`
// as the latest day.
GamePass pass_games(const std::vector<YearGame>& games) {
  GamePass pass;
  for (const YearGame& game : games) {
    const bool home_won = game.home_runs > game.away_runs;
    pass.runs[game.home_id].first += game.home_runs;
    pass.runs[game.home_id].second += game.away_runs;
    pass.runs[game.away_id].first += game.away_runs;
    pass.runs[game.away_id].second += game.home_runs;
    pass.power_games.push_back({game.home_id, game.away_id, game.home_runs, game.away_runs});
    pass.results[game.home_id].push_back(home_won);
    pass.results[game.away_id].push_back(!home_won);
    if (game.regular) {
      pass.dated.push_back({game.day, {game.home_id, game.away_id, home_won, true}});
      pass.dated.push_back({game.day, {game.away_id, game.home_id, !home_won, false}});
    }
  }
  return pass;
}

// Ranks before the week of the latest played regular-season day, while the regular season runs.
RankMap prior_ranks(const std::vector<DatedResult>& dated, bool running) {
  if (dated.empty() || !running) return {};
  // Rounds the latest day down to a multiple of 7. With a last day of 17 the cutoff is 14, so
  // games up to day 13 count; with a last day of 0 to 6 it is 0, no earlier week exists and no
  // ranks are given.
  const std::int64_t cutoff = engine::floor_div<std::int64_t>(dated.back().day, 7) * 7;
  if (cutoff <= 0) return {};
  std::vector<TeamGame> before;
  for (const DatedResult& result : dated)
    if (result.day < cutoff) before.push_back(result.game);
  return engine::season::rpi_ranks(before);
}

WonLost last_ten(const std::vector<bool>& results) {
  WonLost record{0, 0};
  // The check keeps the unsigned subtraction from wrapping when there are ten results or fewer.
  // With 14 results the loop starts at index 4 and counts the last ten.
  const std::size_t from = results.size() > 10 ? results.size() - 10 : 0;
  for (std::size_t i = from; i < results.size(); ++i) ++(results[i] ? record.first : record.second);
  return record;
}

// Counts back from the latest result until one differs, then puts the sign on. Won, lost, won, won
// gives 2; won, lost, lost gives -2; no results give 0.
std::int32_t streak_of(const std::vector<bool>& results) {
  if (results.empty()) return 0;
  std::int32_t run = 0;
  for (auto it = results.rbegin(); it != results.rend() && *it == results.back(); ++it) ++run;
  return results.back() ? run : -run;
}

// Looks a key up without inserting it. The pointer refers into the map, so the map must outlive
// it; null means the key is absent.
template <class Map, class Key>
const typename Map::mapped_type* find_in(const Map& map, const Key& key) {
  auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// Every map of the season a row is filled from.
struct SeasonMaps {
  season::SeasonResults season;
  GamePass pass;
  RankMap prior;
  std::map<std::int64_t, engine::season::RpiParts> rpi;
  RankMap ranks;
  RankMap sos_ranks;
  std::unordered_map<std::int64_t, WonLost> vs_top50;
  std::unordered_map<std::int64_t, std::uint32_t> remaining;
  std::unordered_map<std::int64_t, stats::ProgramBatting> batting;
  std::map<std::int64_t, PowerRow> power;
  bool regular_season_over = false;  // played and none left to play
  // Then the RPI of those games alone and its places, and unless every place is stored their
  // records.
  engine::season::ValueMap regular_rpi;
  RankMap regular_ranks;
  std::optional<std::map<std::int64_t, engine::season::TeamRecord>> regular_records;
};

// The regular season's RPI and its places over the played games in id order, and its records
// unless every place is stored (`records`): what the season's places were taken from. Before any
// postseason game they are the whole year's.
void keep_regular_season(SeasonMaps& maps, const std::vector<YearGame>& played, bool records) {
  // Without a postseason game the year's RPI, ranks and records are already the regular season's,
  // so they are copied instead of computed again. This needs maps.rpi, maps.ranks and maps.season
  // filled before the call.
  if (std::all_of(played.begin(), played.end(),
                  [](const YearGame& game) { return game.regular; })) {
    for (const auto& [id, parts] : maps.rpi)
      maps.regular_rpi.emplace_hint(maps.regular_rpi.end(), id, parts.rpi);
    maps.regular_ranks = maps.ranks;
    if (records)
      maps.regular_records.emplace(maps.season.records.begin(), maps.season.records.end());
    return;
  }
  // With postseason games among them, the regular ones are added up afresh, because the totals in
  // maps.season can't be split by stage.
  season::SeasonResults results;
  for (const YearGame& game : played)
    if (game.regular)
      season::add_played_game(results, game.home_id, game.away_id, game.home_runs > game.away_runs,
                              game.conference);
  season::RegularSeason regular = season::regular_season(std::move(results));
  maps.regular_rpi = std::move(regular.rpi);
  maps.regular_ranks = std::move(regular.rpi_ranks);
  if (records)
    maps.regular_records.emplace(regular.results.records.begin(), regular.results.records.end());
}

// Ratings and schedule strengths are first gathered for all programs, because a place can only be
// given against the full set. Luck is the wins in the season's records less the expected wins: 20
// wins against 17.5 expected gives 2.5.
std::map<std::int64_t, PowerRow> power_rows(const GamePass& pass,
                                            const season::SeasonResults& season) {
  const auto powers = engine::season::power_ratings(pass.power_games);
  engine::season::ValueMap ratings, sos;
  for (const auto& [id, power] : powers) {
    ratings.emplace(id, power.rating);
    sos.emplace(id, power.sos);
  }
  const RankMap by_rating = engine::season::places_by_value(ratings);
  const RankMap by_sos = engine::season::places_by_value(sos);
  std::map<std::int64_t, PowerRow> rows;
  for (const auto& [id, power] : powers) {
    const auto* record = find_in(season.records, id);
    const double wins = record ? record->w : 0;
    rows.emplace(id, PowerRow{by_rating.at(id), power.rating, power.off, power.def, power.sos,
                              by_sos.at(id), wins - power.expected_wins});
  }
  return rows;
}

// `regular_order`: whether a table may need the regular season's order computed, once it is over
// (not when every program's place is already stored).
SeasonMaps season_maps(db::Connection& connection, std::int64_t year, bool regular_order) {
  SeasonMaps maps;
  // One read of the year's games, in day order for the game pass; the records and sides go in
  // id order, as load_season_results gives them (RPI sums follow the entry order).
  std::vector<YearGame> played;
  bool running = false;
  // One unplayed regular game is enough to keep the season running. Only unplayed regular games
  // within a conference count as remaining, one for each side.
  for (const YearGame& game : load_year_games(connection, year)) {
    if (game.played) {
      played.push_back(game);
    } else if (game.regular) {
      running = true;
      if (game.conference) {
        ++maps.remaining[game.home_id];
        ++maps.remaining[game.away_id];
      }
    }
  }
  // Has to come before the sort below, which replaces the day order that the pass relies on with
  // id order.
  maps.pass = pass_games(played);
  std::sort(played.begin(), played.end(),
            [](const YearGame& a, const YearGame& b) { return a.id < b.id; });
  for (const YearGame& game : played)
    season::add_played_game(maps.season, game.home_id, game.away_id,
                            game.home_runs > game.away_runs, game.conference);
  maps.prior = prior_ranks(maps.pass.dated, running);

  maps.batting = stats::program_batting_totals(connection, year);
  maps.rpi = engine::season::rpi_components(maps.season.played);
  // The ranks by the same values rpi_ranks would compute again.
  engine::season::ValueMap rpi_values, sos_scores;
  for (const auto& [id, parts] : maps.rpi) {
    rpi_values.emplace_hint(rpi_values.end(), id, parts.rpi);
    // Schedule strength weighs owp twice and oowp once: .600 and .540 give (1.200 + .540) / 3 =
    // .580. The hint at the end fits because maps.rpi is walked in ascending id order.
    sos_scores.emplace_hint(sos_scores.end(), id, (2 * parts.owp + parts.oowp) / 3);
  }
  maps.ranks = engine::season::places_by_value(rpi_values);
  maps.sos_ranks = engine::season::places_by_value(sos_scores);
  for (const TeamGame& result : maps.season.played) {
    // The opponent's rank is the one it holds over all games played so far, not the one it had on
    // the day, so an old win can enter or leave this record as ranks move. Ranks 1 to 50 count; an
    // unranked opponent doesn't.
    const auto* rank = find_in(maps.ranks, result.opponent_id);
    if (rank && *rank < 51)
      ++(result.won ? maps.vs_top50[result.program_id].first
                    : maps.vs_top50[result.program_id].second);
  }
  // A year without a played regular game is not over, even though nothing is left to play in it.
  maps.regular_season_over = !running && !maps.pass.dated.empty();
  if (maps.regular_season_over) keep_regular_season(maps, played, regular_order);
  maps.power = power_rows(maps.pass, maps.season);
  return maps;
}

// Fills a row from whichever maps know the program. A program missing from a map keeps the row's
// defaults there: zero for counts, none for optional fields. regular_rpi_rank therefore stays
// empty until the regular season is over, since its map is not filled before then.
StandingsRow build_row(const ProgramEntry& program, const SeasonMaps& maps) {
  StandingsRow row;
  row.program_id = program.id;
  row.school = program.school;
  row.finish = program.finish;
  const std::int64_t id = program.id;
  if (const auto* record = find_in(maps.season.records, id)) {
    row.conf_w = record->conf_w;
    row.conf_l = record->conf_l;
    row.w = record->w;
    row.l = record->l;
  }
  if (const auto* runs = find_in(maps.pass.runs, id)) {
    row.runs_for = runs->first;
    row.runs_against = runs->second;
  }
  if (const auto* results = find_in(maps.pass.results, id)) {
    row.last10 = last_ten(*results);
    row.streak = streak_of(*results);
  }
  if (const auto* totals = find_in(maps.batting, id)) {
    row.hits = totals->hits;
    row.home_runs = totals->home_runs;
    row.stolen_bases = totals->stolen_bases;
  }
  if (const auto* rank = find_in(maps.ranks, id)) row.rpi_rank = *rank;
  if (const auto* rank = find_in(maps.prior, id)) row.rpi_prior = *rank;
  if (const auto* rank = find_in(maps.regular_ranks, id)) row.regular_rpi_rank = *rank;
  if (const auto* parts = find_in(maps.rpi, id)) row.rpi = parts->rpi;
  if (const auto* rank = find_in(maps.sos_ranks, id)) row.sos_rank = *rank;
  if (const auto* record = find_in(maps.vs_top50, id)) row.vs_top50 = *record;
  if (const auto* remaining = find_in(maps.remaining, id)) row.conf_rem = *remaining;
  if (const auto* power = find_in(maps.power, id)) row.power = *power;
  return row;
}

// Sets how many programs may go up and down. The number is capped at half the table so that the
// two groups can't overlap: 7 rows with a promotion of 4 give 3. Position 0 has no tier above it
// and the last position none below, so `up` or `down` is 0 there. With fewer than two tiers both
// stay 0.
void mark_tiers(ConferenceStandings& table, const std::map<std::int64_t, std::size_t>& tiers,
                std::uint32_t promotion) {
  const auto* position = find_in(tiers, table.conference_id);
  if (!position || tiers.size() < 2) return;
  const auto k =
      std::min<std::uint32_t>(static_cast<std::uint32_t>(table.rows.size() / 2), promotion);
  table.up = *position == 0 ? 0 : k;
  table.down = *position == tiers.size() - 1 ? 0 : k;
}

// `decided`: no regular-season game is left, so the rows stand in the order that seeds the
// conference tournament and the race has its answer even where records are level at the cut.
void run_berth_race(ConferenceStandings& table, engine::ConferenceTournaments tournaments,
                    bool decided) {
  // Under four rows, or without tournaments, berths stays 0 and the rows get no berth state.
  const std::size_t n = table.rows.size();
  if (n < 4 || tournaments == engine::ConferenceTournaments::None) return;
  // Standard tournaments take 8 from a table of ten or more, and the other cases take 4. A table
  // of exactly four therefore has berths set to 4 but returns on the next line with no states, as
  // there is no cut to race for.
  table.berths = tournaments == engine::ConferenceTournaments::Standard && n >= 10 ? 8 : 4;
  if (table.berths >= n) return;
  if (decided) {
    // Goes by position alone, so the rows must already be in their shown order.
    for (std::size_t i = 0; i < n; ++i)
      table.rows[i].berth =
          i < table.berths ? engine::season::BerthState::Clinched : engine::season::BerthState::Out;
    return;
  }
  // The records are listed in row order, and the states are read back by the same index.
  std::vector<engine::season::RaceRecord> records;
  for (const StandingsRow& row : table.rows)
    records.push_back({row.conf_w, row.conf_l, row.conf_rem});
  const auto states = engine::season::berth_states(records, table.berths);
  for (std::size_t i = 0; i < n; ++i) table.rows[i].berth = states[i];
}

}  // namespace

std::vector<ConferenceStandings> build_standings(db::Connection& connection, std::int64_t year) {
  const std::vector<ProgramEntry> programs = load_program_conferences(connection, year);
  std::map<std::int64_t, std::uint32_t> stored_places;
  for (const ProgramEntry& program : programs)
    if (program.conf_rank) stored_places.emplace(program.id, *program.conf_rank);
  // The regular season's records are requested as soon as one program lacks a stored place. When
  // all have one, the sort can go by the stored places and needs no computed keys.
  const SeasonMaps maps = season_maps(connection, year, stored_places.size() < programs.size());
  std::vector<ConferenceStandings> tables;
  std::unordered_map<std::int64_t, std::size_t> table_of;
  // The tables are created in the order the conferences are loaded, which is also the order
  // returned. table_of holds indexes rather than pointers, because `tables` may move its elements
  // as it grows.
  for (ConferenceInfo& info : load_standings_conferences(connection)) {
    table_of.emplace(info.id, tables.size());
    tables.push_back(
        {info.id, std::move(info.name), std::move(info.abbrev), 0, info.tier, 0, 0, {}});
  }
  // Programs arrive in id order, so each table starts in id order, which the stable sorts fall
  // back on for level rows. A program whose conference was not loaded gets no row.
  for (const ProgramEntry& program : programs)
    if (const auto* index = find_in(table_of, program.conference_id))
      tables[*index].rows.push_back(build_row(program, maps));

  const engine::Rules rules = save::load_rules(connection);
  const auto tiers = promotion::tier_ranks(connection);
  const bool overall_key = rules.promotion == 0;
  const auto poll = season::load_preseason_ranks(connection, year);
  // Declared outside `order`, which holds a plain pointer to these keys and references to
  // stored_places and poll; all three must live until the last table is sorted.
  std::optional<engine::season::StandingKeys> regular_keys;
  if (maps.regular_records)
    regular_keys.emplace(*maps.regular_records, maps.regular_rpi, overall_key);
  const ShownOrderKeys order{overall_key, maps.regular_season_over,
                             regular_keys ? &*regular_keys : nullptr, stored_places, poll};
  for (ConferenceStandings& table : tables) {
    // Sorting comes first because a decided berth race reads its answer from the row positions.
    put_in_shown_order(table.rows, order);
    mark_tiers(table, tiers, rules.promotion);
    run_berth_race(table, rules.conference_tournaments, maps.regular_season_over);
  }
  // Empty tables go last, once the indexes in table_of are no longer needed.
  std::erase_if(tables, [](const ConferenceStandings& table) { return table.rows.empty(); });
  return tables;
}

// Carries no data; it serves only as a type argument that names this value to db::kept_value.
struct KeptStandings {};

std::shared_ptr<const std::vector<ConferenceStandings>> kept_standings(db::Connection& connection,
                                                                       std::int64_t year) {
  return db::kept_value<KeptStandings, std::vector<ConferenceStandings>>(
      connection, year, [&] { return build_standings(connection, year); });
}

}  // namespace app::results
