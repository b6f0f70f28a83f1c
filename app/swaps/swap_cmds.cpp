// swap_slate, swap_options and swap_opponent: the player's series before the season, the
// programs that could take an opponent's place, and the exchange.
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/swaps/swap_slate.hpp"
#include "engine/numeric.hpp"

namespace app::swaps {
namespace {

Json swap_slate(OpenSave& save) {
  const save::GameRow row = save::load_game_row(save.connection);
  return swap_slate_json(build_swap_slate(save.connection, row));
}

Json options(OpenSave& save, const std::int64_t& game_id) {
  db::Connection& connection = save.connection;
  const save::GameRow row = save::load_game_row(connection);
  const SwapGame swap = check_swap_game(connection, row, game_id);
  const SwapPrograms programs = load_swap_programs(connection, row.year, swap.program);
  Json list = Json::array();
  for (const SwapOption& option : swap_options(connection, row.year, swap, programs))
    list.push_back(swap_option_json(option));
  // The week is counted from 1: a weekend starting on day 11 gives 11 / 7 = 1, so week 2. A
  // weekend slot holds three days, so a single day means a midweek game.
  return Json{{"week", engine::floor_div<std::int64_t>(swap.days.front(), 7) + 1},
              {"midweek", swap.days.size() == 1},
              {"home", swap.home},
              {"current", swap_program_json(swap_program(programs, swap.opponent))},
              {"options", std::move(list)}};
}

struct SwapArgs {
  std::int64_t game_id = 0;
  std::int64_t program_id = 0;
};

SwapArgs read_swap(const dispatch::Args& args) {
  return {args.get<std::int64_t>("gameId"), args.get<std::int64_t>("programId")};
}

Json swap_opponent(OpenSave& save, const SwapArgs& args) {
  db::Connection& connection = save.connection;
  const save::GameRow row = save::load_game_row(connection);
  const SwapGame swap = check_swap_game(connection, row, args.game_id);
  if (args.program_id == swap.program || args.program_id == swap.opponent)
    throw AppError::fixed("you already play them");
  // check_swap_game vouches for the chosen game alone. The exchange rewrites each day of the slot,
  // so the other days must also hold unplayed non-conference games against the same opponent.
  if (series_opponent(connection, row.year, swap.days, swap.program) != swap.opponent)
    throw AppError::fixed("that series can't be swapped");
  // It does not matter whom the new program meets, only that it is one opponent over the whole
  // slot, because that opponent is the one left to the program swapped out.
  if (!series_opponent(connection, row.year, swap.days, args.program_id))
    throw AppError::fixed("they don't have a non-conference game that week");
  db::Transaction transaction(connection);
  // With 1 against 2 and 3 against 4, exchanging 2 and 3 leaves 1 against 3 and 2 against 4, so no
  // program loses a game.
  exchange_programs(transaction, row.year, swap.days, swap.opponent, args.program_id);
  transaction.commit();
  // The slate is built after the commit so that the reply shows the new opponent; the game row
  // read earlier still serves, as the exchange updates only the games table.
  return swap_slate_json(build_swap_slate(connection, row));
}

const dispatch::Command<"swap_slate"> swap_slate_cmd(swap_slate);
const dispatch::Command<"swap_options"> swap_options_cmd(dispatch::argument<std::int64_t>("gameId"),
                                                         options);
const dispatch::Command<"swap_opponent"> swap_opponent_cmd(read_swap, swap_opponent);

}  // namespace
}  // namespace app::swaps
