// The checker of the libraries shipped in data/: each equals what the generator makes of
// its source in texts/, holds its slots as the reports number them, keeps the line form
// and its family's special lines, and writes no paragraph twice in its family (nor, in
// the forecast families, a run of eight words in four paragraphs), and keeps its
// family's rules (family_rules.h). A family whose texts are not written yet is reported
// skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "family_rules.h"
#include "library_check.h"
#include "library_maker.h"
#include "slot_map.h"
#include "spelling.h"
#include "temp_folder.h"

namespace zephon::texts {
namespace {
namespace fs = std::filesystem;

const fs::path kTextsFolder = ZEPHON_SOURCE_TEXTS_DIR;
const fs::path kDataFolder = ZEPHON_SOURCE_DATA_DIR;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShippedFamily : public ::testing::TestWithParam<std::size_t> {
 protected:
  const Family& family() const { return TextFamilies()[GetParam()]; }
};

TEST_P(ShippedFamily, MatchesItsSourcesAndPassesEveryCheck) {
  const FamilySources sources = FindSources(kTextsFolder, family());
  EXPECT_EQ(sources.faults, std::vector<std::string>{});
  std::vector<FamilyFile> shipped;
  for (const Library& library : family().libraries) {
    const fs::path data_file = kDataFolder / library.file_name;
    const bool has_source =
        std::find(sources.libraries.begin(), sources.libraries.end(), &library) != sources.libraries.end();
    if (!fs::exists(data_file)) {
      EXPECT_FALSE(has_source) << library.file_name << " has a source but is not in data/: run ./scripts/make-texts";
      continue;
    }
    shipped.push_back({&library, FileBytes(data_file)});
    if (!has_source) {
      ADD_FAILURE() << library.file_name << " is in data/ without a source in texts/" << family().folder;
      continue;
    }
    const MadeLibrary made = MakeLibrary(library, FileBytes(SourcePath(kTextsFolder, family(), library)));
    EXPECT_EQ(made.faults, std::vector<std::string>{});
    EXPECT_TRUE(made.faults.empty() && made.bytes == shipped.back().bytes)
        << library.file_name << " differs from what its source makes: run ./scripts/make-texts";
    EXPECT_EQ(CheckLibraryFile(library, shipped.back().bytes), std::vector<std::string>{});
  }
  EXPECT_EQ(RepeatedParagraphs(shipped), std::vector<std::string>{});
  EXPECT_EQ(SharedRuns(shipped, family().shared_runs), std::vector<std::string>{});
  EXPECT_EQ(FamilyRuleFaults(family(), shipped), std::vector<std::string>{});
  if (shipped.empty() && sources.libraries.empty()) GTEST_SKIP() << family().folder << ": no texts written yet";
}

// A library shipped under another spelling would be found by the program (it ignores
// letter case) but never checked here.
TEST(ShippedTexts, LibrariesInDataAreSpelledAsTheReportsSpellThem) {
  for (const fs::directory_entry& entry : fs::directory_iterator(kDataFolder)) {
    const std::string name = entry.path().filename().string();
    const FoundLibrary found = FindLibrary(name);
    if (found.library != nullptr) {
      EXPECT_EQ(name, found.library->file_name);
    }
  }
}

// The files of a family that data/ holds.
std::vector<FamilyFile> ShippedFiles(const Family& family) {
  std::vector<FamilyFile> files;
  for (const Library& library : family.libraries) {
    const fs::path data_file = kDataFolder / library.file_name;
    if (fs::exists(data_file)) files.push_back({&library, FileBytes(data_file)});
  }
  return files;
}

// The words, one a line, that hunspell's Italian dictionary does not know.
std::set<std::string> UnknownToTheItalianDictionary(const std::set<std::string>& words) {
  const fs::path list = fs::absolute("words.txt");
  testing::WriteBytes(list, [&] {
    std::string text;
    for (const std::string& word : words) text += word + "\n";
    return text;
  }());
  std::set<std::string> unknown;
  FILE* hunspell = popen(("hunspell -d it_IT -l < '" + list.string() + "'").c_str(), "r");
  if (hunspell == nullptr) return unknown;
  std::string word;
  for (int c; (c = std::fgetc(hunspell)) != EOF;) {
    if (c != '\n') {
      word += static_cast<char>(c);
    } else if (!word.empty()) {
      unknown.insert(std::exchange(word, {}));
    }
  }
  EXPECT_EQ(pclose(hunspell), 0);
  return unknown;
}

// The right words that the dictionary lacks, one a line; "#" begins a comment.
std::set<std::string> KeptSpellings() {
  std::ifstream in(kTextsFolder / "spelling_words.txt");
  std::set<std::string> kept;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.front() != '#') kept.insert(line);
  }
  return kept;
}

class SpellingTest : public testing::TempFolderTest {};

// Every word of the shipped texts is one that hunspell's Italian dictionary knows or one
// listed in texts/spelling_words.txt; a listed word that no text needs any more is told
// too. Skipped where hunspell or its Italian dictionary is missing (scripts/install-deps
// installs both).
TEST_F(SpellingTest, EveryWordOfTheTextsIsInTheItalianDictionaryOrTheList) {
  if (std::system("command -v hunspell >/dev/null && test -f /usr/share/hunspell/it_IT.dic") != 0)
    GTEST_SKIP() << "hunspell or its Italian dictionary is not installed";
  std::map<std::string, std::string> first_place;
  std::set<std::string> words;
  for (const Family& family : TextFamilies()) {
    for (const WrittenText& text : WrittenTexts(ShippedFiles(family))) {
      for (const std::string& word : DictionaryWords(text.lines)) {
        first_place.try_emplace(word, text.place);
        words.insert(word);
      }
    }
  }
  const std::set<std::string> unknown = UnknownToTheItalianDictionary(words);
  const std::set<std::string> kept = KeptSpellings();
  for (const std::string& word : unknown) {
    EXPECT_TRUE(kept.contains(word)) << "\"" << word << "\" (" << first_place[word]
                                     << ") is not in the Italian dictionary nor in texts/spelling_words.txt";
  }
  for (const std::string& word : kept) {
    EXPECT_TRUE(unknown.contains(word)) << "\"" << word << "\" of texts/spelling_words.txt is no longer needed";
  }
}

std::string FamilyName(const ::testing::TestParamInfo<std::size_t>& info) {
  return fs::path(TextFamilies()[info.param].folder).filename().string();
}

INSTANTIATE_TEST_SUITE_P(Texts, ShippedFamily, ::testing::Range<std::size_t>(0, TextFamilies().size()), FamilyName);

}  // namespace
}  // namespace zephon::texts
