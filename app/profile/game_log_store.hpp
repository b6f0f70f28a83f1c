#pragma once
// A player's played games of one year with his batting and pitching lines. Reads only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"

namespace app::profile {

struct GameLogBatting {
  std::string position;  // as stored, may be empty
  std::uint32_t ab = 0, r = 0, h = 0, doubles = 0, triples = 0, hr = 0, rbi = 0, bb = 0, so = 0,
                sb = 0;
};

struct GameLogPitching {
  bool started = false;
  std::uint32_t outs = 0, h = 0, r = 0, er = 0, bb = 0, so = 0, hr = 0, pitches = 0;
  std::optional<std::string> decision;
};

struct GameLogEntry {
  std::int64_t game_id = 0;
  std::int32_t day = 0;  // orders the log; written as week and weekday
  std::string stage;
  bool home = false;
  std::string opponent;
  std::int64_t opponent_id = 0;
  std::uint32_t runs_for = 0;
  std::uint32_t runs_against = 0;
  std::optional<GameLogBatting> batting;
  std::optional<GameLogPitching> pitching;
};

// One entry per played game of `year` with a line of his, by day then game id; a game he
// batted and pitched in is one entry with both parts. A NULL or out-of-range value is
// AppError::db.
std::vector<GameLogEntry> load_game_log(db::Connection& connection, std::int64_t player_id,
                                        std::int64_t year);

// Week floor(day / 7) + 1 and weekday "Mon".."Sun" from the day.
Json game_log_entry_json(const GameLogEntry& entry);

}  // namespace app::profile
