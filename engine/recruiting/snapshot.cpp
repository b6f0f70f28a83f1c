/*
 * Finds recruits and programs by binary search on their ids and maintains the flat interest
 * matrix. Each cell adds a fixed part, which can be computed once and reused, a varying part and
 * the pair's pitch gains. A fill rebuilds the whole matrix, while a new pitch updates the gain map
 * and its one cell together, so the two stay in step. Lookups need both lists ascending by id, and
 * the cells keep their meaning only while the lists keep their length and order.
 */
#include "engine/recruiting/snapshot.hpp"

#include <algorithm>

#include "engine/internal_error.hpp"
#include "engine/recruiting/interest.hpp"
#include "engine/rng.hpp"

namespace engine::recruiting {
namespace {

// Position of `id` in a list ascending by id, or none.
template <class Item>
std::optional<std::size_t> position_of(const std::vector<Item>& items, std::int64_t id) {
  // The search stops at the first id not below the key, which for a missing id is the next larger
  // one: 5 in 3, 7, 9 lands on 7, hence the equality check.
  const auto found =
      std::lower_bound(items.begin(), items.end(), id,
                       [](const Item& item, std::int64_t key) { return item.id < key; });
  if (found == items.end() || found->id != id) return std::nullopt;
  return static_cast<std::size_t>(found - items.begin());
}

template <class Item>
std::size_t checked_position(const std::vector<Item>& items, std::int64_t id) {
  const auto position = position_of(items, id);
  if (!position) internal_error("no entry found for key");
  return *position;
}

}  // namespace

std::size_t PairKeyHash::operator()(const PairKey& key) const noexcept {
  const std::array<std::uint64_t, 2> keys = {static_cast<std::uint64_t>(key.recruit_id),
                                             static_cast<std::uint64_t>(key.program_id)};
  return static_cast<std::size_t>(stream_hash(keys));
}

std::size_t RecruitingSnapshot::program_index(std::int64_t program_id) const {
  return checked_position(programs, program_id);
}

std::size_t RecruitingSnapshot::recruit_index(std::int64_t recruit_id) const {
  return checked_position(recruits, recruit_id);
}

std::optional<std::size_t> RecruitingSnapshot::find_program(std::int64_t program_id) const {
  return position_of(programs, program_id);
}

std::optional<std::size_t> RecruitingSnapshot::find_recruit(std::int64_t recruit_id) const {
  return position_of(recruits, recruit_id);
}

void fill_interest(RecruitingSnapshot& snapshot) {
  fill_interest(snapshot, fixed_interest_table(snapshot));
}

std::vector<std::int32_t> fixed_interest_table(const RecruitingSnapshot& snapshot) {
  const auto seed = static_cast<std::uint64_t>(snapshot.seed);
  std::vector<std::int32_t> fixed;
  fixed.reserve(snapshot.recruits.size() * snapshot.programs.size());
  // Recruits must be the outer loop, so that entry r * width + p matches the layout of the
  // interest matrix.
  for (const SnapshotRecruit& recruit : snapshot.recruits)
    for (const SnapshotProgram& program : snapshot.programs)
      fixed.push_back(fixed_interest(seed, recruit, program));
  return fixed;
}

void fill_interest(RecruitingSnapshot& snapshot, std::span<const std::int32_t> fixed) {
  const std::size_t width = snapshot.programs.size();
  // Only the size is compared; that the rows and columns stand for the same recruits and programs
  // is up to the caller.
  if (fixed.size() != snapshot.recruits.size() * width)
    internal_error("fixed interest of another class");
  // Overwriting the old cells first keeps a repeated fill from counting the varying part and the
  // gains twice.
  snapshot.interest.assign(fixed.begin(), fixed.end());
  const VaryingInterest varying(snapshot.programs);
  for (std::size_t r = 0; r < snapshot.recruits.size(); ++r)
    for (std::size_t p = 0; p < width; ++p)
      snapshot.interest[r * width + p] += varying(snapshot.recruits[r], p);
  // Only pairs of this class and these programs carry interest; other pitch rows add nothing.
  for (const auto& [pair, gain] : snapshot.pitch_gains) {
    const auto r = position_of(snapshot.recruits, pair.recruit_id);
    const auto p = position_of(snapshot.programs, pair.program_id);
    // With 100 programs, recruit 2 and program 5 share cell 205. The map's iteration order does
    // not matter, since the gains are only summed.
    if (r && p) snapshot.interest[*r * width + *p] += gain;
  }
}

void add_pitch_gain(RecruitingSnapshot& snapshot, std::int64_t recruit_id, std::int64_t program_id,
                    std::int32_t gain) {
  // A pair without pitches starts at 0 here, and the gain is kept even if the pair is not in the
  // lists. For a listed pair the interest matrix must already be filled, as its cell is changed in
  // place.
  snapshot.pitch_gains[PairKey{recruit_id, program_id}] += gain;
  const auto r = position_of(snapshot.recruits, recruit_id);
  const auto p = position_of(snapshot.programs, program_id);
  if (r && p) snapshot.interest[*r * snapshot.programs.size() + *p] += gain;
}

std::vector<std::size_t> pitched_recruits(const RecruitingSnapshot& snapshot,
                                          std::int64_t program_id) {
  std::vector<std::size_t> pitched;
  if (snapshot.pitch_gains.empty()) return pitched;
  // Walking the recruits instead of the unordered map gives list order. Presence of the pair is
  // what counts, so pitches that gained 0 in total still qualify.
  for (std::size_t r = 0; r < snapshot.recruits.size(); ++r)
    if (snapshot.pitch_gains.contains(PairKey{snapshot.recruits[r].id, program_id}))
      pitched.push_back(r);
  return pitched;
}

}  // namespace engine::recruiting
