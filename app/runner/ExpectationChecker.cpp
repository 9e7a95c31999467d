#include "app/runner/ExpectationChecker.h"

#include <type_traits>

#include "app/runner/FieldExpectation.h"
#include "app/runner/FpsCommands.h"
#include "app/runner/GameFault.h"
#include "app/runner/ObjectExpectations.h"
#include "app/runner/RecordExpectations.h"

namespace runner {

namespace {
template <class E>
constexpr bool isFps = std::is_same_v<E, scenario::expect::FpsHp> || std::is_same_v<E, scenario::expect::FpsInHand> ||
                       std::is_same_v<E, scenario::expect::FpsCarried> ||
                       std::is_same_v<E, scenario::expect::FpsWeapon>;
template <class E>
constexpr bool isRecord =
    std::is_same_v<E, scenario::expect::ProfileInt> || std::is_same_v<E, scenario::expect::ProfileText> ||
    std::is_same_v<E, scenario::expect::ProfileAbsent> || std::is_same_v<E, scenario::expect::Sent> ||
    std::is_same_v<E, scenario::expect::NotSent> || std::is_same_v<E, scenario::expect::SoundHeard> ||
    std::is_same_v<E, scenario::expect::Silent> || std::is_same_v<E, scenario::expect::Event> ||
    std::is_same_v<E, scenario::expect::Log> || std::is_same_v<E, scenario::expect::TimeScale> ||
    std::is_same_v<E, scenario::expect::Opened> || std::is_same_v<E, scenario::expect::Shared> ||
    std::is_same_v<E, scenario::expect::NotShared>;
}  // namespace

Check ExpectationChecker::check(const scenario::Expectation& expectation) {
    // Reading a field runs the game's getters; a fault there is the game's, reported as such.
    return guardGame("checking the expectation", [&] {
        return std::visit(
            [&](const auto& e) -> Check {
                using E = std::decay_t<decltype(e)>;
                if constexpr (isFps<E>) {
                    return FpsCommands(session_).check(e);
                } else if constexpr (isRecord<E>) {
                    return RecordExpectations(session_.platform(), session_.cursors()).check(e);
                } else if constexpr (std::is_same_v<E, scenario::expect::FieldValue>) {
                    return FieldExpectation(session_.engine()).check(e);
                } else {
                    return ObjectExpectations(session_.engine()).check(e);
                }
            },
            expectation);
    });
}

}  // namespace runner
