// The contents of the two archive list windows: filled one record or line at a time
// (so the progress window can show how far it is), searched, pruned and written back.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archives/subject_coordinates.h"
#include "archives/subject_line.h"
#include "common/system_state.h"

namespace zephon {

// One line of the place list and the archive record it shows. The record is kept
// whole, so a rewrite stores the remaining places exactly as they were, not as the
// list rounds them.
struct PlaceListEntry {
  std::string line;    // PlaceListLine
  std::string record;  // the 54 bytes read
};

// One line of the subject list, the archive line it came from and the coordinates
// that line was stored with (subject_coordinates.h), written back with it.
struct SubjectListEntry {
  std::string line;      // as the list shows it, right-aligned
  std::string original;  // as read from the archive
  std::optional<ExactCoordinates> exact;
};

// A list filled step by step. Each Step reads one record or line, adds its entry and
// gives the progress percentage (0 to 100); nothing when the list is complete. The
// archive's channel is open from construction until the last step. Whole() says that
// every record of the archive is in the list: only such a list may be written back.
class PlaceListFill {
 public:
  // A missing archive is empty, and is not created.
  PlaceListFill(SystemState& state, std::vector<PlaceListEntry>& entries);
  std::optional<int> Step();
  bool Whole() const { return done_ == count_ && unread_ == 0; }

 private:
  SystemState& state_;
  std::vector<PlaceListEntry>& entries_;
  std::int64_t count_ = 0;
  std::int64_t done_ = 0;
  std::int64_t unread_ = 0;  // records that could not be read
};

class SubjectListFill {
 public:
  // width: 108 at the window's opening, 106 when reloading after an import (which
  // also leaves out lines of 50 characters or fewer). A missing archive is empty.
  SubjectListFill(SystemState& state, std::vector<SubjectListEntry>& entries,
                  std::size_t width = kPaddedSubjectLineLength);
  std::optional<int> Step();
  // Every line read, up to the end of the archive.
  bool Whole() const { return !open_; }

 private:
  SystemState& state_;
  std::vector<SubjectListEntry>& entries_;
  std::size_t width_;
  StoredCoordinates stored_;
  std::int64_t estimate_ = 0;
  std::int64_t done_ = 0;
  bool open_ = false;
};

// One step of a fill: the percentage after it, nothing when the fill is complete.
using ListFillStep = std::function<std::optional<int>()>;
// Runs the steps of a fill to their end. The program's list windows get one from the
// shell that runs them inside the progress window; RunToEnd runs them without one.
using ListFillRunner = std::function<void(const ListFillStep& step)>;
void RunToEnd(const ListFillStep& step);

// The search of a list: asks for the text; for each line holding it (any case) calls
// `select` and offers "<found_prefix><line>" with Retry and Cancel; "Condizione non
// trovata" when nothing was found or the answer was empty.
struct ListSearchTexts {
  std::string_view prompt;
  std::string_view title;
  std::string_view found_prefix;
  std::string_view found_title;
};
void SearchList(const std::vector<std::string>& lines, const ListSearchTexts& texts,
                const std::function<void(int)>& select);

inline constexpr ListSearchTexts kPlaceListSearch{
    "Localit\xE0 da ricercare:", "Funzione ricerca localit\xE0 :", "Localit\xE0 trovata: ",
    "Ricerca localit\xE0"};
inline constexpr ListSearchTexts kSubjectListSearch{
    "Soggetto da ricercare:", "Funzione ricerca soggetto:", "Soggetto trovato: ", "Ricerca soggetto"};

// Writes the place archive anew from the remaining entries' original records.
void RewritePlaceArchive(const std::vector<PlaceListEntry>& entries);
// Writes the subject archive anew from the remaining lines as the list shows them
// (a line the list had to cut is written whole), and the coordinates kept beside it
// with them; the coordinates first, so that a failure leaves the archive as it was.
void RewriteSubjectArchive(const std::vector<SubjectListEntry>& entries);

}  // namespace zephon
