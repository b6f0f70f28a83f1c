/*
 * Looks a command up, runs its handler and turns every outcome into a Reply. A name outside the
 * command table and a listed command without a handler get different answers.
 */
#include "dispatch/invoke.hpp"

#include "dispatch/args.hpp"
#include "dispatch/command_table.hpp"
#include "dispatch/panic.hpp"
#include "dispatch/registry.hpp"
#include "error.hpp"

namespace app {

Reply invoke(AppContext& context, std::string_view command, const Json& args) {
  if (!find_command(command)) return Reply::failure("Command " + std::string(command) + " not found");
  const CommandHandler* handler = find_handler(command);
  if (handler == nullptr) return Reply::failure(std::string(command) + " isn't available yet");
  try {
    // Args is read inside the handler, so a missing or mistyped argument surfaces here as an
    // ArgError.
    return Reply::success((*handler)(context, Args(command, args)));
  } catch (const ArgError& error) {
    return Reply::failure(error.what());
  } catch (const AppError& error) {
    return Reply::failure(error.message());
  } catch (...) {
    // Refusals were answered above; whatever else was thrown is reported as an internal failure.
    return Reply::failure(report_command_panic(command, std::current_exception()));
  }
}

}  // namespace app
