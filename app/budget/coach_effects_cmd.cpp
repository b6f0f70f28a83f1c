// coach_effects: what a coach's ratings are worth, for the staff screens. Answered at once on the
// thread that delivered the call; reads no save.
#include <cstdint>

#include "app/dispatch/command.hpp"
#include "engine/finance/coach_effects.hpp"

namespace app::budget {
namespace {

struct Ratings {
  std::int32_t recruiting, scouting, development;
};

Ratings read_ratings(const dispatch::Args& args) {
  auto recruiting = args.get<std::int32_t>("recruiting");
  auto scouting = args.get<std::int32_t>("scouting");
  return {recruiting, scouting, args.get<std::int32_t>("development")};
}

Json coach_effects(AppContext&, const Ratings& ratings) {
  const engine::finance::CoachEffects effects =
      engine::finance::coach_effects(ratings.recruiting, ratings.scouting, ratings.development);
  Json next = Json::array();
  for (const auto& step : effects.next) next.push_back(step ? Json(*step) : Json(nullptr));
  return Json{{"pitches", effects.pitches},
              {"budget", effects.budget},
              {"scouts", effects.scouts},
              {"picks", effects.picks},
              {"next", next}};
}

const dispatch::Command<"coach_effects"> coach_effects_cmd(read_ratings, coach_effects);

}  // namespace
}  // namespace app::budget
