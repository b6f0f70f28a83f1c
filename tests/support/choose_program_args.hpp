#pragma once
// The arguments of choose_program as the played-season tests and benchmarks give them: the
// player takes `program` with a coach whose points are spread evenly.
#include <cstdint>

#include "app/json.hpp"

namespace app::test {

inline Json choose_program_args(std::int64_t program) {
  return {{"programId", program}, {"firstName", "Ann"}, {"lastName", "Ash"},
          {"recruiting", 34},     {"scouting", 33},     {"development", 33}};
}

}  // namespace app::test
