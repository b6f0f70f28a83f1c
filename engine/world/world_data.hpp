#pragma once
// The loaded name and city tables with their draw weights, and the draws made from them:
// names by frequency, hometowns favouring places near a point.
//
// WorldData owns its lists and borrows its texts from the embedded tables; it is built
// fresh by each operation that needs it, or once per process (embedded_world_data), and is
// read-only afterwards. Local hometown tables
// are built once per location by the caller and reused for every player of that location.
// Faults in the tables throw InternalError ("invalid hometown weight", "no hometown weight
// to draw from", and the parse messages of world/data.hpp).
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/rng.hpp"
#include "engine/world/data.hpp"

namespace engine::world {

// Running sums of draw weights in table order, and the last index of positive weight.
struct CityWeights {
  std::vector<double> cumulative;
  size_t last_positive = 0;

  double total() const { return cumulative.back(); }
};

struct WeightedTable {
  std::vector<std::string_view> items;
  std::vector<double> cumulative;
  size_t last_positive = 0;
};

struct WorldData {
  std::vector<City> cities;
  CityWeights national;             // from the cities' own weights
  WeightedTable young_first_names;  // players
  WeightedTable older_first_names;  // coaches
  WeightedTable surnames;
};

// The four table texts that WorldData is built from.
struct WorldTexts {
  std::string_view cities;
  std::string_view young_first_names;
  std::string_view older_first_names;
  std::string_view surnames;
};

// Builds from the embedded tables.
WorldData load_world_data();
// The same tables built once per process, on first use (thread-safe), for callers that only read
// them: they are built-in data, so parsing them again gives the same result.
const WorldData& embedded_world_data();
// Builds from the given texts (cities first, then young, older, surnames), which must
// outlive the result.
WorldData build_world_data(const WorldTexts& texts);

// Every weight must be zero or finite and positive ("invalid hometown weight"); the total
// must be positive and finite ("no hometown weight to draw from").
CityWeights build_city_weights(std::span<const double> weights);
WeightedTable build_weighted_table(std::span<const std::pair<std::string_view, double>> rows);

// One step: the first item whose running sum exceeds uniform × total, never past the last
// positive weight, so items of weight zero are never drawn.
std::string_view draw_weighted(const WeightedTable& table, Rng& rng);
size_t draw_index(const CityWeights& weights, Rng& rng);

// Each city's weight times exp(-miles / 250) from (lat, lon), in city order.
CityWeights local_hometown_table(std::span<const City> cities, double lat, double lon);

// Two steps: 70% from the local table, else the national one. The city is the world's.
const City& draw_hometown(const WorldData& world, const CityWeights& local, Rng& rng);

}  // namespace engine::world
