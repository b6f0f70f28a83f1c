/*
 * Assembles the display record of each facility from its level and age, the projects and the
 * yearly books. build_facility_views calls view_of once per facility, which fills in the present
 * state first, then what the last upgrade returned, and finally either the open project or the
 * offers. Prices, seats and wear come from the facility rules; the helpers here add the gate
 * income earned so far. An optional field left empty means that the figure does not apply or
 * cannot be computed.
 */
#include "engine/finance/facility_view.hpp"

#include <algorithm>

#include "engine/numeric.hpp"
#include "engine/saturating.hpp"
#include "engine/training_factor.hpp"

namespace engine::finance {
namespace {

// These two rates have the same values as those behind facility_net_gain. They must stay equal, or
// the gain offered for a level and the money later reported for it would follow different rules.
constexpr double kFieldTicketPerLevel = 1.25;
constexpr double kCostPerAttendee = 2.0;

double seats(std::uint8_t level) { return static_cast<double>(stadium_seats(level)); }

// Stops at 0, since an unsigned level would otherwise wrap to 255 and be read as the top level.
std::uint8_t level_below(std::uint8_t level) { return level == 0 ? 0 : level - 1; }

// What a facility at `level` does when it plays at `plays_at`.
FacilityEffect effect_of(FacilityKind kind, std::uint8_t plays_at) {
  const auto capped = std::min(plays_at, kTopFacilityLevel);
  switch (kind) {
    case FacilityKind::Clubhouse:
      return {std::nullopt, 3 * std::int64_t{capped}, std::nullopt};
    case FacilityKind::Indoor:
    case FacilityKind::DevCenter:
      return {practice_multiplier(capped), std::nullopt, std::nullopt};
    case FacilityKind::Field:
      return {std::nullopt, std::nullopt, kFieldTicketPerLevel * plays_at};
    case FacilityKind::Stadium:
      // A stadium's worth is shown as capacity and fans instead, so its effect stays empty.
      break;
  }
  return {};
}

// The stadium's fans seated at `level` beyond the level below, times the games and the ticket
// less what each fan costs.
double stadium_revenue(std::uint8_t level, double demand, double games, double price) {
  // Credits only the fans that the last level made room for. At level 3 with a demand of 4,500
  // that is 4,500 - 4,000 = 500; a demand that fits the level below gives 0.
  const double extra = std::max(std::min(demand, seats(level)) - seats(level_below(level)), 0.0);
  return extra * games * (price - kCostPerAttendee);
}

std::optional<std::int64_t> earned(const AgedFacility& facility, std::uint8_t effective,
                                   const std::optional<GateFigures>& gate) {
  if (!gate || facility.level == 0) return std::nullopt;
  // The stadium is judged at its built level, since wear takes away no seats, while the field
  // below earns by its effective level.
  if (facility.kind == FacilityKind::Stadium)
    return round_i64(stadium_revenue(facility.level, gate->demand, gate->home_games, gate->price));
  if (facility.kind == FacilityKind::Field)
    return saturating_product(effective,
                              round_i64(gate->home_games * gate->fans * kFieldTicketPerLevel));
  return std::nullopt;
}

std::optional<FacilityPayback> payback(const AgedFacility& facility,
                                       std::span<const FinishedUpgrade> upgrades,
                                       std::span<const BudgetLines> history) {
  if (facility.kind != FacilityKind::Stadium && facility.kind != FacilityKind::Field)
    return std::nullopt;
  // Looks for the upgrade that produced the present level. Without a match there is no cost to pay
  // back, so the payback stays empty.
  const auto upgrade = std::find_if(upgrades.begin(), upgrades.end(), [&](const auto& u) {
    return u.kind == facility.kind && u.to_level == facility.level;
  });
  if (upgrade == upgrades.end()) return std::nullopt;
  const std::uint8_t level = facility.level;
  const std::int64_t extra_upkeep =
      saturating_sum({facility_upkeep(facility.kind, level)},
                     {facility_upkeep(facility.kind, level_below(level))});
  FacilityPayback result{upgrade->cost, 0, std::nullopt};
  for (const BudgetLines& books : history) {
    // Years before the level opened say nothing about it, and a year without home games is left
    // out whole, so its upkeep is not charged either.
    if (books.year < upgrade->ready_year || books.home_games <= 0) continue;
    const auto games = static_cast<double>(books.home_games);
    // The books hold the ticket price in cents, while stadium_revenue expects money units.
    const double revenue = facility.kind == FacilityKind::Stadium
                               ? stadium_revenue(level, static_cast<double>(books.demand), games,
                                                 static_cast<double>(books.ticket_price) / 100.0)
                               : static_cast<double>(books.fans) * games * kFieldTicketPerLevel;
    // Upkeep is taken off every counted year, so a poor season can lower the total.
    result.returned = saturating_sum({result.returned, round_i64(revenue)}, {extra_upkeep});
    // Set once, at the first year the total reaches the cost, and kept even if the total falls
    // later. This needs the history oldest year first.
    if (!result.paid_year && result.returned >= result.cost) result.paid_year = books.year;
  }
  return result;
}

NextLevelOffer next_level(const AgedFacility& facility, std::int64_t year,
                          const std::optional<GateFigures>& gate) {
  const auto level = static_cast<std::uint8_t>(facility.level + 1);
  NextLevelOffer next;
  next.level = level;
  next.cost = build_cost(facility.kind, level);
  next.ready_year = saturating_sum({year, upgrade_years(next.cost)});
  next.upkeep = facility_upkeep(facility.kind, level);
  // A newly built level has no wear, so its effect is taken at the full level.
  next.effect = effect_of(facility.kind, level);
  if (facility.kind == FacilityKind::Stadium) {
    next.capacity = stadium_seats(level);
    if (gate)
      next.new_fans =
          round_i64(std::max(std::min(gate->demand, seats(level)) - seats(facility.level), 0.0));
  }
  if (gate) next.gain = facility_net_gain(facility.kind, facility.level, *gate);
  // Only a positive gain can repay the cost, and the test also keeps zero out of the division. A
  // cost of 5,000,000 at 90,000 a season takes 55.6 seasons, shown as 56.
  if (next.gain && *next.gain > 0)
    next.payback_seasons = ceil_div_nonnegative(next.cost, *next.gain);
  return next;
}

FacilityView view_of(const AgedFacility& facility, const FacilityViewInput& input) {
  const std::int64_t year = input.year;
  FacilityView view;
  view.kind = facility.kind;
  view.level = facility.level;
  // The second list is subtracted, giving the opening year as the current year minus the age.
  view.opened_year = saturating_sum({year}, {facility.age});
  view.condition = condition_text(facility.age);
  view.effective = effective_level(facility.level, facility.age);
  if (facility.kind == FacilityKind::Stadium) view.capacity = stadium_seats(facility.level);
  view.upkeep = facility_upkeep(facility.kind, facility.level);
  view.effect = effect_of(facility.kind, view.effective);
  view.earned = earned(facility, view.effective, input.gate);
  view.payback = payback(facility, input.finished_upgrades, input.history);

  const auto project = std::find_if(input.open_projects.begin(), input.open_projects.end(),
                                    [&](const OpenProject& p) { return p.kind == facility.kind; });
  // A facility with work under way shows only that project: returning here leaves the decay year,
  // the renovation and the next level empty.
  if (project != input.open_projects.end()) {
    view.building = std::make_pair(project->to_level, project->ready_year);
    view.renovating = project->renovation;
    return view;
  }
  // Counts forward to the next multiple of five years past kDecayAge. At age 27 in 2030 the
  // remainder is 2, so the year is 2030 + 5 - 2 = 2033, when the age reaches 30.
  if (facility.age >= kDecayAge && facility.level >= 1)
    view.decay_year = year + kYearsBetweenDecays -
                      floor_mod<std::int64_t>(facility.age - kDecayAge, kYearsBetweenDecays);
  // Class 2 starts at 15 years, so a renovation is offered as soon as age begins to cost a level.
  if (facility.level >= 1 && condition_class(facility.age) >= 2)
    view.renovation = RenovationOffer{renovation_cost(facility.kind, facility.level), year + 1};
  // The top level has no successor; this test also keeps next_level from offering a level 6 at the
  // price of level 5.
  if (facility.level < kTopFacilityLevel) view.next = next_level(facility, year, input.gate);
  return view;
}

}  // namespace

std::string_view condition_text(std::int64_t age) {
  static constexpr std::array<std::string_view, 4> kTexts = {"new", "good", "dated", "worn"};
  return kTexts[condition_class(age)];
}

std::array<FacilityView, 5> build_facility_views(const FacilityViewInput& input) {
  std::array<FacilityView, 5> views;
  // Views keep the position of their facility, so the order of the input is the order of the
  // result.
  for (std::size_t i = 0; i < views.size(); ++i) views[i] = view_of(input.facilities[i], input);
  return views;
}

}  // namespace engine::finance
