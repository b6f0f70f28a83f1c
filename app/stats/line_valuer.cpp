/*
 * Gives a season line the two inputs that are not plain counts: its WAR and the weight of the FIP
 * constant. The constructor loads the league contexts and, when the year in play may need valuing,
 * its positions and fielding lines. The other methods only look things up in those maps, and a WAR
 * already on the line wins over a computed one.
 */
#include "app/stats/line_valuer.hpp"

#include <span>

#include "app/stats/in_play_sums.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::stats {

LineValuer::LineValuer(db::Connection& connection, const engine::stats::Span& span,
                       std::int64_t year_in_play)
    : year_in_play_(year_in_play), contexts_(load_league_contexts(connection, year_in_play)) {
  // A span of another kind, or the season of the year in play itself, leaves this false.
  const bool other_season =
      span.kind == engine::stats::SpanKind::Season && span.year != year_in_play;
  if (!other_season && !player_seasons_exist(connection, year_in_play)) {
    // Only the players with a line of the year in play are valued here; the year has no stored
    // fielding lines until its player seasons are stored with them.
    const auto sums = load_in_play_sums(connection, year_in_play);
    positions_ = sums->positions;
    fielding_ = fielding_lines_of(player_year_fielding(sums->players, year_in_play), contexts_);
  }
}

LineValuer LineValuer::for_stored_lines(db::Connection& connection, std::int64_t year_in_play) {
  // As a season other than the year in play.
  return LineValuer(connection, engine::stats::Span::season(year_in_play - 1), year_in_play);
}

engine::stats::WarBreakdown LineValuer::war(const engine::stats::SeasonStatLine& line) const {
  if (line.war) return *line.war;
  if (line.year != year_in_play_) return {};
  const auto found = fielding_.find(line.player_id);
  // A player without fielding lines is valued with an empty span.
  const std::span<const engine::stats::FieldingLine> fielding =
      found == fielding_.end() ? std::span<const engine::stats::FieldingLine>{}
                               : std::span(found->second);
  return engine::stats::player_season_war(context(line.year), line.year, line.program_id,
                                          lookup_position(positions_, line.player_id), line.batting,
                                          line.pitching, fielding);
}

double LineValuer::fip_part(const engine::stats::SeasonStatLine& line) const {
  const engine::stats::LeagueContext* found = context(line.year);
  if (found == nullptr) return 0.0;
  // Outs over three are innings: 600 outs at a constant of 3.2 give 200 times 3.2, or 640.
  return static_cast<double>(line.pitching.outs) * found->fip_constant / 3.0;
}

const engine::stats::LeagueContext* LineValuer::context(std::int64_t year) const {
  const auto found = contexts_.find(year);
  return found == contexts_.end() ? nullptr : &found->second;
}

}  // namespace app::stats
