/*
 * Checks the size a window first opens at and the minimum it is held to, both computed from plain
 * numbers without a real screen. A missing kept size or work area is std::nullopt; with neither
 * known, the preferred size stands unchanged.
 */
#include "shell/core/window_size.hpp"

#include <gtest/gtest.h>

namespace shell {
namespace {

constexpr WindowSize kPreferred = {1400, 900};
constexpr WindowSize kMinimum = {1024, 680};

// The expected sizes leave 16 pixels of width and 48 of height for the frame: a 1366 x 736 work
// area allows 1350 x 688. Each side is the smaller of the wanted and the allowed one, so 1400 x
// 900 on 1280 x 720 becomes 1264 x 672. A kept size below the minimum gives way to the preferred
// one.
TEST(FirstWindowSize, FitsTheWorkAreaAndKeepsThePlayersSize) {
  struct Case {
    const char* what;
    std::optional<WindowSize> kept;
    std::optional<WindowSize> work_area;
    WindowSize expected;
  } cases[] = {
      {"a large screen", std::nullopt, WindowSize{1920, 1050}, kPreferred},
      {"no work area known", std::nullopt, std::nullopt, kPreferred},
      // The most common laptop screen, with a panel of 32 pixels.
      {"1366 x 768 less a panel", std::nullopt, WindowSize{1366, 736}, {1350, 688}},
      {"1366 x 768 without a panel", std::nullopt, WindowSize{1366, 768}, {1350, 720}},
      {"1280 x 720", std::nullopt, WindowSize{1280, 720}, {1264, 672}},
      // The frame fits the screen, though the page is then below its minimum.
      {"smaller than the minimum", std::nullopt, WindowSize{800, 600}, {784, 552}},
      {"1024 x 768 with no panel", std::nullopt, WindowSize{1024, 768}, {1008, 720}},
      {"the player's size on a 1024 x 768 screen",
       WindowSize{1280, 800},
       WindowSize{1024, 768},
       {1008, 720}},
      {"the player's size", WindowSize{1600, 1000}, WindowSize{1920, 1050}, {1600, 1000}},
      {"the player's size on a smaller screen",
       WindowSize{1600, 1000},
       WindowSize{1366, 736},
       {1350, 688}},
      {"a kept size below the minimum", WindowSize{300, 200}, WindowSize{1920, 1050}, kPreferred},
  };
  for (const Case& c : cases) {
    const WindowSize size = first_window_size(kPreferred, kMinimum, c.kept, c.work_area);
    EXPECT_EQ(size, c.expected) << c.what << ": " << size.width << " x " << size.height;
  }
}

TEST(FittedMinimum, IsTheMinimumUnlessTheScreenLessAFrameIsSmaller) {
  EXPECT_EQ(fitted_minimum(kMinimum, std::nullopt), kMinimum);
  EXPECT_EQ(fitted_minimum(kMinimum, WindowSize{1920, 1050}), kMinimum);
  // Each side is limited by itself: 1024 - 16 = 1008 is below 1024, while 768 - 48 = 720 leaves
  // 680 alone.
  EXPECT_EQ(fitted_minimum(kMinimum, WindowSize{1024, 768}), (WindowSize{1008, 680}));
  EXPECT_EQ(fitted_minimum(kMinimum, WindowSize{1024, 700}), (WindowSize{1008, 652}));
}

}  // namespace
}  // namespace shell
