// Where the save's own log ends for SQLite, and so what the open replays: at the first frame whose
// salts or checksum break, whatever follows. A break in a frame written for the log's round is
// damage, and the whole log is kept aside as a copy; the round's plain end is not.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <string>

#include "tests/app/save/foreign_companions_fixture.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using test::ForeignCompanions;
using test::frame_at;
using test::kFrameBytes;
using test::leave_two_rounds;

TEST_F(ForeignCompanions, TheOwnLogEndsAtItsFirstBrokenFrameWhateverFollows) {
  struct Case {
    const char* what;
    void (*damage)(std::string& bytes);
    const char* replayed;  // the name the open save reads
    const char* kept;      // the logged reason of the copy kept aside, or none
  } cases[] = {
      // The salts are outside the checksum: the frame still chains on from the one before, so it
      // was written for this round.
      {"a salt byte of the round's second frame",
       [](std::string& bytes) { bytes[frame_at(2) + 8] ^= 0x01; }, "b1",
       "frame 2 of 5 fails its check, so it and the frames after it are not replayed"},
      // Frame 3 ends the round; what lies past it is never read, even frames that carry the
      // round's salts.
      {"copies of the round's frames after the round before's",
       [](std::string& bytes) {
         bytes.replace(frame_at(4), 2 * kFrameBytes, bytes.substr(frame_at(1), 2 * kFrameBytes));
       },
       "b2", nullptr},
      // The next frame's stored sum chains on from this one's stored sum, not from the sum its
      // damaged bytes give: the log ends at the damaged frame.
      {"a page byte of the round's first frame",
       [](std::string& bytes) { bytes[frame_at(1) + 24 + 100] ^= 0x10; }, "a5",
       "frame 1 of 5 fails its check, so it and the frames after it are not replayed"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string id = "ends-" + std::to_string(++n);
    test::make_fixture_save(save(id), "preseason", 10, "Before");
    const fs::path wal = save(id).string() + "-wal";
    std::string bytes = leave_two_rounds(wal, id);
    ASSERT_EQ(bytes.size(), frame_at(6)) << "one frame a change";
    c.damage(bytes);
    {
      std::ofstream damaged(wal, std::ios::binary | std::ios::trunc);
      damaged << bytes;
    }

    expect_opened(id, wal, bytes, c.replayed, c.kept);
  }
}

// Each sitting that opens the save and ends without closing it (a kill) finds the damaged log
// again: the copy kept at the first open is the one copy, and the log tells it once.
TEST_F(ForeignCompanions, TheSameDamageIsKeptAndToldOnceHoweverOftenTheSaveOpens) {
  struct Case {
    const char* what;
    std::size_t at;  // the damaged byte
    const char* replayed;
    const char* told;
  } cases[] = {
      {"a page byte of the round's first frame", frame_at(1) + 24 + 100, "a5",
       "frame 1 of 5 fails its check"},
      {"the log header's checksum", 24, "a5", "the log's header fails its check"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string id = "again-" + std::to_string(++n);
    test::make_fixture_save(save(id), "preseason", 10, "Before");
    const fs::path wal = save(id).string() + "-wal";
    std::string bytes = leave_two_rounds(wal, id);
    ASSERT_EQ(bytes.size(), frame_at(6)) << "one frame a change";
    bytes[c.at] ^= 0x10;
    test::write_file(wal, bytes);
    for (int sitting = 0; sitting < 3; ++sitting)
      ASSERT_TRUE(WIFSIGNALED(test::kill_game_in(id, [](db::Connection&) {})));

    expect_opened(id, wal, bytes, c.replayed, c.told);
    EXPECT_FALSE(fs::exists(wal.string() + ".set-aside-2"));
    const std::string line = "kept a copy of " + wal.string() + " as ";
    const std::string all = log();
    std::size_t told = 0;
    for (auto at = all.find(line); at != std::string::npos; at = all.find(line, at + 1)) ++told;
    EXPECT_EQ(told, 1u) << all;
  }
}

}  // namespace
}  // namespace app
