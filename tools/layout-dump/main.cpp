#include "dumps.h"

#include <QTextStream>

#include <cstdio>

// Prints the rectangle of every hot spot that a layout places, in design twips.
int main()
{
    QTextStream out(stdout);
    dumpRibbon(out);
    return 0;
}
