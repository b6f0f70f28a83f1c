/*
 * Checks how the world tables are parsed, refused, turned into running totals of weight and drawn
 * from. Small literal tables let a case damage one field or have its odds worked out by hand. Draw
 * tests copy the generator first and step the copy by the expected number of outputs, so equal
 * states afterwards show how much randomness a draw used. The last two tests read the embedded
 * tables, so the fixed counts and totals there have to change along with that data.
 */
#include "engine/world/world_data.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/internal_error.hpp"

namespace engine {
namespace {

// The message must match in full, not as a substring. An exception of another type passes through
// to the test framework, which fails the test.
void expect_internal_error(const std::function<void()>& call, const std::string& message) {
  try {
    call();
    ADD_FAILURE() << "no error, expected: " << message;
  } catch (const InternalError& error) {
    EXPECT_EQ(std::string(error.what()), message);
  }
}

// An Rng whose next uniform is exactly 0.5: output 0x80000000 comes from this state.
Rng rng_with_next_uniform_half() {
  return Rng{(uint64_t{1} << 58) | (uint64_t{1} << 40), kRngDefaultIncrement};
}

// Discards outputs to bring a copied generator to where a draw should leave the original.
void advance(Rng& rng, int steps) {
  for (int i = 0; i < steps; ++i) rng_next_u32(rng);
}

constexpr std::string_view kCities =
    "city,state,lat,lon,weight,geoid,population\n"
    "Abanda,AL,33.0916268,-85.5270288,0.000680316117,0100100,133\n"
    "Los Angeles,CA,34.05223,-118.24368,12.5,0644000,3971883\n";
// Valid rows for the table slots a case isn't about, so that the damaged slot decides the message.
constexpr std::string_view kNames = "Jacob,146756\nMichael,1000\n";

TEST(WorldData, RowsSkipBlankLinesAndReadCrLfLikeLf) {
  // Lines holding only spaces, a tab or a carriage return aren't rows, which leaves three of these
  // six. Spaces after a count are dropped, while a space before one is refused as "bad name count"
  // in the next test.
  const auto names = world::parse_name_table("\n  \nJacob,146756\r\n\t\r\nEthan,12.5  \nNoah,+3\n");
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0].first, "Jacob");
  EXPECT_EQ(names[0].second, 146756.0);
  EXPECT_EQ(names[1].second, 12.5);
  EXPECT_EQ(names[2].second, 3.0);

  // The first line is the header whatever it holds; rows after it may end in "\r\n".
  const auto cities = world::parse_city_rows(
      "not,a,header\r\n\r\nSan Jose,CA,37.33939,-121.89496,1.25,0668000,+1013240\r\n   \n");
  ASSERT_EQ(cities.size(), 1u);
  EXPECT_EQ(cities[0].city, "San Jose");
  EXPECT_EQ(cities[0].state, "CA");
  EXPECT_EQ(cities[0].geoid, "0668000");
  EXPECT_EQ(cities[0].lat, 37.33939);
  EXPECT_EQ(cities[0].lon, -121.89496);
  EXPECT_EQ(cities[0].weight, 1.25);
  EXPECT_EQ(cities[0].population, 1013240u);
}

