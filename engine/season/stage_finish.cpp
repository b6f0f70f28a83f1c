/*
 * Turns a stage's text into a place on the finish scale by exact, case-sensitive comparison; text
 * that matches nothing gives none.
 */
#include "engine/season/stage_finish.hpp"

namespace engine::season {

history::Finish finish_from_stage(std::string_view stage) {
  using history::Finish;
  if (stage == "conference") return Finish::Conference;
  if (stage == "regional") return Finish::Regional;
  if (stage == "super") return Finish::Super;
  if (stage == "cws") return Finish::Cws;
  if (stage == "final") return Finish::Finals;
  return Finish::None;
}

}  // namespace engine::season
