#pragma once
// The arguments of the commands that deal a pitch: a recruit and the coach who pitches him.
#include <cstdint>

#include "app/dispatch/args.hpp"

namespace app::recruiting {

struct PitchRequest {
  std::int64_t recruit_id = 0;
  std::int64_t coach_id = 0;
};

inline PitchRequest read_pitch_request(const dispatch::Args& args) {
  return {args.get<std::int64_t>("recruitId"), args.get<std::int64_t>("coachId")};
}

}  // namespace app::recruiting
