/*
 * Settles the money of the finished season, program by program. Rows covering the whole year, such
 * as records, home games and bracket hosts, are read up front and looked up by program id. A first
 * pass sums up the conferences, because a program's mean prestige and travel depend on the other
 * members. The main loop then fills a BooksInput, has compute_books turn it into lines, reserves
 * and the next grant, and stores these before any spending plan is made.
 */
#include "app/budget/books_step.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "app/budget/allocation.hpp"
#include "app/budget/books_store.hpp"
#include "app/budget/booster_store.hpp"
#include "app/budget/budget_store.hpp"
#include "app/budget/exit_fee.hpp"
#include "app/budget/facility_project.hpp"
#include "app/budget/facility_store.hpp"
#include "app/budget/staff_store.hpp"
#include "app/finance/facility_ages_store.hpp"
#include "app/save/rules_store.hpp"
#include "app/world/coaches_store.hpp"
#include "engine/finance/facility_rules.hpp"
#include "engine/finance/investment_plan.hpp"
#include "engine/finance/yearly_books.hpp"
#include "engine/history/finish.hpp"
#include "engine/persona.hpp"
#include "engine/rng.hpp"
#include "engine/saturating.hpp"
#include "engine/world/staff.hpp"
#include "engine/world/world_data.hpp"

namespace app::budget {
namespace {

using engine::finance::AgedFacility;
using engine::finance::FacilityKind;
using engine::finance::first_of_kind;
using engine::finance::ProgramLocation;

// With 147 free coaches the loop runs for 147, 148 and 149 and adds three; with 150 or more
// nothing is loaded or drawn.
void top_up_free_coaches(db::Transaction& transaction, const save::GameRow& game) {
  const std::int64_t count = count_free_coaches(transaction.connection());
  if (count >= kFreeCoachPool) return;
  const engine::world::WorldData world = engine::world::load_world_data();
  // The stream depends on the seed, the books tag and the year, so running the same year of a save
  // again starts from the same draws.
  engine::Rng rng = engine::derive_stream(static_cast<std::uint64_t>(game.seed), engine::kTagBooks,
                                          {static_cast<std::uint64_t>(game.year)});
  for (std::int64_t i = count; i < kFreeCoachPool; ++i)
    world::insert_coach(transaction, std::nullopt, engine::world::generate_pool_coach(world, rng),
                        game.year + 1, false);
}

// The sums include the program being billed: prestiges 60 and 40 give 100 over 2 programs, a mean
// of 50.
struct ConferenceTotals {
  double prestige = 0;
  std::int64_t programs = 0;
  std::vector<ProgramLocation> members;  // in id order
};

}  // namespace

void open_new_books(db::Transaction& transaction, const save::GameRow& game) {
  db::Connection& connection = transaction.connection();
  const std::int64_t year = game.year;
  top_up_free_coaches(transaction, game);

  const std::vector<BooksProgram> programs = load_books_programs(connection);
  std::map<std::int64_t, ConferenceTotals> conferences;
  for (const BooksProgram& p : programs) {
    ConferenceTotals& c = conferences[p.location.conference_id];
    c.prestige += static_cast<double>(p.location.prestige);
    ++c.programs;
    c.members.push_back(p.location);
  }
  const auto records = load_season_records(connection, year);
  const auto home_games = load_home_games(connection, year);
  const auto regional_hosts = load_bracket_hosts(connection, year, "regional");
  const auto super_hosts = load_bracket_hosts(connection, year, "super");
  const auto facilities = finance::load_all_facilities(connection, year);
  const engine::Rules rules = save::load_rules(connection);
  if (programs.empty()) return;

  // A named empty list that the reference below can bind to when a program owns nothing; it lives
  // as long as the loop.
  const std::vector<AgedFacility> none;
  for (const BooksProgram& program : programs) {
    const std::int64_t id = program.location.id;
    const auto found = facilities.find(id);
    const std::vector<AgedFacility>& owned = found == facilities.end() ? none : found->second;

    engine::finance::BooksInput in;
    in.year = year;
    in.prestige = program.location.prestige;
    if (const AgedFacility* stadium = first_of_kind(owned, FacilityKind::Stadium)) {
      in.stadium_level = std::min(stadium->level, engine::finance::kTopFacilityLevel);
      in.stadium_age = stadium->age;
    }
    if (const auto games = home_games.find(id); games != home_games.end())
      in.home_games = games->second;
    if (const auto record = records.find(id); record != records.end()) {
      // A 0-0 record divides by 1 and gives a win fraction of 0 instead of 0/0; 40-20 gives 40/60,
      // about 0.67.
      const std::int64_t games = engine::saturating_sum({record->second.w, record->second.l}) == 0
                                     ? 1
                                     : engine::saturating_sum({record->second.w, record->second.l});
      in.win_fraction = static_cast<double>(record->second.w) / static_cast<double>(games);
      in.finish = engine::history::read_stored_finish(record->second.finish);
    }
    // The first pass entered this conference with at least this program, so at() finds it and the
    // divisor is 1 or more.
    const ConferenceTotals& conference = conferences.at(program.location.conference_id);
    in.conference_mean_prestige = conference.prestige / static_cast<double>(conference.programs);
    // With promotion above 0 travel is a flat 175,000, whatever the conference looks like.
    in.travel = rules.promotion > 0
                    ? 175'000
                    : engine::finance::travel_cost(program.location, conference.members);
    // This writes as well as reads: the previous gift moves to prior_gift, so a second call in the
    // same year would lose it.
    in.boosters = pay_booster_gifts(transaction, id);
    in.salaries = load_payroll(connection, id);
    in.rostered = count_rostered(connection, id, year);
    if (const AgedFacility* field = first_of_kind(owned, FacilityKind::Field))
      in.field_effective_level = engine::finance::effective_level(field->level, field->age);
    // Adds up the first facility of a kind with its age taken into account, whereas upkeep below
    // charges each owned facility by its plain level.
    for (FacilityKind kind : engine::finance::kFacilityKinds)
      if (const AgedFacility* f = first_of_kind(owned, kind))
        in.effective_levels += engine::finance::effective_level(f->level, f->age);
    for (const AgedFacility& f : owned)
      in.upkeep =
          engine::saturating_sum({in.upkeep, engine::finance::facility_upkeep(f.kind, f.level)});
    in.exit_fee = exit_fee_instalment(connection, id, year);
    in.hosted_regional = regional_hosts.contains(id);
    in.hosted_super = super_hosts.contains(id);
    in.grant = load_university_grant(connection, id);
    in.reserves = load_reserves(connection, id);

    const engine::finance::BooksResult books = engine::finance::compute_books(in);
    insert_books(transaction, id, books.lines);
    store_program_money(transaction, id, books.reserves, books.next_grant);

    // The user's program has its books written but gets no automatic plan.
    if (game.user_program_id == id) continue;
    const auto open = load_open_projects(connection, id);
    // Reserves are read again because store_program_money has just run; in.reserves still holds
    // the opening amount.
    const engine::finance::InvestmentPlan plan = engine::finance::plan_ai_facility_investment(
        engine::parse_persona(program.persona), books.net, load_reserves(connection, id),
        books.demand, owned, open);
    apply_allocation(transaction, id, year, plan.development, plan.recruiting);
    if (plan.project)
      start_facility_project(transaction, id, year, plan.project->kind, plan.project->renovation);
  }
}

}  // namespace app::budget
