/*
 * Builds a universe from its two counts, the programs naming their conference by the abbreviation
 * made in the first loop.
 */
#include "tests/support/test_universe.hpp"

#include <string>

namespace app::test {

engine::universe::Universe test_universe(std::size_t programs, std::size_t conferences) {
  engine::universe::Universe universe;
  universe.name = "Test League";
  universe.naming = engine::universe::default_naming();
  for (std::size_t c = 1; c <= conferences; ++c)
    universe.conferences.push_back({"C" + std::to_string(c), "Conference " + std::to_string(c)});
  for (std::size_t i = 0; i < programs; ++i) {
    engine::universe::Program program;
    // Needs at least one conference; with 4, index 5 goes to C2.
    program.conference = "C" + std::to_string(i % conferences + 1);
    program.school = "School " + std::to_string(i + 1);
    program.nickname = "Hawks";
    program.city = "Springfield";
    program.state = "IL";
    // The remainders 15 and 40 repeat together only after 120 programs.
    program.lat = 30.0 + static_cast<double>(i % 15);
    program.lon = -120.0 + static_cast<double>(i % 40);
    // 13 and 100 share no factor, so the first 100 values differ; index 8 gives 4.
    program.prestige = static_cast<std::uint8_t>((13 * i) % 100);
    program.primary = "#AABBCC";
    program.secondary = "#112233";
    universe.programs.push_back(program);
  }
  return universe;
}

}  // namespace app::test
