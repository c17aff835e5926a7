#include "cmdline.h"
#include "dumps.h"

#include <QCoreApplication>
#include <QTextStream>

QString twipsText(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

// Prints the rectangle of every hot spot and panel item that a layout places,
// one line per item, in design twips at scale 1.
int main(int argc, char **argv)
{
    const QString tool = QStringLiteral("layout-dump");
    int status = 0;
    const auto args = cmdline::read(
        argc, argv, tool,
        QStringLiteral("usage: layout-dump\n"
                       "\n"
                       "Prints every ribbon, level-1 and level-2 hot spot a layout places, in\n"
                       "design twips.\n"),
        {.noPositional = true}, &status);
    if (!args)
        return status;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    dumpRibbon(out);
    dumpPanelsL1(out);
    dumpPanelsL2(out);
    return 0;
}
