// The program folder: where the operator's archives, settings and reports live and
// where every file is opened by its bare name.
#pragma once

#include <filesystem>
#include <string_view>

namespace zephon::platform {

// $XDG_DATA_HOME/kalvix-zephon, or ~/.local/share/kalvix-zephon.
std::filesystem::path ProgramFolderPath();

// The list, in the shipped data folder, of the SHA-256 of every version each shipped
// file has had ("checksum  name" lines, written by scripts/make-shipped-versions).
inline constexpr std::string_view kShippedVersionsName = "shipped-versions.sha256";

// Creates `folder` when missing and makes it the current folder; the temporary files
// of rewrites killed midway are removed. Then for every file of `shipped_data`: a file
// the folder does not hold yet (in any case) is copied; a folder file holding an
// earlier listed version of it is replaced by the current one (temporary file and
// rename); any other content is the operator's and stays. Throws
// std::filesystem::filesystem_error on failure.
void EnterProgramFolder(const std::filesystem::path& folder,
                        const std::filesystem::path& shipped_data);

}  // namespace zephon::platform
