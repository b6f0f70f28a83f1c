#pragma once
// JSON as the application exchanges it: keys keep the order they were written in,
// so replies follow the documented key order.
#include <nlohmann/json.hpp>

namespace app {
using Json = nlohmann::ordered_json;
}  // namespace app
