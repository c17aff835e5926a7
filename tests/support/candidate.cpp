#include "candidate.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "common/hotspot.h"
#include "common/listreach.h"
#include "common/picturebox.h"
#include "common/textrules.h"
#include "engine/frmmain.h"
#include "engine/keys.h"
#include "engine/steprecord.h"
#include "judge/menufile.h"
#include "judge/menugallery.h"

#include "testwait.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

using textrules::Mid;
using textrules::ValInt;

namespace candidate {

namespace {

// The ribbon commands that have a keyboard shortcut: command, key, modifiers.
struct ShortcutKey
{
    const char *command;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const ShortcutKey kShortcuts[] = {
    {"008601", Qt::Key_N, Qt::ControlModifier},
    {"008602", Qt::Key_O, Qt::ControlModifier},
    {"008603", Qt::Key_S, Qt::ControlModifier},
    {"008605", Qt::Key_P, Qt::ControlModifier},
    {"008800", Qt::Key_Z, Qt::ControlModifier},
    {"008900", Qt::Key_Y, Qt::ControlModifier},
    {"010300", Qt::Key_X, Qt::ControlModifier},
    {"010400", Qt::Key_C, Qt::ControlModifier},
    {"010100", Qt::Key_V, Qt::ControlModifier},
    {"021000", Qt::Key_K, Qt::ControlModifier},
    {"015401", Qt::Key_A, Qt::ControlModifier},
    {"015800", Qt::Key_F, Qt::ControlModifier},
    {"015901", Qt::Key_H, Qt::ControlModifier},
    {"016000", Qt::Key_H, Qt::ControlModifier},
    {"011900", Qt::Key_Delete, {}},
    {"050100", Qt::Key_F5, {}},
    {"050200", Qt::Key_F5, Qt::ShiftModifier},
    {"009500", Qt::Key_F1, {}},
};

const ShortcutKey *shortcutOf(const QString &descriptor)
{
    if (!descriptor.startsWith(u'H'))
        return nullptr;
    for (const ShortcutKey &s : kShortcuts) {
        if (Mid(descriptor, 2, 6) == QLatin1String(s.command))
            return &s;
    }
    return nullptr;
}

// The key (Windows number) and Shift state a key route presses: the
// action code's keystroke, "12" meaning F1; or key slot 1..3's, where the
// slots at columns 86 and 96 read "00" to "20" as 100 up (F1 is 112).
struct Keystroke
{
    int key = 0;
    int shift = 0;
};
Keystroke keystrokeOf(Route route, const StepRecord &rec)
{
    if (route == Route::Key) {
        const int n = rec.actionNumber();
        return {n % 100 == 12 ? 112 : n % 100, (n % 1000) / 100};
    }
    const int slot = int(route) - int(Route::KeySlot1) + 1;
    const int code = ValInt(Mid(rec.keySlot(slot), 2, 4));
    const int kk = code % 100;
    return {(slot != 2 && kk <= 20) ? 100 + kk : kk, (code % 1000) / 100};
}

bool isMenuCode(const StepRecord &rec)
{
    const int code = menufile::menuCode(rec.line());
    return code >= 3000 && code <= 6999 && (rec.actionNumber() != 0 || rec.menuRef() != "00000") &&
           !rec.actionCode().startsWith(u'6') && rec.actionCode() != QLatin1String("0003");
}

} // namespace

// The ways a step can be answered, the first the usual one.
QList<Route> routesOf(const StepRecord &rec)
{
    const QString a = rec.actionCode();
    const int n = rec.actionNumber();
    QList<Route> r;
    if (a == "8888")
        return {Route::Automatic};
    if (a.startsWith(u'L'))
        return {Route::ListPick};
    if (a == "0002")
        r << Route::DoubleClick;
    else if (a == "0003")
        r << Route::RightClick;
    else if (a == "0020" || a == "0021" || a == "0025" || a == "0027")
        r << Route::Type;
    else if (a == "0022") {
        r << Route::TypeEnter;
        if (rec.hasTarget())
            r << Route::TypeClick;
    } else if (a == "0024")
        r << Route::TypeEnter;
    else if (a == "0026")
        r << Route::TypeClick;
    else if (a == "0028") {
        r << Route::TypeEnter;
        if (rec.hasSecondTarget())
            r << Route::TypeSecond;
    } else if (a == "0023")
        r << Route::Select;
    else if (a == "0030")
        r << Route::Hover;
    else if (a.startsWith("004"))
        r << Route::Band;
    else if (a.startsWith("005"))
        r << Route::Drag;
    else if (n >= 8001 && n <= 8009)
        r << Route::PictureDrag;
    else if (n > 6000 && n <= 6999)
        r << Route::Key;
    else if (a == "7000") {
        // A "D" descriptor marks and previews an item; the click on it is
        // answered by an "H" one, or, in column 96 and without one, by
        // itself read as the open hot spot and its item.
        for (int i = 1; i <= 4; ++i) {
            if (rec.descriptor(i).startsWith(u'H'))
                r << Route(int(Route::Ribbon1) + i - 1);
        }
        if (r.isEmpty() && rec.descriptor(3).startsWith(u'D'))
            r << Route::RibbonD;
        for (int i = 1; i <= 3; ++i) {
            if (shortcutOf(rec.descriptor(i))) {
                r << Route::Shortcut;
                break;
            }
        }
    } else if (isMenuCode(rec))
        r << Route::ContextMenu;
    else if ((a == "0001" || (n >= 9000 && n <= 9998)) && rec.hasTarget())
        r << Route::ClickTarget;
    // A click the window takes only by the target's jump, and the target a
    // ribbon step offers beside its picks.
    if ((a == "0004" || a.startsWith(u'K') || a == "7000") && rec.hasTarget() &&
        rec.targetJump() != "0")
        r << Route::ClickTarget;
    // The ribbon picks a step of another code offers beside its own way
    // (the window judges them on every step).
    if (a != "7000") {
        for (int i = 1; i <= 4; ++i) {
            const QString d = rec.descriptor(i);
            if (d.startsWith(u'H') && ValInt(Mid(d, 2, 4)) < 2000)
                r << Route(int(Route::Ribbon1) + i - 1);
        }
    }
    // A keystroke step whose menu reference opens a context menu too.
    if (n > 6000 && n <= 6999 && rec.menuRef().startsWith(u'R') && rec.hasTarget())
        r << Route::ContextMenu;
    if (a == "0001" || a == "0003" || (n >= 9000 && n <= 9998)) {
        // The second target jumps on its release, or ends the step on a
        // plain left press.
        if (rec.hasSecondTarget() && (rec.secondJump() != "0" || !rec.secondTargetMark()))
            r << Route::ClickSecond;
    }
    for (int i = 1; i <= 3; ++i) {
        if (rec.keySlot(i).startsWith(u'P'))
            r << Route(int(Route::KeySlot1) + i - 1);
    }
    for (int k = 1; k <= 6; ++k) {
        if (rec.imageId(k) != "000000" && !rec.imageJump(k).isEmpty() && rec.imageJump(k) != "0")
            r << Route::ClickPicture;
    }
    return r;
}

// The overlay picture with a jump that a candidate clicks (0 when none).
int jumpPicture(const StepRecord &rec, const FrmMain *f)
{
    for (int k = 1; k <= 6; ++k) {
        if (rec.imageJump(k) != "0" && f->Image[k]->isVisible())
            return k;
    }
    return 0;
}

// The step a jump character names: "0" the next step, "1".."9" and "A".."Z"
// steps 1 to 35.
int stepOfJump(const QString &jump, int step)
{
    if (jump.isEmpty() || jump == QLatin1String("0"))
        return step + 1;
    const char16_t c = jump.at(0).unicode();
    if (c >= u'1' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'Z')
        return 10 + (c - u'A');
    return -1;
}

// The step an answer by route lands on, read from the record's jump fields.
int landingOf(Route route, const StepRecord &rec, int step, const FrmMain *f)
{
    switch (route) {
    case Route::Key:
    case Route::KeySlot1:
    case Route::KeySlot2:
    case Route::KeySlot3:
        // One press answers the step it was pressed on, and no more: the
        // next step waits for a press of its own, whatever key it takes.
        return step + 1;
    case Route::ClickTarget:
    case Route::DoubleClick:
    case Route::RightClick:
        return stepOfJump(rec.targetJump(), step);
    case Route::ClickSecond:
        return stepOfJump(rec.secondJump(), step);
    case Route::ClickPicture:
        return stepOfJump(rec.imageJump(jumpPicture(rec, f)), step);
    case Route::Drag:
        return stepOfJump(rec.dragJump(), step);
    case Route::Ribbon1:
    case Route::Ribbon2:
    case Route::Ribbon3:
    case Route::Ribbon4:
        return stepOfJump(rec.descriptor(int(route) - int(Route::Ribbon1) + 1).right(1), step);
    case Route::Shortcut:
        for (int i = 1; i <= 3; ++i) {
            if (shortcutOf(rec.descriptor(i)))
                return stepOfJump(rec.descriptor(i).right(1), step);
        }
        return -1;
    default:
        return step + 1;
    }
}

// With EXAMSIM_SHOT_DIR set, the window is saved there at the moments worth
// a look (panels and menus open): for checking the bank's pictures by eye.
void saveShot(QWidget *window, const QString &name, QWidget *popup)
{
    const QString dir = qEnvironmentVariable("EXAMSIM_SHOT_DIR");
    if (dir.isEmpty() || name.isEmpty())
        return;
    QImage image = window->grab().toImage();
    if (popup) {
        QPainter p(&image);
        p.drawPixmap(popup->pos() - window->pos(), popup->grab());
    }
    image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

Candidate::Candidate(FrmMain *form) : m_form(form), m_hands(form) {}

void Candidate::lookAtScreen()
{
    QVERIFY2(m_hands.waitUntilDrawn(), "the simulated window is not drawn");
}

QWindow *Candidate::win() const
{
    return m_hands.win();
}

QPoint Candidate::centreOf(const QWidget *w) const
{
    return w->mapTo(m_form, w->rect().center());
}

bool Candidate::onWidget(const QWidget *panel, const QWidget *w) const
{
    return QRect(panel->mapTo(m_form, QPoint(0, 0)), panel->size()).contains(centreOf(w));
}

QPoint Candidate::harmlessPoint() const
{
    // A point of the bare screen picture, away from every hot spot and from
    // the question bar.
    const QList<QRect> bar = barAreas();
    for (int y = m_form->height() - 8; y > 40; y -= 16) {
        for (int x = 8; x < m_form->width() - 8; x += 16) {
            const QPoint p(x, y);
            if (m_form->childAt(p) == m_form->PicMain &&
                std::none_of(bar.begin(), bar.end(), [p](const QRect &r) { return r.contains(p); }))
                return p;
        }
    }
    return QPoint(-1, -1);
}

QList<QRect> Candidate::barAreas() const
{
    return democheck::barAreas(m_form);
}

void Candidate::checkReachable(QPoint p) const
{
    for (const QRect &r : barAreas()) {
        QVERIFY2(!r.contains(p),
                 qPrintable(
                     QStringLiteral("(%1, %2) lies under the question bar").arg(p.x()).arg(p.y())));
    }
}

void Candidate::hoverAt(QPoint p)
{
    checkReachable(p);
    m_hands.hoverAt(p);
}

void Candidate::pressAt(QPoint p, Qt::KeyboardModifiers mods)
{
    checkReachable(p);
    m_hands.pressAt(p, Qt::LeftButton, mods);
}

void Candidate::releaseAt(QPoint p, Qt::KeyboardModifiers mods)
{
    checkReachable(p);
    m_hands.releaseAt(p, Qt::LeftButton, mods);
}

QPoint Candidate::listRowInView(QListWidget *list, int row)
{
    // The demonstration's own way to the row: the arrows until the row is
    // in view or they lead nowhere (within as many clicks as the list has
    // rows), then the row where it stands.
    listreach::Approach approach;
    for (;;) {
        const listreach::Reach reach = approach.next(list, row);
        const QPoint at = reach.in->mapTo(m_form, reach.at);
        if (reach.way == listreach::Way::OnRow || reach.way == listreach::Way::OutOfReach)
            return at;
        clickAt(at);
    }
}

void Candidate::clickAt(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    checkReachable(p);
    m_hands.clickAt(p, button, mods);
}

void Candidate::clickOn(const QWidget *w, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    clickAt(centreOf(w), button, mods);
}

void Candidate::doubleClickAt(QPoint p)
{
    checkReachable(p);
    m_hands.doubleClickAt(p);
}

void Candidate::typeHere(const QString &text)
{
    QVERIFY2(m_hands.typeHere(text), "nothing has the keyboard focus to type into");
}

void Candidate::leaveTextBoxes()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->isHidden())
        QFAIL(qPrintable(QStringLiteral("the hidden %1 holds the focus").arg(focus->objectName())));
    if (focus == m_form->Text1 || focus == m_form->Text2 || focus == m_form->Text3 ||
        focus == m_form->LstLA)
        clickAt(harmlessPoint());
}

QLineEdit *Candidate::answerBox(const StepRecord &rec) const
{
    if (rec.actionCode() == "0021")
        return m_form->Text2;
    if (rec.actionCode() == "0027")
        return m_form->Text3;
    return m_form->Text1;
}

QString Candidate::expectedText(const StepRecord &rec) const
{
    // The second box's judge compares the whole text, "|" and all; the
    // others take either answer split at the first "|".
    const QString text = steps::stepText(app().ex.StepTextFileName, rec.expectedTextNumber());
    return rec.actionCode() == QLatin1String("0021") ? text : text.section(u'|', 0, 0);
}

void Candidate::clearBox(QLineEdit *box)
{
    if (box->text().isEmpty())
        return;
    QTest::keyClick(win(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(win(), Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
}

void Candidate::typeText(QLineEdit *box, const QString &text)
{
    // Into the box as a candidate does: click, clear, type.
    clickOn(box);
    QCOMPARE(QApplication::focusWidget(), box);
    clearBox(box);
    typeHere(text);
}

void Candidate::pickFromContextMenu(int code, bool wrong)
{
    // While the menu is open (it runs its own loop) the candidate picks the
    // entry the code names, or its neighbour: a poll acts once the menu is
    // seen, however long the machine takes to open it.
    const int position = menufile::positionDigit(code);
    const int item = menufile::itemDigit(code);
    FrmMain *f = m_form;
    QAction *cascade = nullptr;
    const std::array<QAction *, 11> *items = nullptr;
    int sub = 0;
    for (int n = 1; n <= 5; ++n) {
        if (menufile::SubPosition[n - 1] == position) {
            cascade = f->sVemoMain[n]->menuAction();
            items = &f->sVemoSub[n];
            sub = n;
        }
    }
    for (int n = 1; n <= 4; ++n) {
        if (menufile::IndePosition[n - 1] == position)
            items = &f->sVemoInde[n];
    }
    QVERIFY(items);
    const auto *list = items;
    const QString shotName = m_shotName;
    const auto pick = [list, item, wrong, shotName, sub, form = m_form](QMenu *menu) {
        // A sub-menu shown as a gallery is picked from by its pictures.
        MenuGallery *gallery = sub && form->subMenuGalleryAction[sub]->isVisible()
                                   ? form->subMenuGallery[sub]
                                   : nullptr;
        const auto shown = [list, gallery](int i) {
            return gallery ? !gallery->cellRect(i).isEmpty()
                           : (*list)[i]->isVisible() && !(*list)[i]->isSeparator();
        };
        int wanted = item;
        if (wrong) {
            for (int d : {1, -1, 2, -2, 3}) {
                const int i = item + d;
                if (i >= 0 && i <= 10 && shown(i)) {
                    wanted = i;
                    break;
                }
            }
        }
        if (!wrong)
            saveShot(form, shotName + QStringLiteral("-menu"), menu);
        if (gallery)
            QTest::mouseClick(gallery, Qt::LeftButton, {}, gallery->cellRect(wanted).center());
        else
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry((*list)[wanted]).center());
    };
    // The menu the right-click opens; with a cascade, into the sub-menu by
    // keyboard, then the entry by mouse.
    auto opened = std::make_shared<bool>(false);
    m_hands.watchMenus([opened, cascade, pick](QMenu *menu) {
        if (!cascade || *opened) {
            pick(menu);
            return true;
        }
        *opened = true;
        menu->setActiveAction(cascade);
        QTest::keyClick(menu, Qt::Key_Right);
        return false;
    });
}

void Candidate::checkLivePreview(const StepRecord &rec)
{
    FrmMain *f = m_form;
    const QString d = rec.descriptor(3);
    if (!d.startsWith(u'D') || ValInt(Mid(d, 2, 4)) != f->ToolId)
        return;
    HotSpot *item = f->Lbl1J[ValInt(Mid(d, 6, 2))];
    const QImage mark =
        steps::loadPicture(f->ToolPicDir + QStringLiteral("977") + d.right(3) + f->PicExt);
    const QImage preview =
        steps::loadPicture(f->ToolPicDir + QStringLiteral("988") + Mid(d, 8, 3) + f->PicExt);
    QVERIFY(!mark.isNull() && !preview.isNull());
    QVERIFY(f->Img1jBK->isVisible());
    QCOMPARE(f->Img1jBK->size(), mark.size());
    QCOMPARE(f->Img1jBK->pos(), item->pos());
    hoverAt(centreOf(item));
    QVERIFY(f->Img1J->isVisible());
    QCOMPARE(f->Img1J->pos(), item->pos());
    QCOMPARE(f->Img1J->grab().toImage().convertToFormat(QImage::Format_RGB32),
             preview.convertToFormat(QImage::Format_RGB32));
    saveShot(f, m_shotName + QStringLiteral("-preview"));
}

void Candidate::dragFromTo(QPoint from, QPoint to, Qt::KeyboardModifiers mods, int moves)
{
    hoverAt(from);
    pressAt(from, mods);
    for (int i = 1; i <= moves; ++i)
        QTest::mouseEvent(QTest::MouseMove, win(), Qt::NoButton, mods,
                          from + (to - from) * i / moves);
    releaseAt(to, mods);
}

void Candidate::openRibbonPick(const QString &d, int *item1, int *item2)
{
    // d: kind, tool (4), level-1 item, level-2 item, jump.
    FrmMain *f = m_form;
    const int tool = ValInt(Mid(d, 2, 4));
    *item1 = ValInt(Mid(d, 6, 2));
    *item2 = ValInt(Mid(d, 8, 2));
    if (tool >= 2000) {
        // Pop-up panels of screen targets: Image6 or the second target.
        const int kind = tool / 100;
        if (kind == 20) {
            hoverAt(centreOf(f->Image6->isVisible() ? f->Image6 : f->Label4));
        } else {
            clickAt(centreOf(f->Label4), kind == 23 ? Qt::RightButton : Qt::LeftButton);
        }
        return;
    }
    int index = tool;
    if (tool >= 100) {
        // A pick on another main tab: its header first, as the frame shows.
        if (tool / 100 != f->RibbonTab && tool / 100 <= 8 && f->RibbonTab <= 8)
            clickOn(f->LblZHU[60 + tool / 100]);
        QCOMPARE(tool / 100, f->RibbonTab);
        index = tool % 100;
    }
    HotSpot *spot = f->LblZHU[index];
    QVERIFY2(spot->isVisible() && spot->width() > 1,
             qPrintable(QStringLiteral("ribbon hot spot %1 not reachable").arg(index)));
    const QPoint at = clearPointOf(spot);
    QVERIFY2(!at.isNull(),
             qPrintable(QStringLiteral("ribbon hot spot %1 lies under others").arg(index)));
    clickAt(at);
}

QPoint Candidate::clearPointOf(const QWidget *w) const
{
    const QPoint middle = centreOf(w);
    if (m_form->childAt(middle) == w)
        return middle;
    // Where the widget shows, the point farthest inside a clear part of it.
    const QRect area(w->mapTo(m_form, QPoint(0, 0)), w->size());
    const auto clear = [&](QPoint p) { return area.contains(p) && m_form->childAt(p) == w; };
    QPoint best;
    int bestReach = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint p(x, y);
            if (!clear(p))
                continue;
            int reach = 0;
            while (reach < area.width() && clear(p + QPoint(reach + 1, 0)) &&
                   clear(p - QPoint(reach + 1, 0)) && clear(p + QPoint(0, reach + 1)) &&
                   clear(p - QPoint(0, reach + 1)))
                ++reach;
            if (best.isNull() || reach > bestReach) {
                best = p;
                bestReach = reach;
            }
        }
    return best;
}

bool Candidate::perform(Route route, const StepRecord &rec, QString *why)
{
    FrmMain *f = m_form;
    lookAtScreen();
    if (QTest::currentTestFailed())
        return true;
    const int n = rec.actionNumber();
    switch (route) {
    case Route::ClickTarget: {
        if (rec.hasDialogTabs()) {
            // The target shows on the expected tab's page.
            clickOn(f->LblXXK[rec.expectedTab()]);
        }
        const int button = n >= 9000 ? n % 100 : 1;
        const int shift = n >= 9000 ? (n % 1000) / 100 : 0;
        clickOn(f->Label1, mouseButtonOf(button), modifiersOf(shift));
        return true;
    }
    case Route::DoubleClick:
        hoverAt(centreOf(f->Label1));
        QTest::mouseDClick(win(), Qt::LeftButton, {}, centreOf(f->Label1));
        return true;
    case Route::RightClick:
        clickOn(f->Label1, Qt::RightButton);
        return true;
    case Route::ContextMenu:
        pickFromContextMenu(menufile::menuCode(rec.line()), false);
        clickOn(f->Label1, Qt::RightButton);
        m_hands.stopMenuPick();
        return true;
    case Route::ClickSecond:
        clickOn(f->Label4);
        return true;
    case Route::ClickPicture:
        if (const int k = jumpPicture(rec, f)) {
            clickOn(f->Image[k]);
            return true;
        }
        *why = QStringLiteral("no picture with a jump is shown");
        return false;
    case Route::Type:
    case Route::TypeEnter:
    case Route::TypeClick:
    case Route::TypeSecond: {
        QLineEdit *box = answerBox(rec);
        if (!box->isVisible()) {
            *why = QStringLiteral("the answer box is hidden");
            return false;
        }
        const quint64 gen = f->layoutGeneration();
        typeText(box, expectedText(rec));
        if (f->layoutGeneration() != gen)
            return true;
        if (route == Route::TypeEnter)
            QTest::keyClick(win(), Qt::Key_Return);
        else if (route == Route::TypeClick)
            clickOn(f->Label1);
        else if (route == Route::TypeSecond)
            clickOn(f->Label4);
        return true;
    }
    case Route::Select: {
        QLineEdit *box = f->Text1;
        const QString hint = steps::stepText(app().ex.StepTextFileName, ValInt(rec.hintTextLine()));
        const int from = int(box->text().indexOf(hint));
        if (from < 0 || hint.isEmpty()) {
            *why = QStringLiteral("the hint's text is not in the box");
            return false;
        }
        const int to = from + int(hint.size());
        // The pixel columns where the cursor goes to the two ends, in the box
        // as drawn (lookAtScreen): a centred or right-aligned line is placed
        // only when the box draws it.
        const int y = box->height() / 2;
        int xFrom = -1;
        int xTo = -1;
        for (int x = 0; x < box->width(); ++x) {
            const int pos = box->cursorPositionAt(QPoint(x, y));
            if (pos == from && xFrom < 0)
                xFrom = x + 1;
            if (pos == to)
                xTo = x;
        }
        if (xFrom < 0 || xTo < 0) {
            *why = QStringLiteral("cannot find the text's ends in the box");
            return false;
        }
        dragFromTo(box->mapTo(f, QPoint(xFrom, y)), box->mapTo(f, QPoint(xTo, y)), {}, 4);
        return true;
    }
    case Route::Hover:
        hoverAt(centreOf(f->Label1));
        return true;
    case Route::Band:
    case Route::Drag:
        dragFromTo(centreOf(f->Label4), centreOf(f->Label1), modifiersOf(rec.dragShift()));
        return true;
    case Route::PictureDrag: {
        const QPoint start = centreOf(f->Image5);
        const QPoint by((rec.dragTargetX() - rec.imageLeft(5)) / 15,
                        (rec.dragTargetY() - rec.imageTop(5)) / 15);
        // Each move takes the picture's corner half the way to the pointer:
        // the pointer goes a little beyond the place of the corner.
        const QPoint beyond((by.x() > 0) - (by.x() < 0), (by.y() > 0) - (by.y() < 0));
        const QPoint aim = f->Image5->mapTo(f, QPoint(0, 0)) + by + beyond * 4;
        hoverAt(start);
        pressAt(start);
        for (int i = 0; i < 12; ++i)
            QTest::mouseMove(win(), aim + QPoint(i % 2, i % 2));
        releaseAt(aim);
        return true;
    }
    case Route::Key:
    case Route::KeySlot1:
    case Route::KeySlot2:
    case Route::KeySlot3: {
        leaveTextBoxes();
        const Keystroke k = keystrokeOf(route, rec);
        if (!m_hands.pressKey(k.key, k.shift)) {
            *why = QStringLiteral("no Qt key for %1").arg(k.key);
            return false;
        }
        return true;
    }
    case Route::Ribbon1:
    case Route::Ribbon2:
    case Route::Ribbon3:
    case Route::Ribbon4: {
        const QString d = rec.descriptor(int(route) - int(Route::Ribbon1) + 1);
        const quint64 gen = f->layoutGeneration();
        int item1 = 0;
        int item2 = 0;
        openRibbonPick(d, &item1, &item2);
        if (QTest::currentTestFailed() || f->layoutGeneration() != gen || item1 == 0)
            return true;
        if (!f->Pic1J->isVisible()) {
            *why = QStringLiteral("no drop-down opened for %1").arg(d);
            return false;
        }
        HotSpot *i1 = f->Lbl1J[item1];
        if (!i1->isVisible() || !onWidget(f->Pic1J, i1)) {
            *why = QStringLiteral("level-1 item %1 of %2 is not on the panel").arg(item1).arg(d);
            return false;
        }
        checkLivePreview(rec);
        if (QTest::currentTestFailed())
            return true;
        saveShot(f, m_shotName + QStringLiteral("-panel1"));
        clickOn(i1);
        if (f->layoutGeneration() != gen || item2 == 0)
            return true;
        if (!f->Pic2J->isVisible()) {
            *why = QStringLiteral("no sub-menu opened for %1").arg(d);
            return false;
        }
        HotSpot *i2 = f->Lbl2J[item2];
        if (!i2->isVisible() || !onWidget(f->Pic2J, i2)) {
            *why = QStringLiteral("level-2 item %1 of %2 is not on the panel").arg(item2).arg(d);
            return false;
        }
        saveShot(f, m_shotName + QStringLiteral("-panel2"));
        clickOn(i2);
        return true;
    }
    case Route::RibbonD: {
        // "D" + hot-spot index (2) + item (2): the tool's drop-down, then
        // the item.
        const QString d = rec.descriptor(3);
        const int index = ValInt(Mid(d, 2, 2));
        const int item = ValInt(Mid(d, 4, 2));
        HotSpot *spot = f->LblZHU[index];
        if (!spot->isVisible() || spot->width() <= 1) {
            *why = QStringLiteral("hot spot %1 of %2 is not placed").arg(index).arg(d);
            return false;
        }
        clickOn(spot);
        if (!f->Pic1J->isVisible() || !f->Lbl1J[item]->isVisible() ||
            !onWidget(f->Pic1J, f->Lbl1J[item])) {
            *why = QStringLiteral("item %1 of %2 is not on an open panel").arg(item).arg(d);
            return false;
        }
        saveShot(f, m_shotName + QStringLiteral("-panel1"));
        clickOn(f->Lbl1J[item]);
        return true;
    }
    case Route::Shortcut:
        leaveTextBoxes();
        for (int i = 1; i <= 3; ++i) {
            if (const ShortcutKey *s = shortcutOf(rec.descriptor(i))) {
                QTest::keyClick(win(), s->key, s->modifiers);
                return true;
            }
        }
        return false;
    case Route::ListPick: {
        QListWidget *list = f->LstLA;
        const int row = ValInt(rec.expectedTextLine());
        if (!list->isVisible() || row >= list->count()) {
            *why = QStringLiteral("the list is not shown or too short");
            return false;
        }
        clickAt(listRowInView(list, row));
        return true;
    }
    case Route::Automatic:
        if (!f->Timer3.isEnabled()) {
            *why = QStringLiteral("Timer3 is off");
            return false;
        }
        if (m_variant == 0) {
            // The timer itself, once per question.
            const quint64 gen = f->layoutGeneration();
            // A busy machine may be late with it: the interval itself is
            // checked where a wrong action leaves the step.
            if (!QTest::qWaitFor([&] { return f->layoutGeneration() != gen; },
                                 testwait::FarAboveLoadMs))
                *why = QStringLiteral("Timer3 did not tick on");
            return why->isEmpty();
        }
        // Its tick, without waiting out the second.
        emit f->Timer3.tick();
        return true;
    }
    return false;
}

void Candidate::tryWrong(const StepRecord &rec)
{
    FrmMain *f = m_form;
    lookAtScreen();
    if (QTest::currentTestFailed())
        return;
    auto &ex = app().ex;
    const int step = ex.CurStep;
    const quint64 gen = f->layoutGeneration();
    const QString a = rec.actionCode();
    const int n = rec.actionNumber();
    const QList<Route> routes = routesOf(rec);
    const Route route = routes.value(0, Route::ClickTarget);
    const auto unchanged = [&] {
        QVERIFY2(ex.CurStep == step && f->layoutGeneration() == gen,
                 qPrintable(QStringLiteral("a wrong action moved step %1").arg(step)));
    };

    // The three exceptions: the back hot spot, a wrong dialog tab, a wrong
    // typed answer confirmed with Enter.
    if (rec.hasBackField()) {
        clickOn(f->LblXXK[0]);
        QCOMPARE(ex.CurStep, qMax(1, step - qMax(1, rec.backSteps())));
        return;
    }
    if (rec.hasDialogTabs()) {
        int wrong = rec.shownTab() == rec.expectedTab() ? 1 : rec.shownTab();
        if (wrong == rec.expectedTab())
            wrong = 2;
        clickOn(f->LblXXK[wrong]);
        unchanged();
        QCOMPARE(f->hintCaption(), QStringLiteral("请选择第%1个选项卡").arg(rec.expectedTab()));
        // The dialog shows the clicked tab's page.
        const QString line = f->TabLines.value(rec.tabTableLetter().at(0).unicode() - u'A');
        const QImage page = steps::loadPicture(steps::screenPicturePath(Mid(line, 10 * wrong, 6)));
        QVERIFY(!page.isNull());
        PictureBox *dialog = f->Image[rec.dialogImage()];
        QCOMPARE(dialog->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 page.convertToFormat(QImage::Format_RGB32));
        return;
    }
    switch (route) {
    case Route::Type:
    case Route::TypeEnter:
    case Route::TypeClick:
    case Route::TypeSecond: {
        QLineEdit *box = answerBox(rec);
        const QString expected = expectedText(rec);
        // Case must match in "0025": the lower-case text is wrong there. The
        // second box takes the whole text only: what stands before a "|" is
        // wrong there.
        const QString wrong = a == "0025" && expected.toLower() != expected ? expected.toLower()
                              : a == "0021" && expected.contains(u'|')
                                  ? expected.section(u'|', 0, 0)
                                  : QStringLiteral("zq");
        typeText(box, wrong);
        unchanged();
        if (route == Route::TypeEnter) {
            QTest::keyClick(win(), Qt::Key_Return);
            unchanged();
            QCOMPARE(box->text(), QString());
        } else {
            clearBox(box);
        }
        return;
    }
    case Route::Select:
        // A click leaves no selection.
        clickAt(centreOf(f->Text1));
        unchanged();
        return;
    case Route::Band:
    case Route::Drag: {
        // Released short of the target.
        const QPoint from = centreOf(f->Label4);
        QPoint to = (from + centreOf(f->Label1)) / 2;
        if (f->Label1->geometry().contains(to))
            to = from + QPoint(2, 2);
        dragFromTo(from, to, modifiersOf(rec.dragShift()));
        unchanged();
        QVERIFY(f->Shape6->isHidden());
        return;
    }
    case Route::PictureDrag: {
        const TwipsRect before = f->rectOf(f->Image5);
        const QPoint start = centreOf(f->Image5);
        const QPoint by((rec.dragTargetX() - rec.imageLeft(5)) / 15 / 3,
                        (rec.dragTargetY() - rec.imageTop(5)) / 15 / 3);
        dragFromTo(start, start + by, {}, 4);
        unchanged();
        QCOMPARE(f->rectOf(f->Image5), before);
        return;
    }
    case Route::Key: {
        leaveTextBoxes();
        const int shift = (n % 1000) / 100;
        const int kk = n % 100;
        // The key without its modifiers, or another key.
        if (shift)
            QVERIFY2(m_hands.pressKey(kk, 0),
                     qPrintable(QStringLiteral("no Qt key for %1").arg(kk)));
        else
            QTest::keyClick(win(), kk == 88 ? Qt::Key_Y : Qt::Key_X, {});
        unchanged();
        return;
    }
    case Route::ContextMenu:
        pickFromContextMenu(menufile::menuCode(rec.line()), true);
        clickOn(f->Label1, Qt::RightButton);
        m_hands.stopMenuPick();
        unchanged();
        return;
    case Route::ListPick: {
        QListWidget *list = f->LstLA;
        const int right = ValInt(rec.expectedTextLine());
        const int initial = ValInt(rec.initialTextLine());
        int row = 0;
        while (row == right || row == initial)
            ++row;
        QVERIFY(row < list->count());
        clickAt(listRowInView(list, row));
        QCOMPARE(list->currentRow(), row);
        unchanged();
        return;
    }
    case Route::Automatic: {
        clickAt(harmlessPoint());
        unchanged();
        QVERIFY(f->Timer3.isEnabled());
        QCOMPARE(f->Timer3.interval(), 1000);
        return;
    }
    case Route::Hover:
        hoverAt(harmlessPoint());
        unchanged();
        return;
    case Route::DoubleClick:
        // A single click is not a double-click: the step waits for the
        // second.
        clickOn(f->Label1);
        unchanged();
        return;
    default:
        break;
    }
    // Everything else: a click on the bare screen (a whole-window target
    // leaves none: a key that answers nothing instead).
    const QPoint p = harmlessPoint();
    if (p.x() >= 0 && !f->Label1->geometry().contains(p))
        clickAt(p);
    else
        QTest::keyClick(win(), Qt::Key_X);
    unchanged();
}

} // namespace candidate
