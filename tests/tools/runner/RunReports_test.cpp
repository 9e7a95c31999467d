/*
 * Runs scenario files with known outcomes through app::runScenarios and checks the status it
 * returns and the reports it writes: JSON lines, JUnit XML and plain text. The fixture prepares
 * one file that passes, one that fails, one with an error and one path that does not exist, in
 * that order, and the tests rely on the reports keeping it. The XML is read by readXml, a small
 * scanner that stops at the first fault. The last two tests pass RunOptions instead, to check
 * filters and options that exclude each other.
 */
#include <gtest/gtest.h>

#include "app/common/ChildProcess.h"

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/runner/RunnerFixture.h"
#include "app/run/RunScenarios.h"
#include "tools/runner/RunReports.h"
#include "app/common/TemporaryFolder.h"

namespace runner_test {
namespace {

// A small check of XML's structure: every element closed in order, attributes quoted, no bare
// '<' or '&' in text, the counts of each element and the attributes of the first of each name.
struct XmlSummary {
    // Cleared at the first fault, with the reason in problem; the other members then hold only
    // what was read up to there.
    bool wellFormed = true;
    std::string problem;
    std::map<std::string, int> count;
    // Values stay as they stand in the file, with their entities not decoded.
    std::map<std::string, std::map<std::string, std::string>> firstAttributes;
    std::vector<std::string> texts;  // of failure and error elements
};

// Goes through the text once, taking in turn the text up to the next '<' and the tag up to the
// next '>'. The names of the elements still open are kept as a stack, which each closing tag must
// match from the top and which must be empty at the end.
XmlSummary readXml(const std::string& xml) {
    XmlSummary s;
    std::vector<std::string> open;
    // Marks the summary and returns a copy of it, so that a caller can leave with "return
    // bad(...)".
    auto bad = [&](std::string why) {
        s.wellFormed = false;
        s.problem = std::move(why);
        return s;
    };
    // Accepts only the five named entities: "a &amp; b" passes, while "a & b" and a numeric
    // reference such as "&#10;" do not.
    auto entitiesOk = [](std::string_view text) {
        for (std::size_t i = text.find('&'); i != std::string_view::npos; i = text.find('&', i + 1)) {
            const std::string_view rest = text.substr(i);
            if (!(rest.starts_with("&amp;") || rest.starts_with("&lt;") || rest.starts_with("&gt;") ||
                  rest.starts_with("&quot;") || rest.starts_with("&apos;")))
                return false;
        }
        return true;
    };
    std::size_t pos = 0;
    if (!xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) return bad("no XML declaration");
    pos = xml.find('\n') + 1;
    while (pos < xml.size()) {
        const std::size_t lt = xml.find('<', pos);
        const std::string text = xml.substr(pos, lt == std::string::npos ? std::string::npos : lt - pos);
        // A bare '>' is refused too, which is stricter than XML is for most text.
        if (!entitiesOk(text) || text.find('>') != std::string::npos) return bad("bad text: " + text);
        // Done before the closing tag is handled, while the element is still on the stack. An
        // element without children gives one entry this way, even if its text is empty.
        if (!open.empty() && (open.back() == "failure" || open.back() == "error")) s.texts.push_back(text);
        if (lt == std::string::npos) break;
        // The first '>' ends the tag even inside a quoted value; such a value is then cut short
        // and reported as unterminated.
        const std::size_t gt = xml.find('>', lt);
        if (gt == std::string::npos) return bad("unclosed tag");
        std::string tag = xml.substr(lt + 1, gt - lt - 1);
        pos = gt + 1;
        if (tag.starts_with('/')) {
            if (open.empty() || open.back() != tag.substr(1)) return bad("</" + tag + "> closes nothing open");
            open.pop_back();
            continue;
        }
        const bool selfClosing = tag.ends_with('/');
        // Without this, a tag with no attributes and no space would be counted under a name ending
        // in a slash.
        if (selfClosing) tag.pop_back();
        std::istringstream words(tag);
        std::string name;
        words >> name;
        ++s.count[name];
        std::map<std::string, std::string> attributes;
        // Reads the remaining characters raw, because >> would split quoted values at their
        // spaces.
        std::string rest((std::istreambuf_iterator<char>(words)), std::istreambuf_iterator<char>());
        // Steps from one '=' to the next. In ' name="a" x="1"' the first is at 5, the key runs
        // from 1 to 4, the value is the character at 7, and the search goes on at 9, behind the
        // closing quote. An '=' inside a value is therefore not taken for another attribute.
        for (std::size_t i = 0; (i = rest.find('=', i)) != std::string::npos;) {
            const std::size_t keyStart = rest.find_last_of(' ', i) + 1;
            // If '=' is the last character, rest[i + 1] is the string's terminating null, so this
            // is reported as well.
            if (rest[i + 1] != '"') return bad("unquoted attribute in <" + tag + ">");
            const std::size_t end = rest.find('"', i + 2);
            if (end == std::string::npos) return bad("unterminated attribute");
            const std::string value = rest.substr(i + 2, end - i - 2);
            if (value.find('<') != std::string::npos || !entitiesOk(value)) return bad("bad attribute " + value);
            attributes[rest.substr(keyStart, i - keyStart)] = value;
            i = end + 1;
        }
        if (!s.firstAttributes.contains(name)) s.firstAttributes[name] = attributes;
        if (!selfClosing) open.push_back(name);
    }
    if (!open.empty()) return bad("<" + open.back() + "> never closed");
    return s;
}

class RunReports : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        ASSERT_TRUE(folder_) << error;
        pass_ = file("pass.scn", "load Menu\nexpect value TestPanel.count 3\n");
        // The expected text holds <, & and quotes, which the XML and JSON reports have to escape.
        // The label really shows "Welcome", so the third line fails after 5 frames.
        fail_ = file("fail.scn", "load Menu\nframes 5\nexpect text TestPanel.label \"<b> & \\\"x\\\"\"\n");
        error_ = file("error.scn", "load Menu\nexpect value TestPanel.nothing 1\n");
        // Only the path is made, not the file.
        missing_ = (folder_->path() / "missing.scn").string();
    }

