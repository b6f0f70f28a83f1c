#pragma once
// JSON as the application exchanges it: keys keep the order they were written in,
// so replies follow the documented key order.
#include <nlohmann/json.hpp>
#include <optional>

namespace app {
using Json = nlohmann::ordered_json;

// The value, or null when it is absent: replies write every key.
template <class T>
Json or_null(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}
}  // namespace app
