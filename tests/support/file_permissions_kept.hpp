#pragma once
// A test that makes a file unreadable by its mode bits must see the refusal whoever runs it: root
// (as CI runs) reads past mode bits through its capabilities to override file permissions. While
// a FilePermissionsKept lives, the calling thread holds those capabilities only in its permitted
// set, so the mode bits bind it as they bind any user; they are raised again when it goes. A user
// who never held them loses nothing. Only the calling thread is changed, so the reads the test
// makes must run on it.
#include <sys/capability.h>

namespace app::test {

class FilePermissionsKept {
 public:
  FilePermissionsKept();
  ~FilePermissionsKept();
  FilePermissionsKept(const FilePermissionsKept&) = delete;
  FilePermissionsKept& operator=(const FilePermissionsKept&) = delete;

 private:
  cap_t held_;  // the thread's capabilities before, put back at the end
};

}  // namespace app::test
