#pragma once
// Listing the folders of the clip-art library and of the built-in catalogue.
#include <string>
#include <vector>

namespace pimbly {

// The plain files of `folder` (hidden ones, with a leading dot, left out), sorted by name.
// A folder that cannot be read lists nothing.
std::vector<std::string> ListedFiles(const std::string& folder);
// The immediate subfolders of `parent` (hidden ones left out), sorted by name.
std::vector<std::string> Subfolders(const std::string& parent);

}  // namespace pimbly
