#pragma once
// The version the application reports and writes into crash reports.
namespace app {

inline constexpr const char* kVersion = CORVANE_VERSION;
inline constexpr const char* kProductLine = "Corvane: College Rizadode " CORVANE_VERSION;

}  // namespace app
