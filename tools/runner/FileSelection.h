#pragma once

#include <string>
#include <vector>

namespace runner {

// The files a run takes: each file given, and the .scn files under each folder given in sorted
// order; then only those that match a filter (when any is given) and none of the excludes. A
// pattern with * ? or [ is a glob over the path or any of its trailing parts (spin/*.scn); else
// text the path holds. False and the reason when that leaves none or a folder holds no scenario.
struct FileSelection {
    std::vector<std::string> given;
    std::vector<std::string> filters;
    std::vector<std::string> excludes;
};
bool selectFiles(const FileSelection& selection, std::vector<std::string>& files, std::string& error);

}  // namespace runner
