#pragma once
// Internal failures of the engine: a broken invariant or damaged embedded data. They are
// never answered as game errors; they travel to the crash-report path of the caller.
#include <source_location>
#include <stdexcept>
#include <string>

namespace engine {

class InternalError : public std::logic_error {
 public:
  InternalError(const std::string& message,
                std::source_location where = std::source_location::current());
  // "file:line" of the place that raised it.
  const std::string& location() const noexcept { return location_; }

 private:
  std::string location_;
};

[[noreturn]] void internal_error(const std::string& message,
                                 std::source_location where = std::source_location::current());

}  // namespace engine
