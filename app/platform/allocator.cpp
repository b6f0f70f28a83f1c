// Replies of megabytes (every player's ratings, a full record-book board) are built and freed
// on each screen. The linked allocator takes over malloc for the whole process; keeping freed
// pages instead of handing them back to the system spares the next reply faulting them in again.
// Blocks over 16 MiB would each get a mapping of their own, faulted in afresh every time: an
// address range mapped up front serves them instead. It takes memory only as pages are used,
// and reserved uncommitted it would be handed back on every free. Large OS pages, where the
// system grants them, fault a first board's hundred megabytes in 2 MiB at a time, not 4 KiB;
// a thread's first segments get them too, instead of being committed late in small pages.
#include <mimalloc.h>

#include <cstddef>

namespace app::platform {
namespace {

constexpr std::size_t kReservedForLargeBlocks = std::size_t{512} << 20;

const bool kFreedPagesKept = [] {
  mi_option_disable(mi_option_allow_decommit);
  mi_option_enable(mi_option_large_os_pages);
  mi_option_set(mi_option_eager_commit_delay, 0);
  mi_reserve_os_memory(kReservedForLargeBlocks, /*commit=*/true, /*allow_large=*/true);
  return true;
}();

}  // namespace
}  // namespace app::platform
