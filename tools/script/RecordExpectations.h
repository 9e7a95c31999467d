#pragma once

#include "tools/script/Check.h"
#include "tools/script/Cursors.h"
#include "tools/script/Expectation.h"
#include "platform/headless/HeadlessPlatform.h"

namespace script {

// Expectations about what the game did to the outside: the profile store, the host commands,
// the sounds heard, analytics, the log, the time scale, addresses opened and shares. The
// searches that have a cursor move it past what they found, and only when they hold.
class RecordExpectations {
public:
    RecordExpectations(platform::HeadlessPlatform& platform, Cursors& cursors)
        : platform_(platform), cursors_(cursors) {}

    Check check(const script::expect::ProfileInt& e) const;
    Check check(const script::expect::ProfileText& e) const;
    Check check(const script::expect::ProfileAbsent& e) const;
    Check check(const script::expect::Sent& e) const;
    Check check(const script::expect::NotSent& e) const;
    Check check(const script::expect::SoundHeard& e) const;
    Check check(const script::expect::Silent& e) const;
    Check check(const script::expect::Event& e) const;
    Check check(const script::expect::Log& e) const;
    Check check(const script::expect::TimeScale& e) const;
    Check check(const script::expect::Opened& e) const;
    Check check(const script::expect::Shared& e) const;
    Check check(const script::expect::NotShared& e) const;

private:
    platform::HeadlessPlatform& platform_;
    Cursors& cursors_;
};

}  // namespace script
