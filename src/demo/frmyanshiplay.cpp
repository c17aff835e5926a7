// The pointer of the demonstration window and the timers that carry a step:
// aiming at the step's target, the replay tick with its hand-overs, typing,
// picture drags, pauses and the click marker's flash.

#include "demo/frmyanshi.h"

#include "common/appstate.h"
#include "common/hotspot.h"
#include "common/listreach.h"
#include "common/picturebox.h"
#include "common/textrules.h"
#include "demo/drawn.h"
#include "judge/dialogjudge.h"
#include "judge/menufile.h"
#include "judge/picturejudge.h"
#include "judge/ribbonjudge.h"
#include "judge/targetjudge.h"
#include "layout/pointertravel.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QScrollBar>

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

void FrmYanShi::aimAtElement(QWidget *w)
{
    m_aimed = w;
    aimAtCentre(m_geo.rect(w));
}

// Moves the pointer one step; true when it has arrived.
bool FrmYanShi::travelTick()
{
    PointerX = travel::moved(PointerX, StepX);
    PointerY = travel::moved(PointerY, StepY);
    if (!travel::arrived(PointerX, PointerY, TargetX, TargetY, StepLen, app().cfg.ScaleX))
        return false;
    // The step that arrives ends on the target: the longer axis advances a
    // whole step per tick, so the rule counts a pointer as arrived up to half
    // a step beside the target, where a click misses a small button.
    PointerX = TargetX;
    PointerY = TargetY;
    return true;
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

DemoAction FrmYanShi::actionHere(DemoAction::Kind kind) const
{
    DemoAction a;
    a.kind = kind;
    a.x = PointerX;
    a.y = PointerY;
    a.step = DemoStep;
    return a;
}

void FrmYanShi::act(DemoAction::Kind kind, int button, int shift)
{
    DemoAction a = actionHere(kind);
    a.button = button;
    a.shift = shift;
    if (m_aimed && kind != DemoAction::DragTo) {
        a.element = m_aimed->objectName();
        const TwipsRect r = m_geo.rect(m_aimed);
        a.area = QRectF(r.left, r.top, r.width, r.height);
    }
    emit performed(a);
}

void FrmYanShi::actKey(int key, int shift)
{
    DemoAction a = actionHere(DemoAction::Key);
    a.key = key;
    a.shift = shift;
    emit performed(a);
}

void FrmYanShi::actText(DemoAction::Kind kind, const QString &text)
{
    DemoAction a = actionHere(kind);
    a.text = text;
    emit performed(a);
}

void FrmYanShi::startLeg(Leg leg)
{
    m_leg = leg;
    // The second target's frame is not shown once the replay has left the
    // step's first leg.
    if (leg != Leg::First)
        Shape4->hide();
}

void FrmYanShi::endStepBy(const QString &nextStepCode)
{
    if (nextStepCode == QLatin1String("0"))
        doNext();
    else if (!GoStep(nextStepCode))
        stopWithNote(QStringLiteral("第%1步的这一操作在模拟窗口中没有反应，无法演示，到此结束。")
                         .arg(DemoStep),
                     QStringLiteral("the jump \"%1\" of step %2 leads outside the question")
                         .arg(nextStepCode)
                         .arg(DemoStep));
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

namespace {

// The demonstration's step as the judges of keys, ribbon clicks and panel
// picks see it: they advance it as they advance the simulated window's.
class ReplayHost : public judge::StepHost
{
public:
    explicit ReplayHost(FrmYanShi &w) : m_w(w) {}
    QString record() const override { return m_w.CurStepRecord; }
    quint64 stepSerial() const override { return m_w.layoutGeneration(); }
    void doNext() override { m_w.doNext(); }
    void goStep(QChar jump) override { m_w.GoStep(QString(jump)); }
    int toolId() const override { return m_w.ToolId; }
    // A pop-up of a screen target leaves the window with no ribbon tool open.
    int openToolIndex() const override { return m_w.ToolId >= 2000 ? -1 : m_w.OpenToolIndex; }
    int popupItem() const override { return m_w.PopupItem; }

private:
    FrmYanShi &m_w;
};

} // namespace

bool FrmYanShi::isPlaced(const QWidget *w) const
{
    if (!w || w->isHidden())
        return false;
    const TwipsRect r = m_geo.rect(w);
    const TwipsRect screen = m_geo.rect(Screen);
    const double x = r.left + r.width / 2;
    const double y = r.top + r.height / 2;
    return r.width >= twips::perPixelX() && r.height >= twips::perPixelY() && x >= 0 && y >= 0 &&
           x < screen.width && y < screen.height;
}

void FrmYanShi::MuBiaoWei()
{
    if (!app().ex.YanShiMode)
        return;
    const StepRecord rec = record();
    // A dialog showing another tab: first to the expected tab.
    if (rec.hasDialogTabs() && rec.shownTab() != rec.expectedTab() && XXKTarget >= 0 &&
        XXKTarget <= 13 && isPlaced(LblXXK[XXKTarget])) {
        m_way = Way::DialogTab;
        aimAtElement(LblXXK[XXKTarget]);
        Timer2.switchOn();
        return;
    }
    planStep();
}

bool FrmYanShi::chooseTargetWay(const StepRecord &rec)
{
    const QString code = rec.actionCode();
    const int number = rec.actionNumber();
    if (menufile::rightClickMenuCode(CurStepRecord) != 0) {
        m_way = Way::Menu;
        return isPlaced(Label1);
    }
    if (code == QLatin1String("0002") || code == QLatin1String("0030")) {
        m_way = Way::Target;
        return isPlaced(Label1);
    }
    if (startsWithAny(code, {"004", "005"})) {
        m_way = Way::Drag;
        return isPlaced(Label4) && isPlaced(Label1);
    }
    if (code == QLatin1String("0023")) {
        m_way = Way::Selection;
        int fromX = 0;
        int toX = 0;
        int y = 0;
        return isPlaced(Text1) && selectionEnds(&fromX, &toX, &y);
    }
    if (code.startsWith(QLatin1String("002"))) {
        // Typed into the box; a text confirmed only by a click on the red
        // frame needs the frame.
        m_way = Way::Typing;
        return isPlaced(code == QLatin1String("0021") ? Text2 : Text1) &&
               (code != QLatin1String("0026") || isPlaced(Label1));
    }
    if (judge::dragDirection(number) != QPoint()) {
        m_way = Way::PictureDrag;
        return isPlaced(Image5);
    }
    if (code == QLatin1String("7000")) {
        m_way = Way::Ribbon;
        return choosePick() != nullptr;
    }
    if (code.startsWith(u'L')) {
        m_way = Way::List;
        return isPlaced(LstLA) && LstLA->item(ValInt(rec.expectedTextLine()));
    }
    // Anything else is a click on the target, with the button and keys of
    // a mouse-button code, that the target's judge ends the step with.
    m_way = Way::Target;
    return isPlaced(Label1) && !targetJump().isEmpty();
}

QString FrmYanShi::targetJump() const
{
    const StepRecord rec = record();
    return judge::targetClickJump(rec.actionNumber(), rec.targetJump(), targetButton(),
                                  targetShift());
}

int FrmYanShi::targetButton() const
{
    return replayroute::targetButton(record().actionNumber());
}

int FrmYanShi::targetShift() const
{
    return replayroute::targetShift(record().actionNumber());
}

void FrmYanShi::planStep()
{
    m_aimed = nullptr;
    m_pauseKey.reset();
    m_picture = 0;
    // Of the ways the window takes, the first that leads nearer the
    // question's end; where none leads there, the first the window takes at
    // all (the replay stops when it comes round again). A way the window
    // ignores (a jump outside the question) is never shown.
    const int here = m_distance.value(DemoStep, -1);
    const auto leadsOn = [&](const replayroute::Route &r) {
        if (r.landing < 1)
            return false;
        const int there = m_distance.value(r.landing, -1);
        return here < 0 || (there >= 0 && there < here);
    };
    for (const replayroute::Route &r : replayroute::routesOf(m_question, DemoStep)) {
        if (leadsOn(r) && takeRoute(r))
            return;
    }
    m_aimed = nullptr;
    Timer2.switchOff();
    stopWithNote(QStringLiteral("第%1步的操作无法在演示中显示，到此结束。").arg(DemoStep),
                 QStringLiteral("nothing that answers step %1 is on the screen").arg(DemoStep));
}

bool FrmYanShi::takeRoute(const replayroute::Route &route)
{
    const StepRecord rec = record();
    const QString code = rec.actionCode();
    m_aimed = nullptr;
    switch (route.kind) {
    case replayroute::Route::Pass:
        // The set-up has passed such a step before it is planned.
        return false;
    case replayroute::Route::Wait:
        // A keystroke and the automatic step are shown as a pause in place.
        m_way = Way::Wait;
        pauseInPlace();
        return true;
    case replayroute::Route::Key:
        m_way = Way::Key;
        m_pauseKey = route.key;
        pauseInPlace();
        return true;
    case replayroute::Route::Picture:
        if (route.picture < 1 || route.picture > 5 || !isPlaced(Image[route.picture]))
            return false;
        m_way = Way::Picture;
        m_picture = route.picture;
        aimAtElement(Image[route.picture]);
        Timer2.switchOn();
        return true;
    case replayroute::Route::Second:
        if (!isPlaced(Label4))
            return false;
        m_way = Way::SecondTarget;
        aimAtElement(Label4);
        Timer2.switchOn();
        return true;
    case replayroute::Route::Own:
        break;
    }
    // What the step's action aims at was never placed: the demonstration
    // shows what else the window takes for the step, never a click at a
    // place where nothing is.
    if (!chooseTargetWay(rec)) {
        m_aimed = nullptr;
        return false;
    }
    switch (m_way) {
    case Way::Target:
    case Way::Menu:
        aimAtElement(Label1);
        break;
    case Way::Drag:
        aimAtElement(Label4);
        break;
    case Way::Typing: {
        // A little way into the box, scaled like the box itself: a box
        // narrower than that at a small scale is clicked in its middle.
        m_aimed = code == QLatin1String("0021") ? Text2 : Text1;
        const TwipsRect r = m_geo.rect(m_aimed);
        const double into = qMin(sx(300), double(float(r.width)) / 2);
        aimAt(travel::wholeTwip(double(float(r.left)) + into).value_or(TargetX), centreY(r));
        break;
    }
    case Way::Selection: {
        // A selection begins where the hint's text begins in the box.
        m_aimed = Text1;
        int fromX = 0;
        int toX = 0;
        int y = 0;
        selectionEnds(&fromX, &toX, &y);
        aimAt(travel::wholeTwip(twips::fromPixelsX(fromX)).value_or(TargetX),
              travel::wholeTwip(twips::fromPixelsY(y)).value_or(TargetY));
        break;
    }
    case Way::PictureDrag:
        aimAtElement(Image5);
        break;
    case Way::Ribbon:
        // The red frame shows where the pointer goes first.
        m_geo.setRect(Shape1, m_geo.rect(m_aimed));
        Shape1->show();
        aimAtElement(m_aimed);
        break;
    case Way::List:
        // An entry the list cannot bring into view stops the replay there.
        if (!aimAtListEntry())
            return true;
        break;
    default:
        break;
    }
    Timer2.switchOn();
    return true;
}

bool FrmYanShi::aimAtListEntry()
{
    m_aimed = LstLA;
    const int row = ValInt(record().expectedTextLine());
    // The first step is aimed at before the window is shown: the list takes
    // its size, and places its scroll bar, now rather than when it shows.
    if (LstLA->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resized(LstLA->size(), QSize());
        QCoreApplication::sendEvent(LstLA, &resized);
        LstLA->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    // A list not shown yet scrolls its initial entry into view when it
    // shows: it does so now, so that the aim is taken at the view the
    // candidate will see.
    if (!LstLA->isVisible() && LstLA->currentItem())
        LstLA->scrollToItem(LstLA->currentItem());
    // A new way to the entry, unless the pointer is on its way there.
    if (m_leg != Leg::Scrolling)
        m_listApproach = {};
    // The list lays its rows out when it is asked where one stands.
    const listreach::Reach reach = m_listApproach.next(LstLA, row);
    if (reach.way == listreach::Way::OutOfReach) {
        m_aimed = nullptr;
        // What is known: the arrows went no further, or as many of them
        // as the list has rows did not bring the entry into view.
        const int arrows = m_listApproach.arrowsGiven();
        stopWithNote(
            QStringLiteral("第%1步列表的滚动条点了%2次，要选的选项仍不在眼前，到此结束。")
                .arg(DemoStep)
                .arg(arrows),
            QStringLiteral("the list's entry %1 of step %2 is still out of view after %3 clicks "
                           "on its scroll bar's arrows")
                .arg(row)
                .arg(DemoStep)
                .arg(arrows));
        return false;
    }
    const QPoint c = reach.in->mapTo(Screen, reach.at);
    if (reach.way != listreach::Way::OnRow) {
        // A candidate brings the entry into view with the scroll bar's
        // arrow, a row a click, before choosing it.
        m_scrollDown = reach.way == listreach::Way::ArrowDown;
        startLeg(Leg::Scrolling);
        aimAt(travel::wholeTwip(twips::fromPixelsX(c.x())).value_or(TargetX),
              travel::wholeTwip(twips::fromPixelsY(c.y())).value_or(TargetY));
        return true;
    }
    // The entry to choose, not the middle of the list: the part of its row
    // in view.
    if (m_leg == Leg::Scrolling)
        m_leg = Leg::First;
    aimAt(travel::wholeTwip(twips::fromPixelsX(c.x())).value_or(TargetX),
          travel::wholeTwip(twips::fromPixelsY(c.y())).value_or(TargetY));
    return true;
}

void FrmYanShi::pauseInPlace()
{
    TargetX = PointerX;
    TargetY = PointerY;
    PauseTicks = 0;
    Timer4.switchOn();
    Timer2.switchOff();
}

QWidget *FrmYanShi::popupAnchor(int toolId) const
{
    // An "H20" pop-up opens when the pointer rests on the tag Image6 or on
    // the second target; "H21", "H23" and "H24" with a click on the second
    // target. Other pop-up numbers open nothing.
    const int kind = toolId / 100;
    if (kind == 20 && isPlaced(Image6))
        return Image6;
    if ((kind == 20 || kind == 21 || kind == 23 || kind == 24) && isPlaced(Label4))
        return Label4;
    return nullptr;
}

QWidget *FrmYanShi::choosePick()
{
    // The first of the step's picks whose hot spot the pointer can reach,
    // read as the window's judges read them.
    for (const judge::RibbonPick &p : judge::ribbonPicks(CurStepRecord)) {
        const int tool = p.toolOn(RibbonTab);
        QWidget *spot = nullptr;
        bool viaHeader = false;
        if (tool >= 2000) {
            // A pop-up only opens its panel: a pick without an item takes
            // nothing.
            if (p.item1 != 0 || p.item2 != 0)
                spot = popupAnchor(tool);
        } else if (tool < 100) {
            // The hot spots above 60 go by their index alone.
            if (tool > 60 && tool <= 96 && isPlaced(LblZHU[tool]))
                spot = LblZHU[tool];
        } else {
            const int tab = tool / 100;
            const int index = tool % 100;
            if (index < 1 || index > 60)
                continue;
            if (tab == RibbonTab && isPlaced(LblZHU[index])) {
                spot = LblZHU[index];
            } else if (tab <= 8 && (RibbonTab < 11 || RibbonTab > 19) &&
                       isPlaced(LblZHU[60 + tab])) {
                // A main tab other than the one shown: first its header.
                spot = LblZHU[60 + tab];
                viaHeader = true;
            }
        }
        if (!spot)
            continue;
        ToolId = tool;
        OpenToolIndex = p.index;
        PopupItem = p.item1;
        PopupItem2 = p.item2;
        NextStepCode = p.jump;
        m_aimed = spot;
        startLeg(viaHeader ? Leg::ToTabHeader : Leg::First);
        return spot;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// The replay tick

void FrmYanShi::followKey(judge::Keystroke key)
{
    // The window's keystroke judge goes on as it goes on in the simulated
    // window: one key answers this step, by its code, a slot or a shortcut.
    actKey(key.keyCode, key.shift);
    followPick([key](judge::StepHost &host) { judge::judgeKey(host, key); },
               QStringLiteral("key %1").arg(key.keyCode));
}

void FrmYanShi::followPick(const std::function<void(judge::StepHost &)> &judge, const QString &what)
{
    const quint64 before = layoutGeneration();
    ReplayHost host(*this);
    judge(host);
    if (layoutGeneration() == before && app().ex.YanShiMode && !ended() && m_stopReason.isEmpty())
        stopWithNote(QStringLiteral("第%1步的这一操作在模拟窗口中没有反应，无法演示，到此结束。")
                         .arg(DemoStep),
                     QStringLiteral("the window takes no %1 on step %2").arg(what).arg(DemoStep));
}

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

    const bool dragging = m_leg == Leg::Dragging;
    const bool arrived = travelTick();
    const bool cursorPicture = code.startsWith(QLatin1String("004")) ||
                               (code.startsWith(QLatin1String("005")) && dragging);
    if (!cursorPicture) {
        ImgICO->hide();
        pointMove();
    } else {
        if (code.startsWith(QLatin1String("004")) && DragHeld) {
            // The rubber band spans from where the button went down to the
            // pointer, whichever way the pointer goes.
            m_geo.setRect(Shape6, {double(qMin(m_bandStartX, PointerX)),
                                   double(qMin(m_bandStartY, PointerY)),
                                   double(qMax(1, qAbs(PointerX - m_bandStartX))),
                                   double(qMax(1, qAbs(PointerY - m_bandStartY)))});
        }
        const QString field = rec.pointerField();
        const QString name =
            field.startsWith(u'S') ? QStringLiteral("00") : textrules::Right(field, 2);
        const QString path = steps::cursorFilePath(name);
        if (path != m_cursorShown) {
            // The cursor's hot spot goes on the pointer point, where the
            // band begins; a file that does not load keeps the picture and
            // hot spot shown before.
            QCursor cursor;
            if (steps::loadCursorFile(path, &cursor)) {
                m_cursorShown = path;
                m_cursorHotSpot = cursor.hotSpot();
            }
        }
        loadPictureInto(ImgICO, path);
        m_geo.move(ImgICO, PointerX - twips::fromPixelsX(m_cursorHotSpot.x()),
                   PointerY - twips::fromPixelsY(m_cursorHotSpot.y()));
        ImgICO->show();
        for (QLineF &l : Pointer->LPoint)
            l = QLineF(-100, l.y1(), -100, l.y2());
        for (QLineF &l : Pointer->LPoinB)
            l = QLineF(-100, l.y1(), -100, l.y2());
        Pointer->linesChanged();
    }
    // The keys a drag between targets holds (none for a selection).
    const int held = startsWithAny(code, {"004", "005"}) ? rec.dragShift() : 0;
    if (dragging) {
        act(DemoAction::DragTo, 1, held);
        // A selection follows the pointer through the text.
        if (code == QLatin1String("0023")) {
            const QPoint at = Text1->mapFrom(
                Screen, QPoint(twips::toPixelsX(PointerX), twips::toPixelsY(PointerY)));
            Text1->setSelection(m_selectFrom, Text1->cursorPositionAt(at) - m_selectFrom);
        }
    }
    if (!arrived)
        return;

    startFlash();
    emit pointerArrived(QStringLiteral("Timer2"));

    // The last leg of a drag or a selection: the button is let go.
    if (dragging) {
        act(DemoAction::Release, 1, held);
        if (m_way == Way::Selection) {
            Text1->setSelection(m_selectFrom, m_selectTo - m_selectFrom);
            doNext();
        } else if (code.startsWith(QLatin1String("005"))) {
            endStepBy(rec.dragJump());
        } else {
            doNext();
        }
        return;
    }
    // The typed text is confirmed with a click on the red frame.
    if (m_leg == Leg::Confirm) {
        act(DemoAction::Click);
        doNext();
        return;
    }
    Shape6->hide();
    switch (m_way) {
    case Way::DialogTab: {
        // A dialog tab step's first leg: the expected tab is clicked, its
        // page shown, and the pointer goes on to the step's own action.
        act(DemoAction::Click);
        // The tab's page comes up as in the simulated window; this window
        // keeps its rows as the step laid them out.
        const judge::TabClick click = judge::dialogTabClick(XXKTarget, XXKLine, XXKCount, XXKTarget,
                                                            XXKKind, CurStepRecord, HintText);
        if (click.overlay)
            loadScreenPicture(Image[click.overlay], click.stepPicture);
        stepscreen::tabChosen(m_screen, *this, true, click.hint, code);
        startLeg(Leg::OnPage);
        planStep();
        if (Timer2.isEnabled())
            Timer2_Timer();
        return;
    }
    case Way::Target:
        if (code == QLatin1String("0002")) {
            act(DemoAction::DoubleClick);
            endStepBy(rec.targetJump());
        } else if (code == QLatin1String("0030")) {
            // Pointing at the target goes on to the next step.
            act(DemoAction::Hover);
            doNext();
        } else {
            const QString jump = targetJump();
            act(DemoAction::Click, targetButton(), targetShift());
            endStepBy(jump);
        }
        return;
    case Way::List:
        if (m_leg == Leg::Scrolling) {
            // A click on the scroll bar's arrow moves the list a row; the
            // pointer clicks again where it is, or goes on to the entry.
            act(DemoAction::Click);
            LstLA->verticalScrollBar()->triggerAction(m_scrollDown
                                                          ? QAbstractSlider::SliderSingleStepAdd
                                                          : QAbstractSlider::SliderSingleStepSub);
            aimAtListEntry();
            return;
        }
        // A list pick: the entry under the pointer is chosen.
        LstLA->setCurrentRow(ValInt(rec.expectedTextLine()));
        act(DemoAction::Click);
        doNext();
        return;
    case Way::Drag: {
        // A drag's first leg: the pointer holds at the start and drags on;
        // a selection band grows from where the button went down.
        act(DemoAction::Press, 1, held);
        DragHeld = true;
        m_bandStartX = PointerX;
        m_bandStartY = PointerY;
        aimAtElement(Label1);
        m_geo.setRect(Shape6, {double(PointerX), double(PointerY), 1, 1});
        if (code.startsWith(QLatin1String("004")))
            Shape6->show();
        startLeg(Leg::Dragging);
        Timer2_Timer();
        return;
    }
    case Way::Menu:
        act(DemoAction::Click, 2);
        RightKeyMenu();
        Timer2.switchOff();
        return;
    case Way::Selection:
        startSelection();
        return;
    case Way::Typing:
        startTyping();
        return;
    case Way::PictureDrag:
        startPictureDrag();
        return;
    case Way::Ribbon: {
        m_geo.resize(Shape1, 1, 1);
        Timer2.switchOff();
        if (m_leg != Leg::ToTabHeader) {
            LblZHUClick(ToolId);
            return;
        }
        // The header of the tool's tab is clicked: the window judges that
        // click too, and opens the tab.
        act(DemoAction::Click);
        const quint64 before = layoutGeneration();
        ReplayHost host(*this);
        judge::judgeRibbonClick(host, ToolId / 100 + 60);
        if (layoutGeneration() == before)
            TimerDqMenu.switchOn();
        return;
    }
    case Way::Picture:
        act(DemoAction::Click);
        endStepBy(rec.imageJump(m_picture));
        return;
    case Way::SecondTarget:
        // The second target: a plain press goes on, or its release jumps.
        act(DemoAction::Click);
        if (judge::label4PressAdvances(CurStepRecord, 1))
            doNext();
        else
            endStepBy(rec.secondJump());
        return;
    default:
        endReplay(QStringLiteral("no replay for the action code \"%1\"").arg(code));
        return;
    }
}

// ---------------------------------------------------------------------------
// Typing and selecting

void FrmYanShi::startTyping()
{
    const StepRecord rec = record();
    const QString code = rec.actionCode();
    // The click into the box.
    act(DemoAction::Click);
    const QString line = rec.expectedTextLine();
    TypeText = line == QLatin1String("000")
                   ? QString()
                   : steps::stepText(app().ex.StepTextFileName, ValInt(line));
    // The judges of the other boxes take either of two answers split at
    // "|": the first is typed. Text2's compares the whole text, "|" and all.
    const qsizetype bar = TypeText.indexOf(u'|');
    if (bar >= 0 && code != QLatin1String("0021"))
        TypeText = TypeText.left(bar);
    QLineEdit *box = code == QLatin1String("0021") ? Text2 : Text1;
    const QString already = box->text();
    if (!already.isEmpty() && TypeText.left(already.size()) == already) {
        // Typing goes on after the text the box begins with.
        TypedCount = int(already.size());
        box->end(false);
        actKey(35);
    } else if (!already.isEmpty()) {
        // Any other text is typed over: it is all selected first.
        box->selectAll();
        actKey(65, 2);
    }
    m_typedFrom = TypedCount;
    Timer1.switchOn();
    Timer2.switchOff();
}

bool FrmYanShi::selectionEnds(int *fromX, int *toX, int *y)
{
    const QString hint =
        steps::stepText(app().ex.StepTextFileName, ValInt(record().hintTextLine()));
    const int from = int(Text1->text().indexOf(hint));
    if (hint.isEmpty() || from < 0 || Text1->isHidden())
        return false;
    m_selectFrom = from;
    m_selectTo = from + int(hint.size());
    // The box places its line when it is drawn.
    Text1->grab();
    // The middle of the pixel columns where the caret goes to each end, in
    // window pixels. A text wider than its box runs on past its right edge,
    // where a drag with the button held still reaches it: the columns up to
    // the window's edge count.
    const int midY = Text1->height() / 2;
    const int lastColumn = Screen->width() - 1 - Text1->mapTo(Screen, QPoint(0, 0)).x();
    int first[2] = {-1, -1};
    int last[2] = {-1, -1};
    for (int x = 0; x <= lastColumn; ++x) {
        const int pos = Text1->cursorPositionAt(QPoint(x, midY));
        for (int end = 0; end < 2; ++end) {
            if (pos != (end == 0 ? m_selectFrom : m_selectTo))
                continue;
            if (first[end] < 0)
                first[end] = x;
            last[end] = x;
        }
    }
    if (first[0] < 0 || first[1] < 0)
        return false;
    // The columns of the text's end run on to the window's edge: the end is
    // taken in the box where it lies there, else just past the last
    // character.
    for (int end = 0; end < 2; ++end)
        last[end] = first[end] < Text1->width() ? qMin(last[end], Text1->width() - 1)
                                                : qMin(last[end], first[end] + 2);
    const QPoint origin = Text1->mapTo(Screen, QPoint(0, midY));
    *fromX = origin.x() + (first[0] + last[0]) / 2;
    *toX = origin.x() + (first[1] + last[1]) / 2;
    *y = origin.y();
    return true;
}

void FrmYanShi::startSelection()
{
    int fromX = 0;
    int toX = 0;
    int y = 0;
    if (!selectionEnds(&fromX, &toX, &y)) {
        endReplay(QStringLiteral("the text to select is not in the box"));
        return;
    }
    // Pressed at the start of the text, dragged to its end.
    act(DemoAction::Press);
    Text1->setSelection(m_selectFrom, 0);
    aimAt(travel::wholeTwip(twips::fromPixelsX(toX)).value_or(TargetX),
          travel::wholeTwip(twips::fromPixelsY(y)).value_or(TargetY));
    startLeg(Leg::Dragging);
    Timer2_Timer();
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
    QLineEdit *box = code == QLatin1String("0021") ? Text2 : Text1;
    box->setText(TypeText.left(TypedCount));
    box->setCursorPosition(qMin(TypedCount, int(box->text().size())));
    if (TypedCount < TypeText.size())
        return;
    TypedCount = 0;
    Timer1.switchOff();
    actText(DemoAction::Type, TypeText.mid(m_typedFrom));
    if (code == QLatin1String("0026") || (code == QLatin1String("0022") && isPlaced(Label1))) {
        // The typed text is confirmed with a click on the red frame.
        aimAtElement(Label1);
        startLeg(Leg::Confirm);
        Timer2.switchOn();
    } else if (code == QLatin1String("0022") || code == QLatin1String("0024") ||
               code == QLatin1String("0028")) {
        // ... or with Enter, where no frame is placed.
        actKey(13);
        doNext();
    } else {
        doNext();
    }
}

void FrmYanShi::startPictureDrag()
{
    act(DemoAction::Press);
    // The picture is let go where it goes, on no element.
    m_aimed = nullptr;
    // The picture, held by its middle as a candidate holds it, is laid on
    // the place the step shows it going: its target's rectangle (the box
    // drawn on the screen) where the step has one, else the place the
    // window puts a drop it takes. The window takes a drop let go at the
    // drag target or beyond it along each axis the drag moves, so the
    // pointer goes at least two pixels beyond the target there (a drop
    // box lies further on), and stays put along the other axis.
    const StepRecord rec = record();
    const QPoint way = judge::dragDirection(rec.actionNumber());
    const TwipsRect picture = m_geo.rect(Image5);
    const TwipsRect place =
        rec.hasTarget() && rec.targetWidth() > 0 && rec.targetHeight() > 0
            ? TwipsRect{sx(rec.targetLeft()), sy(rec.targetTop()), sx(rec.targetWidth()),
                        sy(rec.targetHeight())}
            : TwipsRect{sx(DragTargetX), sy(DragTargetY), picture.width, picture.height};
    const auto letGo = [](int way, std::int32_t middle, double target, double pixel) {
        const double taken = target + way * 2 * pixel;
        return travel::wholeTwip(way < 0 ? qMin(double(middle), taken)
                                         : qMax(double(middle), taken));
    };
    const std::int32_t tx =
        way.x() != 0
            ? letGo(way.x(), centreX(place), sx(DragTargetX), twips::perPixelX()).value_or(PointerX)
            : PointerX;
    const std::int32_t ty =
        way.y() != 0
            ? letGo(way.y(), centreY(place), sy(DragTargetY), twips::perPixelY()).value_or(PointerY)
            : PointerY;
    aimAt(tx, ty);
    Timer2.switchOff();
    Timer3.switchOn();
}

void FrmYanShi::Timer3_Timer()
{
    if (!app().ex.YanShiMode)
        return;
    const bool arrived = travelTick();
    pointMove();
    act(DemoAction::DragTo);
    // The picture goes with the pointer that holds it by its middle, along
    // the axes the drag moves; let go, it stays where it was laid.
    const QPoint way = judge::dragDirection(record().actionNumber());
    const TwipsRect picture = m_geo.rect(Image5);
    if (way.x() != 0)
        m_geo.setLeft(Image5, PointerX - double(float(picture.width)) / 2);
    if (way.y() != 0)
        m_geo.setTop(Image5, PointerY - double(float(picture.height)) / 2);
    if (!arrived)
        return;
    emit pointerArrived(QStringLiteral("Timer3"));
    act(DemoAction::Release);
    doNext();
    Timer3.switchOff();
}

void FrmYanShi::Timer4_Timer()
{
    PauseTicks += 1;
    if (PauseTicks >= 5) {
        PauseTicks = 0;
        Timer4.switchOff();
        // The pause stands for a keystroke the window takes, which goes on
        // as the window goes on; an automatic step goes on by itself.
        if (app().ex.YanShiMode && m_pauseKey) {
            followKey(*m_pauseKey);
            return;
        }
        if (app().ex.YanShiMode)
            act(DemoAction::Wait);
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
