// class_rankings: the national table of this year's signed classes; no program needed.
#include "app/dispatch/command.hpp"
#include "app/recruiting/class_rankings.hpp"

namespace app::recruiting {
namespace {

Json rankings(OpenSave& save) { return class_rankings_json(class_rankings(save.connection)); }

const dispatch::Command<"class_rankings"> class_rankings_cmd(rankings);

}  // namespace
}  // namespace app::recruiting
