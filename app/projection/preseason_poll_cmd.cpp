// preseason_poll: a year's poll (the current one when no year is given). Read-only.
#include "app/dispatch/command.hpp"
#include "app/projection/preseason_poll_store.hpp"
#include "app/save/game_row_store.hpp"

namespace app::projection {
namespace {

struct PollArgs {
  std::optional<std::int64_t> year;
};

PollArgs read_poll_args(const dispatch::Args& args) {
  return {args.get_optional<std::int64_t>("year")};
}

Json preseason_poll(OpenSave& save, const PollArgs& args) {
  const std::int64_t year = args.year ? *args.year : save::load_current_year(save.connection);
  Json rows = Json::array();
  for (const PollRow& row : load_preseason_poll(save.connection, year))
    rows.push_back(poll_row_json(row));
  return rows;
}

const dispatch::Command<"preseason_poll"> preseason_poll_cmd(read_poll_args, preseason_poll);

}  // namespace
}  // namespace app::projection
