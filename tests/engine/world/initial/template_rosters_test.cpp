/*
 * Checks the reader of the template roster table and the way rosters are handed out to programs.
 * Small tables built byte by byte show the record layout, the sorting and the message for each
 * kind of damage. The embedded table is then checked for completeness, for loading only once, and
 * for ratings that climb with the key. The last tests depend on that sorted order: programs are
 * ranked by key, and each draws a roster from the matching stretch of the table.
 */
#include "engine/world/initial/template_rosters.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <thread>

#include "engine/internal_error.hpp"

namespace engine {
namespace {

// message_start "no error" expects the call to succeed.
void expect_internal_error(const std::function<void()>& call, const std::string& message_start) {
  try {
    call();
    // Reached only when the call returned. Comparing the two texts passes if success was expected
    // and otherwise shows the message that never came.
    EXPECT_EQ("no error", message_start);
  } catch (const InternalError& error) {
    // Only the start is compared, so a case may leave out the changing tail of a message. substr
    // copes with a message shorter than the expected start.
    EXPECT_EQ(std::string(error.what()).substr(0, message_start.size()), message_start)
        << error.what();
  }
}

// A table in the embedded format. Each roster's players cycle through the positions (so
// hitters and pitchers alternate record sizes); every rating is `rating`.
struct TableBuilder {
  // The eight-byte header stays as it is; rosters are appended behind it.
  std::vector<uint8_t> bytes = {'Z', 'Q', 'R', '1', 0, 0, 0, 0};

  // Returns the offset of the roster's first player record.
  size_t add_roster(uint8_t key, uint16_t rating = 500) {
    bytes.push_back(key);
    // Taken after the key byte, so the offset points at the first player's class year.
    const size_t first = bytes.size();
    for (size_t i = 0; i < world::initial::kTemplateRosterSize; ++i) {
      const auto position = static_cast<uint8_t>(i % kPositionCount);
      // Whole-number division turns the index into a class year that falls from 3 to 0. Players
      // 0–8 get 3, 9–16 get 2, 17–25 get 1 and 26–33 get 0.
      bytes.push_back(static_cast<uint8_t>(3 - i * 4 / world::initial::kTemplateRosterSize));
      bytes.push_back(position);
      bytes.push_back(static_cast<uint8_t>(i % 12));
      for (size_t r = 0; r < rating_count(static_cast<Position>(position)); ++r) {
        // Ratings take two bytes, low byte first: 500 is stored as 0xF4, 0x01.
        bytes.push_back(static_cast<uint8_t>(rating & 0xff));
        bytes.push_back(static_cast<uint8_t>(rating >> 8));
      }
    }
    return first;
  }

