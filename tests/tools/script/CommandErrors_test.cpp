/*
 * Pins the exact text of the errors that the script command parser gives for lines it must refuse.
 * Most tests are tables of a bad line and its message, which run through expectErrors and
 * parseBad; the last two call parseLine or parseBad directly to look at the line number and at how
 * long or unprintable words are shown. Messages follow one pattern: what is wrong, the offending
 * word, the accepted words where the choice is closed, and often a usage text. The comparison is
 * for equality, so a change of wording, of a keyword list or of a usage text in the parser must be
 * made here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParseHelpers.h"

namespace script {
namespace {

using testing::parseBad;

// One row of a table: a script line as a user would type it, after C++ escapes are resolved, and
// the whole message expected for it, with no file name or line number in front.
struct BadLine {
    std::string line;
    std::string what;
};

// Uses EXPECT rather than ASSERT, so a wrong message does not hide the rows after it. The trace
// adds the script line to a failure, which would otherwise point at this shared loop and not tell
// which row was at fault.
void expectErrors(const std::vector<BadLine>& cases) {
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(parseBad(c.line), c.what);
    }
}

// A word from a closed list must be bare and in the right case: "Start" is refused although
// "start" is a command, and the quoted "wifi" is refused although the bare one is a network. The
// message repeats the word in the quotes that tell the two forms apart, single for a bare word and
// double for a quoted one. Where the word is absent altogether, as in "fps" alone, the message
// says so but gives the same list as for an unknown word.
TEST(CommandErrors, UnknownWords) {
    // The lists are spelled out in full, so a new keyword touches several rows. A new expectation,
    // for instance, changes the rows "expect" and "expect visible A" here and also "wait until" in
    // the next test, because both commands offer the same expectations. An unknown second word is
    // reported before what follows it is looked at: "profile get CASH" complains of 'get' and
    // leaves CASH unmentioned. In "host channel {}" the braces fail because JSON has to be quoted;
    // bare words there are reserved for the fixed answers.
    expectErrors({
        {"jump", "unknown command 'jump' (help lists the commands)"},
        {"\"start\"", "unknown command \"start\" (help lists the commands)"},
        {"Start", "unknown command 'Start' (help lists the commands)"},
        {"profile", "missing argument profile command (expected set, set-text, delete or show)"},
        {"profile get CASH", "unknown profile command 'get' (expected set, set-text, delete or show)"},
        {"device clocks +1", "unknown device command 'clocks' (expected language, network, clock, timezone, screen or version)"},
        {"device network lte", "unknown network 'lte' (expected none, wifi or mobile)"},
        {"device network \"wifi\"", "unknown network \"wifi\" (expected none, wifi or mobile)"},
        {"random previous 1", "unknown random command 'previous' (expected next or seed)"},
        {"host video skipped", "unknown video answer 'skipped' (expected watched, failed or silent)"},
        {"host channel {}",
         "unknown channel answer '{}' (expected a quoted \"JSON\" text, empty or silent) (usage: host channel "
         "\"JSON\"|empty|silent)"},
        {"host send callmsg \"x\"", "unknown host callback 'callmsg' (expected callMsg, callFail or callChannel)"},
        {"fps jump", "unknown fps action 'jump' (expected kill, shoot, hurt, zoom, select, aim, look, walk, fire, grenade or attacks)"},
        {"fps", "missing argument fps action (expected kill, shoot, hurt, zoom, select, aim, look, walk, fire, grenade or attacks)"},
        {"fps zoom in", "unknown zoom 'in' (expected on or off)"},
        {"fps shoot leg 5", "unknown body part 'leg' (expected head or body)"},
        {"fps aim feet", "unknown aim target 'feet' (expected head, body or nothing)"},
        {"expect", "missing argument expectation (expected scene, shown, hidden, active, inactive, enabled, disabled, "
                   "text, fill, picture, muted, unmuted, angle, value, profile, profile-text, absent, sent, not-sent, "
                   "sound, silent, event, log, timescale, opened, shared, not-shared or fps)"},
        {"expect visible A", "unknown expectation 'visible' (expected scene, shown, hidden, active, inactive, enabled, "
                             "disabled, text, fill, picture, muted, unmuted, angle, value, profile, profile-text, "
                             "absent, sent, not-sent, sound, silent, event, log, timescale, opened, shared, not-shared "
                             "or fps)"},
        {"expect fps ammo 3", "unknown fps expectation 'ammo' (expected hp, in-hand, carried, not-carried or weapon)"},
        {"expect sound music", "unknown sound 'music' (expected button, bonus, powerup or headshot)"},
        {"expect fps weapon MP5 dmg 3",
         "unknown weapon value 'dmg' (expected damage, magazine, loaded, reload, range, ammo or max-ammo)"},
        {"help jump", "no help for 'jump': not a command (usage: help [COMMAND])"},
    });
}

// Arguments are taken from left to right and the first absent one is named: "profile set" asks for
// KEY, and "profile set CASH" asks for INT. Words left over after the last argument are listed in
// the quotes that fit them, but no more than three: "frames 1 2 3 4 5" takes 1 as N, shows '2' '3'
// '4' and stands "..." for the 5. The usage text belongs to the narrowest command recognised so
// far, so "wait until scene" shows the usage of the scene form rather than that of "wait until" in
// general.
TEST(CommandErrors, MissingAndExtraWords) {
    // Some rows depend on how a word is classed. A lone "within" at the end has no number after
    // it, so it is an extra word and not a time limit. In "expect value A.f 1 2" the 1 is no
    // operator, hence it is the value and 2 is left over. "fps shoot head 5 head" fails as an
    // unexpected word, not as a repeat, because the body part is fixed by position there, while in
    // "fps kill" the word head is an option that may be given once. In "tree --depth -1" the -1 is
    // read as the depth, not as an option.
    expectErrors({
        {"profile set CASH", "missing argument INT (usage: profile set KEY INT)"},
        {"profile set", "missing argument KEY (usage: profile set KEY INT)"},
        {"profile set CASH 1 2", "extra words '2' (usage: profile set KEY INT)"},
        {"profile set-text K", "missing argument TEXT (usage: profile set-text KEY \"TEXT\")"},
        {"profile delete", "missing argument KEY (usage: profile delete KEY)"},
        {"device screen 800", "missing argument H (usage: device screen W H)"},
        {"random next", "missing argument INT (usage: random next INT...)"},
        {"host send callMsg", "missing argument TEXT (usage: host send callMsg|callFail|callChannel \"TEXT\")"},
        {"set A.b", "missing argument VALUE (usage: set REF VALUE)"},
        {"set A.b 1 2", "extra words '2' (usage: set REF VALUE)"},
        {"show", "missing argument REF (usage: show REF)"},
        {"start now", "extra words 'now' (usage: start)"},
        {"screen all", "extra words 'all' (usage: screen)"},
        {"load", "missing argument SCENE (usage: load SCENE)"},
        {"wait", "missing argument SECONDS (usage: wait SECONDS)"},
        {"frames 1 2 3 4 5", "extra words '2' '3' '4' ... (usage: frames N)"},
        {"press A._B 1 2", "extra words '2' (usage: press Type.handler [ARG])"},
        {"wait until", "missing argument expectation (expected scene, shown, hidden, active, inactive, enabled, "
                       "disabled, text, fill, picture, muted, unmuted, angle, value, profile, profile-text, absent, "
                       "sent, not-sent, sound, silent, event, log, timescale, opened, shared, not-shared or fps)"},
        {"wait until scene", "missing argument NAME (usage: wait until scene NAME)"},
        {"wait until scene Game within", "extra words 'within' (usage: wait until scene NAME)"},
        {"expect text A.b", "missing argument TEXT (usage: expect text REF \"TEXT\")"},
        {"expect text A.b \"x\" \"y\"", "extra words \"y\" (usage: expect text REF \"TEXT\")"},
        {"expect silent now", "extra words 'now' (usage: expect silent)"},
        {"expect not-sent A \"b\" c", "extra words 'c' (usage: expect not-sent [COMMAND [\"PARAM\"]])"},
        {"expect shared \"a\" \"b\"", "missing argument TITLE (usage: expect shared \"SUBJECT\" \"TEXT\" \"TITLE\")"},
        {"expect value A.f", "missing argument VALUE (usage: expect value Type.field [OP] VALUE)"},
        {"expect value A.f >=", "missing argument VALUE (usage: expect value Type.field [OP] VALUE)"},
        {"expect value A.f 1 2", "extra words '2' (usage: expect value Type.field [OP] VALUE)"},
        {"expect fps hp", "missing argument NUMBER (usage: expect fps hp [OP] NUMBER)"},
        {"expect fps weapon MP5", "missing argument weapon value (expected damage, magazine, loaded, reload, range, "
                                  "ammo or max-ammo)"},
        {"fps kill head head", "'head' given twice (usage: fps kill [head] [at DIST] [explosion])"},
        {"fps kill at 1 at 2", "'at' given twice (usage: fps kill [head] [at DIST] [explosion])"},
        {"fps kill at", "missing argument DIST (usage: fps kill [head] [at DIST] [explosion])"},
        {"fps kill body", "unexpected word 'body' (usage: fps kill [head] [at DIST] [explosion])"},
        {"fps shoot head 5 head",
         "unexpected word 'head' (usage: fps shoot head|body DAMAGE [at DIST] [explosion])"},
        {"fps shoot head", "missing argument DAMAGE (usage: fps shoot head|body DAMAGE [at DIST] [explosion])"},
        {"fps aim nothing at 3", "extra words 'at' '3' (usage: fps aim head|body|nothing [at DIST])"},
        {"fps fire twice", "extra words 'twice' (usage: fps fire)"},
        {"tree A B", "unexpected word 'B' (usage: tree [REF] [--depth N] or tree --fields REF [--depth N])"},
        {"tree --depth", "missing argument N (usage: tree [REF] [--depth N] or tree --fields REF [--depth N])"},
        {"tree --depth -1", "N must not be negative, got '-1' (usage: tree [REF] [--depth N] or tree --fields REF "
                            "[--depth N])"},
        {"tree --depth 1 --depth 2", "'--depth' given twice (usage: tree [REF] [--depth N] or tree --fields REF "
                                     "[--depth N])"},
        {"tree --fields", "--fields needs the REF of the object whose fields to show (usage: tree [REF] [--depth N] "
                          "or tree --fields REF [--depth N])"},
        {"tree --all", "unknown option '--all' (usage: tree [REF] [--depth N] or tree --fields REF [--depth N])"},
        {"tree 3D", "bad reference '3D': expected a type name (usage: tree [REF] [--depth N] or tree --fields REF "
                    "[--depth N])"},
        {"find", "missing argument TEXT (usage: find TEXT)"},
        {"get", "missing argument REF (usage: get [text|fill|picture|angle|position] REF)"},
        {"get size A.b", "unknown reading 'size' (usage: get [text|fill|picture|angle|position] REF)"},
        {"get text A.b c", "extra words 'c' (usage: get [text|fill|picture|angle|position] REF)"},
        {"find a b", "extra words 'b' (usage: find TEXT)"},
    });
}

// Separates the ways in which a number can fail, as each has its own message. A word that is not
// plain decimal is a "bad number"; a proper fraction where an integer is needed gets "expected a
// whole number", even 1.0; a quoted number is text; a value too large for its type is "out of
// range"; and a sign or limit that the argument forbids is named with the argument. Plain decimal
// means digits on both sides of the point, so "1." and ".5" fail, and so do hex, exponents, "inf"
// and "nan", which the C function strtod would accept.
TEST(CommandErrors, BadNumbers) {
    // The limits are probed one step outside. INT is a signed 32-bit value, so 2147483648 and
    // -2147483649 fail while the numbers next to them pass in the parser tests. A 1 with 400 zeros
    // is beyond the largest double, about 1.8e308, and is refused instead of becoming infinity;
    // its message keeps the first 60 characters, the 1 and 59 zeros, and adds the full size of 401
    // bytes. For "set", "call" and "expect value", which also take bare words, something that
    // starts like a number, such as 12abc, is still refused rather than kept as a word.
    expectErrors({
        {"profile set CASH 99999999999999999999", "number out of range '99999999999999999999' (usage: profile set KEY INT)"},
        {"profile set CASH 2147483648", "number out of range '2147483648' (usage: profile set KEY INT)"},
        {"profile set CASH -2147483649", "number out of range '-2147483649' (usage: profile set KEY INT)"},
        {"profile set CASH 1.5", "expected a whole number for INT, got '1.5' (usage: profile set KEY INT)"},
        {"profile set CASH \"5\"", "expected a whole number for INT, got text \"5\" (usage: profile set KEY INT)"},
        {"profile set CASH five", "bad number 'five' for INT (usage: profile set KEY INT)"},
        {"profile set CASH 0x10", "bad number '0x10' for INT (usage: profile set KEY INT)"},
        {"expect profile CASH 1e3", "bad number '1e3' for INT (usage: expect profile KEY INT)"},
        {"frames 99999999999999999999", "number out of range '99999999999999999999' (usage: frames N)"},
        {"frames -1", "N must not be negative, got '-1' (usage: frames N)"},
        {"frames 2.5", "expected a whole number for N, got '2.5' (usage: frames N)"},
        {"wait -1", "SECONDS must not be negative, got '-1' (usage: wait SECONDS)"},
        {"wait 1.", "bad number '1.' for SECONDS (usage: wait SECONDS)"},
        {"wait .5", "bad number '.5' for SECONDS (usage: wait SECONDS)"},
        {"wait 1,5", "bad number '1,5' for SECONDS (usage: wait SECONDS)"},
        {"wait \"3\"", "expected a number for SECONDS, got text \"3\" (usage: wait SECONDS)"},
        {"wait inf", "bad number 'inf' for SECONDS (usage: wait SECONDS)"},
        {"wait nan", "bad number 'nan' for SECONDS (usage: wait SECONDS)"},
        {"wait 1" + std::string(400, '0'), "number out of range '1" + std::string(59, '0') + "... (401 bytes)' (usage: wait SECONDS)"},
        {"frame-step 0", "SECONDS must be greater than 0, got '0' (usage: frame-step SECONDS)"},
        {"frame-step 1.000001", "SECONDS must be more than 0 and at most 1, got '1.000001' (usage: frame-step SECONDS)"},
        {"frame-step 2147483647", "SECONDS must be more than 0 and at most 1, got '2147483647' (usage: frame-step SECONDS)"},
        {"wait until scene Game within -1",
         "SECONDS must not be negative, got '-1' (usage: wait until EXPECTATION [within SECONDS])"},
        {"wait until scene Game within soon",
         "bad number 'soon' for SECONDS (usage: wait until EXPECTATION [within SECONDS])"},
        {"device screen 0 600", "W must be greater than 0, got '0' (usage: device screen W H)"},
        {"random next 1 x", "bad number 'x' for INT (usage: random next INT...)"},
        {"random next 4294967296", "number out of range '4294967296' (usage: random next INT...)"},
        {"fps hurt -5", "AMOUNT must not be negative, got '-5' (usage: fps hurt AMOUNT)"},
        {"fps shoot body -1", "DAMAGE must not be negative, got '-1' (usage: fps shoot head|body DAMAGE [at DIST] [explosion])"},
        {"fps kill at -2", "DIST must not be negative, got '-2' (usage: fps kill [head] [at DIST] [explosion])"},
        {"fps select two", "bad number 'two' for N (usage: fps select N)"},
        {"expect fill A.b full", "bad number 'full' for NUMBER (usage: expect fill REF NUMBER)"},
        {"expect fps in-hand 1.0", "expected a whole number for N, got '1.0' (usage: expect fps in-hand N)"},
        {"set A.b 12abc", "bad number '12abc' (usage: set REF VALUE)"},
        {"set A.b 99999999999999999999", "number out of range '99999999999999999999' (usage: set REF VALUE)"},
        {"call A.op -3x", "bad number '-3x' (usage: call Type.operation [ARG...])"},
        {"expect value A.f 1.2.3", "bad number '1.2.3' (usage: expect value Type.field [OP] VALUE)"},
    });
}

// A word in the operator's place that is built of the signs <, > and = is judged as an operator,
// so near misses such as "=>", "==" and "<>" get the list of the six valid ones. A word of letters
// is not: "less" is taken for the number itself, and that error comes before any complaint about
// the 3 behind it.
TEST(CommandErrors, BadOperators) {
    expectErrors({
        {"expect value A.f => 3",
         "bad operator '=>' (expected = != < <= > >=) (usage: expect value Type.field [OP] VALUE)"},
        {"expect value A.f == 3",
         "bad operator '==' (expected = != < <= > >=) (usage: expect value Type.field [OP] VALUE)"},
        {"expect fps hp <> 3", "bad operator '<>' (expected = != < <= > >=) (usage: expect fps hp [OP] NUMBER)"},
        {"expect fps hp less 3", "bad number 'less' for NUMBER (usage: expect fps hp [OP] NUMBER)"},
        {"expect fps weapon MP5 damage =< 3", "bad operator '=<' (expected = != < <= > >=) (usage: expect fps weapon "
                                             "NAME damage|magazine|loaded|reload|range|ammo|max-ammo [OP] NUMBER)"},
    });
}

// Three kinds of failure are kept apart. A text of the wrong shape is a bad format, for example a
// month of one digit, a missing seconds field, a T or two spaces between date and time. A
// well-shaped text that names no real moment is "no such date and time". A shift has its own
// errors: +1.5 is not whole, and +1000000000001 is one second more than the largest shift the
// parser tests accept. Date and time typed as two bare words are joined by one space in the
// message, just as if they had been quoted together.
TEST(CommandErrors, BadClock) {
    // Shared by the rows about the clock's shape, followed by the usage below. The time zone rows
    // spell out their own texts, since that command has another format and usage.
    const std::string format = " (expected YYYY-MM-DD HH:MM:SS, +SECONDS or -SECONDS)";
    const std::string usage = " (usage: device clock YYYY-MM-DD HH:MM:SS or device clock +SECONDS|-SECONDS)";
    // The calendar rows follow the Gregorian rules: 2023 is no leap year, and 1900 is none either,
    // as it divides by 100 but not by 400. Month 0, month 13, year 0 and April 31 do not exist,
    // and neither do 24:00:00 or second 60, so a leap second cannot be set. For time zones, "8"
    // has the wrong shape, while "+18:01" is well formed but one minute past the limit of 18
    // hours.
    expectErrors({
        {"device clock", "missing argument YYYY-MM-DD HH:MM:SS or +SECONDS or -SECONDS" + usage},
        {"device clock 2024-01-01", "bad clock format '2024-01-01'" + format + usage},
        {"device clock 2024-1-01 10:00:00", "bad clock format '2024-1-01 10:00:00'" + format + usage},
        {"device clock 2024-01-01 10:00", "bad clock format '2024-01-01 10:00'" + format + usage},
        {"device clock 2024/01/01 10:00:00", "bad clock format '2024/01/01 10:00:00'" + format + usage},
        {"device clock \"2024-01-01T10:00:00\"", "bad clock format '2024-01-01T10:00:00'" + format + usage},
        {"device clock \"2024-01-01  10:00:00\"", "bad clock format '2024-01-01  10:00:00'" + format + usage},
        {"device clock 2024-01-01 10:00:00 extra", "extra words 'extra'" + usage},
        {"device clock now", "bad clock format 'now' (expected YYYY-MM-DD HH:MM:SS, +SECONDS or -SECONDS)" + usage},
        {"device clock +", "bad clock format '+'" + format + usage},
        {"device clock +1h", "bad clock format '+1h'" + format + usage},
        {"device timezone 8", "bad time zone '8' (expected +HH:MM or -HH:MM) (usage: device timezone +HH:MM|-HH:MM)"},
        {"device timezone +18:01", "no such time zone '+18:01' (at most 18 hours from UTC) (usage: device timezone +HH:MM|-HH:MM)"},
        {"device clock +1.5", "expected a whole number of seconds, got '+1.5'" + usage},
        {"device clock +1000000000001", "number out of range '+1000000000001'" + usage},
        {"device clock -99999999999999999999", "number out of range '-99999999999999999999'" + usage},
        {"device clock +5 +6", "extra words '+6'" + usage},
        {"device clock 2023-02-29 12:00:00", "no such date and time '2023-02-29 12:00:00'" + usage},
        {"device clock 1900-02-29 12:00:00", "no such date and time '1900-02-29 12:00:00'" + usage},
        {"device clock 2024-04-31 12:00:00", "no such date and time '2024-04-31 12:00:00'" + usage},
        {"device clock 2024-13-01 12:00:00", "no such date and time '2024-13-01 12:00:00'" + usage},
        {"device clock 2024-00-10 12:00:00", "no such date and time '2024-00-10 12:00:00'" + usage},
        {"device clock 0000-01-01 12:00:00", "no such date and time '0000-01-01 12:00:00'" + usage},
        {"device clock 2024-01-01 24:00:00", "no such date and time '2024-01-01 24:00:00'" + usage},
        {"device clock 2024-01-01 23:60:00", "no such date and time '2024-01-01 23:60:00'" + usage},
        {"device clock 2024-01-01 23:59:60", "no such date and time '2024-01-01 23:59:60'" + usage},
    });
}

// Commands differ in the kind of reference they need, and the message names the kind. Enabling
// works on a whole component, so "A.b" with its field is too much; calling and pressing need a
// name after the dot, so "A" is too little and an index as in "A.list[0]" is refused. Commands
// that take a general REF complain only of broken syntax: a type name that starts with a digit, a
// bracket left open, or a slash with no child name after it.
TEST(CommandErrors, BadReferenceShapes) {
    expectErrors({
        {"enable A.b", "bad reference 'A.b': expected Type or Type@object (usage: enable Type)"},
        {"expect disabled A/B", "bad reference 'A/B': expected Type or Type@object (usage: expect disabled Type)"},
        {"call A", "bad reference 'A': expected Type.name or Type@object.name (usage: call Type.operation [ARG...])"},
        {"press A.list[0]",
         "bad reference 'A.list[0]': expected Type.name or Type@object.name (usage: press Type.handler [ARG])"},
        {"expect value A 3", "bad reference 'A': expected Type.field (usage: expect value Type.field [OP] VALUE)"},
        {"show 3D", "bad reference '3D': expected a type name (usage: show REF)"},
        {"expect shown A.b[", "bad reference 'A.b[': expected a field name or field[INDEX] after '.' (usage: expect "
                              "shown REF)"},
        {"set \"Type@obj/\" 1", "bad reference 'Type@obj/': empty child name (usage: set REF VALUE)"},
    });
}

// The number handed to parseLine comes back in the error, and formatError puts the script's name
// and that number in front of the message. The ASSERT stops the test before error() is read from a
// result that holds none.
TEST(CommandErrors, ReportTheirLine) {
    inspect::ParseResult<std::optional<Command>> parsed = parseLine("frames x", 17);
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error().line, 17U);
    EXPECT_EQ(inspect::formatError("smoke.scn", parsed.error()), "smoke.scn:17: error: bad number 'x' for N (usage: frames N)");
}

TEST(CommandErrors, MessagesShowOddBytesReadably) {
    // Quoted words may hold a tab; messages must stay one line of printable text.
    EXPECT_EQ(parseBad("expect fps hp \"a\tb\""),
              "expected a number for NUMBER, got text \"a\\x09b\" (usage: expect fps hp [OP] NUMBER)");
    const std::string longWord(200, 'x');
    // Shortening counts the word alone: 60 of the 200 bytes are kept, then the dots and the full
    // size follow inside the closing quote.
    EXPECT_EQ(parseBad(longWord), "unknown command '" + std::string(60, 'x') + "... (200 bytes)' (help lists the commands)");
}

}  // namespace
}  // namespace script
