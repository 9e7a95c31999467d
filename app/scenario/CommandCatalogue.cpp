/*
 * Holds the command language's help as one constant table and answers questions about it by
 * scanning that table from top to bottom. Lookups go either by an entry's full path or by the
 * first word of that path, and the two give different groupings. Nothing here changes the table,
 * so the calls share no mutable state and can come in any order. Results follow table order,
 * except the word list, which is sorted.
 */
#include "app/scenario/CommandCatalogue.h"

#include <algorithm>
#include <array>

namespace scenario {

namespace {

// Each entry gives the path used for lookup, the usage shown to the user and its meaning. A path
// may appear twice when a command has two forms, as "device clock" does; the order of such entries
// is the order in which their usages are joined. Words in a path are separated by one space,
// because the first word ends at the first space. The array's size is deduced, so adding an entry
// needs no count changed.
constexpr std::array kCatalogue = {
    CommandHelp{"profile set", "profile set KEY INT", "write an integer to the profile store"},
    CommandHelp{"profile set-text", "profile set-text KEY \"TEXT\"", "write a text to the profile store"},
    CommandHelp{"profile delete", "profile delete KEY", "delete a key from the profile store"},
    CommandHelp{"profile show", "profile show [KEY...]", "print the stored keys (all, or those named)"},
    CommandHelp{"device language", "device language NAME", "the device's system language (English, Chinese, ...)"},
    CommandHelp{"device network", "device network none|wifi|mobile", "network reachability"},
    CommandHelp{"device clock", "device clock YYYY-MM-DD HH:MM:SS", "set the device's local date and time"},
    CommandHelp{"device clock", "device clock +SECONDS|-SECONDS", "move the device clock"},
    CommandHelp{"device timezone", "device timezone +HH:MM|-HH:MM",
                "change the local time's offset from UTC without moving the instant (a trip or a daylight-saving change)"},
    CommandHelp{"device screen", "device screen W H", "screen size in pixels"},
    CommandHelp{"device version", "device version TEXT", "the app version the platform reports"},
    CommandHelp{"random next", "random next INT...", "the next integer draws of the random source"},
    CommandHelp{"host video", "host video watched|failed|silent", "how the host answers later video commands"},
    CommandHelp{"host channel", "host channel \"JSON\"|empty|silent", "how the host answers \"onChannelInfo\""},
    CommandHelp{"host missing", "host missing METHOD", "the host activity has no such method"},
    CommandHelp{"host send", "host send callMsg|callFail|callChannel \"TEXT\"", "the host calls the receiver now"},
    CommandHelp{"set", "set REF VALUE", "set a field, or show a value in an object"},
    CommandHelp{"show", "show REF", "show a scene object"},
    CommandHelp{"hide", "hide REF", "hide a scene object"},
    CommandHelp{"enable", "enable Type", "enable a component"},
    CommandHelp{"disable", "disable Type", "disable a component"},
    CommandHelp{"start", "start", "start the app: load the boot scene"},
    CommandHelp{"load", "load SCENE", "load a scene by name at once"},
    CommandHelp{"frame-step", "frame-step SECONDS", "real time per frame (default 1/60)"},
    CommandHelp{"wait", "wait SECONDS", "run frames until that much real time has passed"},
    CommandHelp{"frames", "frames N", "run N frames"},
    CommandHelp{"wait until", "wait until EXPECTATION [within SECONDS]", "run frames until the expectation holds (default 10 s)"},
    CommandHelp{"call", "call Type.operation [ARG...]", "call a handler or operation at once"},
    CommandHelp{"press", "press Type.handler [ARG]", "press an on-screen button"},
    CommandHelp{"fps kill", "fps kill [head] [at DIST] [explosion]", "one killing shot at the next living enemy"},
    CommandHelp{"fps shoot", "fps shoot head|body DAMAGE [at DIST] [explosion]", "one hit at the next living enemy"},
    CommandHelp{"fps hurt", "fps hurt AMOUNT", "damage the player"},
    CommandHelp{"fps zoom", "fps zoom on|off", "aim through the sights, or stop"},
    CommandHelp{"fps select", "fps select N", "put the carried weapon number N in hand"},
    CommandHelp{"fps aim", "fps aim head|body|nothing [at DIST]", "look at the next living enemy, or at nothing"},
    CommandHelp{"fps fire", "fps fire", "fire the weapon in hand once"},
    CommandHelp{"fps grenade", "fps grenade", "try a quick grenade throw"},
    CommandHelp{"expect scene", "expect scene NAME", "the active scene is NAME"},
    CommandHelp{"expect shown", "expect shown REF", "the object is shown in the hierarchy"},
    CommandHelp{"expect hidden", "expect hidden REF", "the object is not shown in the hierarchy"},
    CommandHelp{"expect active", "expect active REF", "the object's own shown flag is set"},
    CommandHelp{"expect inactive", "expect inactive REF", "the object's own shown flag is not set"},
    CommandHelp{"expect enabled", "expect enabled Type", "the component is enabled"},
    CommandHelp{"expect disabled", "expect disabled Type", "the component is disabled"},
    CommandHelp{"expect text", "expect text REF \"TEXT\"", "the object's text is exactly TEXT"},
    CommandHelp{"expect fill", "expect fill REF NUMBER", "the image's fill fraction"},
    CommandHelp{"expect picture", "expect picture REF NAME", "the image shows that picture"},
    CommandHelp{"expect muted", "expect muted REF", "the object's audio source is muted"},
    CommandHelp{"expect unmuted", "expect unmuted REF", "the object's audio source is not muted"},
    CommandHelp{"expect angle", "expect angle REF DEGREES", "the object's rotation about z"},
    CommandHelp{"expect value", "expect value Type.field [OP] VALUE", "a field compares to VALUE (OP: = != < <= > >=)"},
    CommandHelp{"expect profile", "expect profile KEY INT", "the profile store holds that integer"},
    CommandHelp{"expect profile-text", "expect profile-text KEY \"TEXT\"", "the profile store holds that text"},
    CommandHelp{"expect absent", "expect absent KEY", "the profile store has no such key"},
    CommandHelp{"expect sent", "expect sent COMMAND [\"PARAM\"]", "that host command was sent after the cursor"},
    CommandHelp{"expect not-sent", "expect not-sent [COMMAND [\"PARAM\"]]", "no such host command was sent after the cursor"},
    CommandHelp{"expect sound", "expect sound button|bonus|powerup|headshot", "that sound was heard after the sound cursor"},
    CommandHelp{"expect silent", "expect silent", "no sound was heard after the sound cursor"},
    CommandHelp{"expect event", "expect event \"NAME\"", "an analytics event of that name was sent"},
    CommandHelp{"expect log", "expect log \"LINE\"", "a log line equals LINE (after the log cursor)"},
    CommandHelp{"expect timescale", "expect timescale NUMBER", "the engine's time scale"},
    CommandHelp{"expect opened", "expect opened \"URL\"", "the platform was asked to open this address"},
    CommandHelp{"expect shared", "expect shared \"SUBJECT\" \"TEXT\" \"TITLE\"", "the share sheet was opened with these"},
    CommandHelp{"expect not-shared", "expect not-shared", "the share sheet was never opened"},
    CommandHelp{"expect fps hp", "expect fps hp [OP] NUMBER", "the player's hit points"},
    CommandHelp{"expect fps in-hand", "expect fps in-hand N", "the weapon number in hand"},
    CommandHelp{"expect fps carried", "expect fps carried N", "the weapon number N is carried"},
    CommandHelp{"expect fps not-carried", "expect fps not-carried N", "the weapon number N is not carried"},
    CommandHelp{"expect fps weapon",
                "expect fps weapon NAME damage|magazine|loaded|reload|range|ammo|max-ammo [OP] NUMBER",
                "a value of that weapon"},
    CommandHelp{"screen", "screen", "print what the screen shows"},
    CommandHelp{"help", "help [COMMAND]", "list the commands"},
};

// Width in characters of the usage column in the help text; the meaning starts right after it when
// the usage leaves room for a gap of two spaces.
constexpr std::size_t kUsageColumn = 44;

// With no space in the path, find gives npos and substr returns the whole path, so "start" stays
// "start" while "expect fps hp" gives "expect". The result is a view into the argument and copies
// nothing.
std::string_view firstWord(std::string_view path) { return path.substr(0, path.find(' ')); }

}  // namespace

// The span points into the constant array, which lives as long as the program, so callers may keep
// it.
std::span<const CommandHelp> commandCatalogue() { return kCatalogue; }

// Matches the full path exactly and joins the usages of all matching entries. For "device clock"
// the result is "device clock YYYY-MM-DD HH:MM:SS or device clock +SECONDS|-SECONDS".
std::string usageOf(std::string_view path) {
    std::string usage;
    for (const CommandHelp& entry : kCatalogue) {
        if (entry.path == path) {
            if (!usage.empty()) {
                usage += " or ";
            }
            usage += entry.usage;
        }
    }
    // A path that matches no entry comes back unchanged, so a non-empty path never gives an empty
    // usage. For example, "device" alone is no entry's path and returns "device".
    return usage.empty() ? std::string(path) : usage;
}

// Without a topic every entry is listed. A topic is compared with the first word only: "wait"
// lists both "wait" and "wait until", and "fps" lists the fps commands but not the "expect fps"
// ones, which belong to "expect". A topic of two words, such as "device clock", or an unknown one
// matches nothing and gives an empty string, which a caller can use to tell that there is no help
// for it.
std::string helpText(std::optional<std::string_view> topic) {
    std::string text;
    for (const CommandHelp& entry : kCatalogue) {
        if (topic && firstWord(entry.path) != *topic) {
            continue;
        }
        text += entry.usage;
        // Keeps at least two spaces between usage and meaning. "start" has 5 characters and gets
        // 39 spaces; a usage of 42 gets exactly 2; a longer one also gets 2 and pushes its meaning
        // past the column. The test adds to the size before the subtraction is made, since the
        // sizes are unsigned and subtracting a longer usage would wrap to a huge pad.
        const std::size_t pad = entry.usage.size() + 2 <= kUsageColumn ? kUsageColumn - entry.usage.size() : 2;
        text.append(pad, ' ');
        text += entry.meaning;
        text += '\n';
    }
    return text;
}

// Gives each first word once, in alphabetical order, as owned strings. The many "expect" entries
// become a single word.
std::vector<std::string> commandWords() {
    std::vector<std::string> words;
    for (const CommandHelp& entry : kCatalogue) {
        words.emplace_back(firstWord(entry.path));
    }
    // Sorting must come first, because unique drops only equal neighbours, and entries with the
    // same first word need not stand together in the table.
    std::sort(words.begin(), words.end());
    // unique only moves the kept words to the front and returns their new end; erase then cuts off
    // the leftover tail.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

}  // namespace scenario
