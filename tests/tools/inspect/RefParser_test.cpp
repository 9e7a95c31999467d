#include "tools/inspect/RefParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace inspect {
namespace {

// An empty optional means the part was not written, which is not the same as a zero or an empty
// part: "list[0]" must give index 0, "list" must give no index.
struct Expected {
    std::string type;
    std::optional<std::string> objectName;
    std::optional<std::string> field;
    std::optional<std::size_t> index;
    std::vector<std::string> children;
};

TEST(RefParser, ParsesEveryForm) {
    struct Case {
        std::string text;
        Expected ref;
    };
    // Once a '/' starts the children, '.' and '@' are ordinary characters, so "A.b/C/D E/F.g@h"
    // ends in the child "F.g@h". After '@', "v1.2" stays whole because a field name cannot start
    // with 2, and "x[3]" stays whole because no field stands before the index.
    const std::vector<Case> cases = {
        {"MainMenuManager", {"MainMenuManager", {}, {}, {}, {}}},
        {"_Type2", {"_Type2", {}, {}, {}, {}}},
        {"AdAndroidMessage@Receiver", {"AdAndroidMessage", "Receiver", {}, {}, {}}},
        {"MainMenuManager.cashText", {"MainMenuManager", {}, "cashText", {}, {}}},
        {"LevelSelectionManager.levels[4]", {"LevelSelectionManager", {}, "levels", 4, {}}},
        {"LevelSelectionManager.levels[4]/StarFilled-2", {"LevelSelectionManager", {}, "levels", 4, {"StarFilled-2"}}},
        {"WeaponUpgradeManager.damageFillBar/Text", {"WeaponUpgradeManager", {}, "damageFillBar", {}, {"Text"}}},
        {"A.b/C/D E/F.g@h", {"A", {}, "b", {}, {"C", "D E", "F.g@h"}}},
        {"Type@obj.field", {"Type", "obj", "field", {}, {}}},
        {"Type@obj.list[0]/Child", {"Type", "obj", "list", 0, {"Child"}}},
        {"Type@My Panel", {"Type", "My Panel", {}, {}, {}}},
        {"Type@Panel/LockImage", {"Type", "Panel", {}, {}, {"LockImage"}}},
        // The field is split at the last dot that a field name follows.
        {"Type@a.b.field", {"Type", "a.b", "field", {}, {}}},
        {"Type@v1.2", {"Type", "v1.2", {}, {}, {}}},
        {"Type@x[3]", {"Type", "x[3]", {}, {}, {}}},
        {"Type@\xE4\xB8\xAD", {"Type", "\xE4\xB8\xAD", {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParseResult<Ref> ref = parseRef(c.text);
        // Leaves the test at the first failed parse, because the checks below read value().
        ASSERT_TRUE(ref.ok()) << ref.error().what;
        EXPECT_EQ(ref.value().type, c.ref.type);
        EXPECT_EQ(ref.value().objectName, c.ref.objectName);
        EXPECT_EQ(ref.value().field, c.ref.field);
        EXPECT_EQ(ref.value().index, c.ref.index);
        EXPECT_EQ(ref.value().children, c.ref.children);
        EXPECT_EQ(ref.value().text, c.text);
    }
}

TEST(RefParser, RejectsMalformedReferences) {
    struct Case {
        std::string text;
        std::string why;
    };
    // 2147483648 is one more than a signed 32-bit integer holds, and the 20-digit number is past
    // 64 bits too. Both are quoted as bare digits with the range message, while an index that is
    // empty, signed or not a number is quoted with its brackets.
    const std::vector<Case> cases = {
        {"", "expected a type name"},
        {"9Type", "expected a type name"},
        {".field", "expected a type name"},
        {"/Child", "expected a type name"},
        {"Type-x", "expected '.', '@' or '/' after the type name"},
        {"Type.", "expected a field name or field[INDEX] after '.'"},
        {"Type.9", "expected a field name or field[INDEX] after '.'"},
        {"Type.a.b", "expected a field name or field[INDEX] after '.'"},
        {"Type.a[1]x", "expected a field name or field[INDEX] after '.'"},
        {"Type.a[]", "bad list index '[]'"},
        {"Type.a[-1]", "bad list index '[-1]'"},
        {"Type.a[x]", "bad list index '[x]'"},
        {"Type.a[99999999999999999999]", "number out of range '99999999999999999999'"},
        {"Type.a[2147483648]", "number out of range '2147483648'"},
        {"Type@", "empty object name after '@'"},
        {"Type@.field", "empty object name after '@'"},
        {"Type@/Child", "empty object name after '@'"},
        {"Type.a/", "empty child name"},
        {"Type//C", "empty child name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParseResult<Ref> ref = parseRef(c.text);
        ASSERT_FALSE(ref.ok());
        EXPECT_EQ(ref.error().what, "bad reference '" + c.text + "': " + c.why);
    }
}

TEST(RefParser, ChecksTheShapeACommandNeeds) {
    struct Case {
        std::string text;
        RefShape shape;
        bool ok;
    };
    // By these rows, Component takes a type with or without an object but no field or child,
    // Member needs a field with neither index nor child, Field allows an index as well, and Object
    // takes even the longest form.
    const std::vector<Case> cases = {
        {"A.b[1]/C", RefShape::Object, true},     {"A", RefShape::Component, true},
        {"A@o", RefShape::Component, true},       {"A.b", RefShape::Component, false},
        {"A/C", RefShape::Component, false},      {"A.handler", RefShape::Member, true},
        {"A@o.handler", RefShape::Member, true},  {"A", RefShape::Member, false},
        {"A.b[0]", RefShape::Member, false},      {"A.b/C", RefShape::Member, false},
        {"A.field", RefShape::Field, true},       {"A.list[2]", RefShape::Field, true},
        {"A", RefShape::Field, false},            {"A.b/C", RefShape::Field, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseRef(c.text, c.shape).ok(), c.ok);
    }
}

}  // namespace
}  // namespace inspect
