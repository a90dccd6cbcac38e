// SPDX-License-Identifier: MIT
// A separator written to a stream (the tests' messages), in a file of its
// own: a program that never writes one does not take in the C++ streams
// (some 600 KB of the statically linked Windows program).
#include <ostream>

#include "converter/separateurs.h"

namespace plinvor {

std::ostream& operator<<(std::ostream& os, const Separateur& s) { return os << std::string_view(s); }

}  // namespace plinvor
