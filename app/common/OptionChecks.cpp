#include "app/common/OptionChecks.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace app {

// A whole number from `least` up, said plainly when it is not one (CLI11's own range check
// prints the limits of a double).
CLI::Validator wholeNumberFrom(long least, long most) {
    return CLI::Validator(
        [least, most](std::string& text) -> std::string {
            char* end = nullptr;
            errno = 0;
            const long value = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || errno == ERANGE || value < least || value > most)
                return "takes a whole number from " + std::to_string(least) +
                       (most == 1'000'000'000 ? " up" : " to " + std::to_string(most)) + ", not \"" + text + "\"";
            return {};
        },
        "N>=" + std::to_string(least));
}

// A seed: any 64-bit unsigned number, and nothing past it. strtoull would take "-1" as the
// largest and clamp what is too large to it, so two different seeds would play one run.
CLI::Validator seedNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            errno = 0;
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            if (digits) std::strtoull(text.c_str(), &end, 10);
            if (!digits || errno == ERANGE)
                return "takes a whole number from 0 to 18446744073709551615, not \"" + text + "\"";
            return {};
        },
        "0..18446744073709551615");
}

// A time in seconds above 0, said plainly when it is not one.
CLI::Validator positiveSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != '\0' || !(value > 0) || value > 1e9)
                return "takes a number of seconds above 0, not \"" + text + "\"";
            return {};
        },
        "SECONDS>0");
}

}  // namespace app
