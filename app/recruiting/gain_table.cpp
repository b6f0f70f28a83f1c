/*
 * Keeps one table of expected gains per connection, together with the seed it was built from.
 */
#include "app/recruiting/gain_table.hpp"

#include <optional>

#include "app/db/kept_value.hpp"

namespace app::recruiting {
namespace {

struct KeptGains {
  std::optional<std::int64_t> seed;
  engine::recruiting::ExpectedGainTable table{};
};

}  // namespace

engine::recruiting::ExpectedGainTable kept_expected_gains(db::Connection& connection,
                                                          std::int64_t seed) {
  KeptGains& kept = db::kept_slot_of<KeptGains>(connection);
  // An empty seed differs from every number, so the first call builds the table even for seed 0.
  if (kept.seed != seed) {
    kept.table = engine::recruiting::expected_gain_table(static_cast<std::uint64_t>(seed));
    kept.seed = seed;
  }
  return kept.table;
}

}  // namespace app::recruiting
