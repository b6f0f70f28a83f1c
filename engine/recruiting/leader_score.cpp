/*
 * Turns interest into one comparable integer per recruit and program, and ranks programs by it.
 * The ranking functions all go through leader_score, so they agree on order and ties;
 * interest_rank reads the snapshot's interest, while programs_ahead takes the caller's values.
 */
#include "engine/recruiting/leader_score.hpp"

#include "engine/recruiting/key_hash.hpp"

namespace engine::recruiting {

std::int64_t tie_break(std::uint64_t seed, std::int64_t recruit_id, std::int64_t program_id) {
  const std::uint64_t hash =
      key_hash(seed, kTagProgramOrder, static_cast<std::uint64_t>(recruit_id),
               static_cast<std::uint64_t>(program_id));
  return static_cast<std::int64_t>(hash % 1000);
}

std::int64_t leader_score(std::uint64_t seed, std::int64_t recruit_id, std::int64_t program_id,
                          std::int32_t interest) {
  // Widened before multiplying so the product is formed in 64 bits. The tie-break stays at 999 or
  // less and cannot outweigh a point of interest: 41 with 0 gives 41000, 40 with 999 gives 40999.
  return static_cast<std::int64_t>(interest) * 1000 + tie_break(seed, recruit_id, program_id);
}

std::int64_t leader_score_at(const RecruitingSnapshot& snapshot, std::size_t recruit,
                             std::size_t program) {
  return leader_score(static_cast<std::uint64_t>(snapshot.seed), snapshot.recruits[recruit].id,
                      snapshot.programs[program].id, snapshot.interest_of(recruit, program));
}

std::uint32_t interest_rank(const RecruitingSnapshot& snapshot, std::size_t recruit,
                            std::size_t program) {
  const std::int64_t own = leader_score_at(snapshot, recruit, program);
  std::uint32_t rank = 1;
  for (std::size_t q = 0; q < snapshot.programs.size(); ++q) {
    // Equal scores share a rank: 52310, 52310 and 40999 rank 1, 1 and 3.
    if (q != program && leader_score_at(snapshot, recruit, q) > own) ++rank;
  }
  return rank;
}

std::vector<std::size_t> programs_ahead(const RecruitingSnapshot& snapshot, std::size_t recruit,
                                        std::size_t own, std::span<const std::int32_t> interest) {
  const auto seed = static_cast<std::uint64_t>(snapshot.seed);
  const std::int64_t recruit_id = snapshot.recruits[recruit].id;
  // `interest` is indexed without a check, so it needs an entry for each program of the snapshot.
  const std::int64_t mine =
      leader_score(seed, recruit_id, snapshot.programs[own].id, interest[own]);
  std::vector<std::size_t> ahead;
  for (std::size_t q = 0; q < snapshot.programs.size(); ++q) {
    if (q != own && leader_score(seed, recruit_id, snapshot.programs[q].id, interest[q]) > mine)
      ahead.push_back(q);
  }
  return ahead;
}

}  // namespace engine::recruiting
