#pragma once

#include <cstdint>
#include <optional>

// The one rule by which the demonstration window's drawn pointer travels:
// aiming fixes a step per tick, the travel tick moves by it and tests the
// arrival. The panel set-ups aim with it, the demonstration's timers travel
// with it. Positions are twips of the window (already scaled).
namespace travel {

struct Aim
{
    // One fifteenth of the distance at the moment of aiming.
    double stepLen = 0;
    // The move per tick, signed toward the target. Empty when the step does
    // not fit 16 bits: the caller keeps its old value (the failing statement).
    std::optional<std::int16_t> stepX;
    std::optional<std::int16_t> stepY;
};

// The longer axis (the vertical one when both are equal) advances stepLen per
// tick, the other its proportional share, each taken to the nearest whole
// twip with a half going to the even neighbour. A target on the pointer
// gives steps of 0: the travel takes no step and divides by nothing.
Aim aim(std::int32_t pointerX, std::int32_t pointerY, std::int32_t targetX, std::int32_t targetY);

// The arrival test on the moved pointer: both axis distances at most half a
// step, or the distance below 0.6 of a step, or below 30 x ScaleX twips.
// The pointer is never snapped onto its target.
bool arrived(std::int32_t pointerX, std::int32_t pointerY, std::int32_t targetX,
             std::int32_t targetY, double stepLen, double scaleX);

// A coordinate moved by one step; a move that would leave 32 bits keeps the
// coordinate unchanged.
std::int32_t moved(std::int32_t coordinate, std::int16_t step);

// A whole twip, a half to the even neighbour; empty when it does not fit.
std::optional<std::int32_t> wholeTwip(double value);

} // namespace travel
