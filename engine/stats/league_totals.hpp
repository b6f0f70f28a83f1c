#pragma once
// A year's league totals: the sums of every batting, pitching and fielding box line of the
// year, the base against which each player-season is valued. A closed year keeps them as one
// compact JSON text; the year in play's are kept as sums of its played days.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json_read.hpp"
#include "engine/position.hpp"

namespace engine::stats {

struct Batting {
  uint32_t pa = 0;
  uint32_t ab = 0;
  uint32_t h = 0;
  uint32_t doubles = 0;
  uint32_t triples = 0;
  uint32_t hr = 0;
  uint32_t bb = 0;
  uint32_t hbp = 0;
  uint32_t sb = 0;
  uint32_t cs = 0;
  bool operator==(const Batting&) const = default;
};

struct Pitching {
  uint32_t g = 0;
  uint32_t gs = 0;  // appearances as his side's first pitcher
  uint32_t outs = 0;
  uint32_t r = 0;
  uint32_t er = 0;
  uint32_t hr = 0;
  uint32_t bb = 0;
  uint32_t hbp = 0;
  uint32_t so = 0;
  double def = 0.0;  // runs the fielders saved behind these pitchers (same sign as fld)
  bool operator==(const Pitching&) const = default;
};

// One position's fielding; the run values are runs (plays for oaa) above a 50-rated fielder.
struct Fielding {
  Position position = Position::C;
  uint32_t pa = 0;    // the fielders' own plate appearances in those games
  uint32_t outs = 0;  // defensive outs made while at the position
  double oaa = 0.0;
  double fld = 0.0;
  double rng = 0.0;
  double arm = 0.0;
  double frm = 0.0;
  bool operator==(const Fielding&) const = default;
};

struct LeagueTotals {
  Batting batting;
  Pitching pitching;
  std::vector<Fielding> fielding;  // one entry per position with lines, in the order summed
  bool operator==(const LeagueTotals&) const = default;
};

// Adds every count of `add` into `into` (def as a real).
void add_batting(Batting& into, const Batting& add);
void add_pitching(Pitching& into, const Pitching& add);

// The stored form: [{batting},{pitching},[{fielding},...]], compact, keys in field order,
// reals in their shortest round-trip form with a point ("0.0"), non-finite reals as null.
std::string serialize_league_totals(const LeagueTotals& totals);

// Reads the stored form. Keys may come in any order and unknown ones are skipped; a record
// may also be an array of its values in field order. Anything else throws JsonReadError
// ("... at line L column C").
LeagueTotals parse_league_totals(std::string_view text);

// A position code given as a JSON string; another text is an unknown variant naming the
// eleven codes.
Position deserialize_position(const JsonValue& value);

}  // namespace engine::stats
