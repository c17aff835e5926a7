#pragma once

#include <QtGlobal>

namespace procio {

// The bytes this process has read from files so far, by the system's count
// (-1 where the system keeps none): a reader that should leave a file alone
// is caught reading it, however fast or slow the machine is.
qint64 bytesRead();

} // namespace procio
