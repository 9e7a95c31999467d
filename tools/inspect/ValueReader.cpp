/*
 * Answers one `get` by resolving a REF and writing a single line with what it finds. A plain value
 * reading first tries the REF as a field and returns early when that yields a value or "none".
 * When the field holds an object, or the REF names one, control falls through to the switch, which
 * reads the object itself or a component on it. What cannot be read is thrown as a ScenarioError
 * that names the field or REF.
 */
#include "tools/inspect/ValueReader.h"

#include "tools/inspect/GameFault.h"
#include "tools/inspect/RefResolver.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/ValueText.h"
#include "platform/ui/Ui.h"

namespace inspect {

namespace {

using platform::FieldKind;

// A field's value as the VALUE word of `expect value`: texts always quoted, enums by name,
// lists of integers as one quoted word.
std::string valueWord(const platform::FieldValue& value, const platform::FieldBinding& field, const LiveObjects& live) {
    // The binding goes along for enums alone, so that describe can turn the number into its name.
    if (auto* text = std::get_if<std::string>(&value)) return quoted(*text);
    return describe(value, live, field.kind == FieldKind::Enum ? &field : nullptr);
}

// Has two ways to answer: an integer entry is returned as text with `object` left alone, while an
// object entry is put in `object` and the returned string is empty. The caller tells them apart by
// that. Indexes count from 0, so a list of 3 entries refuses [3].
std::string listEntry(const FieldAccess& field, std::size_t index, platform::GameObject*& object) {
    const platform::FieldValue value = field.get();
    auto outOfRange = [&](std::size_t size) {
        return ScenarioError(field.name + " has " + std::to_string(size) + " entries; there is no [" +
                             std::to_string(index) + "]");
    };
    if (auto* ints = std::get_if<std::vector<int>>(&value)) {
        if (index >= ints->size()) throw outOfRange(ints->size());
        return std::to_string((*ints)[index]);
    }
    if (auto* objects = std::get_if<std::vector<platform::GameObject*>>(&value)) {
        if (index >= objects->size()) throw outOfRange(objects->size());
        object = (*objects)[index];
        return {};
    }
    throw ScenarioError(field.name + " is not a list");
}

// Fetches the component a reading needs, or throws with `what` as the missing thing's name, so
// callers can use the reference without a null check.
template <class C>
C& shownBy(platform::GameObject& o, const inspect::Ref& ref, const char* what) {
    C* c = o.getComponent<C>();
    if (!c) throw ScenarioError(ref.text + " (object " + quoted(o.name()) + ") has no " + what);
    return *c;
}

}  // namespace

void printReading(platform::Engine& engine, Reading reading, const inspect::Ref& ref, std::ostream& out) {
    RefResolver resolver(engine);
    const std::string written = asWord(ref.text);
    // The value a field holds (or one entry of a list of integers), unless it holds an object.
    if (reading == Reading::Value && ref.field && ref.children.empty()) {
        FieldAccess field = resolver.field(ref);
        const FieldKind kind = field.info->kind;
        if (ref.index) {
            platform::GameObject* entry = nullptr;
            const std::string word = guardGame("get " + ref.text, [&] { return listEntry(field, *ref.index, entry); });
            // An integer entry ends here. An object entry leaves `word` empty and goes on to the
            // switch, which prints its name.
            if (!entry && !word.empty()) {
                out << "value " << written << ' ' << word << '\n';
                return;
            }
        } else if (kind == FieldKind::ObjectList) {
            // Object lists have no one-word form, so an entry must be named. A list of integers
            // has one ("1 2 3") and is printed whole further down.
            throw ScenarioError(field.name + " is a list: name one entry, as " + field.name + "[0]");
        } else if (kind == FieldKind::Object && !std::get<platform::GameObject*>(field.get())) {
            // Answered here because a null field leaves no object whose name the switch could
            // print.
            out << "value " << written << " none\n";
            return;
        } else if (kind != FieldKind::Object) {
            const platform::FieldValue value = guardGame("get " + ref.text, [&] { return field.get(); });
            out << "value " << written << ' ' << valueWord(value, *field.info, resolver.live()) << '\n';
            return;
        }
    }
    platform::GameObject& object = resolver.object(ref);
    switch (reading) {
        case Reading::Value: out << "name " << written << ' ' << asWord(object.name()); break;
        // When an object carries both kinds of text component, Text wins over TextMesh.
        case Reading::Text:
            if (auto* t = object.getComponent<platform::Text>()) out << "text " << written << ' ' << quoted(t->text);
            else if (auto* m = object.getComponent<platform::TextMesh>()) out << "text " << written << ' ' << quoted(m->text);
            else throw ScenarioError(ref.text + " (object " + quoted(object.name()) + ") has no text");
            break;
        case Reading::Fill:
            out << "fill " << written << ' ' << number(shownBy<platform::Image>(object, ref, "image").fillAmount());
            break;
        case Reading::Picture: {
            const std::string& sprite = shownBy<platform::Image>(object, ref, "image").sprite;
            out << "picture " << written << ' ' << (sprite.empty() ? std::string("\"\"") : asWord(sprite));
            break;
        }
        case Reading::Angle: out << "angle " << written << ' ' << number(object.angleZ()); break;
        case Reading::Position:
            out << "position " << written << ' ' << number(object.position.x) << ' ' << number(object.position.y) << ' '
                << number(object.position.z);
            break;
    }
    out << '\n';
}

}  // namespace inspect
