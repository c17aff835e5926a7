#pragma once

#include <QtGlobal>

// What the system counts of this process (Linux's /proc/self), read by the
// benchmarks and by the tests alike.
namespace procio {

// The bytes this process has read from files so far, by the system's count
// (-1 where the system keeps none): a reader that should leave a file alone
// is caught reading it, however fast or slow the machine is.
qint64 bytesRead();

// The process's peak resident memory in KB (VmHWM), -1 when not known.
qint64 peakKilobytes();

} // namespace procio
