#include "engine/projection/season_projection.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <utility>

#include "engine/numeric.hpp"
#include "engine/projection/bracket_play.hpp"
#include "engine/season/rounds.hpp"

namespace engine::projection {
namespace {

using Team = std::uint32_t;
using season::RoundKind;
using season::TournamentMode;

// An unplayed game as each run draws it.
struct OpenGame {
  // The home side wins when the draw's 24 bits are below ceil(chance x 2^24): exactly when the
  // chance exceeds the uniform those bits make, compared without turning them into a real.
  std::uint32_t home_below = 0;
  Team home = 0;
  Team away = 0;
  std::uint32_t pair_slot = 0;   // 2 x its pair + 1 when the home team is its pair's second
  std::uint32_t conference = 0;  // 1 for a conference game
};

// One opponent a team met, for its RPI terms.
struct Meeting {
  Team opponent = 0;
  std::uint32_t opponent_slot = 0;  // the opponent's wins against the team in the pair wins
  std::uint32_t games = 0;          // games between the two
  std::uint32_t owp_term = 0;       // where the opponent's terms by wins start in owp_terms
};

// Everything that stays fixed across the runs, built once per call.
struct League {
  std::size_t team_count = 0;
  std::vector<double> strength;
  std::vector<std::uint32_t> games_of;
  // The unplayed games in list order, and what the played ones add to every run.
  std::vector<OpenGame> open_games;
  std::vector<std::uint32_t> played_wins, played_conf_wins, played_conf_losses, played_pair_wins;
  // Meetings: every pair of teams that met, with the games between them.
  std::vector<std::uint32_t> game_pair;     // per game: its pair
  std::vector<std::uint8_t> home_is_first;  // per game: the home team is its pair's first
  std::vector<std::uint32_t> pair_games;    // per pair: games between the two
  // Per team its meetings ordered by opponent: [meet_start[k], meet_start[k + 1]).
  std::vector<std::uint32_t> meet_start;
  std::vector<Meeting> meetings;
  // A meeting's term of the opponents' winning percentage by the opponent's wins against the
  // others, c x w / (games - c) for w = 0 .. games - c: divided once here rather than in every
  // run, and shared by the meetings of the same c and games.
  std::vector<double> owp_terms;
  // Conferences by ascending id, members in team order, with the pods of their tournament as
  // standings places (conference_tournament_pods over places 0, 1, 2, ...).
  std::vector<std::uint32_t> group_start, group_members;
  std::vector<TournamentMode> group_mode;
  std::vector<std::array<std::uint32_t, 4>> pod_places;  // one or two per tournament group
  std::vector<std::uint32_t> group_pod_start;
  // National rounds, each bracket's entrants as positions of the round's entrant list.
  std::vector<RoundKind> rounds;
  std::vector<std::vector<season::RoundBracket>> round_layouts;
  std::uint32_t national_seeds = 0;
  std::uint32_t max_games = 0;
};

void build_meetings(League& league, std::span<const ProjectionGame> games) {
  std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed(games.size());
  for (std::uint32_t g = 0; g < games.size(); ++g) {
    const auto lo = std::min(games[g].home, games[g].away);
    const auto hi = std::max(games[g].home, games[g].away);
    keyed[g] = {(std::uint64_t{lo} << 32) | hi, g};
  }
  std::sort(keyed.begin(), keyed.end());
  league.game_pair.assign(games.size(), 0);
  league.home_is_first.assign(games.size(), 0);
  std::vector<std::pair<Team, Team>> pairs;
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    if (i == 0 || keyed[i].first != keyed[i - 1].first) {
      pairs.emplace_back(static_cast<Team>(keyed[i].first >> 32),
                         static_cast<Team>(keyed[i].first & 0xffffffffu));
      league.pair_games.push_back(0);
    }
    const auto pair = static_cast<std::uint32_t>(pairs.size() - 1);
    const std::uint32_t g = keyed[i].second;
    league.game_pair[g] = pair;
    league.home_is_first[g] = games[g].home == pairs[pair].first;
    ++league.pair_games[pair];
  }
  // Per team its pairs, by opponent (pairs are sorted by (first, second)).
  std::vector<std::vector<std::uint32_t>> per_team(league.team_count);
  for (std::uint32_t p = 0; p < pairs.size(); ++p) {
    per_team[pairs[p].first].push_back(p);
    per_team[pairs[p].second].push_back(p);
  }
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> term_starts;
  auto owp_term = [&](std::uint32_t c, std::uint32_t games) {
    const auto [found, added] = term_starts.try_emplace({c, games}, 0);
    if (!added) return found->second;
    found->second = static_cast<std::uint32_t>(league.owp_terms.size());
    if (games == c) {
      league.owp_terms.push_back(0.0);
      return found->second;
    }
    for (std::uint32_t w = 0; w <= games - c; ++w)
      league.owp_terms.push_back(c * static_cast<double>(w) / static_cast<double>(games - c));
    return found->second;
  };
  league.meet_start.push_back(0);
  for (Team k = 0; k < league.team_count; ++k) {
    auto& list = per_team[k];
    auto opponent = [&](std::uint32_t p) {
      return pairs[p].first == k ? pairs[p].second : pairs[p].first;
    };
    std::sort(list.begin(), list.end(),
              [&](std::uint32_t a, std::uint32_t b) { return opponent(a) < opponent(b); });
    for (std::uint32_t p : list) {
      const Team j = opponent(p);
      const std::uint32_t c = league.pair_games[p];
      league.meetings.push_back(
          {j, 2 * p + (pairs[p].first == k ? 1 : 0), c, owp_term(c, league.games_of[j])});
    }
    league.meet_start.push_back(static_cast<std::uint32_t>(league.meetings.size()));
  }
}

void build_conferences(League& league, std::span<const ProjectionTeam> teams, const Rules& rules) {
  std::vector<Team> order(teams.size());
  std::iota(order.begin(), order.end(), Team{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](Team a, Team b) { return teams[a].conference_id < teams[b].conference_id; });
  league.group_members = order;
  for (std::size_t i = 0; i < order.size(); ++i)
    if (i == 0 || teams[order[i]].conference_id != teams[order[i - 1]].conference_id)
      league.group_start.push_back(static_cast<std::uint32_t>(i));
  league.group_start.push_back(static_cast<std::uint32_t>(order.size()));
  for (std::size_t c = 0; c + 1 < league.group_start.size(); ++c) {
    const std::size_t size = league.group_start[c + 1] - league.group_start[c];
    const TournamentMode mode = season::tournament_mode(rules.conference_tournaments, size);
    league.group_mode.push_back(mode);
    league.group_pod_start.push_back(static_cast<std::uint32_t>(league.pod_places.size()));
    if (mode == TournamentMode::None) continue;
    std::vector<std::int64_t> places(size);
    std::iota(places.begin(), places.end(), std::int64_t{0});
    for (const auto& pod : season::conference_tournament_pods(mode, places))
      league.pod_places.push_back(
          {static_cast<std::uint32_t>(pod[0]), static_cast<std::uint32_t>(pod[1]),
           static_cast<std::uint32_t>(pod[2]), static_cast<std::uint32_t>(pod[3])});
  }
  league.group_pod_start.push_back(static_cast<std::uint32_t>(league.pod_places.size()));
}

void build_rounds(League& league, std::uint64_t field) {
  league.rounds = season::field_rounds(field);
  const bool regional_first = league.rounds.front() == RoundKind::Regional;
  league.national_seeds =
      static_cast<std::uint32_t>(regional_first ? field / 4 : std::min<std::uint64_t>(field, 8));
  std::size_t entrants = field;
  for (RoundKind kind : league.rounds) {
    std::vector<std::int64_t> positions(entrants);
    std::iota(positions.begin(), positions.end(), std::int64_t{0});
    league.round_layouts.push_back(season::round_pairings(kind, positions));
    entrants = league.round_layouts.back().size();
  }
}

// Splits the games into those every run plays and the counts of those already played.
void build_open_games(League& league, std::span<const ProjectionGame> games) {
  league.played_wins.assign(league.team_count, 0);
  league.played_conf_wins.assign(league.team_count, 0);
  league.played_conf_losses.assign(league.team_count, 0);
  league.played_pair_wins.assign(2 * league.pair_games.size(), 0);
  for (std::size_t g = 0; g < games.size(); ++g) {
    const ProjectionGame& game = games[g];
    const std::uint32_t home_second = league.home_is_first[g] != 0 ? 0 : 1;
    if (game.result == ProjectedResult::Unplayed) {
      const double chance =
          first_team_win_chance(league.strength[game.home], league.strength[game.away]);
      league.open_games.push_back(
          {chance > 0 ? static_cast<std::uint32_t>(std::ceil(std::ldexp(std::min(chance, 1.0), 24)))
                      : 0u,
           game.home, game.away, 2 * league.game_pair[g] + home_second,
           static_cast<std::uint32_t>(game.conference)});
      continue;
    }
    const bool home_won = game.result == ProjectedResult::HomeWon;
    const Team winner = home_won ? game.home : game.away;
    const Team loser = home_won ? game.away : game.home;
    ++league.played_wins[winner];
    league.played_conf_wins[winner] += game.conference;
    league.played_conf_losses[loser] += game.conference;
    ++league.played_pair_wins[2 * league.game_pair[g] + (home_won ? home_second : 1 - home_second)];
  }
}

League build_league(std::span<const ProjectionTeam> teams, std::span<const ProjectionGame> games,
                    const Rules& rules) {
  League league;
  league.team_count = teams.size();
  for (const ProjectionTeam& team : teams) league.strength.push_back(team.strength);
  league.games_of.assign(teams.size(), 0);
  for (const ProjectionGame& game : games) {
    ++league.games_of[game.home];
    ++league.games_of[game.away];
  }
  for (std::uint32_t count : league.games_of) league.max_games = std::max(league.max_games, count);
  build_meetings(league, games);
  build_open_games(league, games);
  build_conferences(league, teams, rules);
  if (teams.size() >= rules.field) build_rounds(league, rules.field);
  return league;
}

// Counts over the runs, divided by the number of runs at the end.
struct Tallies {
  std::vector<std::uint64_t> wins, conf_wins, conf_losses, conf_place;
  std::vector<std::uint32_t> win_counts;  // team_count x (max_games + 1)
  std::vector<std::uint32_t> conf_title, conf_tournament, field, national_seed, super_regional, cws,
      champion;

