#include "app/projection/kept_projection.hpp"

#include <string_view>
#include <tuple>

#include "app/db/kept_value.hpp"
#include "app/projection/team_strengths.hpp"

namespace app::projection {

struct StrengthsTag;
struct ProjectionTag;

// Every table team_strengths reads: a game day writes none of them.
constexpr std::string_view kStrengthsTables[] = {"players", "lineup_cards", "depth_charts"};

std::shared_ptr<const StrengthsMap> kept_team_strengths(db::Connection& connection,
                                                        std::optional<std::int64_t> user_program) {
  return db::kept_value_of_tables<StrengthsTag, StrengthsMap>(
      connection, kStrengthsTables, user_program,
      [&] { return team_strengths(connection, user_program); });
}

std::shared_ptr<const ProjectionMap> kept_projection(db::Connection& connection,
                                                     const save::GameRow& game,
                                                     std::optional<std::int64_t> user_program,
                                                     std::optional<std::int32_t> cutoff) {
  return db::kept_value<ProjectionTag, ProjectionMap>(
      connection, std::tuple{game.year, user_program, cutoff}, [&] {
        // The computer programs train as the regular season opens: a preseason line counts their
        // picks, so it is the line the season opens with.
        if (game.phase == engine::Phase::Preseason)
          return project_standings(connection, game,
                                   opening_day_strengths(connection, game, user_program), cutoff);
        const auto strengths = kept_team_strengths(connection, user_program);
        return project_standings(connection, game, *strengths, cutoff);
      });
}

}  // namespace app::projection
