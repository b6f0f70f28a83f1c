/*
 * Turns a ranked candidate into the face the interface shows, and that face into JSON.
 * build_face_context first groups the scope's seasons by player, so that many faces can be
 * detailed without scanning all seasons for each one. load_face_details then counts honours and
 * team success from those seasons, reads names and colours from the database and copies the
 * figures of the candidate. The write functions only format the finished face.
 */
#include "app/history/rushmore_face.hpp"

#include <array>
#include <utility>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/history/finish_field.hpp"
#include "app/recruiting/position_writers.hpp"
#include "engine/history/rushmore_carving.hpp"
#include "engine/parse_error.hpp"

namespace app::history {
namespace {

using engine::history::Finish;
using engine::history::RushmoreSeason;
using engine::stats::AwardKind;

// The honours shown, in order: national ones first; no national all-conference and no
// conference all-American.
constexpr std::array<std::pair<AwardKind, bool>, 12> kHonorOrder = {{
    {AwardKind::PlayerOfYear, true},
    {AwardKind::PitcherOfYear, true},
    {AwardKind::AllAmerican, true},
    {AwardKind::FreshmanOfYear, true},
    {AwardKind::GoldGlove, true},
    {AwardKind::SilverSlugger, true},
    {AwardKind::PlayerOfYear, false},
    {AwardKind::PitcherOfYear, false},
    {AwardKind::AllConference, false},
    {AwardKind::FreshmanOfYear, false},
    {AwardKind::GoldGlove, false},
    {AwardKind::SilverSlugger, false},
}};

// Matches on the conference or program recorded for that season, so a player who changed schools
// has only part of his seasons in a program's scope.
bool in_scope(const RushmoreSeason& season, const engine::history::Scope& scope) {
  switch (scope.kind) {
    case engine::history::ScopeKind::National:
      return true;
    case engine::history::ScopeKind::Conference:
      return season.conference_id == scope.id;
    case engine::history::ScopeKind::Program:
      return season.program_id == scope.id;
  }
  return false;
}

// Fills titles, omaha, best_finish and best_year from the player's seasons in scope. Without a
// qualifying season the face keeps its defaults: zero counts, Finish::None and no year.
void add_team_success(RushmoreFace& face, std::span<const RushmoreSeason* const> seasons) {
  const RushmoreSeason* best = nullptr;
  for (const RushmoreSeason* season : seasons) {
    // A season that doesn't qualify adds no team success, though its awards still count as honours
    // in load_face_details.
    if (!season->qualifying) continue;
    face.titles += season->finish == Finish::Champion;
    // This and the comparisons below use the order of the Finish values, which has to run from the
    // shallowest finish to the deepest.
    face.omaha += season->finish >= Finish::Cws;
    // A deeper finish wins, and a tie goes to the later year: equal finishes in 2031 and 2034 give
    // 2034, in whatever order the seasons come.
    if (!best || season->finish > best->finish ||
        (season->finish == best->finish && season->year >= best->year))
      best = season;
  }
  if (!best) return;
  face.best_finish = best->finish;
  if (best->finish >= Finish::Regional) face.best_year = best->year;
}

}  // namespace

FaceContext build_face_context(db::Connection& connection,
                               std::span<const engine::history::RushmoreSeason> seasons,
                               const engine::history::Scope& scope) {
  FaceContext context{&connection, {}};
  // Only addresses are kept, so the span's elements must not move while the context is in use; a
  // vector that grows would leave these pointers dangling.
  for (const RushmoreSeason& season : seasons)
    if (in_scope(season, scope)) context.seasons[season.player_id].push_back(&season);
  return context;
}

// The career figures come from the candidate unchanged, while honours and team success are counted
// afresh from the context. The carved year is passed through as given.
RushmoreFace load_face_details(const FaceContext& context,
                               const engine::history::RushmoreCandidate& candidate,
                               std::optional<std::int64_t> carved,
                               std::optional<std::int64_t> picked_by) {
  RushmoreFace face;
  // A player without seasons in the context isn't an error: he gets an empty span, and so no
  // honours and no team success.
  const auto found = context.seasons.find(candidate.player_id);
  const std::span<const RushmoreSeason* const> seasons =
      found == context.seasons.end() ? std::span<const RushmoreSeason* const>()
                                     : std::span<const RushmoreSeason* const>(found->second);
  // The outer loop fixes the order of the honours, whatever the order of the awards. Two national
  // Gold Gloves and one from the conference become two entries, with counts 2 and 1. The award's
  // team isn't compared, kinds with no award get no entry, and a pair absent from kHonorOrder
  // isn't shown.
  for (const auto& [kind, national] : kHonorOrder) {
    std::uint32_t count = 0;
    for (const RushmoreSeason* season : seasons)
      for (const engine::history::SeasonAward& award : season->awards)
        count += award.kind == kind && award.national == national;
    if (count > 0) face.honors.push_back({kind, national, count});
  }
  add_team_success(face, seasons);

  db::Connection& connection = *context.connection;
  // The two tables have no join condition; each is tied to its own id, so a missing row on either
  // side gives no result at all. The school is the candidate's program, not one read from the
  // player's row. In SQL a NULL town or state makes the whole joined hometown NULL.
  auto details = connection.cached(
      "SELECT p.first_name || ' ' || p.last_name, p.position, p.hometown || ', ' || p.home_state, "
      "g.school, g.primary_color, g.secondary_color FROM players p, programs g "
      "WHERE p.id = ?1 AND g.id = ?2");
  details->bind(1, candidate.player_id).bind(2, candidate.program_id);
  if (!details->step()) throw AppError::no_rows();
  face.name = db::strict_text(*details, 0);
  const std::string position = db::strict_text(*details, 1);
  const std::string hometown = details->column_text(2);
  face.school = db::strict_text(*details, 3);
  face.colors = {details->column_text(4), details->column_text(5)};
  if (picked_by) {
    auto coach =
        connection.cached("SELECT first_name || ' ' || last_name FROM coaches WHERE id = ?1");
    coach->bind(1, *picked_by);
    if (coach->step()) face.picked_by = db::strict_text(*coach, 0);
  }
  // Built from the name and hometown as well as the id, so a change to either gives the player
  // another key.
  face.face_key = std::to_string(candidate.player_id) + "|" + face.name + "|" + hometown;
  try {
    face.position = engine::parse_position(position);
  } catch (const engine::ParseError& error) {
    // Callers see an AppError with the parser's text instead of an engine exception.
    throw AppError::message(error.what());
  }
  face.player_id = candidate.player_id;
  face.program_id = candidate.program_id;
  face.first = candidate.first;
  face.last = candidate.last;
  face.seasons = candidate.seasons;
  face.war = candidate.war;
  face.score = candidate.score;
  // Judged anew from the candidate's figures, not read from the stored face.
  face.qualified = engine::history::qualifies_for_face(candidate);
  face.carved = carved;
  return face;
}

Json write_rushmore_face(const RushmoreFace& face) {
  Json object = Json::object();
  object["player_id"] = face.player_id;
  object["name"] = face.name;
  recruiting::write_position_field(object, "position", face.position);
  object["program_id"] = face.program_id;
  object["school"] = face.school;
  write_colors_field(object, face.colors);
  object["face_key"] = face.face_key;
  object["first"] = face.first;
  object["last"] = face.last;
  object["seasons"] = face.seasons;
  object["war"] = face.war;
  object["score"] = face.score;
  object["qualified"] = face.qualified;
  // Keeps the order of kHonorOrder; a player without honours gets an empty array.
  Json honors = Json::array();
  for (const FaceHonor& honor : face.honors) {
    Json entry = Json::object();
    write_award_kind_field(entry, honor.kind);
    entry["national"] = honor.national;
    entry["count"] = honor.count;
    honors.push_back(std::move(entry));
  }
  object["honors"] = std::move(honors);
  object["titles"] = face.titles;
  object["omaha"] = face.omaha;
  write_finish_field(object, "best_finish", face.best_finish);
  // The optional fields are assigned whether or not they hold a value, so their keys are present
  // in each face.
  object["best_year"] = or_null(face.best_year);
  object["carved"] = or_null(face.carved);
  object["picked_by"] = or_null(face.picked_by);
  return object;
}

Json write_face_list(const std::vector<RushmoreFace>& faces) {
  Json array = Json::array();
  for (const RushmoreFace& face : faces) array.push_back(write_rushmore_face(face));
  return array;
}

}  // namespace app::history
