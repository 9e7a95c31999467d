#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "tools/inspect/ExpectationFailure.h"
#include "tools/inspect/ScenarioError.h"

namespace inspect {

// Runs game code on behalf of a line and turns anything it throws into a ScenarioError that
// says what was running, so that a faulty handler ends the file with a clear line, not a crash.
template <class Fn>
decltype(auto) guardGame(std::string_view doing, Fn&& fn) {
    try {
        return std::forward<Fn>(fn)();
    } catch (const ScenarioError&) {
        throw;
    } catch (const ExpectationFailure&) {
        throw;
    } catch (const std::exception& e) {
        throw ScenarioError(std::string(doing) + " failed: " + e.what());
    } catch (...) {
        throw ScenarioError(std::string(doing) + " failed with an unknown exception");
    }
}

}  // namespace inspect
