#pragma once

#include <CLI/CLI.hpp>

namespace app {

// A whole number from `least` to `most`, said plainly when it is not one (CLI11's own range
// check prints the limits of a double).
CLI::Validator wholeNumberFrom(long least, long most = 1'000'000'000);
// A seed: any 64-bit unsigned number, and nothing past it.
CLI::Validator seedNumber();
// A time in seconds above 0.
CLI::Validator positiveSeconds();

}  // namespace app
