/*
 * Turns standings tables into JSON. conference_standings_json writes a table's own fields and
 * calls standings_row_json for each row, which in turn uses the small helpers for pairs, optional
 * values, berth states and power ratings. Values that are absent are written as null, so a row
 * carries the same keys whatever is known about the program.
 */
#include "app/results/standings_json.hpp"

namespace app::results {
namespace {

// Keeps a missing value apart from a zero: an empty rank becomes null, while a stored 0 stays 0.
template <class T>
Json optional_json(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

// Out leaves the switch and shares the final return, so the function ends with a text on each
// path.
const char* berth_text(engine::season::BerthState state) {
  switch (state) {
    case engine::season::BerthState::Clinched:
      return "clinched";
    case engine::season::BerthState::Alive:
      return "alive";
    case engine::season::BerthState::Out:
      break;
  }
  return "out";
}

Json power_json(const PowerRow& power) {
  return Json{{"rank", power.rank}, {"rating", power.rating}, {"off", power.off},
              {"def", power.def},   {"sos", power.sos},       {"sos_rank", power.sos_rank},
              {"luck", power.luck}};
}

}  // namespace

Json won_lost_json(const WonLost& record) { return Json::array({record.first, record.second}); }

// A null berth means that no race was run for the table, which differs from "out", where the
// program has missed the cut. Power is null for a program without a rating.
Json standings_row_json(const StandingsRow& row) {
  return Json{{"program_id", row.program_id},
              {"school", row.school},
              {"conf_w", row.conf_w},
              {"conf_l", row.conf_l},
              {"w", row.w},
              {"l", row.l},
              {"rpi_rank", optional_json(row.rpi_rank)},
              {"rpi_prior", optional_json(row.rpi_prior)},
              {"rpi", optional_json(row.rpi)},
              {"regular_rpi_rank", optional_json(row.regular_rpi_rank)},
              {"sos_rank", optional_json(row.sos_rank)},
              {"vs_top50", won_lost_json(row.vs_top50)},
              {"runs_for", row.runs_for},
              {"runs_against", row.runs_against},
              {"hits", row.hits},
              {"home_runs", row.home_runs},
              {"stolen_bases", row.stolen_bases},
              {"conf_rem", row.conf_rem},
              {"last10", won_lost_json(row.last10)},
              {"streak", row.streak},
              {"berth", row.berth ? Json(berth_text(*row.berth)) : Json(nullptr)},
              {"finish", optional_json(row.finish)},
              {"power", row.power ? power_json(*row.power) : Json(nullptr)}};
}

// Rows keep the order of table.rows, so a reader can take a program's place from its position in
// the array.
Json conference_standings_json(const ConferenceStandings& table) {
  Json rows = Json::array();
  for (const StandingsRow& row : table.rows) rows.push_back(standings_row_json(row));
  return Json{{"conference_id", table.conference_id},
              {"name", table.name},
              {"abbrev", table.abbrev},
              {"berths", table.berths},
              {"tier", optional_json(table.tier)},
              {"up", table.up},
              {"down", table.down},
              {"rows", std::move(rows)}};
}

}  // namespace app::results
