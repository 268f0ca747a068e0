/*
 * Turns free text into a bare file name that can be saved under. The text is first reduced to a
 * plain base, then joined to the extension and checked against the protected names and the
 * platform's rules; a failure switches to the fallback, which must pass the same checks. Only then
 * is an existing file looked for and the operator asked.
 */
#include "common/save_file_name.h"

#include <array>

#include "common/text_case.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace zephon {
namespace {

// The files the program creates or keeps in its folder besides the shipped ones.
constexpr std::array<std::string_view, 22> kProgramFiles = {
    "PREFEREN.INI", "printer.ini", "kzephon.ini", "PREFETRA.INI", "prefetr2.ini",
    "PREFEREN.cop", "ISTRUZIO.TXT", "LEGALI.ITA", "daticitt.crt", "DATINASCITA",
    "DATINASC",     "ultimo",      "fileci",      "grafo",        "LIST",
    "LIST1",        "temp",        "tmp",         "transiti.tmp", "testi.ok",
    "ASTRO.mdb",    "effe.dat"};

// Bytes from 0x80 up pass, so accented letters of the program's text stay in the name.
bool IsDroppedByte(unsigned char code) {
  if (code < 0x20 || code == 0x7F) return true;
  switch (code) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>':
    case '|':
      return true;
    default:
      return false;
  }
}

}  // namespace

// Covers only the fixed list; the shipped files are protected once AddFilesOf has been called for
// their folder.
ProtectedFileNames::ProtectedFileNames() {
  for (std::string_view name : kProgramFiles) Add(name);
}

// Names are stored in capitals, so Contains must fold its argument the same way.
void ProtectedFileNames::Add(std::string_view name) { upper_names_.insert(UpperCase1252(name)); }

void ProtectedFileNames::AddFilesOf(const std::filesystem::path& folder) {
  std::error_code error;
  // With the error code, a folder that can't be opened yields an end iterator and the loop doesn't
  // run.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    Add(platform::NameInProgramText(entry.path().filename().string()).text);
  }
}

bool ProtectedFileNames::Contains(std::string_view name) const {
  return upper_names_.contains(UpperCase1252(name));
}

std::string ReduceToSafeBaseName(std::string_view wanted) {
  std::string kept;
  for (char c : wanted) {
    if (!IsDroppedByte(static_cast<unsigned char>(c))) kept += c;
  }
  // ".." may be left over once the separators around it are gone.
  for (auto at = kept.find(".."); at != std::string::npos; at = kept.find("..")) {
    // Removes one dot and searches again, so a run shrinks to a single dot: "a...b" becomes
    // "a..b", then "a.b".
    kept.erase(at, 1);
  }
  const auto first = kept.find_first_not_of(". ");
  if (first == std::string::npos) return {};
  const auto last = kept.find_last_not_of(". ");
  std::string base = kept.substr(first, last - first + 1);
  if (base.size() > kMaxSavedBaseLength) {
    base.resize(kMaxSavedBaseLength);
    // The cut can leave a blank or dot at the new end, so that end is trimmed again. The first
    // character is neither, so the base can't become empty here.
    base.erase(base.find_last_not_of(". ") + 1);
  }
  return base;
}

std::optional<std::string> ChooseSaveFileName(std::string_view wanted,
                                              std::string_view extension,
                                              std::string_view fallback_base,
                                              const ProtectedFileNames& protected_names) {
  std::string name = ReduceToSafeBaseName(wanted) + std::string(extension);
  if (name.size() == extension.size() || protected_names.Contains(name) ||
      !platform::IsAcceptableFileName(name)) {
    name = std::string(fallback_base) + std::string(extension);
  }
  // Repeated because `name` may now be the fallback, which hasn't been checked yet.
  if (protected_names.Contains(name) || !platform::IsAcceptableFileName(name)) return std::nullopt;
  if (platform::FileExists(name)) {
    // The file there may differ in case ("Rossi.txt" for "Rossi.TXT"): it is the one
    // replaced, and the operator is told its name as it stands.
    name = platform::ExistingFileName(name);
    const auto answer = platform::MsgBox("Il file " + name + " esiste gi\xe0. Vuoi sostituirlo?",
                                         platform::MessageButtons::YesNo,
                                         platform::MessageIcon::Question, {}, 2);
    if (answer != platform::MessageAnswer::Yes) return std::nullopt;
  }
  return name;
}

void TellWhereTheFileWent(std::string_view what, std::string_view file_name) {
  platform::MsgBox(std::string(what) + " nel file \"" + std::string(file_name) + "\" della cartella \"" +
                   platform::FolderText(".") + "\".");
}

}  // namespace zephon
