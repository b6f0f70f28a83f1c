#pragma once
// A stored or received text that does not name a known value ("unknown position: X").
// The message is the exact text the player or the damaged-save report shows; callers decide
// how to report it (usually as a damaged save).
#include <stdexcept>

namespace engine {

class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
