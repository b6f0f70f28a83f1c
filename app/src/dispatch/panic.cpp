/*
 * Rethrows a captured exception to learn its message, prints it to stderr and returns the answer
 * text.
 */
#include "dispatch/panic.hpp"

#include <cstdio>

namespace app {

std::string report_command_panic(std::string_view command, std::exception_ptr failure) {
  std::string message = "panic";
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    message = error.what();
  } catch (...) {
  }
  // A string_view need not end in a null byte, so its length is passed along.
  std::fprintf(stderr, "command %.*s failed: %s\n", static_cast<int>(command.size()), command.data(), message.c_str());
  return "internal error: " + message;
}

}  // namespace app
