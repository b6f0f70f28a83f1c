/*
 * Reads the "span" argument as JSON and turns a JsonReadError into a failure of that argument
 * through args.fail.
 */
#include "app/stats/span_arg.hpp"

#include "engine/stats/span_json.hpp"

namespace app::stats {

engine::stats::Span deserialize_span(const dispatch::Args& args) {
  try {
    return engine::stats::read_span_json(engine::json_value_from(args.get<Json>("span")));
  } catch (const engine::JsonReadError& error) {
    args.fail("span", error.what());
  }
}

}  // namespace app::stats
