#include "app/roster/program_cards_store.hpp"

#include <string>
#include <unordered_map>

#include "app/db/rows.hpp"
#include "app/roster/rating_columns.hpp"
#include "app/save/stored_position.hpp"
#include "engine/numeric.hpp"
#include "engine/ratings.hpp"

namespace app::roster {
namespace {

struct OverallSum {
  std::int64_t sum = 0;
  std::int64_t count = 0;
};

std::unordered_map<std::int64_t, OverallSum> rostered_overalls(db::Connection& connection) {
  static const std::string sql = rating_columns_sql("SELECT program_id, position, ",
                                                    " FROM players WHERE status = 'rostered'");
  auto statement = connection.cached(sql);
  std::unordered_map<std::int64_t, OverallSum> sums;
  while (statement->step()) {
    const db::Statement& row = *statement;
    const engine::Position position = save::read_position(db::strict_text(row, 1));
    const engine::RatingList ratings = read_rating_list(row, 2, position);
    OverallSum& total = sums[db::strict_int(row, 0)];
    total.sum += engine::overall_rating(position, ratings);
    ++total.count;
  }
  return sums;
}

}  // namespace

std::vector<ProgramCard> load_program_cards(db::Connection& connection) {
  const auto overalls = rostered_overalls(connection);
  auto statement = connection.cached(
      "SELECT g.id, g.school, g.nickname, c.abbrev, g.city, g.state, g.prestige, "
      "g.primary_color, g.secondary_color FROM programs g "
      "JOIN conferences c ON c.id = g.conference_id ORDER BY g.school");
  std::vector<ProgramCard> cards;
  while (statement->step()) {
    const db::Statement& row = *statement;
    ProgramCard card;
    card.id = db::strict_int(row, 0);
    card.school = db::strict_text(row, 1);
    card.nickname = db::strict_text(row, 2);
    card.conference = db::strict_text(row, 3);
    card.city = db::strict_text(row, 4);
    card.state = db::strict_text(row, 5);
    card.prestige = db::strict_int(row, 6);
    card.primary_color = db::strict_text(row, 7);
    card.secondary_color = db::strict_text(row, 8);
    if (const auto found = overalls.find(card.id); found != overalls.end())
      card.team_ovr = engine::round_i32(static_cast<double>(found->second.sum) /
                                        static_cast<double>(found->second.count));
    cards.push_back(std::move(card));
  }
  return cards;
}

}  // namespace app::roster
