#include "ads/internal/ChannelInfoReader.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace ads {

namespace {

enum Key : std::size_t { kChannelName, kMail, kMoreGames, kYsclBtn, kShowMail, kKeyCount };
constexpr std::array<std::string_view, kKeyCount> kKeys{"channelName", "mail", "moreGames", "ysclBtn", "showMail"};

// A top-level value as far as the channel information cares: a text, a boolean, or
// something else (a number, null, an array, an object).
struct Other {};
using TopValue = std::variant<Other, bool, std::string>;

// Collects the top-level members of interest without building the rest of the document,
// so depth and size cost no more than the parser's own bit per level.
class TopLevelCollector : public nlohmann::json_sax<nlohmann::json> {
public:
    std::array<std::optional<TopValue>, kKeyCount> members;

    bool null() override { return scalar(Other{}); }
    bool boolean(bool v) override { return scalar(v); }
    bool number_integer(number_integer_t) override { return scalar(Other{}); }
    bool number_unsigned(number_unsigned_t) override { return scalar(Other{}); }
    bool number_float(number_float_t, const string_t&) override { return scalar(Other{}); }
    bool string(string_t& v) override { return scalar(std::move(v)); }
    bool binary(binary_t&) override { return scalar(Other{}); }

    bool start_object(std::size_t) override {
        if (depth_ == 0) {
            ++depth_;
            return true;  // the document itself
        }
        if (depth_ == 1) note(Other{});
        ++depth_;
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 0) return false;  // not an object: nothing to take, stop reading
        if (depth_ == 1) note(Other{});
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool key(string_t& k) override {
        if (depth_ == 1) current_ = indexOf(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    static std::optional<std::size_t> indexOf(std::string_view k) {
        for (std::size_t i = 0; i < kKeyCount; ++i)
            if (kKeys[i] == k) return i;
        return std::nullopt;
    }
    bool scalar(TopValue v) {
        if (depth_ == 0) return false;  // a bare scalar document is not an object
        if (depth_ == 1) note(std::move(v));
        return true;
    }
    // A repeated key keeps its last value, as a document reader would.
    void note(TopValue v) {
        if (current_) members[*current_] = std::move(v);
        current_.reset();
    }

    std::size_t depth_ = 0;
    std::optional<std::size_t> current_;
};

const std::string* textOf(const std::optional<TopValue>& v) { return v ? std::get_if<std::string>(&*v) : nullptr; }
const bool* flagOf(const std::optional<TopValue>& v) { return v ? std::get_if<bool>(&*v) : nullptr; }

}  // namespace

bool readChannelInfo(std::string_view json, ChannelObj& into) {
    TopLevelCollector collector;
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(json.begin(), json.end(), &collector);
    } catch (...) {
        parsed = false;
    }
    if (!parsed) return false;
    const auto& m = collector.members;

    const std::string* name = textOf(m[kChannelName]);
    if (!name) return false;
    std::optional<Channel> channel = channelFromName(*name);
    if (!channel) return false;
    into.initChannel = *channel;

    const std::string* mail = textOf(m[kMail]);
    if (!mail) return false;
    into.mail = *mail;

    const bool* moreGames = flagOf(m[kMoreGames]);
    if (!moreGames) return false;
    into.moreGames = *moreGames;

    const bool* ysclBtn = flagOf(m[kYsclBtn]);
    if (!ysclBtn) return false;
    into.ysclBtn = *ysclBtn;

    const bool* showMail = flagOf(m[kShowMail]);
    if (!showMail) return false;
    into.showMail = *showMail;
    return true;
}

}  // namespace ads
