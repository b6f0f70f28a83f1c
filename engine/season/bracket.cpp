/*
 * Works out from a bracket's teams and its games so far whether to wait, which games come next, or
 * who is champion. bracket_progress checks the teams and games, returns Waiting while a listed
 * game lacks its result, and only then hands over to the format's own rules, which can therefore
 * read winners and losers directly. Nothing is stored between calls: the stage is found again each
 * time from the games listed.
 */
#include "engine/season/bracket.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace engine::season {
namespace {

struct FormatTexts {
  std::string_view stored;
  std::string_view variant;
};
// Indexed by the format's value.
constexpr std::array<FormatTexts, 3> kFormatTexts = {{
    {"double_elim", "DoubleElim"},
    {"series", "Series"},
    {"single", "Single"},
}};

[[noreturn]] void fault(const std::string& message) { throw BracketError(message); }

// Seed place of a program in the bracket (0 is the best seed).
std::size_t seed_of(std::span<const std::int64_t> teams, std::int64_t program) {
  // A program not in the list gives teams.size(), which check_shape uses as its membership test.
  return static_cast<std::size_t>(std::find(teams.begin(), teams.end(), program) - teams.begin());
}

void check_shape(BracketFormat format, std::span<const std::int64_t> teams,
                 std::span<const BracketGame> games) {
  // The count is checked first because the format rules index teams directly, up to teams[3] in
  // double elimination.
  if (teams.size() != bracket_team_count(format))
    fault(std::string(bracket_format_name(format)) + " bracket needs " +
          std::to_string(bracket_team_count(format)) + " teams, has " +
          std::to_string(teams.size()));
  for (const BracketGame& game : games) {
    for (const auto& side : {game.winner, game.loser})
      if (side && seed_of(teams, *side) == teams.size())
        fault("program " + std::to_string(*side) + " played in a bracket it is not in");
  }
}

// The first listed game of the slot, or nullptr.
const BracketGame* slot_game(std::span<const BracketGame> games, std::uint8_t slot) {
  for (const BracketGame& game : games)
    if (game.slot == slot) return &game;
  return nullptr;
}

// Four teams, each out at its second loss. Slots 1 and 2 open, 3 pairs their losers and 4 their
// winners, 5 pairs the winner of 3 with the loser of 4, and 6 sets the unbeaten team against the
// winner of 5. Slot 7 is needed only if the unbeaten team loses 6.
class DoubleElim {
 public:
  DoubleElim(std::span<const std::int64_t> teams, std::span<const BracketGame> games)
      : teams_(teams), games_(games) {}

  BracketProgress progress() const {
    check_earlier_slots();
    if (games_.empty())
      return NextGames{{teams_[0], teams_[3], 0, 1}, {teams_[1], teams_[2], 0, 2}};
    if (!slot_game(games_, 3))
      return NextGames{seeded(loser(1), loser(2), 1, 3), seeded(winner(1), winner(2), 1, 4)};
    if (!slot_game(games_, 5)) return NextGames{seeded(winner(3), loser(4), 2, 5)};
    if (!slot_game(games_, 6)) return NextGames{{winner(4), winner(5), 3, 6}};
    // The winner of 4 enters game 6 unbeaten, so winning it ends the bracket; losing it leaves
    // both teams with one loss, and game 7 decides.
    if (winner(6) == winner(4)) return Champion{winner(4)};
    if (slot_game(games_, 7)) return Champion{winner(7)};
    return NextGames{{winner(4), winner(5), 4, 7}};
  }

 private:
  // Slots are made in order (3 and 4 together), so a listed slot implies every earlier one.
  void check_earlier_slots() const {
    std::uint8_t last = 0;
    for (const BracketGame& game : games_)
      if (game.slot <= 7) last = std::max(last, game.slot);
    // Called only for the fault it raises: slots 1, 2 and 5 fail here on 3. A 3 listed without its
    // partner 4 passes this loop and fails later at loser(4).
    for (std::uint8_t slot = 1; slot < last; ++slot) played(slot);
  }

  const BracketGame& played(std::uint8_t slot) const {
    const BracketGame* game = slot_game(games_, slot);
    if (!game) fault("double elimination game " + std::to_string(slot + 0) + " is missing");
    return *game;
  }
  std::int64_t winner(std::uint8_t slot) const { return *played(slot).winner; }
  std::int64_t loser(std::uint8_t slot) const { return *played(slot).loser; }

  // The better-seeded of the two at home.
  NextGame seeded(std::int64_t a, std::int64_t b, std::int32_t day_offset,
                  std::uint8_t slot) const {
    if (seed_of(teams_, b) < seed_of(teams_, a)) std::swap(a, b);
    return {a, b, day_offset, slot};
  }

  std::span<const std::int64_t> teams_;
  std::span<const BracketGame> games_;
};

BracketProgress series_progress(std::span<const std::int64_t> teams,
                                std::span<const BracketGame> games) {
  for (std::int64_t team : teams) {
    const auto wins = std::count_if(games.begin(), games.end(),
                                    [&](const BracketGame& g) { return g.winner == team; });
    if (wins >= 2) return Champion{team};
  }
  // Two wins end the series, so it lasts three games at most. At one win each, two games are
  // played and the next is slot 3 at day offset 2.
  const auto played = static_cast<std::int32_t>(games.size());
  return NextGames{{teams[0], teams[1], played, static_cast<std::uint8_t>(played + 1)}};
}

BracketProgress single_progress(std::span<const std::int64_t> teams,
                                std::span<const BracketGame> games) {
  if (const BracketGame* game = slot_game(games, 1)) return Champion{*game->winner};
  return NextGames{{teams[0], teams[1], 0, 1}};
}

}  // namespace

std::string_view bracket_format_text(BracketFormat format) {
  return kFormatTexts[static_cast<std::size_t>(format)].stored;
}

std::string_view bracket_format_name(BracketFormat format) {
  return kFormatTexts[static_cast<std::size_t>(format)].variant;
}

std::size_t bracket_team_count(BracketFormat format) {
  return format == BracketFormat::DoubleElim ? 4 : 2;
}

BracketProgress bracket_progress(BracketFormat format, std::span<const std::int64_t> teams,
                                 std::span<const BracketGame> games) {
  // Comes before the Waiting test so that a wrong team list is reported even while a game is
  // unfinished.
  check_shape(format, teams, games);
  if (std::any_of(games.begin(), games.end(),
                  [](const BracketGame& g) { return !g.winner || !g.loser; }))
    return Waiting{};
  switch (format) {
    case BracketFormat::DoubleElim:
      return DoubleElim(teams, games).progress();
    case BracketFormat::Series:
      return series_progress(teams, games);
    case BracketFormat::Single:
      return single_progress(teams, games);
  }
  // Reached only by a format value that matches no case above.
  return Waiting{};
}

}  // namespace engine::season
