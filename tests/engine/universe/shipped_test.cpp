/*
 * Builds the universes that come with the program and pins their sizes, conferences and titles. A
 * row holds two CSV texts and a JSON text, and load_shipped_universes turns it into a Universe or
 * throws InternalError. The first test also writes each built universe back to text and compares
 * it with the row, so an edit to a shipped text must keep the exact form the writers produce. The
 * last test breaks one row in several ways to see which step complains.
 */
#include "engine/universe/shipped.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/internal_error.hpp"
#include "engine/universe/universe_files.hpp"

namespace engine {
namespace {

TEST(ShippedUniverses, BuildWithTheirCountsAndNames) {
  // Listed in the order of shipped_universes, because the loop pairs the two by index.
  const struct {
    std::string_view id;
    std::string_view name;
    size_t programs;
    size_t conferences;
    int min_prestige;
  } expected[] = {{"builtin", "Fictional D1", 310, 31, 8},
                  {"builtin-cities", "300 Cities", 300, 25, 8},
                  {"builtin-fifty", "The Fifty", 50, 4, 8},
                  {"builtin-hundred", "The Hundred", 100, 10, 6}};
  auto rows = universe::shipped_universes();
  // Stops the test on a mismatch, since a fifth row would read past the end of the expected array.
  ASSERT_EQ(rows.size(), 4u);
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& e = expected[i];
    EXPECT_EQ(rows[i].id, e.id);
    universe::Universe u = load_shipped_universes(rows[i]);
    EXPECT_EQ(u.name, e.name);
    EXPECT_EQ(u.programs.size(), e.programs) << e.id;
    EXPECT_EQ(u.conferences.size(), e.conferences) << e.id;
    for (const universe::Program& p : u.programs) {
      EXPECT_GE(p.prestige, e.min_prestige) << p.school;
      EXPECT_LE(p.prestige, 92) << p.school;
      EXPECT_EQ(p.state.size(), 2u) << p.school;
    }
    // The texts are exactly what the library writer would store for the same universe.
    EXPECT_EQ(rows[i].programs_csv, universe::write_programs_csv(u.programs)) << e.id;
    // Compared as text, so a different quoting, number format or line end fails even when it would
    // read back the same.
    EXPECT_EQ(rows[i].conferences_csv, universe::write_conferences_csv(u.conferences)) << e.id;
    EXPECT_EQ(rows[i].universe_json, universe::write_meta({u.name, u.naming})) << e.id;
    EXPECT_EQ(universe::load_shipped_universes(rows[i]), u) << "a second build differs: " << e.id;
  }
}

TEST(ShippedUniverses, ConferenceSizesStayInTheirRanges) {
  // Bounds on the programs in one conference, both ends included. Where low equals high the split
  // is even: 25 conferences of 12 make the 300 programs of builtin-cities, and 10 of 10 make the
  // hundred.
  const struct {
    std::string_view id;
    size_t low, high;
  } ranges[] = {{"builtin", 5, 17},
                {"builtin-cities", 12, 12},
                {"builtin-fifty", 9, 16},
                {"builtin-hundred", 10, 10}};
  for (const auto& r : ranges) {
    // The lookup answers null for an id it doesn't know, so the ids in the table must exist before
    // the result is dereferenced.
    universe::Universe u = universe::load_shipped_universes(*universe::find_shipped_universe(r.id));
    for (const universe::Conference& c : u.conferences) {
      // Membership is held only on the program, as the abbreviation of its conference, so the size
      // has to be counted.
      auto n = static_cast<size_t>(
          std::count_if(u.programs.begin(), u.programs.end(),
                        [&](const universe::Program& p) { return p.conference == c.abbrev; }));
      EXPECT_GE(n, r.low) << r.id << " " << c.abbrev;
      EXPECT_LE(n, r.high) << r.id << " " << c.abbrev;
    }
  }
}

TEST(ShippedUniverses, TheFiftyAndTheHundredKeepTheirConferences) {
  universe::Universe fifty =
      universe::load_shipped_universes(*universe::find_shipped_universe("builtin-fifty"));
  EXPECT_EQ(fifty.conferences,
            (std::vector<universe::Conference>{{"LIB", "Liberty Conference"},
                                               {"HEART", "Heartland Conference"},
                                               {"MAG", "Magnolia Conference"},
                                               {"FRONT", "Frontier Conference"}}));
  std::vector<size_t> sizes;
  for (const universe::Conference& c : fifty.conferences)
    sizes.push_back(static_cast<size_t>(
        std::count_if(fifty.programs.begin(), fifty.programs.end(),
                      [&](const universe::Program& p) { return p.conference == c.abbrev; })));
  // In the order of the conferences above; 9 + 12 + 16 + 13 gives the 50 programs.
  EXPECT_EQ(sizes, (std::vector<size_t>{9, 12, 16, 13}));
  EXPECT_EQ(fifty.naming.series, "Fifty Classic");
  EXPECT_EQ(fifty.naming.all_american, "All-Fifty");

  universe::Universe hundred =
      universe::load_shipped_universes(*universe::find_shipped_universe("builtin-hundred"));
  std::vector<std::string> abbrevs;
  for (const universe::Conference& c : hundred.conferences) abbrevs.push_back(c.abbrev);
  // Order matters here as well: the name checked next belongs to index 8, NSTAR.
  EXPECT_EQ(abbrevs, (std::vector<std::string>{"SUN", "RED", "GULF", "EMPIRE", "LAKES", "TIDE",
                                               "PACRIM", "YANKEE", "NSTAR", "PLAINS"}));
  EXPECT_EQ(hundred.conferences[8].name, "North Star Conference");
  EXPECT_EQ(hundred.naming.finals, "Century Finals");
}

TEST(ShippedUniverses, BuiltinUsesTheDefaultNaming) {
  EXPECT_EQ(universe::load_shipped_universes(universe::shipped_universes()[0]).naming,
            universe::default_naming());
  universe::Universe cities = universe::load_shipped_universes(universe::shipped_universes()[1]);
  // This universe has a trip title of its own, while its playoff title equals the default.
  EXPECT_EQ(cities.naming.series_trip, "Metro Series");
  EXPECT_EQ(cities.naming.playoff, "National Tournament");
}

TEST(ShippedUniverses, IdsAreExact) {
  // An id must match as a whole and in case: neither capitals nor a mere prefix of a known id is
  // accepted.
  EXPECT_TRUE(universe::builtin_universe_ids("builtin-hundred"));
  EXPECT_FALSE(universe::builtin_universe_ids("BUILTIN"));
  EXPECT_FALSE(universe::builtin_universe_ids("builtin-"));
  EXPECT_EQ(universe::find_shipped_universe("builtin-two"), nullptr);
}

TEST(ShippedUniverses, AFaultyRowIsAnInternalFailureNamingTheStep) {
  // A row that builds, so each case below fails through the one text it replaces.
  const universe::ShippedUniverse good = universe::shipped_universes()[2];
  // The start of the message tells the steps apart: reading the metadata, requiring a name,
  // parsing the files, requiring a naming, checking the titles. The fourth case is stricter than
  // read_meta, which fills in the default titles when the naming is left out.
  const struct {
    universe::ShippedUniverse row;
    std::string_view message_start;
  } cases[] = {
      {{"x", good.programs_csv, good.conferences_csv, "{"}, "shipped metadata is valid: "},
      {{"x", good.programs_csv, good.conferences_csv, R"({"naming": {}})"},
       "shipped universes are named"},
      {{"x", "school\n", good.conferences_csv, good.universe_json},
       "shipped universe is valid: Problem { file: Some("},
      {{"x", good.programs_csv, good.conferences_csv, R"({"name": "N"})"},
       "shipped naming is valid: "},
      {{"x", good.programs_csv, good.conferences_csv, R"({"name": "N", "naming": {"finals": ""}})"},
       "shipped names are valid: Problem { file: None, line: None, message: \"naming.finals"},
  };
  for (const auto& c : cases) {
    try {
      universe::load_shipped_universes(c.row);
      // Reached only when the broken row was built without a complaint.
      ADD_FAILURE() << c.message_start;
    } catch (const InternalError& error) {
      // Only the start is compared, because what follows it is the detail of the particular fault.
      EXPECT_TRUE(std::string_view(error.what()).starts_with(c.message_start)) << error.what();
    }
  }
}

}  // namespace
}  // namespace engine
