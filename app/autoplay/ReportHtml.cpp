/*
 * Returns the same bare doctype line whatever runs and options it gets.
 */
#include "app/autoplay/ReportHtml.h"

namespace autoplay {

std::string reportHtml(const std::vector<RunResult>&, const AutoplayOptions&) { return "<!DOCTYPE html>\n"; }

}  // namespace autoplay
