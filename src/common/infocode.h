#pragma once

#include <QByteArray>
#include <QString>

// The character code of the program information file "ver.txt" and of the
// data folder's module information file: each line is the mark "~~" and then
// the GBK bytes of its text, every byte mixed with a fixed key and written as
// two hexadecimal digits, so the files are plain ASCII lines that a text
// editor cannot change by accident.
namespace infocode {

// The mark that begins every encoded line.
inline constexpr char Mark[] = "~~";

QByteArray encodeLine(const QString &text);

// Decodes one stored line (without its line end). Only a line that begins
// with the mark and goes on in hexadecimal digit pairs is encoded; any other
// line is plain GBK text and reads as it stands, so a hand-written file still
// reads, a data folder named "2024" or "cafe" included.
QString decodeLine(const QByteArray &line);

} // namespace infocode
