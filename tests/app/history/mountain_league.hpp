#pragma once
// The mountain suites' save: the history views' four programs, the player at Alder State (10)
// with head coach 1 "Ann Ash" (coach 2, an assistant, picked a face and has left since), season
// rows for 2027 (finish conference) and 2028 (regional) at Alder, and departed Alder players
// with 150 PA a season. Ranked at Alder (score): 101 6.0 WAR and three gold gloves, 109 one
// season of 9.0, 102 5.0, 103 4.5, 104 4.0, 105 3.8, 106 3.6, 110 and 111 3.2, 107 3.0,
// 108 2.999. Alder's mountain: 102 (carved 2028), 104 (picked by coach 1 in 2029, replacing
// 103), 108 (picked by coach 2 in 2029).
#include <cstdint>
#include <optional>

#include "tests/app/history/history_views.hpp"

namespace app::test {

inline void add_player(LeagueBuilder& builder, league::Id id, std::int64_t war_2028,
                       std::optional<std::int64_t> war_2027) {
  using namespace league;
  builder.add(Player{.id = id,
                     .program_id = 10,
                     .status = "departed",
                     .first_name = "P",
                     .last_name = std::to_string(id),
                     .hs_class = 2020});
  builder.add(PlayerSeason{
      .player_id = id, .year = 2028, .program_id = 10, .counts = {{"pa", 150}, {"war", war_2028}}});
  if (war_2027)
    builder.add(PlayerSeason{.player_id = id,
                             .year = 2027,
                             .program_id = 10,
                             .counts = {{"pa", 150}, {"war", *war_2027}}});
}

inline db::Connection& open_mountain_save(AppContext& context,
                                          std::optional<std::int64_t> user_program = 10) {
  using namespace league;
  db::Connection& connection = open_history_save(context, user_program);
  LeagueBuilder builder(connection);
  builder.add({Coach{.id = 1, .program_id = 10}, Coach{.id = 2,
                                                       .program_id = 10,
                                                       .first_name = "Bo",
                                                       .last_name = "Bay",
                                                       .role = "assistant"}});
  builder.add({Season{.program_id = 10, .year = 2027, .conf_rank = 2, .finish = "conference"},
               Season{.program_id = 10, .year = 2028, .conf_rank = 2, .finish = "regional"},
               Season{.program_id = 11, .year = 2028}});
  add_player(builder, 101, 3000, 3000);
  add_player(builder, 102, 2500, 2500);
  add_player(builder, 103, 2250, 2250);
  add_player(builder, 104, 2000, 2000);
  add_player(builder, 105, 1900, 1900);
  add_player(builder, 106, 1800, 1800);
  add_player(builder, 107, 1500, 1500);
  add_player(builder, 108, 1499, 1500);
  add_player(builder, 109, 9000, std::nullopt);
  add_player(builder, 110, 1600, 1600);
  add_player(builder, 111, 1600, 1600);
  builder.add({Award{.year = 2027, .kind = "gold_glove", .player_id = 101, .program_id = 10},
               Award{.year = 2028,
                     .kind = "gold_glove",
                     .conference_id = 1,
                     .player_id = 101,
                     .program_id = 10},
               Award{.year = 2028, .kind = "gold_glove", .player_id = 101, .program_id = 10}});
  builder.add({RushmoreFace{.scope_id = 10, .player_id = 102, .year = 2028},
               RushmoreFace{.scope_id = 10, .player_id = 104, .year = 2029, .picked_by = 1},
               RushmoreFace{.scope_id = 10, .player_id = 108, .year = 2029, .picked_by = 2}});
  builder.add(
      {RushmoreEvent{.year = 2028, .scope_id = 10, .player_id = 102},
       RushmoreEvent{.year = 2028, .scope_id = 10, .player_id = 103},
       RushmoreEvent{
           .year = 2029, .scope_id = 10, .player_id = 104, .replaced_id = 103, .picked_by = 1},
       RushmoreEvent{.year = 2029, .scope_id = 10, .player_id = 108, .picked_by = 2}});
  connection.exec(
      "PRAGMA foreign_keys = OFF; DELETE FROM coaches WHERE id = 2; "
      "PRAGMA foreign_keys = ON;");
  return connection;
}

}  // namespace app::test
