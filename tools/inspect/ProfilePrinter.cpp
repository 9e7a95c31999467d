/*
 * Prints stored entries one to a line, either the whole store or just the requested keys in the
 * order given, repeats included.
 */
#include "tools/inspect/ProfilePrinter.h"

#include "tools/inspect/ValueText.h"

namespace inspect {

namespace {
void printEntry(const std::string& key, const platform::StoredValue& value, std::ostream& out) {
    out << key << " = ";
    if (auto* i = std::get_if<std::int32_t>(&value)) out << *i;
    else out << quoted(std::get<std::string>(value));
    out << '\n';
}
}  // namespace

void printProfile(const platform::KeyValueStore& store, const std::vector<std::string>& keys, std::ostream& out) {
    if (keys.empty()) {
        for (const platform::StoredEntry& e : store.entries()) printEntry(e.key, e.value, out);
        return;
    }
    for (const std::string& key : keys) {
        if (auto v = store.get(key)) printEntry(key, *v, out);
        else out << key << " absent\n";
    }
}

}  // namespace inspect
