/*
 * Assembles the whole money view as one JSON object from the stores of books, facilities, boosters
 * and staff. The books are loaded once, oldest first, and then serve the current and previous
 * entries, the history, the allocation effects and the facility views. Stored rows go through
 * engine functions for the derived figures and through the JSON helpers for their final shape.
 * Nothing is written, so a command can call it inside its open transaction to see its own changes.
 */
#include "app/budget/budget_view.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/budget/booster_store.hpp"
#include "app/budget/budget_store.hpp"
#include "app/budget/budget_view_json.hpp"
#include "app/budget/facility_store.hpp"
#include "app/budget/staff_changes.hpp"
#include "app/budget/staff_json.hpp"
#include "app/save/save_naming.hpp"
#include "app/season/seasons_store.hpp"
#include "engine/finance/allocation_effects.hpp"
#include "engine/finance/facility_view.hpp"

namespace app::budget {
namespace {

using engine::finance::BudgetLines;

// Every year's books, oldest first, each followed by the reserves after it: today's reserves
// belong to the newest year, and each older year's are found by undoing the next year's books.
Json history_json(const std::vector<BudgetLines>& history, std::int64_t reserves) {
  std::vector<std::int64_t> after(history.size());
  // Walks from the newest books to the oldest. With three books, after[2] is today's reserves,
  // after[1] is what `reserves_before` makes of them and history[2], and after[0] follows from
  // after[1] and history[1]. Testing before the decrement keeps the unsigned index from wrapping
  // and skips the loop for an empty history.
  for (std::size_t i = history.size(); i-- > 0;) {
    after[i] = reserves;
    reserves = engine::finance::reserves_before(reserves, history[i]);
  }
  Json out = Json::array();
  for (std::size_t i = 0; i < history.size(); ++i) {
    Json entry = budget_lines_json(history[i]);
    entry["reserves"] = after[i];
    out.push_back(std::move(entry));
  }
  return out;
}

// The current books' ticket figures, when they had home games.
std::optional<engine::finance::GateFigures> gate_figures(const BudgetLines* current) {
  // The null test must come first, since a program without books has no current lines to look at.
  if (current == nullptr || current->home_games <= 0) return std::nullopt;
  // The stored ticket price is divided by 100, so 2550 becomes 25.5. The home games are capped
  // before the narrowing cast, because a larger count would otherwise wrap to a small one.
  return engine::finance::GateFigures{
      static_cast<double>(current->demand), static_cast<double>(current->fans),
      static_cast<double>(current->ticket_price) / 100.0,
      static_cast<std::uint32_t>(std::min<std::int64_t>(current->home_games, UINT32_MAX))};
}

Json facilities_json(db::Connection& connection, std::int64_t program, std::int64_t year,
                     const std::vector<BudgetLines>& history, const BudgetLines* current) {
  // Facilities are aged to the game year, which is passed separately because the newest books may
  // belong to another year.
  const AgedFacilities facilities = load_facilities(connection, program, year);
  const auto open = load_open_project_rows(connection, program);
  const auto finished = load_finished_upgrades(connection, program);
  const auto views = engine::finance::build_facility_views(
      {facilities, open, finished, history, year, gate_figures(current)});
  Json out = Json::array();
  for (const auto& view : views) out.push_back(facility_view_json(view));
  return out;
}

}  // namespace

Json budget_view(db::Connection& connection, const save::GameRow& game) {
  // Refuses a game without a chosen program before any money is read.
  const std::int64_t program = save::require_program(game);
  const std::int64_t reserves = load_reserves(connection, program);
  const std::optional<std::int64_t> grant = load_university_grant(connection, program);
  const std::vector<BudgetLines> history = load_budget_history(connection, program);

  // Both pointers refer into `history`, which must therefore outlive them and stay unchanged.
  const BudgetLines* current = history.empty() ? nullptr : &history.back();
  // The second-newest books count as previous only if they are exactly one year older. Books of
  // 2031 and 2030 give a previous entry; 2031 and 2029 give null. The size test comes first and
  // also guarantees that `current` is set.
  const BudgetLines* previous =
      history.size() >= 2 && history[history.size() - 2].year == current->year - 1
          ? &history[history.size() - 2]
          : nullptr;
  // Without books the allocation counts as 0, so the effects below still get a value.
  const std::int64_t development = current ? current->development : 0;
  const std::int64_t recruiting = current ? current->recruiting : 0;

  Json view = Json::object();
  view["reserves"] = reserves;
  view["current"] = current ? budget_lines_json(*current) : Json(nullptr);
  view["previous"] = previous ? budget_lines_json(*previous) : Json(nullptr);
  // The same reserves seed the history, so its newest entry agrees with the top-level figure.
  view["history"] = history_json(history, reserves);
  view["grant"] = or_null(grant);
  view["development_input"] = engine::finance::development_input(development);
  view["bonus_pitches"] = engine::finance::budget_bonus_pitches(recruiting);
  view["bonus_scouts"] = engine::finance::budget_bonus_scouts(recruiting);
  view["facilities"] = facilities_json(connection, program, game.year, history, current);

  // The naming and the latest season year are loaded once and shared by both booster lists.
  const engine::universe::Naming naming = save::load_save_naming(connection);
  const std::optional<std::int64_t> latest = season::latest_season_year(connection);
  view["boosters"] = booster_rows_json(
      load_booster_rows(connection, BoosterList::Current, program, naming, latest));
  view["departed"] = booster_rows_json(
      load_booster_rows(connection, BoosterList::Departed, program, naming, latest));

  const StaffWithChanges staff = load_staff_with_changes(connection, program);
  view["staff"] = staff_rows_json(staff.rows);
  view["staff_development"] = staff.staff_development;
  return view;
}

}  // namespace app::budget
