#include "tools/inspect/RefParser.h"

#include <charconv>
#include <limits>
#include <string>

#include "tools/inspect/MessageText.h"
#include "tools/inspect/SyntaxError.h"

namespace inspect {

namespace {

bool isIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isIdentifierChar(char c) { return isIdentifierStart(c) || (c >= '0' && c <= '9'); }

// Counts the identifier characters at the front and ignores what follows: `levels[4]` gives 6, and
// `4x` gives 0 because a digit cannot start one.
std::size_t identifierLength(std::string_view text) {
    if (text.empty() || !isIdentifierStart(text.front())) {
        return 0;
    }
    std::size_t length = 1;
    while (length < text.size() && isIdentifierChar(text[length])) {
        ++length;
    }
    return length;
}

struct FieldPart {
    std::string name;
    std::optional<std::size_t> index;
};

// "field" or "field[I]" spanning all of text; nullopt when text is not that form.
std::optional<FieldPart> matchFieldPart(std::string_view text, std::string& problem) {
    // There are three outcomes. A FieldPart is a match; nullopt with problem left empty means the
    // text is no field at all, so the caller may read it otherwise; nullopt with problem set means
    // it has the field form but a bad index, which must be reported.
    const std::size_t nameLength = identifierLength(text);
    if (nameLength == 0) {
        return std::nullopt;
    }
    FieldPart part{std::string(text.substr(0, nameLength)), std::nullopt};
    std::string_view rest = text.substr(nameLength);
    if (rest.empty()) {
        return part;
    }
    // A lone `[` fails here because its last character is not `]`, so rest has at least two
    // characters when the brackets are cut off below.
    if (rest.front() != '[' || rest.back() != ']') {
        return std::nullopt;
    }
    const std::string_view digits = rest.substr(1, rest.size() - 2);
    // Signs and spaces are refused here, before the conversion. Leading zeros pass: `[007]` is
    // index 7.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        problem = "bad list index " + quoteForMessage(rest);
        return std::nullopt;
    }
    std::size_t index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // On overflow from_chars leaves index at 0, so the error code has to be tested as well as the
    // value. The limit is that of a 32-bit int: 2147483647 passes and 2147483648 does not.
    if (ec == std::errc::result_out_of_range ||
        index > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        problem = "number out of range " + quoteForMessage(digits);
        return std::nullopt;
    }
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        problem = "bad list index " + quoteForMessage(rest);
        return std::nullopt;
    }
    part.index = index;
    return part;
}

// Holds just a view of the text, so the caller's string must outlive the reader. The Ref it
// returns owns copies of its parts.
class RefReader {
public:
    explicit RefReader(std::string_view text) : text_(text) {}

    Ref read() {
        Ref ref;
        ref.text = std::string(text_);
        // The first '/' ends the head, even after '@', so an object name cannot contain one.
        // Without a slash, substr(0, npos) takes the whole text as head.
        const std::size_t slash = text_.find('/');
        readHead(text_.substr(0, slash), ref);
        if (slash != std::string_view::npos) {
            readChildren(text_.substr(slash + 1), ref);
        }
        return ref;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw SyntaxError("bad reference " + quoteForMessage(text_) + ": " + why);
    }

    void readHead(std::string_view head, Ref& ref) const {
        const std::size_t typeLength = identifierLength(head);
        if (typeLength == 0) {
            fail("expected a type name");
        }
        ref.type = std::string(head.substr(0, typeLength));
        const std::string_view rest = head.substr(typeLength);
        if (rest.empty()) {
            return;
        }
        if (rest.front() == '@') {
            readObjectAndField(rest.substr(1), ref);
        } else if (rest.front() == '.') {
            applyField(rest.substr(1), ref);
        } else {
            fail("expected '.', '@' or '/' after the type name");
        }
    }

    // Object names may hold dots, so the field is split at the last dot that
    // is followed by a field name reaching the end of the segment.
    void readObjectAndField(std::string_view rest, Ref& ref) const {
        const std::size_t dot = rest.rfind('.');
        if (dot != std::string_view::npos) {
            std::string problem;
            if (std::optional<FieldPart> part = matchFieldPart(rest.substr(dot + 1), problem)) {
                setObjectName(rest.substr(0, dot), ref);
                ref.field = std::move(part->name);
                ref.index = part->index;
                return;
            }
            if (!problem.empty()) {
                fail(problem);
            }
        }
        setObjectName(rest, ref);
    }

    void setObjectName(std::string_view name, Ref& ref) const {
        // Reached by `Type@` and also by `Type@.field`, where nothing stands before the dot.
        if (name.empty()) {
            fail("empty object name after '@'");
        }
        ref.objectName = std::string(name);
    }

    // After `Type.` there is no object name to fall back on, so what does not match is an error:
    // `Type.a.b` fails because `.b` is left over after the field.
    void applyField(std::string_view text, Ref& ref) const {
        std::string problem;
        std::optional<FieldPart> part = matchFieldPart(text, problem);
        if (!part) {
            fail(problem.empty() ? "expected a field name or field[INDEX] after '.'" : problem);
        }
        ref.field = std::move(part->name);
        ref.index = part->index;
    }

    void readChildren(std::string_view rest, Ref& ref) const {
        while (true) {
            const std::size_t slash = rest.find('/');
            const std::string_view child = rest.substr(0, slash);
            // Catches a doubled slash and a trailing one: `A/` leaves an empty rest, which is read
            // as one empty child.
            if (child.empty()) {
                fail("empty child name");
            }
            ref.children.emplace_back(child);
            if (slash == std::string_view::npos) {
                return;
            }
            rest = rest.substr(slash + 1);
        }
    }

    std::string_view text_;
};

// An index is set only together with a field, so refusing the field refuses the index too. Member
// and Field differ in that Field lets an index through.
void checkShape(const Ref& ref, RefShape shape) {
    const auto fail = [&ref](const char* expected) {
        throw SyntaxError("bad reference " + quoteForMessage(ref.text) + ": expected " + expected);
    };
    switch (shape) {
        case RefShape::Object:
            return;
        case RefShape::Component:
            if (ref.field || !ref.children.empty()) {
                fail("Type or Type@object");
            }
            return;
        case RefShape::Member:
            if (!ref.field || ref.index || !ref.children.empty()) {
                fail("Type.name or Type@object.name");
            }
            return;
        case RefShape::Field:
            if (!ref.field || !ref.children.empty()) {
                fail("Type.field");
            }
            return;
    }
}

}  // namespace

// Both the reader and the shape check throw within this try block, so a malformed text and a wrong
// shape reach the caller in the same way.
ParseResult<Ref> parseRef(std::string_view text, RefShape shape) {
    try {
        Ref ref = RefReader(text).read();
        checkShape(ref, shape);
        return ref;
    } catch (const SyntaxError& error) {
        return ParseError{0, error.what, {}};
    }
}

}  // namespace inspect
