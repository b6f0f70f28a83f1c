/*
 * Turns a recruit's queue standing into cards and then into JSON. top_rivals looks up the program
 * ids in the snapshot and copies the texts, so a finished Place no longer depends on the snapshot;
 * write_place then works from the Place alone.
 */
#include "app/recruiting/place.hpp"

#include <algorithm>

#include "app/recruiting/position_writers.hpp"

namespace app::recruiting {

namespace {

constexpr std::size_t kCardsAhead = 3;

RivalCard card_of(const engine::recruiting::RecruitingSnapshot& snapshot,
                  const std::map<std::int64_t, std::int32_t>& open_slots, std::int64_t program_id) {
  const auto& program = snapshot.programs[snapshot.program_index(program_id)];
  auto open = open_slots.find(program_id);
  return {program.school, program.primary_color, program.secondary_color,
          open == open_slots.end() ? 0 : open->second};
}

}  // namespace

Place top_rivals(const engine::recruiting::RecruitingSnapshot& snapshot,
                 const std::map<std::int64_t, std::int32_t>& open_slots,
                 const engine::recruiting::QueueStanding& standing) {
  Place place;
  const std::size_t shown = std::min(kCardsAhead, standing.ahead.size());
  for (std::size_t i = 0; i < shown; ++i)
    place.ahead.push_back(card_of(snapshot, open_slots, standing.ahead[i]));
  if (standing.next) place.next = card_of(snapshot, open_slots, *standing.next);
  // Counted from the full list, not from the cards shown: with five programs ahead there are three
  // cards, and the place is 6.
  place.place = standing.ahead.size() + 1;
  place.out = standing.out;
  return place;
}

Json write_rival_card(const RivalCard& card) {
  Json json = Json::object();
  json["school"] = card.school;
  json["colors"] = write_colors(card.primary_color, card.secondary_color);
  json["open"] = card.open;
  return json;
}

Json write_place(const Place& place) {
  Json json = Json::object();
  json["place"] = place.place;
  json["out"] = place.out;
  // Set before the loop so that a program with nobody ahead of it still gets an empty array under
  // this key.
  json["ahead"] = Json::array();
  for (const RivalCard& card : place.ahead) json["ahead"].push_back(write_rival_card(card));
  json["next"] = place.next ? write_rival_card(*place.next) : Json(nullptr);
  return json;
}

}  // namespace app::recruiting
