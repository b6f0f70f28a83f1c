#pragma once
// The dispatcher: plain synchronous C++. Threads, bridges and HTTP live outside it.
#include <string>
#include <string_view>

#include "app_context.hpp"
#include "json.hpp"

namespace app {

// One command's answer: the reply value, or the error text the interface shows.
struct Reply {
  bool ok = true;
  Json value;
  std::string error;

  static Reply success(Json value) { return {true, std::move(value), {}}; }
  static Reply failure(std::string message) { return {false, nullptr, std::move(message)}; }
};

// Runs one command by its exact name. Never throws: unknown names answer
// "Command {} not found"; an internal failure is reported as a crash and answered as an error.
Reply invoke(AppContext& context, std::string_view command, const Json& args);

}  // namespace app
