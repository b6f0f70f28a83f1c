#pragma once
// The card of a probable starting pitcher: who he is, his class and his pitching line of the
// season (every stage). Only reads; a missing player or a failed read is AppError::db.
#include <cstdint>
#include <string>

#include "app/db/connection.hpp"
#include "app/json.hpp"

namespace app::results {

struct ProbableStarter {
  std::int64_t player_id = 0;
  std::string first_name, last_name, hometown, home_state;
  std::string class_label;  // "FR".."SR", "--" otherwise
  std::string throws;
  std::uint32_t w = 0, l = 0, outs = 0, er = 0;
};

ProbableStarter load_probable_starter(db::Connection& connection, std::int64_t player_id,
                                      std::int64_t year);

Json probable_starter_json(const ProbableStarter& starter);

}  // namespace app::results
