#pragma once

#include "demo/replayclock.h"
#include "samplebank/recordbuilder.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class FrmYanShi;

// A program folder holding the sample bank (exercisefixture::installSampleBank)
// whose pictures are linked file by file where they come from the build's
// bank. A test that changes one of its files calls replaceable(path) first,
// so that the build's bank stays as it is.
bool prepareSampleProgramDir(const QString &dir, QString *error = nullptr);
// Removes the file or link at path so that it can be written anew.
QString replaceable(const QString &path);

// After a demonstration: the real clock and screen size, no window loaded.
void unloadDemonstration();

// Writes a question of our own as question 1 of question set setNo in the
// data folder of the program folder, followed by a question the replay must
// never reach; texts[i] is step text line i + 1. False when a file cannot be
// written.
bool writeQuestion(const QString &programDir, int setNo,
                   const QList<samplebank::RecordBuilder> &steps, const QStringList &texts = {});

// A question of our own replayed in the demonstration window in controlled
// time. The program folder holds the sample bank (pictures, menu file,
// cursor files); the question's steps, a following question the replay must
// never reach, and the step texts are written into its data folder.
class DemoFixture : public QObject
{
    Q_OBJECT
public:
    explicit DemoFixture(const QString &programDir);
    ~DemoFixture() override;

    // Opens the question and starts its demonstration; nullptr when the
    // files cannot be written. texts[i] is step text line i + 1.
    FrmYanShi *start(const QList<samplebank::RecordBuilder> &steps, const QStringList &texts = {},
                     const QString &task = QStringLiteral("task"));
    // Unloads the windows and puts the clock and the scale back.
    void reset();

    ManualClock &clock() { return *m_clock; }
    bool runUntil(const std::function<bool()> &done, qint64 maxMs = 60'000);
    // Runs until the window has laid out step n (or the demonstration ended).
    bool runToStep(FrmYanShi *w, int n);

    double scale = 1.0;
    bool ended = false;
    int endSignals = 0;

    static constexpr int SetNo = 30;

private:
    QString m_programDir;
    std::unique_ptr<ManualClock> m_clock;
};

namespace demosteps {
samplebank::RecordBuilder click(const QRect &target, QChar jump = u'0');
samplebank::RecordBuilder endStep();
samplebank::RecordBuilder withCode(const QString &code,
                                   const QRect &target = QRect(3000, 3000, 600, 300));
} // namespace demosteps
