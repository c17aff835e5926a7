#pragma once

#include <QString>

class QTextStream;

// Design twips with at most two decimals, trailing zeros trimmed.
QString twipsText(double value);

// Ribbon and contextual tabs, and the fixed hot spots (tab 0).
void dumpRibbon(QTextStream &out);
// Level-1 panels by ToolId and by OpenToolIndex.
void dumpPanelsL1(QTextStream &out);
// Level-2 panels by ToolId * 100 + item.
void dumpPanelsL2(QTextStream &out);