  explicit Tallies(const League& league)
      : wins(league.team_count),
        conf_wins(league.team_count),
        conf_losses(league.team_count),
        conf_place(league.team_count),
        win_counts(league.team_count * (league.max_games + 1)),
        conf_title(league.team_count),
        conf_tournament(league.team_count),
        field(league.team_count),
        national_seed(league.team_count),
        super_regional(league.team_count),
        cws(league.team_count),
        champion(league.team_count) {}

  // Adds the counts of other runs: sums of whole numbers, so the order they come in is no matter.
  Tallies& operator+=(const Tallies& other) {
    auto add = [](auto& into, const auto& from) {
      for (std::size_t i = 0; i < into.size(); ++i) into[i] += from[i];
    };
    for (auto member :
         {&Tallies::wins, &Tallies::conf_wins, &Tallies::conf_losses, &Tallies::conf_place})
      add(this->*member, other.*member);
    for (auto member :
         {&Tallies::win_counts, &Tallies::conf_title, &Tallies::conf_tournament, &Tallies::field,
          &Tallies::national_seed, &Tallies::super_regional, &Tallies::cws, &Tallies::champion})
      add(this->*member, other.*member);
    return *this;
  }
};

// One simulated season at a time; every buffer is sized once, so a run allocates nothing.
class Runner {
 public:
  Runner(const League& league, std::span<const ProjectionTeam> teams, const Rules& rules, Rng& rng)
      : league_(league),
        teams_(teams),
        rules_(rules),
        rng_(rng),
        tallies_(league),
        wins_(league.team_count),
        conf_wins_(league.team_count),
        conf_losses_(league.team_count),
        pair_wins_(2 * league.pair_games.size()),
        owp_(league.team_count),
        rpi_(league.team_count),
        conf_share_(league.team_count),
        overall_share_(league.team_count),
        order_(league.team_count),
        in_field_(league.team_count),
        chances_(league.team_count * league.team_count, kUnknownChance) {
    bids_.reserve(league.group_start.size());
    rest_.reserve(league.team_count);
    entrants_.reserve(league.team_count);
    winners_.reserve(league.team_count);
  }

