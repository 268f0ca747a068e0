#include "wheel/glyph_tables.h"

namespace zephon {

namespace {

// Trailing blanks are part of the stored strings; the pen never reads them.
constexpr const char* kSignStrings[12] = {
    "bu5bl6f5d6r1u6e5 ",                          // Aries
    "x3bh2h3u1br7br2d1g3 ",                       // Taurus
    "bu4bl4r9l3d9r3l9r3u9 ",                      // Gemini
    "bu2bl3 x2bu2r6f2 bd3bl4 bd1br2x2bd2l6h2",    // Cancer
    "bl3bd3x2br2u6br2a2000180br2d4br1a1180359",   // Leo
    "bl5bu3e2d9u6e3d9u6e3d9u9r1d4g2  ",           // Virgo
    "bd3bl5r10bl5bu3a2000180bl2l3br7r3",          // Libra
    "bl5bu3e2d9u6e3d9u6e3d9r1u3 ",                // Scorpio
    "bl5bd5e4h1f2h1e5l4r4d4h4 ",                  // Sagittarius
    "bl4bu4d9e7r3u2l3d9 ",                        // Capricorn
    "br5bu3g2h2g2h2g2bd4e2f2e2f2e2 ",             // Aquarius
    "bl5bu5 f2d6g2bd1br8bu1h2u6e2bu1 bl2bd6l4 ",  // Pisces
};

constexpr const char* kPointStrings[11] = {
    "x5x1",                                               // Sun
    "bl2a5000090a5270360bl6a8000040a8320360",             // Moon
    "bl2bd5r4bd2bl2u5bu3x3bu7a4210330 ",                  // Mercury
    "bu1x3bd3d3u1l2r4 ",                                  // Venus
    "bd3bl3x3bu2br2e5d3h3r3 ",                            // Mars
    "bl4bu5f2d8bu2bl3r8bh3d5 ",                           // Jupiter
    "br3bu3l6be1d8u5r4d5r1u1 ",                           // Saturn
    "bd4x2bu2u6d3l2r4br3a3110250bl10a3000060a3300360 ",   // Uranus
    "bd3x3bu3u4l4r8u2bd2bl4u2bd2bl4u2bd2 br4bd2bl2r4 ",   // Neptune
    "bd5x2bu2u2bl1r2bl1u2h3bf3e3 ",                       // Pluto
    "bd4bl3x2br6x2bu2u5bl3a3000180bl3d5 ",                // lunar node
};

}  // namespace

void LoadGlyphStrings(GlyphTables& tables) {
  tables.signStrings[0].clear();
  tables.pointStrings[0].clear();
  for (int sign = 1; sign <= 12; ++sign) tables.signStrings[sign] = kSignStrings[sign - 1];
  for (int slot = 1; slot <= 11; ++slot) tables.pointStrings[slot] = kPointStrings[slot - 1];
}

}  // namespace zephon
