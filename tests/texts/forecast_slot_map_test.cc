// The forecast libraries' slot maps against the forecasts' numbering: the worked
// examples found from their keys, the slots no forecast asks for, each library's count,
// "testi.ok" laid out on the rules, and the headings the generator writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_case.h"
#include "forecast_vocabulary.h"
#include "key_vocabulary.h"
#include "one_day_slots.h"
#include "paragraph_text.h"
#include "slot_map.h"
#include "text_fixtures.h"

namespace zephon::texts {
namespace {

using testing::LibraryNamed;

// The paragraph number of a key, 0 when the library has none.
int ParagraphOfKey(const Library& library, const std::string& key) {
  // The scan counts from 1 as the paragraphs do, which leaves 0 free to mean that no slot holds
  // the key. Were a key held twice, the lower number would be returned.
  for (std::size_t n = 1; n <= library.slots.size(); ++n)
    if (library.slots[n - 1].key == key) return static_cast<int>(n);
  return 0;
}

// The numbers come out in ascending order, so a test can compare them with a plain list without
// sorting either side. A library whose slots are all asked gives an empty list.
std::vector<int> NeverAsked(const Library& library) {
  std::vector<int> numbers;
  for (std::size_t n = 1; n <= library.slots.size(); ++n)
    if (!library.slots[n - 1].asked) numbers.push_back(static_cast<int>(n));
  return numbers;
}

// Both ends of a range are included: {30, 38} gives nine numbers. The ranges are written out in
// the order given, neither sorted nor merged, so a list meant for comparison with NeverAsked must
// name them in ascending order. A pair whose last number is below its first adds nothing.
std::vector<int> Ranges(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> numbers;
  for (const auto& [first, last] : ranges)
    for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

// The expected numbers are literals, so an error in the slot maps' arithmetic shows as a
// difference instead of being computed the same way twice.
TEST(ForecastSlotMaps, TheForecastsWorkedExamplesFindTheirParagraphsFromTheirKeys) {
  struct Row {
    const char* library;
    const char* key;
    int paragraph;
  };
  // In vita1.txt Jupiter has t = 6, Saturn n = 9, and the kinds run conjunction 1, harmonic 2,
  // dissonant 3: giove.dissonante.saturno is 36 * 4 + 3 * 8 + 3 + 2 = 173. The Midheaven is n = 7
  // there, so nettuno.armonico.mediocielo is 36 + 18 + 2 + 2 = 58. In vita2.txt giove-saturno is
  // pair P = 57 and Uranus has t = 8, which puts its dissonant-dissonant slot at 1188 + 504 + 6 +
  // 3 = 1701.
  const Row rows[] = {
      // Single transits: 36(10 - t) + 3(n - 1) + k + 2.
      {"vita1.txt", "plutone.congiunzione.sole", 3},
      {"vita1.txt", "giove.dissonante.saturno", 173},
      {"vita1.txt", "nettuno.armonico.mediocielo", 58},
      // By house: 36(10 - t) + 12(k - 1) + h.
      {"vita3.txt", "plutone.congiunzione.casa1", 1},
      {"vita3.txt", "giove.dissonante.casa12", 180},
      {"vita3.txt", "chiusura", 181},
      // Pairs: 594(10 - t) + 9(P - 1) + 3(k - 1) + a, k the kind to the higher point.
      {"vita2.txt", "plutone.dissonante.sole-luna.armonico", 8},
      {"vita2.txt", "plutone.congiunzione.sole-luna.congiunzione", 1},
      {"vita2.txt", "nettuno.congiunzione.sole-luna.congiunzione", 595},
      {"vita2.txt", "urano.dissonante.giove-saturno.dissonante", 1701},
      // One month: 3(k - 1) + 1 soft, + 2 hard, + 3 conjunction; 2r - 1, 2r, + 8 for Jupiter.
      {"SoleASP.30", "sole.congiunzione.sole", 3},
      {"LunaASP.30", "luna.armonico.luna", 4},
      {"LunaASP.30", "luna.congiunzione.marte", 15},
      {"ASCDEC.30", "venere.armonico.luna", 3},
      {"ASCDEC.30", "giove.congiunzione.luna", 12},
      {"ASCDOD.30", "marte.dissonante.mediocielo", 7},
      {"SOLSEC.30", "giove.congiunzione.mediocielo", 16},
      {"prologo.30", "prima-rivoluzione.pochi-giorni", 2},
      {"prologo.30", "seconda-rivoluzione.tutto-il-mese", 8},
      {"GiovCASA.30", "giove.casa7", 7},
      // Twelve and twenty-four months: 4(q - 2) + i; the point k; the house h.
      {"COMBIN.730", "saturno.congiunzione-o-dissonante.mediocielo", 8},
      {"COMBIN2.730", "giove.congiunzione-o-armonico.sole", 1},
      {"COMBIN2.730", "plutone.congiunzione-o-dissonante.mediocielo", 20},
      {"PluCO.730", "plutone.congiunzione.plutone", 12},
      {"MarCA.730", "marte.dissonante.mediocielo", 7},
      {"SatCASE.730", "saturno.casa10", 10},
      {"PREMESS1.730", "premessa.dodici-mesi", 1},
      {"prevfina.730", "chiusura.dodici-mesi", 2},
      // One day: the introductions, then the rules' blocks in rule order.
      {"testi.ok", "introduzione.variante3", 3},
      {"testi.ok", "intestazione.luna.variante1", 4},
      {"testi.ok", "luna.congiunzione.sole.variante1", 6},
  };
  for (const Row& row : rows) {
    const Library& library = LibraryNamed(row.library);
    EXPECT_EQ(ParagraphOfKey(library, row.key), row.paragraph) << row.library << " " << row.key;
    // The index is the expected number, not the found one: a key missing from the map then fails
    // the comparison above without turning its 0 into an index below the first slot. A row's
    // number must therefore lie from 1 to the library's count.
    EXPECT_TRUE(library.slots[row.paragraph - 1].asked) << row.library << " " << row.key;
  }
}

// The whole list of unasked slots is compared, so the test fails both when a gap is wrongly asked
// for and when a slot that a forecast needs is marked as never asked.
TEST(ForecastSlotMaps, SlotsNoForecastAsksForAreEmptyExactlyWhereTheNumberingHasGaps) {
  // vita2: every pair holding Uranus, Neptune or Pluto as a natal point.
  std::vector<int> vita2_gaps;
  // The three passes are Pluto, Neptune and Uranus, 594 slots apart: 66 pairs of twelve points,
  // nine slots to a pair. The pairs must be walked with the lower point outermost, because `place`
  // is the P of the numbering and counts 1-2, 1-3 and so on up to 11-12.
  for (int body = 0; body < 3; ++body) {
    int place = 0;
    for (int n = 1; n < 12; ++n) {
      for (int m = n + 1; m <= 12; ++m) {
        ++place;
        // The first of a pair's nine slots. For Pluto and the pair 1-10, place is 9 and the block
        // starts at 9 * 8 + 1 = 73.
        const int first = 594 * body + 9 * (place - 1) + 1;
        // Points 10 to 12 are the natal Uranus, Neptune and Pluto, and as m is the higher point of
        // the pair, testing it alone covers both. The library ends inside Uranus's pass, with pair
        // 8-9 at 1693 to 1701; the next block would start at 1702, so no block is cut in two by
        // the limit.
        if (m > 9 && first <= 1701)
          for (int slot = first; slot < first + 9; ++slot) vita2_gaps.push_back(slot);
      }
    }
  }
  struct Row {
    const char* library;
    std::size_t paragraphs;
    std::vector<int> never_asked;
  };
  // In vita1.txt each body has 36 numbers but asks for nine points in three kinds, 27 slots: Pluto
  // uses 3 to 29 and leaves 30 to 38 empty, and the pattern repeats every 36. LunaASP.30 asks for
  // two points alone, the Moon at 4 to 6 and Mars at 13 to 15, while SoleASP.30 uses all of its
  // 36.
  const Row rows[] = {
      {"vita1.txt", 182, Ranges({{30, 38}, {66, 74}, {102, 110}, {138, 146}, {174, 182}})},
      {"vita2.txt", 1701, vita2_gaps},
      {"vita3.txt", 181, {}},
      {"LunaASP.30", 36, Ranges({{1, 3}, {7, 12}, {16, 36}})},
      {"SoleASP.30", 36, {}},
  };
  // Of the 66 pairs, 30 hold a point above 9, which makes 270 slots each for Pluto and Neptune.
  // Uranus stops at pair 57, after 21 such pairs, and adds 189: 270 + 270 + 189 = 729.
  EXPECT_EQ(vita2_gaps.size(), 729u);
  // The first gap is made of pairs 1-10, 1-11 and 1-12, three blocks of nine that touch: 73 to 99.
  // This checks the loop above against numbers worked out by hand.
  EXPECT_EQ(std::vector<int>(vita2_gaps.begin(), vita2_gaps.begin() + 27), Ranges({{73, 99}}));
  for (const Row& row : rows) {
    const Library& library = LibraryNamed(row.library);
    EXPECT_EQ(library.slots.size(), row.paragraphs) << row.library;
    EXPECT_EQ(NeverAsked(library), row.never_asked) << row.library;
  }
}

// Two maps from file name to paragraph count are compared whole, so a library missing from the
// families, one too many, or one of the wrong length each fails the test.
TEST(ForecastSlotMaps, EveryForecastLibraryHasItsParagraphs) {
  std::map<std::string, std::size_t> expected = {
      {"vita1.txt", 182},   {"vita2.txt", 1701},  {"vita3.txt", 181},  {"premess1.730", 2}, {"prevfina.730", 2},
      {"SOLCASRS.730", 12}, {"ASCCASRS.730", 12}, {"stecase.730", 12}, {"COMBIN.730", 20},  {"COMBIN2.730", 20},
      {"premessa.30", 1},   {"prologo.30", 10},   {"ASCERIV.30", 12},  {"SOLERIV.30", 12},  {"stelcasa.30", 12},
  };
  for (const char* body : {"Mar", "Gio", "Sat", "Ura"}) expected[std::string(body) + "CASE.730"] = 12;
  for (const char* body : {"Mar", "Gio", "Sat", "Ura", "Net", "Plu"})
    for (const char* kind : {"CO", "CA", "BA"}) expected[std::string(body) + kind + ".730"] = 12;
  for (const char* body : {"Sole", "Luna", "Merc", "Vene", "Mart", "Giov"}) {
    expected[std::string(body) + "CASA.30"] = 12;
    expected[std::string(body) + "ASP.30"] = 36;
  }
  for (const char* subject : {"ASC", "SOL"}) {
    // The two sizes follow the numbering 2r - 1 and 2r over four points, which fills 8 slots. SEC
    // and DEC hold Jupiter's slots as well, shifted by 8, and so reach 16.
    for (const char* house : {"PRI", "SES", "DOD"}) expected[std::string(subject) + house + ".30"] = 8;
    for (const char* house : {"SEC", "DEC"}) expected[std::string(subject) + house + ".30"] = 16;
  }
  // Three whole-life libraries, 29 ending in .730 and 27 ending in .30. Assigning a name twice
  // would silently merge two entries of the map, so the total shows whether the loops above built
  // a name that was already there.
  EXPECT_EQ(expected.size(), 3u + 29u + 27u);
  std::map<std::string, std::size_t> made;
  // The one-day folder is left out because the size of its library depends on the rule source;
  // OneDayTextIsLaidOutOnTheShippedRuleSource counts it from the rules.
  for (const Family& family : TextFamilies())
    if (family.folder.starts_with("forecast/") && family.folder != "forecast/giorno")
      for (const Library& library : family.libraries) made[library.file_name] = library.slots.size();
  EXPECT_EQ(made, expected);
}

// The twelve-month report opens "premess1.730" and the twenty-four-month report
// "PREMESS1.730": one library, spelt as the first, serves both.
TEST(ForecastSlotMaps, OneLibraryServesBothSpellingsOfTheTwelveMonthPremise) {
  const FoundLibrary lower = FindLibrary("premess1.730");
  EXPECT_EQ(FindLibrary("PREMESS1.730").library, lower.library);
  // Two failed lookups would also compare equal in the line above, so this check is what gives
  // that comparison its meaning. It must stop the test, since the next line reads through the
  // pointer.
  ASSERT_NE(lower.library, nullptr);
  EXPECT_EQ(lower.library->file_name, "premess1.730");
  EXPECT_EQ(lower.family->folder, "forecast/anno");
}

// A rule file of four rules, a heading first: the blocks start at W(1) = 3,
// W(j + 1) = W(j) + variants(j).
TEST(ForecastSlotMaps, OneDayBlocksFollowTheRulesHeadingsIncluded) {
  // The fifth field of a rule is its number of variants, here 2, 3, 1 and 2. With the three
  // introductions the library must hold 3 + 8 = 11 paragraphs.
  const DayRuleSource rules = ParseDayRuleSource(
      "intestazione.luna | luna | sole | intestazione | 2 | la Luna del giorno\n"
      "luna.congiunzione.sole | luna | sole | congiunzione | 3 | nuovo inizio\n"
      "luna.dissonante.mediocielo | luna | mediocielo | dissonante | 1 | conflitto\n"
      "sole.congiunzione-o-armonico.marte | sole | marte | congiunzione-o-armonico | 2 | slancio\n");
  ASSERT_TRUE(rules.ok());
  const Library library = OneDayTextLibrary(rules);
  const std::vector<std::string> keys = {"introduzione.variante1",
                                         "introduzione.variante2",
                                         "introduzione.variante3",
                                         "intestazione.luna.variante1",
                                         "intestazione.luna.variante2",
                                         "luna.congiunzione.sole.variante1",
                                         "luna.congiunzione.sole.variante2",
                                         "luna.congiunzione.sole.variante3",
                                         "luna.dissonante.mediocielo.variante1",
                                         "sole.congiunzione-o-armonico.marte.variante1",
                                         "sole.congiunzione-o-armonico.marte.variante2"};
  // The sizes must agree before the loop, which indexes both lists with the same n; a shorter
  // library ends the test here.
  ASSERT_EQ(library.slots.size(), keys.size());
  for (std::size_t n = 0; n < keys.size(); ++n) EXPECT_EQ(library.slots[n].key, keys[n]) << n + 1;
  // Block starts: 3, 5, 8, 9.
  EXPECT_EQ(ParagraphOfKey(library, "intestazione.luna.variante1"), 3 + 1);
  // W(j) is the number of paragraphs before block j, so a rule's first variant stands at W(j) + 1.
  // The second rule follows 3 introductions and 2 heading variants: W = 5, paragraph 6.
  EXPECT_EQ(ParagraphOfKey(library, "luna.congiunzione.sole.variante1"), 5 + 1);
  EXPECT_EQ(ParagraphOfKey(library, "luna.dissonante.mediocielo.variante1"), 8 + 1);
  EXPECT_EQ(ParagraphOfKey(library, "sole.congiunzione-o-armonico.marte.variante1"), 9 + 1);
  // A heading is typed in capitals and followed directly by its rule's paragraph.
  EXPECT_EQ(library.slots[3].check, SlotCheck::kWrittenHeading);
  // Index 3 is paragraph 4, the heading's first variant, and index 5 is paragraph 6, a rule's own
  // text. Framing is thus decided slot by slot in this library, not once for the whole file.
  EXPECT_FALSE(FramingOf(library, library.slots[3]).trailing_empty_line);
  EXPECT_TRUE(FramingOf(library, library.slots[5]).trailing_empty_line);
  // The dissonant kind covers four angles, each with 3 degrees either way: 45 gives 42-48, 90
  // gives 87-93 and 135 gives 132-138. Around 180 the range stops at 177-180, as two points are
  // never further apart than that.
  EXPECT_TRUE(library.slots[8].meaning.starts_with(
      "The Moon of the day in semisquare, square, sesquiquadrate or opposition (42-48, 87-93, 132-138 or 177-180 "
      "degrees) to the natal Midheaven: conflitto; variant 1 of 1"))
      << library.slots[8].meaning;
}

std::string FileBytes(const std::filesystem::path& path) {
  // Binary mode keeps the line ends as they are on disk, which a byte-for-byte comparison needs. A
  // file that cannot be opened gives an empty string, not an exception.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The rules "testi.ok" is laid out on are those data/dati2.sys is written from.
TEST(ForecastSlotMaps, OneDayTextIsLaidOutOnTheShippedRuleSource) {
  EXPECT_EQ(BuiltInDayRuleSource(), FileBytes(ZEPHON_SOURCE_TEXTS_DIR "/forecast/day_rules.txt"))
      << "rebuild: the generator holds another rule source";
  const DayRuleSource rules = ParseDayRuleSource(BuiltInDayRuleSource());
  ASSERT_TRUE(rules.ok());
  // The count starts at 3 for the introductions, which stand before the rules' blocks and belong
  // to no rule entry.
  std::size_t paragraphs = 3;
  for (const DayRuleEntry& entry : rules.entries) paragraphs += static_cast<std::size_t>(entry.rule.variantCount);
  EXPECT_EQ(LibraryNamed("testi.ok").slots.size(), paragraphs);
  // Every paragraph of the one-day text is asked for: this library has no gaps in its numbering.
  EXPECT_EQ(AskedCount(LibraryNamed("testi.ok")), static_cast<int>(paragraphs));
}

// A soft and a hard kind, one the transit's and one the pair's natal aspect, meet only in
// an opposition: the worksheet says so, and says nothing where either kind is free.
TEST(ForecastSlotMaps, WholeLifePairsSayWhereOnlyAnOppositionMeetsThem) {
  // Take a body 60 degrees from one point of a pair. If the pair stands 180 apart, the other point
  // is 120 away, again a soft angle; if it stands 90 apart, the other is at 30 or 150, which is
  // neither kind. The second note is the mirror case: a body opposite one end of a natal trine is
  // 60 from the other.
  constexpr std::string_view kNatal = "only a natal opposition meets this transit";
  constexpr std::string_view kTransit = "only the transit's opposition meets this pair";
  struct Row {
    const char* key;
    std::string_view note;  // empty: neither note
  };
  const Row rows[] = {
      {"nettuno.armonico.venere-saturno.dissonante", kNatal},
      {"plutone.armonico.sole-luna.dissonante", kNatal},
      {"urano.dissonante.sole-saturno.armonico", kTransit},
      {"plutone.dissonante.ascendente-mediocielo.armonico", kTransit},
      {"plutone.dissonante.sole-luna.dissonante", {}},
      {"plutone.armonico.sole-luna.armonico", {}},
      {"plutone.congiunzione.sole-luna.dissonante", {}},
      {"plutone.dissonante.sole-luna.congiunzione", {}},
      {"urano.congiunzione.venere-marte.armonico", {}},
  };
  const Library& library = LibraryNamed("vita2.txt");
  for (const Row& row : rows) {
    const int paragraph = ParagraphOfKey(library, row.key);
    // The test must stop at a missing key: 0 - 1 cast to an unsigned index would point far beyond
    // the slots.
    ASSERT_GT(paragraph, 0) << row.key;
    const std::string& meaning = library.slots[static_cast<std::size_t>(paragraph - 1)].meaning;
    // Each row is checked against both notes, so a meaning that carries the wrong note fails as
    // well as one that lacks the right one. An empty `note` equals neither, and then both must be
    // absent.
    for (const std::string_view note : {kNatal, kTransit})
      EXPECT_EQ(meaning.find(note) != std::string::npos, note == row.note) << row.key << ": " << meaning;
  }
}

TEST(ForecastSlotMaps, HeadingsAreTheOnesChosenForEachLibrary) {
  using Lines = std::vector<std::string>;
  struct Row {
    const char* library;
    int paragraph;
    Lines heading;
  };
  // The sums in the vita2.txt rows follow the pair numbering. 1188 + 9 * 7 + 6 + 2 is Uranus, the
  // eighth pair (sole-saturno), a dissonant transit and a harmonic natal aspect; 9 * 45 + 6 + 3 is
  // Pluto and pair 46, ascendente-mediocielo, dissonant in both. An empty list means that the slot
  // has no heading of its own.
  const Row rows[] = {
      {"vita1.txt", 8, {"PLUTONE IN QUADRATURA O OPPOSIZIONE ALLA LUNA"}},
      {"vita1.txt", 166, {"GIOVE IN SESTILE O TRIGONO AL MEDIO CIELO"}},
      {"vita1.txt", 168, {"GIOVE IN CONGIUNZIONE A GIOVE NATALE"}},
      // A pair: the transit to the second point, what it makes with the first (here the
      // opposition to one end of a natal trine or sextile is a trine or sextile to the
      // other), and the pair's natal aspect.
      {"vita2.txt",
       1188 + 9 * 7 + 6 + 2,
       {"URANO IN QUADRATURA O OPPOSIZIONE A SATURNO", "E IN SESTILE O TRIGONO AL SOLE",
        "SOLE E SATURNO IN SESTILE O TRIGONO NEL TEMA NATALE"}},
      {"vita2.txt",
       9 * 45 + 6 + 3,
       {"PLUTONE IN QUADRATURA O OPPOSIZIONE AL MEDIO CIELO", "E IN ASPETTO ALL'ASCENDENTE",
        "ASCENDENTE E MEDIO CIELO IN ASPETTO DISSONANTE NEL TEMA NATALE"}},
      {"vita2.txt", 1, {"PLUTONE IN CONGIUNZIONE ALLA LUNA", "E IN CONGIUNZIONE AL SOLE",
                        "SOLE E LUNA IN CONGIUNZIONE NEL TEMA NATALE"}},
      {"vita2.txt", 4, {"PLUTONE IN SESTILE O TRIGONO ALLA LUNA", "E IN SESTILE O TRIGONO AL SOLE",
                        "SOLE E LUNA IN CONGIUNZIONE NEL TEMA NATALE"}},
      {"vita2.txt", 3, {"PLUTONE IN CONGIUNZIONE ALLA LUNA", "E IN QUADRATURA O OPPOSIZIONE AL SOLE",
                        "SOLE E LUNA IN QUADRATURA O OPPOSIZIONE NEL TEMA NATALE"}},
      {"GioCASE.730", 7, {"GIOVE NELLA TUA SETTIMA CASA"}},
      {"MarCA.730", 1, {"MARTE IN ASPETTO DISSONANTE AL SOLE"}},
      {"UraBA.730", 6, {"URANO IN SESTILE O TRIGONO ALL'ASCENDENTE"}},
      {"SOLCASRS.730", 10, {"SOLE DI RIVOLUZIONE IN DECIMA CASA"}},
      {"ASCCASRS.730", 12, {"ASCENDENTE DI RIVOLUZIONE NELLA TUA DODICESIMA CASA"}},
      {"stecase.730", 5, {"TRE O PIU' PIANETI DI RIVOLUZIONE IN QUINTA CASA"}},
      {"COMBIN.730",
       8,
       {"SATURNO IN CONGIUNZIONE O ASPETTO DISSONANTE AL MEDIO CIELO", "E ASCENDENTE DI RIVOLUZIONE IN CASA",
        "E SOLE DI RIVOLUZIONE IN CASA"}},
      {"COMBIN2.730",
       2,
       {"GIOVE IN CONGIUNZIONE, SESTILE O TRIGONO ALLA LUNA", "E SOLE DI RIVOLUZIONE IN DECIMA CASA"}},
      {"COMBIN2.730",
       17,
       {"PLUTONE IN CONGIUNZIONE O ASPETTO DISSONANTE AL SOLE",
        "E SOLE DI RIVOLUZIONE IN PRIMA, SESTA, OTTAVA O DODICESIMA CASA"}},
      {"LunaCASA.30", 4, {"LUNA NELLA TUA QUARTA CASA"}},
      {"SoleASP.30", 3, {"SOLE IN CONGIUNZIONE AL SOLE NATALE"}},
      {"ASCPRI.30",
       1,
       {"MARTE IN ASPETTO DISSONANTE AL SOLE", "CON L'ASCENDENTE DI RIVOLUZIONE LUNARE NELLA TUA PRIMA CASA"}},
      {"SOLDEC.30", 12, {"GIOVE IN CONGIUNZIONE ALLA LUNA", "CON IL SOLE DI RIVOLUZIONE LUNARE IN DECIMA CASA"}},
      {"ASCERIV.30", 3, {"ASCENDENTE DI RIVOLUZIONE LUNARE NELLA TUA TERZA CASA"}},
      {"SOLERIV.30", 11, {"SOLE DI RIVOLUZIONE LUNARE IN UNDICESIMA CASA"}},
      {"stelcasa.30", 8, {"TRE O PIU' PIANETI DI RIVOLUZIONE LUNARE IN OTTAVA CASA"}},
      {"prologo.30", 1, {}},
      {"vita3.txt", 1, {}},
      {"testi.ok", 6, {}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(LibraryNamed(row.library).slots[row.paragraph - 1].heading, row.heading)
        << row.library << " " << row.paragraph;
}

// The aspect words of a heading, and which of them each kind of key allows.
const std::vector<std::string> kAspectWords = {"CONGIUNZIONE",   "SESTILE",     "TRIGONO",
                                               "QUADRATURA",     "OPPOSIZIONE", "SEMIQUADRATO",
                                               "SESQUIQUADRATO", "ARMONICO",    "DISSONANTE"};
// A kind may be written in more than one way, since some libraries name the two aspects and others
// say "IN ASPETTO" with the kind. One of the phrases is enough. Parts of a key that are not in
// this map are not kinds.
const std::map<std::string, std::vector<std::string>> kHeadingKindWords = {
    {"congiunzione", {"IN CONGIUNZIONE"}},
    {"armonico", {"IN SESTILE O TRIGONO", "IN ASPETTO ARMONICO"}},
    {"dissonante", {"IN QUADRATURA O OPPOSIZIONE", "IN ASPETTO DISSONANTE"}},
    {"congiunzione-o-armonico", {"IN CONGIUNZIONE, SESTILE O TRIGONO"}},
    {"congiunzione-o-dissonante", {"IN CONGIUNZIONE O ASPETTO DISSONANTE"}},
};

// Keys are split twice: at '.' into their parts, and a part at '-' into the names of a pair. A
// joined kind such as congiunzione-o-armonico has to be looked up before the second split.
std::vector<std::string> Parts(const std::string& key, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(key);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

std::vector<std::string> WordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The added blank closes the last word, which would otherwise be lost when the text ends in a
  // letter. Any character outside A to Z ends a word, so "ALL'ASCENDENTE" gives ALL and
  // ASCENDENTE.
  for (char c : text + " ") {
    if (c >= 'A' && c <= 'Z') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// Every heading the generator writes names what its key names, in capitals on lines
// that fit: the transiting body first, each point and house, each kind in its words and
// no aspect word the key does not fix.
TEST(ForecastSlotMaps, EveryHeadingNamesItsKeysBodyAspectAndPoint) {
  int headings = 0;
  for (const Family& family : TextFamilies()) {
    if (!family.folder.starts_with("forecast/")) continue;
    for (const Library& library : family.libraries) {
      for (const Slot& slot : library.slots) {
        if (slot.heading.empty()) continue;
        ++headings;
        const std::string where = library.file_name + " " + slot.key;
        std::string text;
        for (const std::string& line : slot.heading) {
          EXPECT_LE(line.size(), kLineWidth) << where;
          EXPECT_EQ(line.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << where;
          // The lines are joined with a blank, so a phrase broken over two lines of the heading is
          // still found.
          text += line + " ";
        }
        // The allowed words gather over all parts of the key before any word of the heading is
        // judged, because a pair's key holds two kinds and its heading may use the words of both.
        std::set<std::string> allowed;
        const std::vector<std::string> parts = Parts(slot.key, '.');
        const ForecastPoint* body = nullptr;
        for (const std::string& part : parts) {
          for (const std::string& name : Parts(part, '-')) {
            for (int point = 1; point <= kForecastPoints; ++point) {
              const ForecastPoint& words = ForecastPointOf(point);
              if (name != words.key) continue;
              // The first point named in the key is taken as the transiting body; later ones are
              // the points it meets and need only appear somewhere in the text.
              if (body == nullptr) body = &words;
              EXPECT_NE(text.find(std::string(words.printed)), std::string::npos) << where;
            }
          }
          for (int house = 1; house <= 12; ++house) {
            if (part == HouseKey(house)) {
              EXPECT_NE(text.find(UpperCase1252(ItalianOrdinal(house)) + " CASA"), std::string::npos) << where;
            }
          }
          const auto kind = kHeadingKindWords.find(part);
          if (kind == kHeadingKindWords.end()) continue;
          EXPECT_TRUE(std::any_of(kind->second.begin(), kind->second.end(), [&](const std::string& words) {
            return text.find(words) != std::string::npos;
          })) << where;
          for (const std::string& words : kind->second)
            for (const std::string& word : WordsOf(words)) allowed.insert(word);
        }
        for (const std::string& word : WordsOf(text)) {
          if (std::find(kAspectWords.begin(), kAspectWords.end(), word) != kAspectWords.end()) {
            EXPECT_TRUE(allowed.contains(word)) << where << ": " << word;
          }
        }
        // The blank after the name makes it match as a whole word. Keys that begin with
        // "rivoluzione" are exempt from the rule of the first place, and a key that names no point
        // has no body to test.
        if (body != nullptr && parts.front() != "rivoluzione") {
          EXPECT_TRUE(text.starts_with(std::string(body->printed) + " ")) << where;
        }
      }
    }
  }
  // The total keeps the loop from passing on too few headings. In order: vita1 has 5 * 9 * 3 =
  // 135, vita2 1701 - 729 = 972, the CASE files 4 * 12, the CO, CA and BA files 18 * 12, the two
  // CASRS files and stecase 36, the combinations 40, the CASA files 72, the ASP files 5 * 36 + 6 =
  // 186 with the Moon's six, the two RIV files and stelcasa 36, and the ASC and SOL house files 6
  // * 8 + 4 * 16 = 112.
  EXPECT_EQ(headings, 135 + 972 + 48 + 216 + 36 + 40 + 72 + 186 + 36 + 112);
}

}  // namespace
}  // namespace zephon::texts
