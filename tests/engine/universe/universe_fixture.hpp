/*
 * Builds valid universes in memory that tests can then break one field at a time; the sample
 * programs differ only in conference and school.
 */
#pragma once
// A small valid universe for tests: 8 programs, 4 in each of two conferences.
#include <string>

#include "engine/universe/universe.hpp"

namespace engine::test {

inline universe::Program sample_program(std::string conference, std::string school) {
  return universe::Program{std::move(conference),
                           std::move(school),
                           "Hawks",
                           "Springfield",
                           "IL",
                           39.8,
                           -89.65,
                           50,
                           "#112233",
                           "#AABBCC"};
}

inline universe::Universe small_universe() {
  universe::Universe u{"Test League",
                       universe::default_naming(),
                       {{"EAST", "East Conference"}, {"WEST", "West Conference"}},
                       {}};
  // Programs 0–3 name EAST and 4–7 name WEST. That gives each conference exactly the four programs
  // the validator asks for, so moving a single program breaks a rule. The index keeps the school
  // names distinct.
  for (int i = 0; i < 8; ++i)
    u.programs.push_back(sample_program(i < 4 ? "EAST" : "WEST", "School " + std::to_string(i)));
  return u;
}

}  // namespace engine::test
