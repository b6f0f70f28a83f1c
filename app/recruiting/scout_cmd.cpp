// scout: one scouting report on a recruit for the player's program.
#include "app/dispatch/command.hpp"
#include "app/recruiting/scout_recruit.hpp"

namespace app::recruiting {
namespace {

Json scout(OpenSave& save, const std::int64_t& recruit_id) {
  scout_recruit(save.connection, recruit_id);
  return nullptr;
}

const dispatch::Command<"scout"> scout_cmd(dispatch::argument<std::int64_t>("recruitId"), scout);

}  // namespace
}  // namespace app::recruiting
