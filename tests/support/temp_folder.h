// A fresh, empty current folder for each test, removed afterwards: the program opens
// every file by its bare name in the current folder. It is the home folder (HOME) of
// the test too, which a test may change; the real one is back afterwards.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace zephon::testing {

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::filesystem::path& folder() const { return folder_; }
  // Links the named files of `source` (the shipped data folder) into the test's folder.
  void LinkFiles(const std::filesystem::path& source, std::initializer_list<std::string_view> names) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
  std::string previous_home_;
  bool had_home_ = false;
};

// Whole-file helpers for fixtures: bytes in, bytes out.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
std::string ReadBytes(const std::filesystem::path& path);

}  // namespace zephon::testing