  void run() {
    // With every game played, each run's regular season, RPI and standings are those of the
    // first: only the tournaments differ.
    const bool standings_known = runs_ > 0 && league_.open_games.empty();
    if (!standings_known) {
      play_regular_season();
      compute_rpi();
      if (league_.open_games.empty()) order_by_rpi();
    }
    tally_regular_season();
    bids_.clear();
    for (std::size_t c = 0; c + 1 < league_.group_start.size(); ++c)
      play_conference(c, standings_known);
    ++runs_;
    if (league_.team_count >= rules_.field) play_postseason();
  }

  Tallies take_tallies() && { return std::move(tallies_); }

 private:
  // The postseason meets the same pairs run after run: each pair's chance is worked out once.
  bool decide(Team first, Team second) {
    double& p = chances_[first * league_.team_count + second];
    if (p == kUnknownChance)
      p = first_team_win_chance(league_.strength[first], league_.strength[second]);
    return p > rng_uniform(rng_);
  }

  void play_regular_season() {
    wins_ = league_.played_wins;
    conf_wins_ = league_.played_conf_wins;
    conf_losses_ = league_.played_conf_losses;
    pair_wins_ = league_.played_pair_wins;
    // A local generator keeps its state in registers; it is handed back after the loop.
    Rng rng = rng_;
    for (const OpenGame& game : league_.open_games) {
      const std::uint32_t home_won = (rng_next_u32(rng) >> 8) < game.home_below ? 1 : 0;
      // Masks rather than branches: a coin flip is what a predictor can't learn.
      const Team pick = Team{0} - home_won;  // all ones when the home team won
      const Team winner = game.away ^ ((game.home ^ game.away) & pick);
      const Team loser = game.home ^ game.away ^ winner;
      ++wins_[winner];
      conf_wins_[winner] += game.conference;
      conf_losses_[loser] += game.conference;
      ++pair_wins_[game.pair_slot ^ home_won ^ 1];
    }
    rng_ = rng;
  }

