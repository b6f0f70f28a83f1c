/*
 * Decodes a byte table into rosters sorted by key, then gives each program a roster index so that
 * higher program keys get rosters from higher bands. A bounds-checked cursor feeds the player
 * decoder, and the parser checks at the end that the table was used up exactly. Assignment reads
 * only the number of loaded rosters and relies on the parser's sort for index order to mean key
 * order.
 */
#include "engine/world/initial/template_rosters.hpp"

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>

#include "engine/internal_error.hpp"
#include "engine/world/embedded_tables.hpp"

namespace engine::world::initial {
namespace {

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t u8() {
    need(1);
    return bytes_[pos_++];
  }
  uint16_t u16() {
    need(2);
    // Low byte first whatever the host's byte order: the bytes 44, 1 read as 44 + 256 = 300.
    const auto value = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
    pos_ += 2;
    return value;
  }
  void skip(size_t n) {
    need(n);
    pos_ += n;
  }
  size_t position() const { return pos_; }

 private:
  void need(size_t n) const {
    // pos_ never passes the size, so this subtraction can't wrap, whereas pos_ + n could for a
    // huge n.
    if (bytes_.size() - pos_ < n)
      internal_error("initial roster length: the table ends at byte " +
                     std::to_string(bytes_.size()) + " before its last roster");
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

TemplatePlayer read_player(Reader& in) {
  TemplatePlayer player;
  player.class_year = in.u8();
  const uint8_t position = in.u8();
  const uint8_t potential = in.u8();
  if (position >= kPositionCount)
    internal_error("template position out of range: " + std::to_string(position));
  if (potential > grade_index(Grade::DMinus))
    internal_error("template potential out of range: " + std::to_string(potential));
  player.position = static_cast<Position>(position);
  player.potential = static_cast<Grade>(potential);
  // The position sets the record's length, 3 + 2 x 8 = 19 bytes for a hitter and 3 + 2 x 5 = 13
  // for a pitcher, so records can only be read in sequence.
  player.ratings.resize(rating_count(player.position));
  for (int32_t& rating : player.ratings) {
    rating = in.u16();
    if (rating < kRatingMin || rating > kRatingMax) internal_error("initial rating bounds");
  }
  if (player.class_year >= 4) internal_error("assertion failed: years < 4");
  return player;
}

}  // namespace

std::vector<TemplateRoster> parse_template_rosters(std::span<const uint8_t> table,
                                                   size_t roster_count) {
  Reader in(table);
  in.skip(8);
  std::vector<TemplateRoster> rosters(roster_count);
  for (TemplateRoster& roster : rosters) {
    roster.key = in.u8();
    roster.players.reserve(kTemplateRosterSize);
    for (size_t i = 0; i < kTemplateRosterSize; ++i) roster.players.push_back(read_player(in));
  }
  if (in.position() != table.size())
    internal_error("initial roster length: read " + std::to_string(in.position()) + " of " +
                   std::to_string(table.size()) + " bytes");
  if (rosters.empty()) internal_error("assertion failed: !rosters.is_empty()");
  std::stable_sort(rosters.begin(), rosters.end(),
                   [](const TemplateRoster& a, const TemplateRoster& b) { return a.key < b.key; });
  return rosters;
}

const std::vector<TemplateRoster>& load_template_rosters() {
  // A function-local static: concurrent first callers wait for the one initialisation.
  static const std::vector<TemplateRoster> rosters =
      parse_template_rosters(embedded_template_rosters());
  return rosters;
}

std::vector<size_t> assign_template_rosters(std::span<const uint8_t> keys, Rng& rng) {
  const size_t total = load_template_rosters().size();
  const size_t n = keys.size();

  std::vector<uint64_t> tie_break(n);
  for (uint64_t& r : tie_break) {
    // The high half gets its own statement because C++ leaves the order of two calls within one
    // expression open, and the draw order must be fixed.
    const uint64_t high = rng_next_u32(rng);
    r = (high << 32) | rng_next_u32(rng);
  }
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    // Equal keys are ordered by the random draw, and the index settles equal draws, so the order
    // is strict and total.
    return std::tie(keys[a], tie_break[a], a) < std::tie(keys[b], tie_break[b], b);
  });

  std::vector<size_t> assigned(n);
  for (size_t d = 0; d < n; ++d) {
    // With 1,860 rosters and 7 programs, d = 0 covers 0 to 264 and d = 6 covers 1594 to 1859.
    // Bands don't overlap unless programs outnumber rosters.
    const size_t lo = d * total / n;
    const size_t hi = (d + 1) * total / n;
    // With more programs than rosters lo can equal hi; the band then holds the single index lo.
    const size_t upper = std::min(std::max(hi, lo + 1) - 1, total - 1);
    assigned[order[d]] = static_cast<size_t>(
        rng_range_inclusive(rng, static_cast<int32_t>(lo), static_cast<int32_t>(upper)));
  }
  return assigned;
}

}  // namespace engine::world::initial
