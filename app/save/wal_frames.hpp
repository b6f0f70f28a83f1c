#pragma once
// A save's -wal read as SQLite replays it: the header's salts and checksum, the frames of the
// log's current round chained from it, and the rows a table's page image holds.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::save {

inline constexpr std::size_t kWalHeaderBytes = 32;
inline constexpr std::size_t kWalFrameHeaderBytes = 24;
// The low bit of the log's magic number tells its checksums' byte order.
inline constexpr std::uint32_t kWalMagic = 0x377f0682;
inline constexpr std::uint32_t kWalVersion = 3007000;

std::uint32_t big_endian(std::string_view bytes, std::size_t at, std::size_t width);

// Whether `header` starts as a log of a save of `page_size`: the magic number, version and page
// size (its checksum aside).
bool wal_header_fits(std::string_view header, std::uint32_t page_size);

// A WAL checksum: pairs of 32-bit words, in the byte order the log's magic number gives, summed
// on from the sum before.
struct WalSum {
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  bool operator==(const WalSum&) const = default;
};

WalSum wal_sum(WalSum before, std::string_view bytes, bool big);

// The checksum stored at `at` (a header's or a frame's).
WalSum stored_wal_sum(std::string_view bytes, std::size_t at);

// One frame of a log's round, as walk_wal hands it on: its page number, whether it ends a commit
// (it gives the database's size after it) and the page's bytes, valid during the visit only.
struct WalFrame {
  std::uint32_t page = 0;
  bool commit = false;
  std::string_view image;
};

// Where a walk of a log ended.
struct WalWalk {
  std::size_t sound = 0;  // frames of the log's round, committed or not
  std::size_t whole = 0;  // whole frames the file holds, of this round or earlier ones
  // Where the round stops at a frame written for it (1 for the first frame, 0 for the header):
  // one that carries the round's salts, or chains on from the frame before all the same, but
  // fails its check; or a header that fails its checksum with frames after it. None when the
  // round ends at the file's end or at a frame an earlier round left, whose salts and checksum
  // chain are that round's. A kill leaves such a frame too: one of a write it cut short, whose
  // page was never written or the frames it chained from were written over since.
  std::optional<std::size_t> stopped;
  // Whether the log itself shows that stop to be damage, which a kill never leaves: a header
  // that fails its checksum; a frame that chains on but lost its salts or page number; or one
  // past which frames of the round chain on from its stored sum to a commit, which no write a
  // kill cut short has made.
  bool damaged = false;
  std::string salts;  // the round's, as the log's header holds them
};

// Walks the log `wal` of a save of `page_size` as SQLite replays it. The header must carry the
// log's magic number, version and the page size, and its checksum; each frame after it must
// carry the header's salts, a page number and a checksum chained from the sum computed over the
// header and the frames before, in the byte order the magic number gives. The round ends at the
// first frame that breaks one of these. `visit` sees each frame of the round in log order, before
// the walk knows whether a later frame commits it; only frames up to the last commit are
// replayed. A log that can't be read walks as an empty one.
WalWalk walk_wal(const std::filesystem::path& wal, std::uint32_t page_size,
                 const std::function<void(const WalFrame&)>& visit = {});

// The columns of the row `rowid` in `page`, the image of a table's leaf page (not page 1), each
// an integer (NULL reads 0); none when the page is no such leaf, the row isn't there or a column
// holds another kind of value.
std::optional<std::vector<std::int64_t>> leaf_row_integers(std::string_view page,
                                                           std::int64_t rowid);

}  // namespace app::save
