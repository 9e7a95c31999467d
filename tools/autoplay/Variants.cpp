/*
 * Turns the options into the list of tunings to play, each with a label. A base comes first, from
 * the defaults or a tuning file; a comparison then gives two variants, a sweep one for each value,
 * and neither gives the base alone. Failures are reported through the error field, and the list
 * may already be partly filled by then, so callers must look at the error first.
 */
#include "tools/autoplay/Variants.h"

#include <cmath>
#include <sstream>

#include "tools/autoplay/MissionsCsv.h"

namespace autoplay {

// A colon anywhere selects the FROM:TO:STEP form, otherwise the text is a comma list. A malformed
// range, or one of more than 1000 values, gives an empty list, which variantsOf() reports.
std::vector<std::string> sweepValues(const std::string& text) {
    std::vector<std::string> values;
    if (text.find(':') != std::string::npos) {
        double from = 0, to = 0, step = 0;
        char c1 = 0, c2 = 0, extra = 0;
        std::istringstream in(text);
        if (!(in >> from >> c1 >> to >> c2 >> step) || c1 != ':' || c2 != ':' || (in >> extra) || step <= 0 || to < from)
            return {};
        // The allowance keeps the last value: 0:0.3:0.1 divides to just under 3, yet should count
        // 4 values.
        const long count = std::lround(std::floor((to - from) / step + 1e-9)) + 1;
        if (count > 1000) return {};
        const bool whole = from == std::floor(from) && step == std::floor(step);
        for (long i = 0; i < count; ++i) {
            // Multiplied out from the start each time, so rounding errors do not add up along the
            // range.
            const double v = from + static_cast<double>(i) * step;
            values.push_back(whole ? std::to_string(std::lround(v)) : fixed(v, 6));
        }
        // "0.500000" reads as 0.5 either way; trailing zeros kept off the labels.
        for (std::string& v : values)
            if (v.find('.') != std::string::npos) {
                while (v.back() == '0') v.pop_back();
                if (v.back() == '.') v.pop_back();
            }
        return values;
    }
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, ','))
        if (!part.empty()) values.push_back(part);
    return values;
}

Variants variantsOf(const AutoplayOptions& options) {
    Variants v;
    tuning::Tuning base = tuning::Tuning::defaults();
    std::string baseLabel = "defaults";
    if (options.tuningPath) {
        tuning::TuningRead read = tuning::readTuningFile(*options.tuningPath, base);
        if (!read.tuning) {
            v.error = read.error;
            return v;
        }
        base = *read.tuning;
        baseLabel = options.tuningPath->filename().string();
    }
    if (options.comparePath && options.sweep) {
        v.error = "--compare and --sweep cannot be given together";
        return v;
    }
    if (options.comparePath) {
        tuning::TuningRead read = tuning::readTuningFile(*options.comparePath, base);
        if (!read.tuning) {
            v.error = read.error;
            return v;
        }
        v.list.push_back({baseLabel, base});
        v.list.push_back({options.comparePath->filename().string(), *read.tuning});
    } else if (options.sweep) {
        const std::size_t eq = options.sweep->find('=');
        // Without an equals sign the list stays empty and ends in the error below, before eq is
        // used to cut out the key.
        const std::vector<std::string> values = eq == std::string::npos ? std::vector<std::string>{}
                                                                         : sweepValues(options.sweep->substr(eq + 1));
        if (values.empty()) {
            v.error = "--sweep takes KEY=V1,V2,... or KEY=FROM:TO:STEP, not \"" + *options.sweep + "\"";
            return v;
        }
        v.sweepKey = options.sweep->substr(0, eq);
        for (const std::string& value : values) {
            // Each value starts from a fresh copy of the base, so variants differ only in the
            // swept key.
            tuning::Tuning t = base;
            if (std::string why = tuning::setTuningKey(t, v.sweepKey, value); !why.empty()) {
                v.error = "--sweep: " + why;
                return v;
            }
            v.list.push_back({v.sweepKey + "=" + value, t});
        }
    } else {
        v.list.push_back({baseLabel, base});
    }
    // Checked last so that it covers every variant, the base included.
    for (const Variant& each : v.list)
        if (std::string why = tuning::unappliedValues(each.tuning); !why.empty()) {
            v.error = each.label + ": " + why;
            return v;
        }
    return v;
}

}  // namespace autoplay
