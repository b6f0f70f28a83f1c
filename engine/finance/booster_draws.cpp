/*
 * Draws boosters from the caller's generator: names from weighted lists, a background from
 * templates, money from a log-normal spread around a prestige-based amount, and a wish from one
 * uniform cut into bands. The two functions that make a booster run the smaller draws in turn on
 * one generator, so what each consumes decides what the next one sees. That amount varies, as
 * repeated surnames and project wishes take extra draws. Reordering the calls therefore changes
 * the boosters a given generator state yields.
 */
#include "engine/finance/booster_draws.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/numeric.hpp"

namespace engine::finance {
namespace {

// Entries are picked by index, so reordering them changes what a given generator state yields.
// Held backgrounds are compared as filled text, so a reworded entry no longer matches a booster
// who carries the old wording.
constexpr std::array<std::string_view, 30> kBackgroundTemplates = {
    "Owns six car dealerships across {state}",
    "Retired orthopedic surgeon",
    "Built the largest roofing company in {state}",
    "Third-generation cattle rancher",
    "Founded a regional grocery chain",
    "Former minor league catcher, now in commercial real estate",
    "Runs a statewide chain of barbecue restaurants",
    "Oil and gas operator",
    "Class of '82, made it in software",
    "Owns the biggest law firm in town",
    "Timber and land holdings",
    "Retired investment banker",
    "Family owns the local bottling plant",
    "Builds hospitals across the Southeast",
    "Runs a trucking company with 400 rigs",
    "Heir to a {state} furniture fortune",
    "Owns a string of hotels near campus",
    "Pediatric dentist with a practice in every county",
    "Former pitcher, now a hedge fund partner",
    "Sold a pest control company to a national chain",
    "Farm equipment dealer",
    "Owns the minor league team downtown",
    "Insurance agency founder",
    "Semi-retired homebuilder",
    "Runs the family's pecan orchards",
    "Made it in medical devices",
    "Owns radio stations across {state}",
    "Longtime season-ticket holder, behind the dugout",
    "Sporting goods retailer",
    "Cardiologist and former walk-on",
};

constexpr int kNameRedraws = 8;

// The inserted state goes straight to the output and is not searched again; a text without the
// slot is copied whole.
std::string fill_state(std::string_view text, std::string_view state) {
  constexpr std::string_view kSlot = "{state}";
  std::string out;
  for (std::size_t at = text.find(kSlot); at != std::string_view::npos; at = text.find(kSlot)) {
    out.append(text.substr(0, at)).append(state);
    text.remove_prefix(at + kSlot.size());
  }
  return out.append(text);
}

// The project pick of a wish: the facility whose weight exceeds what is left of v * total.
std::optional<FacilityKind> draw_project(std::span<const FacilityLevel> facilities, Rng& rng) {
  std::vector<double> weights;
  double total = 0;
  for (const auto& facility : facilities) {
    weights.push_back(facility.level > 5 ? 0.0 : 5.0 - facility.level);
    total += weights.back();
  }
  // An empty list or facilities all at level 5 or above end here before the second uniform is
  // drawn.
  if (!(total > 0)) return std::nullopt;
  // Levels 2, 5 and 4 weigh 3, 0 and 1, in total 4. A uniform of 0.8 leaves 3.2; the first
  // facility takes 3 of it, the second cannot exceed the remaining 0.2, and the third is picked.
  double left = rng_uniform(rng) * total;
  std::optional<FacilityKind> last_positive;
  for (std::size_t i = 0; i < facilities.size(); ++i) {
    if (weights[i] > left) return facilities[i].kind;
    left -= weights[i];
    if (weights[i] > 0) last_positive = facilities[i].kind;
  }
  // Rounding in the subtractions could leave the loop without a pick; the last facility with a
  // positive weight then stands in, so one of weight 0 is still not chosen.
  return last_positive;
}

bool holds_last_name(std::span<const CurrentBooster> current, std::string_view last_name) {
  return std::any_of(current.begin(), current.end(),
                     [&](const CurrentBooster& booster) { return booster.last_name == last_name; });
}

std::string draw_background(std::span<const CurrentBooster> current, std::string_view state,
                            Rng& rng) {
  std::vector<std::string> all;
  std::vector<std::string> free;
  for (std::string_view text : kBackgroundTemplates) {
    all.push_back(fill_state(text, state));
    const bool held = std::any_of(current.begin(), current.end(), [&](const CurrentBooster& b) {
      return b.background == all.back();
    });
    if (!held) free.push_back(all.back());
  }
  // The fallback to the full list means there is always at least one candidate, so the range drawn
  // below is not empty.
  std::vector<std::string>& candidates = free.empty() ? all : free;
  const auto last = static_cast<std::int32_t>(candidates.size()) - 1;
  return std::move(candidates[static_cast<std::size_t>(rng_range_inclusive(rng, 0, last))]);
}

}  // namespace

Goal draw_booster_wish(std::int64_t prestige, std::span<const FacilityLevel> facilities, Rng& rng) {
  const double u = rng_uniform(rng);
  if (u < 0.4) {
    // When no facility can be picked, u is kept, not drawn again. Being below 0.4 it also passes
    // the next test, so the wish becomes the conference title.
    if (const auto kind = draw_project(facilities, rng)) return Goal::project(*kind);
  }
  if (u < 0.55) return Goal::conference_title();
  if (u < 0.75) return prestige >= 55 ? Goal::cws() : Goal::postseason();
  // A prestige low enough to ask for fewer than no wins asks for none.
  const std::int64_t target = std::clamp<std::int64_t>(prestige / 4 + 28, 0, 45);
  // The clamp to 0..45 makes the cast exact. Prestige 50 gives 50 / 4 = 12, so 40 wins; the cap is
  // reached at 68.
  return Goal::wins_target(static_cast<std::uint32_t>(target));
}

// At z = 0 and prestige 50 the capacity is 83,000; z = 1 multiplies by about 2.01 and gives
// 167,000.
std::int64_t booster_capacity(std::int64_t prestige, double z) {
  const double base = 1500.0 * static_cast<double>(prestige) + 8000.0;
  return round_i64(std::exp(0.7 * z) * base / 1000.0) * 1000;
}

std::int64_t booster_gift_amount(std::int64_t prestige, Rng& rng, double score) {
  const std::int64_t capacity = booster_capacity(prestige, rng_normal(rng));
  const double share = std::clamp(score, 0.0, 1.0);
  return round_i64((1.0 + 0.5 * share) * static_cast<double>(capacity) / 1000.0) * 1000;
}

NewBooster draw_local_booster(const world::WorldData& world,
                              std::span<const CurrentBooster> current, std::int64_t prestige,
                              std::string_view state, std::span<const FacilityLevel> facilities,
                              Rng& rng) {
  NewBooster booster;
  // Makes nine attempts at most. The ninth name is kept even if its surname is taken, so the loop
  // ends however few surnames there are.
  for (int draw = 0; draw <= kNameRedraws; ++draw) {
    booster.first_name = std::string(world::draw_weighted(world.older_first_names, rng));
    booster.last_name = std::string(world::draw_weighted(world.surnames, rng));
    if (!holds_last_name(current, booster.last_name)) break;
  }
  booster.background = draw_background(current, state, rng);
  booster.capacity = booster_capacity(prestige, rng_normal(rng));
  booster.enthusiasm = rng_range_inclusive(rng, 40, 80);
  booster.wish = draw_booster_wish(prestige, facilities, rng);
  return booster;
}

AlumniBoosterDraws draw_alumni_booster(std::int64_t prestige,
                                       std::span<const FacilityLevel> facilities, double score,
                                       Rng& rng) {
  AlumniBoosterDraws draws;
  draws.capacity = booster_gift_amount(prestige, rng, score);
  draws.enthusiasm = rng_range_inclusive(rng, 60, 90);
  draws.wish = draw_booster_wish(prestige, facilities, rng);
  return draws;
}

}  // namespace engine::finance
