/*
 * Places one program among league values by counting how many stand above it, without sorting
 * anything. Unit ranks and the schedule rank both end in rank_among, while the conference poll
 * place counts poll rows directly. No state is kept between calls, and an absent map entry becomes
 * a skipped conference value or a strength of 0 rather than an error.
 */
#include "app/preview/preview_ranks.hpp"

#include <array>
#include <limits>

namespace app::preview {
namespace {

constexpr std::array<const char*, 4> kLabels = {"Lineup", "Defense", "Rotation", "Bullpen"};

// The order of `values` must match kLabels, because rank_units uses one index for both. The index
// is not checked, so it must stay below 4.
double unit_at(const engine::projection::TeamUnits& units, std::size_t i) {
  const std::array<double, 4> values = {units.lineup, units.defense, units.rotation, units.bullpen};
  return values[i];
}

}  // namespace

// For 70 against {80, 70, 70, 60} only 80 counts, which gives rank 2 to both 70s. The value may
// itself be in the list without pushing its own rank down, and an empty list gives 1.
std::uint32_t rank_among(double value, const std::vector<double>& values) {
  std::uint32_t rank = 1;
  for (double other : values)
    if (other > value + 1e-9) ++rank;
  return rank;
}

std::vector<UnitRank> rank_units(const engine::projection::TeamUnits& units,
                                 const UnitsMap& strengths,
                                 const std::map<std::int64_t, std::string>& conferences,
                                 const std::string& conference,
                                 const std::optional<projection::PollRow>& last_poll) {
  std::vector<UnitRank> ranks;
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    std::vector<double> national;
    std::vector<double> in_conference;
    for (const auto& [program, other] : strengths) {
      national.push_back(unit_at(other, i));
      // A program without a conference entry still counts nationally.
      const auto found = conferences.find(program);
      if (found != conferences.end() && found->second == conference)
        in_conference.push_back(unit_at(other, i));
    }
    const double value = unit_at(units, i);
    std::optional<double> last;
    if (last_poll) last = unit_at(last_poll->units, i);
    ranks.push_back(
        {kLabels[i], value, rank_among(value, national), rank_among(value, in_conference), last});
  }
  return ranks;
}

std::uint32_t conference_poll_rank(const std::vector<projection::PollRow>& poll,
                                   const std::string& conference,
                                   std::optional<std::uint32_t> rank) {
  // An unranked program takes the largest possible number, so each ranked row of its conference
  // counts as above it.
  const std::uint32_t own = rank.value_or(std::numeric_limits<std::uint32_t>::max());
  std::uint32_t place = 1;
  for (const projection::PollRow& row : poll)
    if (row.conference == conference && row.rank < own) ++place;
  return place;
}

double strength_of_schedule(const ScheduleStrengthMap& map, std::int64_t program) {
  const auto found = map.find(program);
  if (found == map.end()) return 0;
  // The lower bound of 1 keeps an entry with zero games from dividing by zero.
  return found->second.opponents_power / std::max<std::uint32_t>(found->second.games, 1);
}

std::uint32_t schedule_rank(const std::vector<std::int64_t>& programs,
                            const ScheduleStrengthMap& map, double strength) {
  std::vector<double> values;
  for (std::int64_t program : programs) values.push_back(strength_of_schedule(map, program));
  return rank_among(strength, values);
}

}  // namespace app::preview
