/*
 * Drives the game engine through plain C functions on an opaque handle. Most calls pass through
 * one wrapper that clears the old error, makes the handle's engine current and turns exceptions
 * into a failure value, so none reaches the C caller from there. Returned texts are kept in the
 * handle, where the next text overwrites them. A press works on the screen model stored by the
 * last screen reading, so the screen must be read first, and again after frames have run.
 */
#include "capi/campaign.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Version.h"
#include "platform/headless/DefaultServices.h"
#include "platform/ui/ScreenRole.h"
#include "platform/ui/Ui.h"
#include "scenes/Scenes.h"
#include "tools/inspect/ScreenModel.h"

// Members are destroyed in reverse order, so the engine goes before the services that made it;
// keep services declared first.
struct campaign_engine {
    platform::DefaultServices services;
    std::unique_ptr<platform::Engine> engine;
    inspect::ScreenModel screen;
    std::int64_t screenFrame = -1;  // the frame the screen was read in
    std::string text;               // the last text returned
    std::string error;
};

namespace {

void appendJsonText(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        // With a signed char, a UTF-8 byte such as 0xE5 would be negative and be taken for a
        // control character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            // Six characters and the terminating zero need seven bytes.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendNumber(std::string& out, double value) {
    char number[32];
    std::snprintf(number, sizeof number, "%.9g", value);
    out += number;
}

// Lines are written in model order, so a line's position in the array is the index campaign_press
// takes.
std::string screenJson(const inspect::ScreenModel& screen) {
    std::string out = "{\"scene\":";
    appendJsonText(out, screen.scene);
    out += ",\"lines\":[";
    for (std::size_t i = 0; i < screen.lines.size(); ++i) {
        const inspect::ScreenLine& line = screen.lines[i];
        if (i) out += ',';
        out += "{\"depth\":" + std::to_string(line.depth) + ",\"path\":";
        appendJsonText(out, line.path);
        out += ",\"name\":";
        appendJsonText(out, line.name);
        out += ",\"text\":";
        appendJsonText(out, line.text);
        out += ",\"role\":";
        appendJsonText(out, platform::screenRoleName(line.role));
        out += ",\"picture\":";
        appendJsonText(out, line.picture);
        out += ",\"fill\":";
        appendNumber(out, line.fill);
        out += ",\"angle\":";
        appendNumber(out, line.angle);
        out += std::string(",\"pressable\":") + (line.presses.empty() ? "false" : "true") + ",\"presses\":[";
        for (std::size_t p = 0; p < line.presses.size(); ++p) {
            if (p) out += ',';
            appendJsonText(out, line.presses[p]);
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

// Runs a call, turning any exception into the handle's error and the failure value.
template <class Fn, class R>
R guarded(campaign_engine* handle, R failure, Fn&& fn) {
    // A null handle has nowhere to keep an error; campaign_error answers "no engine" for it.
    if (!handle) return failure;
    handle->error.clear();
    try {
        // Several handles may be in use by turns, so each call switches to its own engine before
        // touching the game.
        handle->engine->makeCurrent();
        return fn(*handle);
    } catch (const std::exception& e) {
        handle->error = e.what();
    } catch (...) {
        handle->error = "an unknown failure";
    }
    return failure;
}

}  // namespace

extern "C" {

const char* campaign_version(void) { return platform::libraryVersion(); }

campaign_engine* campaign_create(void) {
    try {
        auto handle = std::make_unique<campaign_engine>();
        handle->engine = handle->services.makeEngine();
        // The scenes must be registered before startApp, which loads the first of them.
        scenes::registerScenes(*handle->engine);
        handle->engine->startApp();
        // Until this release the unique_ptr frees a half-made handle if a step throws; from here
        // the caller owns it and ends it with campaign_destroy.
        return handle.release();
    } catch (...) {
        return nullptr;
    }
}

void campaign_destroy(campaign_engine* engine) {
    // Another handle may have been used last, so this engine is made current again before its
    // teardown.
    if (engine) engine->engine->makeCurrent();
    delete engine;
}

int campaign_run_frames(campaign_engine* engine, int frames) {
    return guarded(engine, -1, [frames](campaign_engine& h) {
        // A count of zero or less runs nothing and still succeeds. If the third of five frames
        // throws, the first two stay run, the rest are skipped and the result is -1.
        for (int i = 0; i < frames; ++i) h.engine->runFrame();
        return 0;
    });
}

double campaign_time(const campaign_engine* engine) { return engine ? engine->engine->time() : 0; }

const char* campaign_scene(campaign_engine* engine) {
    return guarded(engine, static_cast<const char*>(""), [](campaign_engine& h) {
        h.text = h.engine->activeSceneName();
        return h.text.c_str();
    });
}

const char* campaign_screen_json(campaign_engine* engine) {
    return guarded(engine, static_cast<const char*>("{}"), [](campaign_engine& h) {
        h.screen = inspect::ScreenModel::of(*h.engine, inspect::ScreenModel::Showing::AlsoPictures);
        // Stamped with the frame so that campaign_press can tell whether the stored object
        // pointers still belong to the current frame.
        h.screenFrame = h.engine->frameCount();
        h.text = screenJson(h.screen);
        return h.text.c_str();
    });
}

int campaign_press(campaign_engine* engine, int line) {
    return guarded(engine, -1, [line](campaign_engine& h) {
        // The line's object lives until the next frame frees what was destroyed.
        if (h.screenFrame != h.engine->frameCount()) {
            h.error = "the screen has changed since it was read: read it again";
            return -1;
        }
        if (line < 0 || static_cast<std::size_t>(line) >= h.screen.lines.size()) {
            h.error = "no line " + std::to_string(line) + " on the screen";
            return -1;
        }
        const platform::GameObject* object = h.screen.lines[static_cast<std::size_t>(line)].object;
        platform::Button* button = object ? object->getComponent<platform::Button>() : nullptr;
        // An earlier press in the same frame may have destroyed or hidden the object since the
        // reading, so its state is checked again.
        if (!button || object->destroyed() || !object->activeInHierarchy()) {
            h.error = "line " + std::to_string(line) + " is no shown button";
            return -1;
        }
        button->click();
        return 0;
    });
}

int campaign_profile_int(campaign_engine* engine, const char* key) {
    // A null key reads as 0 without setting an error, just like a key that holds nothing.
    return guarded(engine, 0, [key](campaign_engine& h) { return key ? static_cast<int>(h.engine->store().getInt(key)) : 0; });
}

int campaign_sound_count(campaign_engine* engine) {
    return guarded(engine, 0, [](campaign_engine& h) { return static_cast<int>(h.engine->sounds().size()); });
}

const char* campaign_sound_clip(campaign_engine* engine, int index) {
    return guarded(engine, static_cast<const char*>(""), [index](campaign_engine& h) {
        const auto& sounds = h.engine->sounds();
        // An index outside the list gives "" and is not reported as an error.
        h.text = index >= 0 && static_cast<std::size_t>(index) < sounds.size() ? sounds[static_cast<std::size_t>(index)].clip : "";
        return h.text.c_str();
    });
}

// Does not go through guarded, which would clear the error before it could be read.
const char* campaign_error(const campaign_engine* engine) { return engine ? engine->error.c_str() : "no engine"; }

}  // extern "C"
