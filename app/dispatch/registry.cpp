#include "app/dispatch/registry.hpp"

#include <map>
#include <string>

#include "app/dispatch/command_table.hpp"

namespace app::dispatch {

namespace {
struct Registry {
  std::map<std::string, CommandHandler, std::less<>> handlers;
  std::vector<std::string> faults;
};

// Built on first use, so registrars in other translation units may run in any order.
Registry& registry() {
  static Registry instance;
  return instance;
}
}  // namespace

CommandRegistrar::CommandRegistrar(std::string_view name, CommandHandler handler) {
  Registry& r = registry();
  if (!find_command(name)) r.faults.push_back("not in the command table: " + std::string(name));
  if (!r.handlers.emplace(std::string(name), std::move(handler)).second)
    r.faults.push_back("registered twice: " + std::string(name));
}

const CommandHandler* find_handler(std::string_view name) {
  const Registry& r = registry();
  auto it = r.handlers.find(name);
  return it == r.handlers.end() ? nullptr : &it->second;
}

std::vector<std::string> registration_faults() { return registry().faults; }

}  // namespace app::dispatch
