/*
 * Works out how the drawn pointer steps toward its target and when it counts as arrived. A caller
 * aims once, storing stepLen and the signed steps. On each tick it moves each coordinate with
 * moved() and then checks arrived(). The steps are whole twips from wholeNumber, and any step or
 * twip that does not fit comes back empty.
 */
#include "layout/pointertravel.h"

#include "common/textrules.h"

#include <cmath>
#include <limits>

namespace travel {

Aim aim(std::int32_t pointerX, std::int32_t pointerY, std::int32_t targetX, std::int32_t targetY)
{
    Aim a;
    // The differences are taken in double, so subtracting two extreme 32-bit coordinates cannot
    // overflow.
    const double dx = double(targetX) - double(pointerX);
    const double dy = double(targetY) - double(pointerY);
    a.stepLen = std::sqrt(dx * dx + dy * dy) / 15;
    if (dx == 0 && dy == 0) {
        a.stepX = 0;
        a.stepY = 0;
        return a;
    }
    std::optional<std::int16_t> sx, sy;
    // Example: pointer (0, 0) and target (300, -150) give a distance of about 335.41 and a stepLen
    // of about 22.36. The horizontal axis is longer, so sx is 22 and sy is 150 x 22.36 / 300 ≈
    // 11.18, which rounds to 11. The target lies above the pointer, so stepY is -11.
    if (std::abs(dx) > std::abs(dy)) {
        sx = textrules::wholeNumber<std::int16_t>(a.stepLen);
        sy = textrules::wholeNumber<std::int16_t>(std::abs(dy) * a.stepLen / std::abs(dx));
    } else {
        sx = textrules::wholeNumber<std::int16_t>(std::abs(dx) * a.stepLen / std::abs(dy));
        sy = textrules::wholeNumber<std::int16_t>(a.stepLen);
    }
    // A step that is empty stays empty rather than becoming 0. The sign is applied after rounding
    // the magnitude, so the negation always fits 16 bits.
    if (sx)
        a.stepX = targetX < pointerX ? std::int16_t(-*sx) : *sx;
    if (sy)
        a.stepY = targetY < pointerY ? std::int16_t(-*sy) : *sy;
    return a;
}

bool arrived(std::int32_t pointerX, std::int32_t pointerY, std::int32_t targetX,
             std::int32_t targetY, double stepLen, double scaleX)
{
    const double dx = double(pointerX) - double(targetX);
    const double dy = double(pointerY) - double(targetY);
    const double dist = std::sqrt(dx * dx + dy * dy);
    // With a stepLen of 22.36 and a ScaleX of 1, the pointer is far only if one axis is off by
    // more than 11.18, the distance is at least 13.42, and the distance is also at least 30.
    const bool far = (std::abs(dx) > 0.5 * stepLen || std::abs(dy) > 0.5 * stepLen) &&
                     dist >= 0.6 * stepLen && dist >= 30 * scaleX;
    return !far;
}

std::int32_t moved(std::int32_t coordinate, std::int16_t step)
{
    // The sum is widened to long long so an overflow can be detected instead of wrapping.
    const long long v = static_cast<long long>(coordinate) + step;
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return coordinate;
    return std::int32_t(v);
}

std::optional<std::int32_t> wholeTwip(double value)
{
    return textrules::wholeNumber<std::int32_t>(value);
}

} // namespace travel