  void tally_regular_season() {
    for (Team k = 0; k < league_.team_count; ++k) {
      tallies_.wins[k] += wins_[k];
      tallies_.conf_wins[k] += conf_wins_[k];
      tallies_.conf_losses[k] += conf_losses_[k];
      ++tallies_.win_counts[k * (league_.max_games + 1) + wins_[k]];
    }
  }

  void compute_rpi() {
    const std::vector<Meeting>& meetings = league_.meetings;
    for (Team k = 0; k < league_.team_count; ++k) {
      const double c_games = std::max<std::uint32_t>(league_.games_of[k], 1);
      double sum = 0;
      for (std::uint32_t m = league_.meet_start[k]; m < league_.meet_start[k + 1]; ++m) {
        const Meeting& meeting = meetings[m];
        const std::uint32_t others_won =
            wins_[meeting.opponent] - pair_wins_[meeting.opponent_slot];
        sum += league_.owp_terms[meeting.owp_term + others_won];
      }
      owp_[k] = sum / c_games;
    }
    for (Team k = 0; k < league_.team_count; ++k) {
      const double games = std::max<std::uint32_t>(league_.games_of[k], 1);
      double sum = 0;
      for (std::uint32_t m = league_.meet_start[k]; m < league_.meet_start[k + 1]; ++m)
        sum += meetings[m].games * owp_[meetings[m].opponent];
      const double oowp = sum / games;
      const double won = 0.6 * wins_[k];
      const double weight = won + 1.4 * (league_.games_of[k] - wins_[k]);
      const double wp = weight > 0 ? won / weight : 0.0;
      rpi_[k] = 0.25 * wp + 0.5 * owp_[k] + 0.25 * oowp;
    }
    // What the orders below compare, worked out once per team rather than per comparison.
    for (Team k = 0; k < league_.team_count; ++k) {
      conf_share_[k] = share(conf_wins_[k], conf_losses_[k]);
      overall_share_[k] = share(wins_[k], league_.games_of[k] - wins_[k]);
    }
  }

  static double share(std::uint32_t won, std::uint32_t lost) {
    return won + lost == 0 ? 0.0 : static_cast<double>(won) / (won + lost);
  }

  // Orders the conference's standings into its own part of order_ (kept from the last run when
  // `standings_known`), tallies them and plays its tournament.
  void play_conference(std::size_t c, bool standings_known) {
    const auto first = order_.begin() + league_.group_start[c];
    const auto last = order_.begin() + league_.group_start[c + 1];
    if (!standings_known) {
      std::copy(league_.group_members.begin() + league_.group_start[c],
                league_.group_members.begin() + league_.group_start[c + 1], first);
      std::sort(first, last, [&](Team a, Team b) {
        if (auto o = total_order(conf_share_[a], conf_share_[b]); o != 0) return o > 0;
        if (auto o = total_order(overall_share_[a], overall_share_[b]); o != 0) return o > 0;
        if (auto o = total_order(rpi_[a], rpi_[b]); o != 0) return o > 0;
        return a < b;
      });
    }
    const double top = conf_share_[*first];
    for (auto it = first; it != last; ++it) {
      tallies_.conf_place[*it] += static_cast<std::uint64_t>(it - first) + 1;
      if (conf_share_[*it] == top) ++tallies_.conf_title[*it];
    }
    Team champion = *first;
    if (league_.group_mode[c] != TournamentMode::None) {
      champion = play_conference_tournament(c);
      ++tallies_.conf_tournament[champion];
    }
    if (rules_.automatic_bids) bids_.push_back(champion);
  }

