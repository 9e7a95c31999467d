/*
 * Derives the local time from a Unix time and the real-clock reading it was set at.
 */
#include "platform/headless/HeadlessDevice.h"

#include <cmath>

namespace platform {

HeadlessDevice::HeadlessDevice(std::function<double()> realTime) : realTime_(std::move(realTime)) {}

LocalDateTime HeadlessDevice::now() const {
    // The small addition stops rounding from losing a second: 2.9999999999 elapsed counts as 3.
    auto elapsed = static_cast<std::int64_t>(std::floor(realNow() - realAtSet_ + 1e-9));
    return fromUnixSeconds(unixAtSet_ + elapsed, offsetMinutes_);
}

void HeadlessDevice::setClock(const LocalDateTime& t) {
    LocalDateTime local = t;
    // The device's own offset replaces the one passed in.
    local.utcOffsetMinutes = offsetMinutes_;
    unixAtSet_ = toUnixSeconds(local);
    realAtSet_ = realNow();
}

}  // namespace platform
