#include "tools/json/ReadFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace json {

FileText readFile(const std::filesystem::path& path, const Limits& limits) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return {std::nullopt, path.string() + ": a folder, not a file"};
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int why = errno;
        return {std::nullopt, path.string() + ": cannot read it" + (why ? std::string(" (") + std::strerror(why) + ")" : "")};
    }
    // One byte past the limit tells a file too large from one just at it, and stops an endless one.
    std::string text(limits.maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return {std::nullopt, path.string() + ": cannot read it (a read error)"};
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > limits.maxBytes)
        return {std::nullopt, path.string() + ": larger than " + std::to_string(limits.maxBytes) + " bytes, more than it may be"};
    return {std::move(text), {}};
}

}  // namespace json
