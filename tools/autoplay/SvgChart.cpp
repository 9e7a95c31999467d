/*
 * Stores series and settings, then writes them out as SVG text in a single pass. The adding calls
 * only append to the series list, so ranges, categories and series may be given in any order
 * before svg(). There px() and py() turn data values into drawing positions, with yHigh()
 * supplying a vertical scale shared by all series. Series are painted in the order they were
 * added, later ones on top, and the legend follows the same order.
 */
#include "tools/autoplay/SvgChart.h"

#include <algorithm>
#include <cmath>

#include "tools/autoplay/MissionsCsv.h"

namespace autoplay {

namespace {
// Margins around the plot, with room on the left and below for tick labels and axis names. The
// default 560 by 300 leaves a plot of 488 by 220.
constexpr double kLeft = 56, kRight = 16, kTop = 34, kBottom = 46;

std::string n(double v) { return fixed(std::round(v * 10) / 10, 1); }

// A round step that gives about five ticks up to `high` (tenths at the finest: a minute's share).
double tickStep(double high) {
    // For a high of 7, raw is 1.4 and the magnitude 1, so the step is 2. The floor of 0.1 also
    // keeps the logarithm away from zero.
    const double raw = std::max(high / 5, 0.1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * magnitude) return m * magnitude;
    // Reached only if rounding in the logarithm leaves raw just above ten magnitudes.
    return 10 * magnitude;
}

std::string tickText(double v) {
    return std::fabs(v - std::round(v)) < 1e-9 ? std::to_string(static_cast<long long>(std::llround(v))) : fixed(v, 1);
}
}  // namespace

SvgChart::SvgChart(std::string title, std::string xLabel, std::string yLabel, int width, int height)
    : title_(std::move(title)), xLabel_(std::move(xLabel)), yLabel_(std::move(yLabel)), width_(width), height_(height) {}

void SvgChart::line(const std::vector<std::pair<double, double>>& points, const std::string& colour,
                    const std::string& label) {
    Series s{Series::Kind::Line, {}, {}, {}, colour, label};
    for (auto [x, y] : points) {
        s.xs.push_back(x);
        s.ys.push_back(y);
    }
    series_.push_back(std::move(s));
}

void SvgChart::band(const std::vector<double>& xs, const std::vector<double>& low, const std::vector<double>& high,
                    const std::string& colour, const std::string& label) {
    // Low values go to ys and high ones to ys2. svg() walks all three lists by the length of xs,
    // so low and high must be at least as long.
    series_.push_back({Series::Kind::Band, xs, low, high, colour, label});
}

void SvgChart::bars(const std::vector<double>& values, const std::string& colour, const std::string& label) {
    // Positions count from 1, so the first value stands at x = 1, over the first category label.
    Series s{Series::Kind::Bars, {}, values, {}, colour, label};
    for (std::size_t i = 0; i < values.size(); ++i) s.xs.push_back(static_cast<double>(i + 1));
    series_.push_back(std::move(s));
}

// Numbered as the bars are, so each whisker falls on its bar; high must be at least as long as
// low.
void SvgChart::spread(const std::vector<double>& low, const std::vector<double>& high, const std::string& label) {
    Series s{Series::Kind::Spread, {}, low, high, "#333", label};
    for (std::size_t i = 0; i < low.size(); ++i) s.xs.push_back(static_cast<double>(i + 1));
    series_.push_back(std::move(s));
}

void SvgChart::marks(const std::vector<std::pair<double, double>>& points, const std::string& colour,
                     const std::string& label) {
    Series s{Series::Kind::Marks, {}, {}, {}, colour, label};
    for (auto [x, y] : points) {
        s.xs.push_back(x);
        s.ys.push_back(y);
    }
    series_.push_back(std::move(s));
}

// The legend's entries flow in rows under the axis label, as many to a row as fit.
constexpr double kLegendEntry = 160, kLegendRow = 16;

// At width 560, 488 / 160 gives three entries to a row, so four labels take (4 + 2) / 3 = 2 rows
// and no labels take none. The minimum of one keeps a narrow chart from dividing by zero.
int SvgChart::legendRows() const {
    const int perRow = std::max(1, static_cast<int>((width_ - kLeft - kRight) / kLegendEntry));
    int labelled = 0;
    for (const Series& s : series_) labelled += s.label.empty() ? 0 : 1;
    return (labelled + perRow - 1) / perRow;
}

// A positive set value wins over the data, and larger values are then drawn above the plot's top,
// since nothing clips them. Without data above zero the top is 1, so py() never divides by zero.
double SvgChart::yHigh() const {
    double high = yHigh_;
    if (high <= 0)
        for (const Series& s : series_) {
            for (double y : s.ys) high = std::max(high, y);
            for (double y : s.ys2) high = std::max(high, y);
        }
    if (high <= 0) high = 1;
    const double step = tickStep(high);
    // Rounds up to a whole number of steps, so the top grid line ends the plot: 7 with a step of 2
    // gives 8. The small allowance stops rounding noise from adding another step.
    return std::ceil(high / step - 1e-9) * step;
}

// A range without width puts everything in the middle instead of dividing by zero. With a range of
// 1 to 11 at width 560, x = 6 falls at 56 + 0.5 * 488 = 300.
double SvgChart::px(double x) const {
    const double span = xHigh_ - xLow_;
    return kLeft + (span > 0 ? (x - xLow_) / span : 0.5) * (width_ - kLeft - kRight);
}

// SVG's y grows downwards, so values are subtracted from the baseline: at height 300 with a top of
// 8, y = 4 falls at 254 - 110 = 144. Every call goes through yHigh(), which may scan all the
// series.
double SvgChart::py(double y) const { return height_ - kBottom - y / yHigh() * (height_ - kTop - kBottom); }

std::string SvgChart::svg() const {
    const double top = yHigh(), step = tickStep(top);
    // The legend adds to the height rather than shrinking the plot: two rows turn 300 into 300 +
    // 32 + 4 = 336.
    const int fullHeight = height_ + static_cast<int>(kLegendRow) * legendRows() + (legendRows() ? 4 : 0);
    std::string o = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width_) + "\" height=\"" +
                    std::to_string(fullHeight) + "\" viewBox=\"0 0 " + std::to_string(width_) + " " +
                    std::to_string(fullHeight) + "\" role=\"img\">\n";
    o += "<title>" + escapeHtml(title_) + "</title>\n";
    o += "<text x=\"" + n(width_ / 2.0) + "\" y=\"18\" text-anchor=\"middle\" class=\"t\">" + escapeHtml(title_) + "</text>\n";
    // Grid and y ticks.
    for (double y = 0; y <= top + 1e-9; y += step) {
        o += "<line x1=\"" + n(kLeft) + "\" y1=\"" + n(py(y)) + "\" x2=\"" + n(width_ - kRight) + "\" y2=\"" + n(py(y)) +
             "\" class=\"g\"/>\n";
        o += "<text x=\"" + n(kLeft - 6) + "\" y=\"" + n(py(y) + 4) + "\" text-anchor=\"end\">" + tickText(y) + "</text>\n";
    }
    // X ticks: a mark at every whole x (every mission), labelled while the labels fit side by side.
    const double unit = px(xLow_ + 1) - px(xLow_);
    // Keeps labels at least 16 units apart: missions 1 to 100 on 488 units stand 4.9 apart, so
    // every fourth is labelled. Categories are all labelled.
    const double xStep = categories_.empty() ? std::max(1.0, std::ceil(16 / std::max(unit, 1e-9))) : 1;
    for (double x = std::ceil(xLow_); x <= xHigh_ + 1e-9; x += 1)
        o += "<line x1=\"" + n(px(x)) + "\" y1=\"" + n(py(0)) + "\" x2=\"" + n(px(x)) + "\" y2=\"" + n(py(0) + 4) +
             "\" class=\"a\"/>\n";
    for (double x = std::ceil(xLow_); x <= xHigh_ + 1e-9; x += xStep) {
        std::string label = tickText(x);
        if (!categories_.empty()) {
            // Category 0 belongs to x = 1. At x = 0 the subtraction wraps to a huge index, which
            // the size check then skips.
            const auto i = static_cast<std::size_t>(x) - 1;
            if (i >= categories_.size()) continue;
            label = categories_[i];
        }
        o += "<text x=\"" + n(px(x)) + "\" y=\"" + n(height_ - kBottom + 16) + "\" text-anchor=\"middle\">" +
             escapeHtml(label) + "</text>\n";
    }
    o += "<line x1=\"" + n(kLeft) + "\" y1=\"" + n(py(0)) + "\" x2=\"" + n(width_ - kRight) + "\" y2=\"" + n(py(0)) +
         "\" class=\"a\"/>\n";
    o += "<text x=\"" + n(width_ / 2.0) + "\" y=\"" + n(height_ - 8.0) + "\" text-anchor=\"middle\">" + escapeHtml(xLabel_) +
         "</text>\n";
    o += "<text transform=\"translate(14 " + n(height_ / 2.0) + ") rotate(-90)\" text-anchor=\"middle\">" +
         escapeHtml(yLabel_) + "</text>\n";
    // Bars share the width of one x step.
    const double barWidth = std::max(2.0, (px(xLow_ + 1) - px(xLow_)) * 0.7);
    // Must stay the same formula as in legendRows(), which sized the drawing; otherwise entries
    // could land below its edge.
    const int perRow = std::max(1, static_cast<int>((width_ - kLeft - kRight) / kLegendEntry));
    int legendEntry = 0;
    for (const Series& s : series_) {
        switch (s.kind) {
            case Series::Kind::Band: {
                std::string points;
                // Runs along the high edge from left to right and back along the low edge, so the
                // outline closes without crossing itself.
                for (std::size_t i = 0; i < s.xs.size(); ++i) points += n(px(s.xs[i])) + "," + n(py(s.ys2[i])) + " ";
                for (std::size_t i = s.xs.size(); i-- > 0;) points += n(px(s.xs[i])) + "," + n(py(s.ys[i])) + " ";
                o += "<polygon points=\"" + points + "\" fill=\"" + s.colour + "\" fill-opacity=\"0.18\" stroke=\"none\"/>\n";
                break;
            }
            case Series::Kind::Line: {
                std::string points;
                for (std::size_t i = 0; i < s.xs.size(); ++i) points += n(px(s.xs[i])) + "," + n(py(s.ys[i])) + " ";
                o += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + s.colour + "\" stroke-width=\"2\"/>\n";
                break;
            }
            case Series::Kind::Bars:
                // Bars and whiskers outside the x range are skipped, while lines, bands and marks
                // are drawn wherever their points fall. A value of 4 under a top of 8 gives a bar
                // 110 units tall on a 220 unit plot.
                for (std::size_t i = 0; i < s.xs.size(); ++i)
                    if (s.xs[i] >= xLow_ && s.xs[i] <= xHigh_)
                        o += "<rect x=\"" + n(px(s.xs[i]) - barWidth / 2) + "\" y=\"" + n(py(s.ys[i])) + "\" width=\"" +
                         n(barWidth) + "\" height=\"" + n(py(0) - py(s.ys[i])) + "\" fill=\"" + s.colour + "\"/>\n";
                break;
            case Series::Kind::Spread:
                // A whisker is left out where high does not exceed low, as it would have no
                // length.
                for (std::size_t i = 0; i < s.xs.size(); ++i)
                    if (s.ys2[i] > s.ys[i] && s.xs[i] >= xLow_ && s.xs[i] <= xHigh_)
                        o += "<line x1=\"" + n(px(s.xs[i])) + "\" y1=\"" + n(py(s.ys[i])) + "\" x2=\"" + n(px(s.xs[i])) +
                             "\" y2=\"" + n(py(s.ys2[i])) + "\" stroke=\"#333\" stroke-width=\"1.5\"/>\n";
                break;
            case Series::Kind::Marks:
                for (std::size_t i = 0; i < s.xs.size(); ++i) {
                    const double x = px(s.xs[i]), y = py(s.ys[i]);
                    o += "<path d=\"M" + n(x - 4) + " " + n(y - 4) + "L" + n(x + 4) + " " + n(y + 4) + "M" + n(x - 4) + " " +
                         n(y + 4) + "L" + n(x + 4) + " " + n(y - 4) + "\" stroke=\"" + s.colour +
                         "\" stroke-width=\"2\" class=\"mark\"/>\n";
                }
                break;
        }
        if (!s.label.empty()) {
            // Only labelled series take a place, as legendRows() counts them. With three to a row,
            // the fifth entry has index 4: column 1, row 1, at x = 56 + 160 = 216 and y = 300 + 2
            // + 16 = 318.
            const double x = kLeft + kLegendEntry * (legendEntry % perRow);
            const double y = height_ + 2 + kLegendRow * (legendEntry / perRow);
            ++legendEntry;
            // Each entry drawn as its series is: a swatch, a faint block, a whisker or a cross.
            switch (s.kind) {
                case Series::Kind::Band:
                    o += "<rect x=\"" + n(x) + "\" y=\"" + n(y) + "\" width=\"14\" height=\"10\" fill=\"" + s.colour +
                         "\" fill-opacity=\"0.18\"/>\n";
                    break;
                case Series::Kind::Spread:
                    o += "<line x1=\"" + n(x + 7) + "\" y1=\"" + n(y - 1) + "\" x2=\"" + n(x + 7) + "\" y2=\"" + n(y + 11) +
                         "\" stroke=\"#333\" stroke-width=\"1.5\"/>\n";
                    break;
                case Series::Kind::Marks:
                    o += "<path d=\"M" + n(x + 3) + " " + n(y + 1) + "L" + n(x + 11) + " " + n(y + 9) + "M" + n(x + 3) + " " +
                         n(y + 9) + "L" + n(x + 11) + " " + n(y + 1) + "\" stroke=\"" + s.colour + "\" stroke-width=\"2\"/>\n";
                    break;
                case Series::Kind::Line:
                    o += "<line x1=\"" + n(x) + "\" y1=\"" + n(y + 5) + "\" x2=\"" + n(x + 14) + "\" y2=\"" + n(y + 5) +
                         "\" stroke=\"" + s.colour + "\" stroke-width=\"2\"/>\n";
                    break;
                case Series::Kind::Bars:
                    o += "<rect x=\"" + n(x + 2) + "\" y=\"" + n(y) + "\" width=\"10\" height=\"10\" fill=\"" + s.colour +
                         "\"/>\n";
                    break;
            }
            o += "<text x=\"" + n(x + 18) + "\" y=\"" + n(y + 9) + "\" class=\"legend\">" + escapeHtml(s.label) +
                 "</text>\n";
        }
    }
    return o + "</svg>\n";
}

}  // namespace autoplay
