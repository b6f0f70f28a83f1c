/*
 * Shapes budget lines, facility views and booster rows into the JSON the interface reads. Small
 * helpers handle the nested facility parts, and `facility_view_json` joins them into one record. A
 * missing value or part is written as null under its usual key, so a reader finds the same keys in
 * every record of a kind.
 */
#include "app/budget/budget_view_json.hpp"

#include <string>

#include "engine/finance/facility_rules.hpp"

namespace app::budget {
namespace {

using namespace engine::finance;

// Serves both the facility's present effect and the one promised by the next level, so the two can
// be compared key by key.
Json effect_json(const FacilityEffect& effect) {
  return Json{{"growth", or_null(effect.growth)},
              {"appeal", or_null(effect.appeal)},
              {"ticket", or_null(effect.ticket)}};
}

// Null here means there is no payback record at all; a record whose `paid_year` is null exists but
// has no such year.
Json payback_json(const std::optional<FacilityPayback>& payback) {
  if (!payback) return nullptr;
  return Json{{"cost", payback->cost},
              {"returned", payback->returned},
              {"paid_year", or_null(payback->paid_year)}};
}

// The offer as a whole may be missing, and so may single figures within it, such as the capacity
// or the gain.
Json next_json(const std::optional<NextLevelOffer>& next) {
  if (!next) return nullptr;
  return Json{{"level", next->level},
              {"cost", next->cost},
              {"ready_year", next->ready_year},
              {"upkeep", next->upkeep},
              {"capacity", or_null(next->capacity)},
              {"effect", effect_json(next->effect)},
              {"new_fans", or_null(next->new_fans)},
              {"gain", or_null(next->gain)},
              {"payback_seasons", or_null(next->payback_seasons)}};
}

Json renovation_json(const std::optional<RenovationOffer>& renovation) {
  if (!renovation) return nullptr;
  return Json{{"cost", renovation->cost}, {"ready_year", renovation->ready_year}};
}

// The pair becomes a plain two-element list, not an object with keys: (3, 2031) is sent as [3,
// 2031]. Its order is therefore part of the format.
Json building_json(const std::optional<std::pair<std::int64_t, std::int64_t>>& building) {
  if (!building) return nullptr;
  return Json::array({building->first, building->second});
}

}  // namespace

Json budget_lines_json(const BudgetLines& lines) {
  Json out = Json::object();
  // Keys and values both come from the field table, so a line added there appears in the current,
  // previous and history entries without a change here.
  for (const BudgetLineField& field : kBudgetLineFields)
    out[std::string(field.name)] = lines.*field.member;
  return out;
}

Json facility_view_json(const FacilityView& view) {
  // The kind is sent both as its fixed text, the form `read_facility_arg` accepts, and as a label.
  return Json{{"kind", facility_kind_text(view.kind)},
              {"label", facility_label(view.kind)},
              {"level", view.level},
              {"opened_year", view.opened_year},
              {"condition", view.condition},
              {"effective", view.effective},
              {"capacity", or_null(view.capacity)},
              {"upkeep", view.upkeep},
              {"effect", effect_json(view.effect)},
              {"earned", or_null(view.earned)},
              {"payback", payback_json(view.payback)},
              {"building", building_json(view.building)},
              {"renovating", view.renovating},
              {"decay_year", or_null(view.decay_year)},
              {"next", next_json(view.next)},
              {"renovation", renovation_json(view.renovation)}};
}

Json booster_rows_json(std::span<const BoosterListing> boosters) {
  // Starting from an explicit array makes an empty list come out as [] and not as null.
  Json out = Json::array();
  for (const BoosterListing& b : boosters)
    out.push_back(Json{{"id", b.id},
                       {"name", b.name},
                       {"background", b.background},
                       {"capacity", b.capacity},
                       {"enthusiasm", b.enthusiasm},
                       {"wish", b.wish},
                       {"last_gift", b.last_gift},
                       {"prior_gift", or_null(b.prior_gift)},
                       {"enthusiasm_change", or_null(b.enthusiasm_change)},
                       {"met", or_null(b.met)},
                       {"new", b.is_new},
                       {"player_id", or_null(b.player_id)}});
  return out;
}

}  // namespace app::budget
