#include "engine/season/schedule.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "engine/season/calendar.hpp"
#include "engine/world/data.hpp"

namespace engine::season {
namespace {

constexpr std::int32_t kWeeks = kRegularSeasonWeeks;

using Pair = std::pair<std::size_t, std::size_t>;  // program indexes

// Unordered index pairs as a flat matrix, marked both ways.
class PairSet {
 public:
  explicit PairSet(std::size_t n) : n_(n), marks_(n * n, false) {}
  void add(std::size_t a, std::size_t b) { marks_[a * n_ + b] = marks_[b * n_ + a] = true; }
  bool contains(std::size_t a, std::size_t b) const { return marks_[a * n_ + b]; }

 private:
  std::size_t n_;
  std::vector<bool> marks_;
};

struct Series {
  std::size_t a;
  std::size_t b;
  std::int32_t week;
  bool conference;
};

// What the drawing steps share: the programs, the distance table and the pairs so far.
struct Season {
  explicit Season(std::span<const ScheduleProgram> list)
      : programs(list), n(list.size()), miles(n * n), busy(n * kWeeks, false), met(n), midweek(n) {
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        miles[i * n + j] =
            world::distance_miles(list[i].lat, list[i].lon, list[j].lat, list[j].lon);
  }
  double distance(std::size_t a, std::size_t b) const { return miles[a * n + b]; }
  bool same_conference(std::size_t a, std::size_t b) const {
    return programs[a].conference_id == programs[b].conference_id;
  }

  std::span<const ScheduleProgram> programs;
  std::size_t n;
  std::vector<double> miles;
  std::vector<bool> busy;  // [program * weeks + week]: a conference series that week
  PairSet met;             // pairs with a weekend series
  PairSet midweek;         // pairs with a midweek game
  std::vector<Series> series;
};

// Greedy pairing: the last remaining program picks the lowest-scored other program, each
// candidate's score being 150 u + base(picker, candidate) with a fresh uniform u per candidate;
// the earliest wins a tie; the last candidate then takes the chosen one's place. With an odd
// count the last program sits out.
template <class BaseScore>
std::vector<Pair> greedy_pairs(std::vector<std::size_t> list, Rng& rng, BaseScore base) {
  if (list.size() % 2 == 1) list.pop_back();
  std::vector<Pair> pairs;
  while (list.size() >= 2) {
    const std::size_t picker = list.back();
    list.pop_back();
    std::size_t best = 0;
    double best_score = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const double score = 150 * rng_uniform(rng) + base(picker, list[i]);
      if (i == 0 || score < best_score) {
        best = i;
        best_score = score;
      }
    }
    pairs.emplace_back(picker, list[best]);
    list[best] = list.back();
    list.pop_back();
  }
  return pairs;
}

// A round robin by the circle method over the shuffled members; the first R = min(K, m - 1)
// rounds fall in the last K weeks, spread evenly.
void conference_series(Season& season, std::vector<std::size_t> members, std::int32_t k, Rng& rng) {
  rng_shuffle(rng, members);
  std::vector<std::optional<std::size_t>> slots(members.begin(), members.end());
  if (slots.size() % 2 == 1) slots.emplace_back();
  const std::size_t m = slots.size();
  const std::size_t rounds = std::min<std::size_t>(static_cast<std::size_t>(k), m > 1 ? m - 1 : 0);
  for (std::size_t i = 0; i < rounds; ++i) {
    const auto week = static_cast<std::int32_t>(
        (kWeeks - k) + static_cast<std::int64_t>(i) * k / static_cast<std::int64_t>(rounds));
    for (std::size_t w = 0; w < m / 2; ++w) {
      const auto& a = slots[w];
      const auto& b = slots[m - 1 - w];
      if (!a || !b) continue;
      season.busy[*a * kWeeks + week] = season.busy[*b * kWeeks + week] = true;
      season.met.add(*a, *b);
      season.series.push_back({*a, *b, week, true});
    }
    std::rotate(slots.begin() + 1, slots.end() - 1, slots.end());
  }
}

void all_conference_series(Season& season, std::int32_t k, Rng& rng) {
  std::map<std::int64_t, std::vector<std::size_t>> conferences;
  for (std::size_t i = 0; i < season.n; ++i)
    conferences[season.programs[i].conference_id].push_back(i);
  for (auto& [conference, members] : conferences)
    conference_series(season, std::move(members), k, rng);
}

void non_conference_series(Season& season, Rng& rng) {
  for (std::int32_t week = 0; week < kWeeks; ++week) {
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < season.n; ++i)
      if (!season.busy[i * kWeeks + week]) free.push_back(i);
    rng_shuffle(rng, free);
    const auto pairs = greedy_pairs(std::move(free), rng, [&](std::size_t p, std::size_t c) {
      return ((season.same_conference(p, c) ? 2000.0 : 0.0) + season.distance(p, c)) +
             (season.met.contains(p, c) ? 5000.0 : 0.0);
    });
    for (const auto& [p, c] : pairs) {
      season.met.add(p, c);
      season.series.push_back({p, c, week, false});
    }
  }
}

