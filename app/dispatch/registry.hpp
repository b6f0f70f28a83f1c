#pragma once
// Commands register their entry point from their own source file:
//
//   namespace { const CommandRegistrar reg("league_rules", league_rules_command); }
//
// A name in the table without a registered entry point answers "{name} isn't available yet".
#include <functional>
#include <string_view>

#include "app/app_context.hpp"
#include "app/dispatch/args.hpp"
#include "app/json.hpp"

namespace app::dispatch {

// Reads its arguments, runs its body (for kind Save, inside with_open_save) and returns
// the reply. Failures are thrown: ArgError, AppError, or anything else as an internal failure.
using CommandHandler = std::function<Json(AppContext&, const Args&)>;

struct CommandRegistrar {
  CommandRegistrar(std::string_view name, CommandHandler handler);
};

// The registered entry point of a command, or nullptr.
const CommandHandler* find_handler(std::string_view name);

// Names registered that are not in the command table, or registered twice (must stay empty).
std::vector<std::string> registration_faults();

}  // namespace app::dispatch
