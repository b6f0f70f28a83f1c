// rushmore_pick: the head coach puts a finished career of his program on its mountain, in a
// free place or in place of a face. Writes one transaction; replies null.
#include "app/dispatch/command.hpp"
#include "app/history/rushmore_editing.hpp"

namespace app::history {
namespace {

struct PickArgs {
  std::int64_t player_id = 0;
  std::optional<std::int64_t> replace_id;
};

PickArgs read_pick(const dispatch::Args& args) {
  return {args.get<std::int64_t>("playerId"), args.get_optional<std::int64_t>("replaceId")};
}

Json rushmore_pick(OpenSave& save, const PickArgs& args) {
  pick_rushmore_face(save.connection, args.player_id, args.replace_id);
  return nullptr;
}

const dispatch::Command<"rushmore_pick"> rushmore_pick_cmd(read_pick, rushmore_pick);

}  // namespace
}  // namespace app::history
