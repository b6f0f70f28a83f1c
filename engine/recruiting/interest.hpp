#pragma once
// The baseline of a program's interest in a recruit, in five parts computed again on every
// use from the save seed and the snapshot (never stored); a program's interest is their sum
// plus its pitch gains of the year. Pure: no generator is drawn from.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/recruiting/snapshot.hpp"

namespace engine::recruiting {

struct InterestParts {
  std::int32_t prestige = 0;      // 0-74: prestige weighted by the recruit's stars
  std::int32_t location = 0;      // 0-35: closeness to home, +5 in his home state
  std::int32_t playing_time = 0;  // 0-25: how soon he would play at his position
  std::int32_t fit = 0;           // 0-10: a fixed affinity drawn from the seed
  std::int32_t facilities = 0;    // 0-15: the clubhouse level

  std::int32_t total() const { return prestige + location + playing_time + fit + facilities; }
};

// Relies on program.roster_overalls being sorted best first.
InterestParts interest_parts(std::uint64_t seed, const SnapshotRecruit& recruit,
                             const SnapshotProgram& program);

// The parts that stay fixed for a class, location plus fit: they read only the recruit's home
// and id and the program's place and id, so a class computes its distances once.
std::int32_t fixed_interest(std::uint64_t seed, const SnapshotRecruit& recruit,
                            const SnapshotProgram& program);

// The other parts, prestige plus playing time plus facilities: they change with rosters,
// prestige and clubhouses. fixed_interest + varying_interest == interest_parts(...).total().
std::int32_t varying_interest(const SnapshotRecruit& recruit, const SnapshotProgram& program);

// varying_interest over many pairs, with what depends on the program alone (its prestige by
// stars, its clubhouse) worked out once. Holds a view of `programs`.
class VaryingInterest {
 public:
  explicit VaryingInterest(std::span<const SnapshotProgram> programs);
  std::int32_t operator()(const SnapshotRecruit& recruit, std::size_t program) const;

 private:
  static constexpr std::size_t kStarLevels = 6;  // 0 to 5 stars
  std::span<const SnapshotProgram> programs_;
  std::vector<std::array<std::int32_t, kStarLevels>> prestige_;
  std::vector<std::int32_t> facilities_;
};

}  // namespace engine::recruiting
