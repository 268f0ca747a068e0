/*
 * Closes a channel before reopening it for output, which empties the file; the exchange file is
 * closed once more before it is deleted.
 */
#include "common/file_channels.h"

#include "platform/files.h"

namespace zephon {

void OpenReportFile(platform::FileChannels& files, std::string_view name) {
  files.Close(kReportChannel);
  files.Open(kReportChannel, name, platform::OpenMode::Output);
}

void DiscardChartExchangeFile(platform::FileChannels& files) {
  files.Close(kGrafoChannel);
  // Opening for output creates the file when it is absent, so the delete below has one to remove.
  files.Open(kGrafoChannel, kChartExchangeFileName, platform::OpenMode::Output);
  files.Close(kGrafoChannel);
  platform::DeleteFile(kChartExchangeFileName);
}

}  // namespace zephon
