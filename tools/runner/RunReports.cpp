/*
 * Turns finished outcomes into two machine formats, JSON lines and a JUnit XML report. JSON goes
 * both ways: jsonLine writes an outcome and outcomeFromJson rebuilds it, so the keys and status
 * words of the two must change together. The XML goes one way, and the text of outcomes and suite
 * passes through xmlEscaped, which decodes it with utf8Sequence one character at a time. Nothing
 * is kept between calls.
 */
#include "tools/runner/RunReports.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace runner {

namespace {

const char* statusWord(Verdict verdict) {
    switch (verdict) {
        case Verdict::Pass: return "pass";
        case Verdict::Failed: return "fail";
        case Verdict::Error: return "error";
    }
    return "error";
}

// The length of the UTF-8 sequence at the start of `text` and the code point it holds; 0 when
// the bytes there are not UTF-8 (a stray continuation, a sequence cut short, an overlong form,
// a surrogate or a value past U+10FFFF).
std::size_t utf8Sequence(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Read without a size check, so `text` must not be empty; the loop in xmlEscaped sees to that.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) length = 2, code = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0) length = 3, code = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0) length = 4, code = lead & 0x07, least = 0x10000;
    else return 0;
    // A sequence cut off by the end of the text is turned down before the loop reads past it. For
    // the bytes C3 A9 the length is 2 and the code starts at 3; the loop makes it (3 << 6) | 0x29
    // = 0xE9.
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // `least` catches overlong forms: C0 AF decodes to 0x2F, under the 0x80 that a two-byte
    // sequence must reach.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Text for an XML attribute or element: the five special characters escaped, and what XML 1.0
// cannot hold at all (bytes that are not UTF-8, control characters other than tab and line
// ends, U+FFFE and U+FFFF) shown as U+FFFD.
std::string xmlEscaped(std::string_view text, bool attribute = true) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = utf8Sequence(text, code);
        if (length == 0) {
            out += kReplacement;
            // Just one byte is dropped, so decoding picks up at the next: C3 followed by 'A' gives
            // U+FFFD and then the A.
            text.remove_prefix(1);
            continue;
        }
        switch (code) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            // Line ends survive in text but an attribute's value would read them as spaces.
            case '\n': out += attribute ? "&#10;" : "\n"; break;
            case '\r': out += attribute ? "&#13;" : "\r"; break;
            default:
                if ((code < 0x20 && code != '\t') || code == 0xFFFE || code == 0xFFFF) out += kReplacement;
                else out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

// The JUnit class of a file: its folder, the way Java names a package (a.b.c); "." for none.
std::string classOf(const std::string& file) {
    // For ./tests/spin/a.scn the folder is ./tests/spin, then tests/spin, and the result
    // tests.spin.
    std::string folder = std::filesystem::path(file).parent_path().string();
    while (folder.starts_with("./")) folder.erase(0, 2);
    if (folder.empty() || folder == ".") return ".";
    std::string dotted;
    // An absolute /tmp/x/a.scn becomes .tmp.x here and loses its leading dot below; for a file
    // right under / the single dot stays.
    for (char c : folder) dotted += c == '/' ? '.' : c;
    while (dotted.starts_with('.') && dotted.size() > 1) dotted.erase(0, 1);
    return dotted;
}

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", s);
    return buf;
}

}  // namespace

