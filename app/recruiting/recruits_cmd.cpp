// recruits: the recruiting board of the current class as the player's program sees it.
#include "app/dispatch/command.hpp"
#include "app/recruiting/recruit_board.hpp"

namespace app::recruiting {
namespace {

Json recruits(OpenSave& save) {
  Json rows = Json::array();
  for (const RecruitRow& row : load_recruit_board(save.connection))
    rows.push_back(write_recruit_row(row));
  return rows;
}

const dispatch::Command<"recruits"> recruits_cmd(recruits);

}  // namespace
}  // namespace app::recruiting
