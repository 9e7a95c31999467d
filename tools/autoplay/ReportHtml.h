#pragma once

#include <string>
#include <vector>

#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/RunResult.h"
#include "tools/autoplay/Variants.h"

namespace autoplay {

// report.html: one file that needs no network, its plots drawn here as inline SVG: currencies
// over the campaign, stars, attempts, days to finish, where each strategy first got stuck, and
// the table of medians and spreads per mission. Only its date line changes between two
// reports of the same runs.
// With more than one variant, a section compares them: a row per tuning (finish rate, where
// runs get stuck, currencies, stars and minutes at p10/p50/p90) and the funnel of missions reached.
std::string reportHtml(const std::vector<RunResult>& runs, const AutoplayOptions& options,
                       const std::vector<Variant>& variants);

}  // namespace autoplay
