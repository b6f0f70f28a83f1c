#include "app/dispatch/panic.hpp"

#include <cstdio>

#include "app/platform/panic_hook.hpp"

namespace app::dispatch {

std::string report_command_panic(std::string_view command, std::exception_ptr failure) {
  const platform::FailureInfo info = platform::describe_failure(failure);
  platform::write_panic_report(info);
  // The standard error stream still gets the failure, as an uncaught one would print it.
  std::fprintf(stderr, "command %.*s failed on thread %s at %s: %s\n",
               static_cast<int>(command.size()), command.data(),
               platform::current_thread_name().c_str(), info.location.c_str(),
               info.message.c_str());
  return "internal error: " + info.message;
}

}  // namespace app::dispatch
