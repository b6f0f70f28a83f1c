/*
 * Builds and throws internal errors; internal_error hands on its own `where`, so the location
 * names its caller.
 */
#include "engine/internal_error.hpp"

namespace engine {

InternalError::InternalError(const std::string& message, std::source_location where)
    : std::logic_error(message),
      location_(std::string(where.file_name()) + ":" + std::to_string(where.line())) {}

void internal_error(const std::string& message, std::source_location where) {
  throw InternalError(message, where);
}

}  // namespace engine
