/*
 * Turns texts, numbers, object references and field values into the words that messages and
 * listings show. describe picks the form by the type the value holds and leans on the other
 * functions: quoted for texts and integer lists, number for doubles, objectName for references.
 * Object pointers are checked against the live set before a name is read from them.
 */
#include "tools/inspect/ValueText.h"

#include <cmath>
#include <cstdio>

#include "tools/inspect/Numbers.h"
#include "platform/GameObject.h"

namespace inspect {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 letters, do not compare below 0x20 and get
    // escaped.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            // Two hex digits at all times: byte 0x1B becomes \x1B.
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

std::string number(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Whole numbers below 1e15 keep all their digits: 12345678 stays as it is, where %.7g would
    // give 1.234568e+07.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", value);
        // Negative zero passes the test above and prints as "-0", so its sign is dropped here.
        return std::string(buf) == "-0" ? "0" : buf;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", value);
    return buf;
}

std::string asWord(std::string_view text) {
    bool plain = !text.empty();
    for (unsigned char c : text)
        if (c <= ' ' || c == '"' || c == '#' || c == '\\' || c == 0x7f) plain = false;
    // Quotes a word that looks like a number but that parseDecimal does not accept, so that it is
    // read as a text.
    if (plain && inspect::looksNumeric(text) && inspect::parseDecimal(text).status != inspect::NumberStatus::Ok)
        plain = false;
    return plain ? std::string(text) : quoted(text);
}

std::string objectName(const platform::GameObject* object, const LiveObjects& live) {
    if (!object) return "none";
    // The name is read after the lookup succeeds; asking an object outside the live set for it
    // could touch freed memory.
    return live.contains(object) ? object->name() : "a destroyed object";
}

std::string describe(const platform::FieldValue& value, const LiveObjects& live, const platform::FieldBinding* field) {
    // One overload for each type a FieldValue can hold, as std::visit requires. A new arithmetic
    // type needs its own, or it might convert silently to one of these.
    struct Describer {
        const LiveObjects& live;
        const platform::FieldBinding* field;
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(std::int64_t v) const {
            if (field && field->kind == platform::FieldKind::Enum) {
                for (const auto& [id, name] : field->enumNames)
                    if (id == v) return name;
                // An enum number without a name still shows: 7 gives "7 (no name)".
                return std::to_string(v) + " (no name)";
            }
            return std::to_string(v);
        }
        std::string operator()(double v) const { return number(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return quoted(v); }
        std::string operator()(platform::GameObject* v) const { return objectName(v, live); }
        std::string operator()(const std::vector<platform::GameObject*>& v) const {
            std::string out = "[";
            for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + objectName(v[i], live);
            return out + "]";
        }
        std::string operator()(const std::vector<int>& v) const {
            std::string out;
            for (std::size_t i = 0; i < v.size(); ++i) out += (i ? " " : "") + std::to_string(v[i]);
            // Entries 1, 2 and 3 give "1 2 3" in quotes, the form in which a list field takes its
            // value.
            return quoted(out);
        }
    };
    return std::visit(Describer{live, field}, value);
}

}  // namespace inspect
