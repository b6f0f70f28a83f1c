#pragma once
// The `span` argument of the record-book commands.
#include "app/dispatch/args.hpp"
#include "engine/stats/span.hpp"

namespace app::stats {

// The span named by the argument "span"; a missing or unreadable one refuses the command with
// the reader's complaint before the session is locked.
engine::stats::Span deserialize_span(const dispatch::Args& args);

}  // namespace app::stats
