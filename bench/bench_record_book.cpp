// The record book and the award views on a 310-program save with three closed seasons and a
// season in play: leaders over careers and best seasons, the full best-seasons WAR board, and a
// closed year's awards and award ceremony.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/stats/league_days_store.hpp"
#include "app/stats/player_careers_store.hpp"
#include "bench/bridge_call.hpp"
#include "bench/full_league.hpp"
#include "engine/rng.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/app/stats/award_rows.hpp"
#include "tests/support/league_builder.hpp"

namespace {

namespace league = app::test::league;
using corvane_bench::kHitterPositions;
using corvane_bench::kHitters;
using corvane_bench::kPitchers;
using corvane_bench::kPrograms;
using corvane_bench::player_id;

constexpr std::int64_t kYear = 2030;  // in play; 2027 to 2029 are closed
constexpr std::int64_t kClosed = 3;
// 1,240 is four times 310, so each program is at home four times and away four times.
constexpr std::int64_t kGamesInPlay = 1240;  // eight a program so far

std::int64_t draw(engine::Rng& rng, std::int32_t low, std::int32_t high) {
  return engine::rng_range_inclusive(rng, low, high);
}

// Every player has a closed season in each closed year: hitters bat, pitchers pitch.
void add_closed_seasons(app::test::LeagueBuilder& builder, engine::Rng& rng) {
  // Runs over 2027, 2028 and 2029. The year in play gets no season rows here; its games come from
  // add_season_in_play.
  for (std::int64_t y = kYear - kClosed; y < kYear; ++y)
    for (std::int64_t p = 1; p <= kPrograms; ++p) {
      builder.add(league::Season{
          .program_id = p, .year = y, .w = draw(rng, 15, 45), .l = 20, .rpi_rank = p});
      // Indexes below kHitters are hitters and the rest pitchers. The ids must match those
      // add_rosters gave out, so both sides go through player_id.
      for (std::int64_t i = 0; i < kHitters + kPitchers; ++i) {
        const std::int64_t id = player_id(p, i);
        const std::int64_t war = draw(rng, -1500, 6000);
        if (i < kHitters) {
          const std::int64_t pa = draw(rng, 0, 260);
          // The batting line is built down from the plate appearances so that it adds up: 200 give
          // 176 at-bats, 22 walks, one hit batter and one sacrifice fly. For very small counts,
          // such as 0, the walks would come out negative and are held at 0.
          const std::int64_t ab = pa * 88 / 100;
          builder.add(league::PlayerSeason{id,
                                           y,
                                           p,
                                           {{"g", pa / 4},
                                            {"pa", pa},
                                            {"ab", ab},
                                            {"h", ab * draw(rng, 18, 38) / 100},
                                            {"doubles", draw(rng, 0, 15)},
                                            {"hr", draw(rng, 0, 18)},
                                            {"rbi", draw(rng, 0, 60)},
                                            {"r", draw(rng, 0, 60)},
                                            {"bb", std::max<std::int64_t>(0, pa - ab - 2)},
                                            {"so", draw(rng, 0, 60)},
                                            {"sb", draw(rng, 0, 20)},
                                            {"hbp", 1},
                                            {"sf", 1},
                                            {"war", war},
                                            {"war_fld", draw(rng, -3000, 3000)},
                                            {"war_arm", draw(rng, -1000, 1000)},
                                            {"war_frm", i < 2 ? draw(rng, -2000, 2000) : 0}}});
          // The fielding counts follow from the same plate appearances, so a hitter who batted a
          // lot also fielded a lot. The position comes from the hitter's index, so
          // kHitterPositions needs an entry for each of them.
          builder.add(league::PlayerFielding{.player_id = id,
                                             .year = y,
                                             .program_id = p,
                                             .position = kHitterPositions[i],
                                             .g = pa / 4,
                                             .outs = pa * 2,
                                             .po = pa / 3,
                                             .a = pa / 5,
                                             .e = draw(rng, 0, 8),
                                             .oaa = draw(rng, -4000, 4000),
                                             .fld = draw(rng, -4000, 4000)});
        } else {
          // Most of the line follows from the outs: 180 outs give 15 games, 10 starts, 60 hits, 22
          // runs and 20 earned runs. Dividing by 8 for runs and by 9 for earned runs keeps the
          // earned ones from exceeding the total. The first six pitchers get the starts and the
          // others the saves.
          const std::int64_t outs = draw(rng, 0, 300);
          builder.add(league::PlayerSeason{id,
                                           y,
                                           p,
                                           {{"p_g", outs / 12},
                                            {"p_gs", i < kHitters + 6 ? outs / 18 : 0},
                                            {"p_w", draw(rng, 0, 10)},
                                            {"p_l", draw(rng, 0, 8)},
                                            {"p_sv", i >= kHitters + 6 ? draw(rng, 0, 12) : 0},
                                            {"p_outs", outs},
                                            {"p_h", outs / 3},
                                            {"p_r", outs / 8},
                                            {"p_er", outs / 9},
                                            {"p_bb", outs / 9},
                                            {"p_so", outs / 3},
                                            {"p_hr", outs / 40},
                                            {"p_hbp", 2},
                                            {"war", war}}});
        }
      }
    }
}

// The season in play: eight games a program, with nine batters and three pitchers a side.
// The box lines go in as one batch of rows; the caller refreshes the year's day sums once.
void add_season_in_play(app::db::Connection& connection, app::test::LeagueBuilder& builder,
                        engine::Rng& rng) {
  std::vector<league::Insert> lines;
  // Takes any row type that league::inserts knows. One row may turn into several inserts, hence
  // the loop.
  const auto line = [&](const auto& row) {
    for (league::Insert& insert : league::inserts(row)) lines.push_back(std::move(insert));
  };
  for (std::int64_t g = 1; g <= kGamesInPlay; ++g) {
    const std::int64_t home = (g - 1) % kPrograms + 1;
    // The opponent sits 1, 8, 15 or 22 places further on, depending on the round of 310 games:
    // game 1 is program 1 against 2, game 311 program 1 against 9. The modulo wraps 310 round to
    // 1, and no shift is a multiple of 310, so no program meets itself.
    const std::int64_t away = (home - 1 + 1 + (g - 1) / kPrograms * 7) % kPrograms + 1;
    // 155 games share a day, so the 1,240 games fall on days 0 to 7.
    builder.add(league::Game{.id = g,
                             .year = kYear,
                             .day = (g - 1) / 155,
                             .home_id = home,
                             .away_id = away,
                             .home_runs = draw(rng, 0, 9),
                             .away_runs = draw(rng, 0, 9)});
    for (const std::int64_t side : {home, away}) {
      // The batters are the hitters with even indexes, 0 to 16, each at the position listed for
      // that index.
      for (std::int64_t slot = 0; slot < 9; ++slot)
        line(league::BattingLine{.game_id = g,
                                 .player_id = player_id(side, slot * 2),
                                 .program_id = side,
                                 .slot = slot,
                                 .position = kHitterPositions[slot * 2],
                                 .h = draw(rng, 0, 2),
                                 .hr = draw(rng, 0, 1),
                                 .so = draw(rng, 0, 2),
                                 .fo = 3,
                                 .po = 1});
      // The first three pitchers get 9 outs each, which makes the 27 of a nine-inning game.
      for (std::int64_t seq = 0; seq < 3; ++seq)
        line(league::PitchingLine{.game_id = g,
                                  .player_id = player_id(side, kHitters + seq),
                                  .program_id = side,
                                  .seq = seq,
                                  .outs = 9,
                                  .h = draw(rng, 0, 4),
                                  .er = draw(rng, 0, 3),
                                  .so = draw(rng, 0, 5)});
    }
  }
  // Run after the loop, when each game the lines refer to has been added.
  connection.exec(league::sql(lines));
}

// The last closed year's awards as the year-end step writes them: national singles, three
// All-American teams, gold gloves and silver sluggers, and the same per conference.
void add_awards(app::db::Connection& connection, app::test::LeagueBuilder& builder) {
  namespace awards = app::test::awards;
  const std::int64_t year = kYear - 1;
  // Writes the awards of one scope. No conference means the nation; first is the program from
  // which the winners are picked, counting upward.
  const auto scope_awards = [&](std::optional<std::int64_t> conference, std::int64_t first) {
    for (const char* kind : {"player_of_year", "pitcher_of_year", "freshman_of_year"}) {
      awards::add(connection, awards::Award{.year = year,
                                            .kind = kind,
                                            .conference_id = conference,
                                            .player_id = player_id(first, 0),
                                            .program_id = first});
      // Rank 1 falls on program first, player 0, the same player who got the award above, so
      // winner and finalists agree. The other four come from the next programs.
      for (std::int64_t r = 1; r <= 5; ++r)
        awards::add(connection, awards::AwardFinalist{.year = year,
                                                      .kind = kind,
                                                      .conference_id = conference,
                                                      .rank = r,
                                                      .player_id = player_id(first + r - 1, 0),
                                                      .program_id = first + r - 1});
    }
    const std::int64_t teams = conference ? 1 : 3;
    for (std::int64_t t = 1; t <= teams; ++t)
      for (std::int64_t i = 0; i < kHitters + 4; i += 2) {
        // Each place on a team comes from another program, and each team starts one program later,
        // so a player is not named to two teams of one scope. For the nation, team 1 starts at
        // program 2 and team 2 at program 3. The modulo keeps the number within 1 to 310.
        const std::int64_t program = (first + t + i / 2 - 1) % kPrograms + 1;
        awards::add(connection,
                    awards::Award{.year = year,
                                  .kind = conference ? "all_conference" : "all_american",
                                  .conference_id = conference,
                                  .team = t,
                                  .player_id = player_id(program, i),
                                  .program_id = program});
      }
    // Nine winners for each kind, from nine programs in a row starting at first. Conferences are
    // ten programs wide, so the last one, starting at 301, ends at 309 and stays inside.
    for (const char* kind : {"gold_glove", "silver_slugger"})
      for (std::int64_t i = 0; i < 18; i += 2)
        awards::add(connection, awards::Award{.year = year,
                                              .kind = kind,
                                              .conference_id = conference,
                                              .player_id = player_id(first + i / 2, i),
                                              .program_id = first + i / 2,
                                              .slot = kHitterPositions[i]});
  };
  scope_awards(std::nullopt, 1);
  // Ten programs to a conference: conference 1 starts at program 1 and conference 31 at 301.
  for (std::int64_t c = 1; c <= kPrograms / 10; ++c) scope_awards(c, (c - 1) * 10 + 1);
  for (std::int64_t c = 0; c <= kPrograms / 10; ++c)
    for (std::int64_t r = 1; r <= 3; ++r) {
      // Round 0 stands for the nation and uses programs 1 to 3; conference 31 uses 301 to 303. As
      // the rank stays below 10, the coach ids do not collide: they run from 1001 to 1313.
      const std::int64_t program = c == 0 ? r : (c - 1) * 10 + r;
      builder.add(league::Coach{.id = 1000 + c * 10 + r, .program_id = program});
      builder.add(league::CoachAward{
          .year = year,
          .conference_id = c == 0 ? std::nullopt : std::optional<std::int64_t>(c),
          .rank = r,
          .coach_id = 1000 + c * 10 + r,
          .program_id = program});
    }
}

// Holds only the file and its folder: the connection that fills it closes with the constructor,
// and each benchmark opens its own. dir has to be declared before path, which is made from it.
struct RecordBookSave {
  app::db::testing::TempDir dir;
  std::string path = dir.file("record_book.sqlite");

