// history_timeline: the league's history year by year, newest first. Only reads.
#include "app/dispatch/command.hpp"
#include "app/history/history_timeline.hpp"

namespace app::history {
namespace {

Json history_timeline(OpenSave& save) {
  Json reply = Json::array();
  for (const TimelineYear& year : build_timeline(save.connection))
    reply.push_back(timeline_year_json(year));
  return reply;
}

const dispatch::Command<"history_timeline"> history_timeline_cmd(history_timeline);

}  // namespace
}  // namespace app::history
