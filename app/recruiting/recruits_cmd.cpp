// recruits: the recruiting board of the current class as the player's program sees it.
#include "app/dispatch/command.hpp"
#include "app/dispatch/kept_reply.hpp"
#include "app/recruiting/recruit_board.hpp"

namespace app::recruiting {
namespace {

struct KeptRecruits {};

// Kept until the next write: a board of megabytes, read again between pitches and scouting.
dispatch::Answered recruits(OpenSave& save) {
  return dispatch::kept_reply<KeptRecruits>(save.connection, 0, [&] {
    Json rows = Json::array();
    for (const RecruitRow& row : load_recruit_board(save.connection))
      rows.push_back(write_recruit_row(row));
    return rows;
  });
}

const dispatch::Command<"recruits"> recruits_cmd(recruits);

}  // namespace
}  // namespace app::recruiting
