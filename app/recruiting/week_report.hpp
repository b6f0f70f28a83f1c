#pragma once
// What the last closed recruiting week did for the player's program: its targets led before
// and after, its pitches of the week, the races where the programs ahead of it changed, and
// the rivals that pitched its targets. Only reads.
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "engine/position.hpp"

namespace app::recruiting {

struct SchoolCard {
  std::string school;
  std::string primary_color;
  std::string secondary_color;
};

struct WeekMove {
  std::int64_t recruit_id = 0;
  std::string name;
  engine::Position position = engine::Position::C;
  std::uint8_t stars = 0;
  std::uint64_t before = 0;           // 1 + programs ahead before the week
  std::uint64_t after = 0;            // 1 + programs ahead now
  std::vector<SchoolCard> passed_by;  // at most three, the highest scores now first
  std::uint64_t passed = 0;
};

struct WeekRival {
  SchoolCard card;
  std::uint32_t pitches = 0;  // at the player's targets in the week
};

struct RecruitingWeekReport {
  std::int32_t week = 0;
  std::uint32_t targets = 0;
  std::uint32_t leading_before = 0;
  std::uint32_t leading_after = 0;
  std::uint32_t open_slots = 0;
  std::uint32_t pitches = 0;
  std::int32_t gained = 0;
  std::uint32_t busts = 0;
  std::vector<WeekMove> moves;
  std::vector<WeekRival> rivals;  // at most five
  std::uint32_t rival_pitches = 0;
};

// Lead lost, lead taken, fell back, then the rest; more stars first, then the better place now;
// equal moves keep their order.
void sort_week_moves(std::vector<WeekMove>& moves);

// "no recruiting week to report" unless recruiting week 2 to 5 of the recruiting phase, then
// "choose a program first". Failures: AppError::db.
RecruitingWeekReport recruiting_week_report(db::Connection& connection);

Json recruiting_week_report_json(const RecruitingWeekReport& report);

}  // namespace app::recruiting
