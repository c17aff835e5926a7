#pragma once

#include <QByteArray>
#include <QString>

// The character code of the program information file "ver.txt" and of the
// data folder's module information file: each line is the GBK bytes of its
// text, every byte mixed with a fixed key and written as two hexadecimal
// digits, so the files are plain ASCII lines that a text editor cannot
// change by accident.
namespace infocode {

QByteArray encodeLine(const QString &text);

// Decodes one stored line (without its line end). A line that is not made of
// hexadecimal digit pairs is taken as plain GBK text, so a hand-written file
// still reads.
QString decodeLine(const QByteArray &line);

} // namespace infocode
