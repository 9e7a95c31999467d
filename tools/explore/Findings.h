#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/explore/Explorer.h"

namespace explore {

// A search's findings as lines of text, one finding a line, as a search process hands them to
// the one that started it: each record is applied to a result as it comes, so that what came
// before a crash is kept. Later records of a handler's path replace earlier ones.
std::string handlersRecord(const std::string& scene, const std::vector<std::string>& handlers);
std::string reachedRecord(const HandlerKey& key, const Path& path);
std::string effectiveRecord(const HandlerKey& key);
std::string unreplayedRecord(const HandlerKey& key);
std::string shownRecord(const HandlerKey& key, const std::string& screen);
std::string screenRecord(const std::string& screen, const std::string& scene);
std::string edgeRecord(const std::pair<std::string, std::string>& ends, const std::string& label);
std::string faultRecord(const Fault& fault);
std::string countsRecord(const SearchResult& result);

// Applies one record; false when it is not one (a cut line).
bool applyRecord(SearchResult& result, const std::string& record);

// The whole result as records, and back.
std::string serialize(const SearchResult& result);
SearchResult deserialize(const std::string& text);

}  // namespace explore