  Team play_pod(const std::array<Team, 4>& pod) {
    return play_double_elim(pod, [&](Team a, Team b) { return decide(a, b); });
  }

  Team play_conference_tournament(std::size_t c) {
    Team pod_winners[2] = {0, 0};
    const std::uint32_t pods = league_.group_pod_start[c + 1] - league_.group_pod_start[c];
    const Team* standings = order_.data() + league_.group_start[c];
    for (std::uint32_t p = 0; p < pods; ++p) {
      const auto& places = league_.pod_places[league_.group_pod_start[c] + p];
      pod_winners[p] = play_pod(
          {standings[places[0]], standings[places[1]], standings[places[2]], standings[places[3]]});
    }
    if (pods == 1) return pod_winners[0];
    return decide(pod_winners[0], pod_winners[1]) ? pod_winners[0] : pod_winners[1];
  }

  bool rpi_before(Team a, Team b) const {
    if (auto o = total_order(rpi_[a], rpi_[b]); o != 0) return o > 0;
    return teams_[a].program_id < teams_[b].program_id;
  }

  // The whole league by RPI, when it is the same in every run: the field is then taken from it.
  void order_by_rpi() {
    by_rpi_.resize(league_.team_count);
    std::iota(by_rpi_.begin(), by_rpi_.end(), Team{0});
    std::sort(by_rpi_.begin(), by_rpi_.end(), [&](Team a, Team b) { return rpi_before(a, b); });
    rpi_place_.resize(league_.team_count);
    for (std::uint32_t place = 0; place < by_rpi_.size(); ++place)
      rpi_place_[by_rpi_[place]] = place;
  }

  // The field in seed order, into entrants_: the bids by RPI while there is room, then the
  // best by RPI of the rest. Only the field is sorted, not the league, unless the league's
  // order is known.
  void select_field() {
    auto before = [&](Team a, Team b) { return rpi_before(a, b); };
    auto placed_before = [&](Team a, Team b) { return rpi_place_[a] < rpi_place_[b]; };
    std::fill(in_field_.begin(), in_field_.end(), 0);
    if (by_rpi_.empty())
      std::sort(bids_.begin(), bids_.end(), before);
    else
      std::sort(bids_.begin(), bids_.end(), placed_before);
    entrants_.clear();
    for (Team bid : bids_) {
      if (entrants_.size() == rules_.field) break;
      if (!in_field_[bid]) entrants_.push_back(bid);
      in_field_[bid] = 1;
    }
    if (!by_rpi_.empty()) {
      for (auto team = by_rpi_.begin(); team != by_rpi_.end() && entrants_.size() < rules_.field;
           ++team)
        if (!in_field_[*team]) entrants_.push_back(*team);
      std::sort(entrants_.begin(), entrants_.end(), placed_before);
      return;
    }
    rest_.clear();
    for (Team k = 0; k < league_.team_count; ++k)
      if (!in_field_[k]) rest_.push_back(k);
    const auto open = static_cast<std::ptrdiff_t>(
        std::min<std::size_t>(rules_.field - entrants_.size(), rest_.size()));
    std::nth_element(rest_.begin(), rest_.begin() + open, rest_.end(), before);
    entrants_.insert(entrants_.end(), rest_.begin(), rest_.begin() + open);
    std::sort(entrants_.begin(), entrants_.end(), before);
  }

  void tally_entrants(std::vector<std::uint32_t>& tally) {
    for (Team team : entrants_) ++tally[team];
  }

  void play_postseason() {
    select_field();
    tally_entrants(tallies_.field);
    for (std::uint32_t s = 0; s < league_.national_seeds; ++s)
      ++tallies_.national_seed[entrants_[s]];
    if (league_.rounds.front() == RoundKind::Super) tally_entrants(tallies_.super_regional);
    if (league_.rounds.front() == RoundKind::Cws) tally_entrants(tallies_.cws);
    for (std::size_t r = 0; r < league_.rounds.size(); ++r) {
      winners_.clear();
      for (const season::RoundBracket& bracket : league_.round_layouts[r]) {
        auto at = [&](std::size_t i) {
          return entrants_[static_cast<std::size_t>(bracket.teams[i])];
        };
        if (bracket.format == season::BracketFormat::DoubleElim)
          winners_.push_back(play_pod({at(0), at(1), at(2), at(3)}));
        else
          winners_.push_back(
              play_series(at(0), at(1), [&](Team a, Team b) { return decide(a, b); }));
      }
      entrants_.swap(winners_);
      if (r + 1 < league_.rounds.size()) {
        if (league_.rounds[r + 1] == RoundKind::Super) tally_entrants(tallies_.super_regional);
        if (league_.rounds[r + 1] == RoundKind::Cws) tally_entrants(tallies_.cws);
      }
    }
    const Team champion =
        play_series(entrants_[0], entrants_[1], [&](Team a, Team b) { return decide(a, b); });
    ++tallies_.champion[champion];
  }

