#pragma once
// One postseason bracket: its format and what its seeds and played games mean now (waiting on a
// result, decided, or ready for its next game or games). Pure.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::season {

enum class BracketFormat : std::uint8_t {
  DoubleElim,  // four teams, slots 1 to 7
  Series,      // two teams, until one has two wins
  Single,      // two teams, one game
};

// The stored text: "double_elim", "series", "single".
std::string_view bracket_format_text(BracketFormat format);
// The variant name that bracket faults print: "DoubleElim", "Series", "Single".
std::string_view bracket_format_name(BracketFormat format);
// 4 for DoubleElim, 2 otherwise.
std::size_t bracket_team_count(BracketFormat format);

// A game of a bracket; winner and loser are both absent while it is unplayed.
struct BracketGame {
  std::optional<std::int64_t> winner;
  std::optional<std::int64_t> loser;
  std::uint8_t slot = 0;
};

// A game to schedule: its day is the bracket's first day plus day_offset.
struct NextGame {
  std::int64_t home = 0;
  std::int64_t away = 0;
  std::int32_t day_offset = 0;
  std::uint8_t slot = 0;

  bool operator==(const NextGame&) const = default;
};

struct Waiting {
  bool operator==(const Waiting&) const = default;
};
struct Champion {
  std::int64_t program_id = 0;
  bool operator==(const Champion&) const = default;
};
using NextGames = std::vector<NextGame>;  // one or two

using BracketProgress = std::variant<Waiting, Champion, NextGames>;

// Teams or games that no play of the format produces: a team count that does not fit, a
// double-elimination slot without the slots it follows, a winner or loser who is not in the
// bracket. The simulation never makes one; a stored bracket can carry one only when the save
// is damaged, and its reader answers so.
class BracketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The state of a bracket from its teams in seed order (best first) and its games in any order.
// Any unplayed game means Waiting. Throws BracketError as above.
BracketProgress bracket_progress(BracketFormat format, std::span<const std::int64_t> teams,
                                 std::span<const BracketGame> games);

}  // namespace engine::season
