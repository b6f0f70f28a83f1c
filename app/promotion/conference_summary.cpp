/*
 * Joins two tallies per conference, the season just played and the membership to come, into sorted
 * rows and turns a row into JSON. build_summary_rows ranks both tallies with the same engine
 * function and walks the names map, so a conference without a name gets no row. summary_row_json
 * needs only a finished row and takes its payouts from the means stored there. Nothing here reads
 * the database.
 */
#include "app/promotion/conference_summary.hpp"

#include <algorithm>
#include <cmath>

#include "app/history/finish_field.hpp"
#include "engine/finance/yearly_books.hpp"

namespace app::promotion {
namespace {

using engine::promotion::PrestigeTally;

// An empty tally has no mean, which keeps it apart from a real mean of 0: a sum of 150 over 3
// members gives 50, a count of 0 gives none.
std::optional<double> mean(const PrestigeTally& tally) {
  if (tally.count <= 0) return std::nullopt;
  const double value = tally.sum / static_cast<double>(tally.count);
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<std::uint32_t> rank_of(const std::map<std::int64_t, std::uint32_t>& ranks,
                                     std::int64_t id) {
  const auto found = ranks.find(id);
  return found == ranks.end() ? std::nullopt : std::optional(found->second);
}

// Unranked after every rank.
bool rank_less(std::optional<std::uint32_t> a, std::optional<std::uint32_t> b) {
  // The lower number sorts first. Two unranked sides give false in both directions, as std::sort
  // needs of its comparator.
  if (a && b) return *a < *b;
  return a.has_value() && !b.has_value();
}

// Without a mean the payout is null, not the payout of prestige 0.
Json payout(const std::optional<double>& prestige) {
  return prestige ? Json(engine::finance::conference_payout(*prestige)) : Json(nullptr);
}

}  // namespace

std::vector<ConferenceSummaryRow> build_summary_rows(
    const std::map<std::int64_t, SeasonTally>& season,
    const std::map<std::int64_t, PrestigeTally>& members,
    const std::map<std::int64_t, engine::promotion::ConferenceName>& names) {
  // rank_conferences takes bare prestige tallies, so that part is copied out of each season tally
  // first.
  std::map<std::int64_t, PrestigeTally> season_prestige;
  for (const auto& [id, tally] : season) season_prestige[id] = tally.prestige;
  const auto ranks_before = engine::promotion::rank_conferences(season_prestige, names);
  const auto ranks = engine::promotion::rank_conferences(members, names);

  std::vector<ConferenceSummaryRow> rows;
  for (const auto& [id, name] : names) {
    const auto played = season.find(id);
    const auto current = members.find(id);
    if (played == season.end() && current == members.end()) continue;
    ConferenceSummaryRow row;
    row.conference_id = id;
    row.name = name;
    // A side that is missing leaves the row's defaults: counts of 0, no mean and Finish::None.
    if (played != season.end()) {
      row.members_before = played->second.prestige.count;
      row.prestige_before = mean(played->second.prestige);
      row.bids = played->second.bids;
      row.omaha = played->second.omaha;
      row.best_finish = played->second.best;
    }
    if (current != members.end()) {
      row.members = current->second.count;
      row.prestige = mean(current->second);
    }
    row.rank_before = rank_of(ranks_before, id);
    row.rank = rank_of(ranks, id);
    rows.push_back(std::move(row));
  }
  // Two empty ranks compare equal and fall through to the next key: rank 1, rank 2, unranked but
  // third before, then unranked both times.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    if (a.rank != b.rank) return rank_less(a.rank, b.rank);
    if (a.rank_before != b.rank_before) return rank_less(a.rank_before, b.rank_before);
    return a.name.abbrev < b.name.abbrev;
  });
  return rows;
}

Json summary_row_json(const ConferenceSummaryRow& row) {
  Json json = Json::object();
  json["conference_id"] = row.conference_id;
  json["conference"] = row.name.abbrev;
  json["name"] = row.name.name;
  json["members_before"] = row.members_before;
  json["members"] = row.members;
  json["prestige_before"] = or_null(row.prestige_before);
  json["prestige"] = or_null(row.prestige);
  json["payout_before"] = payout(row.prestige_before);
  json["payout"] = payout(row.prestige);
  json["rank_before"] = or_null(row.rank_before);
  json["rank"] = or_null(row.rank);
  json["bids"] = row.bids;
  json["omaha"] = row.omaha;
  history::write_finish_field(json, "best_finish", row.best_finish);
  return json;
}

}  // namespace app::promotion
