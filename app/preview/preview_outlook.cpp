/*
 * Writes a few English sentences about a team from its season preview. build_outlook opens with
 * the poll sentence and adds each other one only when its data is there and passes its thresholds,
 * so the result holds one to five sentences in a fixed order. It only reads the preview, whose
 * fields must be filled beforehand.
 */
#include "app/preview/preview_outlook.hpp"

#include <cctype>
#include <cstdio>

#include "engine/numeric.hpp"

namespace app::preview {
namespace {

std::string lower(std::string text) {
  // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string poll_sentence(const SeasonPreview& p) {
  // Only ranks up to 25 are named; 26 reads as unranked, just like no rank at all.
  const std::string poll = p.poll_rank && *p.poll_rank < 26
                               ? "No. " + std::to_string(*p.poll_rank) + " in the preseason poll"
                               : std::string("Unranked in the preseason poll");
  return poll + ", picked " + ordinal(p.conf_poll_rank) + " in the " + p.conference + ".";
}

std::optional<std::string> unit_sentence(const std::vector<UnitRank>& units) {
  if (units.empty()) return std::nullopt;
  const UnitRank* best = &units.front();
  const UnitRank* worst = &units.front();
  for (const UnitRank& unit : units) {
    // On a tie the first unit stays the best while the last becomes the worst, so two or more
    // units with equal ranks still give two different ones.
    if (unit.national < best->national) best = &unit;
    if (unit.national >= worst->national) worst = &unit;
  }
  const std::string best_text = "The " + lower(best->label) + " ranks " + ordinal(best->national);
  // Best 10th and worst 80th names the best alone; 10th and 150th names both; 60th and 250th names
  // the worst alone; 60th and 180th gives no sentence.
  if (best->national <= 25 && worst->national <= 100) return best_text + " nationally.";
  if (best->national <= 25)
    return best_text + " nationally; the " + lower(worst->label) + ", " + ordinal(worst->national) +
           ".";
  if (worst->national >= 201)
    return "The " + lower(worst->label) + " ranks " + ordinal(worst->national) + " nationally.";
  return std::nullopt;
}

std::optional<std::string> returning_sentence(const SeasonPreview& p) {
  if (!p.war_returning) return std::nullopt;
  const std::string text =
      std::to_string(engine::round_i64(*p.war_returning * 100)) + "% of last season's WAR returns.";
  // Only the first departure is considered, and it is named from 1.5 WAR up. With 0.62 returning
  // and a first departure of 2.3, the text reads "62% of last season's WAR returns." followed by
  // the name and "(2.3) does not."
  if (p.departures.empty() || !p.departures.front().war || *p.departures.front().war < 1.5)
    return text;
  char war[32];
  std::snprintf(war, sizeof war, "%.1f", *p.departures.front().war);
  return text + " " + p.departures.front().name + " (" + war + ") does not.";
}

}  // namespace

std::string ordinal(std::uint64_t n) {
  const char* suffix = "th";
  // Numbers ending in 11, 12 or 13 keep "th" whatever their last digit: 11th and 112th, but 21st
  // and 122nd.
  if (n % 100 < 11 || n % 100 > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

std::vector<std::string> build_outlook(const SeasonPreview& p) {
  std::vector<std::string> sentences{poll_sentence(p)};
  if (auto units = unit_sentence(p.units)) sentences.push_back(*units);
  if (auto returning = returning_sentence(p)) sentences.push_back(*returning);
  // Only the first breakout counts, and the gain must exceed 5: from 60 to 65 adds nothing, from
  // 60 to 66 adds "gained 6 points this offseason, to 66."
  if (!p.breakouts.empty() && p.breakouts.front().after - p.breakouts.front().before > 5) {
    const Breakout& b = p.breakouts.front();
    sentences.push_back(b.name + " gained " + std::to_string(b.after - b.before) +
                        " points this offseason, to " + std::to_string(b.after) + ".");
  }
  if (p.ranked_series >= 4)
    sentences.push_back(std::to_string(p.ranked_series) + " series against ranked teams.");
  return sentences;
}

}  // namespace app::preview
