#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

// Helpers shared by the fuzz targets.
namespace fuzz {

// The input as bytes (no copy is kept beyond the call).
inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Creates the application object once (offscreen), for targets that decode
// pictures or build windows.
void ensureApplication();

// A folder of this run's own, removed at exit.
QString folder();

// Writes content to the file name in folder() and returns its path.
QString writeFile(const QString &name, const QByteArray &content);

// Cuts the input into count files at lines reading "@@@@" (a missing part is
// empty), so one input can hold several files of an installation.
QList<QByteArray> parts(const QByteArray &input, int count);

} // namespace fuzz
