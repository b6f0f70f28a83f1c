#pragma once
// Ratings as pages show them: whole points in set order (a RatingList), the two texts the
// development history keeps them in, and the training gains of a year added onto them.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/position.hpp"

namespace engine {

// Whole points, one per rating of a set in set order (8 for hitters, 5 for pitchers). The list
// does not name its set; whoever holds it knows the player's position.
using RatingList = std::vector<std::int32_t>;

// One player's summed training gains of a year: rating index -> whole points.
using RatingGains = std::map<std::size_t, std::int32_t>;
// Every player's: player id -> gains.
using TrainingGains = std::map<std::int64_t, RatingGains>;

// The list a ratings text holds for the hitter or the pitcher set, or none. A text whose first
// character is "{" is a JSON object keyed by rating keys (integers of 32 bits; extra keys
// ignored, a repeated key's later value counts, only JSON whitespace after it); any other text
// is decimal integers joined by single commas, one per key. Never throws.
std::optional<RatingList> parse_rating_list(std::string_view text, bool is_pitcher);

// The text form of a list: decimal integers joined by "," with no spaces ("55,61,48").
std::string join_rating_list(const RatingList& list);

// Ratings in tenths as whole points, in the same order.
RatingList ratings_to_points(std::span<const std::int32_t> tenths);

// The index of a label within the position's set ("Control" is 3 for a pitcher), or none for
// a label of the other set or no label at all. Exact, case-sensitive.
std::optional<std::size_t> rating_label_index(Position position, std::string_view label);

// Each rating plus its gain (0 where there is none); a plain copy without gains.
RatingList add_rating_gains(const RatingList& list, const RatingGains* gains);

// The class label of a rostered player in `year`: "IN" for a signee of that year, then "FR",
// "SO", "JR", "SR" one to four years on, "--" for anything else.
std::string_view roster_class(std::int64_t hs_class, std::int64_t year);

}  // namespace engine
