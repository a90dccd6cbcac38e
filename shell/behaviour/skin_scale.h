// SPDX-License-Identifier: MIT
// Which drawing of the skin a window shows at a given scale.
#pragma once

namespace plinvor {

// The skin is drawn at 1x, 2x and 3x. A fractional scale takes the next
// larger drawing, so that the picture is only ever scaled down and the key
// colour's edge stays as sharp as the device pixels allow; a scale within a
// hundredth above a whole one takes that one (a desktop's 2.004 is 2x). Below
// 1x the 1x drawing, above 3x the 3x one.
// Example: 1.0 -> 1, 1.25 -> 2, 2.0 -> 2, 2.5 -> 3, 4.0 -> 3.
int SkinScale(double ratio);

}  // namespace plinvor
