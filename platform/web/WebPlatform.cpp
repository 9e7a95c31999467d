#include "platform/web/WebPlatform.h"

#include "platform/BindingServices.h"
#include "platform/web/BrowserCalls.h"

namespace platform {

namespace {
StorageArea pageStorage() {
    return {[](const std::string& key) { return browser::storageRead(key); },
            [](const std::string& key, const std::string& text) { return browser::storageWrite(key, text); },
            [](const std::string& from, const std::string& to) { return browser::storageCopy(from, to); },
            [] { return browser::storageFailure(); }};
}
}  // namespace

WebPlatform::WebPlatform()
    : random_(static_cast<unsigned>(static_cast<long long>(browser::nowMilliseconds()))),
      store_(std::make_unique<WebStore>(pageStorage(), kProfileKey,
                                        [](ProfileNotice notice, const std::string& detail) {
                                            browser::profileMessage(noticeName(notice), detail);
                                        })) {
    engine_ = makeEngine({*store_, host_, device_, log_, analytics_, random_, android_});
}

WebPlatform::~WebPlatform() { engine_.reset(); }

int WebPlatform::advance(double realSeconds) {
    const double step = engine_->frameStep();
    owed_ += realSeconds > 0 ? realSeconds : 0;
    int frames = 0;
    // A frame is due once nearly its whole step has passed: a display at the step's own rate
    // (60 Hz) hands over times a little short of it now and then.
    while (owed_ >= step * 0.9 && frames < kMaxFramesPerCall) {
        engine_->runFrame();
        owed_ -= step;
        ++frames;
    }
    if (frames == kMaxFramesPerCall && owed_ > step) owed_ = 0;
    return frames;
}

void WebPlatform::commitNow() {
    // Between frames: what the touch's handler wrote is whole, as a frame's writes are.
    if (!engine_->inFrame()) engine_->flushStore();
}

}  // namespace platform
