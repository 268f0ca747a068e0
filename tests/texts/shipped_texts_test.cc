// The checker of the libraries shipped in data/: each equals what the generator makes of
// its source in texts/, holds its slots as the reports number them, keeps the line form
// and its family's special lines, and writes no paragraph twice in its family (nor, in
// the forecast families, a run of eight words in four paragraphs). A family whose texts
// are not written yet is reported skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "library_check.h"
#include "library_maker.h"
#include "slot_map.h"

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

std::string FamilyName(const ::testing::TestParamInfo<std::size_t>& info) {
  return fs::path(TextFamilies()[info.param].folder).filename().string();
}

INSTANTIATE_TEST_SUITE_P(Texts, ShippedFamily, ::testing::Range<std::size_t>(0, TextFamilies().size()), FamilyName);

}  // namespace
}  // namespace zephon::texts
