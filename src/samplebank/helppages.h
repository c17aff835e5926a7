#pragma once

#include <QMap>
#include <QString>

// The home page's help pages: how the program is used, in the words its own
// buttons and messages carry.
namespace samplebank::help {

// "l3818" + page number (0 to 4) -> the page's HTML, titled as the help
// panel's page buttons name them.
QMap<QString, QString> pages();

} // namespace samplebank::help
