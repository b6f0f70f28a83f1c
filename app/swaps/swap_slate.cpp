/*
 * Builds the slate of the player's series and the list of programs that could fill one slot, and
 * writes both as JSON. The slate is a single pass over the team's schedule that folds neighbouring
 * weekend games against one opponent into one entry. The options start from the games on the
 * slot's first day, where each side is a candidate and the other side is the opponent it would
 * leave behind.
 */
#include "app/swaps/swap_slate.hpp"

#include <algorithm>

#include "app/season/schedule_store.hpp"
#include "engine/numeric.hpp"

namespace app::swaps {
namespace {

template <class T>
Json optional_json(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

}  // namespace

std::vector<SlateEntry> build_swap_slate(db::Connection& connection, const save::GameRow& row) {
  const std::int64_t program = save::require_program(row);
  const SwapPrograms programs = load_swap_programs(connection, row.year, program);
  std::vector<SlateEntry> slate;
  for (const season::ScheduleRow& game :
       season::load_team_schedule(connection, program, row.year)) {
    if (game.stage != "regular") continue;
    const bool midweek = engine::floor_mod<std::int32_t>(game.day, 7) == 1;
    const std::int32_t week = engine::floor_div<std::int32_t>(game.day, 7) + 1;
    // Only the last entry is compared, so the games of a series have to arrive next to each other.
    // Days 11, 12 and 13 against one opponent all fall in week 2 and make one entry with games =
    // 3, which keeps the first game's id and home flag. Day 8 is in week 2 as well, but as a
    // midweek game it stands alone.
    if (!slate.empty() && !midweek && !slate.back().midweek && slate.back().week == week &&
        slate.back().opponent.program_id == game.opponent_id) {
      ++slate.back().games;
      continue;
    }
    slate.push_back({game.id, week, midweek, game.home, game.conference, 1,
                     swap_program(programs, game.opponent_id)});
  }
  return slate;
}

std::vector<SwapOption> swap_options(db::Connection& connection, std::int64_t year,
                                     const SwapGame& swap, const SwapPrograms& programs) {
  const bool midweek = swap.days.size() == 1;
  std::vector<SwapOption> options;
  auto consider = [&](std::int64_t candidate, std::int64_t other) {
    // The candidate query already covers the single day of a midweek slot. A weekend candidate
    // must meet the same opponent on all three days, or the exchange would break up its series.
    if (!midweek && series_opponent(connection, year, swap.days, candidate) != other) return;
    options.push_back(
        {swap_program(programs, candidate), other, swap_program(programs, other).school});
  };
  for (const CandidateGame& game : load_candidate_games(connection, year, swap.days.front())) {
    if (game.home_id == swap.program || game.away_id == swap.program) continue;
    consider(game.home_id, game.away_id);
    consider(game.away_id, game.home_id);
  }
  // The sort is stable, so programs at equal distance stay in order of game id, home side first.
  std::stable_sort(options.begin(), options.end(), [](const SwapOption& a, const SwapOption& b) {
    return engine::total_order_less(a.program.miles, b.program.miles);
  });
  return options;
}

Json swap_program_json(const SwapProgram& program) {
  return Json{{"program_id", program.program_id},      {"school", program.school},
              {"conference", program.conference},      {"rank", optional_json(program.rank)},
              {"power", optional_json(program.power)}, {"miles", program.miles}};
}

Json swap_slate_json(const std::vector<SlateEntry>& slate) {
  Json list = Json::array();
  for (const SlateEntry& entry : slate)
    list.push_back(Json{{"game_id", entry.game_id},
                        {"week", entry.week},
                        {"midweek", entry.midweek},
                        {"home", entry.home},
                        {"conference", entry.conference},
                        {"games", entry.games},
                        {"opponent", swap_program_json(entry.opponent)}});
  return list;
}

Json swap_option_json(const SwapOption& option) {
  Json json = swap_program_json(option.program);
  json["opponent_id"] = option.opponent_id;
  json["opponent"] = option.opponent;
  return json;
}

}  // namespace app::swaps
