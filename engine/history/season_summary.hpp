#pragma once
// One program's closed season as the history summaries read it.
#include <cstdint>
#include <optional>

#include "engine/history/finish.hpp"

namespace engine::history {

struct SeasonSummary {
  std::optional<std::uint32_t> rpi_rank;
  std::optional<std::uint32_t> preseason_rank;  // none: not in that year's poll
  std::int64_t program_id = 0;
  std::int64_t prestige_before = 0;
  std::int64_t prestige_after = 0;
  std::int32_t year = 0;
  std::uint32_t w = 0;
  std::uint32_t l = 0;
  std::uint32_t conf_rank = 0;  // 1 is the conference title
  Finish finish = Finish::None;
};

}  // namespace engine::history
