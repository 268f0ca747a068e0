/*
 * Builds the library files from the writers' keyed sources. MakeTexts finds the sources of each
 * family and has a LibraryMaker turn each one into bytes; it writes files only if no fault turned
 * up anywhere. Within one library, paragraphs may come in any order: each is placed in the slot of
 * its key, and the slots are then written in map order. SeparatorLine and the framing rules are
 * shared with the checker, so what is made here is what is expected there.
 */
#include "library_maker.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "keyed_source.h"
#include "line_rules.h"
#include "paragraph_text.h"

namespace zephon::texts {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSourceExtension = ".txt";

// Serves one source: Make fills placed_, texts_ and made_, then moves the result out.
class LibraryMaker {
 public:
  explicit LibraryMaker(const Library& library) : library_(library) {
    for (std::size_t n = 0; n < library.slots.size(); ++n)
      if (!library.slots[n].key.empty()) slot_of_key_[library.slots[n].key] = n;
  }

  MadeLibrary Make(std::string_view source_text) {
    KeyedSource source = ReadKeyedSource(source_text);
    for (const SourceFault& fault : source.faults) Fault(fault.key, fault.message);
    for (const SourceParagraph& paragraph : source.paragraphs) Place(paragraph);
    for (std::size_t n = 0; n < library_.slots.size(); ++n) {
      const Slot& slot = library_.slots[n];
      // Asks placed_, not texts_, so a text refused for a fault of its own is not reported as
      // missing too.
      if (slot.asked && !placed_[n]) Fault(slot.key, "missing: no text under this key");
    }
    // With any fault the bytes stay empty; a library is never made in part.
    if (!made_.faults.empty()) return std::move(made_);
    for (std::size_t n = 0; n < library_.slots.size(); ++n) WriteParagraph(n);
    return std::move(made_);
  }

 private:
  void Place(const SourceParagraph& paragraph) {
    if (paragraph.key.empty()) return;  // a malformed key line, already a fault
    const auto found = slot_of_key_.find(paragraph.key);
    if (found == slot_of_key_.end()) return Fault(paragraph.key, "unknown key (not in this library's slot map)");
    const std::size_t n = found->second;
    const Slot& slot = library_.slots[n];
    if (!slot.asked)
      return Fault(paragraph.key, "text for a never-asked slot (paragraph " + std::to_string(n + 1) + ")");
    if (placed_[n]) return Fault(paragraph.key, "repeated key");
    // Marked before the text is judged, so a second paragraph under this key is a repeat even if
    // the first one is refused.
    placed_[n] = true;
    if (paragraph.faulty) return;  // its fault is said already
    ParagraphText text = TextOf(paragraph);
    if (!text.fault.empty()) return Fault(paragraph.key, text.fault);
    if (text.lines.empty()) return Fault(paragraph.key, "empty text");
    // The heading goes in front before the line rules run, so they see the lines as they will
    // stand in the file.
    std::vector<std::string> lines = slot.heading;
    lines.insert(lines.end(), text.lines.begin(), text.lines.end());
    const std::vector<TextFault> faults = TextLineFaults(library_, slot, lines);
    for (const TextFault& fault : faults) Fault(paragraph.key, fault.message);
    if (faults.empty()) texts_[n] = std::move(lines);
  }

  void WriteParagraph(std::size_t n) {
    const Slot& slot = library_.slots[n];
    // A never-asked slot writes its separator alone, which keeps the numbers of the paragraphs
    // after it in step with the slot map.
    if (slot.asked) {
      const Framing& framing = FramingOf(library_, slot);
      if (framing.leading_empty_line) WriteLine("");
      for (const std::string& line : texts_[n]) WriteLine(line);
      if (framing.trailing_empty_line) WriteLine("");
    }
    WriteLine(SeparatorLine(n + 1, slot));
  }

  void WriteLine(std::string_view line) {
    made_.bytes += line;
    made_.bytes += kLineEnd;
  }

  void Fault(std::string_view key, std::string_view message) {
    made_.faults.push_back(library_.file_name + ": " + std::string(key) + ": " + std::string(message));
  }

