#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace runner {

// A report written to a temporary file beside its destination and renamed over it once complete:
// whatever stops the program on the way leaves the earlier file or none, never half a report.
class ReplacedFile {
public:
    // Null and the reason in `error` when nothing can be written beside `destination`.
    static std::unique_ptr<ReplacedFile> open(const std::filesystem::path& destination, std::string& error);
    // The temporary file goes, unless commit() put it in place.
    ~ReplacedFile();
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    std::ostream& stream() { return stream_; }
    // Flushes, syncs and renames; false and the reason when the report did not reach its place.
    bool commit(std::string& error);

private:
    ReplacedFile(std::filesystem::path destination, std::filesystem::path temporary, int fd);

    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    int fd_;
    std::ofstream stream_;
    bool committed_ = false;
};

}  // namespace runner
