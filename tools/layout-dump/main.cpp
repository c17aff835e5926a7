#include "dumps.h"

#include <QCoreApplication>
#include <QTextStream>

// Prints the rectangle of every hot spot and panel item that a layout places,
// one line per item, in design twips at scale 1.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    dumpRibbon(out);
    dumpPanelsL1(out);
    dumpPanelsL2(out);
    return 0;
}
