// conference_history: one conference year by year, newest first. Only reads.
#include "app/dispatch/command.hpp"
#include "app/history/conference_history.hpp"

namespace app::history {
namespace {

// The two kept lists are held in locals until the reply is built, because each ConferenceYear
// points into the season list. An id that matches no season gives an empty array.
Json conference_history(OpenSave& save, const std::int64_t& conference_id) {
  const auto seasons = kept_history_seasons(save.connection);
  const auto champions = kept_conference_champions(save.connection);
  Json reply = Json::array();
  for (const ConferenceYear& year : build_conference_history(*seasons, *champions, conference_id))
    reply.push_back(conference_year_json(year));
  return reply;
}

// The request names its argument "conferenceId"; the reply's own keys come from
// conference_year_json.
const dispatch::Command<"conference_history"> conference_history_cmd(
    dispatch::argument<std::int64_t>("conferenceId"), conference_history);

}  // namespace
}  // namespace app::history
