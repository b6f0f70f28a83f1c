#pragma once
// Internal failures (a broken invariant, damaged embedded data, any exception that is not an
// application error): written as a crash report of kind "Panic" with the failing thread's name,
// the place of the failure and a backtrace.
#include <exception>
#include <string>
#include <string_view>

namespace app::platform {

struct FailureInfo {
  std::string message;   // the exception's text, or "panic" when it carries none
  std::string location;  // "file:line" where known, else "unknown"
};

// What an escaped exception says about itself; engine::InternalError gives its place.
FailureInfo describe_failure(std::exception_ptr failure);

// The calling thread's name: "main" for the process's main thread, the name given with
// pthread_setname_np for others, "unnamed" when a thread has none.
std::string current_thread_name();

// A backtrace of the calling thread, one frame per line.
std::string capture_backtrace();

// Writes a "Panic" crash report whose detail is "Thread: {}\nAt: {}\n\n{backtrace}".
// A failure to write it is ignored.
void write_panic_report(const FailureInfo& failure);

// Installs a std::terminate handler that first writes a panic report and then runs the handler
// it replaced. Installing again has no further effect.
void install_panic_hook();

}  // namespace app::platform
