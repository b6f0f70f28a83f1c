/*
 * Advances the postseason in repeated passes over the year's stored brackets until a pass writes
 * nothing. A pass first settles open brackets from their played games, then reloads the brackets
 * and tries the next steps in order: conference finals, the following national round or final
 * series, and the national field when no national round exists yet. Passes share no state but the
 * transaction, so a bracket created in one pass can get its first games in the next.
 */
#include "app/season/progress_brackets.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "app/error.hpp"
#include "app/save/rules_store.hpp"
#include "app/season/brackets_store.hpp"
#include "app/season/conference_field.hpp"
#include "app/season/games_store.hpp"
#include "app/season/round_brackets.hpp"
#include "app/season/season_results_store.hpp"
#include "engine/season/rounds.hpp"
#include "engine/season/rpi.hpp"

namespace app::season {
namespace {

using engine::season::RoundKind;

bool has_stage(const std::vector<Bracket>& brackets, std::string_view stage) {
  return std::any_of(brackets.begin(), brackets.end(),
                     [&](const Bracket& bracket) { return bracket.stage == stage; });
}

// The result points into `brackets` and is valid only while that vector stays unchanged; nullptr
// means no match.
const Bracket* find_bracket(const std::vector<Bracket>& brackets, std::string_view stage,
                            std::int64_t number) {
  for (const Bracket& bracket : brackets)
    if (bracket.stage == stage && bracket.number == number) return &bracket;
  return nullptr;
}

// Records champions and schedules the next games of every open bracket. True when it wrote.
bool progress_open_brackets(db::Transaction& transaction, std::int64_t year) {
  db::Connection& connection = transaction.connection();
  bool changed = false;
  for (const Bracket& bracket : load_brackets(connection, year)) {
    // Without this skip a decided bracket would be recorded again in each pass, every pass would
    // report a change and the loop in progress_brackets would not end.
    if (bracket.champion_id) continue;
    const auto progress = stored_bracket_progress(connection, bracket);
    if (const auto* champion = std::get_if<engine::season::Champion>(&progress)) {
      set_bracket_champion(transaction, bracket.id, champion->program_id);
      changed = true;
    } else if (const auto* next = std::get_if<engine::season::NextGames>(&progress)) {
      for (const auto& game : *next) {
        // Offsets count from the bracket's first day: first_day 120 with day_offset 2 gives day
        // 122.
        const auto day = static_cast<std::int32_t>(bracket.first_day + game.day_offset);
        insert_bracket_game(transaction, year,
                            {day, bracket.stage, bracket.id, game.slot, game.home, game.away});
      }
      changed = true;
    }
  }
  return changed;
}

// The single-game finals of conferences whose two pods are both decided. True when it made one.
bool open_conference_finals(db::Transaction& transaction, std::int64_t year,
                            const std::vector<Bracket>& brackets) {
  bool created = false;
  for (const Bracket& pod1 : brackets) {
    // Pod numbers end in 1 and 2 and their final takes the number ending in 0: pods 31 and 32 lead
    // to final 30. Once 30 exists the pair is skipped, so the final is made once.
    if (pod1.stage != "conference" || pod1.number % 10 != 1) continue;
    const Bracket* pod2 = find_bracket(brackets, "conference", pod1.number + 1);
    if (pod2 == nullptr || find_bracket(brackets, "conference", pod1.number - 1)) continue;
    if (!pod1.champion_id || !pod2->champion_id) continue;
    const std::int64_t day = last_scheduled_day(transaction.connection(), year) + 1;
    const std::vector<std::int64_t> teams{*pod1.champion_id, *pod2->champion_id};
    insert_bracket(
        transaction, year,
        {"conference", pod1.number - 1, engine::season::BracketFormat::Single, day, teams});
    created = true;
  }
  return created;
}

// The champions of a decided round in bracket-number order; its numbers must run 1 to n.
std::vector<std::int64_t> round_winners(const std::vector<Bracket>& brackets,
                                        std::string_view stage, std::size_t count) {
  // Bracket k's winner lands at index k - 1 whatever order `brackets` has. champion_id is read
  // unchecked, so every bracket of the stage must be decided; open_next_round tests that before it
  // calls.
  std::vector<std::int64_t> winners;
  for (std::size_t k = 1; k <= count; ++k) {
    const Bracket* bracket = find_bracket(brackets, stage, static_cast<std::int64_t>(k));
    if (bracket == nullptr)
      throw AppError::damaged("the " + std::string(stage) + " round has no bracket " +
                              std::to_string(k));
    winners.push_back(*bracket->champion_id);
  }
  return winners;
}

// Separates the two cases in which nothing was opened: after NoNationalRound the field may still
// be due, after Nothing it has been drawn already.
enum class RoundStep { NoNationalRound, Nothing, Created };

// Opens the round after the last decided one, or the final series after the last round.
RoundStep open_next_round(db::Transaction& transaction, std::int64_t year,
                          const std::vector<Bracket>& brackets,
                          const std::vector<RoundKind>& rounds, const engine::Rules& rules,
                          std::int64_t first_day) {
  const bool any_round = std::any_of(rounds.begin(), rounds.end(), [&](RoundKind kind) {
    return has_stage(brackets, round_stage(kind));
  });
  if (!any_round) return RoundStep::NoNationalRound;
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    const std::string_view stage = round_stage(rounds[i]);
    std::vector<const Bracket*> own;
    for (const Bracket& bracket : brackets)
      if (bracket.stage == stage) own.push_back(&bracket);
    if (own.empty()) continue;
    if (std::any_of(own.begin(), own.end(), [](const Bracket* b) { return !b->champion_id; }))
      continue;
    const auto winners = round_winners(brackets, stage, own.size());
    if (i + 1 < rounds.size()) {
      // The following round is open already, so the search goes on from there; if that one is
      // still undecided, the loop runs out and answers Nothing.
      if (has_stage(brackets, round_stage(rounds[i + 1]))) continue;
      create_round_brackets(transaction, year, rounds[i + 1], winners, first_day,
                            rules.hosting_standards);
      return RoundStep::Created;
    }
    if (has_stage(brackets, "final")) return RoundStep::Nothing;
    insert_bracket(transaction, year,
                   {"final", 1, engine::season::BracketFormat::Series, first_day, winners});
    return RoundStep::Created;
  }
  return RoundStep::Nothing;
}

// Draws the national field once every conference has its qualifier and opens the first round.
bool open_national_field(db::Transaction& transaction, std::int64_t year,
                         const std::vector<Bracket>& brackets, const std::vector<RoundKind>& rounds,
                         const engine::Rules& rules, std::int64_t first_day) {
  db::Connection& connection = transaction.connection();
  // The wait for qualifiers holds even with automatic_bids off; that rule only decides whether the
  // list given to sort_ids_by_value holds them or is empty.
  const auto qualifiers = conference_qualifiers(connection, year, brackets);
  if (!qualifiers) return false;
  // Takes every stage, so conference tournament games count in the RPI that picks the field.
  const SeasonResults results = load_season_results(connection, year);
  const auto rpi = engine::season::rpi_values(results.played);
  const auto field = engine::season::sort_ids_by_value(
      rules.automatic_bids ? *qualifiers : std::vector<std::int64_t>{}, rpi, rules.field);
  create_round_brackets(transaction, year, rounds.front(), field, first_day,
                        rules.hosting_standards);
  return true;
}

// One pass; true when it changed anything.
bool run_pass(db::Transaction& transaction, std::int64_t year) {
  db::Connection& connection = transaction.connection();
  bool changed = progress_open_brackets(transaction, year);

  // Loaded after the open brackets moved on, so champions recorded a moment ago are visible to the
  // steps below.
  const std::vector<Bracket> brackets = load_brackets(connection, year);
  const std::int64_t last_day = last_scheduled_day(connection, year);
  // The new finals are missing from `brackets`, so the pass stops here and the next one starts
  // from a fresh list.
  if (open_conference_finals(transaction, year, brackets)) return true;

  const engine::Rules rules = save::load_rules(connection);
  const auto rounds = engine::season::field_rounds(rules.field);
  // Leaves one day free: with the last scheduled day 130 the round starts on day 132.
  const std::int64_t first_day = last_day + 2;
  switch (open_next_round(transaction, year, brackets, rounds, rules, first_day)) {
    case RoundStep::Created:
      return true;
    case RoundStep::Nothing:
      return changed;
    case RoundStep::NoNationalRound:
      break;
  }
  // The call stands left of `||` so that the field is tried even when an open bracket has already
  // changed.
  return open_national_field(transaction, year, brackets, rounds, rules, first_day) || changed;
}

}  // namespace

void progress_brackets(db::Transaction& transaction, const save::GameRow& row) {
  if (row.phase != engine::Phase::Postseason) return;
  while (run_pass(transaction, row.year)) {
  }
}

}  // namespace app::season
