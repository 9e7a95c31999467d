#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/json/Reader.h"

namespace json {

// At most limits.maxBytes of a file: a larger one, or an endless device, is refused having read
// one byte more. The error names the file.
struct FileText {
    std::optional<std::string> text;
    std::string error;
};
FileText readFile(const std::filesystem::path& path, const Limits& limits = {});

}  // namespace json
