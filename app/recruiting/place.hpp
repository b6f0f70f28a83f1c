#pragma once
// A program's place in one recruit's line as the interface shows it: how many programs with
// open spots stand ahead, the first three of them and the one right behind.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/json.hpp"
#include "engine/recruiting/commitment.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace app::recruiting {

struct RivalCard {
  std::string school;
  std::string primary_color;
  std::string secondary_color;
  std::int32_t open = 0;  // the program's open roster spots
};

struct Place {
  std::uint64_t place = 1;  // programs ahead with open spots, plus 1
  std::uint64_t out = 0;
  std::vector<RivalCard> ahead;  // at most three
  std::optional<RivalCard> next;
};

// The standing as cards: the first three programs ahead and the next one, each with its open
// spots from `open_slots` (0 when absent). A program id not in the snapshot is an internal
// failure.
Place top_rivals(const engine::recruiting::RecruitingSnapshot& snapshot,
                 const std::map<std::int64_t, std::int32_t>& open_slots,
                 const engine::recruiting::QueueStanding& standing);

// {"school", "colors", "open"}.
Json write_rival_card(const RivalCard& card);
// {"place", "out", "ahead", "next"}, next null when none.
Json write_place(const Place& place);

}  // namespace app::recruiting
