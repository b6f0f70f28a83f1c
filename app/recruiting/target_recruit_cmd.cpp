// target_recruit: stars or unstars one recruit on the player's target list, in any phase.
#include "app/dispatch/command.hpp"
#include "app/recruiting/kept_across_write.hpp"
#include "app/recruiting/recruit_favorites_store.hpp"
#include "app/world/caller_ids.hpp"

namespace app::recruiting {
namespace {

struct TargetArgs {
  std::int64_t recruit_id = 0;
  bool on = false;
};

TargetArgs read_target(const dispatch::Args& args) {
  return {args.get<std::int64_t>("recruitId"), args.get<bool>("on")};
}

Json target_recruit(OpenSave& save, const TargetArgs& args) {
  // Unstarring takes any id, so a list kept from an older class can still be cleared.
  if (args.on) world::require_recruit_id(save.connection, args.recruit_id);
  const KeptAcrossWrite kept(save.connection);
  db::Transaction transaction(save.connection);
  if (args.on)
    add_favorite(transaction, args.recruit_id);
  else
    remove_favorite(transaction, args.recruit_id);
  transaction.commit();
  kept.keep_unchanged(save.connection);
  return nullptr;
}

const dispatch::Command<"target_recruit"> target_recruit_cmd(read_target, target_recruit);

}  // namespace
}  // namespace app::recruiting
