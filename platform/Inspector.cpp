/*
 * Builds a table of named fields and methods through which code can read, write and call an
 * object's members without knowing its type. Each field overload stores a getter and a setter that
 * work on the caller's variable itself, passing values as a FieldValue variant. A setter returns
 * false and leaves the variable alone when the variant holds a type it does not take. The
 * variables must therefore outlive the use of these entries.
 */
#include "platform/Inspector.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {
template <class T>
bool fitsInt(std::int64_t v) {
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}
}  // namespace

// Integers travel as 64-bit values, so the setter has to narrow them again.
void Inspector::field(std::string_view name, std::int32_t& v) {
    add({std::string(name), FieldKind::Int, [&v] { return FieldValue(static_cast<std::int64_t>(v)); },
         [&v](const FieldValue& val) {
             auto* i = std::get_if<std::int64_t>(&val);
             // 2147483648 is one above the 32-bit maximum: it is refused rather than wrapped. A
             // double is refused too, even a whole one.
             if (!i || !fitsInt<std::int32_t>(*i)) return false;
             v = static_cast<std::int32_t>(*i);
             return true;
         },
         {}});
}

// Takes integers as well as doubles, so a value written as 3 works for 3.0. The float may round:
// after setting 0.1 the getter gives about 0.1000000015.
void Inspector::field(std::string_view name, float& v) {
    add({std::string(name), FieldKind::Float, [&v] { return FieldValue(static_cast<double>(v)); },
         [&v](const FieldValue& val) {
             if (auto* d = std::get_if<double>(&val)) v = static_cast<float>(*d);
             else if (auto* i = std::get_if<std::int64_t>(&val)) v = static_cast<float>(*i);
             else return false;
             return true;
         },
         {}});
}

void Inspector::field(std::string_view name, double& v) {
    add({std::string(name), FieldKind::Float, [&v] { return FieldValue(v); },
         [&v](const FieldValue& val) {
             // An integer is converted too; beyond 2^53 it may round to a neighbouring value.
             if (auto* d = std::get_if<double>(&val)) v = *d;
             else if (auto* i = std::get_if<std::int64_t>(&val)) v = static_cast<double>(*i);
             else return false;
             return true;
         },
         {}});
}

void Inspector::field(std::string_view name, bool& v) {
    add({std::string(name), FieldKind::Bool, [&v] { return FieldValue(v); },
         [&v](const FieldValue& val) {
             // Only a real bool is taken; the integers 0 and 1 are refused.
             auto* b = std::get_if<bool>(&val);
             if (!b) return false;
             v = *b;
             return true;
         },
         {}});
}

void Inspector::field(std::string_view name, std::string& v) {
    add({std::string(name), FieldKind::Text, [&v] { return FieldValue(v); },
         [&v](const FieldValue& val) {
             auto* s = std::get_if<std::string>(&val);
             if (!s) return false;
             v = *s;
             return true;
         },
         {}});
}

void Inspector::field(std::string_view name, GameObject*& v) {
    add({std::string(name), FieldKind::Object, [&v] { return FieldValue(v); },
         [&v](const FieldValue& val) {
             // This tests the variant's type, not the pointer: a null GameObject* is accepted and
             // clears the field.
             auto* o = std::get_if<GameObject*>(&val);
             if (!o) return false;
             v = *o;
             return true;
         },
         {}});
}

// The getter copies the list of pointers, so changing the returned list does not touch the field;
// the setter replaces the whole list instead of appending.
void Inspector::field(std::string_view name, std::vector<GameObject*>& v) {
    add({std::string(name), FieldKind::ObjectList, [&v] { return FieldValue(v); },
         [&v](const FieldValue& val) {
             auto* o = std::get_if<std::vector<GameObject*>>(&val);
             if (!o) return false;
             v = *o;
             return true;
         },
         {}});
}

// The elements are plain int here, so no range check is needed as for a single integer.
void Inspector::field(std::string_view name, std::vector<int>& v) {
    add({std::string(name), FieldKind::IntList, [&v] { return FieldValue(v); },
         [&v](const FieldValue& val) {
             auto* o = std::get_if<std::vector<int>>(&val);
             if (!o) return false;
             v = *o;
             return true;
         },
         {}});
}

// The wrapper gives every method the same call signature; the argument it receives is ignored.
void Inspector::method(std::string_view name, std::function<void()> fn) {
    addMethod({std::string(name), ArgKind::None, [fn = std::move(fn)](const FieldValue&) { fn(); }});
}

// If a name was added twice, the earlier entry wins. The pointer refers to the stored entry, not a
// copy.
const FieldInfo* Inspector::findField(std::string_view name) const {
    for (auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

// Unlike fields, methods sharing a name are all returned, in the order they were added; no match
// gives an empty list.
std::vector<const MethodInfo*> Inspector::findMethods(std::string_view name) const {
    std::vector<const MethodInfo*> out;
    for (auto& m : methods_)
        if (m.name == name) out.push_back(&m);
    return out;
}

void Inspector::add(FieldInfo f) { fields_.push_back(std::move(f)); }
void Inspector::addMethod(MethodInfo m) { methods_.push_back(std::move(m)); }

}  // namespace platform
