#pragma once
// The display names of a year's brackets, from their stage and number, the conference's
// abbreviation, the host school and the save's titles.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/universe/naming.hpp"

namespace engine::season {

struct BracketNameInput {
  std::string stage;
  std::int64_t number = 0;
  std::string abbrev;       // the conference's, for conference brackets; "" when gone
  std::string host_school;  // the seed-1 school, "" without teams
};

// One name per bracket, in the order given. A conference's number n*10 is its championship,
// n*10+1 its tournament (or pod 1 when a pod 2 is in the list), n*10+k pod k.
std::vector<std::string> bracket_names(const std::vector<BracketNameInput>& brackets,
                                       const universe::Naming& naming);

}  // namespace engine::season
