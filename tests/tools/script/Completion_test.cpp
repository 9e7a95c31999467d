/*
 * Fixes what completion offers for a line typed so far, and checks the command catalogue behind
 * it. Fixed words come from completionCandidates, while placeholdersAt tells where a name from the
 * running game belongs instead. The catalogue tests then hold the help text and the parser to the
 * same set of commands.
 */
#include "tools/script/Completion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/script/CommandCatalogue.h"
#include "tools/script/ScenarioParser.h"

namespace script {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ElementsAre compares the order too, so the words must come sorted and without repeats. A space
// at the end matters: "fr" is completed as a word, while "profile " asks for the one after it.
TEST(Completion, OffersTheWordsThatCanComeNext) {
    EXPECT_EQ(completionCandidates(""), commandWords());
    EXPECT_THAT(completionCandidates("fr"), ElementsAre("frame-step", "frames"));
    EXPECT_THAT(completionCandidates("  pro"), ElementsAre("profile"));
    EXPECT_THAT(completionCandidates("profile "), ElementsAre("delete", "set", "set-text", "show"));
    EXPECT_THAT(completionCandidates("profile set-"), ElementsAre("set-text"));
    EXPECT_THAT(completionCandidates("device network "), ElementsAre("mobile", "none", "wifi"));
    EXPECT_THAT(completionCandidates("host channel "), ElementsAre("empty", "silent"));
    EXPECT_THAT(completionCandidates("host send callC"), ElementsAre("callChannel"));
    EXPECT_THAT(completionCandidates("fps "),
                ElementsAre("aim", "attacks", "fire", "grenade", "hurt", "kill", "look", "select", "shoot", "walk", "zoom"));
    EXPECT_THAT(completionCandidates("fps shoot "), ElementsAre("body", "head"));
    EXPECT_THAT(completionCandidates("expect s"), ElementsAre("scene", "sent", "shared", "shown", "silent", "sound"));
    EXPECT_THAT(completionCandidates("expect fps "), ElementsAre("carried", "hp", "in-hand", "not-carried", "weapon"));
    // MP5 fills the free NAME, and only then is "ma" matched against the words that follow it.
    EXPECT_THAT(completionCandidates("expect fps weapon MP5 ma"), ElementsAre("magazine", "max-ammo"));
    EXPECT_THAT(completionCandidates("expect sound "), ElementsAre("bonus", "button", "headshot", "powerup"));
    EXPECT_THAT(completionCandidates("wait until fps "), ElementsAre("carried", "hp", "in-hand", "not-carried", "weapon"));
    // The other form of wait takes a number of seconds, which cannot be offered as a word.
    EXPECT_THAT(completionCandidates("wait "), ElementsAre("until"));
    // Optional words may each come next, up to a word that must.
    EXPECT_THAT(completionCandidates("fps kill "), ElementsAre("at", "explosion", "head"));
    // An optional word that has been used is not offered again; those after it still are.
    EXPECT_THAT(completionCandidates("fps kill head "), ElementsAre("at", "explosion"));
    EXPECT_THAT(completionCandidates("tree --"), ElementsAre("--depth", "--fields"));
    EXPECT_THAT(completionCandidates("get "), ElementsAre("angle", "fill", "picture", "position", "text"));
}

// These are places where no fixed list can help. Nothing is named once the arguments are used up,
// nor inside an open quote, where the user is writing free text.
TEST(Completion, NamesThePlaceholdersWhereLiveNamesFit) {
    EXPECT_THAT(placeholdersAt("press "), ElementsAre("Type.handler"));
    EXPECT_THAT(placeholdersAt("call "), ElementsAre("Type.operation"));
    EXPECT_THAT(placeholdersAt("tree "), ElementsAre("REF"));
    EXPECT_THAT(placeholdersAt("get text "), ElementsAre("REF"));
    EXPECT_THAT(placeholdersAt("wait until value "), ElementsAre("Type.field"));
    EXPECT_THAT(placeholdersAt("press A._B 1 "), IsEmpty());
    EXPECT_THAT(placeholdersAt("expect text A.b \"We"), IsEmpty());
}

// Each line gives a different reason for silence: an unknown word, no further fixed word, a free
// value, an open quote, a comment, a command word in quotes, and a byte that no command contains.
TEST(Completion, OffersNothingWhereNoWordFits) {
    EXPECT_THAT(completionCandidates("zzz"), IsEmpty());
    EXPECT_THAT(completionCandidates("start "), IsEmpty());
    EXPECT_THAT(completionCandidates("profile set "), IsEmpty());
    EXPECT_THAT(completionCandidates("expect text \"Mission "), IsEmpty());
    EXPECT_THAT(completionCandidates("start # pro"), IsEmpty());
    EXPECT_THAT(completionCandidates("\"profile\" "), IsEmpty());
    // The byte FF cannot occur in UTF-8. The space after it also ends the hex escape, which would
    // otherwise take in any hex digits that followed.
    EXPECT_THAT(completionCandidates("expect \xFF "), IsEmpty());
}

TEST(CommandCatalogue, HelpHasOneLinePerCommandAndEveryCommandWordParses) {
    const std::string help = helpText();
    // std::count returns a signed number, so it is cast before being compared with a size.
    EXPECT_EQ(static_cast<std::size_t>(std::count(help.begin(), help.end(), '\n')), commandCatalogue().size());
    EXPECT_NE(help.find("profile set KEY INT"), std::string::npos);
    EXPECT_NE(help.find("expect fps weapon NAME"), std::string::npos);
    for (const std::string& word : commandWords()) {
        SCOPED_TRACE(word);
        // Each first word is a command the parser knows: errors for a bare word
        // are about its arguments, never an unknown command.
        inspect::ParseResult<std::optional<Command>> parsed = parseLine(word, 1);
        // Some words are complete commands on their own and parse without error, so only failures
        // are examined.
        if (!parsed.ok()) {
            EXPECT_EQ(parsed.error().what.find("unknown command"), std::string::npos) << parsed.error().what;
        }
    }
}

TEST(CommandCatalogue, HelpForOneCommandWord) {
    const std::string help = helpText("device");
    // Seven lines for six device commands, because the clock has two forms with a line each.
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 7);
    EXPECT_EQ(help.find("profile"), std::string::npos);
    // An unknown word gives an empty text, not an error.
    EXPECT_EQ(helpText("nothing"), "");
    EXPECT_EQ(usageOf("device clock"), "device clock YYYY-MM-DD HH:MM:SS or device clock +SECONDS|-SECONDS");
}

}  // namespace
}  // namespace script
