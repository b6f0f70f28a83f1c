#pragma once
// A program's rostered players with their growth of the current year, taken apart where the
// growth factors were recorded, and the program's development inputs; and one player's
// overall season by season. Reads only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "engine/growth_breakdown.hpp"
#include "engine/position.hpp"

namespace app::profile {

struct RatingChange {
  std::string_view name;
  std::int32_t before = 0;
  std::int32_t after = 0;
};

struct DevelopmentEntry {
  std::int64_t player_id = 0;
  std::string name;
  engine::Position position = engine::Position::DesignatedHitter;  // DH when unreadable
  std::string class_label;
  std::string potential;  // as stored
  std::int32_t ovr_before = 0;
  std::int32_t ovr_after = 0;
  double expected = 0.0;
  std::vector<RatingChange> ratings;  // empty when either list cannot be read
  std::optional<engine::GrowthBreakdown> factors;
};

struct FacilityEffect {
  std::uint8_t level = 0;
  double multiplier = 1.0;
};

struct DevelopmentInputs {
  std::int32_t staff_rating = 0;
  std::int64_t budget = 0;
  engine::StaffBudget multipliers;
  std::optional<FacilityEffect> indoor;      // of the last hitter's row
  std::optional<FacilityEffect> dev_center;  // of the last pitcher's row
};

struct DevelopmentReport {
  std::vector<DevelopmentEntry> players;  // largest gain first, then by player id
  std::optional<DevelopmentInputs> program;
};

// The class in a development year: years since high school 0 "FR" ... 3 and 4 "SR", else "--".
std::string_view development_class(std::int64_t year, std::int64_t hs_class);

// An unknown program gives an empty report. A value out of its field's range, a failure of the
// training gains or of any query is AppError::db.
DevelopmentReport load_development_report(db::Connection& connection, std::int64_t program_id,
                                          std::int64_t year);

Json development_report_json(const DevelopmentReport& report);

struct OverallYear {
  std::int64_t year = 0;
  std::int32_t ovr = 0;
};

// The first row's year with its ovr_before, then each row's year + 1 with its ovr_after.
std::vector<OverallYear> load_player_history(db::Connection& connection, std::int64_t player_id);

}  // namespace app::profile
