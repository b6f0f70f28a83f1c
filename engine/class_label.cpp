#include "engine/class_label.hpp"

namespace engine {

std::string_view class_label(std::int64_t year, std::int64_t hs_class) {
  static constexpr std::string_view kLabels[] = {"FR", "SO", "JR", "SR"};
  // Compared before subtracting, so an extreme stored class cannot overflow.
  if (hs_class >= year || hs_class < year - 4) return "--";
  return kLabels[year - hs_class - 1];
}

}  // namespace engine
