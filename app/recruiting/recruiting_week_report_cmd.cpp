// recruiting_week_report: the summary of the last closed recruiting week.
#include "app/dispatch/command.hpp"
#include "app/recruiting/week_report.hpp"

namespace app::recruiting {
namespace {

Json week_report(OpenSave& save) {
  return recruiting_week_report_json(recruiting_week_report(save.connection));
}

const dispatch::Command<"recruiting_week_report"> recruiting_week_report_cmd(week_report);

}  // namespace
}  // namespace app::recruiting
