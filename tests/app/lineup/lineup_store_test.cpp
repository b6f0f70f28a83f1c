/*
 * Checks how stored lineup rows are read back, in two stages, against a real save database. The
 * tests write rows through LineupSave and call the loaders on its connection. load_saved_card
 * returns what is stored by program id, with player ids and without asking whether the card is
 * complete. load_valid_cards takes a roster map as well, keeps the cards that fit it and turns
 * player ids into roster indices. The rosters must therefore be loaded after any change to the
 * players.
 */
#include "app/lineup/lineup_store.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"
#include "app/lineup/roster_store.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"

namespace app::lineup {
namespace {

using engine::Position;
using engine::sim::Depth;
using engine::sim::LineupCard;
using testing::full_card;
using testing::full_program;
using testing::LineupSave;

TEST(LoadSavedCard, ReadsEveryPartInItsOrder) {
  LineupSave save;
  full_program(save, 1);
  // Rows stored out of order come back by slot.
  save.card_row(1, "rotation", 1, 153);
  // Two slots are enough here, because this loader doesn't insist on nine hitters.
  save.card_row(1, "order", 1, 102, "SS");
  save.card_row(1, "setup", 0, 156);
  save.card_row(1, "rotation", 0, 154);
  save.card_row(1, "order", 0, 101, "C");
  save.card_row(1, "closer", 0, 155);
  // SS is stored before C and comes back after it. A null backup is still a row of its own and
  // keeps its rest line of 70.
  save.depth_row(1, "SS", std::nullopt, 70);
  save.depth_row(1, "C", 110, 85);

  const auto cards = load_saved_card(save.connection, std::nullopt);
  ASSERT_EQ(cards.size(), 1u);
  const LineupCard& card = cards.at(1);
  ASSERT_EQ(card.order.size(), 2u);
  EXPECT_EQ(card.order[0].player_id, 101);
  EXPECT_EQ(card.order[0].position, Position::C);
  EXPECT_EQ(card.order[1].player_id, 102);
  EXPECT_EQ(card.order[1].position, Position::Shortstop);
  EXPECT_EQ(card.rotation, (std::vector<std::int64_t>{154, 153}));
  EXPECT_EQ(card.closer, 155);
  EXPECT_EQ(card.setup, 156);
  EXPECT_EQ(card.depth,
            (std::vector<Depth>{{Position::C, 110, 85}, {Position::Shortstop, std::nullopt, 70}}));
}

TEST(LoadSavedCard, ReadsOneProgramOrEveryProgramWithRows) {
  LineupSave save;
  full_program(save, 1);
  full_program(save, 2);
  full_program(save, 3);
  full_card(save, 1);
  save.depth_row(2, "DH", 210, 60);  // depth rows without a card

  const auto one = load_saved_card(save.connection, 1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one.at(1).order.size(), 9u);
  // A program without rows gets no entry at all, while program 2, with only a depth row, gets a
  // card whose order and rotation are empty.
  EXPECT_TRUE(load_saved_card(save.connection, 3).empty());

  const auto all = load_saved_card(save.connection, std::nullopt);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_TRUE(all.at(2).order.empty());
  EXPECT_TRUE(all.at(2).rotation.empty());
  EXPECT_EQ(all.at(2).depth.size(), 1u);
}

TEST(LoadSavedCard, AnUnknownStoredPositionIsADamagedSave) {
  LineupSave save;
  full_program(save, 1);
  save.card_row(1, "order", 0, 101, "Catcher");
  // The exception is caught by hand so that both its message and its kind can be checked.
  // ADD_FAILURE covers the case where nothing is thrown.
  try {
    load_saved_card(save.connection, std::nullopt);
    ADD_FAILURE() << "no failure";
  } catch (const AppError& error) {
    EXPECT_EQ(error.message(), "save file is damaged: unknown position: Catcher");
    EXPECT_EQ(error.kind(), AppError::Kind::Damaged);
  }
}

TEST(LoadValidCards, KeepsOnlyCardsThatStillFitTheirRoster) {
  LineupSave save;
  full_program(save, 1);  // a good card
  full_card(save, 1);
  full_program(save, 2);  // its closer was released
  full_card(save, 2);
  save.connection.exec("UPDATE players SET status = 'departed' WHERE id = 255");
  full_program(save, 3);  // depth rows only
  save.depth_row(3, "C", 310, 80);
  full_program(save, 4);  // a card, but not among the rosters asked about
  full_card(save, 4);
  save.depth_row(1, "C", 110, 90);

  RosterMap rosters = load_rostered_players(save.connection, std::nullopt);
  // Card 4 is complete, so only its absence from the map can keep it out of the result.
  rosters.erase(4);
  const auto cards = load_valid_cards(save.connection, rosters);
  ASSERT_EQ(cards.size(), 1u);
  const engine::sim::ResolvedCard& card = cards.at(1);
  EXPECT_EQ(card.lineup.size(), 9u);
  // These are indices into the roster, not ids: pitchers 151 to 156 become 0 to 5, and backup 110,
  // the tenth hitter, becomes 9.
  EXPECT_EQ(card.rotation, (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(card.closer, 4u);
  EXPECT_EQ(card.setup, 5u);
  EXPECT_EQ(card.depth, (std::vector<engine::sim::DepthRow>{{9, Position::C, 90}}));
}

}  // namespace
}  // namespace app::lineup