    std::string file(const std::string& name, const std::string& text) {
        const std::string path = (folder_->path() / name).string();
        // The temporary stream is destroyed at the end of this statement, which closes the file,
        // so it is complete before its path is returned.
        std::ofstream(path) << text;
        return path;
    }

    int run(const runner::Reporting& reporting) {
        out_.str("");
        return app::runScenarios({pass_, fail_, error_, missing_}, testSettings(), reporting, out_);
    }

    std::unique_ptr<app::TemporaryFolder> folder_;
    std::string pass_, fail_, error_, missing_;
    std::ostringstream out_;
};

TEST_F(RunReports, JsonLinesGiveEachFilesOutcomeThenASummaryAndNothingElse) {
    runner::Reporting reporting;
    reporting.json = true;
    std::ostringstream human;
    out_.str("");
    // This call takes a second stream for the text meant for people, which leaves out_ to the JSON
    // alone.
    EXPECT_EQ(app::runScenarios({pass_, fail_, error_, missing_}, testSettings(), reporting, out_, human), 2);
    // Every line of the output is a JSON object: a reader such as jq takes all of it.
    std::istringstream lines(out_.str());
    std::vector<nlohmann::json> objects;
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a line that is not JSON gives a discarded value, which is no
        // object, so the next assertion can print the line.
        objects.push_back(nlohmann::json::parse(line, nullptr, false));
        ASSERT_TRUE(objects.back().is_object()) << line;
    }
    ASSERT_EQ(objects.size(), 5u);
    // "failed" counts every file that did not pass, 1 failure and 2 errors, and "errors" is the
    // part of it that were errors. JUnit keeps them apart as 1 and 2.
    EXPECT_EQ(objects[4], nlohmann::json::parse(R"({"kind":"summary","passed":1,"failed":3,"errors":2,"status":2})"));
    EXPECT_EQ(human.str(), "1 passed, 3 failed\n") << "the closing line for people goes beside";
    // Takes the summary off, so that the remaining objects match the entries of want by index.
    objects.pop_back();
    for (const nlohmann::json& o : objects) EXPECT_EQ(o["kind"], "file");
    struct Want {
        std::string name, status;
        // Held as JSON because it is either a number or null, null meaning that the outcome
        // belongs to no line.
        nlohmann::json line;
        std::string message;
        std::int64_t frames;
    };
    const std::vector<Want> want = {
        {pass_, "pass", nullptr, "", 0},
        {fail_, "fail", 3, "expected TestPanel.label to show \"<b> & \\\"x\\\"\", got \"Welcome\"", 5},
        {error_, "error", 2, "TestPanel has no field \"nothing\" (its fields: count, speed, ready, title, mode, popup, "
                             "label, items, stars, rolled, lastCall, callCount)", 0},
        {missing_, "error", nullptr, "cannot read the file", 0},
    };
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(objects[i]["name"], want[i].name);
        EXPECT_EQ(objects[i]["status"], want[i].status);
        EXPECT_EQ(objects[i]["line"], want[i].line);
        EXPECT_EQ(objects[i]["message"], want[i].message);
        EXPECT_EQ(objects[i]["frames"], want[i].frames);
        // The time differs from run to run, so only its sign can be checked.
        EXPECT_GE(objects[i]["seconds"].get<double>(), 0.0);
        // A line read back is the outcome it came from.
        std::optional<runner::FileOutcome> back = runner::outcomeFromJson(objects[i].dump());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->file, want[i].name);
    }
    // The JSON has the path, line number and message apart; reading it back joins them into the
    // result line again.
    EXPECT_EQ(runner::outcomeFromJson(objects[1].dump())->line,
              fail_ + ":3: expected TestPanel.label to show \"<b> & \\\"x\\\"\", got \"Welcome\"");
}

