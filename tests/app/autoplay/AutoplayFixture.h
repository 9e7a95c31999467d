#pragma once

// What the autoplay command's tests share: a temporary folder, reading back what a run wrote,
// and a run whose output is kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/autoplay/AutoplayCommand.h"
#include "app/common/ChildProcess.h"
#include "app/common/TemporaryFolder.h"
#include "tools/autoplay/Shards.h"

namespace autoplay_test {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A report without its line that says when it was made.
inline std::string withoutDateLine(const std::string& html) {
    std::istringstream in(html);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.find("class=\"date\"") == std::string::npos) out += line + "\n";
    return out;
}

struct Folder {
    Folder() {
        std::string error;
        folder = app::TemporaryFolder::create(error);
        EXPECT_TRUE(folder) << error;
    }
    std::filesystem::path operator/(const std::string& name) const { return folder->path() / name; }
    std::unique_ptr<app::TemporaryFolder> folder;
};

// The command's status; what it printed on both streams into `printed` when asked. The runs of
// -j are processes of the built program.
inline int autoplayInto(const autoplay::AutoplayOptions& options, std::string* printed = nullptr) {
    app::ChildProcess::setProgram(CAMPAIGN_PROGRAM);
    std::ostringstream out, err;
    const int status = app::runAutoplay(options, out, err);
    if (printed) *printed = out.str() + err.str();
    return status;
}

}  // namespace autoplay_test
