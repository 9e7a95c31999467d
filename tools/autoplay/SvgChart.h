#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/inspect/HtmlText.h"

namespace autoplay {

// A small chart drawn as inline SVG: axes with a tick at every whole x, lines with an optional
// band, bars with an optional spread, marks, and a legend under the plot (never over the data)
// naming every series that has a label. Everything is placed in whole tenths of a unit, so the
// same data gives the same text.
class SvgChart {
public:
    SvgChart(std::string title, std::string xLabel, std::string yLabel, int width = 560, int height = 300);

    // The ranges drawn; the y range starts at 0 and grows to the data unless set.
    void setX(double low, double high) { xLow_ = low, xHigh_ = high; }
    void setYHigh(double high) { yHigh_ = high; }
    // Category labels under bars instead of numbers (one per x from 1).
    void setCategories(std::vector<std::string> names) { categories_ = std::move(names); }

    void line(const std::vector<std::pair<double, double>>& points, const std::string& colour, const std::string& label);
    void band(const std::vector<double>& xs, const std::vector<double>& low, const std::vector<double>& high,
              const std::string& colour, const std::string& label = "");
    // Bars at x = 1, 2, ...; a spread draws a whisker from low to high on each.
    void bars(const std::vector<double>& values, const std::string& colour, const std::string& label);
    void spread(const std::vector<double>& low, const std::vector<double>& high, const std::string& label = "");
    // A cross at each point: where something happened rather than a value that goes on.
    void marks(const std::vector<std::pair<double, double>>& points, const std::string& colour, const std::string& label);

    std::string svg() const;

private:
    struct Series {
        enum class Kind { Line, Band, Bars, Spread, Marks } kind;
        std::vector<double> xs, ys, ys2;
        std::string colour, label;
    };
    double px(double x) const;
    double py(double y) const;
    double yHigh() const;
    int legendRows() const;

    std::string title_, xLabel_, yLabel_;
    int width_, height_;
    double xLow_ = 0, xHigh_ = 1, yHigh_ = 0;
    std::vector<std::string> categories_;
    std::vector<Series> series_;
};

using inspect::escapeHtml;

}  // namespace autoplay
