#pragma once
// The SQL of the facilities and projects tables. Readers skip rows whose kind text is none of
// the five kinds; a stored level outside 0-255 is a damaged row. Failures are AppError::db.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/finance/facility.hpp"
#include "engine/finance/facility_view.hpp"

namespace app::budget {

using FacilityLevels = std::array<engine::finance::FacilityLevel, 5>;
using AgedFacilities = std::array<engine::finance::AgedFacility, 5>;

// The program's five (kind, level) pairs in kind order; a kind without a row has level 0.
FacilityLevels load_facility_levels(db::Connection& connection, std::int64_t program_id);

// The program's facility rows ordered by their stored kind text (clubhouse, dev_center, field,
// indoor, stadium); rows of an unknown kind are skipped.
std::vector<engine::finance::FacilityLevel> load_facility_rows(db::Connection& connection,
                                                               std::int64_t program_id);

// Program id -> its (kind, level) rows ordered by kind text; rows of an unknown kind are
// skipped and a program without rows is absent.
std::unordered_map<std::int64_t, std::vector<engine::finance::FacilityLevel>>
load_facility_level_map(db::Connection& connection);

// The program's five facilities seen from `year` (age = year - opened_year), in kind order;
// a kind without a row has level 0 and age 0.
AgedFacilities load_facilities(db::Connection& connection, std::int64_t program_id,
                               std::int64_t year);

// The kinds of the program's unfinished projects, in query order.
std::vector<engine::finance::FacilityKind> load_open_projects(db::Connection& connection,
                                                              std::int64_t program_id);

// The program's unfinished projects, ordered by id; rows of an unknown kind are skipped.
std::vector<engine::finance::OpenProject> load_open_project_rows(db::Connection& connection,
                                                                 std::int64_t program_id);

// The program's finished upgrades (renovations left out), ordered by id; rows of an unknown kind
// are skipped.
std::vector<engine::finance::FinishedUpgrade> load_finished_upgrades(db::Connection& connection,
                                                                     std::int64_t program_id);

// Whether the save has any facility row.
bool has_facilities(db::Connection& connection);

void insert_facility(db::Transaction& transaction, std::int64_t program_id,
                     engine::finance::FacilityKind kind, std::int64_t level,
                     std::int64_t opened_year);

struct NewProject {
  std::int64_t program_id = 0;
  engine::finance::FacilityKind kind = engine::finance::FacilityKind::Stadium;
  std::int64_t to_level = 0;
  std::int64_t cost = 0;
  std::int64_t started_year = 0;
  std::int64_t ready_year = 0;
  bool renovation = false;
};

void insert_project(db::Transaction& transaction, const NewProject& project);

// Every facility with an open project ready by `year` takes the highest level those projects
// reach and opens anew in `year`; then those projects are marked done.
void finish_ready_projects(db::Transaction& transaction, std::int64_t year);

// Every facility above level 0, without an open project, whose age in `year` reached
// kDecayAge + kYearsBetweenDecays loses one level and is aged kDecayAge.
void decay_neglected_facilities(db::Transaction& transaction, std::int64_t year);

}  // namespace app::budget
