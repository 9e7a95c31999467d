#pragma once

#include <string>
#include <utility>

namespace inspect {

// An expectation that does not hold: "expected WHAT, got WHAT". The file ends with exit status 1.
class ExpectationFailure {
public:
    ExpectationFailure(std::string expected, std::string got)
        : expected_(std::move(expected)), got_(std::move(got)) {}

    const std::string& expected() const { return expected_; }
    const std::string& got() const { return got_; }
    std::string message() const { return "expected " + expected_ + ", got " + got_; }

private:
    std::string expected_;
    std::string got_;
};

}  // namespace inspect
