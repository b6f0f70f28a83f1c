/*
 * Checks that write_finish_field adds a finish as lower-case text under whatever key the caller
 * passes and leaves the fields already there in place.
 */
#include "app/history/finish_field.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(FinishField, WritesTheTextUnderTheCallersKey) {
  Json season = Json::object();
  season["year"] = 2027;
  history::write_finish_field(season, "finish", engine::history::Finish::Cws);
  history::write_finish_field(season, "best", engine::history::Finish::None);
  // The exact string also fixes the key order, which is that of insertion and not alphabetical.
  EXPECT_EQ(season.dump(), R"({"year":2027,"finish":"cws","best":"none"})");
  Json face = Json::object();
  history::write_finish_field(face, "best_finish", engine::history::Finish::Champion);
  EXPECT_EQ(face.dump(), R"({"best_finish":"champion"})");
}

}  // namespace
}  // namespace app
