/*
 * Turns table texts into lists with running weight sums and draws from them by binary search.
 * Name, national and local tables all pass through one sum builder that rejects bad weights, so a
 * draw can rely on sums that never fall and end above zero. The local table keeps the city order
 * of the world, so an index from either hometown table points into the same list.
 */
#include "engine/world/world_data.hpp"

#include <algorithm>
#include <cmath>

#include "engine/internal_error.hpp"
#include "engine/world/embedded_tables.hpp"

namespace engine::world {
namespace {

size_t draw_from(const std::vector<double>& cumulative, size_t last_positive, Rng& rng) {
  if (cumulative.empty()) internal_error("no hometown weight to draw from");
  const double x = rng_uniform(rng) * cumulative.back();
  // Weights 2, 0, 3 give sums 2, 2, 5: x = 1.9 finds index 0 and x = 2 finds index 2, stepping
  // over the zero weight.
  const auto index = static_cast<size_t>(std::upper_bound(cumulative.begin(), cumulative.end(), x) -
                                         cumulative.begin());
  // If rounding makes x equal the total, the search returns the end, and this brings it back to
  // the last drawable item.
  return std::min(index, last_positive);
}

WeightedTable build_names(std::string_view text) {
  const auto rows = parse_name_table(text);
  return build_weighted_table(rows);
}

}  // namespace

CityWeights build_city_weights(std::span<const double> weights) {
  CityWeights out;
  out.cumulative.reserve(weights.size());
  double sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    const double w = weights[i];
    // NaN fails both comparisons, so it is refused along with negatives and infinity.
    if (!(w == 0 || (w > 0 && std::isfinite(w)))) internal_error("invalid hometown weight");
    sum += w;
    out.cumulative.push_back(sum);
    if (w > 0) out.last_positive = i;
  }
  // Weights that are each finite can still add up to infinity, so the sum is checked too.
  if (out.cumulative.empty() || !(sum > 0 && std::isfinite(sum)))
    internal_error("no hometown weight to draw from");
  return out;
}

WeightedTable build_weighted_table(std::span<const std::pair<std::string_view, double>> rows) {
  std::vector<double> weights;
  WeightedTable table;
  weights.reserve(rows.size());
  table.items.reserve(rows.size());
  for (const auto& [name, weight] : rows) {
    table.items.push_back(name);
    weights.push_back(weight);
  }
  CityWeights sums = build_city_weights(weights);
  table.cumulative = std::move(sums.cumulative);
  table.last_positive = sums.last_positive;
  return table;
}

WorldData build_world_data(const WorldTexts& texts) {
  WorldData world;
  world.cities = parse_city_rows(texts.cities);
  std::vector<double> weights;
  weights.reserve(world.cities.size());
  for (const City& city : world.cities) weights.push_back(city.weight);
  world.national = build_city_weights(weights);
  world.young_first_names = build_names(texts.young_first_names);
  world.older_first_names = build_names(texts.older_first_names);
  world.surnames = build_names(texts.surnames);
  return world;
}

WorldData load_world_data() {
  return build_world_data({embedded_cities(), embedded_young_first_names(),
                           embedded_older_first_names(), embedded_surnames()});
}

const WorldData& embedded_world_data() {
  static const WorldData world = load_world_data();
  return world;
}

std::string_view draw_weighted(const WeightedTable& table, Rng& rng) {
  return table.items[draw_from(table.cumulative, table.last_positive, rng)];
}

size_t draw_index(const CityWeights& weights, Rng& rng) {
  return draw_from(weights.cumulative, weights.last_positive, rng);
}

CityWeights local_hometown_table(std::span<const City> cities, double lat, double lon) {
  std::vector<double> weights;
  weights.reserve(cities.size());
  // The factor is 1 at the point itself, about 0.37 at 250 miles and about 0.02 at 1,000, so
  // distant cities become rare but stay possible.
  for (const City& city : cities)
    weights.push_back(city.weight * std::exp(-distance_miles(lat, lon, city.lat, city.lon) / 250));
  return build_city_weights(weights);
}

const City& draw_hometown(const WorldData& world, const CityWeights& local, Rng& rng) {
  const bool near = rng_uniform(rng) < 0.7;
  // local must have been built from this world's cities, or its index would name the wrong city or
  // run past the list. The returned reference lasts only as long as world.
  return world.cities[draw_index(near ? local : world.national, rng)];
}

}  // namespace engine::world
