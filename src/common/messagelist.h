#pragma once

#include <QString>
#include <QStringList>

// Lists in the candidate's messages. A message names a few entries of a
// list and counts the rest: three hundred file names make a box taller than
// any screen, and no one reads them.
namespace messagelist {

// The most entries a message names of one list.
inline constexpr int Named = 5;

enum class Layout {
    Inline, // in the sentence: "“a”、“b”、“c”、“d”、“e”等 300 个文件"
    Lines,  // one entry a line, the count on a line of its own: "……共 12 条"
};

// The entries as a message gives them: every one when there are no more
// than Named, else the first Named and how many there are in all, counted
// in unit ("个文件", "条").
QString fewOf(const QStringList &entries, Layout layout,
              const QString &unit = QStringLiteral("个文件"));

} // namespace messagelist
