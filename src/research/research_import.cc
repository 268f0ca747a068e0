/*
 * Opens a picked file for an import and rewrites the job file on the job channel. ImportPickedFile
 * hands the open stream and its size to the import callback and returns the callback's answer.
 * When the file cannot be opened, the callback does not run.
 */
#include "research/research_import.h"

#include <filesystem>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/program_table.h"
#include "platform/files.h"

namespace zephon {

std::string ResearchProgramField() { return std::to_string(ProgramCode(MenuProgram::ProgRicerca)) + " "; }

std::string ImportRefusal(std::string_view path, std::string_view reason) {
  return "Il file " + std::string(path) + std::string(reason);
}

namespace {

// The file at `path` (program text) opened for reading, or why it cannot be.
std::optional<std::string_view> OpenSource(std::string_view path, ImportSource& source) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path file{platform::NameOnDisk(path)};
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) return " non esiste";
  if (!fs::is_regular_file(status)) return " non si pu\xf2 leggere";
  // The size comes first, and a failure there leaves the stream closed, so the one is_open test
  // below covers both errors.
  const auto size = fs::file_size(file, error);
  if (!error) source.bytes.open(file, std::ios::binary);
  if (!source.bytes.is_open()) return " non si pu\xf2 leggere";
  source.size = static_cast<std::int64_t>(size);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ImportPickedFile(SystemState& state, std::string_view path, const ImportOverBytes& import) {
  ImportSource source;
  if (const std::optional<std::string_view> reason = OpenSource(path, source)) {
    state.counts.totalCharts = 0;
    // Constructing the writer empties "fileci", and its destructor closes the channel at the end
    // of this block.
    JobFileWriter empty_job_file(state);
    return ImportRefusal(path, *reason);
  }
  return import(source);
}

JobFileWriter::JobFileWriter(SystemState& state) : state_(state) {
  state_.files.Open(kJobChannel, kJobFileName, platform::OpenMode::Output);
}

JobFileWriter::~JobFileWriter() { state_.files.Close(kJobChannel); }

void JobFileWriter::Append(std::string_view record) { state_.files.Print(kJobChannel, record); }

void JobFileWriter::Discard() { state_.files.Open(kJobChannel, kJobFileName, platform::OpenMode::Output); }

double ReadImportNumber(std::string_view text) {
  std::string packed;
  // Blanks go from inside the number too: "- 12 .5" becomes "-12.5", but "12 30" becomes "1230",
  // so a caller must pass one field at a time.
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') packed += c;
  // Collections written by other programs may hold floating fields in the exponent form.
  return ReadWrittenNumber(packed).value_or(0.0);
}

}  // namespace zephon
