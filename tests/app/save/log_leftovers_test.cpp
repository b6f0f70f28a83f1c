// What a kill leaves in the save's own log past its last commit: frames of a write that never
// committed, which the next sitting's commit writes over in part, and a frame whose header was
// written but not its page. SQLite ends its replay there, as it should, and none of it is damage;
// a committed frame damaged with commits past it still is.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>

#include "tests/app/save/foreign_companions_fixture.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using test::commit;
using test::ForeignCompanions;
using test::frame_at;

class LogLeftovers : public ForeignCompanions {
 public:
  // A large write is cut short by a kill once its pages spilled into the log; the next sitting
  // commits a shorter one over the start of what it left, and is killed too.
  void leave_killed_write_written_over(const std::string& id) {
    const int cut = test::kill_game_in(id, [](db::Connection& connection) {
      commit(connection, "UPDATE game SET name = 'Phase'");
      connection.exec("PRAGMA cache_size = 10");
      connection.exec("BEGIN");
      connection.exec(test::kFill);
    });
    ASSERT_TRUE(WIFSIGNALED(cut)) << cut;
    ASSERT_GT(fs::file_size(save(id).string() + "-wal"), frame_at(20)) << "its pages spilled";
    const int day = test::kill_game_in(
        id, [](db::Connection& connection) { commit(connection, "UPDATE game SET name = 'Day'"); });
    ASSERT_TRUE(WIFSIGNALED(day)) << day;
  }

  // The game writes two rounds of the log (leave_two_rounds) and is killed as it writes a third
  // rename: the frame's header is written over the round before's frame 3, its page not yet,
  // nor the log's index (the -shm) that records the commit.
  void leave_torn_frame(const std::string& id) {
    const fs::path wal = save(id).string() + "-wal", shm = save(id).string() + "-shm";
    const fs::path wal_before = wal.string() + ".before", shm_before = shm.string() + ".before";
    std::string bytes = test::leave_two_rounds(wal, id, [&](db::Connection& connection) {
      fs::copy_file(wal, wal_before);
      fs::copy_file(shm, shm_before);
      connection.exec("UPDATE game SET name = 'b3'");
    });
    const std::string before = platform::read_text_file(wal_before).value_or("");
    ASSERT_EQ(bytes.size(), frame_at(6)) << "one frame a change";
    ASSERT_EQ(before.size(), bytes.size());
    bytes.replace(frame_at(3) + 24, 4096, before.substr(frame_at(3) + 24, 4096));
    test::write_file(wal, bytes);
    fs::rename(shm_before, shm);
    fs::remove(wal_before);
  }
};

TEST_F(LogLeftovers, WhatAKillLeavesPastTheLastCommitIsNotDamage) {
  struct Case {
    const char* what;
    void (LogLeftovers::*leave)(const std::string& id);
    const char* replayed;
  } cases[] = {
      {"a killed write's frames past a shorter commit written over them",
       &LogLeftovers::leave_killed_write_written_over, "Day"},
      {"a frame whose header was written but not its page", &LogLeftovers::leave_torn_frame, "b2"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string id = "left-" + std::to_string(++n);
    make_played_save(id, "Before");
    (this->*c.leave)(id);
    const fs::path wal = save(id).string() + "-wal";
    const auto bytes = platform::read_text_file(wal);
    ASSERT_TRUE(bytes);

    expect_opened(id, wal, *bytes, c.replayed, nullptr);
  }
}

// The damage spoils more than a byte, and the menu has read the saves first, which rebuilds the
// log's index from the log as SQLite reads it: the commit past the damaged frame is what tells.
TEST_F(LogLeftovers, ACommittedFrameDamagedWithACommitPastItIsKeptAside) {
  const std::string id = "damaged";
  make_played_save(id, "Before");
  const fs::path wal = save(id).string() + "-wal";
  std::string bytes = test::leave_two_rounds(wal, id);
  ASSERT_EQ(bytes.size(), frame_at(6)) << "one frame a change";
  for (std::size_t at = frame_at(1) + 24 + 512; at < frame_at(1) + 24 + 1024; ++at)
    bytes[at] ^= 0x5A;
  test::write_file(wal, bytes);
  EXPECT_EQ(listed()[id], "a5");

  expect_opened(id, wal, bytes, "a5",
                "frame 1 of 5 fails its check, so it and the frames after it are not replayed");
}

}  // namespace
}  // namespace app
