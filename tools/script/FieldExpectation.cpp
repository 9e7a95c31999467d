/*
 * Compares one field of the running game with the value a scenario wrote. The field is resolved
 * and read once, an index narrows a list to a single entry, and the kind that results picks the
 * comparison. A comparison that makes sense but does not hold comes back as a failed Check with
 * both texts, while one that makes no sense for the kind throws ScenarioError.
 */
#include "tools/script/FieldExpectation.h"

#include "tools/inspect/RefResolver.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/script/ValueConverter.h"
#include "tools/inspect/ValueText.h"

namespace script {

namespace {

using platform::FieldKind;
using script::CompareOp;
using Kind = inspect::Value::Kind;

bool equalityOnly(CompareOp op) { return op == CompareOp::Equal || op == CompareOp::NotEqual; }

// Treats anything but Equal as NotEqual, so needEquality must have turned the ordering operators
// away first.
bool outcome(bool equal, CompareOp op) { return op == CompareOp::Equal ? equal : !equal; }

std::string written(const inspect::Value& v) { return v.quoted ? inspect::quoted(v.raw) : v.raw; }

}  // namespace

Check checkFieldValue(platform::Engine& engine, const script::expect::FieldValue& e) {
    inspect::RefResolver resolver(engine);
    ValueConverter converter(resolver);
    inspect::FieldAccess field = resolver.field(e.field);
    const inspect::Value& want = e.value;
    const std::string expected = e.field.text + " " + std::string(script::toString(e.op)) + " " + written(want);

    platform::FieldValue actual = field.get();
    FieldKind kind = field.info->kind;
    // An index swaps both the value and its kind for those of the entry, so entry 0 of an integer
    // list is compared below just like a plain Int field. Counting starts at 0: a list of 2
    // entries accepts [0] and [1].
    if (e.field.index) {
        const std::size_t i = *e.field.index;
        if (auto* ints = std::get_if<std::vector<int>>(&actual)) {
            if (i >= ints->size())
                throw inspect::ScenarioError(field.name + " has " + std::to_string(ints->size()) + " entries; there is no [" +
                                    std::to_string(i) + "]");
            const auto entry = static_cast<std::int64_t>((*ints)[i]);  // copied out before the list goes
            actual = entry;
            kind = FieldKind::Int;
        } else if (auto* objects = std::get_if<std::vector<platform::GameObject*>>(&actual)) {
            if (i >= objects->size())
                throw inspect::ScenarioError(field.name + " has " + std::to_string(objects->size()) +
                                    " entries; there is no [" + std::to_string(i) + "]");
            // The pointer is copied out first, because assigning to actual destroys the vector
            // that objects points into.
            platform::GameObject* entry = (*objects)[i];
            actual = entry;
            kind = FieldKind::Object;
        } else {
            throw inspect::ScenarioError(field.name + " is not a list");
        }
    }
    // The field's info goes along only for enums. The text is made after the indexing, so it shows
    // the entry and not the whole list.
    const std::string got = inspect::describe(actual, resolver.live(), kind == FieldKind::Enum ? field.info : nullptr);
    auto needEquality = [&] {
        if (!equalityOnly(e.op))
            throw inspect::ScenarioError(e.field.text + " is " + kindName(kind) + "; compare it with = or != only");
    };
    // Always throws, and the cases below count on that: they go on to use the wanted value without
    // testing it again.
    auto mismatch = [&] {
        throw inspect::ScenarioError(e.field.text + " holds " + kindName(kind) + ", not something like " + written(want));
    };

    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Float: {
            if (!want.isNumber()) mismatch();
            // The number may be stored as a double or as a 64-bit integer, so the variant is asked
            // which it holds instead of trusting the kind.
            const double value = std::holds_alternative<double>(actual)
                                     ? std::get<double>(actual)
                                     : static_cast<double>(std::get<std::int64_t>(actual));
            // Integers get a tolerance of 0, so a near miss that would pass for a float does not
            // pass here.
            return {compareNumbers(value, e.op, want.number, kind == FieldKind::Int ? 0.0 : kNumberTolerance),
                    expected, got};
        }
        case FieldKind::Bool:
            needEquality();
            if (want.kind != Kind::Boolean) mismatch();
            return {outcome(std::get<bool>(actual) == want.boolean, e.op), expected, got};
        case FieldKind::Text:
            needEquality();
            // Compares the raw text whatever kind the value was read as, so an unquoted 12 can
            // match a text field holding "12".
            return {outcome(std::get<std::string>(actual) == want.raw, e.op), expected, got};
        case FieldKind::Enum:
            needEquality();
            if (want.kind != Kind::Word && want.kind != Kind::Text) mismatch();
            return {outcome(std::get<std::int64_t>(actual) == converter.enumEntry(field, want), e.op), expected, got};
        case FieldKind::Object: {
            needEquality();
            // An empty optional means the value cannot stand for an object. Otherwise the pointers
            // are compared, so two distinct objects that look alike are not equal.
            std::optional<platform::GameObject*> o = converter.object(want);
            if (!o) mismatch();
            return {outcome(std::get<platform::GameObject*>(actual) == *o, e.op), expected, got};
        }
        case FieldKind::IntList: {
            needEquality();
            if (!want.integerList) mismatch();
            const auto& have = std::get<std::vector<int>>(actual);
            // The form of std::equal with both ends also compares lengths: 1,2 against 1,2,3 is
            // unequal, and != then holds.
            const bool equal = std::equal(have.begin(), have.end(), want.integerList->begin(), want.integerList->end(),
                                          [](int a, std::int64_t b) { return a == b; });
            return {outcome(equal, e.op), expected, got};
        }
        // Reached only without an index, since an indexed list of objects has become an Object
        // above.
        case FieldKind::ObjectList:
            throw inspect::ScenarioError(e.field.text + " is a list of objects: compare one entry, as " + e.field.text + "[0]");
    }
    throw inspect::ScenarioError(e.field.text + " cannot be compared");
}

}  // namespace script
