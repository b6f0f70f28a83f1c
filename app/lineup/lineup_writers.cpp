#include "app/lineup/lineup_writers.hpp"

#include <string>

namespace app::lineup {

void write_hand_field(Json& object, std::string_view key, engine::sim::Hand hand) {
  object[std::string(key)] = engine::sim::hand_name(hand);
}

Json write_readiness(const engine::sim::Readiness& readiness) {
  Json out = Json::object();
  out["percent"] = readiness.percent;
  out["pitches_7_days"] = readiness.pitches_7_days;
  out["consecutive_days"] = readiness.consecutive_days;
  out["pitched_today"] = readiness.pitched_today;
  out["start_available"] = readiness.start_available;
  out["relief_available"] = readiness.relief_available;
  out["start_ready_in"] = readiness.start_ready_in;
  out["relief_ready_in"] = readiness.relief_ready_in;
  return out;
}

}  // namespace app::lineup
