#pragma once
// The "Record book" stories of every year, read from the season leaders of the eight tracked
// statistics. AppError::db on a failing read, and when a record holder's player or program row
// is gone.
#include "app/db/connection.hpp"
#include "engine/history/timeline_stories.hpp"

namespace app::history {

// By year; within a year in the order hr, h, rbi, sb, doubles, p_so, p_w, p_sv, then by break.
engine::history::RecordBookStories record_book_stories(db::Connection& connection);

}  // namespace app::history
