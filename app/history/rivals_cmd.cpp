// rivals: a program's rivals with the head-to-head summary, hottest first. Only reads.
#include "app/dispatch/command.hpp"
#include "app/history/rival.hpp"
#include "app/history/rivalry_store.hpp"

namespace app::history {
namespace {

Json rivals(OpenSave& save, const std::int64_t& program_id) {
  db::Connection& connection = save.connection;
  const std::vector<RivalOf> rivals = load_rivals(connection, program_id);
  // The ids are gathered first so that one call loads the games against all rivals.
  std::vector<std::int64_t> ids;
  for (const RivalOf& rival : rivals) ids.push_back(rival.rival_id);
  const auto games = load_head_to_head(connection, program_id, ids);
  // Taken over all rivalries, so even this program's hottest rival may have a share below 1: heat
  // 4 against a maximum of 8 gives 0.5.
  const double max_heat = max_rivalry_heat(connection);
  Json reply = Json::array();
  for (const RivalOf& rival : rivals) {
    const auto found = games.find(rival.rival_id);
    // A rival without games gets an empty span and so a summary of zeros. Otherwise the span only
    // points into games, which outlives the loop.
    const std::span<const HeadToHeadGame> against =
        found == games.end() ? std::span<const HeadToHeadGame>() : found->second;
    reply.push_back(write_rival(
        build_rival(connection, rival.rival_id, rival.since, rival.heat, against, max_heat)));
  }
  return reply;
}

const dispatch::Command<"rivals"> rivals_cmd(dispatch::argument<std::int64_t>("programId"), rivals);

}  // namespace
}  // namespace app::history
