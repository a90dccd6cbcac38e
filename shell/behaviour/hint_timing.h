// SPDX-License-Identifier: MIT
// How a control's hint comes and goes, in milliseconds, in both programs.
#pragma once

namespace plinvor {

// The pointer rests this long on a control before its hint shows...
inline constexpr int HintPauseMs = 500;
// ...and the hint then stays this long, unless the pointer leaves, a key is
// pressed or a button clicked first. The toolkits' own defaults differ (Qt:
// 700 ms and 10 s; a Windows tooltip: from the double-click time), so each
// program sets these on its hints.
inline constexpr int HintHidePauseMs = 2500;

}  // namespace plinvor
