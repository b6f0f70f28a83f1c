#pragma once
// A computer program's yearly review of its assistants: a program in the red lets its best
// paid go down to three; one in the black hires from the market with a share of its margin and
// may swap its weakest assistant for a clearly better free coach.
#include <cstdint>
#include <vector>

#include "engine/persona.hpp"

namespace engine::finance {

struct StaffBudget {
  std::int64_t program_id = 0;
  std::int64_t margin = 0;  // the year's income less its fixed costs
  Persona persona = Persona::Frugal;
};

struct MarketCoach {
  std::int64_t id = 0;
  double mean = 0;          // (recruiting + scouting + development) / 3
  std::int64_t salary = 0;  // asking salary on the market, stored salary on a staff

  friend bool operator==(const MarketCoach&, const MarketCoach&) = default;
};

// Coach ids in the order they are to be applied.
struct StaffMoves {
  std::vector<std::int64_t> releases;
  std::vector<std::int64_t> hires;

  friend bool operator==(const StaffMoves&, const StaffMoves&) = default;
};

// `assistants` in id order; `market` best first. Writes nothing.
StaffMoves plan_staff_moves(const StaffBudget& budget, const std::vector<MarketCoach>& assistants,
                            std::vector<MarketCoach> market);

// Puts a released coach into the market before the first coach of a strictly lower mean, so
// the market stays best first with newcomers after their equals.
void insert_into_market(std::vector<MarketCoach>& market, const MarketCoach& coach);

}  // namespace engine::finance