TEST(WorldData, DamagedTablesStopWithTheirMessage) {
  struct Case {
    const char* label;
    // Filled in the order cities, young first names, older first names, surnames.
    world::WorldTexts texts;
    std::string message;
  };
  const std::string header = "city,state,lat,lon,weight,geoid,population\n";
  const std::string six = header + "Abanda,AL,33.09,-85.52,0.5,0100100\n";
  const std::string eight = header + "Abanda,AL,33.09,-85.52,0.5,0100100,133,9\n";
  const std::string bad_lat = header + "Abanda,AL,north,-85.52,0.5,0100100,133\n";
  const std::string bad_weight = header + "Abanda,AL,33.09,-85.52,1.2.3,0100100,133\n";
  const std::string negative_population = header + "Abanda,AL,33.09,-85.52,0.5,0100100,-1\n";
  // 4294967296 is 2^32, one more than a 32-bit unsigned count can hold.
  const std::string huge_population = header + "Abanda,AL,33.09,-85.52,0.5,0100100,4294967296\n";
  // -0.5 is a readable number, so the refusal comes from the weight check and not from number
  // parsing.
  const std::string negative_weight = header + "Abanda,AL,33.09,-85.52,-0.5,0100100,133\n";
  // The complaint here is about the table, not a row: both zero weights are accepted, but they add
  // up to nothing to draw from.
  const std::string zero_weights =
      header + "Abanda,AL,33.09,-85.52,0,0100100,133\nB,AL,1,1,0,0100200,1\n";
  const std::string header_only = header;
  // "inf" and "NaN" are read as numbers and then refused as weights, whereas "many" isn't a number
  // at all. In the overflow case each 1e308 is finite, but their sum passes the largest double,
  // about 1.8e308, and becomes infinite.
  const Case cases[] = {
      {"six fields",
       {six, kNames, kNames, kNames},
       "bad data row: Abanda,AL,33.09,-85.52,0.5,0100100"},
      {"eight fields",
       {eight, kNames, kNames, kNames},
       "bad data row: Abanda,AL,33.09,-85.52,0.5,0100100,133,9"},
      {"latitude", {bad_lat, kNames, kNames, kNames}, "bad number in data: north"},
      {"weight", {bad_weight, kNames, kNames, kNames}, "bad number in data: 1.2.3"},
      {"negative population", {negative_population, kNames, kNames, kNames}, "bad city population"},
      {"population past u32", {huge_population, kNames, kNames, kNames}, "bad city population"},
      {"negative city weight",
       {negative_weight, kNames, kNames, kNames},
       "invalid hometown weight"},
      {"zero city weights",
       {zero_weights, kNames, kNames, kNames},
       "no hometown weight to draw from"},
      {"no cities", {header_only, kNames, kNames, kNames}, "no hometown weight to draw from"},
      {"young row without comma", {kCities, "Jacob 146756\n", kNames, kNames}, "bad name row"},
      {"older count not a number", {kCities, kNames, "Michael,many\n", kNames}, "bad name count"},
      {"count with a space", {kCities, kNames, kNames, "Smith, 12\n"}, "bad name count"},
      {"negative name weight", {kCities, kNames, kNames, "Smith,-1\n"}, "invalid hometown weight"},
      {"infinite name weight", {kCities, kNames, kNames, "Smith,inf\n"}, "invalid hometown weight"},
      {"NaN name weight", {kCities, kNames, kNames, "Smith,NaN\n"}, "invalid hometown weight"},
      {"total overflows",
       {kCities, kNames, kNames, "A,1e308\nB,1e308\n"},
       "no hometown weight to draw from"},
      {"empty surnames", {kCities, kNames, kNames, "\n \n"}, "no hometown weight to draw from"},
  };
  for (const Case& c : cases) {
    // Adds the label to a failure, since the cases all report from the same lines of the helper.
    SCOPED_TRACE(c.label);
    expect_internal_error([&] { world::build_world_data(c.texts); }, c.message);
  }
}

TEST(WorldData, DistanceIsHaversineInMiles) {
  struct Case {
    double lat1, lon1, lat2, lon2, miles;
  };
  // Half the equator and pole to pole are both pi * R, so 12436.937 means a radius of 3958.8
  // miles, and one degree is 12436.937 / 180 = 69.094.
  const Case cases[] = {
      {0, 0, 0, 180, 12436.937},       {0, 0, 0, 1, 69.094},       {0, 0, 1, 0, 69.094},
      {35.5, -97.25, 35.5, -97.25, 0}, {90, 0, -90, 0, 12436.937},
  };
  for (const Case& c : cases) {
    const double d = world::distance_miles(c.lat1, c.lon1, c.lat2, c.lon2);
    // Rounding to thousandths makes an exact comparison possible: 69.09404 becomes 69094 / 1000,
    // the same double as the literal 69.094.
    EXPECT_EQ(std::round(d * 1000) / 1000, c.miles)
        << c.lat1 << "," << c.lon1 << " to " << c.lat2 << "," << c.lon2;
  }
}

TEST(WorldData, WeightedDrawTakesTheNextItemAtABoundaryAndSkipsZeroWeights) {
  // The running totals are 1 and 2, so A owns 0 up to but not including 1, and B owns the rest.
  const std::pair<std::string_view, double> even[] = {{"A", 1}, {"B", 1}};
  Rng half = rng_with_next_uniform_half();
  EXPECT_EQ(world::draw_weighted(world::build_weighted_table(even), half),
            "B");  // x = 0.5 * 2 = 1.0, on the boundary

  // The last item can sit after zero weights: draws never go past the last positive one.
  const std::pair<std::string_view, double> middle[] = {{"A", 0}, {"B", 2}, {"C", 0}};
  // The running totals are 0, 2, 2. A has no width and C adds none after B, so index 1 is the last
  // item that can be drawn.
  const world::WeightedTable table = world::build_weighted_table(middle);
  EXPECT_EQ(table.last_positive, 1u);
  for (uint64_t seed = 0; seed < 200; ++seed) {
    Rng rng = rng_from_seed(seed);
    Rng expected = rng;
    EXPECT_EQ(world::draw_weighted(table, rng), "B");
    advance(expected, 1);
    EXPECT_EQ(rng.state, expected.state) << "one step per draw";
  }
}

