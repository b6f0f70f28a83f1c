#pragma once
// A Span as a command argument: {"kind": "season", "year": 2027}, {"kind": "best_seasons"},
// {"kind": "career"} (keys in any order, other keys skipped). Complaints follow the shared JSON
// reader, as the scope's do ("missing field `year`", "unknown variant `x`, expected one of
// `season`, `best_seasons`, `career`").
#include "engine/json_read.hpp"
#include "engine/stats/span.hpp"

namespace engine::stats {

// The span the value names; JsonReadError for anything else.
Span read_span_json(const JsonValue& value);

}  // namespace engine::stats
