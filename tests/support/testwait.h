#pragma once

// How long a test waits for something that comes in a moment (a window
// shown, a step laid out, a process ended, a server's answer read): it
// waits for the thing itself, and its limit only ends a case that has
// already failed. A sanitizer build on a machine busy with other work can
// take many times as long as a quiet one, so the limit lies far above that,
// and below the time-out of a test function (tests/CMakeLists.txt).
//
// A wait for a time the program keeps (a request given up, a frame shown
// after its delay) is not such a wait: it is bounded by what it guards (the
// server's later answer, a timer's next interval), never by how fast a quiet
// machine is.
namespace testwait {

constexpr int FarAboveLoadMs = 60'000;

} // namespace testwait
