// The reference page lists every command of a file as the table writes it, and nothing else:
// the two are read side by side here, so that a changed usage line fails until the page follows.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/script/CommandTable.h"

namespace {

// The first cell of a Markdown table row, its `\|` kept as written.
std::string firstCell(const std::string& row) {
    std::size_t start = row.find('|') + 1, end = start;
    while (end < row.size() && !(row[end] == '|' && row[end - 1] != '\\')) ++end;
    return row.substr(start, end - start);
}

// The forms in backticks of the first column of every table headed `| command | ...`, each as
// many times as it is listed, with `\|` read as `|`.
std::map<std::string, int> documentedForms(const std::string& markdown) {
    std::map<std::string, int> forms;
    std::istringstream lines(markdown);
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line.rfind("| command |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (line.rfind("|", 0) != 0) inTable = false;
        if (!inTable || line.rfind("|---", 0) == 0) continue;
        const std::string cell = firstCell(line);
        for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
            const std::size_t close = cell.find('`', open + 1);
            if (close == std::string::npos) break;
            std::string form = cell.substr(open + 1, close - open - 1);
            for (std::size_t at = form.find("\\|"); at != std::string::npos; at = form.find("\\|", at))
                form.erase(at, 1);
            ++forms[form];
            open = close + 1;
        }
    }
    return forms;
}

// What differs between the page and the table, one line each; empty when they agree.
std::vector<std::string> referenceDrift(const std::string& markdown) {
    std::map<std::string, int> documented = documentedForms(markdown);
    std::vector<std::string> drift;
    for (const script::CommandEntry& e : script::entriesIn(script::Scope::File)) {
        if (!e.listed) continue;
        auto found = documented.find(std::string(e.usage));
        if (found == documented.end()) {
            drift.push_back("the reference lacks `" + std::string(e.usage) + "`");
            continue;
        }
        if (found->second > 1) drift.push_back("the reference lists `" + found->first + "` more than once");
        documented.erase(found);
    }
    for (const auto& [form, count] : documented)
        drift.push_back("the reference lists `" + form + "`, which no command of the table is written as");
    return drift;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CommandReference, listsEveryCommandOfTheTableAsItIsWritten) {
    const std::string page = readFile(CAMPAIGN_DOCS_DIR "/scenario-reference.md");
    ASSERT_FALSE(page.empty()) << "cannot read docs/scenario-reference.md";
    std::vector<std::string> drift = referenceDrift(page);
    std::ostringstream all;
    for (const std::string& d : drift) all << d << '\n';
    EXPECT_TRUE(drift.empty()) << all.str();
}

// A page that agrees with the table in all but one row, and the lines that row must give.
struct DriftCase {
    const char* name;
    std::string from;  // a row of the real page...
    std::string to;    // ...as the drifted page writes it ("" drops it)
    std::vector<std::string> expected;
};

TEST(CommandReference, namesEachKindOfDrift) {
    const std::string page = readFile(CAMPAIGN_DOCS_DIR "/scenario-reference.md");
    const std::string call = "| `call Type.operation [ARG...]` |";
    const std::string press = "| `press Type.handler [ARG]` |";
    const std::vector<DriftCase> cases = {
        {"an older usage",
         call,
         "| `call Type.operation [ARG]` |",
         {"the reference lacks `call Type.operation [ARG...]`",
          "the reference lists `call Type.operation [ARG]`, which no command of the table is written as"}},
        {"a missing row", call, "| |", {"the reference lacks `call Type.operation [ARG...]`"}},
        {"a second form in one row",
         call,
         "| `call Type.operation [ARG...]` / `call it` |",
         {"the reference lists `call it`, which no command of the table is written as"}},
        {"a row twice",
         press,
         press + " twice |\n" + press,
         {"the reference lists `press Type.handler [ARG]` more than once"}},
    };
    for (const DriftCase& c : cases) {
        std::string drifted = page;
        const std::size_t at = drifted.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        drifted.replace(at, c.from.size(), c.to);
        EXPECT_EQ(referenceDrift(drifted), c.expected) << c.name;
    }
}

}  // namespace
