#pragma once
// Signing waves: every recruit has a line of all programs, best liked first; the program at
// the head of the line leads him. In a wave each leader names whom it signs (at most its open
// spots); everyone led and not named passes to the next program with open spots, and a recruit
// whose line runs out is dropped. The maps are ordered by id on purpose: that order decides
// who is asked first and the order of the signings.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::recruiting {

struct Commitment {
  int64_t recruit_id = 0;
  int64_t program_id = 0;
  int32_t wave = 0;

  bool operator==(const Commitment&) const = default;
};

// A recruit's programs, his favourite first. A line's order never changes once drawn, so every
// copy of a state (one per replay of the waves) shares it rather than copying a program list
// per recruit.
class ProgramOrder {
 public:
  using iterator = std::vector<int64_t>::const_iterator;
  using const_iterator = std::vector<int64_t>::const_iterator;

  ProgramOrder() = default;
  ProgramOrder(std::vector<int64_t> ids)
      : ids_(std::make_shared<const std::vector<int64_t>>(std::move(ids))) {}

  const std::vector<int64_t>& ids() const { return ids_ ? *ids_ : empty(); }
  size_t size() const { return ids().size(); }
  int64_t operator[](size_t index) const { return ids()[index]; }
  const_iterator begin() const { return ids().begin(); }
  const_iterator end() const { return ids().end(); }
  bool operator==(const ProgramOrder& other) const { return ids() == other.ids(); }

 private:
  static const std::vector<int64_t>& empty() {
    static const std::vector<int64_t> none;
    return none;
  }

  std::shared_ptr<const std::vector<int64_t>> ids_;
};

struct RecruitLine {
  ProgramOrder order;  // every program, the recruit's favourite first
  size_t cursor = 0;   // the program leading him now; only grows
};

struct CommitmentState {
  std::vector<Commitment> signings;       // in the order made
  std::vector<int64_t> dropped;           // lines that ran out, in the order they ran out
  std::map<int64_t, RecruitLine> lines;   // recruits still open only
  std::map<int64_t, int32_t> open_slots;  // a program missing here has no open spot
  int32_t wave = 1;                       // the next wave to resolve
};

// Program id -> the recruits it signs in one wave.
using SigningLists = std::map<int64_t, std::vector<int64_t>>;

struct WaveOutcome {
  std::vector<Commitment> signings;                 // in resolution order
  std::vector<std::pair<int64_t, int64_t>> passed;  // (recruit, program that led and passed)
  std::vector<int64_t> dropped;
};

// One program's standing in one recruit's line.
struct QueueStanding {
  std::optional<int64_t> next;  // the first program behind it with open spots
  std::vector<int64_t> ahead;   // from the leader up to it, programs with open spots, in line order
  uint64_t out = 0;             // programs in front of it without open spots
};

struct SigningError {
  enum class Kind { NotLeader, TooMany, Duplicate };
  Kind kind = Kind::NotLeader;
  int64_t program_id = 0;
  int64_t recruit_id = 0;  // NotLeader, Duplicate
  int32_t open_spots = 0;  // TooMany
  uint64_t count = 0;      // TooMany: the length of the list

  bool operator==(const SigningError&) const = default;
};

// "program {p} does not lead recruit {r}", "program {p} tried to sign {n} with {s} open slots",
// "program {p} listed recruit {r} twice".
std::string signing_error_message(const SigningError& error);

// Program id -> the recruits it leads now, ascending; programs leading nobody are absent.
std::map<int64_t, std::vector<int64_t>> commitment_slots(const CommitmentState& state);

// Moves every line past programs without open spots; lines that run out are removed and their
// recruits appended to `dropped` in ascending id. Returns those recruits.
std::vector<int64_t> advance_lines(CommitmentState& state);

// Checks every list first (programs in ascending id: too many names, then per name not the
// leader or named twice) and changes nothing on failure. Then every leader signs the recruits
// it named and passes on the rest, the lines advance and the wave number grows by one.
std::variant<WaveOutcome, SigningError> resolve_commitments(CommitmentState& state,
                                                            const SigningLists& lists);

// The program's standing in the recruit's line, or none when the recruit is no longer open,
// the program has no open spot, or it is not in the line from the leader on.
std::optional<QueueStanding> commitment_queue(const CommitmentState& state, int64_t recruit_id,
                                              int64_t program_id);

}  // namespace engine::recruiting