  // The offset is a position in the whole table, not in the record, and must point at the low byte
  // of a rating.
  void set_rating(size_t offset, uint16_t value) {
    bytes[offset] = static_cast<uint8_t>(value & 0xff);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
  }
};

// The rosters go in with keys 50, 20, 50 and must come out as 20, 50, 50. The ratings of 300 and
// 700 tell the two equal keys apart.
TEST(TemplateRosters, ReadsRecordsAndSortsByKeyStably) {
  TableBuilder table;
  table.add_roster(50, 300);
  table.add_roster(20, 400);
  table.add_roster(50, 700);
  const auto rosters = world::initial::parse_template_rosters(table.bytes, 3);
  ASSERT_EQ(rosters.size(), 3u);
  EXPECT_EQ(rosters[0].key, 20);
  EXPECT_EQ(rosters[1].key, 50);
  EXPECT_EQ(rosters[1].players[0].ratings[0], 300);  // equal keys keep their table order
  EXPECT_EQ(rosters[2].players[0].ratings[0], 700);

  const world::initial::TemplateRoster& roster = rosters[0];
  ASSERT_EQ(roster.players.size(), world::initial::kTemplateRosterSize);
  EXPECT_EQ(roster.players[0].class_year, 3);
  EXPECT_EQ(roster.players[33].class_year, 0);
  EXPECT_EQ(roster.players[9].position, Position::StartingPitcher);
  // Five ratings here against eight for a catcher. Reading the next record correctly depends on
  // using the size that belongs to the position.
  EXPECT_EQ(roster.players[9].ratings, std::vector<int32_t>(5, 400));
  // The builder gives player 11 the position 11 % 11 = 0, a catcher, and the potential 11 % 12 =
  // 11, the highest value accepted.
  EXPECT_EQ(roster.players[11].position, Position::C);
  EXPECT_EQ(roster.players[11].potential, Grade::DMinus);
  EXPECT_EQ(roster.players[11].ratings, std::vector<int32_t>(8, 400));
}

TEST(TemplateRosters, DamagedTablesStop) {
  struct Case {
    const char* label;
    // Receives the offset of the first player record. That player is a catcher with eight ratings,
    // so his ratings start 3 bytes in and the last one is at 3 + 2 * 7.
    std::function<void(TableBuilder&, size_t first)> damage;
    // The number of rosters the parser is told to expect, which needn't match what the table
    // holds.
    size_t count;
    std::string message;
  };
  // Offsets within the first player record: class year, position, potential, ratings.
  const Case cases[] = {
      {"rating 199", [](TableBuilder& t, size_t p) { t.set_rating(p + 3, 199); }, 1,
       "initial rating bounds"},
      {"rating 801", [](TableBuilder& t, size_t p) { t.set_rating(p + 3 + 2 * 7, 801); }, 1,
       "initial rating bounds"},
      {"ratings 200 and 800",
       [](TableBuilder& t, size_t p) { t.set_rating(p + 3, 200), t.set_rating(p + 5, 800); }, 1,
       "no error"},
      {"class year 4", [](TableBuilder& t, size_t p) { t.bytes[p] = 4; }, 1,
       "assertion failed: years < 4"},
      // The ratings are checked before the class year.
      {"both", [](TableBuilder& t, size_t p) { t.bytes[p] = 4, t.set_rating(p + 3, 199); }, 1,
       "initial rating bounds"},
      {"position 11", [](TableBuilder& t, size_t p) { t.bytes[p + 1] = 11; }, 1,
       "template position out of range: 11"},
      {"potential 12", [](TableBuilder& t, size_t p) { t.bytes[p + 2] = 12; }, 1,
       "template potential out of range: 12"},
      {"one byte too many", [](TableBuilder& t, size_t) { t.bytes.push_back(0); }, 1,
       "initial roster length: read 619 of 620 bytes"},
      {"one byte short", [](TableBuilder& t, size_t) { t.bytes.pop_back(); }, 1,
       "initial roster length"},
      {"fewer rosters than counted", [](TableBuilder&, size_t) {}, 2, "initial roster length"},
      {"no rosters", [](TableBuilder& t, size_t) { t.bytes.resize(8); }, 0,
       "assertion failed: !rosters.is_empty()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TableBuilder table;
    // One roster makes a table of 619 bytes: 8 of header, 1 of key, 34 × 3 of player fields and
    // 254 ratings of 2 bytes. One byte more gives the "619 of 620" in the message.
    const size_t first = table.add_roster(40);
    c.damage(table, first);
    expect_internal_error([&] { world::initial::parse_template_rosters(table.bytes, c.count); },
                          c.message);
  }
}

TEST(TemplateRosters, EmbeddedTableIsCompleteAndLoadedOnce) {
  // Sized before the threads start, so the elements never move and each thread writes only its
  // own.
  std::vector<const std::vector<world::initial::TemplateRoster>*> seen(8);
  {
    // The inner block matters: a jthread joins when it is destroyed, so all results are written
    // before they are read below.
    std::vector<std::jthread> threads;
    for (auto& result : seen)
      threads.emplace_back([&result] { result = &world::initial::load_template_rosters(); });
  }
  // Equal addresses show that every thread got the same table, not just an equal one.
  for (const auto* result : seen) EXPECT_EQ(result, &world::initial::load_template_rosters());

  const auto& rosters = world::initial::load_template_rosters();
  ASSERT_EQ(rosters.size(), world::initial::kTemplateRosterCount);
  EXPECT_TRUE(std::is_sorted(rosters.begin(), rosters.end(),
                             [](const auto& a, const auto& b) { return a.key < b.key; }));
  EXPECT_EQ(rosters.front().key, 12);
  EXPECT_EQ(rosters.back().key, 94);

  // Stronger rosters come with higher keys: the mean overall climbs band by band.
  std::map<int, std::pair<double, int>> by_band;  // key / 10 -> (sum of overalls, players)
  for (const world::initial::TemplateRoster& roster : rosters) {
    std::array<int, 4> per_year{};
    for (const world::initial::TemplatePlayer& p : roster.players) {
      // The parser refuses a class year of 4 or more, so the value always fits this array.
      ++per_year[p.class_year];
      auto& band = by_band[roster.key / 10];
      band.first += overall_rating(p.position, p.ratings);
      ++band.second;
    }
    // Indexed by class year, so the two youngest classes have 9 players and the two oldest 8.
    // Together they make the 34 of a roster.
    EXPECT_EQ(per_year, (std::array<int, 4>{9, 9, 8, 8})) << "key " << int(roster.key);
  }
  double previous = 0;
  // The map runs through the bands in ascending order, from key 12 in band 1 to key 94 in band 9,
  // so each mean is compared with that of the next lower band present.
  for (const auto& [band, sums] : by_band) {
    const double mean = sums.first / sums.second;
    EXPECT_GT(mean, previous) << "band " << band;
    previous = mean;
  }
}

TEST(TemplateRosters, ProgramsGetRostersFromTheBandOfTheirKeyRank) {
  struct Case {
    std::vector<uint8_t> keys;
    // The 1860 rosters are split evenly among the programs. With three programs each band has 620,
    // and the key decides which: 20 gets 0–619, 50 gets 620–1239 and 80 gets 1240–1859.
    std::vector<std::pair<size_t, size_t>> bands;  // per program, inclusive
  };
  const Case cases[] = {
      {{50}, {{0, 1859}}},
      {{50, 20, 80}, {{620, 1239}, {0, 619}, {1240, 1859}}},
  };
  for (const Case& c : cases) {
    std::vector<std::set<size_t>> drawn(c.keys.size());
    for (uint64_t seed = 0; seed < 300; ++seed) {
      Rng rng = rng_with_stream(seed, kStreamProfiles);
      const auto assigned = world::initial::assign_template_rosters(c.keys, rng);
      // Stops on a wrong size, because the loop below uses the same index for the expected bands.
      ASSERT_EQ(assigned.size(), c.keys.size());
      for (size_t i = 0; i < assigned.size(); ++i) {
        EXPECT_GE(assigned[i], c.bands[i].first);
        EXPECT_LE(assigned[i], c.bands[i].second);
        drawn[i].insert(assigned[i]);
      }
    }
    // 300 draws from a band of 620 should give roughly 240 different rosters. A bound of 100
    // leaves wide room for chance but catches a draw stuck on a few values.
    for (const auto& values : drawn) EXPECT_GT(values.size(), 100u) << "uniform within the band";
  }

  Rng untouched = rng_from_seed(7);
  const Rng before = untouched;
  // With no programs the result is empty and no step is drawn, so the stream stays in place for
  // whatever uses it next.
  EXPECT_TRUE(world::initial::assign_template_rosters({}, untouched).empty());
  EXPECT_EQ(untouched.state, before.state);
}

TEST(TemplateRosters, AsManyProgramsAsRostersTakeOneEachByKeyRank) {
  std::vector<uint8_t> keys(world::initial::kTemplateRosterCount);
  // Since 83 is prime and doesn't divide 7919, each run of 83 programs takes every key from 12 to
  // 94 once, in mixed order. With 1860 programs each key occurs 22 or 23 times, so ties are
  // plentiful.
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<uint8_t>((i * 7919) % 83 + 12);
  Rng rng = rng_from_seed(11);
  // Copied before the assignment, to be moved on by hand and compared at the end.
  Rng expected_end = rng;
  const auto assigned = world::initial::assign_template_rosters(keys, rng);

  // Every roster once; a program of lower key always gets a lower roster.
  std::vector<size_t> sorted = assigned;
  std::sort(sorted.begin(), sorted.end());
  std::vector<size_t> all(world::initial::kTemplateRosterCount);
  std::iota(all.begin(), all.end(), size_t{0});
  // With as many programs as rosters each band is one roster wide, so the result must be a
  // permutation.
  EXPECT_EQ(sorted, all);
  std::vector<size_t> by_roster(world::initial::kTemplateRosterCount);
  // Turns the result around, from roster to program, so that the keys can be read in roster order.
  for (size_t i = 0; i < keys.size(); ++i) by_roster[assigned[i]] = i;
  for (size_t d = 1; d < by_roster.size(); ++d)
    EXPECT_LE(keys[by_roster[d - 1]], keys[by_roster[d]]);

  // Two steps of tie-break and one pair of range draw per program.
  for (size_t i = 0; i < 4 * keys.size(); ++i) rng_next_u32(expected_end);
  // Four steps for each of the 1860 programs, 7440 in all.
  EXPECT_EQ(rng.state, expected_end.state);

  // Equal keys are settled by the tie-breaks: the same seed repeats, another seed differs.
  const std::vector<uint8_t> same(10, 50);
  // Ten programs with the same key leave the ranking to the tie-breaks alone, so the results
  // depend on nothing but the seed.
  Rng a = rng_from_seed(1), b = rng_from_seed(1), c = rng_from_seed(2);
  const auto first = world::initial::assign_template_rosters(same, a);
  EXPECT_EQ(first, world::initial::assign_template_rosters(same, b));
  EXPECT_NE(first, world::initial::assign_template_rosters(same, c));
}

}  // namespace
}  // namespace engine
