// Prints the layout tables as placed rectangles, one line per item.

#include <QCoreApplication>
#include <QTextStream>

void dumpPanelsL1(QTextStream &out);
void dumpPanelsL2(QTextStream &out);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    dumpPanelsL1(out);
    dumpPanelsL2(out);
    return 0;
}
