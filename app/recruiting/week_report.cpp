/*
 * Rebuilds the state before the closed week by taking that week's gains off the interest in the
 * current snapshot, then compares the two. For each target, programs_ahead is asked once with the
 * old interest and once with the present one, and week_move turns a difference between the lists
 * into a move. The same pass counts leads and the rivals' pitches. Moves and rivals are sorted at
 * the end, and the JSON writer keeps that order.
 */
#include "app/recruiting/week_report.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "app/error.hpp"
#include "app/recruiting/pitches_store.hpp"
#include "app/recruiting/position_writers.hpp"
#include "app/recruiting/recruit_favorites_store.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/recruiting/leader_score.hpp"
#include "engine/recruiting/week_plan.hpp"

namespace app::recruiting {
namespace {

namespace rec = engine::recruiting;

constexpr std::int64_t kFirstReportedWeek = 2;  // the recruiting week after week 1 closed
constexpr std::int64_t kLastReportedWeek = 5;   // signing reports week 4
constexpr std::size_t kPassingShown = 3;
constexpr std::size_t kRivalsShown = 5;

SchoolCard card_of(const rec::SnapshotProgram& program) {
  return {program.school, program.primary_color, program.secondary_color};
}

// Lower numbers sort first. From place 1 to 3 gives 0, from 2 to 1 gives 1, from 2 to 4 gives 2;
// from 4 to 2, or 3 to 3 with other programs ahead, gives 3. The order of the tests matters: a
// lost lead is also a fall and would match the third test.
int move_category(const WeekMove& move) {
  if (move.before == 1 && move.after != 1) return 0;  // the lead was lost
  if (move.before != 1 && move.after == 1) return 1;  // the lead was taken
  if (move.before < move.after) return 2;             // fell back
  return 3;
}

// (program index, gain) of each row of the week, by recruit id.
using WeekGains =
    std::unordered_map<std::int64_t, std::vector<std::pair<std::size_t, std::int32_t>>>;

// The move on one target, or none when the programs ahead are the same as before.
std::optional<WeekMove> week_move(const rec::RecruitingSnapshot& snapshot, std::size_t r,
                                  const std::vector<std::size_t>& before,
                                  const std::vector<std::size_t>& after,
                                  std::span<const std::int32_t> now) {
  // Compares the lists themselves, not their lengths, so one rival replacing another still makes a
  // move although the place is the same.
  if (before == after) return std::nullopt;
  const rec::SnapshotRecruit& recruit = snapshot.recruits[r];
  // The place is one more than the number of programs ahead, so an empty list means first.
  WeekMove move{recruit.id,
                recruit.first_name + " " + recruit.last_name,
                recruit.position,
                recruit.stars,
                before.size() + 1,
                after.size() + 1,
                {},
                0};
  std::vector<std::pair<std::int64_t, std::size_t>> passing;
  // Programs ahead now but not before have passed the player's. With A and B ahead before, and B
  // and C now, C lands in passed_by, passed becomes 1 for A, and the place stays 3.
  for (std::size_t q : after) {
    if (std::find(before.begin(), before.end(), q) == before.end())
      passing.emplace_back(rec::leader_score(static_cast<std::uint64_t>(snapshot.seed), recruit.id,
                                             snapshot.programs[q].id, now[q]),
                           q);
  }
  // Compares scores alone; equal scores keep their order from `after`.
  std::stable_sort(passing.begin(), passing.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < passing.size() && i < kPassingShown; ++i)
    move.passed_by.push_back(card_of(snapshot.programs[passing[i].second]));
  // The opposite difference, programs no longer ahead. This count is not capped, unlike passed_by.
  for (std::size_t q : before)
    if (std::find(after.begin(), after.end(), q) == after.end()) ++move.passed;
  return move;
}

}  // namespace

void sort_week_moves(std::vector<WeekMove>& moves) {
  std::stable_sort(moves.begin(), moves.end(), [](const WeekMove& a, const WeekMove& b) {
    // The category decides first, so a lost lead on a two-star recruit comes before a lead taken
    // on a five-star.
    if (move_category(a) != move_category(b)) return move_category(a) < move_category(b);
    if (a.stars != b.stars) return a.stars > b.stars;
    return a.after < b.after;
  });
}

RecruitingWeekReport recruiting_week_report(db::Connection& connection) {
  const save::GameRow game = save::load_game_row(connection);
  const std::int64_t week = save::load_recruiting_week(connection);
  if (game.phase != engine::Phase::Recruiting || week < kFirstReportedWeek ||
      week > kLastReportedWeek)
    throw AppError::fixed("no recruiting week to report");
  const std::int64_t program_id = save::require_program(game);
  const auto kept = current_recruiting_snapshot(connection);
  const rec::RecruitingSnapshot& snapshot = *kept;
  const std::optional<std::size_t> own = snapshot.find_program(program_id);
  if (!own) throw AppError::fixed("choose a program first");

  RecruitingWeekReport report;
  // The closed week is the one before the current: in week 3 the report and the pitch rows are
  // those of week 2.
  report.week = static_cast<std::int32_t>(week - 1);
  WeekGains gains;
  for (const WeekPitch& row : load_week_pitch_rows(connection, game.year, week - 1)) {
    // The player's own rows feed these totals and also go into `gains` below, because the old
    // standing needs his gain taken off too.
    if (row.program_id == program_id) {
      ++report.pitches;
      report.gained += row.gain;
      if (row.busted) ++report.busts;
    }
    // A row of a program outside the snapshot breaks the foreign keys; it is left out.
    if (const auto program = snapshot.find_program(row.program_id))
      gains[row.recruit_id].emplace_back(*program, row.gain);
  }
  std::unordered_set<std::int64_t> targets = favorite_ids(connection);
  // Pitched recruits join the starred ones; being a set, it counts a recruit who is both once.
  for (std::size_t index : rec::pitched_recruits(snapshot, program_id))
    targets.insert(snapshot.recruits[index].id);
  report.open_slots = rec::open_roster_slots(snapshot.programs[*own]);

  const std::size_t programs = snapshot.programs.size();
  // Keyed by program index in an ordered map, so the list built from it starts in a fixed order.
  std::map<std::size_t, std::uint32_t> rival_counts;
  for (std::size_t r = 0; r < snapshot.recruits.size(); ++r) {
    if (!targets.contains(snapshot.recruits[r].id)) continue;
    ++report.targets;
    // Interest is one flat array with a row of `programs` values per recruit. With 3 programs,
    // recruit 2 owns entries 6 to 8.
    const std::span<const std::int32_t> now(snapshot.interest.data() + r * programs, programs);
    // A copy, so that undoing the week leaves the snapshot untouched.
    std::vector<std::int32_t> then(now.begin(), now.end());
    if (const auto found = gains.find(snapshot.recruits[r].id); found != gains.end()) {
      for (const auto& [program, gain] : found->second) {
        // Interest of 40 now after a gain of 12 goes back to 28. Several rows of one program are
        // each taken off.
        then[program] -= gain;
        // Counts rows, so two pitches by one rival at the same target add 2. Pitches at recruits
        // who are not targets never get here.
        if (program != *own) ++rival_counts[program];
      }
    }
    const std::vector<std::size_t> before = rec::programs_ahead(snapshot, r, *own, then);
    const std::vector<std::size_t> after = rec::programs_ahead(snapshot, r, *own, now);
    // Nobody ahead means the player's program leads.
    if (before.empty()) ++report.leading_before;
    if (after.empty()) ++report.leading_after;
    if (auto move = week_move(snapshot, r, before, after, now))
      report.moves.push_back(std::move(*move));
  }
  sort_week_moves(report.moves);

  std::vector<std::pair<std::size_t, std::uint32_t>> rivals(rival_counts.begin(),
                                                            rival_counts.end());
  // Summed before the list is cut, so the total also covers rivals that are not shown.
  for (const auto& [program, count] : rivals) report.rival_pitches += count;
  // Most pitches first, then by school name.
  std::stable_sort(rivals.begin(), rivals.end(), [&](const auto& a, const auto& b) {
    if (a.second != b.second) return a.second > b.second;
    return snapshot.programs[a.first].school < snapshot.programs[b.first].school;
  });
  for (std::size_t i = 0; i < rivals.size() && i < kRivalsShown; ++i)
    report.rivals.push_back({card_of(snapshot.programs[rivals[i].first]), rivals[i].second});
  return report;
}

namespace {

Json school_json(const SchoolCard& card) {
  Json json = Json::object();
  json["school"] = card.school;
  json["colors"] = write_colors(card.primary_color, card.secondary_color);
  return json;
}

}  // namespace

Json recruiting_week_report_json(const RecruitingWeekReport& report) {
  Json json = Json::object();
  json["week"] = report.week;
  json["targets"] = report.targets;
  json["leading_before"] = report.leading_before;
  json["leading_after"] = report.leading_after;
  json["open_slots"] = report.open_slots;
  json["pitches"] = report.pitches;
  json["gained"] = report.gained;
  json["busts"] = report.busts;
  json["moves"] = Json::array();
  for (const WeekMove& move : report.moves) {
    Json row = recruit_json(move.recruit_id, move.name, move.position, move.stars);
    row["before"] = move.before;
    row["after"] = move.after;
    row["passed_by"] = Json::array();
    for (const SchoolCard& card : move.passed_by) row["passed_by"].push_back(school_json(card));
    row["passed"] = move.passed;
    json["moves"].push_back(std::move(row));
  }
  json["rivals"] = Json::array();
  for (const WeekRival& rival : report.rivals) {
    // The pitch count joins the school's own fields in one object, whereas passed_by holds plain
    // school objects.
    Json row = school_json(rival.card);
    row["pitches"] = rival.pitches;
    json["rivals"].push_back(std::move(row));
  }
  json["rival_pitches"] = report.rival_pitches;
  return json;
}

}  // namespace app::recruiting
