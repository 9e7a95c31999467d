/*
 * Stores and searches the table of names through which tools read fields, write them and press
 * handlers. Binder fills the table through the add functions, which keep names unique, or name and
 * argument kind for handlers, and the find functions rely on that. The detail functions convert
 * between a member's C++ type and the FieldValue variant; a refused assignment returns false and
 * leaves the member as it was.
 */
#include "platform/ClassBinding.h"

#include <limits>
#include <stdexcept>

#include "platform/Component.h"

namespace platform {

// The match is exact, with no conversion: an integer 3 does not fit a Float handler. A null object
// pointer still counts as an Object.
bool argumentFits(ArgKind kind, const FieldValue& value) {
    switch (kind) {
        case ArgKind::None: return std::holds_alternative<std::monostate>(value);
        case ArgKind::Int: return std::holds_alternative<std::int64_t>(value);
        case ArgKind::Float: return std::holds_alternative<double>(value);
        case ArgKind::Text: return std::holds_alternative<std::string>(value);
        case ArgKind::Object: return std::holds_alternative<GameObject*>(value);
    }
    return false;
}

const FieldBinding* ClassBinding::findField(std::string_view name) const {
    for (const FieldBinding& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

// An unknown name leaves both indexes at the end of the list, which gives an empty span.
std::span<const MethodBinding> ClassBinding::findMethods(std::string_view name) const {
    std::size_t first = 0;
    while (first < methods_.size() && methods_[first].name != name) ++first;
    std::size_t end = first;
    while (end < methods_.size() && methods_[end].name == name) ++end;
    return std::span<const MethodBinding>(methods_).subspan(first, end - first);
}

// At most one overload can match, since addMethod keeps one per name and kind. The handler later
// unpacks its argument with std::get, which throws on another kind, so choose it here first.
const MethodBinding* ClassBinding::findMethod(std::string_view name, const FieldValue& arg) const {
    for (const MethodBinding& m : findMethods(name))
        if (argumentFits(m.arg, arg)) return &m;
    return nullptr;
}

// A later binding of a name replaces the earlier one, as a derived class's does its base's.
void ClassBinding::addField(FieldBinding f) {
    // Replacing in place keeps the field's position, so a derived class's field stays where its
    // base listed it.
    for (FieldBinding& existing : fields_)
        if (existing.name == f.name) {
            existing = std::move(f);
            return;
        }
    fields_.push_back(std::move(f));
}

// Overloads are kept next to each other, so that findMethods is one span.
void ClassBinding::addMethod(MethodBinding m) {
    std::size_t at = methods_.size();
    for (std::size_t i = 0; i < methods_.size(); ++i) {
        if (methods_[i].name != m.name) continue;
        if (methods_[i].arg == m.arg) {
            methods_[i] = std::move(m);
            return;
        }
        // Remembers the place after the last overload seen. With A(None), B(None) in the list,
        // adding A(Int) gives 1 and lands between them.
        at = i + 1;
    }
    methods_.insert(methods_.begin() + static_cast<std::ptrdiff_t>(at), std::move(m));
}

// A reason needs its handler: one bound before it under that name, or the table is wrong.
void ClassBinding::addWhyNothing(
    std::string_view name, std::function<std::optional<NoChangeReason>(const Component&, const FieldValue&)> why) {
    if (findMethods(name).empty())
        throw std::logic_error("a reason for '" + std::string(name) + "', which no handler bound before it has");
    // One reason serves all overloads of a name, and a derived class's replaces the one it
    // inherited.
    for (NoChangeBinding& existing : noChange_)
        if (existing.handler == name) {
            existing.why = std::move(why);
            return;
        }
    noChange_.push_back({std::string(name), std::move(why)});
}

const NoChangeBinding* ClassBinding::findNoChange(std::string_view handler) const {
    for (const NoChangeBinding& n : noChange_)
        if (n.handler == handler) return &n;
    return nullptr;
}

std::optional<NoChangeReason> whyPressDoesNothing(const Component& target, std::string_view handler,
                                                  const FieldValue& arg) {
    const ClassBinding& table = target.binding();
    const NoChangeBinding* reason = table.findNoChange(handler);
    // Without an overload for this argument there is no press to explain, and the reason function
    // never sees a value of the wrong kind.
    if (!reason || !table.findMethod(handler, arg)) return std::nullopt;
    return reason->why(target, arg);
}

namespace detail {

namespace {
template <class T>
bool fitsInt(std::int64_t v) {
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}
// Floating fields take either number form, so an integer 3 is stored as 3.0.
template <class T>
bool assignNumber(T& v, const FieldValue& value) {
    if (auto* d = std::get_if<double>(&value)) v = static_cast<T>(*d);
    else if (auto* i = std::get_if<std::int64_t>(&value)) v = static_cast<T>(*i);
    else return false;
    return true;
}
template <class T>
bool assignExactly(T& v, const FieldValue& value) {
    auto* held = std::get_if<T>(&value);
    if (!held) return false;
    v = *held;
    return true;
}
}  // namespace

FieldValue valueOf(std::int32_t v) { return FieldValue(static_cast<std::int64_t>(v)); }
FieldValue valueOf(float v) { return FieldValue(static_cast<double>(v)); }
FieldValue valueOf(double v) { return FieldValue(v); }
FieldValue valueOf(bool v) { return FieldValue(v); }
FieldValue valueOf(const std::string& v) { return FieldValue(v); }
FieldValue valueOf(const std::vector<int>& v) { return FieldValue(v); }

// Takes whole numbers within 32 bits only: 2147483648 is refused rather than wrapped, and so is
// the double 3.0.
bool assign(std::int32_t& v, const FieldValue& value) {
    auto* i = std::get_if<std::int64_t>(&value);
    if (!i || !fitsInt<std::int32_t>(*i)) return false;
    v = static_cast<std::int32_t>(*i);
    return true;
}
bool assign(float& v, const FieldValue& value) { return assignNumber(v, value); }
bool assign(double& v, const FieldValue& value) { return assignNumber(v, value); }
bool assign(bool& v, const FieldValue& value) { return assignExactly(v, value); }
bool assign(std::string& v, const FieldValue& value) { return assignExactly(v, value); }
bool assign(std::vector<int>& v, const FieldValue& value) { return assignExactly(v, value); }

// The pointer only selects the overload by type. Binder passes null, so it must not be read.
FieldKind kindOf(const std::int32_t*) { return FieldKind::Int; }
FieldKind kindOf(const float*) { return FieldKind::Float; }
FieldKind kindOf(const double*) { return FieldKind::Float; }
FieldKind kindOf(const bool*) { return FieldKind::Bool; }
FieldKind kindOf(const std::string*) { return FieldKind::Text; }
FieldKind kindOf(const std::vector<int>*) { return FieldKind::IntList; }

void startRoutineOn(Component& owner, Routine routine) { owner.startRoutine(std::move(routine)); }

// The caller shares ownership of the flag, so it can still be read after the object itself is
// destroyed.
std::shared_ptr<const bool> lifeOf(const GameObject& object) { return object.alive_; }
std::shared_ptr<const bool> lifeOf(const Component& component) { return component.alive_; }

}  // namespace detail

}  // namespace platform
