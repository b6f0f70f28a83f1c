#pragma once
// Setting both sides of a scheduled game from the save: the rosters, the valid saved cards,
// the week's workloads, and the player's pre-game pick for his own program. Read-only; the
// sides are built anew on every call. Callers hold the session lock.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <variant>

#include "app/db/connection.hpp"
#include "app/lineup/card_json.hpp"
#include "app/lineup/roster_store.hpp"
#include "app/season/games_store.hpp"
#include "engine/sim/lineup_card.hpp"
#include "engine/sim/players.hpp"
#include "engine/sim/roster.hpp"

namespace app::gameday {

inline constexpr const char* kNoRoster = "no roster";
inline constexpr const char* kNotOnRoster = "he isn't on your roster";

// What both sides of one game are built from.
struct SideContext {
  lineup::RosterMap rosters;
  std::optional<std::int64_t> player_program;
  std::optional<lineup::Pregame> pick;  // applies to player_program only
  std::map<std::int64_t, engine::sim::ResolvedCard> cards;
  engine::sim::PitchCounts pitch_counts;
  engine::sim::BattingUsage batting_usage;
  std::int32_t day = 0;
  bool regular = true;
};

// The side, or the builder's refusal ("no pitchers", "a lineup needs nine hitters") as a
// fixed AppError for the caller to pass up.
engine::sim::Side side_or_refusal(std::variant<engine::sim::Side, std::string_view> built);

// `program`'s side: "no roster" without rostered players; with the player's pick, its order
// must name nine of the program's rostered hitters ("he isn't on your roster") and pass the
// lineup rules; a picked starter not on the staff changes nothing.
engine::sim::Side side_with_pick(const SideContext& context, std::int64_t program);

// [away side, home side] of `game` on `day`, from the save as it now stands: workloads of
// day - 6 to day; the rotation's weekday turn only for a "regular" game. The first failure
// (the away side's before the home side is built) is thrown as it came.
std::array<engine::sim::Side, 2> prepare_game_sides(db::Connection& connection,
                                                    const season::GameRef& game, std::int32_t day,
                                                    std::optional<std::int64_t> player_program,
                                                    const std::optional<lineup::Pregame>& pick);

}  // namespace app::gameday
