/*
 * Splits a program's money between development, recruiting and at most one facility project.
 * plan_ai_facility_investment first takes persona shares of the net, cut to what the reserves
 * hold, then walks an ordered candidate list for the first project that project_worthwhile accepts
 * and the remaining money affords. A fifth of what then lies above a savings target tops up the
 * two shares. Levels and prices are looked up from the facility list, and the persona tables are
 * constant, so no state carries over between calls.
 */
#include "engine/finance/investment_plan.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/finance/facility_rules.hpp"
#include "engine/saturating.hpp"

namespace engine::finance {
namespace {

struct PersonaPlan {
  double development_share;
  double recruiting_share;
  // The money left after the shares must reach the price times this factor: at 1.3, a project of
  // 1,000,000 needs 1,300,000. No persona has a factor below 1, which keeps a chosen project's
  // price within what is left.
  double affordability;
  std::int64_t savings_floor;
  double savings_factor;
  std::array<FacilityKind, 5> upgrade_priority;
};

using K = FacilityKind;

const PersonaPlan& plan_for(Persona persona) {
  static const PersonaPlan kBuilder{
      0.25,      0.15, 1.0,
      8'000'000, 1.0,  {K::Stadium, K::Indoor, K::Clubhouse, K::DevCenter, K::Field}};
  static const PersonaPlan kWinNow{
      0.40,      0.35, 1.3,
      1'500'000, 1.3,  {K::DevCenter, K::Indoor, K::Clubhouse, K::Field, K::Stadium}};
  static const PersonaPlan kFrugal{
      0.20,      0.15, 2.0,
      6'000'000, 2.0,  {K::Field, K::DevCenter, K::Clubhouse, K::Indoor, K::Stadium}};
  switch (persona) {
    case Persona::Builder:
      return kBuilder;
    case Persona::WinNow:
      return kWinNow;
    case Persona::Frugal:
      break;
  }
  return kFrugal;
}

// A kind missing from the list counts as level 0, so it can still be a candidate for an upgrade to
// level 1.
std::uint8_t level_of(std::span<const AgedFacility> facilities, FacilityKind kind) {
  const AgedFacility* f = first_of_kind(facilities, kind);
  return f ? f->level : 0;
}

// What the yearly books would carry for a facility at `level`: its renovation spread over
// fifteen years and its upkeep.
std::int64_t yearly_cost(FacilityKind kind, std::uint8_t level) {
  if (level == 0) return 0;
  // 35 / 1500 is 35 percent of the build cost over fifteen years. Multiplying before the integer
  // division keeps precision: 3,000,000 gives 70,000, plus upkeep.
  return build_cost(kind, level) * 35 / 1500 + facility_upkeep(kind, level);
}

std::int64_t price(std::span<const AgedFacility> facilities, const PlannedProject& project) {
  const std::uint8_t level = level_of(facilities, project.kind);
  if (project.renovation) return renovation_cost(project.kind, std::max<std::uint8_t>(level, 1));
  return build_cost(project.kind, static_cast<std::uint8_t>(std::min<int>(level + 1, 5)));
}

bool contains(std::span<const FacilityKind> kinds, FacilityKind kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

bool project_worthwhile(std::span<const AgedFacility> facilities, std::int64_t net, double demand,
                        std::span<const FacilityKind> open, const PlannedProject& project) {
  const FacilityKind kind = project.kind;
  if (project.renovation) {
    const AgedFacility* f = first_of_kind(facilities, kind);
    return f && f->level >= 1 && f->age >= 15 && !contains(open, kind);
  }
  const std::uint8_t level = level_of(facilities, kind);
  if (level >= kTopFacilityLevel) return false;
  const auto next = static_cast<std::uint8_t>(level + 1);
  const std::int64_t added = yearly_cost(kind, next) - yearly_cost(kind, level);
  if (added > net) return false;
  if (kind == FacilityKind::Stadium) {
    const auto seats = static_cast<double>(stadium_seats(level));
    const auto more = static_cast<double>(stadium_seats(next));
    // With 1,000 seats now and 2,000 at the next level, demand has to reach 1,500.
    if (demand - seats < 0.5 * (more - seats)) return false;
  }
  return !contains(open, kind);
}

InvestmentPlan plan_ai_facility_investment(Persona persona, std::int64_t net, std::int64_t reserves,
                                           double demand, std::span<const AgedFacility> facilities,
                                           std::span<const FacilityKind> open) {
  const PersonaPlan& p = plan_for(persona);
  const double m = static_cast<double>(std::max<std::int64_t>(net, 0));
  std::int64_t dev = trunc_i64(p.development_share * m);
  std::int64_t rec = trunc_i64(p.recruiting_share * m);
  if (saturating_sum({dev, rec}) > reserves) {
    // One factor shrinks both shares, keeping their proportion: 250,000 and 150,000 against
    // reserves of 200,000 become 125,000 and 75,000. Negative reserves give a factor of 0, and the
    // lower bound of 1 prevents a division by zero when both shares are 0.
    const double scale = static_cast<double>(std::max<std::int64_t>(reserves, 0)) /
                         static_cast<double>(std::max<std::int64_t>(saturating_sum({dev, rec}), 1));
    dev = trunc_i64(static_cast<double>(dev) * scale);
    rec = trunc_i64(static_cast<double>(rec) * scale);
  }
  const std::int64_t left = saturating_sum({reserves}, {dev, rec});

  std::array<FacilityKind, 5> renovation_order = kFacilityKinds;
  std::stable_sort(renovation_order.begin(), renovation_order.end(),
                   [&](K a, K b) { return level_of(facilities, a) > level_of(facilities, b); });
  std::array<FacilityKind, 5> upgrade_order = p.upgrade_priority;
  // The lowest level goes first, and the persona's priority only settles ties because the sort is
  // stable. A level 1 indoor facility precedes a level 2 stadium even for a Builder.
  std::stable_sort(upgrade_order.begin(), upgrade_order.end(),
                   [&](K a, K b) { return level_of(facilities, a) < level_of(facilities, b); });

  std::vector<PlannedProject> candidates;
  // Renovations aged 25 or more come before those aged 15 to 24, whatever their levels; within a
  // band the higher level leads.
  for (const auto& [lo, hi] : {std::pair<std::int64_t, std::int64_t>{25, INT64_MAX}, {15, 24}}) {
    for (FacilityKind kind : renovation_order) {
      const AgedFacility* f = first_of_kind(facilities, kind);
      if (f && f->age >= lo && f->age <= hi) candidates.push_back({kind, true});
    }
  }
  for (FacilityKind kind : upgrade_order) candidates.push_back({kind, false});

  auto worthwhile = [&](const PlannedProject& c) {
    return project_worthwhile(facilities, net, demand, open, c);
  };
  std::optional<PlannedProject> chosen;
  for (const PlannedProject& c : candidates) {
    if (worthwhile(c) &&
        static_cast<double>(price(facilities, c)) * p.affordability <= static_cast<double>(left)) {
      chosen = c;
      break;
    }
  }

  std::int64_t target = p.savings_floor;
  const auto first = std::find_if(candidates.begin(), candidates.end(), worthwhile);
  // The best worthwhile candidate was out of reach, so the target rises to save for it, even if a
  // cheaper one was chosen. An empty choice compares unequal to a project and also lands here.
  if (first != candidates.end() && *first != chosen)
    target = std::max(p.savings_floor,
                      trunc_i64(static_cast<double>(price(facilities, *first)) * p.savings_factor));

  const std::int64_t chosen_price = chosen ? price(facilities, *chosen) : 0;
  // With 11,000,000 left, a target of 6,000,000 and no project, 1,000,000 is extra; a Frugal
  // program adds 571,428 to development and 428,571 to recruiting.
  const std::int64_t extra =
      std::max<std::int64_t>(0, saturating_sum({left}, {target, chosen_price})) / 5;
  const double shares = p.development_share + p.recruiting_share;
  dev = saturating_sum({dev, trunc_i64(static_cast<double>(extra) * p.development_share / shares)});
  rec = saturating_sum({rec, trunc_i64(static_cast<double>(extra) * p.recruiting_share / shares)});
  return {dev, rec, chosen};
}

}  // namespace engine::finance
