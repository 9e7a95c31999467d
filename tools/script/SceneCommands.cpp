/*
 * Changes the loaded scene for the `set`, `show`/`hide` and `enable`/`disable` commands. Each
 * command resolves its reference against the engine as it stands, then makes the change under
 * guardGame or shows the value in a text or image. A `set` has three routes, chosen by the shape
 * of the reference, the kind of the field and the kind of the value: assign a field, replace one
 * entry of an integer list, or display the value in an object.
 */
#include "tools/script/SceneCommands.h"

#include <cstdint>

#include "tools/inspect/GameFault.h"
#include "tools/inspect/RefResolver.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/script/ValueConverter.h"
#include "tools/inspect/ValueText.h"
#include "platform/ui/Ui.h"

namespace script {

namespace {

using Kind = inspect::Value::Kind;

// True for a plain `Type.field`; an index or a child path makes the reference point past the field
// itself.
bool isField(const inspect::Ref& ref) { return ref.field && !ref.index && ref.children.empty(); }

// The setter reports refusal by returning false, which becomes an error here so that a `set`
// without effect does not pass unnoticed.
void write(const inspect::FieldAccess& field, const platform::FieldValue& value, const inspect::RefResolver& resolver) {
    const bool taken = inspect::guardGame("set " + field.name, [&] { return field.set(value); });
    if (!taken)
        throw inspect::ScenarioError(field.name + " does not take " + inspect::describe(value, resolver.live()) +
                            (field.info->kind == platform::FieldKind::Object
                                 ? " (that object lacks the component the field holds)"
                                 : ""));
}

}  // namespace

// The first component that fits wins: a Text before a TextMesh before an Image. Texts get the raw
// word, not the parsed number, and an Image takes a number as its fill amount. An object with just
// an Image therefore refuses a text.
void SceneSetUp::showValueIn(platform::GameObject& object, const std::string& what, const inspect::Value& value) {
    if (auto* t = object.getComponent<platform::Text>()) {
        t->text = value.raw;
    } else if (auto* m = object.getComponent<platform::TextMesh>()) {
        m->text = value.raw;
    } else if (auto* i = object.getComponent<platform::Image>(); i && value.isNumber()) {
        i->setFillAmount(static_cast<float>(value.number));
    } else {
        throw inspect::ScenarioError(what + " (object " + inspect::quoted(object.name()) + ") has no text to show " +
                            (value.quoted ? inspect::quoted(value.raw) : value.raw) + " in");
    }
}

void SceneSetUp::apply(const script::SetField& c) {
    inspect::RefResolver resolver(engine_);
    ValueConverter converter(resolver);
    const inspect::Ref& ref = c.target;
    if (isField(ref)) {
        inspect::FieldAccess field = resolver.field(ref);
        // An object field given a text or a number shows it in that object, as the game would.
        if (field.info->kind == platform::FieldKind::Object && c.value.kind != Kind::Word) {
            showValueIn(resolver.object(ref), ref.text, c.value);
            return;
        }
        write(field, converter.forField(field, c.value), resolver);
        return;
    }
    if (ref.field && ref.index && ref.children.empty()) {
        inspect::FieldAccess field = resolver.field(ref);
        if (field.info->kind == platform::FieldKind::IntList) {
            // This is a copy, so the changed list has to be written back whole. With three
            // entries, [0] to [2] are accepted and [3] is refused.
            auto entries = std::get<std::vector<int>>(field.get());
            if (*ref.index >= entries.size())
                throw inspect::ScenarioError(field.name + " has " + std::to_string(entries.size()) + " entries; there is no [" +
                                    std::to_string(*ref.index) + "]");
            // The range is checked before the narrowing cast; 3000000000 would not fit an int and
            // is refused.
            if (c.value.kind != Kind::Integer || c.value.integer < INT32_MIN || c.value.integer > INT32_MAX)
                throw inspect::ScenarioError(ref.text + " takes an integer, not " + inspect::asWord(c.value.raw));
            entries[*ref.index] = static_cast<int>(c.value.integer);
            write(field, entries, resolver);
            return;
        }
    }
    // Reached by child paths, references without a field, and indexed fields that are not integer
    // lists.
    showValueIn(resolver.object(ref), ref.text, c.value);
}

void SceneSetUp::apply(const script::ShowObject& c) {
    inspect::RefResolver resolver(engine_);
    platform::GameObject& object = resolver.object(c.ref);
    // The object is looked up before the guard, so the guard's label covers just the change of
    // state.
    inspect::guardGame(std::string(c.show ? "show " : "hide ") + c.ref.text, [&] { object.setActive(c.show); });
}

void SceneSetUp::apply(const script::EnableComponent& c) {
    inspect::RefResolver resolver(engine_);
    platform::Component& component = resolver.component(c.component);
    inspect::guardGame(std::string(c.enable ? "enable " : "disable ") + c.component.text,
              [&] { component.setEnabled(c.enable); });
}

}  // namespace script
