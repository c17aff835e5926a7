#pragma once

#include "judge/judgehost.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

// A step record of 214 characters, all "0" but the fields given (column,
// text), for the judges' tests.
QString makeRecord(std::initializer_list<std::pair<int, QString>> fields, int length = 214);

// A question of a few steps standing in for the simulated window: doNext
// and goStep move between the records and count as the window would.
class FakeJudgeHost : public judge::JudgeHost
{
public:
    explicit FakeJudgeHost(QStringList steps) : m_steps(std::move(steps)) {}

    int step = 1;
    quint64 serial = 0;
    QStringList log; // "next", "go:C", "menu:G", "panel:TOOL@L,T[,fit]", ...

    int stepCode = 0;
    int group = -1;
    int tool = 0;
    int openIndex = -1;
    int popup = 0;
    QString text1Value;
    QString expected; // the step text named as the expected answer
    TwipsRect label1{1000, 1000, 500, 300};
    TwipsRect label4{3000, 3000, 200, 200};
    bool band = false;
    TwipsRect bandR{};
    judge::PointerChoice pointer1;
    judge::PointerChoice pointer4;
    // Runs inside showContextMenu, as the picked item's judge would.
    std::function<void(FakeJudgeHost &)> onMenu;
    bool windowGoneAfterMenu = false;

    QString record() const override;
    quint64 stepSerial() const override { return serial; }
    void doNext() override;
    void goStep(QChar jump) override;
    void setStepCode(int code) override { stepCode = code; }
    int menuGroup() const override { return group; }
    void setMenuGroup(int g) override { group = g; }
    bool showContextMenu() override;
    QString text1() const override { return text1Value; }
    QString expectedText() const override { return expected; }
    int toolId() const override { return tool; }
    void setToolId(int id) override { tool = id; }
    int openToolIndex() const override { return openIndex; }
    int popupItem() const override { return popup; }
    TwipsRect label1Rect() const override { return label1; }
    TwipsRect label4Rect() const override { return label4; }
    bool bandVisible() const override { return band; }
    void setBandVisible(bool v) override { band = v; }
    TwipsRect bandRect() const override { return bandR; }
    void setBandRect(const TwipsRect &r) override { bandR = r; }
    void setLabel1Pointer(const judge::PointerChoice &p) override { pointer1 = p; }
    judge::PointerChoice label4Pointer() const override { return pointer4; }
    void setLabel4Pointer(const judge::PointerChoice &p) override { pointer4 = p; }
    void openPopupPanel(const QString &tool4, double left, double top, bool fit) override;
    void showExtraPicture(const QString &id) override { log << QStringLiteral("extra:") + id; }
    void hideExtraPicture() override { log << QStringLiteral("noextra"); }
    void startHintFrames() override { log << QStringLiteral("hints"); }

private:
    QStringList m_steps;
};
