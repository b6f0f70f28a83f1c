#pragma once
// A game's or bracket's stage on the finish scale: "conference" conference, "regional"
// regional, "super" super, "cws" cws, "final" finals; the regular season and any other text
// none. No stage stands for champion.
#include <string_view>

#include "engine/history/finish.hpp"

namespace engine::season {

history::Finish finish_from_stage(std::string_view stage);

}  // namespace engine::season
