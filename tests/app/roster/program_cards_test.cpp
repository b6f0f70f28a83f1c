/*
 * Builds small leagues in an in-memory save and checks the program cards read back from it: the
 * team overall worked out from player ratings, the program's own columns and the order of the
 * list. The full list, the single card and the unrated list are compared with each other, so a
 * change to one loader has to be carried to the others. Player rows that can't be rated must raise
 * an error instead of giving a wrong average.
 */
#include <gtest/gtest.h>

#include "app/error.hpp"
#include "app/roster/program_cards_store.hpp"
#include "tests/app/roster/program_save.hpp"

namespace app::roster {
namespace {

using test::rated;
using test::league::Player;

TEST(ProgramCards, MeanOverallOfRosteredPlayersRoundedHalfAway) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder builder(connection);
  builder.add({rated(1, 1, "SS", 540), rated(2, 1, "SP", 550)});  // 54.5
  // The mean is 1630 / 3 = 543.3 tenths, which rounds down to 54, while program 1 sits exactly on
  // the half and goes up to 55.
  builder.add({rated(3, 2, "C", 540), rated(4, 2, "DH", 540), rated(5, 2, "RP", 550)});
  // If he and the departed player counted, the mean would be 3230 / 5 = 646 tenths and the card
  // would show 65.
  Player recruit = rated(6, 2, "SS", 800);
  recruit.status = "recruit";
  Player departed = rated(7, 2, "SS", 800);
  departed.status = "departed";
  builder.add({recruit, departed});
  const auto cards = load_program_cards(connection);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].team_ovr, 55);
  EXPECT_EQ(cards[1].team_ovr, 54) << "recruits and departed players don't count";
}

TEST(ProgramCards, ReadTheCardAndOrderSchoolsBytewise) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  // Upper-case letters come before lower-case ones in byte order, so Beta precedes alpha; an order
  // that ignored case would swap them.
  connection.exec(
      "UPDATE programs SET school = 'alpha' WHERE id = 1;"
      "UPDATE programs SET school = 'Beta' WHERE id = 2;");
  // A DH's overall ignores his glove and arm; a pitcher's uses only the pitching set.
  Player dh = rated(1, 1, "DH", 600);
  // Were these four averaged in, the overall would drop below the 60 expected at the end.
  dh.c_glove = dh.if_glove = dh.of_glove = dh.arm = 200;
  test::LeagueBuilder(connection).add(dh);
  const auto cards = load_program_cards(connection);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].school, "Beta");
  EXPECT_EQ(cards[0].team_ovr, 0) << "a program without rostered players";
  const ProgramCard& alpha = cards[1];
  EXPECT_EQ(alpha.id, 1);
  EXPECT_EQ(alpha.nickname, "Ants");
  EXPECT_EQ(alpha.conference, "N");
  EXPECT_EQ(alpha.city, "Austin");
  EXPECT_EQ(alpha.state, "TX");
  EXPECT_EQ(alpha.prestige, 60);
  EXPECT_EQ(alpha.primary_color, "#112233");
  EXPECT_EQ(alpha.secondary_color, "#445566");
  EXPECT_EQ(alpha.team_ovr, 60);
}

TEST(ProgramCards, OneProgramsCardAndTheUnratedListMatchTheFullList) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder builder(connection);
  // Program 1 has a rostered player, a recruit and a departed player of its own; program 2 none.
  Player recruit = rated(2, 1, "SS", 800);
  recruit.status = "recruit";
  Player departed = rated(3, 1, "C", 200);
  departed.status = "departed";
  builder.add({rated(1, 1, "SP", 610), recruit, departed});
  // Leaves out team_ovr, the one field in which the unrated list differs; the loop below checks it
  // separately.
  const auto same_program = [](const ProgramCard& card, const ProgramCard& listed) {
    EXPECT_EQ(card.id, listed.id);
    EXPECT_EQ(card.school, listed.school);
    EXPECT_EQ(card.nickname, listed.nickname);
    EXPECT_EQ(card.conference, listed.conference);
    EXPECT_EQ(card.city, listed.city);
    EXPECT_EQ(card.state, listed.state);
    EXPECT_EQ(card.prestige, listed.prestige);
    EXPECT_EQ(card.primary_color, listed.primary_color);
    EXPECT_EQ(card.secondary_color, listed.secondary_color);
  };
  const auto listed = load_program_cards(connection);
  const auto unrated = load_unrated_program_cards(connection);
  ASSERT_EQ(unrated.size(), listed.size());
  // Comparing by index also proves that both lists share the same order.
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const auto card = load_program_card(connection, listed[i].id);
    ASSERT_TRUE(card.has_value()) << listed[i].id;
    same_program(*card, listed[i]);
    EXPECT_EQ(card->team_ovr, listed[i].team_ovr) << listed[i].id;
    same_program(unrated[i], listed[i]);
    EXPECT_EQ(unrated[i].team_ovr, 0) << listed[i].id;
  }
  // Only the rostered starter at 610 counts, not the recruit at 800 or the departed catcher at
  // 200.
  EXPECT_EQ(load_program_card(connection, 1)->team_ovr, 61);
  EXPECT_FALSE(load_program_card(connection, 99).has_value());
}

TEST(ProgramCards, UnreadablePlayersFailTheWholeList) {
  struct Case {
    const char* label;
    Player player;
    const char* error;
  };
  Player p_position = rated(1, 1, "SS", 500);
  // Not `= "P"`: GCC 12 at -O3 misreads that as a copy out of bounds.
  p_position.position.assign(1, 'P');
  Player null_rating = rated(1, 1, "SS", 500);
  // Arm belongs to a shortstop's rating set, so a NULL there can't be skipped.
  null_rating.arm.reset();
  const Case cases[] = {
      {"position P", p_position, "save file is damaged: unknown position: P"},
      {"NULL rating of the set", null_rating,
       "save file is damaged: column 9 (arm) is not an integer"},
  };
  for (const auto& c : cases) {
    AppContext context;
    db::Connection& connection = test::open_program_save(context);
    test::LeagueBuilder(connection).add(c.player);
    // Each case has a save of its own, and a load that doesn't throw is recorded as a failure
    // without stopping the remaining cases.
    try {
      load_program_cards(connection);
      ADD_FAILURE() << c.label << ": no error";
    } catch (const AppError& error) {
      // Searching backwards from position 0 matches only at the start, so the message must begin
      // with the expected text but may go on with more detail.
      EXPECT_EQ(error.message().rfind(c.error, 0), 0u) << c.label << ": " << error.message();
    }
  }
}

}  // namespace
}  // namespace app::roster
