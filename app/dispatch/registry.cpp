#include "app/dispatch/registry.hpp"

#include <map>
#include <string>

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

void register_handler(std::string_view name, CommandHandler handler) {
  Registry& r = registry();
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
