#include "app/save/wal_frames.hpp"

#include <fstream>

namespace app::save {
namespace {

std::uint32_t word(std::string_view bytes, std::size_t at, bool big) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (big ? 24 - 8 * i : 8 * i);
  return value;
}

// SQLite's variable-length integer at `at`, moving `at` past it; none past the end.
std::optional<std::uint64_t> varint(std::string_view bytes, std::size_t& at) {
  std::uint64_t value = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= bytes.size()) return std::nullopt;
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    if (i == 8) return (value << 8) | byte;
    value = (value << 7) | (byte & 0x7F);
    if ((byte & 0x80) == 0) return value;
  }
  return value;
}

// The integer of serial type `type` at `at`, moving `at` past it; none for another kind.
std::optional<std::int64_t> integer(std::string_view bytes, std::uint64_t type, std::size_t& at) {
  static constexpr std::size_t kWidths[] = {0, 1, 2, 3, 4, 6, 8};
  if (type == 0 || type == 8) return 0;
  if (type == 9) return 1;
  if (type > 6 || at + kWidths[type] > bytes.size()) return std::nullopt;
  const std::size_t width = kWidths[type];
  std::uint64_t value = static_cast<unsigned char>(bytes[at]) >= 0x80 ? ~std::uint64_t{0} : 0;
  for (std::size_t i = 0; i < width; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  at += width;
  return static_cast<std::int64_t>(value);
}

}  // namespace

std::uint32_t big_endian(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

WalSum wal_sum(WalSum before, std::string_view bytes, bool big) {
  for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
    before.first += word(bytes, i, big) + before.second;
    before.second += word(bytes, i + 4, big) + before.first;
  }
  return before;
}

WalSum stored_wal_sum(std::string_view bytes, std::size_t at) {
  return {big_endian(bytes, at, 4), big_endian(bytes, at + 4, 4)};
}

bool wal_header_fits(std::string_view header, const std::uint32_t page_size) {
  return header.size() >= kWalHeaderBytes && (big_endian(header, 0, 4) | 1) == (kWalMagic | 1) &&
         big_endian(header, 4, 4) == kWalVersion && big_endian(header, 8, 4) == page_size;
}

namespace {

// One frame of the log read at a time, each summed on from the one before.
class FrameReader {
 public:
  FrameReader(std::ifstream& file, std::size_t frame_bytes, std::string_view salts, bool big)
      : file_(file), frame_(frame_bytes, '\0'), salts_(salts), big_(big) {}

  bool next() { return static_cast<bool>(file_.read(frame_.data(), std::ssize(frame_))); }
  std::string_view bytes() const { return frame_; }
  std::string_view image() const { return bytes().substr(kWalFrameHeaderBytes); }
  std::uint32_t page() const { return big_endian(bytes(), 0, 4); }
  bool commit() const { return big_endian(bytes(), 4, 4) != 0; }
  bool own_salts() const { return bytes().substr(8, 8) == salts_; }
  WalSum stored() const { return stored_wal_sum(bytes(), 16); }
  // Chained from the sum computed before, never from the one a frame stores.
  WalSum sum(WalSum before) const {
    return wal_sum(wal_sum(before, bytes().substr(0, 8), big_), image(), big_);
  }

 private:
  std::ifstream& file_;
  std::string frame_;
  std::string_view salts_;
  bool big_;
};

// Whether the frames after the one read chain on from its stored sum, as the round's, to a
// commit: the frames of a transaction written whole around a frame damaged since.
bool commits_past(FrameReader& frames) {
  WalSum chain = frames.stored();
  while (frames.next()) {
    if (!frames.own_salts() || frames.page() == 0 || frames.sum(chain) != frames.stored())
      return false;
    if (frames.commit()) return true;
    chain = frames.stored();
  }
  return false;
}

}  // namespace

WalWalk walk_wal(const std::filesystem::path& wal, const std::uint32_t page_size,
                 const std::function<void(const WalFrame&)>& visit) {
  WalWalk walk;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(wal, error);
  const std::size_t frame_bytes = kWalFrameHeaderBytes + page_size;
  if (error || size < kWalHeaderBytes) return walk;
  walk.whole = static_cast<std::size_t>((size - kWalHeaderBytes) / frame_bytes);
  std::ifstream file(wal, std::ios::binary);
  std::string header(kWalHeaderBytes, '\0');
  if (!file.read(header.data(), static_cast<std::streamsize>(header.size())) ||
      !wal_header_fits(header, page_size))
    return walk;
  const bool big = (big_endian(header, 0, 4) & 1) != 0;
  walk.salts = header.substr(16, 8);
  WalSum chain = wal_sum({}, std::string_view(header).substr(0, 24), big);
  if (chain != stored_wal_sum(header, 24)) {
    // SQLite writes the header whole in one write.
    if (walk.whole > 0) walk.stopped = 0;
    walk.damaged = walk.stopped.has_value();
    return walk;
  }
  FrameReader frames(file, frame_bytes, walk.salts, big);
  while (frames.next()) {
    const WalSum sum = frames.sum(chain);
    const bool own_salts = frames.own_salts(), chains = sum == frames.stored();
    if (!own_salts || !chains || frames.page() == 0) {
      // A frame an earlier round left carries that round's salts and chains from its sums. The
      // salts are written with the checksum, so one that chains on without them is damaged.
      if (own_salts || chains) {
        walk.stopped = walk.sound + 1;
        walk.damaged = chains || frames.page() == 0 || commits_past(frames);
      }
      break;
    }
    chain = sum;
    ++walk.sound;
    if (visit) visit({frames.page(), frames.commit(), frames.image()});
  }
  return walk;
}

std::optional<std::vector<std::int64_t>> leaf_row_integers(std::string_view page,
                                                           const std::int64_t rowid) {
  constexpr unsigned char kTableLeaf = 0x0D;
  if (page.size() < 8 || static_cast<unsigned char>(page[0]) != kTableLeaf) return std::nullopt;
  const std::uint32_t cells = big_endian(page, 3, 2);
  for (std::uint32_t cell = 0; cell < cells; ++cell) {
    if (8 + 2 * (cell + 1) > page.size()) return std::nullopt;
    std::size_t at = big_endian(page, 8 + 2 * cell, 2);
    const auto length = varint(page, at);
    const auto id = varint(page, at);
    if (!length || !id) return std::nullopt;
    if (static_cast<std::int64_t>(*id) != rowid) continue;
    // A payload longer than the page keeps spills to overflow pages, which no image here holds.
    if (*length > page.size() - at) return std::nullopt;
    const std::string_view record = page.substr(at, *length);
    std::size_t header_at = 0;
    const auto header_size = varint(record, header_at);
    if (!header_size || *header_size > record.size()) return std::nullopt;
    std::size_t value_at = *header_size;
    std::vector<std::int64_t> columns;
    while (header_at < *header_size) {
      const auto type = varint(record, header_at);
      if (!type) return std::nullopt;
      const auto value = integer(record, *type, value_at);
      if (!value) return std::nullopt;
      columns.push_back(*value);
    }
    return columns;
  }
  return std::nullopt;
}

}  // namespace app::save
