#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace runner {

// A fresh folder under the system's temporary directory, removed with everything in it when
// this goes away.
class TemporaryFolder {
public:
    // Null and the reason in `error` when it cannot be made.
    static std::unique_ptr<TemporaryFolder> create(std::string& error);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace runner
