/*
 * Expands the given files and folders into the list of scenarios to run, then thins that list by
 * the filters and excludes. A selection that would check nothing is an error, so a mistyped
 * pattern cannot pass for success.
 */
#include "tools/runner/FileSelection.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "tools/inspect/ValueText.h"

namespace runner {

namespace fs = std::filesystem;

namespace {

bool isPattern(const std::string& pattern) { return pattern.find_first_of("*?[") != std::string::npos; }

// A glob matches the whole path or any trailing part of it that starts after a '/'.
bool matches(const std::string& pattern, const std::string& path) {
    // Text without a wildcard matches anywhere in the path, even inside a folder's name.
    if (!isPattern(pattern)) return path.find(pattern) != std::string::npos;
    // For `b.*` and `a/b.scn` the whole path fails, the '/' is found at 1, and the next try starts
    // at 2 with `b.scn`, which matches. With flags 0 a `*` also runs across '/'.
    for (std::size_t from = 0;; ++from) {
        if (::fnmatch(pattern.c_str(), path.c_str() + from, 0) == 0) return true;
        from = path.find('/', from);
        if (from == std::string::npos) return false;
    }
}

bool anyMatches(const std::vector<std::string>& patterns, const std::string& path) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) { return matches(p, path); });
}

std::string listed(const std::vector<std::string>& patterns, const char* option) {
    std::string text;
    for (const std::string& p : patterns) text += std::string(text.empty() ? "" : " ") + option + " " + inspect::quoted(p);
    return text;
}

}  // namespace

bool selectFiles(const FileSelection& options, std::vector<std::string>& files, std::string& error) {
    for (const std::string& given : options.given) {
        std::error_code ec;
        // Anything that is not a folder is taken as given, whatever its extension and even if it
        // does not exist.
        if (!fs::is_directory(given, ec)) {
            files.push_back(given);
            continue;
        }
        std::vector<std::string> found;
        for (auto it = fs::recursive_directory_iterator(given, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->path().extension() == ".scn" && it->is_regular_file(ec)) found.push_back(it->path().string());
        // The loop also ends on a failed step, so ec tells a complete listing from one cut short.
        if (ec) {
            error = "cannot read the folder " + inspect::quoted(given) + ": " + ec.message();
            return false;
        }
        if (found.empty()) {
            error = inspect::quoted(given) + " is a folder that holds no .scn file: nothing would be checked";
            return false;
        }
        // Directory order is unspecified, so sorting makes runs repeatable. It is done per folder,
        // which keeps the order of the arguments.
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    // Without filters every file passes the first test; a file that matches both a filter and an
    // exclude is dropped.
    std::erase_if(files, [&](const std::string& f) {
        return (!options.filters.empty() && !anyMatches(options.filters, f)) || anyMatches(options.excludes, f);
    });
    if (files.empty()) {
        error = listed(options.filters, "--filter") + (options.filters.empty() || options.excludes.empty() ? "" : " ") +
                listed(options.excludes, "--exclude") + " leaves none of the files: nothing would be checked";
        return false;
    }
    return true;
}

}  // namespace runner
