// history_timeline: the league's history year by year, newest first. Only reads; the reply is
// kept as text until the next write, so a screen read again sends it without building it.
#include "app/dispatch/command.hpp"
#include "app/dispatch/kept_reply.hpp"
#include "app/history/history_timeline.hpp"

namespace app::history {
namespace {

struct KeptTimeline {};

dispatch::Answered history_timeline(OpenSave& save) {
  return dispatch::kept_reply<KeptTimeline>(save.connection, 0, [&] {
    Json reply = Json::array();
    for (const TimelineYear& year : build_timeline(save.connection))
      reply.push_back(timeline_year_json(year));
    return reply;
  });
}

const dispatch::Command<"history_timeline"> history_timeline_cmd(history_timeline);

}  // namespace
}  // namespace app::history
