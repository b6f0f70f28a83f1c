#include "app/profile/rating_history_store.hpp"

#include <algorithm>
#include <limits>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/season/seasons_store.hpp"
#include "app/training/training_store.hpp"
#include "engine/class_label.hpp"

namespace app::profile {
namespace {

struct DevelopmentRow {
  std::int64_t year = 0;
  std::int32_t ovr_before = 0;
  std::int32_t ovr_after = 0;
  std::string ratings_before;
  std::string ratings_after;
};

std::int32_t read_overall(const db::Statement& row, int column) {
  const std::int64_t value = db::strict_int(row, column);
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    throw AppError::db("overall out of range: " + std::to_string(value));
  return static_cast<std::int32_t>(value);
}

std::vector<DevelopmentRow> load_development_rows(db::Connection& connection,
                                                  std::int64_t player_id) {
  auto statement = connection.cached(
      "SELECT year, ovr_before, ovr_after, ratings_before, ratings_after FROM development "
      "WHERE player_id = ?1 ORDER BY year");
  statement->bind(1, player_id);
  std::vector<DevelopmentRow> rows;
  while (statement->step())
    rows.push_back({db::strict_int(*statement, 0), read_overall(*statement, 1),
                    read_overall(*statement, 2), db::strict_text(*statement, 3),
                    db::strict_text(*statement, 4)});
  return rows;
}

std::vector<std::optional<std::int32_t>> known(const std::optional<engine::RatingList>& list,
                                               std::size_t count) {
  std::vector<std::optional<std::int32_t>> out(count);
  if (list)
    for (std::size_t i = 0; i < count && i < list->size(); ++i) out[i] = (*list)[i];
  return out;
}

// A departed player's last season on a roster. He grew after every season he stayed on for and
// left before that season's growth, so it is the season after his last growth; without growth
// he had one season: that of his season line, else his first as a freshman or the league's
// first, whichever is later. Never after his senior season.
std::int64_t last_roster_season(db::Connection& connection, const RatingHistoryInput& input,
                                const std::vector<DevelopmentRow>& rows,
                                const std::vector<PlayerSeasonLine>& seasons) {
  std::optional<std::int64_t> last;
  if (!rows.empty()) last = rows.back().year + 1;
  if (!seasons.empty()) last = std::max(last.value_or(seasons.back().year), seasons.back().year);
  // Held to the current year, so an extreme stored class cannot overflow.
  if (!last)
    last = std::max(std::min(input.hs_class, input.year - 1) + 1,
                    season::first_season_year(connection, input.year));
  return input.hs_class < *last - 4 ? input.hs_class + 4 : *last;
}

}  // namespace

std::vector<RatingHistoryEntry> load_rating_history(db::Connection& connection,
                                                    const RatingHistoryInput& input,
                                                    const std::vector<PlayerSeasonLine>& seasons) {
  const bool pitcher = engine::is_pitcher(input.listed);
  const std::size_t count = engine::rating_count(input.listed);
  const std::vector<DevelopmentRow> rows = load_development_rows(connection, input.player_id);
  std::vector<RatingHistoryEntry> history;
  auto label = [&](std::int64_t year) {
    return std::string(engine::class_label(year, input.hs_class));
  };
  auto add = [&](std::int64_t year, std::int32_t ovr,
                 const std::optional<engine::RatingList>& list) {
    history.push_back({year, label(year), ovr, known(list, count)});
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::optional<std::string_view> previous;
    if (i > 0 && rows[i - 1].year == rows[i].year - 1) previous = rows[i - 1].ratings_after;
    add(rows[i].year, rows[i].ovr_before,
        training::rating_changes(connection, input.player_id, rows[i].year, pitcher,
                                 rows[i].ratings_before, previous));
  }
  if (rows.empty())
    add(input.year, input.ovr, input.ratings);
  else
    add(rows.back().year + 1, rows.back().ovr_after,
        engine::parse_rating_list(rows.back().ratings_after, pitcher));
  if (input.departed) {
    const std::int64_t last_season = last_roster_season(connection, input, rows, seasons);
    while (history.size() > 1 && history.back().year > last_season) history.pop_back();
    if (history.back().year < last_season) history.push_back({});
    // He no longer changes: his last entry is how he left, in his last season, as his profile
    // shows him.
    history.back() = {last_season, label(last_season), input.ovr, known(input.ratings, count)};
  }
  return history;
}

Json rating_history_entry_json(const RatingHistoryEntry& entry) {
  Json json = Json::object();
  json["year"] = entry.year;
  json["class"] = entry.class_label;
  json["ovr"] = entry.ovr;
  Json ratings = Json::array();
  for (const auto& rating : entry.ratings) ratings.push_back(or_null(rating));
  json["ratings"] = std::move(ratings);
  return json;
}

}  // namespace app::profile
