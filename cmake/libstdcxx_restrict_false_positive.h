// Read first in every file when GCC 12 compiles (CMakeLists.txt): at -O3 it reports a
// -Wrestrict overlap of some 2^63 bytes inside libstdc++'s own char_traits, wherever a
// std::string is built as "text" + string, which cannot overlap. The warning is turned
// off for those library lines alone, by reading them here first between the pragmas:
// an overlap in the program's own code is still reported, and fails the build.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include <bits/char_traits.h>
#pragma GCC diagnostic pop
