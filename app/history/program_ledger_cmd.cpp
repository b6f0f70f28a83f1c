// program_ledger: the league's all-time table of programs. Only reads.
#include "app/dispatch/command.hpp"
#include "app/history/program_ledger.hpp"

namespace app::history {
namespace {

// The shared pointer keeps the season rows alive while build_ledger points into them. Programs are
// loaded on each call, so the reply shows their present prestige and conference.
Json program_ledger(OpenSave& save) {
  db::Connection& connection = save.connection;
  const auto seasons = kept_history_seasons(connection);
  const auto programs = load_programs_now(connection);
  const auto champions = kept_conference_champions(connection);
  Json reply = Json::array();
  for (const LedgerRow& row : build_ledger(*seasons, programs, *champions))
    reply.push_back(ledger_row_json(row));
  return reply;
}

const dispatch::Command<"program_ledger"> program_ledger_cmd(program_ledger);

}  // namespace
}  // namespace app::history