  RecordBookSave() {
    app::db::Connection connection = app::db::open_save_db(path);
    engine::Rng rng = engine::rng_from_seed(310);
    app::test::LeagueBuilder builder(connection);
    // One transaction around the whole fill; otherwise SQLite would commit each insert by itself,
    // which is far slower. The rosters go in first, as the seasons, box lines and awards name
    // their players.
    connection.exec("BEGIN");
    corvane_bench::add_rosters(builder, rng);
    connection.exec("UPDATE programs SET primary_color = '#112233', secondary_color = '#445566'");
    add_closed_seasons(builder, rng);
    add_season_in_play(connection, builder, rng);
    add_awards(connection, builder);
    builder.add(league::GameRow{.year = kYear, .phase = "regular_season", .user_program_id = 1});
    connection.exec("COMMIT");
    // Opened after the COMMIT, since SQLite does not nest transactions. The sums can only be right
    // once the year's box lines are in, so this has to follow add_season_in_play.
    app::db::Transaction sums(connection);
    app::stats::refresh_year_day_totals(sums, kYear);
    sums.commit();
    app::stats::ensure_player_careers(connection);  // as the upgrade pass leaves an opened save
  }
};

// Made by the first benchmark that asks for it and then shared. The benchmarks here only read, so
// their order does not matter.
RecordBookSave& record_book_save() {
  static RecordBookSave save;
  return save;
}

// A new context and connection for each call of the benchmark function, so nothing held in the
// context of one benchmark reaches the next. Within the loop they stay open, so iterations after
// the first may find what earlier ones left there.
void run(benchmark::State& state, const char* command, const app::Json& args) {
  app::AppContext context;
  context.session.open.emplace("bench", app::db::open_save_db(record_book_save().path));
  for (auto _ : state) bench::bridge_call(state, context, command, args);
}

const app::Json kNation = {{"kind", "national"}};

void BM_LeadersCareers(benchmark::State& state) {
  run(state, "leaders", {{"span", {{"kind", "career"}}}, {"scope", kNation}});
}
BENCHMARK(BM_LeadersCareers)->Unit(benchmark::kMillisecond);

void BM_LeadersBestSeasons(benchmark::State& state) {
  run(state, "leaders", {{"span", {{"kind", "best_seasons"}}}, {"scope", kNation}});
}
BENCHMARK(BM_LeadersBestSeasons)->Unit(benchmark::kMillisecond);

void BM_LeaderboardBestSeasonsWar(benchmark::State& state) {
  run(state, "leaderboard",
      {{"span", {{"kind", "best_seasons"}}},
       {"scope", kNation},
       {"stat", "WAR"},
       {"pitching", false}});
}
BENCHMARK(BM_LeaderboardBestSeasonsWar)->Unit(benchmark::kMillisecond);

// Asks for 2029, the one year add_awards fills; 2027 and 2028 have season rows but no awards.
void BM_AwardsOfAClosedYear(benchmark::State& state) {
  run(state, "awards", {{"year", kYear - 1}});
}
BENCHMARK(BM_AwardsOfAClosedYear)->Unit(benchmark::kMillisecond);

void BM_AwardCeremonyOfAClosedYear(benchmark::State& state) {
  run(state, "award_ceremony", {{"year", kYear - 1}});
}
BENCHMARK(BM_AwardCeremonyOfAClosedYear)->Unit(benchmark::kMillisecond);

}  // namespace
