#pragma once
// The entry points of the commands that have landed, by name. Commands register through
// dispatch::Command (command.hpp), which applies the frame of their kind; a name in the table
// without a registered entry point answers "{name} isn't available yet".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app_context.hpp"
#include "app/dispatch/args.hpp"
#include "app/json.hpp"

namespace app::dispatch {

// What a body answers: its value, or the value's JSON text kept from an earlier call, so a reply
// of megabytes that has not changed is not built and written again.
struct Answered {
  Answered(Json value) : value(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  static Answered written(std::shared_ptr<const std::string> text) {
    Answered answered(nullptr);
    answered.text = std::move(text);
    return answered;
  }

  Json value;
  std::shared_ptr<const std::string> text;  // when set, value is null
};

// Reads its arguments, runs its body in the frame of its kind and returns the reply. Failures
// are thrown: ArgError, AppError, or anything else as an internal failure.
using CommandHandler = std::function<Answered(AppContext&, const Args&)>;

// Adds an entry point; a second one for the same name is a registration fault.
void register_handler(std::string_view name, CommandHandler handler);

// The registered entry point of a command, or nullptr.
const CommandHandler* find_handler(std::string_view name);

// Names registered twice (must stay empty).
std::vector<std::string> registration_faults();

}  // namespace app::dispatch
