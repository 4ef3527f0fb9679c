/*
 * Turns a colour index into red, green and blue shares, from fixed tables for the low and the grey
 * indices and by HSV conversion for those between.
 */
#include "picture/Picture.h"

#include <cmath>

namespace cvpicture {

namespace {

Rgb FromHsv(double hue, double saturation, double value) {
    const double c = value * saturation;
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    if (h < 1) r = c, g = x;
    else if (h < 2) r = x, g = c;
    else if (h < 3) g = c, b = x;
    else if (h < 4) g = x, b = c;
    else if (h < 5) r = x, b = c;
    else r = c, b = x;
    const double m = value - c;
    return {r + m, g + m, b + m};
}

}  // namespace

Rgb IndexColor(int index) {
    static const Rgb basic[] = {{0, 0, 0},       {1, 0, 0}, {1, 1, 0}, {0, 1, 0},           {0, 1, 1},
                                {0, 0, 1},       {1, 0, 1}, {0, 0, 0}, {128 / 255.0, 128 / 255.0, 128 / 255.0},
                                {192 / 255.0, 192 / 255.0, 192 / 255.0}};
    // An index outside 1 to 255 paints black, as 7 does.
    if (index <= 0 || index > 255 || index == 7) return basic[7];
    if (index < 10) return basic[index];
    if (index >= 250) {
        static const double greys[] = {51, 91, 132, 173, 214, 255};
        const double v = greys[index - 250] / 255.0;
        return {v, v, v};
    }
    // Hues in steps of 15 degrees; within each hue five values, each full and half saturated.
    static const double values[] = {1.0, 0.8, 0.6, 0.5, 0.3};
    const int step = index % 10;
    // The tens give the hue, the last digit value and saturation. Index 30 is hue 30 at full
    // strength, (1, 0.5, 0); index 35 has value 0.6 and half saturation, (0.6, 0.45, 0.3).
    return FromHsv((index / 10 - 1) * 15.0, step % 2 ? 0.5 : 1.0, values[step / 2]);
}

}  // namespace cvpicture