std::string jsonLine(const FileOutcome& outcome) {
    // ordered_json keeps the keys in the order they are set. Line breaks in a message are escaped
    // by dump, so an outcome stays on one line.
    nlohmann::ordered_json j;
    j["kind"] = "file";
    j["name"] = outcome.file;
    j["status"] = statusWord(outcome.verdict);
    // Written as null when there is no line number, not left out, since outcomeFromJson requires
    // the key.
    j["line"] = outcome.lineNumber ? nlohmann::ordered_json(*outcome.lineNumber) : nlohmann::ordered_json(nullptr);
    j["message"] = outcome.message;
    j["seconds"] = outcome.seconds;
    j["frames"] = outcome.frames;
    // A message may hold bytes that are not UTF-8 (a file name, a text the game showed): replaced, not thrown.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The kind is not looked at: a summary line is turned away because it has no name. A missing key,
// or text where a number belongs, throws inside the try and gives nothing as well.
std::optional<FileOutcome> outcomeFromJson(const std::string& line) {
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    try {
        FileOutcome outcome;
        outcome.file = j.at("name").get<std::string>();
        const std::string status = j.at("status").get<std::string>();
        // Any word other than pass and fail counts as an error, so an unknown status never reads
        // as a pass.
        outcome.verdict = status == "pass" ? Verdict::Pass : status == "fail" ? Verdict::Failed : Verdict::Error;
        if (!j.at("line").is_null()) outcome.lineNumber = j.at("line").get<std::size_t>();
        outcome.message = j.at("message").get<std::string>();
        outcome.seconds = j.at("seconds").get<double>();
        outcome.frames = j.at("frames").get<std::int64_t>();
        // The text line is not in the JSON, so it is put together again in the shapes outcomeLine
        // uses: a.scn, 7 and "expected 3, got 2" with fail give a.scn:7: expected 3, got 2.
        if (outcome.verdict == Verdict::Pass) outcome.line = "PASS " + outcome.file;
        else if (!outcome.lineNumber) outcome.line = outcome.file + ": error: " + outcome.message;
        else
            outcome.line = outcome.file + ":" + std::to_string(*outcome.lineNumber) + ": " +
                           (outcome.verdict == Verdict::Error ? "error: " : "") + outcome.message;
        return outcome;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string jsonSummary(int passed, int failed, int errors, int status) {
    nlohmann::ordered_json j;
    j["kind"] = "summary";
    j["passed"] = passed;
    j["failed"] = failed;
    j["errors"] = errors;
    j["status"] = status;
    return j.dump();
}

JUnitSuite junitSuiteNow(std::string name) {
    JUnitSuite suite;
    suite.name = std::move(name);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    suite.timestamp = stamp;
    // Zeroed, and one byte is held back in the call below, so a name cut short still ends in a
    // zero.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) suite.hostname = host;
    if (suite.hostname.empty()) suite.hostname = "localhost";
    return suite;
}

// A default suite has no timestamp or host name, so these attributes are left out and the report
// depends on the outcomes alone.
void writeJUnit(const std::vector<FileOutcome>& outcomes, std::ostream& out) {
    writeJUnit(outcomes, JUnitSuite{}, out);
}

void writeJUnit(const std::vector<FileOutcome>& outcomes, const JUnitSuite& suite, std::ostream& out) {
    // Failures and errors are counted apart here, unlike in RunResults::close: one of each gives
    // failures 1 and errors 1, where the closing line says 2 failed.
    std::size_t failures = 0, errors = 0;
    double total = 0;
    for (const FileOutcome& o : outcomes) {
        failures += o.verdict == Verdict::Failed;
        errors += o.verdict == Verdict::Error;
        total += o.seconds;
    }
    const std::string counts = "tests=\"" + std::to_string(outcomes.size()) + "\" failures=\"" +
                               std::to_string(failures) + "\" errors=\"" + std::to_string(errors) + "\" time=\"" +
                               seconds(total) + "\"";
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<testsuites name=\"" << xmlEscaped(suite.name) << "\" " << counts << ">\n";
    out << "  <testsuite name=\"" << xmlEscaped(suite.name) << "\" " << counts;
    if (!suite.timestamp.empty()) out << " timestamp=\"" << xmlEscaped(suite.timestamp) << "\"";
    if (!suite.hostname.empty()) out << " hostname=\"" << xmlEscaped(suite.hostname) << "\"";
    out << ">\n";
    for (const FileOutcome& o : outcomes) {
        out << "    <testcase name=\"" << xmlEscaped(o.file) << "\" classname=\"" << xmlEscaped(classOf(o.file))
            << "\" file=\"" << xmlEscaped(o.file) << "\"";
        if (o.verdict != Verdict::Pass && o.lineNumber) out << " line=\"" << *o.lineNumber << "\"";
        out << " time=\"" << seconds(o.seconds) << "\"";
        if (o.verdict == Verdict::Pass) {
            out << "/>\n";
            continue;
        }
        const char* element = o.verdict == Verdict::Failed ? "failure" : "error";
        // The attribute and the element body carry the same line; the body keeps its line breaks
        // as they are, while the attribute has them as character references.
        out << ">\n      <" << element << " message=\"" << xmlEscaped(o.line) << "\" type=\""
            << (o.verdict == Verdict::Failed ? "expectation" : "error") << "\">" << xmlEscaped(o.line, false) << "</"
            << element << ">\n    </testcase>\n";
    }
    out << "  </testsuite>\n</testsuites>\n";
}

}  // namespace runner
