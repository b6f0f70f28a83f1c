#pragma once
// How the heads of the national boards over the closed years are kept: ranked afresh from every
// row, or, when a year closes, the old head merged with the rows the close added or replaced.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "app/db/connection.hpp"
#include "app/stats/record_tops_store.hpp"
#include "engine/stats/stat_defs.hpp"

namespace app::stats {

// Rows kept at the head of each board; a merge that would leave an incomplete head shorter than
// the floor asks for ranking afresh instead.
inline constexpr std::size_t kTopsKept = 100;
inline constexpr std::size_t kTopsFloor = 40;

// The head of every board's ranking of `rows`.
TopLists rank_tops(const std::vector<engine::stats::StatRow>& rows);

// The heads of `old` with the entries of the `replaced` players taken out and `rows` ranked in:
// exact as far as the old head reached. None when a head would fall below the floor.
std::optional<TopLists> merge_tops(const TopLists& old, const std::set<std::int64_t>& replaced,
                                   const std::vector<engine::stats::StatRow>& rows);

// Ranks both spans' heads from every stored career (`careers`) and closed season.
void rank_record_tops_afresh(db::Transaction& transaction,
                             const std::vector<engine::stats::StatRow>& careers);

// In the transaction that closes `year`: merges into the heads the closed year's seasons and
// its players' careers summed again (`careers`); ranks a span afresh when its head falls short.
void add_year_to_record_tops(db::Transaction& transaction, std::int64_t year,
                             const std::vector<engine::stats::StatRow>& careers);

}  // namespace app::stats
