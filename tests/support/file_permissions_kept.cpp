/*
 * Takes two capabilities out of the calling thread's effective set while an object lives: the
 * constructor saves the current state and applies an edited copy, and the destructor puts the
 * saved state back.
 */
#include "tests/support/file_permissions_kept.hpp"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace app::test {
namespace {

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

FilePermissionsKept::FilePermissionsKept() : held_(cap_get_proc()) {
  if (held_ == nullptr) fail("cap_get_proc");
  cap_t lowered = cap_dup(held_);
  const cap_value_t overrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
  const bool ok = lowered != nullptr &&
                  cap_set_flag(lowered, CAP_EFFECTIVE, 2, overrides, CAP_CLEAR) == 0 &&
                  cap_set_proc(lowered) == 0;
  if (lowered != nullptr) cap_free(lowered);
  if (!ok) {
    // The destructor doesn't run for an object whose constructor throws, so the saved state has to
    // be freed here.
    cap_free(held_);
    fail("lowering the file permission overrides");
  }
}

FilePermissionsKept::~FilePermissionsKept() {
  // Raising back what the permitted set still holds can't be refused.
  static_cast<void>(cap_set_proc(held_));
  cap_free(held_);
}

}  // namespace app::test
