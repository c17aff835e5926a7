#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <utility>

// A 214-column step record of "0", with fields written over it at their
// (1-based) columns.
QString makeRecord(std::initializer_list<std::pair<int, QString>> fields);

// Writes a plain picture of one colour as PNG; false when it cannot.
bool writePng(const QString &path, QSize size, QColor color);
