/*
 * Builds the JSON pieces of a metric row: the describing members taken from the metric, and
 * numbers with NaN and infinities turned into null.
 */
#include "app/results/team_metric_json.hpp"

#include <cmath>

namespace app::results {

Json metric_header(const engine::season::TeamMetric& metric) {
  return Json{{"key", metric.key},
              {"label", metric.label},
              {"title", metric.title},
              {"group", metric.group},
              {"kind", metric.kind}};
}

Json metric_value(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

}  // namespace app::results
