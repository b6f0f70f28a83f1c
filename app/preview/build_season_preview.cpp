/*
 * Builds a season preview by loading strengths, polls, schedule and projection from the save and
 * passing them to helpers that rank them. LeagueMaps is the shared ground: league_maps fills in
 * names and power, and the poll ranks are added before the maps go to the conference table and the
 * schedule. Results set early feed later steps, so the order of the sections matters, and the
 * outlook comes last because it is written from the filled preview.
 */
#include "app/preview/build_season_preview.hpp"

#include "app/error.hpp"
#include "app/preview/preview_outlook.hpp"
#include "app/preview/preview_ranks.hpp"
#include "app/preview/preview_roster.hpp"
#include "app/preview/preview_roster_store.hpp"
#include "app/preview/preview_tables.hpp"
#include "app/projection/kept_projection.hpp"
#include "app/projection/preseason_poll_store.hpp"
#include "app/projection/team_strengths.hpp"
#include "app/roster/program_cards_store.hpp"
#include "app/save/game_row_store.hpp"

namespace app::preview {
namespace {

// Draws on two sources: conferences and schools cover the programs with a card, programs and power
// those with strengths. A program may be in one and not the other, so a caller must check both
// before relying on a lookup.
LeagueMaps league_maps(db::Connection& connection, const UnitsMap& strengths) {
  LeagueMaps maps;
  for (const roster::ProgramCard& card : roster::load_unrated_program_cards(connection)) {
    maps.conferences[card.id] = card.conference;
    maps.schools[card.id] = card.school;
  }
  for (const auto& [program, units] : strengths) {
    maps.programs.push_back(program);
    maps.power[program] = engine::projection::team_strength(units);
  }
  return maps;
}

// Takes the poll by value so that the matching row can be moved out of it. None when the program
// has no row.
std::optional<projection::PollRow> poll_row_of(std::vector<projection::PollRow> poll,
                                               std::int64_t program) {
  for (projection::PollRow& row : poll)
    if (row.program_id == program) return std::move(row);
  return std::nullopt;
}

}  // namespace

SeasonPreview build_season_preview(db::Connection& connection, std::int64_t program) {
  const save::GameRow game = save::load_game_row(connection);
  SeasonPreview preview;
  preview.year = game.year;
  // Held in a variable to the end of the function, because strengths and own refer into what it
  // points at.
  const auto kept_strengths = projection::kept_team_strengths(connection, program);
  const projection::StrengthsMap& strengths = *kept_strengths;
  const auto own = strengths.find(program);
  if (own == strengths.end()) throw AppError::fixed("no roster");
  LeagueMaps maps = league_maps(connection, strengths);
  // Finding the conference also vouches for the later maps.schools.at, as league_maps fills both
  // from the same card. In the same way the strengths entry found above vouches for maps.power.at.
  const auto conference = maps.conferences.find(program);
  if (conference == maps.conferences.end()) throw AppError::fixed("no roster");
  preview.conference = conference->second;

  const std::vector<projection::PollRow> poll =
      projection::load_preseason_poll(connection, game.year);
  for (const projection::PollRow& row : poll) maps.poll[row.program_id] = row.rank;
  // Last year's row serves twice, in ranking the units and as last_poll_rank. It stays empty when
  // the program wasn't in that poll.
  const auto last_poll =
      poll_row_of(projection::load_preseason_poll(connection, game.year - 1), program);
  preview.units =
      rank_units(own->second, strengths, maps.conferences, preview.conference, last_poll);
  // Needs maps.power, which league_maps has filled by now.
  const ScheduleStrengthMap schedule_strength =
      load_schedule_strength(connection, game.year, maps.power);

  // Kept in a variable for the same reason as the strengths: projections refers into it.
  const auto kept_projections =
      projection::kept_projection(connection, game, program, std::nullopt);
  const projection::ProjectionMap& projections = *kept_projections;
  preview.projection = projections.at(program);
  preview.conference_table = conference_table(maps, preview.conference, projections);
  preview.conf_size = static_cast<std::uint32_t>(preview.conference_table.size());
  if (const auto rank = maps.poll.find(program); rank != maps.poll.end())
    preview.poll_rank = rank->second;
  // Takes poll_rank as well, so that must be settled first; it is empty for a program the poll
  // doesn't list.
  preview.conf_poll_rank = conference_poll_rank(poll, preview.conference, preview.poll_rank);
  preview.sos_rank = schedule_rank(maps.programs, schedule_strength,
                                   strength_of_schedule(schedule_strength, program));

  // Must follow the loop that fills maps.poll, since the maps are passed in whole.
  PreviewSchedule schedule =
      preview_schedule(season::load_team_schedule(connection, program, game.year), program, maps);
  preview.schedule = std::move(schedule.series);
  preview.home_games = schedule.home_games;
  preview.away_games = schedule.away_games;
  preview.ranked_series = schedule.ranked_series;

  // Must run before build_outlook, which reads the returning WAR, the departures and the
  // breakouts; no other step here sets them.
  fill_roster_sections(connection, program, game.year, preview);
  if (last_poll) preview.last_poll_rank = last_poll->rank;
  preview.school = maps.schools.at(program);
  preview.power = maps.power.at(program);
  std::vector<double> powers;
  // The program's own power is in this list too, as it comes from the same map.
  for (const auto& [id, power] : maps.power) powers.push_back(power);
  preview.power_rank = rank_among(preview.power, powers);
  preview.outlook = build_outlook(preview);
  return preview;
}

}  // namespace app::preview
