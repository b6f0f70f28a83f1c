#pragma once
// The parts of a player's card read straight from the save: his row with his program, his
// box-line usage this season, his signing, his booster link and his honours. Reads only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/history/view_fields.hpp"
#include "engine/playing_position.hpp"
#include "engine/position.hpp"
#include "engine/rating_list.hpp"
#include "engine/stats/award_kind.hpp"

namespace app::profile {

struct ProgramRef {
  std::int64_t id = 0;
  std::string school;
  std::string nickname;
  std::string conference;  // abbreviation
  history::SchoolColors colors;
};

struct PlayerRow {
  std::string first_name;
  std::string last_name;
  engine::Position position = engine::Position::C;
  std::int64_t hs_class = 0;
  std::string status;  // as stored
  std::string bats;
  std::string throws;
  std::string hometown;
  std::string home_state;
  std::optional<std::uint32_t> stars;
  std::string potential;  // as stored
  std::optional<ProgramRef> program;
  std::optional<std::uint32_t> national_rank;
  std::optional<std::uint32_t> position_rank;
  std::optional<engine::Position> recruit_position;
  engine::RatingList ratings;  // his set, whole points
};

// AppError::damaged("no player {id}") when there is no such player; a stored position that is
// no position is a damaged save; a NULL where a value is required is AppError::db.
PlayerRow load_player_row(db::Connection& connection, std::int64_t player_id);

// His box lines by position (empty positions left out) and his appearances and starts in `year`.
engine::SeasonUsage load_season_usage(db::Connection& connection, std::int64_t player_id,
                                      std::int64_t year);

struct Signing {
  std::int64_t year = 0;
  std::uint32_t wave = 0;
};
std::optional<Signing> load_signing(db::Connection& connection, std::int64_t player_id);

struct BoosterLink {
  std::int64_t program_id = 0;
  std::string school;
  std::int64_t joined = 0;
  std::optional<std::int64_t> left;
};
// His booster row with the program he boosts, or left when he boosts none now.
std::optional<BoosterLink> load_booster_link(db::Connection& connection, std::int64_t player_id);

struct Honor {
  std::int64_t year = 0;
  engine::stats::AwardKind kind = engine::stats::AwardKind::AllConference;  // unknown texts too
  std::optional<std::string> conference;  // none for a national award
  std::uint8_t team = 0;
  std::optional<std::string> slot;
};
// By year, national awards before conference ones, then in the order they were written.
std::vector<Honor> load_honors(db::Connection& connection, std::int64_t player_id);

}  // namespace app::profile
