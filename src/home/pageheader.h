#pragma once

#include <QString>

// The two files of the data folder that head the home page: the question
// bank's version and the module number that ties the bank to this program.
namespace home {

// Line 1 of the version file as it stands (blanks kept); empty when the
// file has no line or cannot be read, *why then saying why (left empty
// when it was read).
QString versionLine(const QString &path, QString *why = nullptr);

// Whether a text holds a number by the rule of the numeric value (blanks
// anywhere ignored, then a decimal number or "&H" and hexadecimal digits):
// a text without one reads as 0 but is no number.
bool holdsNumber(const QString &text);

// The module check: true when line 1 of the module-number file at path
// reads as moduleNo. Otherwise *notice tells the candidate what is wrong
// with which file: it cannot be read (*readError then holds why), it holds
// no number, or it holds another module's number (the data folder dataDir
// named as another module's bank).
bool checkModuleFile(const QString &path, int moduleNo, const QString &dataDir, QString *notice,
                     QString *readError = nullptr);

} // namespace home
