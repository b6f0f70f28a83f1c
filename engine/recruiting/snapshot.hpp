#pragma once
// The read-only picture of the current recruit class that every recruiting operation starts
// from: all programs with what recruiting needs of them, the class, the year's pitch gains
// and the interest of every program in every recruit. It is built by the app's commands
// (app/recruiting/snapshot_store.hpp) and never stored.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/phase.hpp"
#include "engine/position.hpp"

namespace engine::recruiting {

struct SnapshotCoach {
  std::int64_t id = 0;
  std::int64_t recruiting = 0;  // clamped to 0-100
};

struct SnapshotProgram {
  std::int64_t id = 0;
  std::string school;
  std::int64_t prestige = 0;
  double lat = 0;
  double lon = 0;
  std::string state;
  std::int64_t roster_limit = 0;
  std::string primary_color;
  std::string secondary_color;
  // Overalls (whole points) of returning rostered players by position index, best first.
  std::array<std::vector<std::int32_t>, kPositionCount> roster_overalls;
  std::vector<SnapshotCoach> coaches;  // head coach first, then assistants by id
  std::uint8_t clubhouse_level = 0;    // after age decay; 0 without a clubhouse
};

struct SnapshotRecruit {
  std::int64_t id = 0;
  std::string first_name;
  std::string last_name;
  Position position = Position::C;
  std::string hometown;
  std::string home_state;
  double home_lat = 0;
  double home_lon = 0;
  std::uint8_t stars = 0;
  std::string potential;                          // grade code
  std::optional<std::int64_t> signed_program_id;  // set once he is rostered
  std::vector<std::int32_t> ratings;              // whole points, the position's rating set
  std::int32_t overall = 0;                       // whole points at his position
};

// Sum of a (recruit, program) pair's pitch gains of the year.
struct PairKey {
  std::int64_t recruit_id = 0;
  std::int64_t program_id = 0;
  bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
  std::size_t operator()(const PairKey& key) const noexcept;
};
using PitchGains = std::unordered_map<PairKey, std::int32_t, PairKeyHash>;

struct RecruitingSnapshot {
  std::optional<std::int64_t> user_program_id;
  std::int64_t seed = 0;
  std::int64_t year = 0;
  Phase phase = Phase::Preseason;
  std::vector<SnapshotProgram> programs;  // ascending by id
  std::vector<SnapshotRecruit> recruits;  // ascending by id
  // Row-major: recruits.size() rows of programs.size() entries, in list order.
  std::vector<std::int32_t> interest;
  PitchGains pitch_gains;  // pairs without pitches are absent

  std::int32_t interest_of(std::size_t recruit_index, std::size_t program_index) const {
    return interest[recruit_index * programs.size() + program_index];
  }
  // List positions by id. An id not in the list breaks an invariant of the caller (a
  // foreign key, an id taken from this snapshot): InternalError "no entry found for key".
  std::size_t program_index(std::int64_t program_id) const;
  std::size_t recruit_index(std::int64_t recruit_id) const;
  // The same for an id that may be absent (an id from the player or the game row).
  std::optional<std::size_t> find_program(std::int64_t program_id) const;
  std::optional<std::size_t> find_recruit(std::int64_t recruit_id) const;
};

// Fills `interest` from the five interest parts of every pair plus its pitch gains. Reads
// seed, programs (with sorted roster_overalls), recruits and pitch_gains.
void fill_interest(RecruitingSnapshot& snapshot);

// fixed_interest (interest.hpp) of every pair, laid out as `interest`: what stays the same for
// the class while rosters, clubhouses and pitches change.
std::vector<std::int32_t> fixed_interest_table(const RecruitingSnapshot& snapshot);

// fill_interest with the fixed parts taken from `fixed`, a fixed_interest_table of a snapshot
// with the same seed, recruits (ids, homes) and programs (ids, places) in the same order.
void fill_interest(RecruitingSnapshot& snapshot, std::span<const std::int32_t> fixed);

// One more pitch of the year: its gain joins the pair's pitch gains and, for a pair of this
// class and these programs, its interest, as fill_interest would count it.
void add_pitch_gain(RecruitingSnapshot& snapshot, std::int64_t recruit_id, std::int64_t program_id,
                    std::int32_t gain);

// Indexes into `recruits`, in list order, of every recruit the program pitched this year.
std::vector<std::size_t> pitched_recruits(const RecruitingSnapshot& snapshot,
                                          std::int64_t program_id);

}  // namespace engine::recruiting