  // Must stay declared above texts_ and placed_: members are initialised in the order of
  // declaration, and both take their size from it.
  const Library& library_;
  std::map<std::string, std::size_t, std::less<>> slot_of_key_;
  std::vector<std::vector<std::string>> texts_ = std::vector<std::vector<std::string>>(library_.slots.size());
  std::vector<bool> placed_ = std::vector<bool>(library_.slots.size(), false);
  MadeLibrary made_;
};

// Binary mode keeps the line ends as they are on disk. A file that cannot be opened gives an empty
// string, and its asked slots are then reported as missing.
std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A family folder that is not a known family's is a writer's slip: its texts would
// never reach a library.
void FindUnknownFamilyFolders(const fs::path& texts_folder, std::vector<std::string>& faults) {
  std::set<fs::path> areas, known;
  for (const Family& family : TextFamilies()) {
    // The area is the folder above a family's own: for a family folder "a/b" it is "a", and each
    // folder directly in "a" must then be a known family's.
    areas.insert(texts_folder / fs::path(family.folder).parent_path());
    known.insert(texts_folder / family.folder);
  }
  for (const fs::path& area : areas) {
    if (!fs::is_directory(area)) continue;
    // Looks one level deep and at folders only; loose files in an area are passed over.
    for (const fs::directory_entry& entry : fs::directory_iterator(area))
      if (entry.is_directory() && !known.contains(entry.path()))
        faults.push_back(entry.path().string() + ": no family of texts is named so");
  }
}

}  // namespace

// The paragraph number counts from 1, while slots are indexed from 0, so callers holding an index
// add 1.
std::string SeparatorLine(std::size_t paragraph, const Slot& slot) {
  return std::string(kSeparatorMark) + " " + std::to_string(paragraph) + " " +
         (slot.asked ? slot.key : std::string(kNeverAskedKey));
}

MadeLibrary MakeLibrary(const Library& library, std::string_view source_text) {
  return LibraryMaker(library).Make(source_text);
}

fs::path SourcePath(const fs::path& texts_folder, const Family& family, const Library& library) {
  return texts_folder / family.folder / (library.file_name + std::string(kSourceExtension));
}

// A family without a folder gives neither sources nor faults, and a library without a source file
// is simply not listed. The pointers returned lead into family.libraries, so the family must
// outlive them.
FamilySources FindSources(const fs::path& texts_folder, const Family& family) {
  FamilySources sources;
  const fs::path folder = texts_folder / family.folder;
  if (!fs::is_directory(folder)) return sources;
  std::set<fs::path> known;
  for (const Library& library : family.libraries) {
    const fs::path path = SourcePath(texts_folder, family, library);
    known.insert(path);
    if (fs::is_regular_file(path)) sources.libraries.push_back(&library);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // Only files with the source extension are questioned, so a README.md may lie beside them.
    if (entry.path().extension() == kSourceExtension && !known.contains(entry.path()))
      sources.faults.push_back(entry.path().string() + ": no library of this family is named " +
                               entry.path().stem().string());
  }
  return sources;
}

MadeTexts MakeTexts(const fs::path& texts_folder, const fs::path& out_folder) {
  MadeTexts made;
  FindUnknownFamilyFolders(texts_folder, made.faults);
  // Holds the bytes of each library until all sources are read, because a fault in the last one
  // must still stop the first from being written.
  std::vector<std::pair<const Library*, std::string>> outputs;
  for (const Family& family : TextFamilies()) {
    FamilySources sources = FindSources(texts_folder, family);
    made.faults.insert(made.faults.end(), sources.faults.begin(), sources.faults.end());
    for (const Library* library : sources.libraries) {
      MadeLibrary library_made = MakeLibrary(*library, FileBytes(SourcePath(texts_folder, family, *library)));
      made.faults.insert(made.faults.end(), library_made.faults.begin(), library_made.faults.end());
      outputs.emplace_back(library, std::move(library_made.bytes));
    }
  }
  // One fault in any family leaves the output folder untouched, and the caller gets the full list
  // of faults at once.
  if (!made.faults.empty()) return made;
  fs::create_directories(out_folder);
  for (const auto& [library, bytes] : outputs) {
    const fs::path path = out_folder / library->file_name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      made.faults.push_back(path.string() + ": cannot be written");
      // A file that fails does not stop the others, so written and faults can both hold entries
      // here.
      continue;
    }
    made.written.push_back(path);
  }
  return made;
}

}  // namespace zephon::texts