  const League& league_;
  std::span<const ProjectionTeam> teams_;
  const Rules& rules_;
  Rng& rng_;
  Tallies tallies_;
  std::vector<std::uint32_t> wins_, conf_wins_, conf_losses_;
  std::vector<std::uint32_t> pair_wins_;  // per pair: its first team's wins, then the second's
  std::vector<double> owp_, rpi_, conf_share_, overall_share_;
  std::vector<Team> order_;  // each conference's standings at its group_start
  std::uint32_t runs_ = 0;
  std::vector<Team> by_rpi_;              // empty unless every game is played
  std::vector<std::uint32_t> rpi_place_;  // per team its place in by_rpi_
  std::vector<std::uint8_t> in_field_;
  std::vector<Team> bids_, rest_, entrants_, winners_;
  static constexpr double kUnknownChance = -1;
  std::vector<double> chances_;  // first x team count + second
};

std::vector<SeasonProjection> averages(const League& league, const Tallies& t) {
  constexpr double kRuns = kProjectionRuns;
  std::vector<SeasonProjection> result(league.team_count);
  const std::size_t width = league.max_games + 1;
  for (std::size_t k = 0; k < league.team_count; ++k) {
    SeasonProjection& p = result[k];
    const auto games = static_cast<double>(league.games_of[k]) * kRuns;
    p.wins = static_cast<double>(t.wins[k]) / kRuns;
    p.losses = (games - static_cast<double>(t.wins[k])) / kRuns;
    p.conf_wins = static_cast<double>(t.conf_wins[k]) / kRuns;
    p.conf_losses = static_cast<double>(t.conf_losses[k]) / kRuns;
    p.conf_place = static_cast<double>(t.conf_place[k]) / kRuns;
    p.win_counts.resize(width);
    for (std::size_t w = 0; w < width; ++w) p.win_counts[w] = t.win_counts[k * width + w] / kRuns;
    p.conf_title = t.conf_title[k] / kRuns;
    p.conf_tournament = t.conf_tournament[k] / kRuns;
    p.field = t.field[k] / kRuns;
    p.national_seed = t.national_seed[k] / kRuns;
    p.super_regional = t.super_regional[k] / kRuns;
    p.cws = t.cws[k] / kRuns;
    p.champion = t.champion[k] / kRuns;
  }
  return result;
}

}  // namespace

double first_team_win_chance(double strength_a, double strength_b) {
  return 1.0 / (1.0 + std::exp(-((strength_a - strength_b) * 0.226 + 0.149)));
}

Rng projection_stream(std::uint64_t seed, std::uint64_t year, std::uint32_t chunk) {
  return derive_stream(seed, kTagProjection, {year, chunk});
}

void run_chunks_in_order(std::uint32_t count, const std::function<void(std::uint32_t)>& chunk) {
  for (std::uint32_t c = 0; c < count; ++c) chunk(c);
}

std::vector<SeasonProjection> project_season(std::span<const ProjectionTeam> teams,
                                             std::span<const ProjectionGame> games,
                                             const Rules& rules, std::uint64_t seed,
                                             std::uint64_t year, const ChunkExecutor& execute) {
  const League league = build_league(teams, games, rules);
  // Each chunk writes only its own slot and reads the league, the teams and the rules.
  std::vector<std::optional<Tallies>> chunks(kProjectionChunks);
  execute(kProjectionChunks, [&](std::uint32_t c) {
    Rng rng = projection_stream(seed, year, c);
    Runner runner(league, teams, rules, rng);
    for (std::uint32_t run = 0; run < kChunkRuns; ++run) runner.run();
    chunks[c].emplace(std::move(runner).take_tallies());
  });
  Tallies total(league);
  for (const std::optional<Tallies>& chunk : chunks) total += chunk.value();
  return averages(league, total);
}

}  // namespace engine::projection
