/*
 * Turns an uncaught failure into a crash report before the process dies. The installed terminate
 * handler passes the current exception through describe_failure to write_panic_report, which adds
 * the thread's name and a backtrace, both taken on the calling thread. The handler that was in
 * place before is kept and run afterwards, so its own output still appears.
 */
#include "app/platform/panic_hook.hpp"

#include <execinfo.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "app/error.hpp"
#include "app/platform/crash_reports.hpp"
#include "engine/internal_error.hpp"

namespace app::platform {

namespace {
std::terminate_handler previous_handler = nullptr;

[[noreturn]] void on_terminate() {
  write_panic_report(describe_failure(std::current_exception()));
  if (previous_handler != nullptr) previous_handler();
  // Reached when there was no earlier handler or it returned; a terminate handler must not return.
  std::abort();
}
}  // namespace

FailureInfo describe_failure(std::exception_ptr failure) {
  FailureInfo info{"panic", "unknown"};
  // std::terminate can be called with no exception in flight, and then the defaults "panic" and
  // "unknown" stand.
  if (!failure) return info;
  try {
    std::rethrow_exception(failure);
  } catch (const engine::InternalError& error) {
    info.message = error.what();
    info.location = error.location();
  } catch (const std::exception& error) {
    info.message = error.what();
  } catch (const char* text) {
    info.message = text;
  } catch (const std::string& text) {
    info.message = text;
  } catch (...) {
  }
  return info;
}

std::string current_thread_name() {
  // Every Linux thread carries a name, the main thread the program's; only the ones we name count.
  if (::syscall(SYS_gettid) == ::getpid()) return "main";
  char name[64] = {};
  if (pthread_getname_np(pthread_self(), name, sizeof name) != 0 || name[0] == '\0')
    return "unnamed";
  return name;
}

std::string capture_backtrace() {
  void* frames[128];
  int count = ::backtrace(frames, 128);
  // The array and its strings are one malloc block, so a single free releases both; it is null
  // when that allocation fails, and each frame then prints as "?".
  char** symbols = ::backtrace_symbols(frames, count);
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += std::to_string(i) + ": ";
    text += symbols != nullptr ? symbols[i] : "?";
    text += "\n";
  }
  std::free(symbols);
  return text;
}

void write_panic_report(const FailureInfo& failure) {
  std::string detail = "Thread: " + current_thread_name() + "\nAt: " + failure.location + "\n\n" +
                       capture_backtrace();
  try {
    write_crash_report(crash_report_text("Panic", failure.message, detail));
  } catch (...) {
    // Nothing more can be done about a report that can't be written.
  }
}

void install_panic_hook() {
  static std::once_flag once;
  std::call_once(once, [] { previous_handler = std::set_terminate(on_terminate); });
}

}  // namespace app::platform
