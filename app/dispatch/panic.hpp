#pragma once
// Internal failures inside a command: anything thrown that is not an AppError or ArgError.
#include <exception>
#include <string>
#include <string_view>

namespace app::dispatch {

// Writes a crash report of kind "Panic" for a command's internal failure (thread name, place,
// backtrace), prints it on the standard error stream and returns the error text answered to
// the interface: "internal error: {message}". Never throws.
std::string report_command_panic(std::string_view command, std::exception_ptr failure);

}  // namespace app::dispatch
