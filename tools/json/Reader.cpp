#include "tools/json/Reader.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "tools/json/Echo.h"

namespace json {

namespace {

// The document as nlohmann's parser reports it, event by event. It keeps only the containers it
// must hand on whole (arrays, and what is inside them; everything when it builds the document),
// checks each key against its object's keys in a hash set (the ordered object's own lookup is a
// linear scan, quadratic over many keys), and stops at the first error.
class Handler final : public nlohmann::json_sax<Value> {
public:
    Handler(const std::string& source, const Limits& limits, const OnValue* onValue, Value* document)
        : source_(source), limits_(limits), onValue_(onValue), document_(document) {}

    const std::string& error() const { return error_; }
    bool notJson() const { return notJson_; }

    bool null() override { return scalar(Value(nullptr)); }
    bool boolean(bool v) override { return scalar(Value(v)); }
    bool number_integer(number_integer_t v) override { return scalar(Value(v)); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(Value(v)); }
    bool number_float(number_float_t v, const string_t&) override { return scalar(Value(v)); }
    bool string(string_t& v) override { return scalar(Value(std::move(v))); }
    bool binary(binary_t&) override { return fail("binary values are not JSON"); }

    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& key) override {
        Frame& f = frames_.back();
        path_.resize(f.base);
        if (f.base) path_ += '.';
        path_ += key;
        if (!f.keys.insert(key).second) return fail("given twice in its object (a duplicate key)");
        if (f.container) {
            // The hash set has refused a duplicate: the object's entry is added without a lookup.
            auto& entries = f.container->get_ref<Value::object_t&>();
            entries.Container::emplace_back(key, nullptr);
        }
        ++f.count;
        return true;
    }

    bool parse_error(std::size_t, const std::string& lastToken, const nlohmann::detail::exception& e) override {
        if (e.id == 406) return fail("the number " + echoText(lastToken, limits_.echoBytes) + " is beyond what a number may be");
        // nlohmann's message without its tag, and with its echo of the input bounded.
        std::string message = e.what();
        if (const auto tag = message.find("] "); message.rfind("[json.exception.", 0) == 0 && tag != std::string::npos)
            message.erase(0, tag + 2);
        const std::string echoed = "; last read: '" + lastToken + "'";
        if (const auto at = message.find(echoed); at != std::string::npos)
            message.replace(at, echoed.size(), "; last read: '" + echoText(lastToken, limits_.echoBytes) + "'");
        else
            message = echoText(message, 4 * limits_.echoBytes);
        notJson_ = true;
        return fail("not JSON: " + message);
    }

private:
    struct Frame {
        bool array = false;
        std::size_t base = 0;        // the length of the container's own path in path_
        std::size_t count = 0;       // its members so far
        Value* container = nullptr;  // where its members go when it is kept, else null
        std::unique_ptr<Value> own;  // a kept container that has no kept parent
        std::unordered_set<std::string> keys;
    };

    bool keeping() const { return document_ || (!frames_.empty() && frames_.back().container); }

    // Where the next member of the innermost container goes when it is kept, else null.
    Value* nextPlace() {
        if (frames_.empty()) return document_;
        Frame& f = frames_.back();
        if (!f.container) return nullptr;
        if (f.array) {
            f.container->push_back(nullptr);
            return &f.container->back();
        }
        return &f.container->get_ref<Value::object_t&>().back().second;
    }

    // After a member of an array, the path names the next one, where a fault in it would be.
    void memberDone() {
        if (frames_.empty() || !frames_.back().array) return;
        Frame& f = frames_.back();
        ++f.count;
        path_.resize(f.base);
        path_ += '[' + std::to_string(f.count) + ']';
    }

    bool scalar(Value v) {
        const bool keep = keeping();
        if (Value* place = nextPlace(); place) *place = std::move(v);
        else if (!keep && !deliver(v)) return false;
        memberDone();
        return true;
    }

    bool open(bool array) {
        if (frames_.size() >= limits_.maxDepth)
            return fail("nested deeper than " + std::to_string(limits_.maxDepth) + " arrays and objects");
        const bool keep = keeping() || array;
        Value* place = nextPlace();
        Frame f;
        f.array = array;
        f.base = path_.size();
        if (keep) {
            if (!place) {
                f.own = std::make_unique<Value>();
                place = f.own.get();
            }
            *place = array ? Value::array() : Value::object();
            f.container = place;
        }
        frames_.push_back(std::move(f));
        if (array) path_ += "[0]";
        return true;
    }

    bool close() {
        Frame f = std::move(frames_.back());
        frames_.pop_back();
        path_.resize(f.base);
        // A kept container is handed on once whole, unless its parent keeps it as a member.
        if (f.own && !deliver(*f.own)) return false;
        if (!f.container && !f.array && f.count == 0 && !deliver(Value::object())) return false;
        memberDone();
        return true;
    }

    bool deliver(const Value& v) {
        if (!onValue_) return true;
        if (std::string why = (*onValue_)(path_, v); !why.empty()) return fail(why);
        return true;
    }

    bool fail(const std::string& why) {
        std::string where = source_.empty() ? "" : source_ + ": ";
        if (!path_.empty()) where += boundedPath() + ": ";
        error_ = where + why;
        return false;
    }

    // The path fit for one line; its start and its end where a long key or a deep nesting would
    // make it long.
    std::string boundedPath() const {
        const std::size_t most = 4 * limits_.echoBytes;
        Printable whole = printable(path_, most);
        if (whole.consumed == path_.size()) return std::move(whole.text);
        // Written out, a path may grow past its bound with fewer bytes than the bound (escapes).
        std::size_t tail = path_.size() > most / 2 ? path_.size() - most / 2 : path_.size() / 2;
        while (tail < path_.size() && (static_cast<unsigned char>(path_[tail]) & 0xC0) == 0x80) ++tail;
        return printable(path_, most / 2).text + "…" + printable(std::string_view(path_).substr(tail), most / 2).text +
               " (a path of " + std::to_string(path_.size()) + " bytes)";
    }

    const std::string& source_;
    const Limits& limits_;
    const OnValue* onValue_;
    Value* document_;
    std::vector<Frame> frames_;
    std::string path_;
    std::string error_;
    bool notJson_ = false;
};

struct Outcome {
    std::string error;
    bool notJson = false;
};

Outcome run(std::string_view text, const std::string& source, const Limits& limits, const OnValue* onValue, Value* document) {
    if (text.size() > limits.maxBytes) {
        return {(source.empty() ? "" : source + ": ") + "larger than " + std::to_string(limits.maxBytes) +
                " bytes, more than it may be"};
    }
    Handler handler(source, limits, onValue, document);
    const bool ok = Value::sax_parse(text.begin(), text.end(), &handler, nlohmann::detail::input_format_t::json, true);
    if (!ok && handler.error().empty()) return {(source.empty() ? "" : source + ": ") + "not JSON", true};
    return {handler.error(), handler.notJson()};
}

}  // namespace

std::string visit(std::string_view text, const std::string& source, const OnValue& onValue, const Limits& limits) {
    return run(text, source, limits, &onValue, nullptr).error;
}

Document parse(std::string_view text, const std::string& source, const Limits& limits) {
    Document d;
    Value value;
    const Outcome outcome = run(text, source, limits, nullptr, &value);
    d.error = outcome.error;
    d.notJson = outcome.notJson;
    if (d.error.empty()) d.value = std::move(value);
    return d;
}

}  // namespace json
