/*
 * Adds up batting and pitching records and converts league totals to and from JSON. Field name
 * tables and matching arrays of member pointers drive both directions, so one loop can add, write
 * or read a whole record. The text is an array of three: a batting object, a pitching object and a
 * list of fielding objects.
 */
#include "engine/stats/league_totals.hpp"

#include <array>
#include <cmath>

#include "engine/text.hpp"

namespace engine::stats {
namespace {

// The tables and the pointer arrays below are paired by index. Reordering or inserting a field in
// only one of them would store values under the wrong name.
constexpr std::array<JsonField, 10> kBattingFields = {
    {{"pa"}, {"ab"}, {"h"}, {"doubles"}, {"triples"}, {"hr"}, {"bb"}, {"hbp"}, {"sb"}, {"cs"}}};
constexpr std::array<JsonField, 10> kPitchingFields = {
    {{"g"}, {"gs"}, {"outs"}, {"r"}, {"er"}, {"hr"}, {"bb"}, {"hbp"}, {"so"}, {"def"}}};
constexpr std::array<JsonField, 8> kFieldingFields = {
    {{"position"}, {"pa"}, {"outs"}, {"oaa"}, {"fld"}, {"rng"}, {"arm"}, {"frm"}}};
constexpr std::array<JsonField, 3> kTotalsFields = {{{"batting"}, {"pitching"}, {"fielding"}}};

// The counts of a record in field order, const or not as the record is.
template <class B>
auto batting_counts(B& b) {
  return std::array{&b.pa, &b.ab, &b.h, &b.doubles, &b.triples, &b.hr, &b.bb, &b.hbp, &b.sb, &b.cs};
}
template <class P>
auto pitching_counts(P& p) {
  // Leaves out `def`, the last name in the table, because it is a real number and the array needs
  // a single type; callers handle it separately.
  return std::array{&p.g, &p.gs, &p.outs, &p.r, &p.er, &p.hr, &p.bb, &p.hbp, &p.so};
}
template <class F>
auto fielding_values(F& f) {
  return std::array{&f.oaa, &f.fld, &f.rng, &f.arm, &f.frm};
}

void write_real(std::string& out, double x) {
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(x)) {
    out += "null";
    return;
  }
  const std::string text = shortest_decimal(x);
  out += text;
  // Marks a whole number as real, so 5 is written as 5.0.
  if (text.find('.') == std::string::npos) out += ".0";
}

// The key is not escaped, which suits the fixed field names passed here.
void write_key(std::string& out, std::string_view key) {
  out += '"';
  out += key;
  out += "\":";
}

Batting read_batting(const JsonValue& value) {
  Batting b;
  // The pointers lead into the local record, so the values land in it directly as the fields are
  // read.
  auto counts = batting_counts(b);
  read_json_record(value, {"Batting", kBattingFields}, [&](size_t field, const JsonValue& item) {
    *counts[field] = read_json_integer<uint32_t>(item);
  });
  return b;
}

Pitching read_pitching(const JsonValue& value) {
  Pitching p;
  auto counts = pitching_counts(p);
  read_json_record(value, {"Pitching", kPitchingFields}, [&](size_t field, const JsonValue& item) {
    // The nine counts have indexes 0 to 8; index 9 is `def`.
    if (field < counts.size())
      *counts[field] = read_json_integer<uint32_t>(item);
    else
      p.def = read_json_f64(item);
  });
  return p;
}

Fielding read_fielding(const JsonValue& value) {
  Fielding f;
  auto values = fielding_values(f);
  read_json_record(value, {"Fielding", kFieldingFields}, [&](size_t field, const JsonValue& item) {
    // The first three fields have types of their own. The reals start at index 3, so `oaa` goes to
    // values[0] and `frm`, at index 7, to values[4].
    if (field == 0)
      f.position = deserialize_position(item);
    else if (field == 1)
      f.pa = read_json_integer<uint32_t>(item);
    else if (field == 2)
      f.outs = read_json_integer<uint32_t>(item);
    else
      *values[field - 3] = read_json_f64(item);
  });
  return f;
}

}  // namespace

// Both arrays come from the same helper, so equal indexes mean the same count. The sums go into
// the first record and the second is left unchanged.
void add_batting(Batting& into, const Batting& add) {
  auto to = batting_counts(into);
  auto from = batting_counts(add);
  for (size_t i = 0; i < to.size(); ++i) *to[i] += *from[i];
}

void add_pitching(Pitching& into, const Pitching& add) {
  auto to = pitching_counts(into);
  auto from = pitching_counts(add);
  for (size_t i = 0; i < to.size(); ++i) *to[i] += *from[i];
  into.def += add.def;
}

std::string serialize_league_totals(const LeagueTotals& totals) {
  std::string out = "[{";
  auto b = batting_counts(totals.batting);
  for (size_t i = 0; i < b.size(); ++i) {
    if (i) out += ',';
    write_key(out, kBattingFields[i].name);
    out += std::to_string(*b[i]);
  }
  out += "},{";
  auto p = pitching_counts(totals.pitching);
  for (size_t i = 0; i < p.size(); ++i) {
    write_key(out, kPitchingFields[i].name);
    out += std::to_string(*p[i]);
    // Each count can end with a comma because `def` always follows.
    out += ',';
  }
  write_key(out, "def");
  write_real(out, totals.pitching.def);
  out += "},[";
  for (size_t n = 0; n < totals.fielding.size(); ++n) {
    const Fielding& f = totals.fielding[n];
    if (n) out += ',';
    out += '{';
    write_key(out, "position");
    out += '"';
    out += position_name(f.position);
    out += "\",";
    write_key(out, "pa");
    out += std::to_string(f.pa) + ",";
    write_key(out, "outs");
    out += std::to_string(f.outs);
    auto values = fielding_values(f);
    for (size_t i = 0; i < values.size(); ++i) {
      out += ',';
      // Skips position, pa and outs, the three names written by hand above.
      write_key(out, kFieldingFields[i + 3].name);
      write_real(out, *values[i]);
    }
    out += '}';
  }
  out += "]]";
  return out;
}

LeagueTotals parse_league_totals(std::string_view text) {
  const JsonValue value = parse_json_value(text);
  if (!value.is_array()) json_invalid_type(value, "a tuple of size 3");
  // The top level is a tuple: exactly three elements, never an object.
  LeagueTotals totals;
  // The field index is the place in the tuple: 0 batting, 1 pitching, 2 fielding.
  read_json_record(value, {"LeagueTotals", kTotalsFields},
                   [&](size_t field, const JsonValue& item) {
                     if (field == 0) {
                       totals.batting = read_batting(item);
                     } else if (field == 1) {
                       totals.pitching = read_pitching(item);
                     } else {
                       if (!item.is_array()) json_invalid_type(item, "a sequence");
                       // Lines are appended in the order of the text, and an empty list leaves no
                       // fielding rows.
                       for (const JsonValue& entry : item.items())
                         totals.fielding.push_back(read_fielding(entry));
                     }
                   });
  return totals;
}

Position deserialize_position(const JsonValue& value) {
  if (!value.is_string()) json_invalid_type(value, "a string");
  // The index found among the codes is used directly in kAllPositions, so both tables must list
  // the positions in the same order.
  return kAllPositions[read_json_variant(value, kPositionCodes)];
}

}  // namespace engine::stats
