// recruit: the detail view of one recruit of the current class.
#include "app/dispatch/command.hpp"
#include "app/recruiting/recruit_detail.hpp"

namespace app::recruiting {
namespace {

Json recruit(OpenSave& save, const std::int64_t& recruit_id) {
  return recruit_detail(save.connection, recruit_id);
}

const dispatch::Command<"recruit"> recruit_cmd(dispatch::argument<std::int64_t>("id"), recruit);

}  // namespace
}  // namespace app::recruiting
