#pragma once
// Absent values in the career replies: written as null, never left out.
#include <optional>

#include "app/json.hpp"

namespace app::career {

template <class T>
Json optional_json(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

}  // namespace app::career
