#pragma once
// The entry points of the commands that have landed, by name. Commands register through
// dispatch::Command (command.hpp), which applies the frame of their kind; a name in the table
// without a registered entry point answers "{name} isn't available yet".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_context.hpp"
#include "app/dispatch/args.hpp"
#include "app/json.hpp"

namespace app::dispatch {

// Reads its arguments, runs its body in the frame of its kind and returns the reply. Failures
// are thrown: ArgError, AppError, or anything else as an internal failure.
using CommandHandler = std::function<Json(AppContext&, const Args&)>;

// Adds an entry point; a second one for the same name is a registration fault.
void register_handler(std::string_view name, CommandHandler handler);

// The registered entry point of a command, or nullptr.
const CommandHandler* find_handler(std::string_view name);

// Names registered twice (must stay empty).
std::vector<std::string> registration_faults();

}  // namespace app::dispatch
