// mandate: the current season's goal and the head coach's standing against it; null when there
// is no mandate (no head coach, or Season Review and after).
#include "app/career/mandate_view.hpp"
#include "app/career/optional_json.hpp"
#include "app/dispatch/command.hpp"

namespace app::career {
namespace {

Json mandate(OpenSave& save) {
  const auto view = mandate_view(save.connection, save::load_game_row(save.connection));
  if (!view) return nullptr;
  Json reply;
  reply["goal"] = season_goal_json(view->goal);
  reply["expectation"] = view->expectation;
  reply["rpi"] = optional_json(view->rpi);
  write_pace(reply, "pace", view->pace);
  reply["security"] = view->security;
  reply["status"] = engine::career::security_text(view->status);
  reply["seasons"] = view->seasons;
  reply["grace"] = view->grace;
  reply["firing"] = view->firing;
  return reply;
}

const dispatch::Command<"mandate"> mandate_cmd(mandate);

}  // namespace
}  // namespace app::career
