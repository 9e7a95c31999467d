/*
 * Turns the outcomes of scenario files into text for other programs, and reads one form back.
 * jsonLine and outcomeFromJson are two ends of one format: a key or status word changed in one
 * must change in the other, or the reader returns nothing or takes the outcome for an error. The
 * reader also rebuilds the readable line, which the JSON does not carry. writeJUnit goes over the
 * finished outcomes twice, because the totals stand in the opening tags, ahead of the cases.
 */
#include "app/runner/RunReports.h"

#include <cstdio>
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

// Text for an XML attribute or element: the five special characters escaped, and what XML 1.0
// cannot hold at all (control characters other than tab and line ends) shown as U+FFFD.
std::string xmlEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be
                // negative there, count as below 0x20 and be replaced.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') out += "\xEF\xBF\xBD";
                else out += c;
        }
    }
    return out;
}

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", s);
    return buf;
}

}  // namespace

std::string jsonLine(const FileOutcome& outcome) {
    nlohmann::ordered_json j;
    j["name"] = outcome.file;
    j["status"] = statusWord(outcome.verdict);
    // A missing number is written as null, not left out: outcomeFromJson asks for the key with
    // at(), which throws when it is absent.
    j["line"] = outcome.lineNumber ? nlohmann::ordered_json(*outcome.lineNumber) : nlohmann::ordered_json(nullptr);
    j["message"] = outcome.message;
    j["seconds"] = outcome.seconds;
    j["frames"] = outcome.frames;
    // A message may hold bytes that are not UTF-8 (a file name, a text the game showed): replaced, not thrown.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<FileOutcome> outcomeFromJson(const std::string& line) {
    // With exceptions off, text that is not JSON comes back as a discarded value. The catch below
    // is for JSON of the wrong shape, such as a missing key or a text where a number belongs.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    try {
        FileOutcome outcome;
        outcome.file = j.at("name").get<std::string>();
        const std::string status = j.at("status").get<std::string>();
        // A status word other than "pass" and "fail" reads as an error, so an unknown one cannot
        // count as a pass.
        outcome.verdict = status == "pass" ? Verdict::Pass : status == "fail" ? Verdict::Failed : Verdict::Error;
        if (!j.at("line").is_null()) outcome.lineNumber = j.at("line").get<std::size_t>();
        outcome.message = j.at("message").get<std::string>();
        outcome.seconds = j.at("seconds").get<double>();
        outcome.frames = j.at("frames").get<std::int64_t>();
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

void writeJUnit(const std::vector<FileOutcome>& outcomes, std::ostream& out) {
    std::size_t failures = 0, errors = 0;
    double total = 0;
    for (const FileOutcome& o : outcomes) {
        failures += o.verdict == Verdict::Failed;
        errors += o.verdict == Verdict::Error;
        total += o.seconds;
    }
    // There is one suite, so the same totals serve both the outer and the inner element.
    const std::string counts = "tests=\"" + std::to_string(outcomes.size()) + "\" failures=\"" +
                               std::to_string(failures) + "\" errors=\"" + std::to_string(errors) + "\" time=\"" +
                               seconds(total) + "\"";
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<testsuites " << counts << ">\n";
    out << "  <testsuite name=\"campaign run\" " << counts << ">\n";
    for (const FileOutcome& o : outcomes) {
        out << "    <testcase name=\"" << xmlEscaped(o.file) << "\" classname=\"scenario\" time=\"" << seconds(o.seconds)
            << "\"";
        if (o.verdict == Verdict::Pass) {
            out << "/>\n";
            continue;
        }
        const char* element = o.verdict == Verdict::Failed ? "failure" : "error";
        out << ">\n      <" << element << " message=\"" << xmlEscaped(o.line) << "\" type=\""
            << (o.verdict == Verdict::Failed ? "expectation" : "error") << "\">" << xmlEscaped(o.line) << "</"
            << element << ">\n    </testcase>\n";
    }
    out << "  </testsuite>\n</testsuites>\n";
}

}  // namespace runner
