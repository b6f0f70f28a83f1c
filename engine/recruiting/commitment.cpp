/*
 * Runs signing waves on one CommitmentState that the calls share. resolve_commitments validates
 * the lists, asks the leaders found by commitment_slots, then has advance_lines point each
 * remaining line at a program with room. A leader is read by indexing the line with its cursor,
 * without a range check, so a state whose cursor may stand at the end of a line has to go through
 * advance_lines first. commitment_queue only reads the state.
 */
#include "engine/recruiting/commitment.hpp"

#include <algorithm>

namespace engine::recruiting {

namespace {

int32_t open_spots_of(const CommitmentState& state, int64_t program_id) {
  auto found = state.open_slots.find(program_id);
  return found == state.open_slots.end() ? 0 : found->second;
}

bool has_open_spot(const CommitmentState& state, int64_t program_id) {
  return open_spots_of(state, program_id) > 0;
}

std::optional<SigningError> check_lists(const CommitmentState& state, const SigningLists& lists) {
  for (const auto& [program_id, recruits] : lists) {
    const int32_t open = open_spots_of(state, program_id);
    // The clamp comes before the cast: an open count of -1 would otherwise turn into a huge
    // unsigned number and let a list of any length through.
    if (recruits.size() > static_cast<uint64_t>(std::max(open, 0))) {
      return SigningError{SigningError::Kind::TooMany, program_id, 0, open, recruits.size()};
    }
    for (auto it = recruits.begin(); it != recruits.end(); ++it) {
      auto line = state.lines.find(*it);
      // A recruit who has signed or dropped out has no line left, so naming him is reported as
      // NotLeader as well.
      if (line == state.lines.end() || line->second.order[line->second.cursor] != program_id) {
        return SigningError{SigningError::Kind::NotLeader, program_id, *it, 0, 0};
      }
      // Searches just the names before this one, so in the list 4, 9, 4 the error falls on the
      // last entry.
      if (std::find(recruits.begin(), it, *it) != it) {
        return SigningError{SigningError::Kind::Duplicate, program_id, *it, 0, 0};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::string signing_error_message(const SigningError& error) {
  const std::string program = std::to_string(error.program_id);
  switch (error.kind) {
    case SigningError::Kind::NotLeader:
      return "program " + program + " does not lead recruit " + std::to_string(error.recruit_id);
    case SigningError::Kind::TooMany:
      return "program " + program + " tried to sign " + std::to_string(error.count) + " with " +
             std::to_string(error.open_spots) + " open slots";
    case SigningError::Kind::Duplicate:
      return "program " + program + " listed recruit " + std::to_string(error.recruit_id) +
             " twice";
  }
  return {};
}

std::map<int64_t, std::vector<int64_t>> commitment_slots(const CommitmentState& state) {
  std::map<int64_t, std::vector<int64_t>> slots;
  for (const auto& [recruit_id, line] : state.lines)
    slots[line.order[line.cursor]].push_back(recruit_id);
  return slots;
}

std::vector<int64_t> advance_lines(CommitmentState& state) {
  // Every line is looked at in every wave, each step a lookup: a flat sorted list of the
  // programs with room answers them faster than the map's nodes.
  std::vector<int64_t> with_room;
  // The map yields ids in ascending order, which is what the binary search below depends on.
  for (const auto& [program_id, open] : state.open_slots) {
    if (open > 0) with_room.push_back(program_id);
  }
  const auto has_room = [&](int64_t program_id) {
    return std::binary_search(with_room.begin(), with_room.end(), program_id);
  };
  std::vector<int64_t> ran_out;
  for (auto& [recruit_id, line] : state.lines) {
    while (line.cursor < line.order.size() && !has_room(line.order[line.cursor])) ++line.cursor;
    if (line.cursor == line.order.size()) ran_out.push_back(recruit_id);
  }
  // Erasing waits until the walk is over, since removing the line being visited would invalidate
  // the loop's iterator.
  for (int64_t recruit_id : ran_out) state.lines.erase(recruit_id);
  state.dropped.insert(state.dropped.end(), ran_out.begin(), ran_out.end());
  return ran_out;
}

std::variant<WaveOutcome, SigningError> resolve_commitments(CommitmentState& state,
                                                            const SigningLists& lists) {
  if (auto error = check_lists(state, lists)) return *error;

  WaveOutcome outcome;
  static const std::vector<int64_t> kNone;
  // The leaders are collected once, before any change, so a recruit passed on here is not offered
  // to a second program in the same wave. A program with 2 open spots that leads 3, 7 and 9 and
  // names 7 signs him, passes 3 and 9 on and keeps 1 spot.
  for (const auto& [program_id, led] : commitment_slots(state)) {
    auto listed = lists.find(program_id);
    const std::vector<int64_t>& chosen = listed == lists.end() ? kNone : listed->second;
    for (int64_t recruit_id : led) {
      if (std::find(chosen.begin(), chosen.end(), recruit_id) != chosen.end()) {
        state.lines.erase(recruit_id);
        state.open_slots[program_id] -= 1;
        const Commitment commitment{recruit_id, program_id, state.wave};
        state.signings.push_back(commitment);
        outcome.signings.push_back(commitment);
      } else {
        // May leave the cursor at the end of the line; advance_lines removes such a line before
        // its leader is read again.
        state.lines[recruit_id].cursor += 1;
        outcome.passed.emplace_back(recruit_id, program_id);
      }
    }
  }
  // Runs after all signings, so a program that has just filled its last spot is skipped.
  outcome.dropped = advance_lines(state);
  state.wave += 1;
  return outcome;
}

std::optional<QueueStanding> commitment_queue(const CommitmentState& state, int64_t recruit_id,
                                              int64_t program_id) {
  auto found = state.lines.find(recruit_id);
  if (found == state.lines.end() || !has_open_spot(state, program_id)) return std::nullopt;
  const RecruitLine& line = found->second;
  auto from = line.order.begin() + static_cast<std::ptrdiff_t>(line.cursor);
  auto at = std::find(from, line.order.end(), program_id);
  if (at == line.order.end()) return std::nullopt;

  QueueStanding standing;
  for (auto it = from; it != at; ++it) {
    if (has_open_spot(state, *it)) standing.ahead.push_back(*it);
  }
  // Counts everyone in front who is not in `ahead`, including programs before the cursor: at index
  // 4 with one program in `ahead`, `out` is 3.
  standing.out = static_cast<uint64_t>(at - line.order.begin()) - standing.ahead.size();
  auto next =
      std::find_if(at + 1, line.order.end(), [&](int64_t id) { return has_open_spot(state, id); });
  if (next != line.order.end()) standing.next = *next;
  return standing;
}

}  // namespace engine::recruiting
