// The slot maps against the reports' numbering: the counts of each family and library,
// the slots no report asks for, and the worked examples of the reports.
#include "slot_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/text_case.h"
#include "text_fixtures.h"

namespace zephon::texts {
namespace {

using testing::LibraryNamed;

TEST(SlotMaps, EveryFamilyHasItsLibrariesAndParagraphs) {
  struct Row {
    const char* folder;
    int libraries, paragraphs, asked;
  };
  // Rows stand in the order of TextFamilies() and are matched by index. The gap between
  // `paragraphs` and `asked` is the number of slots no report asks for: 437 - 425 = 12 for the
  // child family, which are slots 1 to 12 of "bsegnfor.12", and 347 - 315 = 32 for the couple
  // family, four in each of eight files.
  const Row rows[] = {
      {"natal/portrait", 26, 569, 569}, {"natal/child", 27, 437, 425},    {"natal/medical", 22, 396, 396},
      {"natal/work", 16, 548, 485},     {"natal/aesthetic", 6, 238, 237}, {"natal/esoteric", 1, 552, 551},
      {"natal/couple", 21, 347, 315},   {"forecast/vita", 3, 2064, 1290}, {"forecast/giorno", 1, 251, 251},
      {"forecast/anno", 29, 344, 344},  {"forecast/mese", 27, 447, 417},
  };
  // Fatal, because the loop indexes the families by row; a new family needs its row here first.
  ASSERT_EQ(TextFamilies().size(), std::size(rows));
  int libraries = 0;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Family& family = TextFamilies()[i];
    int paragraphs = 0, asked = 0;
    for (const Library& library : family.libraries) {
      paragraphs += static_cast<int>(library.slots.size());
      asked += AskedCount(library);
    }
    EXPECT_EQ(family.folder, rows[i].folder);
    EXPECT_EQ(static_cast<int>(family.libraries.size()), rows[i].libraries) << family.folder;
    EXPECT_EQ(paragraphs, rows[i].paragraphs) << family.folder;
    EXPECT_EQ(asked, rows[i].asked) << family.folder;
    libraries += static_cast<int>(family.libraries.size());
  }
  // The sum of the `libraries` column, so it changes together with any row's count.
  EXPECT_EQ(libraries, 179);
}

std::vector<int> NeverAsked(const Library& library) {
  std::vector<int> numbers;
  // Paragraphs count from 1 and the vector from 0, hence n - 1. The numbers come out ascending,
  // and the expected lists must be ascending too, since the vectors are compared element by
  // element.
  for (std::size_t n = 1; n <= library.slots.size(); ++n)
    if (!library.slots[n - 1].asked) numbers.push_back(static_cast<int>(n));
  return numbers;
}

// Both ends are included: Range(25, 28) gives four numbers.
std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

// The three slots of each of the 21 pairs that hold the Ascendant (6) or the Midheaven (7).
std::vector<int> WorkAngleSlots() {
  // Pairs are ranked with the first point f below the second point g: (1,2) is 1, (1,12) is 11,
  // (2,3) is 12, up to 66 for (11,12).
  std::vector<int> numbers;
  int rank = 0;
  for (int f = 1; f <= 11; ++f)
    for (int g = f + 1; g <= 12; ++g) {
      // Counted before the test, because the pairs without an angle take up three numbers as well.
      ++rank;
      // The first match is (1,6) with rank 5, which gives slots 13, 14 and 15. A pair holding both
      // angles, (6,7), enters once.
      if (f == 6 || f == 7 || g == 6 || g == 7)
        for (int kind = 1; kind <= 3; ++kind) numbers.push_back(3 * (rank - 1) + kind);
    }
  return numbers;
}

TEST(SlotMaps, SlotsNoReportAsksForAreExactlyThoseOfTheReports) {
  struct Row {
    std::string library;
    int paragraphs;
    std::vector<int> never_asked;
  };
  // An empty list claims that every slot of that library is asked. Slot 6 of "ASPETTI.es1" is the
  // tense side of pair 3, Sun-Venus, for which that report keeps only the conjunction, in slot 5.
  // Slots 25 to 28 of the couple files are the block e = 7 of 4(e - 1) + family, seventh being the
  // Midheaven's place in WorkAngleSlots as well.
  const Row rows[] = {
      {"bsegnfor.12", 24, Range(1, 12)},
      {"aspetti.la1", 198, WorkAngleSlots()},
      {"ASPETTI.es1", 133, {6}},
      {"ESOTERICO.TXT", 552, {131}},
      {"SoASASCI.cop", 36, Range(25, 28)},
      {"LuASASCI.cop", 36, Range(25, 28)},
      {"MeASASCI.cop", 36, Range(25, 28)},
      {"VeASASCI.cop", 36, Range(25, 28)},
      {"MaASASCI.cop", 36, Range(25, 28)},
      {"AsASASCI.cop", 36, Range(25, 28)},
      {"GiASASCI.cop", 36, Range(25, 28)},
      {"SaASASCI.cop", 36, Range(25, 28)},
      {"aspetti.CHI", 132, {}},
      {"aspetti.12", 132, {}},
      {"AMEASP.MED", 132, {}},
      {"BBSOCP.12", 11, {}},
      {"Capricor.CHI", 12, {}},
      {"AME10SOA.MED", 12, {}},
      {"sole_asc.LA1", 144, {}},
      {"BPIANANG.12", 41, {}},
      {"AMEDCASE.MED", 19, {}},
      {"CASE.es1", 31, {}},
      {"FINALE.cop", 2, {}},
  };
  // Checks the helper before its result is used as an expectation: 66 pairs less the 45 without an
  // angle leave 21, with three slots each.
  EXPECT_EQ(WorkAngleSlots().size(), 63u);
  for (const Row& row : rows) {
    const Library& library = LibraryNamed(row.library);
    EXPECT_EQ(static_cast<int>(library.slots.size()), row.paragraphs) << row.library;
    EXPECT_EQ(NeverAsked(library), row.never_asked) << row.library;
  }
}

TEST(SlotMaps, WorkedExamplesOfTheReportsFindTheirKeys) {
  struct Row {
    const char* library;
    int paragraph;
    const char* key;
  };
  // The aspect rows can be recomputed from the ranking in WorkAngleSlots, where Jupiter is point 8
  // and Pluto 12. Mercury-Jupiter is (3,8), rank 26, so its harmonious slot in "aspetti.la1" is 3
  // * 25 + 1 = 76. In "ESOTERICO.TXT" k is 3 for the conjunction, 2 for harmonious and 1 for
  // tense: Mars-Ascendant has rank 39, and 353 + 117 + 1 - 3 = 468. Where a file leaves out the
  // Sun's own sign, later signs move down by one, so Virgo is 5 and not 6 in "BBSOLe.12".
  const Row rows[] = {
      // Portrait: aspects 2p - 1 harmonious, 2p tense; contacts; signs and houses.
      {"aspetti.CHI", 1, "sole-luna.armonico"},
      {"aspetti.CHI", 2, "sole-luna.teso"},
      {"aspetti.CHI", 131, "nettuno-plutone.armonico"},
      {"cuspid.CHI", 4, "cuspide.venere.asc"},
      {"cuspid.CHI", 37, "cuspide.saturno.fc"},
      {"SOLUSEG.CHI", 16, "luna.cancro"},
      {"ASCENDEN.CHI", 7, "ascendente.leone"},
      {"solcase.CHI", 28, "marte.gemelli"},
      {"solcase.CHI", 43, "marte.casa6"},
      {"casegnfo.CHI", 10, "stellium.casa10"},
      {"casegnfo.CHI", 17, "stellium.leone"},
      {"Scorpion.CHI", 12, "sole.scorpione.ascendente.pesci"},
      {"PRESENT1.CHI", 3, "variante3"},
      // Child: the Sun-sign files leave out the Sun's own sign.
      {"BBSOLe.12", 1, "sole.leone.ascendente.ariete"},
      {"BBSOLe.12", 5, "sole.leone.ascendente.vergine"},
      {"BBSOAr.12", 11, "sole.ariete.ascendente.pesci"},
      {"BSEGASC.12", 3, "ascendente.toro"},
      {"BMACASA.12", 9, "marte.scorpione"},
      {"BMACASA.12", 18, "marte.casa5"},
      {"bsegnfor.12", 15, "stellium.gemelli"},
      {"BPIANANG.12", 2, "cuspide.sole.asc"},
      {"BPIANANG.12", 23, "cuspide.luna.disc"},
      {"aspetti.12", 9, "sole-ascendente.armonico"},
      {"aspetti.12", 84, "marte-saturno.teso"},
      // Medical.
      {"AME12SOA.MED", 2, "sole.toro.ascendente.pesci"},
      {"AME6SOAS.MED", 5, "sole.leone.ascendente.vergine"},
      {"AME1SOAS.MED", 1, "sole-ascendente.stesso-segno"},
      {"AMESOSE.MED", 17, "luna.cancro"},
      {"AMEPIASE.MED", 13, "marte.introduzione"},
      {"AMEPIASE.MED", 14, "marte.ariete"},
      {"AMEPIASE.MED", 37, "giove.pesci"},
      {"AMEDCASE.MED", 4, "marte.casa6"},
      {"AMEDCASE.MED", 11, "luna.casa12"},
      {"AMECON.MED", 3, "sole-venere.congiunzione"},
      {"AMEASP.MED", 8, "sole-marte.teso"},
      {"AMEDDOMI.MED", 7, "saturno.angolare"},
      // Work: three slots a pair, harmonious, tense, conjunction.
      {"sole_asc.LA1", 1, "sole.ariete.ascendente.ariete"},
      {"sole_asc.LA1", 133, "sole.pesci.ascendente.ariete"},
      {"sole_asc.LA1", 144, "sole.pesci.ascendente.pesci"},
      {"aspetti.la1", 1, "sole-luna.armonico"},
      {"aspetti.la1", 3, "sole-luna.congiunzione"},
      {"aspetti.la1", 76, "mercurio-giove.armonico"},
      {"aspetti.la1", 179, "giove-plutone.teso"},
      {"dominant.la1", 5, "marte.angolare"},
      {"Saturno.la1", 10, "saturno.casa10"},
      {"Luna.la1", 22, "luna.casa10"},
      {"cusp_dec.la1", 12, "casa10.pesci"},
      // Aesthetic.
      {"ascend.es1", 14, "sole-ascendente.stesso-segno"},
      {"ascend.es1", 16, "elementi.fuoco-fuoco"},
      {"ascend.es1", 20, "elementi.acqua-fuoco"},
      {"ascend.es1", 23, "elementi.aria-terra"},
      {"LUVE.es1", 12, "luna.pesci"},
      {"LUVE.es1", 13, "venere.ariete"},
      {"DOMINANT.es1", 8, "marte.angolare"},
      {"CASE.es1", 13, "luna.casa6"},
      {"CASE.es1", 31, "plutone.casa12"},
      {"ASPETTI.es1", 36, "luna-saturno.teso"},
      {"ASPETTI.es1", 51, "mercurio-giove.armonico"},
      {"ASPETTI.es1", 63, "venere-ascendente.armonico"},
      {"ASPETTI.es1", 103, "mc-giove.armonico"},
      // Esoteric: sections, contacts, stelliums, Chiron, aspects 353 + 3p + 1 - k.
      {"ESOTERICO.TXT", 70, "cuspide.marte.asc"},
      {"ESOTERICO.TXT", 101, "cuspide.giove.fc"},
      {"ESOTERICO.TXT", 112, "stellium.casa7"},
      {"ESOTERICO.TXT", 122, "stellium.leone"},
      {"ESOTERICO.TXT", 241, "chirone.casa12"},
      {"ESOTERICO.TXT", 253, "chirone.casa12.retrogrado"},
      {"ESOTERICO.TXT", 354, "sole-luna.congiunzione"},
      {"ESOTERICO.TXT", 355, "sole-luna.armonico"},
      {"ESOTERICO.TXT", 356, "sole-luna.teso"},
      {"ESOTERICO.TXT", 468, "marte-ascendente.congiunzione"},
      {"ESOTERICO.TXT", 491, "ascendente-mc.teso"},
      {"ESOTERICO.TXT", 550, "nettuno-plutone.armonico"},
      // Couple: 4(e - 1) + family in the first partner's point's file.
      {"SoASASCI.cop", 5, "sole-luna.congiunzione"},
      {"AsASASCI.cop", 30, "ascendente-giove.armonico"},
      {"SaASASCI.cop", 36, "saturno-saturno.opposizione"},
      {"soleasci.cop", 5, "sole.leone"},
      {"trasasci.cop", 1, "elemento.acqua"},
      {"trasasci.cop", 3, "elemento.fuoco"},
      {"duasasci.cop", 10, "plutone.angolare"},
  };
  for (const Row& row : rows) {
    const Library& library = LibraryNamed(row.library);
    // Guards the index below; being fatal, it also ends the test, and the rows after a failing one
    // go unchecked.
    ASSERT_LE(row.paragraph, static_cast<int>(library.slots.size())) << row.library;
    const Slot& slot = library.slots[row.paragraph - 1];
    // A right key is not enough: an example must also sit on a slot that a report asks for.
    EXPECT_TRUE(slot.asked) << row.library << " " << row.paragraph;
    EXPECT_EQ(slot.key, row.key) << row.library << " " << row.paragraph;
  }
}

// The closings of the esoteric and aesthetic reports once shared their numbers with an
// aspect (the Uranus-Neptune conjunction, the harmonious Saturn-Uranus aspect): every
// report read an aspect as its closing, and some charts the closing among their aspects.
TEST(SlotMaps, ClosingsHaveSlotsOfTheirOwnAfterTheAspects) {
  // Uranus-Neptune has rank 64, and 353 + 192 + 1 - 3 = 543. The last aspect slot is 353 + 3 * 66
  // = 551, which makes 552 the first number free for the closing.
  EXPECT_EQ(LibraryNamed("ESOTERICO.TXT").slots[543 - 1].key, "urano-nettuno.congiunzione");
  EXPECT_EQ(LibraryNamed("ESOTERICO.TXT").slots[552 - 1].key, "chiusura");
  // Two slots a pair here: Saturn-Uranus has rank 61, so 2 * 61 - 1 = 121. The aspects end at 132
  // and the closing follows.
  EXPECT_EQ(LibraryNamed("ASPETTI.es1").slots[121 - 1].key, "saturno-urano.armonico");
  EXPECT_EQ(LibraryNamed("ASPETTI.es1").slots[133 - 1].key, "chiusura");
}

TEST(SlotMaps, MeaningsSayWhichAspectsANatureSlotReceives) {
  struct Row {
    const char* library;
    int paragraph;
    const char* meaning;
  };
  // The whole sentence is compared, so any change of wording in the slot map must be repeated
  // here. The rows show that the conjunction has no fixed side: it is harmonious for
  // Sun-Ascendant, tense for Sun-Mars and for Moon-Saturn in the aesthetic report, and absent from
  // both slots where it has a paragraph of its own. For Sun-Mercury a sextile, at 60 degrees, lies
  // far outside the 28 degrees Mercury can reach, which leaves the semisextile.
  const Row rows[] = {
      {"aspetti.CHI", 8,
       "Sun-Mars tense: semisquare, square, sesquiquadrate, quincunx, opposition and conjunction; "
       "the conjunction is tense because Mars takes part"},
      {"aspetti.CHI", 9, "Sun-Ascendant harmonious: conjunction, semisextile, sextile and trine"},
      {"aspetti.CHI", 10,
       "Sun-Ascendant tense: semisquare, square, sesquiquadrate and quincunx; no opposition: with "
       "the Ascendant or the Midheaven it is no aspect"},
      {"aspetti.CHI", 4,
       "Sun-Mercury tense: semisquare, square, sesquiquadrate, quincunx and opposition; only very "
       "wide orbs reach it (Mercury stays within 28 degrees of the Sun): write 2-3 lines"},
      {"AMEASP.MED", 1,
       "Sun-Moon harmonious: semisextile, sextile and trine; the conjunction has its own paragraph "
       "in AMECON.MED"},
      {"ASPETTI.es1", 35,
       "Moon-Saturn harmonious: semisextile, sextile and trine; the conjunction goes to the tense "
       "slot (in this report for Moon-Saturn)"},
      {"ASPETTI.es1", 5,
       "Sun-Venus harmonious: conjunction; the report keeps only the conjunction of the Sun and "
       "Venus"},
      {"ESOTERICO.TXT", 491,
       "Ascendant-Midheaven tense: square; no opposition: between the two angles it is no "
       "aspect"},
      {"aspetti.la1", 76,
       "Mercury-Jupiter harmonious: semisextile, sextile and trine; printed in Mercury's section: "
       "name both planets"},
      {"aspetti.la1", 4,
       "Sun-Mercury harmonious: semisextile, sextile and trine; printed in Mercury's section: name "
       "both planets; in practice only the semisextile (Mercury stays within 28 degrees of the Sun)"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(LibraryNamed(row.library).slots[row.paragraph - 1].meaning, row.meaning)
        << row.library << " " << row.paragraph;
}

TEST(SlotMaps, CoupleAspectParagraphsCarryTheHeadingTheReportPrints) {
  using Lines = std::vector<std::string>;
  // Slot 5 is 4 * (2 - 1) + 1: second point Moon, family 1, the conjunction. The three leading
  // blanks belong to the heading.
  EXPECT_EQ(LibraryNamed("SoASASCI.cop").slots[5 - 1].heading, Lines{"   SOLE IN CONGIUNZIONE ALLA LUNA"});
  // 4 * (8 - 1) + 2 = 30: Jupiter, and family 2 names its three harmonious aspects together.
  EXPECT_EQ(LibraryNamed("AsASASCI.cop").slots[30 - 1].heading,
            Lines{"   ASCENDENTE IN SESTILE, SEMISESTILE O TRIGONO A GIOVE"});
  // This slot and the next check are both family 3, with e = 5 and e = 6. They differ in how the
  // second point is joined on: "A MARTE" but "ALL'ASCENDENTE".
  EXPECT_EQ(LibraryNamed("VeASASCI.cop").slots[19 - 1].heading, Lines{"   VENERE IN QUADRATO O SEMIQUADRATO A MARTE"});
  EXPECT_EQ(LibraryNamed("VeASASCI.cop").slots[23 - 1].heading,
            Lines{"   VENERE IN QUADRATO O SEMIQUADRATO ALL'ASCENDENTE"});
  // Family 4 at e = 9, the last slot of a couple aspect file: 4 * 8 + 4 = 36.
  EXPECT_EQ(LibraryNamed("GiASASCI.cop").slots[36 - 1].heading,
            Lines{"   GIOVE IN SESQUIQUADRATO O OPPOSTO A SATURNO"});
}

// Without blanks or capitals a key can stand whole on the "@ key" line of a source. The ranges are
// spelled out, so the answer does not depend on the locale.
bool IsKeyCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

TEST(SlotMaps, KeysAreUniformAndOneToASlot) {
  // Spans all families and holds the names in capitals, because FindLibrary ignores case and could
  // not tell apart two names that differ in case alone.
  std::set<std::string> names;
  for (const Family& family : TextFamilies()) {
    for (const Library& library : family.libraries) {
      EXPECT_TRUE(names.insert(UpperCase1252(library.file_name)).second) << library.file_name << " twice";
      // Starts anew for each library: a key has to be unique within its file only, and
      // "sole-luna.armonico" does occur in several.
      std::set<std::string> keys;
      for (const Slot& slot : library.slots) {
        EXPECT_FALSE(slot.meaning.empty()) << library.file_name;
        // Only a slot that no report asks for may lack a key. Leaving here also keeps several
        // empty keys from counting as duplicates, and keeps front() and back() below from being
        // called on an empty string.
        if (slot.key.empty()) {
          EXPECT_FALSE(slot.asked) << library.file_name;
          continue;
        }
        EXPECT_TRUE(keys.insert(slot.key).second) << library.file_name << " " << slot.key;
        EXPECT_TRUE(std::all_of(slot.key.begin(), slot.key.end(), IsKeyCharacter)) << slot.key;
        // Dots separate the parts of a key, so a dot at either end or two in a row would mean an
        // empty part.
        EXPECT_TRUE(slot.key.front() != '.' && slot.key.back() != '.' && slot.key.find("..") == std::string::npos)
            << slot.key;
      }
    }
  }
}

TEST(SlotMaps, LibrariesAreFoundWithoutRegardToCase) {
  EXPECT_EQ(FindLibrary("soluseg.chi").library, FindLibrary("SOLUSEG.CHI").library);
  // Fatal, since the next line reads through the pointer.
  ASSERT_NE(FindLibrary("Esoterico.txt").family, nullptr);
  EXPECT_EQ(FindLibrary("Esoterico.txt").family->folder, "natal/esoteric");
  // Only letter case is forgiven: the name without its extension finds nothing.
  EXPECT_EQ(FindLibrary("SOLUSEG").library, nullptr);
}

}  // namespace
}  // namespace zephon::texts
