#pragma once
// Which seasons a record book ranks: one season, the best single seasons of every year, or
// whole careers.
#include <cstdint>

namespace engine::stats {

enum class SpanKind : std::uint8_t { Season, BestSeasons, Career };

struct Span {
  SpanKind kind = SpanKind::Season;
  std::int64_t year = 0;  // the season's; unused by the other kinds
  bool operator==(const Span&) const = default;

  static Span season(std::int64_t year) { return {SpanKind::Season, year}; }
  static Span best_seasons() { return {SpanKind::BestSeasons, 0}; }
  static Span career() { return {SpanKind::Career, 0}; }
};

}  // namespace engine::stats
