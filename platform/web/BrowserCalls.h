#pragma once

#include <optional>
#include <string>
#include <string_view>

// The few things the browser binding asks of the page's JavaScript, in one place: the page's
// storage, the clock and the time zone, the language, the network, the window, and the page's
// notices and dialogs (window.campaignPage and window.campaignProfile, set up by the page before
// the game starts).
namespace platform::browser {

// The stored text under the key in the page's profile storage, or nothing when absent or
// unreachable. A text holding what UTF-8 cannot (a lone surrogate) comes as the bytes a UTF-8
// encoder would give it anyway (ED A0 80), which no UTF-8 reader takes.
std::optional<std::string> storageRead(std::string_view key);
// Hands the text under the key to the page's storage, which makes it durable whole or not at
// all; false when refused at once (this tab no longer holds the profile).
bool storageWrite(std::string_view key, std::string_view value);
// Copies a stored text to another key exactly as it is stored; false when refused.
bool storageCopy(std::string_view from, std::string_view to);
// Why the page's storage could not make its latest writes durable, "" when it did.
std::string storageFailure();

// navigator.language ("en-US", "zh-CN"); "" when the browser names none.
std::string language();
// Milliseconds since 1970-01-01T00:00:00Z (Date.now()).
double nowMilliseconds();
// Minutes that local time is ahead of UTC at that instant (the opposite of getTimezoneOffset()).
int utcOffsetMinutes(double unixMilliseconds);
// navigator.onLine.
bool online();
int windowWidth();
int windowHeight();
// A milliseconds clock for measuring (performance.now()).
double monotonicMilliseconds();

// A short notice on the page ("ad", "alert", "store", "share", "open", "busy").
void notice(std::string_view kind, std::string_view text);
// Asks the player in a dialog whether to watch a video for that reward; the page answers later
// through the game's exported answer function.
void askVideo(std::string_view method, std::string_view reward);
// A message on the page about the stored profile: its kind (noticeName) and its detail.
void profileMessage(std::string_view kind, std::string_view detail);
// One line to the browser's console at its debug level (never an error: the tests fail on those).
void consoleDebug(std::string_view line);

}  // namespace platform::browser
