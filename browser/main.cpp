// The game's page: the functions the page's script calls, by name, and nothing runs before it
// calls campaign_start (the page first sets up what the game's notices and dialogs need).
#include <emscripten.h>

#include <exception>
#include <memory>
#include <string>

#include "browser/LevelFrameTimes.h"
#include "browser/Page.h"
#include "platform/web/BrowserCalls.h"

namespace {

std::unique_ptr<browser::Page> gPage;
// The last text handed to the page; it stays valid until the next call that returns one.
std::string gReturned;

EM_JS(void, campaign_js_fault, (const char* text), { console.error("game fault: " + UTF8ToString(text)); });

// A fault of the game is reported in the console (where the browser tests look) and the page
// goes on, as the prompt goes on after a faulty line.
template <class F>
auto guarded(F&& f, decltype(f()) otherwise) -> decltype(f()) {
    try {
        return f();
    } catch (const std::exception& ex) {
        campaign_js_fault(ex.what());
    } catch (...) {
        campaign_js_fault("an exception that is no std::exception");
    }
    return otherwise;
}

const char* returned(std::string text) {
    gReturned = std::move(text);
    return gReturned.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int campaign_start() {
    return guarded([] {
        if (!gPage) gPage = std::make_unique<browser::Page>();
        return 1;
    }, 0);
}

EMSCRIPTEN_KEEPALIVE int campaign_advance(double realSeconds) {
    if (!gPage) return 0;
    return guarded([&] { return gPage->advance(realSeconds); }, 0);
}

EMSCRIPTEN_KEEPALIVE const char* campaign_screen() {
    if (!gPage) return "";
    return returned(guarded([] { return gPage->screenJson(); }, std::string()));
}

EMSCRIPTEN_KEEPALIVE const char* campaign_press(const char* path) {
    if (!gPage) return "{\"pressed\":false,\"refusal\":\"\"}";
    return returned(guarded([&] { return gPage->press(path); }, std::string("{\"pressed\":false,\"refusal\":\"\"}")));
}

EMSCRIPTEN_KEEPALIVE const char* campaign_level() {
    if (!gPage) return "";
    return returned(guarded([] { return gPage->levelJson(); }, std::string()));
}

EMSCRIPTEN_KEEPALIVE const char* campaign_sounds() {
    if (!gPage) return "";
    return returned(guarded([] { return gPage->soundsJson(); }, std::string()));
}

EMSCRIPTEN_KEEPALIVE int campaign_look(double yawDegrees, double pitchDegrees) {
    if (!gPage) return 0;
    return guarded([&] { return gPage->look(static_cast<float>(yawDegrees), static_cast<float>(pitchDegrees)) ? 1 : 0; }, 0);
}

EMSCRIPTEN_KEEPALIVE void campaign_stick(double right, double forward) {
    if (!gPage) return;
    guarded([&] {
        gPage->stick(static_cast<float>(right), static_cast<float>(forward));
        return 0;
    }, 0);
}

// Ids are the enemies' addresses, which fit a double exactly on a 32-bit WebAssembly memory.
EMSCRIPTEN_KEEPALIVE int campaign_turn_to(double enemyId, int head) {
    if (!gPage) return 0;
    return guarded([&] { return gPage->turnTowards(static_cast<std::uintptr_t>(enemyId), head != 0) ? 1 : 0; }, 0);
}

EMSCRIPTEN_KEEPALIVE void campaign_answer_video(int watched) {
    if (!gPage) return;
    guarded([&] {
        gPage->platform().host().answerVideo(watched != 0);
        gPage->platform().commitNow();
        return 0;
    }, 0);
}

// Commits what was written since the last frame (the page calls it as the tab is hidden or left).
EMSCRIPTEN_KEEPALIVE void campaign_flush() {
    if (!gPage) return;
    guarded([] {
        gPage->platform().commitNow();
        return 0;
    }, 0);
}

// {"frames", "meanMicroseconds", "worstMicroseconds", "asIntended"}: mission 30's level frames
// timed in a run of their own, on a page that started no game (a new run resets the statics of
// the one in progress, so a started page refuses).
EMSCRIPTEN_KEEPALIVE const char* campaign_bench(int frames) {
    if (gPage) return returned("{\"error\":\"the game runs on this page; time the frames on bench.html\"}");
    return returned(guarded([&] {
        const browser::FrameTimes t = browser::timeLevelFrames(frames, [] { return platform::browser::monotonicMilliseconds(); });
        return "{\"frames\":" + std::to_string(t.frames) + ",\"meanMicroseconds\":" + std::to_string(t.meanMicroseconds) +
               ",\"worstMicroseconds\":" + std::to_string(t.worstMicroseconds) +
               ",\"asIntended\":" + (t.asIntended ? "true" : "false") + "}";
    }, std::string("{}")));
}

}  // extern "C"

int main() { return 0; }
