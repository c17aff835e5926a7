#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class FrmMain;

// A 214-column step record of "0", with fields written over it at their
// (1-based) columns.
QString makeRecord(std::initializer_list<std::pair<int, QString>> fields);

// Writes a plain picture of one colour as PNG; false when it cannot.
bool writePng(const QString &path, QSize size, QColor color);

// Writes steps as the step file app().ex.StepFileName names, as a set of one
// question, and puts the exercise on its first step; false when the file
// cannot be written.
bool setOneQuestion(const QStringList &steps);

// The same, then the simulated window shown (active where the platform says
// so) and laid out on step 1; nullptr when it cannot be.
FrmMain *openOneQuestion(const QStringList &steps);
