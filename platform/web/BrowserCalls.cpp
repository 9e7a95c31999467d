/*
 * Carries the game's requests to the page's JavaScript and brings the answers back as C++ values.
 * Each function in platform::browser wraps one EM_JS function, whose body runs in the page and
 * reaches the C++ side's memory through Emscripten's helpers. Texts go in as pointer and length;
 * returned texts come back as heap blocks that the wrapper copies and then frees. The page's
 * objects are looked up anew on every call, so the page may set them up after this module is
 * loaded.
 */
#include "platform/web/BrowserCalls.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// Texts cross as UTF-8 with their length: a string_view need not end in a zero byte.
// Each returned text is malloc'ed by the JavaScript side and freed here.

// The page's storage is window.campaignProfile (browser/page/profile.js); before it is there, or
// without it, nothing is stored and every write is refused.
EM_JS(char*, campaign_js_storage_read, (const char* key, int keyLength, int* length), {
    const store = window.campaignProfile;
    const bytes = store ? store.readBytes(UTF8ToString(key, keyLength)) : null;
    if (!bytes) return 0;
    const out = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, out);
    HEAP32[length >> 2] = bytes.length;
    return out;
});

// A missing store and a refused write both come back as 0, so the caller cannot tell them apart
// here.
EM_JS(int, campaign_js_storage_write, (const char* key, int keyLength, const char* value, int valueLength), {
    const store = window.campaignProfile;
    return store && store.write(UTF8ToString(key, keyLength), UTF8ToString(value, valueLength)) ? 1 : 0;
});

// The text itself stays on the page's side; only the two keys cross, so nothing is decoded and
// encoded again on the way.
EM_JS(int, campaign_js_storage_copy, (const char* from, int fromLength, const char* to, int toLength), {
    const store = window.campaignProfile;
    return store && store.copy(UTF8ToString(from, fromLength), UTF8ToString(to, toLength)) ? 1 : 0;
});

// Without a store this gives a reason and not "", since "" would tell the caller that the latest
// writes are durable.
EM_JS(char*, campaign_js_storage_failure, (), {
    const store = window.campaignProfile;
    const value = store ? store.failure() : "the page's storage is not there";
    const size = lengthBytesUTF8(value) + 1;
    const out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});

// lengthBytesUTF8 leaves out the closing zero byte, hence the one added: "en-US" takes 6 bytes,
// and "" still gets a block of 1.
EM_JS(char*, campaign_js_language, (), {
    const value = (navigator.language || "");
    const size = lengthBytesUTF8(value) + 1;
    const out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});

// A double, because milliseconds since 1970 are far beyond a 32-bit int.
EM_JS(double, campaign_js_now, (), { return Date.now(); });
// getTimezoneOffset counts minutes behind UTC, so the sign is turned: at UTC+2 it gives -120 and
// this returns 120. The offset is the one in force at ms, which matters where daylight saving
// changes it.
EM_JS(int, campaign_js_utc_offset, (double ms), { return -new Date(ms).getTimezoneOffset(); });
EM_JS(int, campaign_js_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(int, campaign_js_width, (), { return window.innerWidth | 0; });
EM_JS(int, campaign_js_height, (), { return window.innerHeight | 0; });
EM_JS(double, campaign_js_monotonic, (), { return performance.now(); });

EM_JS(void, campaign_js_notice, (const char* kind, int kindLength, const char* text, int textLength), {
    if (window.campaignPage) window.campaignPage.notice(UTF8ToString(kind, kindLength), UTF8ToString(text, textLength));
});

// With no campaignPage the question is dropped without a sign to the caller, and no dialog is
// shown.
EM_JS(void, campaign_js_ask_video, (const char* method, int methodLength, const char* reward, int rewardLength), {
    if (window.campaignPage) window.campaignPage.askVideo(UTF8ToString(method, methodLength), UTF8ToString(reward, rewardLength));
});

// Goes to campaignProfile, unlike the other notices, which go to campaignPage.
EM_JS(void, campaign_js_profile_message, (const char* kind, int kindLength, const char* detail, int detailLength), {
    if (window.campaignProfile) window.campaignProfile.notice(UTF8ToString(kind, kindLength), UTF8ToString(detail, detailLength));
});

EM_JS(void, campaign_js_debug, (const char* text, int textLength), { console.debug(UTF8ToString(text, textLength)); });

int lengthOf(std::string_view s) { return static_cast<int>(s.size()); }

// Takes ownership of p and reads up to the first zero byte, so it suits only texts written with
// stringToUTF8. Null gives "".
std::string takeText(char* p) {
    std::string s = p ? std::string(p) : std::string();
    std::free(p);
    return s;
}

}  // namespace

namespace platform::browser {

std::optional<std::string> storageRead(std::string_view key) {
    // By its length: a stored text may hold a zero byte, and must not read as shorter.
    int length = 0;
    char* p = campaign_js_storage_read(key.data(), lengthOf(key), &length);
    // Null means absent; a stored empty text still has a block, as the read allocates one byte
    // more than the length, and so comes back as "" with a value.
    if (!p) return std::nullopt;
    std::string text(p, static_cast<std::size_t>(length));
    std::free(p);
    return text;
}

// True means only that the page took the write; a later failure to make it durable shows in
// storageFailure.
bool storageWrite(std::string_view key, std::string_view value) {
    return campaign_js_storage_write(key.data(), lengthOf(key), value.data(), lengthOf(value)) != 0;
}

bool storageCopy(std::string_view from, std::string_view to) {
    return campaign_js_storage_copy(from.data(), lengthOf(from), to.data(), lengthOf(to)) != 0;
}

std::string storageFailure() { return takeText(campaign_js_storage_failure()); }

std::string language() { return takeText(campaign_js_language()); }
double nowMilliseconds() { return campaign_js_now(); }
int utcOffsetMinutes(double unixMilliseconds) { return campaign_js_utc_offset(unixMilliseconds); }
bool online() { return campaign_js_online() != 0; }
int windowWidth() { return campaign_js_width(); }
int windowHeight() { return campaign_js_height(); }
double monotonicMilliseconds() { return campaign_js_monotonic(); }

void notice(std::string_view kind, std::string_view text) {
    campaign_js_notice(kind.data(), lengthOf(kind), text.data(), lengthOf(text));
}

void askVideo(std::string_view method, std::string_view reward) {
    campaign_js_ask_video(method.data(), lengthOf(method), reward.data(), lengthOf(reward));
}

void profileMessage(std::string_view kind, std::string_view detail) {
    campaign_js_profile_message(kind.data(), lengthOf(kind), detail.data(), lengthOf(detail));
}

void consoleDebug(std::string_view line) { campaign_js_debug(line.data(), lengthOf(line)); }

}  // namespace platform::browser
