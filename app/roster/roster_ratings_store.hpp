#pragma once
// Rostered players with whole-point ratings, their overall at the listed position and their
// class label: one program's roster for its pages, and the whole league for the rating tables.
// Only reads.
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/roster/program_cards_store.hpp"
#include "engine/position.hpp"
#include "engine/rating_list.hpp"

namespace app::roster {

struct RosterPlayer {
  std::int64_t id = 0;
  std::string first_name;
  std::string last_name;
  engine::Position position = engine::Position::C;
  std::string class_label;  // roster_class of hs_class and the current year
  std::string bats;
  std::string throws;
  std::string hometown;
  std::string home_state;
  std::string potential;  // the grade code as stored
  std::int32_t ovr = 0;
  engine::RatingList ratings;
};

struct RosterRatings {
  ProgramCard program;
  std::vector<RosterPlayer> players;
};

// The program's card and its rostered players by position code, then overall from high to low,
// then ascending id. A program without a card is AppError::damaged("no program {id}"); a
// stored position that is no position AppError::damaged("unknown position: …"); an unreadable
// column AppError::db.
RosterRatings load_roster_ratings(db::Connection& connection, std::int64_t program_id,
                                  std::int64_t year);

// Overall from high to low; equal overalls keep their order.
void sort_players_by_rating(std::vector<RosterPlayer>& players);

// A rostered player with his program and its conference.
struct PlayerRatingsRow {
  RosterPlayer player;
  std::int64_t program_id = 0;
  std::string school;
  std::int64_t conference_id = 0;
  std::string conference;  // abbreviation
};

// Every rostered player of a program with a conference, by last name, first name (bytewise)
// and id. Failures as load_roster_ratings.
std::vector<PlayerRatingsRow> load_player_ratings(db::Connection& connection, std::int64_t year);

}  // namespace app::roster
