/*
 * Builds one rival's summary from its names in the database and a list of games already loaded,
 * then writes it as JSON. One pass over the games fills the win and loss pairs, and a second walk
 * from the newest game backwards finds the streak. Both the last-ten count and the streak rely on
 * the games being ordered oldest first.
 */
#include "app/history/rival.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"

namespace app::history {

Rival build_rival(db::Connection& connection, std::int64_t rival_id, std::int64_t since,
                  double heat, std::span<const HeadToHeadGame> games, double max_heat) {
  auto names = connection.cached(
      "SELECT p.school, c.abbrev FROM programs p JOIN conferences c ON c.id = p.conference_id "
      "WHERE p.id = ?1");
  names->bind(1, rival_id);
  if (!names->step()) throw AppError::no_rows();
  Rival rival;
  rival.program_id = rival_id;
  rival.school = db::strict_text(*names, 0);
  rival.conference = db::strict_text(*names, 1);
  rival.since = since;
  rival.heat = heat;
  // Heat 6 against a maximum of 8 gives 0.75; the test avoids dividing by zero when there is no
  // heat at all.
  rival.heat_share = max_heat > 0.0 ? heat / max_heat : 0.0;
  // With 13 games this is 3, so indexes 3 to 12 count; with ten or fewer it is 0 and every game
  // counts. The size is compared first because an unsigned subtraction would wrap.
  const std::size_t last10_from = games.size() > 10 ? games.size() - 10 : 0;
  for (std::size_t i = 0; i < games.size(); ++i) {
    const HeadToHeadGame& game = games[i];
    const bool won = game.won();
    (won ? rival.w : rival.l) += 1;
    if (game.stage != "regular") (won ? rival.post_w : rival.post_l) += 1;
    // Both sides are widened to signed 64 bits before subtracting, so a 3-4 loss gives -1 and not
    // a wrapped value.
    const std::int64_t margin =
        static_cast<std::int64_t>(game.runs_for) - static_cast<std::int64_t>(game.runs_against);
    if (margin == 1 || margin == -1) (won ? rival.close_w : rival.close_l) += 1;
    if (i >= last10_from) (won ? rival.last10_w : rival.last10_l) += 1;
  }
  // Without games the streak stays 0 and last stays empty; back() must not be called on an empty
  // span.
  if (!games.empty()) {
    const bool last_won = games.back().won();
    std::int64_t run = 0;
    // Results won, lost, lost stop the walk after two games, which makes the streak -2.
    for (auto it = games.rbegin(); it != games.rend() && it->won() == last_won; ++it) run += 1;
    rival.streak = last_won ? run : -run;
    rival.last = games.back();
  }
  return rival;
}

Json write_rival(const Rival& rival) {
  Json object = Json::object();
  object["program_id"] = rival.program_id;
  object["school"] = rival.school;
  object["conference"] = rival.conference;
  object["since"] = rival.since;
  object["heat"] = rival.heat;
  object["heat_share"] = rival.heat_share;
  object["w"] = rival.w;
  object["l"] = rival.l;
  object["last10_w"] = rival.last10_w;
  object["last10_l"] = rival.last10_l;
  object["streak"] = rival.streak;
  object["post_w"] = rival.post_w;
  object["post_l"] = rival.post_l;
  object["close_w"] = rival.close_w;
  object["close_l"] = rival.close_l;
  // The key is written in both cases, as null when the two have not met.
  if (rival.last) {
    const HeadToHeadGame& game = *rival.last;
    object["last"] = {{"game_id", game.id},        {"year", game.year},
                      {"stage", game.stage},       {"home", game.home},
                      {"runs_for", game.runs_for}, {"runs_against", game.runs_against}};
  } else {
    object["last"] = nullptr;
  }
  return object;
}

}  // namespace app::history
