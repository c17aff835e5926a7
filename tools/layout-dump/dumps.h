#pragma once

class QTextStream;

// Ribbon and contextual tabs, and the fixed hot spots (tab 0).
void dumpRibbon(QTextStream &out);
