/*
 * Converts parsed script values into what component fields and handlers take, checked against the
 * kind the target declares. The two entry points share the object lookup but treat a misfit
 * differently: forField throws a ScenarioError naming the field, while argument returns nothing
 * and leaves the response to its caller. The value kinds are those set by parseValue, so quoting
 * matters: a quoted 12 is text and does not fit an integer field.
 */
#include "tools/script/ValueConverter.h"

#include <limits>

#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/ValueText.h"
#include "tools/inspect/RefParser.h"

namespace script {

using inspect::Value;
using Kind = inspect::Value::Kind;

const char* kindName(platform::FieldKind kind) {
    switch (kind) {
        case platform::FieldKind::Int: return "an integer";
        case platform::FieldKind::Float: return "a number";
        case platform::FieldKind::Bool: return "true or false";
        case platform::FieldKind::Text: return "a text";
        case platform::FieldKind::Enum: return "one of its names";
        case platform::FieldKind::Object: return "an object (a REF, or none)";
        case platform::FieldKind::ObjectList: return "a list of objects";
        case platform::FieldKind::IntList: return "a list of integers (\"1 2 3\")";
    }
    return "a value";
}

namespace {

bool fitsInt32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

std::string enumNames(const platform::FieldBinding& info) {
    std::string out;
    for (const auto& [id, name] : info.enumNames) out += (out.empty() ? "" : ", ") + name;
    return out.empty() ? "none" : out;
}

// Being noreturn, it lets forField call it as a bare statement and carry on as if the kind
// matched, with no return after it.
[[noreturn]] void doesNotFit(const inspect::FieldAccess& field, const Value& value) {
    throw inspect::ScenarioError(field.name + " takes " + kindName(field.info->kind) + ", not " + inspect::asWord(value.raw));
}

}  // namespace

// Matches the raw text exactly, case included, and the first entry of that name wins. It does not
// look at the value's kind; forField lets in just words and quoted texts before it calls.
std::int64_t ValueConverter::enumEntry(const inspect::FieldAccess& field, const Value& value) const {
    for (const auto& [id, name] : field.info->enumNames)
        if (name == value.raw) return id;
    throw inspect::ScenarioError(field.name + " has no entry named " + inspect::asWord(value.raw) + " (its entries: " +
                        enumNames(*field.info) + ")");
}

// Has two kinds of empty answer: nullopt means the value names no object, while a held nullptr is
// the explicit none, so callers must test the optional before the pointer. A field of the owner is
// tried before a REF, so where both readings are possible the field wins.
std::optional<platform::GameObject*> ValueConverter::object(const Value& value, const inspect::InspectedComponent* owner) const {
    if (value.kind != Kind::Word && value.kind != Kind::Text) return std::nullopt;
    if (value.kind == Kind::Word && value.raw == "none") return nullptr;
    if (owner) {
        if (const platform::FieldBinding* f = owner->field(value.raw); f && f->kind == platform::FieldKind::Object) {
            auto held = f->get(owner->component());
            if (auto* o = std::get_if<platform::GameObject*>(&held)) {
                // Looks the pointer up among the live objects without following it, since the
                // object may already be gone. A null field passes and gives the same answer as
                // none.
                if (*o && !resolver_.live().contains(*o))
                    throw inspect::ScenarioError(std::string(owner->component().typeName()) + "." + value.raw +
                                        " holds an object that was destroyed");
                return *o;
            }
        }
    }
    // Quoted text can name a field of the owner, but it is not read as a REF.
    if (value.kind != Kind::Word) return std::nullopt;
    inspect::ParseResult<inspect::Ref> ref = inspect::parseRef(value.raw);
    if (!ref) return std::nullopt;
    return &resolver_.object(ref.value());
}

platform::FieldValue ValueConverter::forField(const inspect::FieldAccess& field, const Value& value) const {
    switch (field.info->kind) {
        case platform::FieldKind::Int:
            if (value.kind != Kind::Integer) doesNotFit(field, value);
            if (!fitsInt32(value.integer)) throw inspect::ScenarioError(value.raw + " is out of range for " + field.name);
            return value.integer;
        case platform::FieldKind::Float:
            if (!value.isNumber()) doesNotFit(field, value);
            // parseValue sets number for whole numbers as well, so this also holds when the script
            // says 3 and not 3.0.
            return value.number;
        case platform::FieldKind::Bool:
            if (value.kind != Kind::Boolean) doesNotFit(field, value);
            return value.boolean;
        case platform::FieldKind::Text:
            return value.raw;
        case platform::FieldKind::Enum:
            if (value.kind != Kind::Word && value.kind != Kind::Text) doesNotFit(field, value);
            return enumEntry(field, value);
        case platform::FieldKind::Object: {
            // Passes no owner, so the name of an object field is not accepted here, just none or a
            // REF.
            std::optional<platform::GameObject*> o = object(value);
            if (!o) doesNotFit(field, value);
            return *o;
        }
        case platform::FieldKind::ObjectList:
            throw inspect::ScenarioError(field.name + " is a list of objects; it cannot be set from a scenario");
        case platform::FieldKind::IntList: {
            std::vector<int> entries;
            // A lone unquoted 7 becomes a list of one entry. Otherwise the list comes from quoted
            // text, where "" gives an empty list.
            if (value.kind == Kind::Integer) {
                if (!fitsInt32(value.integer)) throw inspect::ScenarioError(value.raw + " is out of range for " + field.name);
                entries.push_back(static_cast<int>(value.integer));
            } else if (value.integerList) {
                for (std::int64_t v : *value.integerList) {
                    if (!fitsInt32(v))
                        throw inspect::ScenarioError(std::to_string(v) + " is out of range for " + field.name);
                    entries.push_back(static_cast<int>(v));
                }
            } else {
                doesNotFit(field, value);
            }
            return entries;
        }
    }
    doesNotFit(field, value);
}

// Nothing covers three cases here: the handler takes no argument, the kind is wrong, or an integer
// does not fit 32 bits. An owner's field that holds a destroyed object still throws, from object.
std::optional<platform::FieldValue> ValueConverter::argument(platform::ArgKind kind, const Value& value,
                                                             const inspect::InspectedComponent& owner) const {
    switch (kind) {
        case platform::ArgKind::None:
            return std::nullopt;
        case platform::ArgKind::Int:
            if (value.kind != Kind::Integer || !fitsInt32(value.integer)) return std::nullopt;
            return platform::FieldValue(value.integer);
        case platform::ArgKind::Float:
            if (!value.isNumber()) return std::nullopt;
            return platform::FieldValue(value.number);
        case platform::ArgKind::Text:
            return platform::FieldValue(value.raw);
        case platform::ArgKind::Object: {
            std::optional<platform::GameObject*> o = object(value, &owner);
            if (!o) return std::nullopt;
            return platform::FieldValue(*o);
        }
    }
    return std::nullopt;
}

}  // namespace script
