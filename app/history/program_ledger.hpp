#pragma once
// The all-time ledger: one row per program with closed seasons, ranked by titles and deep runs.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/history/history_seasons_store.hpp"
#include "app/json.hpp"

namespace app::history {

struct LedgerRow {
  std::int64_t program_id = 0;
  std::string school;
  std::string conference;  // of the program's earliest season
  std::uint32_t seasons = 0;
  std::uint32_t w = 0, l = 0;
  std::uint32_t titles = 0, finals = 0, omaha = 0, tourneys = 0;
  std::uint32_t conf_titles = 0, conf_tourneys = 0;
  engine::history::Finish best = engine::history::Finish::None;
  std::int64_t best_year = 0;  // the latest season with the deepest finish
  std::optional<std::int64_t> last_title;
  std::int64_t prestige = 0;
  std::int64_t prestige_start = 0;
};

// The rows in ledger order: titles, finals, omaha, tourneys and wins descending, then school
// byte by byte, then program id. Prestige and conference are the program's now, as the program
// list shows them (the conference of its first season for a program no longer listed).
std::vector<LedgerRow> build_ledger(const std::vector<HistorySeason>& seasons,
                                    const std::unordered_map<std::int64_t, ProgramNow>& programs,
                                    const std::vector<ConferenceChampion>& champions);

Json ledger_row_json(const LedgerRow& row);

}  // namespace app::history
