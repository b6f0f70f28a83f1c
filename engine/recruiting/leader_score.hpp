#pragma once
// The order of the programs in one recruit's race: interest first, a fixed per-pair hash
// below one point of interest breaking ties. Signing lines, the board, the detail and the
// week report all rank programs by it. Pure.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/recruiting/snapshot.hpp"

namespace engine::recruiting {

// The part of the score below one point of interest: the hash of the pair mod 1000.
std::int64_t tie_break(std::uint64_t seed, std::int64_t recruit_id, std::int64_t program_id);

// interest x 1000 + tie_break.
std::int64_t leader_score(std::uint64_t seed, std::int64_t recruit_id, std::int64_t program_id,
                          std::int32_t interest);

// The score of the program at `program` for the recruit at `recruit`, from the snapshot's
// current interest.
std::int64_t leader_score_at(const RecruitingSnapshot& snapshot, std::size_t recruit,
                             std::size_t program);

// 1 + the number of other programs whose score for the recruit is strictly higher.
std::uint32_t interest_rank(const RecruitingSnapshot& snapshot, std::size_t recruit,
                            std::size_t program);

// The programs other than `own` whose score for the recruit at `recruit`, each with its entry of
// `interest` (one per program, in program order), is strictly above the own program's, in
// ascending index. Equal scores are not ahead.
std::vector<std::size_t> programs_ahead(const RecruitingSnapshot& snapshot, std::size_t recruit,
                                        std::size_t own, std::span<const std::int32_t> interest);

}  // namespace engine::recruiting
