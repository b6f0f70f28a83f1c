#pragma once
// The id of a process that has ended: a child that exits at once and is reaped. Names carrying
// it read as the leftovers of a run that is over.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app::test {

inline pid_t ended_process_id() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

}  // namespace app::test
