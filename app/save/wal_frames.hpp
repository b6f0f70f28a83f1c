#pragma once
// A save's -wal read as SQLite replays it: the header's salts and checksum, the frames of the
// log's current round chained from it, and the rows a table's page image holds.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::save {

inline constexpr std::size_t kWalHeaderBytes = 32;
inline constexpr std::size_t kWalFrameHeaderBytes = 24;

std::uint32_t big_endian(std::string_view bytes, std::size_t at, std::size_t width);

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

// The images of page `page` that SQLite replays from the log `wal` of a save of `page_size`, in
// log order: frames that carry the header's salts and whose checksums chain from the header, up
// to the last frame that ends a commit. None when the header fails its check.
std::vector<std::string> replayed_wal_images(const std::filesystem::path& wal,
                                             std::uint32_t page_size, std::uint32_t page);

// The columns of the row `rowid` in `page`, the image of a table's leaf page (not page 1), each
// an integer (NULL reads 0); none when the page is no such leaf, the row isn't there or a column
// holds another kind of value.
std::optional<std::vector<std::int64_t>> leaf_row_integers(std::string_view page,
                                                           std::int64_t rowid);

}  // namespace app::save
