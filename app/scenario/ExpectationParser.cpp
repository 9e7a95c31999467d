/*
 * Turns the words after "expect" or "wait until" into an Expectation, driven by two tables that
 * pair a form's key with the function reading its arguments. parseExpectation looks the first word
 * up in kForms, goes on to kFpsForms when that word is "fps", sets the usage hint for the form
 * found and then runs its function. Each of those functions takes its arguments in line order and
 * ends through finished, so words left over are an error. The reader is the only state shared
 * between the steps, and it moves forward with each word taken.
 */
#include <array>
#include <string>
#include <vector>

#include "app/scenario/CommandCatalogue.h"
#include "app/scenario/GroupParsers.h"

namespace scenario {

namespace {

using FormParser = Expectation (*)(ArgumentReader&);

// One table row. The key is both the word typed and the last word of the catalogue path passed to
// usageOf, so renaming it here means renaming it in the catalogue too. A null parse sends the
// reader on to the fps table.
struct Form {
    std::string_view key;
    FormParser parse;
};

// The expectation is an argument, so its words have been taken before this body runs; finish then
// sees only what is left on the line. Returning it converts the concrete type into Expectation,
// which gives all the lambdas the one signature FormParser asks for.
template <typename T>
Expectation finished(ArgumentReader& reader, T expectation) {
    reader.finish();
    return expectation;
}

// Lambdas without captures convert to plain function pointers, which lets the table be constexpr.
// Opposite words such as shown and hidden share one expectation type and differ only in the flag,
// so a new pair needs two rows but one type.
constexpr std::array kForms = {
    Form{"scene", [](ArgumentReader& r) { return finished(r, expect::Scene{r.takeText("NAME")}); }},
    Form{"shown", [](ArgumentReader& r) { return finished(r, expect::Shown{r.takeRef("REF", RefShape::Object), true}); }},
    Form{"hidden", [](ArgumentReader& r) { return finished(r, expect::Shown{r.takeRef("REF", RefShape::Object), false}); }},
    Form{"active", [](ArgumentReader& r) { return finished(r, expect::Active{r.takeRef("REF", RefShape::Object), true}); }},
    Form{"inactive",
         [](ArgumentReader& r) { return finished(r, expect::Active{r.takeRef("REF", RefShape::Object), false}); }},
    Form{"enabled",
         [](ArgumentReader& r) { return finished(r, expect::Enabled{r.takeRef("Type", RefShape::Component), true}); }},
    Form{"disabled",
         [](ArgumentReader& r) { return finished(r, expect::Enabled{r.takeRef("Type", RefShape::Component), false}); }},
    Form{"text",
         [](ArgumentReader& r) {
             // The reference stands first on the line, so it must be taken before the text;
             // swapping the two would read the text as the reference.
             Ref ref = r.takeRef("REF", RefShape::Object);
             return finished(r, expect::Text{std::move(ref), r.takeText("TEXT")});
         }},
    Form{"fill",
         [](ArgumentReader& r) {
             Ref ref = r.takeRef("REF", RefShape::Object);
             return finished(r, expect::Fill{std::move(ref), r.takeNumber("NUMBER")});
         }},
    Form{"picture",
         [](ArgumentReader& r) {
             Ref ref = r.takeRef("REF", RefShape::Object);
             return finished(r, expect::Picture{std::move(ref), r.takeText("NAME")});
         }},
    Form{"muted", [](ArgumentReader& r) { return finished(r, expect::Muted{r.takeRef("REF", RefShape::Object), true}); }},
    Form{"unmuted",
         [](ArgumentReader& r) { return finished(r, expect::Muted{r.takeRef("REF", RefShape::Object), false}); }},
    Form{"angle",
         [](ArgumentReader& r) {
             Ref ref = r.takeRef("REF", RefShape::Object);
             return finished(r, expect::Angle{std::move(ref), r.takeNumber("DEGREES")});
         }},
    Form{"value",
         [](ArgumentReader& r) {
             expect::FieldValue form;
             form.field = r.takeRef("Type.field", RefShape::Field);
             // The operator may be left out, so both "value Type.field 3" and the form with an
             // operator before the 3 reach takeValue at the right word.
             form.op = r.takeOptionalOperator();
             form.value = r.takeValue("VALUE");
             return finished(r, std::move(form));
         }},
    Form{"profile",
         [](ArgumentReader& r) {
             std::string key = r.takeText("KEY");
             return finished(r, expect::ProfileInt{std::move(key), r.takeInt32("INT")});
         }},
    Form{"profile-text",
         [](ArgumentReader& r) {
             std::string key = r.takeText("KEY");
             return finished(r, expect::ProfileText{std::move(key), r.takeText("TEXT")});
         }},
    Form{"absent", [](ArgumentReader& r) { return finished(r, expect::ProfileAbsent{r.takeText("KEY")}); }},
    Form{"sent",
         [](ArgumentReader& r) {
             expect::Sent form;
             form.command = r.takeText("COMMAND");
             // The parameter is read only if a word is left: "sent buy" leaves param at its
             // default, "sent buy gold" sets it to gold.
             if (!r.atEnd()) {
                 form.param = r.takeText("PARAM");
             }
             return finished(r, std::move(form));
         }},
    Form{"not-sent",
         [](ArgumentReader& r) {
             expect::NotSent form;
             // Both words may be missing, but they are positional: a single word is always the
             // command, so a parameter can't be given without one. Plain "not-sent" leaves both
             // fields at their defaults.
             if (!r.atEnd()) {
                 form.command = r.takeText("COMMAND");
             }
             if (!r.atEnd()) {
                 form.param = r.takeText("PARAM");
             }
             return finished(r, std::move(form));
         }},
    Form{"sound",
         [](ArgumentReader& r) {
             return finished(r, expect::SoundHeard{r.takeChoice<Sound>("sound", {{"button", Sound::Button},
                                                                                 {"bonus", Sound::Bonus},
                                                                                 {"powerup", Sound::PowerUp},
                                                                                 {"headshot", Sound::HeadShot}})});
         }},
    Form{"silent", [](ArgumentReader& r) { return finished(r, expect::Silent{}); }},
    Form{"event", [](ArgumentReader& r) { return finished(r, expect::Event{r.takeText("NAME")}); }},
    Form{"log", [](ArgumentReader& r) { return finished(r, expect::Log{r.takeText("LINE")}); }},
    Form{"timescale", [](ArgumentReader& r) { return finished(r, expect::TimeScale{r.takeNumber("NUMBER")}); }},
    Form{"opened", [](ArgumentReader& r) { return finished(r, expect::Opened{r.takeText("URL")}); }},
    Form{"shared",
         [](ArgumentReader& r) {
             expect::Shared form;
             form.subject = r.takeText("SUBJECT");
             form.text = r.takeText("TEXT");
             form.title = r.takeText("TITLE");
             return finished(r, std::move(form));
         }},
    Form{"not-shared", [](ArgumentReader& r) { return finished(r, expect::NotShared{}); }},
    Form{"fps", nullptr},  // the forms below
};

// Forms reached through "fps". Each row needs a parse function, because parseExpectation calls it
// without another null check.
constexpr std::array kFpsForms = {
    Form{"hp",
         [](ArgumentReader& r) {
             // Taken in its own statement so that the operator is consumed before the number; in
             // "fps hp 50" there is none and 50 is read directly.
             const CompareOp op = r.takeOptionalOperator();
             return finished(r, expect::FpsHp{op, r.takeNumber("NUMBER")});
         }},
    Form{"in-hand", [](ArgumentReader& r) { return finished(r, expect::FpsInHand{r.takeInt32("N")}); }},
    Form{"carried", [](ArgumentReader& r) { return finished(r, expect::FpsCarried{r.takeInt32("N"), true}); }},
    Form{"not-carried", [](ArgumentReader& r) { return finished(r, expect::FpsCarried{r.takeInt32("N"), false}); }},
    Form{"weapon",
         [](ArgumentReader& r) {
             // Four parts in fixed order: weapon name, which of its values, an optional operator,
             // the number. So "fps weapon Pistol damage 20" sets weapon to Pistol, value to Damage
             // and number to 20.
             expect::FpsWeapon form;
             form.weapon = r.takeText("NAME");
             form.value = r.takeChoice<WeaponValue>("weapon value", {{"damage", WeaponValue::Damage},
                                                                     {"magazine", WeaponValue::Magazine},
                                                                     {"loaded", WeaponValue::Loaded},
                                                                     {"reload", WeaponValue::reload},
                                                                     {"range", WeaponValue::Range},
                                                                     {"ammo", WeaponValue::Ammo},
                                                                     {"max-ammo", WeaponValue::MaxAmmo}});
             form.op = r.takeOptionalOperator();
             form.number = r.takeNumber("NUMBER");
             return finished(r, std::move(form));
         }},
};

// Usage hints of `wait until` start with its own words instead of "expect".
std::string usageWithLead(const std::string& path, std::string_view lead) {
    constexpr std::string_view kExpect = "expect";
    std::string usage = usageOf(path);
    // Only the leading word is swapped: with the lead "wait until", a usage starting "expect
    // scene" comes to start "wait until scene". A usage that starts otherwise is returned
    // unchanged.
    if (usage.starts_with(kExpect)) {
        usage.replace(0, kExpect.size(), lead);
    }
    return usage;
}

// Reads one word and returns the row with that key. The result refers into the table passed in,
// not to the local keys, so it stays valid for as long as the table does.
template <std::size_t N>
const Form& takeForm(ArgumentReader& reader, const std::array<Form, N>& forms, std::string_view what) {
    std::vector<std::string_view> keys;
    keys.reserve(forms.size());
    for (const Form& form : forms) {
        keys.push_back(form.key);
    }
    // The keys were collected in table order, so the index of the chosen key is also the index of
    // its row.
    return forms[reader.takeChoiceIndex(what, keys)];
}

}  // namespace

Expectation parseExpectation(ArgumentReader& reader, std::string_view lead) {
    std::string path = "expect ";
    // A pointer, so that it can move from a row of the first table to one of the second.
    const Form* form = &takeForm(reader, kForms, "expectation");
    path += form->key;
    // For "fps hp 50" the first lookup gives the row "fps" with no parser, the second gives "hp",
    // and path ends as "expect fps hp". Any further row with a null parser would also land in the
    // fps table.
    if (form->parse == nullptr) {
        form = &takeForm(reader, kFpsForms, "fps expectation");
        path += " ";
        path += form->key;
    }
    // The usage depends on the whole path, so it can be set only after the form is known, yet it
    // must be set before the arguments are read for their errors to carry the hint.
    reader.setUsage(usageWithLead(path, lead));
    return form->parse(reader);
}

// Here the lead equals the word the usages start with, so the hint stays as the catalogue has it.
Action parseExpectCommand(ArgumentReader& reader) { return Expect{parseExpectation(reader, "expect")}; }

}  // namespace scenario
