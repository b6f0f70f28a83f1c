/*
 * Pins the exact JSON text that the lineup writers produce, without a save or a dispatcher. Some
 * writers add a named field to an object passed in, others return a whole object. Each test dumps
 * the result and compares strings, so a renamed, moved or dropped key fails just as a wrong value
 * does.
 */
#include "app/lineup/lineup_writers.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace app::lineup {
namespace {

using engine::sim::Hand;

TEST(LineupWriters, HandsAsOneCapitalLetter) {
  Json object = Json::object();
  write_hand_field(object, "bats", Hand::L);
  write_hand_field(object, "throws", Hand::R);
  write_hand_field(object, "other", Hand::S);
  EXPECT_EQ(object.dump(), R"({"bats":"L","throws":"R","other":"S"})");
}

TEST(LineupWriters, ReadinessKeysInOrder) {
  // A default readiness is that of a fully rested pitcher: 100 percent, available in both roles,
  // no days to wait.
  EXPECT_EQ(write_readiness({}).dump(),
            R"({"percent":100,"pitches_7_days":0,"consecutive_days":0,"pitched_today":false,)"
            R"("start_available":true,"relief_available":true,"start_ready_in":0,)"
            R"("relief_ready_in":0})");
  // 4000000000 is above 2147483647, the largest signed 32-bit value, so a writer that narrowed the
  // pitch count would print a wrong number.
  EXPECT_EQ(write_readiness({7, 4000000000u, 6, true, false, false, 7, 2}).dump(),
            R"({"percent":7,"pitches_7_days":4000000000,"consecutive_days":6,"pitched_today":true,)"
            R"("start_available":false,"relief_available":false,"start_ready_in":7,)"
            R"("relief_ready_in":2})");
}

TEST(LineupWriters, SeasonLinesKeepTheirKeysAndNullForNonFiniteReals) {
  projection::SeasonBattingLine b{7, "A B", "SS", {}, 1.5};
  b.counts.g = 2;
  EXPECT_EQ(write_season_batting_line(b).dump(),
            R"({"player_id":7,"name":"A B","position":"SS","g":2,"pa":0,"ab":0,"r":0,"h":0,)"
            R"("doubles":0,"triples":0,"hr":0,"rbi":0,"bb":0,"so":0,"hbp":0,"sb":0,"cs":0,)"
            R"("sf":0,"war":1.5})");
  // JSON has no infinity, so the first real comes out as null while the finite -0.25 beside it is
  // kept.
  projection::SeasonPitchingLine p{8,    "C D", "RP", {}, std::numeric_limits<double>::infinity(),
                                   -0.25};
  // `def` is set but has no key in the expected text, which shows that the writer leaves it out.
  p.counts.def = 3.0;
  EXPECT_EQ(write_season_pitching_line(p).dump(),
            R"({"player_id":8,"name":"C D","position":"RP","g":0,"gs":0,"w":0,"l":0,"sv":0,)"
            R"("outs":0,"h":0,"r":0,"er":0,"bb":0,"so":0,"hr":0,"hbp":0,"fip_base":null,)"
            R"("war":-0.25})");
}

TEST(LineupWriters, StatsFieldsAreNullWithoutALine) {
  Json object = Json::object();
  write_batting_stats_field(object, "stats", std::nullopt);
  write_pitching_stats_field(object, "pitching", std::nullopt);
  // The keys stay in the object with null, so a reader finds the same fields whether or not a
  // player has a line.
  EXPECT_EQ(object.dump(), R"({"stats":null,"pitching":null})");
}

TEST(LineupWriters, CardInItsFixedForm) {
  // The closer is never set and must appear as null, not vanish. Depth rows keep the order given,
  // and an empty backup is written as null too.
  engine::sim::LineupCard card;
  card.order = {{12, engine::Position::Shortstop}, {13, engine::Position::DesignatedHitter}};
  card.rotation = {51, 52};
  card.setup = 56;
  card.depth = {{engine::Position::C, 14, 60}, {engine::Position::Shortstop, std::nullopt, 0}};
  Json object = Json::object();
  write_card_field(object, "card", card);
  EXPECT_EQ(object.dump(),
            R"({"card":{"order":[{"player_id":12,"position":"SS"},{"player_id":13,)"
            R"("position":"DH"}],"rotation":[51,52],"closer":null,"setup":56,"depth":[)"
            R"({"position":"C","backup":14,"rest_below":60},{"position":"SS","backup":null,)"
            R"("rest_below":0}]}})");
}

}  // namespace
}  // namespace app::lineup
