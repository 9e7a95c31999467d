#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace app {

// A fresh folder under the temporary directory (TMPDIR, else /tmp), removed with everything in
// it when this goes away. `name` starts its name: campaign-run-XXXXXX by default.
class TemporaryFolder {
public:
    // Null and the reason in `error` when it cannot be made.
    static std::unique_ptr<TemporaryFolder> create(std::string& error, std::string_view name = "campaign-run");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace app
