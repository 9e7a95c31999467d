#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace app {

// A report written to a temporary file beside its destination, synced and renamed over it once
// complete: whatever stops the program on the way leaves the earlier file or none, never half a
// report. The one way the program writes a report.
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
    // The whole report given at once, instead of through stream(), then committed.
    bool commit(std::string_view text, std::string& error);

private:
    ReplacedFile(std::filesystem::path destination, std::filesystem::path temporary, int fd);

    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    int fd_;
    std::ofstream stream_;
    bool committed_ = false;
};

// The whole text as the file at `destination`, through a ReplacedFile; false and, in `error`,
// "cannot write PATH: why" when it did not reach its place (the earlier file is then kept).
bool writeReplaced(const std::filesystem::path& destination, std::string_view text, std::string& error);

}  // namespace app
