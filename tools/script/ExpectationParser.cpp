/*
 * Reads the arguments of the expectation forms with optional parts or a choice of words, and
 * returns each as its struct inside the Expectation variant. The reader hands out arguments from
 * left to right, so the order of the calls is the grammar.
 */
#include "tools/script/Readers.h"

namespace script {

Expectation readFieldValue(ArgumentReader& reader) {
    expect::FieldValue form;
    form.field = reader.takeRef("Type.field", inspect::RefShape::Field);
    form.op = reader.takeOptionalOperator();
    form.value = reader.takeValue("VALUE");
    return form;
}

Expectation readSent(ArgumentReader& reader) {
    expect::Sent form;
    form.command = reader.takeText("COMMAND");
    if (!reader.atEnd()) {
        form.param = reader.takeText("PARAM");
    }
    return form;
}

// With nothing after the words both optionals stay empty. One argument fills the command, and the
// second test then finds the end, so a parameter never comes without a command.
Expectation readNotSent(ArgumentReader& reader) {
    expect::NotSent form;
    if (!reader.atEnd()) {
        form.command = reader.takeText("COMMAND");
    }
    if (!reader.atEnd()) {
        form.param = reader.takeText("PARAM");
    }
    return form;
}

Expectation readFpsWeapon(ArgumentReader& reader) {
    expect::FpsWeapon form;
    form.weapon = reader.takeText("NAME");
    // These words must match those of toString(WeaponValue), which the check uses for its lookup
    // and messages.
    form.value = reader.takeChoice<WeaponValue>("weapon value", {{"damage", WeaponValue::Damage},
                                                                {"magazine", WeaponValue::Magazine},
                                                                {"loaded", WeaponValue::Loaded},
                                                                {"reload", WeaponValue::reload},
                                                                {"range", WeaponValue::Range},
                                                                {"ammo", WeaponValue::Ammo},
                                                                {"max-ammo", WeaponValue::MaxAmmo}});
    form.op = reader.takeOptionalOperator();
    form.number = reader.takeNumber("NUMBER");
    return form;
}

}  // namespace script
