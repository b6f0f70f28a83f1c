/*
 * Turns the hitters, pitchers and lineups of two sides into JSON text and reads the same shape
 * back. Writing builds up from rating lists through players and sides to one string; reading goes
 * down the same path, with read_sides_text parsing the text and handing each element to read_side,
 * which calls the player readers. The record reader reports a field by its place in a table of key
 * names, and the switch in each reader stores it. A key therefore lives in the writer, the table
 * and a case number, and these have to change together.
 */
#include "app/gameday/side_records.hpp"

#include "app/error.hpp"
#include "app/lineup/card_json.hpp"
#include "app/lineup/lineup_writers.hpp"
#include "app/recruiting/position_writers.hpp"
#include "engine/join_text.hpp"

namespace app::gameday {
namespace {

using engine::JsonField;
using engine::JsonValue;
using namespace engine::sim;

// The place of a name here is its case number in read_hitter: "bats" stands third and arrives as
// field 2. Moving a name without moving its case would send a value to the wrong member.
constexpr std::array<JsonField, 5> kHitterFields = {
    {{"id"}, {"listed"}, {"bats"}, {"ratings"}, {"condition"}}};
// Matches the cases of read_pitcher; the last name, "readiness", has no case of its own and is
// taken by the default branch.
constexpr std::array<JsonField, 5> kPitcherFields = {
    {{"id"}, {"listed"}, {"throws"}, {"ratings"}, {"readiness"}}};
// The keys have to agree with what lineup::write_readiness writes, because write_pitcher leaves
// that object to it while the reading is done here by read_readiness.
constexpr std::array<JsonField, 8> kReadinessFields = {{{"percent"},
                                                        {"pitches_7_days"},
                                                        {"consecutive_days"},
                                                        {"pitched_today"},
                                                        {"start_available"},
                                                        {"relief_available"},
                                                        {"start_ready_in"},
                                                        {"relief_ready_in"}}};
// The order follows the cases of read_side, with "bench" falling to the default branch.
constexpr std::array<JsonField, 4> kSideFields = {
    {{"lineup"}, {"starter"}, {"bullpen"}, {"bench"}}};
// read_hand casts the index found here straight to Hand, so the order has to follow the numeric
// values of that enum: "R" becomes 1 and "S" becomes 2.
constexpr std::array<std::string_view, 3> kHands = {"L", "R", "S"};

// N is deduced from the member's array type, so one template serves hitters and pitchers. The
// ratings carry no keys: their order in the array is the only thing that tells them apart when
// read_ratings takes them back.
template <size_t N>
Json ratings_json(const std::array<double, N>& ratings) {
  Json out = Json::array();
  for (double rating : ratings) out.push_back(rating);
  return out;
}

// N is both the length demanded and part of the message, so a hitter's list is announced as "an
// array of length 8". Changing the size of a ratings array therefore makes texts stored with the
// old length unreadable.
template <size_t N>
void read_ratings(const JsonValue& value, std::array<double, N>& ratings) {
  engine::read_json_fixed_array(
      value, N, engine::join_text("an array of length ", std::to_string(N)),
      [&](size_t i, const JsonValue& item) { ratings[i] = engine::read_json_f64(item); });
}

Hand read_hand(const JsonValue& value) {
  return static_cast<Hand>(engine::read_json_variant(value, kHands));
}

// Reads the pair that write_side makes for one lineup place: element 0 is the hitter object,
// element 1 a position code. That position belongs to the lineup place and is kept apart from the
// hitter's own listed position.
LineupEntry read_lineup_entry(const JsonValue& value) {
  LineupEntry entry;
  engine::read_json_fixed_array(value, 2, "a tuple of size 2", [&](size_t i, const JsonValue& v) {
    if (i == 0)
      entry.hitter = read_hitter(v);
    else
      entry.position = lineup::read_position_value(v);
  });
  return entry;
}

}  // namespace

Json write_hitter(const Hitter& hitter) {
  Json out = Json::object();
  out["id"] = hitter.id;
  recruiting::write_position_field(out, "listed", hitter.listed);
  lineup::write_hand_field(out, "bats", hitter.bats);
  out["ratings"] = ratings_json(hitter.ratings);
  out["condition"] = hitter.condition;
  return out;
}

Json write_pitcher(const Pitcher& pitcher) {
  Json out = Json::object();
  out["id"] = pitcher.id;
  recruiting::write_position_field(out, "listed", pitcher.listed);
  lineup::write_hand_field(out, "throws", pitcher.throws);
  out["ratings"] = ratings_json(pitcher.ratings);
  out["readiness"] = lineup::write_readiness(pitcher.readiness);
  return out;
}

Json write_side(const Side& side) {
  Json lineup = Json::array();
  // Each place becomes a two-element array instead of an object, in the order of side.lineup,
  // which the reader restores by index.
  for (const LineupEntry& entry : side.lineup)
    lineup.push_back(
        Json::array({write_hitter(entry.hitter), recruiting::position_code(entry.position)}));
  Json bullpen = Json::array();
  for (const Pitcher& pitcher : side.bullpen) bullpen.push_back(write_pitcher(pitcher));
  Json bench = Json::array();
  for (const Hitter& hitter : side.bench) bench.push_back(write_hitter(hitter));
  Json out = Json::object();
  out["lineup"] = std::move(lineup);
  out["starter"] = write_pitcher(side.starter);
  out["bullpen"] = std::move(bullpen);
  out["bench"] = std::move(bench);
  return out;
}

// The index is the only mark of which side is which, so callers must pass the away side first;
// read_sides_text gives the sides back in the same places.
std::string write_sides(const std::array<Side, 2>& sides) {
  return Json::array({write_side(sides[0]), write_side(sides[1])}).dump();
}

// Fills the record in whatever order the keys arrive, since the field number comes from the table
// and not from the position in the text.
Hitter read_hitter(const JsonValue& value) {
  Hitter hitter;
  engine::read_json_record(value, {"Hitter", kHitterFields}, [&](size_t field, const JsonValue& v) {
    switch (field) {
      case 0:
        hitter.id = engine::read_json_integer<int64_t>(v);
        break;
      case 1:
        hitter.listed = lineup::read_position_value(v);
        break;
      case 2:
        hitter.bats = read_hand(v);
        break;
      case 3:
        read_ratings(v, hitter.ratings);
        break;
      // Field 4, "condition". A key added to the table without a case would also land here and
      // overwrite it. The uint8_t type bounds the value: 256 is refused, not wrapped to 0.
      default:
        hitter.condition = engine::read_json_integer<uint8_t>(v);
    }
  });
  return hitter;
}

// Works as read_hitter does, but its last field is a nested record that read_readiness takes apart
// under its own table.
Pitcher read_pitcher(const JsonValue& value) {
  Pitcher pitcher;
  engine::read_json_record(value, {"Pitcher", kPitcherFields},
                           [&](size_t field, const JsonValue& v) {
                             switch (field) {
                               case 0:
                                 pitcher.id = engine::read_json_integer<int64_t>(v);
                                 break;
                               case 1:
                                 pitcher.listed = lineup::read_position_value(v);
                                 break;
                               case 2:
                                 pitcher.throws = read_hand(v);
                                 break;
                               case 3:
                                 read_ratings(v, pitcher.ratings);
                                 break;
                               default:
                                 pitcher.readiness = read_readiness(v);
                             }
                           });
  return pitcher;
}

// The integer type named in each case sets the accepted range, so it should stay equal to the
// member's type: the pitch count may go past 255, while the day counts and the percentage may not.
Readiness read_readiness(const JsonValue& value) {
  Readiness r;
  engine::read_json_record(value, {"Readiness", kReadinessFields},
                           [&](size_t field, const JsonValue& v) {
                             switch (field) {
                               case 0:
                                 r.percent = engine::read_json_integer<uint8_t>(v);
                                 break;
                               case 1:
                                 r.pitches_7_days = engine::read_json_integer<uint32_t>(v);
                                 break;
                               case 2:
                                 r.consecutive_days = engine::read_json_integer<uint8_t>(v);
                                 break;
                               case 3:
                                 r.pitched_today = engine::read_json_bool(v);
                                 break;
                               case 4:
                                 r.start_available = engine::read_json_bool(v);
                                 break;
                               case 5:
                                 r.relief_available = engine::read_json_bool(v);
                                 break;
                               case 6:
                                 r.start_ready_in = engine::read_json_integer<uint8_t>(v);
                                 break;
                               default:
                                 r.relief_ready_in = engine::read_json_integer<uint8_t>(v);
                             }
                           });
  return r;
}

// The three lists name their element reader and demand no length here, unlike the pair of sides
// and the lineup pairs. An error in a nested player passes through uncaught up to read_sides_text.
Side read_side(const JsonValue& value) {
  Side side;
  engine::read_json_record(value, {"Side", kSideFields}, [&](size_t field, const JsonValue& v) {
    switch (field) {
      case 0:
        side.lineup = engine::read_json_list(v, read_lineup_entry);
        break;
      case 1:
        side.starter = read_pitcher(v);
        break;
      case 2:
        side.bullpen = engine::read_json_list(v, read_pitcher);
        break;
      default:
        side.bench = engine::read_json_list(v, read_hitter);
    }
  });
  return side;
}

std::array<Side, 2> read_sides_text(std::string_view text) {
  try {
    std::array<Side, 2> sides;
    // Parsing happens inside the try as well, so a syntax error and a wrong shape are reported to
    // the caller in the same way.
    engine::read_json_fixed_array(engine::parse_json_value(text), 2, "an array of length 2",
                                  [&](size_t i, const JsonValue& v) { sides[i] = read_side(v); });
    return sides;
  } catch (const engine::JsonReadError& error) {
    // Only read errors are turned into a damaged save; another kind of exception leaves the
    // function unchanged.
    throw AppError::damaged(error.what());
  }
}

}  // namespace app::gameday
