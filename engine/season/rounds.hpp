#pragma once
// The shape of a postseason: the national rounds a field plays, how a seeded round is split
// into brackets, and how a conference tournament field is cut into pods. Pure.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/rules.hpp"
#include "engine/season/bracket.hpp"

namespace engine::season {

// Each round's brackets carry the stage of the same name ("regional", "super", "cws").
enum class RoundKind : std::uint8_t { Regional, Super, Cws };

enum class TournamentMode : std::uint8_t { None, Four, Eight };

struct RoundBracket {
  BracketFormat format = BracketFormat::Single;
  std::vector<std::int64_t> teams;  // seed order, best first

  bool operator==(const RoundBracket&) const = default;
};

// 64: regional, super, cws; 32: regional, cws; 16: super, cws; any other size: cws.
std::vector<RoundKind> field_rounds(std::uint64_t field_size);

// The round's brackets in bracket order from its programs in seed order. Regional: floor(n/4)
// double-elimination pods, pod k = seeds k, 2c-1-k, 2c+k, 4c-1-k; super: floor(n/2) series,
// 1 v n, 2 v n-1, ...; cws: two pods of seeds 1,4,5,8 and 2,3,6,7 (fewer than eight programs is
// an InternalError). Programs that do not fit are left out.
std::vector<RoundBracket> round_pairings(RoundKind kind, std::span<const std::int64_t> seeded);

// None for the rule "none" or fewer than four programs; Eight for "standard" with ten or more;
// otherwise Four.
TournamentMode tournament_mode(ConferenceTournaments rule, std::size_t team_count);

// Pods of four in seed order from the conference's standings order: Four gives places 1-4;
// Eight gives places 1, 4, 5, 8 then 2, 3, 6, 7. Too few programs for the mode is an
// InternalError (tournament_mode never picks such a mode).
std::vector<std::vector<std::int64_t>> conference_tournament_pods(
    TournamentMode mode, std::span<const std::int64_t> standings);

}  // namespace engine::season
