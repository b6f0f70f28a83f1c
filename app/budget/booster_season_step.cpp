/*
 * Runs the season close for boosters, one program after another, in two halves. First the current
 * boosters are judged against the season: each gets a new enthusiasm, then leaves or stays, and
 * the stayers are counted. That count decides whether there is room for new boosters in the second
 * half. Both halves share one generator, so an added, dropped or moved draw changes what follows
 * for that program.
 */
#include "app/budget/booster_season_step.hpp"

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

#include "app/budget/books_store.hpp"
#include "app/budget/booster_creation.hpp"
#include "app/budget/booster_store.hpp"
#include "app/budget/facility_store.hpp"
#include "engine/finance/booster_draws.hpp"
#include "engine/finance/booster_season.hpp"
#include "engine/rng.hpp"
#include "engine/world/world_data.hpp"

namespace app::budget {

namespace fin = engine::finance;

void booster_season_step(db::Transaction& transaction, const save::GameRow& game,
                         const engine::history::ScopeCandidates& candidates) {
  db::Connection& connection = transaction.connection();
  const std::int64_t year = game.year;
  const engine::world::WorldData world = engine::world::load_world_data();
  // Holds departed boosters too and grows during the loop, so a player who joins one program isn't
  // offered to a later one.
  std::set<std::int64_t> booster_players = load_booster_players(connection);
  const std::vector<ClosingProgram> programs = load_closing_programs(connection, year);
  const auto facility_levels = load_facility_level_map(connection);
  if (programs.empty()) return;

  for (const ClosingProgram& program : programs) {
    engine::Rng rng = engine::derive_stream(
        static_cast<std::uint64_t>(game.seed), engine::kTagBooster,
        {static_cast<std::uint64_t>(year), static_cast<std::uint64_t>(program.id)});
    const auto found = facility_levels.find(program.id);
    const std::vector<fin::FacilityLevel> facilities =
        found == facility_levels.end() ? std::vector<fin::FacilityLevel>{} : found->second;
    const std::int32_t winning = fin::winning_term(program.season.w, program.season.l);
    const std::int32_t bonus = fin::finish_bonus(program.season.finish);

    std::int64_t staying = 0;
    for (const SeasonBooster& booster : load_season_boosters(connection, program.id)) {
      // A stored text that is no goal counts as a postseason wish, and staying replaces it with a
      // proper goal text.
      const fin::Goal wish = fin::parse_goal(booster.wish).value_or(fin::Goal::postseason());
      const bool met = fin::wish_met(wish, program.season);
      // leaving_chance gets the raw response while the row stores the clamped one: -12 is stored
      // as 0 but still judged as -12.
      const std::int64_t response = fin::booster_response(booster.enthusiasm, winning, met, bonus);
      const std::int64_t enthusiasm = std::clamp<std::int64_t>(response, 0, 100);
      // A booster who leaves isn't credited with a wish the season met, since the loop moves on
      // before record_met_wish.
      if (engine::rng_uniform(rng) < fin::leaving_chance(response)) {
        booster_leaves(transaction, booster.id, program.id, year, enthusiasm);
        continue;
      }
      fin::Goal next = wish;
      if (met) {
        record_met_wish(transaction, booster.id, fin::goal_text(wish), year);
        next = fin::draw_booster_wish(program.prestige, facilities, rng);
      }
      booster_stays(transaction, booster.id, enthusiasm, fin::goal_text(next));
      ++staying;
    }

    const double chance = program.season.finish >= engine::history::Finish::Regional ? 0.7 : 0.4;
    const std::int64_t cap = fin::booster_cap(program.prestige);
    auto pool = fin::alumni_candidates(candidates, program.id, year, booster_players);
    // A failed roll uses up an attempt. With room for both and a chance of 0.7, two join with
    // probability 0.49 and nobody with 0.09.
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (staying >= cap) break;
      if (engine::rng_uniform(rng) >= chance) continue;
      ++staying;
      if (!pool.empty() && engine::rng_uniform(rng) < 0.3) {
        std::vector<double> weights;
        // Squaring favours the higher score: 0.8 and 0.4 weigh 0.64 and 0.16, four to one.
        for (const auto& [player, score] : pool) weights.push_back(score * score);
        const std::size_t pick = engine::rng_weighted_index(rng, weights);
        const auto [player, score] = pool[pick];
        // The pick was copied out above, so the last entry can overwrite its slot; this keeps the
        // second attempt from choosing him again.
        pool[pick] = pool.back();
        pool.pop_back();
        add_alumni_booster(transaction, program.id, program.prestige, facilities, year + 1, player,
                           rng, score);
        booster_players.insert(player);
      } else {
        generate_boosters(transaction, world, program.id, program.prestige, program.state,
                          facilities, year + 1, rng);
      }
    }
  }
}

}  // namespace app::budget
