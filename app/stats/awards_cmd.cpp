// awards and program_honors: every award of one season, or every award won at one program.
#include "app/dispatch/command.hpp"
#include "app/dispatch/kept_reply.hpp"
#include "app/stats/award_row_json.hpp"

namespace app::stats {
namespace {

struct KeptAwards {};

// Kept until the next write: the season's awards are read again and again once given.
dispatch::Answered awards(OpenSave& save, const std::int64_t& year) {
  return dispatch::kept_reply<KeptAwards>(save.connection, year, [&] {
    return write_award_rows(
        load_awards(save.connection, AwardTable::Awards, {"a.year = ?1", {year}}));
  });
}

Json program_honors(OpenSave& save, const std::int64_t& program_id) {
  return write_award_rows(
      load_awards(save.connection, AwardTable::Awards, {"a.program_id = ?1", {program_id}}));
}

const dispatch::Command<"awards"> awards_cmd(dispatch::argument<std::int64_t>("year"), awards);
const dispatch::Command<"program_honors"> program_honors_cmd(
    dispatch::argument<std::int64_t>("programId"), program_honors);

}  // namespace
}  // namespace app::stats
