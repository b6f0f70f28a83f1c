// Replies of megabytes (every player's ratings, a full record-book board) are built and freed
// on each screen. The linked allocator takes over malloc for the whole process; keeping freed
// pages instead of handing them back to the system spares the next reply faulting them in again.
#include <mimalloc.h>

namespace app::platform {
namespace {

const bool kFreedPagesKept = [] {
  mi_option_disable(mi_option_allow_decommit);
  return true;
}();

}  // namespace
}  // namespace app::platform
