#pragma once
// JSON as the application exchanges it: keys keep the order they were written in,
// so replies follow the documented key order.
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace app {
using Json = nlohmann::ordered_json;

// The value, or null when it is absent: replies write every key.
template <class T>
Json or_null(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

// Appends a key in reply order without looking among the keys written before, as indexing
// does: for replies of thousands of objects.
template <class Value>
void append_field(Json::object_t& fields, const char* key, Value&& value) {
  fields.emplace_back(key, std::forward<Value>(value));
}
}  // namespace app
