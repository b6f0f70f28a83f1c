#pragma once
// Internal failures inside a command: anything thrown that is not an AppError or ArgError.
#include <exception>
#include <string>
#include <string_view>

namespace app {

// Reports an internal failure of a command (a crash report of kind "Panic") and
// returns the error text answered to the interface.
std::string report_command_panic(std::string_view command, std::exception_ptr failure);

}  // namespace app