// The program with fewer home games so far hosts; level counts draw u, and u >= 0.5 gives the
// second program.
std::size_t pick_home(std::vector<std::uint32_t>& home_games, std::size_t first, std::size_t second,
                      Rng& rng) {
  if (home_games[first] != home_games[second])
    return home_games[first] < home_games[second] ? first : second;
  return rng_uniform(rng) >= 0.5 ? second : first;
}

struct Home {
  std::vector<std::uint32_t> games;                          // per program, carried into midweek
  std::vector<std::optional<std::size_t>> weekend_opponent;  // [program * weeks + week]
};

void weekend_games(Season& season, Home& home, std::vector<ScheduledGame>& games, Rng& rng) {
  std::stable_sort(season.series.begin(), season.series.end(),
                   [](const Series& x, const Series& y) { return x.week < y.week; });
  for (const Series& s : season.series) {
    home.weekend_opponent[s.a * kWeeks + s.week] = s.b;
    home.weekend_opponent[s.b * kWeeks + s.week] = s.a;
    const std::size_t host = pick_home(home.games, s.a, s.b, rng);
    const std::size_t visitor = host == s.a ? s.b : s.a;
    home.games[host] += 3;
    for (std::int32_t day = 7 * s.week + 4; day <= 7 * s.week + 6; ++day)
      games.push_back({season.programs[host].id, season.programs[visitor].id, day, s.conference});
  }
}

void midweek_games(Season& season, Home& home, std::vector<ScheduledGame>& games, Rng& rng) {
  for (std::int32_t week = 0; week < kWeeks; ++week) {
    std::vector<std::size_t> everyone(season.n);
    for (std::size_t i = 0; i < season.n; ++i) everyone[i] = i;
    rng_shuffle(rng, everyone);
    const auto pairs = greedy_pairs(std::move(everyone), rng, [&](std::size_t p, std::size_t c) {
      const bool weekend_foe = home.weekend_opponent[p * kWeeks + week] == c;
      const bool seen = season.midweek.contains(p, c) || season.met.contains(p, c);
      return (((1.5 * season.distance(p, c)) + (weekend_foe ? 10000.0 : 0.0)) +
              (seen ? 5000.0 : 0.0)) +
             (season.same_conference(p, c) ? 500.0 : 0.0);
    });
    for (const auto& [p, c] : pairs) {
      season.midweek.add(p, c);
      const std::size_t host = pick_home(home.games, p, c, rng);
      const std::size_t visitor = host == p ? c : p;
      home.games[host] += 1;
      games.push_back({season.programs[host].id, season.programs[visitor].id, 7 * week + 1, false});
    }
  }
}

}  // namespace

std::vector<ScheduledGame> generate_season_games(std::span<const ScheduleProgram> programs,
                                                 std::int32_t conference_weekends,
                                                 bool midweek_games_on, Rng& rng) {
  Season season(programs);
  all_conference_series(season, std::clamp<std::int32_t>(conference_weekends, 0, kWeeks), rng);
  non_conference_series(season, rng);

  std::vector<ScheduledGame> games;
  Home home{std::vector<std::uint32_t>(season.n, 0),
            std::vector<std::optional<std::size_t>>(season.n * kWeeks)};
  weekend_games(season, home, games, rng);
  if (midweek_games_on) midweek_games(season, home, games, rng);

  std::stable_sort(games.begin(), games.end(),
                   [](const ScheduledGame& x, const ScheduledGame& y) { return x.day < y.day; });
  return games;
}

}  // namespace engine::season