// Local weights shrink by exp(-miles / 250): 250 miles gives exp(-1) = 0.36788 and 500 gives
// exp(-2) = 0.13534, for a total of 2 * (1 + 0.36788 + 0.13534) = 3.00644. Nationally the three
// equal weights give each city a third.
TEST(WorldData, LocalTableFavoursNearbyCitiesAndHometownDrawsTakeTwoSteps) {
  // Three cities due north of the origin, at 0, 250 and 500 miles.
  const double degrees_per_mile = 1 / 69.09404;  // 7917.6 * pi / 360 miles per degree
  const std::string rows =
      "city,state,lat,lon,weight,geoid,population\nHere,KS,0,0,2,0100001,10\nNear,KS," +
      std::to_string(250 * degrees_per_mile) + ",0,2,0100002,10\nFar,KS," +
      std::to_string(500 * degrees_per_mile) + ",0,2,0100003,10\n";
  const world::WorldData world = world::build_world_data({rows, kNames, kNames, kNames});
  const world::CityWeights local = local_hometown_table(world.cities, 0, 0);
  ASSERT_EQ(local.cumulative.size(), 3u);
  EXPECT_NEAR(local.cumulative[0], 2.0, 1e-12);
  // The 1e-4 margin covers the five-digit constants and the six decimals std::to_string keeps for
  // the latitudes.
  EXPECT_NEAR(local.cumulative[1] - local.cumulative[0], 2 * 0.36788, 1e-4);
  EXPECT_NEAR(local.cumulative[2] - local.cumulative[1], 2 * 0.13534, 1e-4);

  std::map<std::string_view, int> drawn;
  for (uint64_t seed = 0; seed < 3000; ++seed) {
    Rng rng = rng_from_seed(seed);
    Rng expected = rng;
    drawn[world::draw_hometown(world, local, rng).city]++;
    // Two steps are expected whichever table a draw ends up using, so later draws from the same
    // generator don't depend on that choice.
    advance(expected, 2);
    ASSERT_EQ(rng.state, expected.state) << "seed " << seed;
  }
  // Local share 0.7 * 2 / 3.007 plus national 0.3 / 3 of the draws land on "Here".
  EXPECT_NEAR(drawn["Here"] / 3000.0, 0.7 * 2 / 3.00644 + 0.3 / 3, 0.03);
  // By the same sum Near expects about 0.271 of the draws and Far 0.163, a gap much wider than the
  // noise of 3000 draws.
  EXPECT_GT(drawn["Near"], drawn["Far"]);
}

TEST(WorldData, EmbeddedTablesLoadWithTheirShares) {
  const world::WorldData world = world::load_world_data();
  EXPECT_EQ(world.young_first_names.items.size(), 2011u);
  EXPECT_EQ(world.older_first_names.items.size(), 1173u);
  EXPECT_EQ(world.surnames.items.size(), 6000u);
  EXPECT_EQ(world.surnames.items.front(), "Smith");
  EXPECT_EQ(world.national.cumulative.size(), world.cities.size());
  EXPECT_GT(world.cities.size(), 15000u);

  // Each state's weights sum to a whole share; all shares make 869.
  std::map<std::string_view, double> shares;
  for (const world::City& city : world.cities) {
    // The keys view their text instead of copying it, so world has to outlive the map.
    shares[city.state] += city.weight;
    EXPECT_EQ(city.geoid.size(), 7u) << city.city;
  }
  EXPECT_EQ(shares.size(), 51u);
  // Sums of many parsed decimals aren't exact, hence the tolerance around the nearest whole
  // number.
  for (const auto& [state, share] : shares) EXPECT_NEAR(share, std::round(share), 1e-6) << state;
  EXPECT_NEAR(world.national.total(), 869, 1e-6);
}

// Callers that keep the process's tables must draw exactly what a fresh build would.
TEST(WorldData, ProcessTablesAreBuiltOnceAndMatchAFreshBuild) {
  const world::WorldData& kept = world::embedded_world_data();
  // Equal addresses show that the second call returned the same object and not an equal copy.
  EXPECT_EQ(&kept, &world::embedded_world_data());
  const world::WorldData fresh = world::load_world_data();
  ASSERT_EQ(kept.cities.size(), fresh.cities.size());
  for (size_t i = 0; i < fresh.cities.size(); ++i) {
    EXPECT_EQ(kept.cities[i].geoid, fresh.cities[i].geoid) << i;
    EXPECT_EQ(kept.cities[i].weight, fresh.cities[i].weight) << i;
  }
  // Exact equality of doubles is meant: even a last-bit difference in a running total could move a
  // boundary and change a draw.
  EXPECT_EQ(kept.national.cumulative, fresh.national.cumulative);
  // Pointers to members let one loop body compare the three name tables in both objects.
  for (auto table : {&world::WorldData::young_first_names, &world::WorldData::older_first_names,
                     &world::WorldData::surnames}) {
    EXPECT_EQ((kept.*table).items, (fresh.*table).items);
    EXPECT_EQ((kept.*table).cumulative, (fresh.*table).cumulative);
    EXPECT_EQ((kept.*table).last_positive, (fresh.*table).last_positive);
  }
}

}  // namespace
}  // namespace engine
