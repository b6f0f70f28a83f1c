// The linked allocator takes over malloc for the whole process. Pages it frees go back to the
// system after its own short delay, so a burst of replies reuses them while a sitting of many
// seasons holds what its latest work needs. Keeping every freed page instead (a committed
// reservation, large OS pages, no decommit) held each season's high-water mark and its
// fragments on top of the last: the memory grew with every season played in one process.
#include <mimalloc.h>

namespace app::platform {
namespace {

const bool kFreedPagesReturned = [] {
  mi_option_enable(mi_option_allow_decommit);
  return true;
}();

}  // namespace
}  // namespace app::platform
