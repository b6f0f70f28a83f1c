#pragma once
// How the team views write a metric of the fixed table: its describing members, and a value
// that is null when not finite.
#include "app/json.hpp"
#include "engine/season/team_metrics.hpp"

namespace app::results {

// {"key", "label", "title", "group", "kind"}: the members every metric row starts with.
Json metric_header(const engine::season::TeamMetric& metric);

// The number, or null when it is not finite.
Json metric_value(double value);

}  // namespace app::results
