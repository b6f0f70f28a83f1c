#pragma once
// The expected pitch gains of the save's seed, worked out once for the connection: they come from
// the seed alone, through a stream of their own.
#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/recruiting/pitch_gain.hpp"

namespace app::recruiting {

engine::recruiting::ExpectedGainTable kept_expected_gains(db::Connection& connection,
                                                          std::int64_t seed);

}  // namespace app::recruiting