TEST_F(RunReports, JUnitHasOneTestCasePerFileWithTheFailureLines) {
    runner::Reporting reporting;
    reporting.junitPath = (folder_->path() / "report.xml").string();
    EXPECT_EQ(run(reporting), 2);
    EXPECT_NE(out_.str().find("1 passed, 3 failed\n"), std::string::npos) << "the text lines stay";
    std::ifstream in(*reporting.junitPath);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const XmlSummary s = readXml(xml);
    ASSERT_TRUE(s.wellFormed) << s.problem << "\n" << xml;
    EXPECT_EQ(s.count.at("testsuite"), 1);
    EXPECT_EQ(s.count.at("testcase"), 4);
    EXPECT_EQ(s.count.at("failure"), 1);
    EXPECT_EQ(s.count.at("error"), 2);
    const auto& suite = s.firstAttributes.at("testsuite");
    EXPECT_EQ(suite.at("tests"), "4");
    EXPECT_EQ(suite.at("failures"), "1");
    EXPECT_EQ(suite.at("errors"), "2");
    EXPECT_EQ(s.firstAttributes.at("testcase").at("name"), pass_);
    // Compared in escaped form, since readXml does not decode entities. The backslashes belong to
    // the message and pass through unchanged.
    EXPECT_EQ(s.firstAttributes.at("failure").at("message"),
              fail_ + ":3: expected TestPanel.label to show &quot;&lt;b&gt; &amp; \\&quot;x\\&quot;&quot;, got "
                      "&quot;Welcome&quot;");
    // One text from the failure and two from the errors, in the order of the files, so the last
    // belongs to the missing file.
    ASSERT_EQ(s.texts.size(), 3u);
    EXPECT_EQ(s.texts[2], missing_ + ": error: cannot read the file");
}

TEST_F(RunReports, VerbosePrintsEachFilesTimeAndFrames) {
    runner::Reporting reporting;
    reporting.verbose = true;
    run(reporting);
    std::istringstream lines(out_.str());
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    // Two lines for each of the four files and one closing line. Index 3 is thus the timing line
    // of the second file, whose scenario runs 5 frames.
    ASSERT_EQ(all.size(), 9u) << out_.str();
    EXPECT_EQ(all[0], "PASS " + pass_);
    EXPECT_TRUE(all[3].starts_with("  ") && all[3].ends_with(" s, 5 frames")) << all[3];
}

TEST_F(RunReports, AReportThatCannotBeWrittenStopsTheRunBeforeAnyFile) {
    runner::Reporting reporting;
    reporting.junitPath = (folder_->path() / "no-such-folder" / "report.xml").string();
    EXPECT_EQ(run(reporting), 2);
    // Not even a result line was printed, so the report's path is tried before the first file is
    // run.
    EXPECT_EQ(out_.str(), "");
}

TEST_F(RunReports, AFilterRunsTheFilesWhosePathHoldsItAndOneMatchingNothingIsAnError) {
    app::RunOptions options;
    options.files = {file("keep-a.scn", "profile set A 1\nexpect profile A 1\n"),
                     file("drop-b.scn", "expect profile A 1\n")};
    options.filters = {"keep"};
    app::ChildProcess::setProgram(CAMPAIGN_PROGRAM);  // the files run in the program's worker
    EXPECT_EQ(app::runScenarios(options, out_), 0);
    EXPECT_EQ(out_.str(), "PASS " + options.files[0] + "\n1 passed, 0 failed\n");
    // A filter that leaves no file gives status 2, not a run of nothing that passes.
    options.filters = {"nothing-like-it"};
    out_.str("");
    EXPECT_EQ(app::runScenarios(options, out_), 2);
    EXPECT_EQ(out_.str(), "");
}

TEST_F(RunReports, FilesAtOnceCannotShareAProfile) {
    app::RunOptions options;
    options.files = {pass_};
    // The two options are refused as a pair: only one file is listed, so no two could really run
    // at once here.
    options.jobs = 2;
    options.profilePath = (folder_->path() / "p.db").string();
    EXPECT_EQ(app::runScenarios(options, out_), 2);
    EXPECT_EQ(out_.str(), "");
}

}  // namespace
}  // namespace runner_test
