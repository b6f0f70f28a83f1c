/*
 * Deals a pitch, stores its result and builds its view. start_pitch only reads: after its checks
 * it deals from a generator derived from the seed, year, week and recruit, and the returned
 * OpenPitch carries that generator on for the later cards. record_pitch ignores a pitch that is
 * still open or already stored, so a command can call it after each card. pitch_view works at any
 * stage.
 */
#include "app/recruiting/pitch_desk.hpp"

#include <algorithm>

#include "app/budget/staff_store.hpp"
#include "app/error.hpp"
#include "app/recruiting/class_store.hpp"
#include "app/recruiting/kept_across_write.hpp"
#include "app/recruiting/pitches_store.hpp"
#include "app/recruiting/pitching_week.hpp"
#include "app/recruiting/recruit_favorites_store.hpp"
#include "app/recruiting/staff_capacity.hpp"
#include "app/world/programs_store.hpp"

namespace app::recruiting {
namespace {

namespace rec = engine::recruiting;

Json range_json(const rec::IntRange& range) { return Json{{"min", range.min}, {"max", range.max}}; }

Json card_json(const rec::PitchCard& card) {
  return Json{{"cost", range_json(card.cost)}, {"effect", range_json(card.effect)}};
}

}  // namespace

// The numbers enter the derivation in this order; changing the order or the tag would change the
// hands a save deals.
engine::Rng pitch_stream(std::int64_t seed, std::int64_t year, std::int64_t week,
                         std::int64_t recruit_id) {
  return engine::derive_stream(static_cast<std::uint64_t>(seed), engine::kTagPitchHand,
                               {static_cast<std::uint64_t>(year), static_cast<std::uint64_t>(week),
                                static_cast<std::uint64_t>(recruit_id)});
}

OpenPitch start_pitch(db::Connection& connection, std::int64_t recruit_id, std::int64_t coach_id) {
  const auto [game, week] = require_pitching_week(connection);
  const std::int64_t program_id = save::require_program(game);
  const std::optional<budget::CoachPost> coach = budget::load_coach_post(connection, coach_id);
  if (!coach) throw AppError::fixed("no such coach");
  if (coach->program_id != program_id) throw AppError::fixed("that coach isn't on your staff");
  const auto rating =
      static_cast<std::uint8_t>(std::clamp<std::int64_t>(coach->recruiting, 0, 100));
  // Only recorded pitches count as used, so one still being played is not included; pitch_auto
  // refuses to deal while one is open. With an allowance of 3, the third pitch passes at 2 used
  // and a fourth is refused at 3.
  if (coach_pitches_used(connection, game.year, week, coach_id) >=
      coach_weekly_pitches(connection, program_id, rating, coach->role))
    throw AppError::fixed("that coach has no pitches left this week");
  const std::optional<std::uint8_t> stars =
      recruit_stars_in_class(connection, recruit_id, game.year);
  if (!stars) throw AppError::fixed("not a recruit in this class");
  const std::int64_t prestige = world::program_prestige(connection, program_id);
  // Asked for the recruit and the program, not the coach, so a second coach on the same staff
  // can't pitch him again this week.
  if (pitched_this_week(connection, game.year, week, recruit_id, program_id))
    throw AppError::fixed("already pitched this week");

  rec::PitchParams params;
  params.prestige_multiplier = rec::star_prestige_multiplier(*stars, prestige);
  OpenPitch pitch;
  // The generator is stored before the deal and advanced in place. Dealing from a copy would make
  // the later card draws repeat those of the hand.
  pitch.rng = pitch_stream(game.seed, game.year, week, recruit_id);
  pitch.pitch = rec::deal_pitch(rating, params, pitch.rng);
  pitch.recruit_id = recruit_id;
  pitch.coach_id = coach_id;
  // The year and week of the deal are kept because record_pitch files the row under them.
  pitch.year = game.year;
  pitch.week = static_cast<std::uint32_t>(week);
  return pitch;
}

void record_pitch(OpenPitch& pitch, db::Connection& connection, std::int64_t program_id) {
  const std::optional<std::int32_t> result = rec::pitch_result(pitch.pitch);
  if (!result || pitch.recorded) return;
  // Taken before the transaction opens, while the kept snapshot still matches the rows.
  const KeptAcrossWrite kept(connection);
  db::Transaction transaction(connection);
  // The last value tells a bust, whose gain is 0, from another pitch that ended at 0.
  insert_pitch(transaction, {pitch.year, pitch.week, pitch.recruit_id, program_id, pitch.coach_id,
                             *result, pitch.pitch.status == rec::PitchStatus::Busted});
  add_favorite(transaction, pitch.recruit_id);
  transaction.commit();
  pitch.recorded = true;
  // Runs only after the commit, so a failed write never adds its gain to the kept snapshot.
  kept.keep_with_pitch(connection, pitch.recruit_id, program_id, *result);
}

Json pitch_view(const OpenPitch& open) {
  const rec::Pitch& pitch = open.pitch;
  Json view = Json::object();
  view["recruit_id"] = open.recruit_id;
  view["coach_id"] = open.coach_id;
  view["budget"] = pitch.budget;
  view["remaining"] = pitch.remaining;
  view["gained"] = pitch.gained;
  view["status"] = rec::pitch_status_text(pitch.status);
  if (pitch.status == rec::PitchStatus::Open) {
    view["hand"] = Json::array();
    for (const rec::PitchCard& card : pitch.hand) view["hand"].push_back(card_json(card));
  } else {
    // Written as null, so the key is there in every status.
    view["hand"] = nullptr;
  }
  view["plays"] = Json::array();
  // Each play shows the card's ranges beside the single cost and effect it came to.
  for (const rec::Play& play : pitch.plays) {
    view["plays"].push_back(
        Json{{"card", card_json(play.card)}, {"cost", play.cost}, {"effect", play.effect}});
  }
  const std::optional<std::int32_t> result = rec::pitch_result(pitch);
  view["result"] = result ? Json(*result) : Json(nullptr);
  return view;
}

}  // namespace app::recruiting
