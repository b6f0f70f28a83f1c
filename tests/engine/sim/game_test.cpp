/*
 * Checks games from the rules that end them to the finished box score. Small tests set up a state
 * by hand and ask game_ends_after_half or finish_game about it. Larger ones run simulate_game
 * between random sides and check what must hold in every result, such as runs that add up and
 * exactly one winning and one losing pitcher. The last ones turn a result into JSON, to compare a
 * whole game with a stored file and a game without a play log with its logged twin. Generators are
 * built from fixed seeds, so a failing game can be run again.
 */
#include "engine/sim/game.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>

#include "engine/internal_error.hpp"
#include "engine/sim/substitutions.hpp"
#include "tests/engine/sim/sim_fixtures.hpp"

namespace engine::sim {
namespace {

using testing::average_side;
using testing::random_side;
using Json = nlohmann::ordered_json;

// After a top half only a home lead can end the game, because the home team still has its turn to
// bat. So ten runs up after the top of the 7th ends it for the home team but not for the visitors,
// who must wait for the bottom half. With the run rule off, even twenty runs do not end it before
// the 9th.
TEST(GameEnds, AfterEachHalfByInningScoreAndRunRule) {
  struct Case {
    const char* name;
    uint32_t inning;
    uint8_t half;  // the half just completed
    uint32_t away, home;
    bool run_rule;
    bool ends;
  };
  const Case cases[] = {
      {"home ahead after the top of the 9th", 9, kAway, 2, 3, false, true},
      {"visitors ahead after the top of the 9th", 9, kAway, 3, 2, false, false},
      {"tied after 9", 9, kHome, 4, 4, false, false},
      {"decided after the bottom of the 9th", 9, kHome, 4, 5, false, true},
      {"decided after the bottom of the 12th", 12, kHome, 6, 5, false, true},
      {"tied after the 12th", 12, kHome, 6, 6, false, false},
      {"home up ten after the top of the 7th", 7, kAway, 0, 10, true, true},
      {"home up ten after the top of the 7th, no run rule", 7, kAway, 0, 10, false, false},
      {"visitors up ten after the top of the 7th", 7, kAway, 10, 0, true, false},
      {"visitors up ten after the bottom of the 7th", 7, kHome, 10, 0, true, true},
      {"up ten after the 6th", 6, kHome, 0, 10, true, false},
      {"up nine after the 7th", 7, kHome, 9, 0, true, false},
      {"twenty-run game after the 8th, no run rule", 8, kHome, 0, 20, false, false},
  };
  for (const Case& c : cases) {
    Rng rng = rng_from_seed(1);
    GameState state = new_game_state(average_side(1), average_side(201), c.run_rule, rng);
    state.inning = c.inning;
    state.batting = c.half;
    state.teams[kAway].runs = c.away;
    state.teams[kHome].runs = c.home;
    EXPECT_EQ(game_ends_after_half(state), c.ends) << c.name;
  }
}

// A decided game with a starter and relievers on each side, shaped by the caller.
struct Decided {
  // The order of the members matters: state is built from rng and keeps its address, and home
  // refers into state.
  Rng rng = rng_from_seed(2);
  GameState state = new_game_state(random_side(rng, 1), random_side(rng, 201), false, rng);
  GameTeam& home = state.teams[kHome];

