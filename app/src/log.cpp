#include "log.hpp"

namespace app {

// Replaced by the real log writer.
void append_log(std::string_view) {}

}  // namespace app
