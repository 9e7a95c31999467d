/*
 * Makes a uniquely named folder and ties its life to an object, whose destructor deletes the whole
 * tree.
 */
#include "app/common/TemporaryFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace app {

std::unique_ptr<TemporaryFolder> TemporaryFolder::create(std::string& error, std::string_view name) {
    // temp_directory_path reads TMPDIR; a TMPDIR that names no folder falls back as the C library does.
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / (std::string(name) + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp() needs a writable, zero-terminated pattern and puts the final name into it, which
    // is why the path is read back from the buffer.
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        error = "cannot make a temporary folder under " + base.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<TemporaryFolder>(new TemporaryFolder(std::filesystem::path(buffer.data())));
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace app
