/*
 * Reads the start of the -shm file and accepts it only when several checks agree: both header
 * copies are present and equal, version, initialised byte and page size match, and the stored
 * checksum is the one worked out here. Any failed check gives none, so a caller never sees a
 * partly believed header.
 */
#include "app/save/wal_index.hpp"

#include <bit>
#include <cstring>
#include <string_view>

#include "app/platform/file_io.hpp"
#include "app/save/wal_frames.hpp"

namespace app::save {
namespace {

// The header is written twice, in the byte order of the machine that wrote it.
constexpr std::size_t kIndexHeaderBytes = 48;
// The checksum covers bytes 0 to 39; its two words follow at 40 and 44, outside the summed range.
constexpr std::size_t kSummedBytes = 40;

// Copied with memcpy because the bytes carry no alignment promise for Number. The caller must keep
// `at` plus the size inside the view.
template <class Number>
Number native(std::string_view bytes, std::size_t at) {
  Number value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

}  // namespace

std::optional<WalIndexed> read_wal_index(const std::filesystem::path& shm,
                                         const std::uint32_t page_size) {
  const std::string bytes = platform::read_first_bytes(shm, 2 * kIndexHeaderBytes);
  if (bytes.size() < 2 * kIndexHeaderBytes) return std::nullopt;
  const std::string_view header = std::string_view(bytes).substr(0, kIndexHeaderBytes);
  // Copies that differ mean a header caught halfway through being written.
  if (header != std::string_view(bytes).substr(kIndexHeaderBytes)) return std::nullopt;
  // 65536 is kept as 1, as in the database header.
  const std::uint16_t size = page_size == 65536 ? 1 : static_cast<std::uint16_t>(page_size);
  const bool big = std::endian::native == std::endian::big;
  const WalSum sum = wal_sum({}, header.substr(0, kSummedBytes), big);
  if (native<std::uint32_t>(header, 0) != kWalVersion || header[12] != 1 ||
      native<std::uint16_t>(header, 14) != size ||
      sum != WalSum{native<std::uint32_t>(header, 40), native<std::uint32_t>(header, 44)})
    return std::nullopt;
  return WalIndexed{native<std::uint32_t>(header, 16), std::string(header.substr(32, 8))};
}

}  // namespace app::save
