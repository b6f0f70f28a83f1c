/*
 * Maps development records, growth factors and training picks to one insert each, which add_growth
 * renders through sql() and runs on its connection.
 */
#include "tests/support/growth_rows.hpp"

namespace app::test::league {

// As with the two overloads below, each listed column is written, and sql() doesn't check columns
// against the save, so a schema lacking one of them rejects the statement.
std::vector<Insert> inserts(const Development& row) {
  return {{"development",
           {{"player_id", row.player_id},
            {"year", row.year},
            {"ovr_before", row.ovr_before},
            {"ovr_after", row.ovr_after},
            {"ratings_before", row.ratings_before},
            {"ratings_after", row.ratings_after}}}};
}

std::vector<Insert> inserts(const GrowthFactor& row) {
  return {{"growth_factors",
           {{"player_id", row.player_id},
            {"year", row.year},
            {"staff", row.staff},
            {"budget", row.budget},
            {"facility", row.facility},
            {"share", row.share},
            {"roll", row.roll},
            {"ceiling", row.ceiling}}}};
}

std::vector<Insert> inserts(const Training& row) {
  return {{"training",
           {{"player_id", row.player_id},
            {"year", row.year},
            {"rating", row.rating},
            {"gain", row.gain}}}};
}

}  // namespace app::test::league
