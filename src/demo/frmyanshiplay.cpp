// The pointer of the demonstration window and the timers that carry a step:
// aiming at the step's target, the replay tick with its hand-overs, typing,
// picture drags, pauses and the click marker's flash.

#include "demo/frmyanshi.h"

#include "common/appstate.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "common/textrules.h"
#include "demo/drawn.h"
#include "layout/pointertravel.h"

#include <QLineEdit>
#include <QListWidget>

using textrules::Mid;
using textrules::ValInt;
using twips::sx;
using twips::sy;

namespace {

struct Offsets
{
    double x1, y1, x2, y2;
};

// The arrow in design twips from the pointer point.
constexpr Offsets kOutline[7] = {{60, 0, 60, 240},     {60, 240, 120, 180},  {120, 180, 180, 300},
                                 {150, 150, 225, 285}, {165, 150, 240, 150}, {60, -15, 240, 165},
                                 {195, 300, 225, 270}};
constexpr Offsets kFill[6] = {{75, 15, 75, 210},    {105, 45, 105, 180},  {135, 75, 135, 150},
                              {165, 105, 165, 135}, {195, 120, 195, 135}, {135, 165, 210, 300}};

QLineF arrowLine(const Offsets &o, double px, double py)
{
    const double kx = app().cfg.ScaleX;
    const double ky = app().cfg.ScaleY;
    // Computed in double precision, kept as the lines keep their ends.
    return QLineF(float(o.x1 * kx + px), float(o.y1 * ky + py), float(o.x2 * kx + px),
                  float(o.y2 * ky + py));
}

bool startsWithAny(const QString &code, std::initializer_list<const char *> prefixes)
{
    for (const char *p : prefixes) {
        if (code.startsWith(QLatin1String(p)))
            return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Travel

std::int32_t FrmYanShi::centreX(const TwipsRect &r) const
{
    return travel::wholeTwip(double(float(r.left)) + double(float(r.width)) / 2).value_or(TargetX);
}

std::int32_t FrmYanShi::centreY(const TwipsRect &r) const
{
    return travel::wholeTwip(double(float(r.top)) + double(float(r.height)) / 2).value_or(TargetY);
}

void FrmYanShi::aimAt(std::int32_t targetX, std::int32_t targetY)
{
    TargetX = targetX;
    TargetY = targetY;
    const travel::Aim a = travel::aim(PointerX, PointerY, TargetX, TargetY);
    StepLen = a.stepLen;
    if (a.stepX)
        StepX = *a.stepX;
    if (a.stepY)
        StepY = *a.stepY;
}

void FrmYanShi::aimAtCentre(const TwipsRect &r)
{
    aimAt(centreX(r), centreY(r));
}

// Moves the pointer one step; true when it has arrived.
bool FrmYanShi::travelTick()
{
    PointerX = travel::moved(PointerX, StepX);
    PointerY = travel::moved(PointerY, StepY);
    return travel::arrived(PointerX, PointerY, TargetX, TargetY, StepLen, app().cfg.ScaleX);
}

bool FrmYanShi::travelAndDraw()
{
    if (!app().ex.YanShiMode)
        return false;
    const bool arrived = travelTick();
    pointMove();
    return arrived;
}

void FrmYanShi::clickOnArrival(ReplayTimer &timer, const QString &what)
{
    startFlash();
    timer.switchOff();
    emit pointerArrived(what);
}

void FrmYanShi::startFlash()
{
    m_geo.move(Shape5, PointerX - 180, PointerY - 180);
    FlashTicks = 0;
    Timer5.switchOn();
}

float FrmYanShi::shape4Left() const
{
    return float(m_geo.left(Shape4));
}

void FrmYanShi::setShape4Left(double twips)
{
    m_geo.setLeft(Shape4, float(twips));
}

int FrmYanShi::jumpPicture() const
{
    const StepRecord rec = record();
    for (int k = 1; k <= 5; ++k) {
        const QString jump = rec.imageJump(k);
        if (!Image[k]->isHidden() && !jump.isEmpty() && jump != QLatin1String("0"))
            return k;
    }
    return 0;
}

void FrmYanShi::endStepBy(const QString &nextStepCode)
{
    if (nextStepCode == QLatin1String("0"))
        doNext();
    else
        GoStep(nextStepCode);
}

// ---------------------------------------------------------------------------
// The arrow

void FrmYanShi::pointMove()
{
    const double px = PointerX;
    const double py = PointerY;
    for (int i = 0; i < 7; ++i)
        Pointer->LPoint[i] = arrowLine(kOutline[i], px, py);
    Pointer->LPoint[7] = QLineF(Pointer->LPoint[2].p2(), Pointer->LPoint[6].p1());
    for (int i = 0; i < 6; ++i)
        Pointer->LPoinB[i] = arrowLine(kFill[i], px, py);
    Pointer->linesChanged();
}

// ---------------------------------------------------------------------------
// Aiming at the step's target

void FrmYanShi::MuBiaoWei()
{
    if (!app().ex.YanShiMode)
        return;
    const StepRecord rec = record();
    const QString tab = rec.dialogTabField();
    // A dialog showing another tab: first to the expected tab.
    if (tab.startsWith(u'X') && Mid(tab, 3, 1) != Mid(tab, 4, 1)) {
        if (XXKTarget >= 0 && XXKTarget <= 13)
            aimAtCentre(m_geo.rect(LblXXK[XXKTarget]));
        else
            aimAt(TargetX, TargetY);
        Timer2.switchOn();
        return;
    }

    const QString code = rec.actionCode();
    const QChar first = code.isEmpty() ? QChar() : code.at(0);
    std::int32_t tx = TargetX;
    std::int32_t ty = TargetY;
    if (code == QLatin1String("0001") || code == QLatin1String("0002") ||
        code == QLatin1String("0003") || code == QLatin1String("0004") ||
        code == QLatin1String("0030") || first == u'3' || first == u'4' || first == u'5' ||
        first == u'9' || first == u'A') {
        // "A" and three digits is a context-menu item too (its menu named by
        // an "RA" reference): the pointer goes to the right-click target.
        tx = centreX(m_geo.rect(Label1));
        ty = centreY(m_geo.rect(Label1));
    } else if (startsWithAny(code, {"004", "005"})) {
        tx = centreX(m_geo.rect(Label4));
        ty = centreY(m_geo.rect(Label4));
    } else if (code.startsWith(QLatin1String("002"))) {
        const TwipsRect r = m_geo.rect(Text1);
        tx = travel::wholeTwip(double(float(r.left)) + 300).value_or(TargetX);
        ty = centreY(r);
    } else if (code.startsWith(QLatin1String("800"))) {
        tx = centreX(m_geo.rect(Image5));
        ty = centreY(m_geo.rect(Image5));
    } else if (code == QLatin1String("7000")) {
        placeShape1ForRibbon();
        Shape1->show();
        tx = centreX(m_geo.rect(Shape1));
        ty = centreY(m_geo.rect(Shape1));
    } else if (first == u'6') {
        // A keystroke is shown as a pause in place.
        TargetX = PointerX;
        TargetY = PointerY;
        PauseTicks = 0;
        Timer4.switchOn();
        Timer2.switchOff();
        return;
    } else if (code == QLatin1String("8888")) {
        PauseTicks = 0;
        Timer4.switchOn();
        Timer2.switchOff();
        return;
    } else if (first == u'L') {
        tx = centreX(m_geo.rect(LstLA));
        ty = centreY(m_geo.rect(LstLA));
    } else if (const int k = jumpPicture(); k > 0) {
        // A step answered by clicking an overlay picture that jumps.
        tx = centreX(m_geo.rect(Image[k]));
        ty = centreY(m_geo.rect(Image[k]));
    }
    aimAt(tx, ty);
    Timer2.switchOn();
}

void FrmYanShi::placeShape1ForRibbon()
{
    const StepRecord rec = record();
    const double scaleX = app().cfg.ScaleX;
    if (ToolId < 100) {
        ElseToolCSH();
        m_geo.setRect(Shape1, hotSpotRect(OpenToolIndex));
    } else if (ToolId > 2000) {
        m_geo.setRect(Shape1, m_geo.rect(Label4));
    } else if (ToolId < 2000) {
        const bool otherMainTab =
            rec.field(6, 1) == QLatin1String("A") && ValInt(rec.field(7, 1)) != ToolId / 100;
        if (otherMainTab) {
            // First to the header of the tool's tab.
            m_geo.setRect(Shape1, hotSpotRect(ToolId / 100 + 60));
            setShape4Left(-150 * scaleX * 2);
        } else {
            m_geo.setRect(Shape1, hotSpotRect(OpenToolIndex));
        }
    }
}

// ---------------------------------------------------------------------------
// The replay tick

void FrmYanShi::Timer2_Timer()
{
    const StepRecord rec = record();
    const QString code = rec.actionCode();
    const QChar first = code.isEmpty() ? QChar() : code.at(0);

    // The click marker's colour tells the button.
    QColor marker(255, 0, 0);
    if (code == QLatin1String("0002"))
        marker = QColor(0, 255, 0);
    if (code == QLatin1String("0003") || first == u'3' || first == u'4')
        marker = QColor(255, 255, 0);
    if (Shape5->borderColor() != marker)
        Shape5->setBorderColor(marker);

    if (!app().ex.YanShiMode) {
        Timer2.switchOff();
        return;
    }
    m_geo.resize(Shape6, 1, 1);

    const bool secondLeg = shape4Left() == -100.0f;
    const bool arrived = travelTick();
    const bool cursorPicture = code.startsWith(QLatin1String("004")) ||
                               (code.startsWith(QLatin1String("005")) && secondLeg);
    if (!cursorPicture) {
        ImgICO->hide();
        pointMove();
    } else {
        if (code.startsWith(QLatin1String("004")) && DragHeld) {
            // The rubber band grows from its corner to the pointer.
            const TwipsRect band = m_geo.rect(Shape6);
            const double w = PointerX - band.left + sx(120);
            const double h = PointerY - band.top + sy(120);
            if (w >= 0)
                m_geo.setWidth(Shape6, w);
            if (h >= 0)
                m_geo.setHeight(Shape6, h);
        }
        const QString field = rec.pointerField();
        const QString name =
            field.startsWith(u'S') ? QStringLiteral("00") : textrules::Right(field, 2);
        loadPictureInto(ImgICO, steps::cursorFilePath(name));
        m_geo.move(ImgICO, PointerX, PointerY);
        ImgICO->show();
        for (QLineF &l : Pointer->LPoint)
            l = QLineF(-100, l.y1(), -100, l.y2());
        for (QLineF &l : Pointer->LPoinB)
            l = QLineF(-100, l.y1(), -100, l.y2());
        Pointer->linesChanged();
    }
    if (!arrived)
        return;

    startFlash();
    emit pointerArrived(QStringLiteral("Timer2"));

    const QString tab = rec.dialogTabField();
    // 1. A dialog tab step's first leg: the expected tab is clicked, its
    //    page shown, and the pointer goes on to the target.
    if (tab.startsWith(u'X') && Mid(tab, 3, 1) != Mid(tab, 4, 1) && !secondLeg) {
        if (XXKKind >= 1 && XXKKind <= 5)
            loadScreenPicture(Image[XXKKind], rec.imageId(XXKKind));
        Label1->show();
        setHintCaption(HintText);
        m_geo.resize(Label1, sx(HotWidth), sy(HotHeight));
        m_geo.setRect(Shape1, m_geo.rect(Label1));
        aimAtCentre(m_geo.rect(Label1));
        setShape4Left(-100);
        Timer2_Timer();
        return;
    }
    // 2. Clicks, list picks and every second leg end the step.
    if (code == QLatin1String("0001") || code == QLatin1String("0002") ||
        code == QLatin1String("0003") || code == QLatin1String("0004") ||
        code == QLatin1String("0030") || first == u'L' || secondLeg) {
        if (code == QLatin1String("0001") && rec.targetJump() != QLatin1String("0"))
            GoStep(rec.targetJump());
        else
            doNext();
        return;
    }
    // 3. A drag's first leg: the pointer holds at the start and drags on.
    if (startsWithAny(code, {"004", "005"})) {
        DragHeld = true;
        aimAtCentre(m_geo.rect(Label1));
        const TwipsRect start = m_geo.rect(Shape4);
        m_geo.setRect(Shape6, {start.left, start.top, 1, 1});
        // The selection band is seen while the pointer draws it.
        if (code.startsWith(QLatin1String("004")))
            Shape6->show();
        setShape4Left(-100);
        m_geo.setWidth(Shape4, 15);
        Timer2_Timer();
        return;
    }
    Shape6->hide();
    if (first == u'9' && code != QLatin1String("9999")) {
        doNext();
    } else if (first == u'3' || first == u'4' || first == u'5' || first == u'A') {
        RightKeyMenu();
        Timer2.switchOff();
    } else if (code.startsWith(QLatin1String("002"))) {
        const QString line = rec.expectedTextLine();
        TypeText = line == QLatin1String("000")
                       ? QString()
                       : steps::stepText(app().ex.StepTextFileName, ValInt(line));
        const qsizetype bar = TypeText.indexOf(u'|');
        if (bar >= 0)
            TypeText = TypeText.left(bar);
        const QString already = Text1->text();
        if (!already.isEmpty() && TypeText.left(already.size()) == already)
            TypedCount = int(already.size());
        Timer1.switchOn();
        Timer2.switchOff();
    } else if (code.startsWith(QLatin1String("800"))) {
        // The drag target is in design twips: placed on the screen as the
        // simulated window's drag judge places it.
        const std::int32_t tx =
            DragTargetX != 0 ? travel::wholeTwip(sx(DragTargetX)).value_or(TargetX) : TargetX;
        const std::int32_t ty =
            DragTargetY != 0 ? travel::wholeTwip(sy(DragTargetY)).value_or(TargetY) : TargetY;
        aimAt(tx, ty);
        Timer2.switchOff();
        Timer3.switchOn();
    } else if (code == QLatin1String("9999")) {
        startEnding();
        Timer2.switchOff();
    } else if (code == QLatin1String("7000")) {
        const bool openTab = rec.field(6, 1) == QLatin1String("A") && ToolId >= 100 &&
                             ToolId < 2000 && ValInt(rec.field(7, 1)) != ToolId / 100 &&
                             shape4Left() != float(-150 * app().cfg.ScaleX);
        m_geo.resize(Shape1, 1, 1);
        Timer2.switchOff();
        if (openTab)
            TimerDqMenu.switchOn();
        else
            LblZHUClick(ToolId);
    } else if (const int k = jumpPicture(); k > 0) {
        GoStep(rec.imageJump(k));
    } else {
        // A step the player has no replay for ends the demonstration.
        endReplay();
    }
}

// ---------------------------------------------------------------------------
// Typing, drag, pause and flash

void FrmYanShi::Timer1_Timer()
{
    if (!app().ex.YanShiMode) {
        Timer1.switchOff();
        return;
    }
    const QString code = actionCode();
    TypedCount += 1;
    if (code == QLatin1String("0023")) {
        // Selecting the hint text types nothing and ends at once, however
        // long the text is.
        TypedCount = qMax(300, int(TypeText.size()));
    } else {
        QLineEdit *box = code == QLatin1String("0021") ? Text2 : Text1;
        box->setText(TypeText.left(TypedCount));
        box->setCursorPosition(qMin(TypedCount, int(box->text().size())));
    }
    if (TypedCount < TypeText.size())
        return;
    TypedCount = 0;
    Timer1.switchOff();
    if (code == QLatin1String("0026") || code == QLatin1String("0022")) {
        // The typed text is confirmed with a click on the red frame.
        aimAtCentre(m_geo.rect(Label1));
        setShape4Left(-100);
        Timer2.switchOn();
    } else {
        doNext();
    }
}

void FrmYanShi::Timer3_Timer()
{
    if (!app().ex.YanShiMode)
        return;
    const bool arrived = travelTick();
    pointMove();
    const TwipsRect r = m_geo.rect(Image5);
    m_geo.move(Image5, float(PointerX - float(r.width) / 2), float(PointerY - float(r.height) / 2));
    if (!arrived)
        return;
    emit pointerArrived(QStringLiteral("Timer3"));
    doNext();
    Timer3.switchOff();
}

void FrmYanShi::Timer4_Timer()
{
    PauseTicks += 1;
    if (PauseTicks >= 5) {
        PauseTicks = 0;
        Timer4.switchOff();
        doNext();
    }
}

void FrmYanShi::Timer5_Timer()
{
    if (!app().ex.YanShiMode)
        return;
    Shape5->setVisible(FlashTicks % 2 == 0);
    FlashTicks += 1;
    if (FlashTicks >= 3) {
        FlashTicks = 0;
        Shape5->hide();
        Timer5.switchOff();
    }
}
