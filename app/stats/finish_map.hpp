#pragma once
// Program season finishes by (program, year), read from rows the caller selects.
#include <cstdint>
#include <map>
#include <utility>

#include "app/db/connection.hpp"
#include "engine/history/finish.hpp"

namespace app::stats {

struct SeasonFinish {
  bool conference_first = false;  // finished first in its conference
  engine::history::Finish finish = engine::history::Finish::None;
  std::int64_t conference_id = 0;
};

using FinishMap = std::map<std::pair<std::int64_t, std::int64_t>, SeasonFinish>;

// Rows of (program id, year, finish text, conference rank, conference id): a finish text that
// is no finish counts as none; a later row with the same key replaces an earlier one.
FinishMap collect_finish_map(db::Statement& rows);

}  // namespace app::stats
