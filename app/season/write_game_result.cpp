#include "app/season/write_game_result.hpp"

#include <optional>

#include "engine/numeric.hpp"
#include "engine/sim/play_log.hpp"

namespace app::season {
namespace {

using engine::sim::BattingLine;
using engine::sim::Decision;
using engine::sim::Entered;
using engine::sim::StoredPitchingLine;
using engine::sim::TeamResult;

constexpr const char* kUpdateGame =
    "UPDATE games SET away_runs = ?2, home_runs = ?3, away_hits = ?4, home_hits = ?5, away_errors "
    "= ?6, "
    "home_errors = ?7, linescore = ?8, plays = ?9 WHERE id = ?1";

constexpr const char* kInsertBatting =
    "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, "
    "doubles, triples, hr, "
    "rbi, bb, so, hbp, sb, cs, sf, entered, fo, po, a, e, oaa, fld, rng, arm, frm) VALUES (?1, ?2, "
    "?3, ?4, ?5, ?6, "
    "?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, "
    "?26, ?27, ?28, ?29)";

constexpr const char* kInsertPitching =
    "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, "
    "bb, so, hbp, hr, "
    "decision, def) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)";

std::optional<std::string_view> entered_text(const std::optional<Entered>& entered) {
  if (!entered) return std::nullopt;
  switch (*entered) {
    case Entered::PinchHitter:
      return "pinch_hitter";
    case Entered::PinchRunner:
      return "pinch_runner";
    case Entered::Defense:
      break;
  }
  return "defense";
}

std::optional<std::string_view> decision_text(const std::optional<Decision>& decision) {
  if (!decision) return std::nullopt;
  switch (*decision) {
    case Decision::W:
      return "W";
    case Decision::L:
      return "L";
    case Decision::S:
      break;
  }
  return "S";
}

std::int64_t count(std::uint32_t value) { return value; }

void write_team(db::Connection& connection, std::int64_t game_id, std::int64_t program_id,
                const TeamResult& team) {
  db::CachedStatement insert_batting = connection.cached(kInsertBatting);
  for (std::size_t slot = 0; slot < team.batting.size(); ++slot) {
    const BattingLine& b = team.batting[slot];
    insert_batting->reset();
    insert_batting->bind_all(
        game_id, b.player_id, program_id, static_cast<std::int64_t>(slot),
        engine::position_name(b.position), count(b.pa), count(b.ab), count(b.r), count(b.h),
        count(b.doubles), count(b.triples), count(b.hr), count(b.rbi), count(b.bb), count(b.so),
        count(b.hbp), count(b.sb), count(b.cs), count(b.sf), entered_text(b.entered), count(b.fo),
        count(b.po), count(b.a), count(b.e), thousandths(b.oaa), thousandths(b.fld),
        thousandths(b.range_runs), thousandths(b.arm), thousandths(b.frm));
    insert_batting->run();
  }
  db::CachedStatement insert_pitching = connection.cached(kInsertPitching);
  for (std::size_t seq = 0; seq < team.pitching.size(); ++seq) {
    const StoredPitchingLine& p = team.pitching[seq];
    insert_pitching->reset();
    insert_pitching->bind_all(game_id, p.player_id, program_id, static_cast<std::int64_t>(seq),
                              count(p.outs), count(p.bf), count(p.pitches), count(p.h), count(p.r),
                              count(p.er), count(p.bb), count(p.so), count(p.hbp), count(p.hr),
                              decision_text(p.decision), thousandths(p.def));
    insert_pitching->run();
  }
}

}  // namespace

std::string linescore_text(std::span<const std::uint32_t> innings) {
  std::string text;
  for (std::size_t i = 0; i < innings.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(innings[i]);
  }
  return text;
}

std::int64_t thousandths(double runs) { return engine::round_i64(runs * 1000); }

void write_game_result(db::Transaction& transaction, const GameKey& game,
                       const engine::sim::GameResult& result, bool keep_plays) {
  db::Connection& connection = transaction.connection();
  const TeamResult& away = result.teams[engine::sim::kAway];
  const TeamResult& home = result.teams[engine::sim::kHome];
  const std::string linescore = linescore_text(away.innings) + "|" + linescore_text(home.innings);
  std::optional<std::string> plays;
  if (keep_plays) {
    plays.emplace();
    engine::sim::write_play_log(result.plays, *plays);
  }
  {
    db::CachedStatement update = connection.cached(kUpdateGame);
    update->bind_all(game.id, count(away.runs), count(home.runs), count(away.hits),
                     count(home.hits), count(away.errors), count(home.errors), linescore, plays);
    update->run();
  }
  write_team(connection, game.id, game.away_id, away);
  write_team(connection, game.id, game.home_id, home);
}

}  // namespace app::season