  Decided(std::vector<uint32_t> home_outs, uint32_t home_runs, uint32_t away_runs) {
    state.inning = 9;
    // The first entry of home_outs belongs to the starter, so {15, 9, 3} brings in bullpen
    // pitchers 0 and 1. All changes come before the outs are written, because each of them opens
    // the pitching line that is then filled.
    for (size_t i = 1; i < home_outs.size(); ++i) change_pitcher(state, kHome, i - 1);
    for (size_t i = 0; i < home_outs.size(); ++i) home.pitching[i].outs = home_outs[i];
    home.runs = home_runs;
    state.teams[kAway].runs = away_runs;
  }
  // Names the home pitcher of record and, with the final 0, the visitors' starter as the one who
  // takes the loss. The state is moved out, so this can be called only once, and home must not be
  // read afterwards.
  GameResult finish(size_t winning_pitcher) {
    state.lead_change = LeadChange{kHome, winning_pitcher, 0};
    return finish_game(std::move(state));
  }
};

// Keeps the order of the pitching lines, with an empty entry for a pitcher who has no decision.
std::vector<std::optional<Decision>> home_decisions(const GameResult& result) {
  std::vector<std::optional<Decision>> out;
  for (const StoredPitchingLine& p : result.teams[kHome].pitching) out.push_back(p.decision);
  return out;
}

TEST(FinishGame, WinLossAndSave) {
  using D = std::optional<Decision>;
  constexpr D kW = Decision::W, kS = Decision::S, kNone = std::nullopt;
  struct Case {
    const char* name;
    std::vector<uint32_t> outs;
    size_t of_record;
    int32_t closer_lead;  // lead when the last pitcher entered
    bool closer_save_chance;
    std::vector<D> decisions;
  };
  // A starter of record needs 15 outs. With 14, the win goes to the reliever with the most outs, 7
  // against 6, or to the earlier one if they are level. The last pitcher gets the save only if the
  // win is not his. With a four-run lead and no save chance, three outs are too few for it but
  // nine are enough.
  const Case cases[] = {
      {"starter with 15 outs keeps the win", {15, 9, 3}, 0, 2, true, {kW, kNone, kS}},
      {"starter with 14 outs gives it to the busiest reliever",
       {14, 7, 6},
       0,
       2,
       false,
       {kNone, kW, kS}},
      {"equal relievers: the earlier one", {14, 6, 6, 1}, 0, 2, true, {kNone, kW, kNone, kS}},
      {"four-run lead, three outs, no save chance", {18, 6, 3}, 0, 4, false, {kW, kNone, kNone}},
      {"four-run lead, nine outs", {18, 9}, 0, 4, false, {kW, kS}},
      {"save chance and one out", {20, 6, 1}, 0, 4, true, {kW, kNone, kS}},
      {"complete game", {27}, 0, 0, false, {kW}},
      {"the reliever of record is never also saved", {14, 13}, 1, 2, true, {kNone, kW}},
  };
  for (const Case& c : cases) {
    Decided game(c.outs, 5, 3);
    PitchingLine& last = game.home.pitching.back();
    // In the complete game the last pitcher is the starter, who did not enter from the bullpen and
    // so gets no entry values.
    if (last.from_bullpen) {
      last.lead_at_entry = c.closer_lead;
      last.save_chance = c.closer_save_chance;
    }
    const GameResult result = game.finish(c.of_record);
    EXPECT_EQ(home_decisions(result), c.decisions) << c.name;
    EXPECT_EQ(result.teams[kAway].pitching[0].decision, Decision::L) << c.name;
  }
}

TEST(FinishGame, NeedsALeadChange) {
  Decided game({27}, 1, 0);
  // The home team leads 1-0, but finish is bypassed and no lead change was recorded, so there is
  // no pitcher to credit.
  EXPECT_THROW(finish_game(std::move(game.state)), InternalError);
}

TEST(FinishGame, BoxOrderPutsEachSubstituteAfterHisSlotsStarter) {
  Rng rng = rng_from_seed(3);
  GameState state = new_game_state(random_side(rng, 1), random_side(rng, 201), false, rng);
  // finish_game needs a decided game with a recorded lead change, even though only the visitors'
  // batting order is examined here.
  state.teams[kHome].runs = 1;
  state.lead_change = LeadChange{kHome, 0, 0};
  substitute_player(state, kAway, 2, 0, state.teams[kAway].lineup[2].position,
                    Entered::PinchHitter);
  substitute_player(state, kAway, 2, 1, state.teams[kAway].lineup[2].position, Entered::Defense);
  // The last to enter, but in the first slot, so player 23 is listed right after starter 1 and
  // ahead of 21 and 22, who came in earlier for the third slot.
  substitute_player(state, kAway, 0, 2, state.teams[kAway].lineup[0].position,
                    Entered::PinchRunner);
  const GameResult result = finish_game(std::move(state));
  std::vector<int64_t> order;
  for (const BattingLine& line : result.teams[kAway].batting) order.push_back(line.player_id);
  // random_side ids: starters 1..9 in batting order, bench 21..24.
  EXPECT_EQ(order, (std::vector<int64_t>{1, 23, 2, 3, 21, 22, 4, 5, 6, 7, 8, 9}));
}

// What the end rules say about a finished game, from its linescore alone: it ends at the
// first completed half after which the rules end it, or on a walk-off in the last bottom half.
void expect_ended_by_the_rules(const GameResult& r, bool run_rule, const std::string& name) {
  const auto& away = r.teams[kAway].innings;
  const auto& home = r.teams[kHome].innings;
  // A failed ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_FALSE(away.empty()) << name;
  // The home team may have batted once less than the visitors, never more.
  ASSERT_TRUE(home.size() == away.size() || home.size() + 1 == away.size()) << name;
  uint32_t a = 0, h = 0;
  const size_t halves = away.size() + home.size();
  for (size_t half = 0; half < halves; ++half) {
    // Halves count from 0 and the even ones are tops, so half 13 is the bottom of the 7th.
    const uint32_t inning = static_cast<uint32_t>(half / 2 + 1);
    const bool top = half % 2 == 0;
    (top ? a : h) += top ? away[half / 2] : home[half / 2];
    // The totals are unsigned, so the smaller is always taken from the larger. The other way round
    // would wrap to a huge margin.
    const uint32_t margin = a > h ? a - h : h - a;
    const bool mercy = run_rule && inning >= 7 && margin >= 10;
    const bool ends = top ? h > a && (inning >= 9 || mercy) : (inning >= 9 && margin > 0) || mercy;
    const bool last = half + 1 == halves;
    const bool walk_off = last && !top && inning >= 9 && h > a;
    // This works in both directions: a game that went on too long fails at the half that should
    // have ended it, and one that stopped too early fails at its last half.
    EXPECT_EQ(ends, last) << name << " half " << half << (walk_off ? " (walk-off)" : "");
  }
}

// Invariants of whole games between varied sides. Fast enough to run thousands.
TEST(SimulateGame, InvariantsOverThousandsOfGames) {
  constexpr int kGames = 3000;
  int run_rule_ends = 0, extra_innings = 0, home_skipped_ninth = 0, saves = 0,
      blowouts_played_out = 0;
  for (int g = 0; g < kGames; ++g) {
    // The sides and the game draw from separate streams derived from the game's number, so the
    // number in a failure message is enough to rebuild both.
    Rng sides = derive_stream(77, 1, {static_cast<uint64_t>(g)});
    const Side away = random_side(sides, 1);
    const Side home = random_side(sides, 201);
    const bool run_rule = g % 2 == 0;
    Rng rng = derive_stream(77, kTagGame, {static_cast<uint64_t>(g)});
    const GameResult r = simulate_game(away, home, run_rule, rng);
    const std::string name = "game " + std::to_string(g);

    int wins = 0, losses = 0, game_saves = 0;
    for (const TeamResult& t : r.teams)
      for (const StoredPitchingLine& p : t.pitching) {
        // An empty decision equals none of the values, so a pitcher without one adds 0 to each
        // count.
        wins += p.decision == Decision::W;
        losses += p.decision == Decision::L;
        game_saves += p.decision == Decision::S;
        EXPECT_LE(p.er, p.r) << name;
      }
    ASSERT_EQ(wins, 1) << name;
    ASSERT_EQ(losses, 1) << name;
    ASSERT_LE(game_saves, 1) << name;
    saves += game_saves;
    const uint8_t winner = r.teams[kHome].runs > r.teams[kAway].runs ? kHome : kAway;
    bool winner_has_w = false;
    for (const StoredPitchingLine& p : r.teams[winner].pitching)
      winner_has_w |= p.decision == Decision::W;
    EXPECT_TRUE(winner_has_w) << name;

    for (uint8_t side : {kAway, kHome}) {
      const TeamResult& t = r.teams[side];
      // Runs and hits of a side are checked against its own batting lines, while the runs allowed
      // and the outs come from the pitchers of the other side, and the errors from its fielders.
      const TeamResult& other = r.teams[1 - side];
      uint32_t runs = 0, hits = 0, errors = 0, outs_made = 0, allowed = 0, pa = 0, counted = 0;
      for (const BattingLine& b : t.batting) {
        ASSERT_NEAR(b.fld, b.range_runs + b.arm + b.frm, 1e-9) << name;
        runs += b.r;
        hits += b.h;
        pa += b.pa;
        // Every plate appearance must end in exactly one of these five ways, so a play that
        // forgets one, or counts two, breaks the sum.
        counted += b.ab + b.bb + b.hbp + b.sf + b.sh;
      }
      for (const BattingLine& b : other.batting) errors += b.e;
      for (const StoredPitchingLine& p : other.pitching) {
        outs_made += p.outs;
        allowed += p.r;
      }
      EXPECT_EQ(runs, t.runs) << name;
      EXPECT_EQ(std::accumulate(t.innings.begin(), t.innings.end(), 0u), t.runs) << name;
      EXPECT_EQ(allowed, t.runs) << name;
      EXPECT_EQ(hits, t.hits) << name;
      EXPECT_EQ(errors, other.errors) << name;
      EXPECT_EQ(pa, counted) << name;
      // Every half-inning but a walk-off or the last one of the home team ends on three outs.
      EXPECT_LE(outs_made, 3 * t.innings.size()) << name;
      // At most one half may fall short of three outs. Nine innings at bat therefore mean 24 to 27
      // outs.
      EXPECT_GE(outs_made + 3, 3 * t.innings.size()) << name;
    }
    expect_ended_by_the_rules(r, run_rule, name);

    // The visitors bat in every inning that is begun, so their linescore gives the length of the
    // game.
    const size_t innings = r.teams[kAway].innings.size();
    // Only the run rule can end a game before the 9th.
    if (innings < 9) ++run_rule_ends;
    if (innings > 9) ++extra_innings;
    if (r.teams[kHome].innings.size() < innings) ++home_skipped_ninth;
    if (!run_rule) {
      EXPECT_GE(innings, 9u) << name;  // a 20-run game still goes nine
      const uint32_t a = r.teams[kAway].runs, h = r.teams[kHome].runs;
      blowouts_played_out += (a > h ? a - h : h - a) >= 10;
    }
  }
  // The sample reaches every kind of ending.
  EXPECT_GT(run_rule_ends, 0);
  EXPECT_GT(extra_innings, 0);
  EXPECT_GT(home_skipped_ninth, 0);
  EXPECT_GT(saves, 0);
  EXPECT_GT(blowouts_played_out, 0);
}

// The names are picked by the number of the enum value, so their order must follow that of
// Entered. A starter, who has no such value, gets null. The keys keep the order written here, so
// moving one changes the text of the golden file.
Json batting_json(const BattingLine& b) {
  static constexpr const char* kEntered[] = {"pinch_hitter", "pinch_runner", "defense"};
  return Json{{"player_id", b.player_id},
              {"position", position_name(b.position)},
              {"entered", b.entered ? Json(kEntered[static_cast<size_t>(*b.entered)]) : Json()},
              {"pa", b.pa},
              {"ab", b.ab},
              {"r", b.r},
              {"h", b.h},
              {"doubles", b.doubles},
              {"triples", b.triples},
              {"hr", b.hr},
              {"rbi", b.rbi},
              {"bb", b.bb},
              {"so", b.so},
              {"hbp", b.hbp},
              {"sb", b.sb},
              {"cs", b.cs},
              {"sf", b.sf},
              {"sh", b.sh},
              {"fo", b.fo},
              {"po", b.po},
              {"a", b.a},
              {"e", b.e},
              {"oaa", b.oaa},
              {"rng", b.range_runs},
              {"arm", b.arm},
              {"frm", b.frm},
              {"fld", b.fld}};
}

// As with the batting lines, the letters must stand in the order of the Decision values, and no
// decision becomes null.
Json pitching_json(const StoredPitchingLine& p) {
  static constexpr const char* kDecision[] = {"W", "L", "S"};
  return Json{
      {"player_id", p.player_id},
      {"started", p.started},
      {"outs", p.outs},
      {"bf", p.bf},
      {"pitches", p.pitches},
      {"h", p.h},
      {"r", p.r},
      {"er", p.er},
      {"bb", p.bb},
      {"so", p.so},
      {"hbp", p.hbp},
      {"hr", p.hr},
      {"def", p.def},
      {"decision", p.decision ? Json(kDecision[static_cast<size_t>(*p.decision)]) : Json()}};
}

Json result_json(const GameResult& r) {
  Json teams = Json::array();
  for (const TeamResult& t : r.teams) {
    Json batting = Json::array(), pitching = Json::array();
    for (const BattingLine& b : t.batting) batting.push_back(batting_json(b));
    for (const StoredPitchingLine& p : t.pitching) pitching.push_back(pitching_json(p));
    teams.push_back(Json{{"runs", t.runs},
                         {"hits", t.hits},
                         {"errors", t.errors},
                         {"innings", t.innings},
                         {"batting", batting},
                         {"pitching", pitching}});
  }
  // The log is written as text and parsed back, so it becomes part of the document instead of one
  // long string, and a log that is not valid JSON throws here.
  std::string plays;
  write_play_log(r.plays, plays);
  return Json{{"teams", teams}, {"plays", Json::parse(plays)}};
}

// One whole game pinned byte for byte. Set CORVANE_UPDATE_GOLDEN=1 to rewrite the file
// after a deliberate change of the engine.
TEST(SimulateGame, GoldenGame) {
  const std::string path = std::string(CORVANE_TEST_DATA_DIR) + "/sim/game_golden.json";
  Rng sides = rng_from_seed(20270301);
  const Side away = random_side(sides, 1000);
  const Side home = random_side(sides, 2000);
  Rng rng = derive_stream(0x5EED, kTagGame, {4242});
  const std::string text = result_json(simulate_game(away, home, false, rng)).dump(1) + "\n";

  // A second run from the same stream must give the same text, which shows that nothing carries
  // over from one game to the next. It is checked before the file is touched.
  Rng again = derive_stream(0x5EED, kTagGame, {4242});
  EXPECT_EQ(result_json(simulate_game(away, home, false, again)).dump(1) + "\n", text);

  // The variable only has to exist, whatever its value. The file is written before it is read, so
  // the comparison below then reads back the new text.
  if (std::getenv("CORVANE_UPDATE_GOLDEN")) std::ofstream(path) << text;
  std::ifstream in(path);
  ASSERT_TRUE(in) << path << " is missing";
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(text, golden.str());
}

// A game whose plays are not kept is the same game: the same lines, linescores and
// decisions, the generator left in the same place, only the log empty.
TEST(SimulateGame, WithoutThePlayLogOnlyTheLogIsMissing) {
  for (uint64_t g = 0; g < 200; ++g) {
    Rng sides = derive_stream(91, 1, {g});
    const Side away = random_side(sides, 1);
    const Side home = random_side(sides, 201);
    Rng kept_rng = derive_stream(91, kTagGame, {g});
    // Two generators in the same state, one for each run, so that neither run moves the other's.
    Rng bare_rng = derive_stream(91, kTagGame, {g});
    GameResult kept = simulate_game(away, home, g % 2 == 0, kept_rng);
    const GameResult bare = simulate_game(away, home, g % 2 == 0, bare_rng, false);
    // Without this, a simulation that never kept any plays would pass as well.
    ASSERT_FALSE(kept.plays.empty());
    EXPECT_TRUE(bare.plays.empty());
    // Emptied so that the log, the one permitted difference, drops out of the comparison.
    kept.plays.clear();
    EXPECT_EQ(result_json(bare), result_json(kept)) << "game " << g;
    // Equal next numbers show that both runs used up the same draws, so leaving out the log cannot
    // shift whatever is drawn afterwards.
    EXPECT_EQ(rng_next_u32(bare_rng), rng_next_u32(kept_rng)) << "game " << g;
  }
}

}  // namespace
}  // namespace engine::sim
