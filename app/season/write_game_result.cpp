/*
 * Stores one finished game by passing it through a GameResultWriter, and holds the small
 * conversions that turn results into stored values.
 */
#include "app/season/write_game_result.hpp"

#include "app/season/game_result_writer.hpp"
#include "engine/numeric.hpp"

namespace app::season {

std::string linescore_text(std::span<const std::uint32_t> innings) {
  std::string text;
  for (std::size_t i = 0; i < innings.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(innings[i]);
  }
  return text;
}

// Scales before rounding, so -0.25 runs is stored as -250.
std::int64_t thousandths(double runs) { return engine::round_i64(runs * 1000); }

void write_game_result(db::Transaction& transaction, const DayGame& game,
                       const engine::sim::GameResult& result, bool keep_plays) {
  GameResultWriter writer(transaction);
  writer.add(game, result, keep_plays);
  // The flush is called explicitly, so a failure in it reaches the caller as an exception from
  // here.
  writer.flush();
}

}  // namespace app::season
