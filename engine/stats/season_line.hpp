#pragma once
// A player-season's counts as the season tables hold them, his fielding lines, and their
// valuation against the league context of the year.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/position.hpp"
#include "engine/stats/league_totals.hpp"
#include "engine/stats/war.hpp"

namespace engine::stats {

struct SeasonBatting {
  uint32_t g = 0;
  uint32_t pa = 0;
  uint32_t ab = 0;
  uint32_t r = 0;
  uint32_t h = 0;
  uint32_t doubles = 0;
  uint32_t triples = 0;
  uint32_t hr = 0;
  uint32_t rbi = 0;
  uint32_t bb = 0;
  uint32_t so = 0;
  uint32_t hbp = 0;
  uint32_t sb = 0;
  uint32_t cs = 0;
  uint32_t sf = 0;
  bool operator==(const SeasonBatting&) const = default;
};

struct SeasonPitching {
  uint32_t g = 0;
  uint32_t gs = 0;
  uint32_t w = 0;
  uint32_t l = 0;
  uint32_t sv = 0;
  uint32_t outs = 0;
  uint32_t h = 0;
  uint32_t r = 0;
  uint32_t er = 0;
  uint32_t bb = 0;
  uint32_t so = 0;
  uint32_t hr = 0;
  uint32_t hbp = 0;
  double def = 0.0;  // runs
  bool operator==(const SeasonPitching&) const = default;
};

struct SeasonStatLine {
  int64_t player_id = 0;
  int64_t program_id = 0;
  int64_t year = 0;
  SeasonBatting batting;
  SeasonPitching pitching;
  std::optional<WarBreakdown> war;  // stored once the year is closed
};

// A player's fielding at one position in one year and program. The five run values are
// relative to the league rate at the position (raw when the year has no context); `raw`
// keeps the values as summed.
struct FieldingLine {
  int64_t year = 0;
  int64_t program_id = 0;
  Position position = Position::C;
  uint32_t g = 0;
  uint32_t pa = 0;
  uint32_t outs = 0;
  uint32_t po = 0;
  uint32_t a = 0;
  uint32_t e = 0;
  double oaa = 0.0;
  double fld = 0.0;
  double rng = 0.0;
  double arm = 0.0;
  double frm = 0.0;
  Fielding raw;
};

// The line's values made league-relative: raw - outs x the context's rate at its position.
void apply_league_rates(FieldingLine& line, const LeagueContext& context);

Batting war_batting(const SeasonBatting& batting);
Pitching war_pitching(const SeasonPitching& pitching);

// The WAR of one player-season: his fielding lines of that year and program with his counts
// and listed position; zeros without a context.
WarBreakdown player_season_war(const LeagueContext* context, int64_t year, int64_t program_id,
                               Position position, const SeasonBatting& batting,
                               const SeasonPitching& pitching,
                               std::span<const FieldingLine> fielding);

}  // namespace engine::stats
