/*
 * Turns a component's binding table into comma-separated name lists for messages, with fieldNames
 * and methodNames sharing one joining helper.
 */
#include "tools/inspect/InspectedComponent.h"

#include <algorithm>

namespace inspect {

namespace {
std::string joined(std::vector<std::string> names) {
    if (names.empty()) return "none";
    // std::unique drops only neighbouring repeats, so entries of one name that stand together show
    // once: a, a, b gives "a, b".
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
    return out;
}
}  // namespace

std::string InspectedComponent::fieldNames() const {
    std::vector<std::string> names;
    for (const auto& f : binding_->fields()) names.push_back(f.name);
    return joined(std::move(names));
}

std::string InspectedComponent::methodNames() const {
    std::vector<std::string> names;
    for (const auto& m : binding_->methods()) names.push_back(m.name);
    return joined(std::move(names));
}

}  // namespace inspect
