/*
 * Runs one operation of a live component with at most one argument. The target is resolved first,
 * then its overloads are found by name, and the kind of the written value decides which of them
 * are tried and in what order. The first overload whose argument converts is invoked. Errors up to
 * that point concern the script's line; only the invocation runs under the game guard.
 */
#include "tools/script/OperationCaller.h"

#include <optional>

#include "tools/inspect/GameFault.h"
#include "tools/inspect/RefResolver.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/script/ValueConverter.h"
#include "tools/inspect/ValueText.h"

namespace runner {

namespace {

using platform::ArgKind;
using Kind = scenario::Value::Kind;

// These phrases are joined with "or" into the "takes ..." part of the error messages.
const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an integer";
        case ArgKind::Float: return "a number";
        case ArgKind::Text: return "a text";
        case ArgKind::Object: return "an object";
    }
    return "an argument";
}

// The field lookup may find nothing, hence the null test before its kind is read. Values of a kind
// other than Word never count as a field name.
bool namesObjectField(const InspectedComponent& owner, const scenario::Value& v) {
    const platform::FieldBinding* f = owner.field(v.raw);
    return v.kind == Kind::Word && f && f->kind == platform::FieldKind::Object;
}

// The argument kinds to try for a word, best first: a number goes to a number parameter, a
// word that names one of the instance's object fields passes that object.
std::vector<ArgKind> preference(const InspectedComponent& owner, const scenario::Value& v) {
    // Text is in every list, so an operation that takes only a text can still be given 5 or a
    // boolean. With both an integer and a number overload, 5 goes to the integer one.
    switch (v.kind) {
        case Kind::Integer: return {ArgKind::Int, ArgKind::Float, ArgKind::Text};
        case Kind::Float: return {ArgKind::Float, ArgKind::Text};
        case Kind::Boolean: return {ArgKind::Text};
        case Kind::Text: return {ArgKind::Text, ArgKind::Object};
        case Kind::Word:
            if (namesObjectField(owner, v)) return {ArgKind::Object, ArgKind::Text};
            return {ArgKind::Text, ArgKind::Object};
    }
    return {};
}

}  // namespace

void OperationCaller::call(const scenario::Call& command) {
    RefResolver resolver(engine_);
    InspectedComponent owner(resolver.component(command.target));
    // A target without an operation name is looked up as an empty name, so it ends in the same
    // error that lists the available names.
    const std::string name = command.target.field.value_or("");
    std::span<const platform::MethodBinding> overloads = owner.methods(name);
    if (overloads.empty())
        throw ScenarioError(command.target.type + " has no handler or operation " + name + " (it has: " +
                            owner.methodNames() + ")");
    // Gives the first overload of that kind, or null when there is none.
    auto withKind = [&](ArgKind kind) -> const platform::MethodBinding* {
        for (const platform::MethodBinding& m : overloads)
            if (m.arg == kind) return &m;
        return nullptr;
    };
    std::string kinds;
    for (const platform::MethodBinding& m : overloads) kinds += (kinds.empty() ? "" : " or ") + std::string(argKindName(m.arg));

    const platform::MethodBinding* chosen = nullptr;
    platform::FieldValue arg;
    if (command.args.size() > 1) {
        throw ScenarioError(command.target.text + " takes " + kinds + ", not " + std::to_string(command.args.size()) +
                            " arguments");
    } else if (command.args.empty()) {
        chosen = withKind(ArgKind::None);
        if (!chosen) throw ScenarioError(command.target.text + " takes " + kinds);
    } else {
        const scenario::Value& v = command.args.front();
        ValueConverter converter(resolver);
        // The preference order decides, not the order of the overloads. For 7 with a number and a
        // text overload, the integer kind is skipped, the number is tried, and the text is tried
        // only if that conversion gives nothing.
        for (ArgKind kind : preference(owner, v)) {
            const platform::MethodBinding* m = withKind(kind);
            if (!m) continue;
            if (std::optional<platform::FieldValue> a = converter.argument(kind, v, owner)) {
                // Set together with arg, so a null chosen after the loop means that no value was
                // converted.
                chosen = m;
                arg = std::move(*a);
                break;
            }
        }
        if (!chosen)
            throw ScenarioError(command.target.text + " takes " + kinds + ", not " +
                                (v.quoted ? quoted(v.raw) : asWord(v.raw)));
    }
    // For a call without arguments arg is still default-constructed here.
    guardGame("call " + command.target.text, [&] { chosen->invoke(owner.component(), arg); });
}

}  // namespace runner
