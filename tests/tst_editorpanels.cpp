// The drop-downs and menus of the sample bank as a candidate meets them on
// the simulated window, with real mouse events: each drawn as the editor
// draws it (a palette of colours, lines of each style), and the entry under
// the pointer lit the way every other drop-down lights it.
#include "common/appstate.h"
#include "common/datapath.h"
#include "common/forms.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "common/textrules.h"
#include "common/twips.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "judge/menufile.h"
#include "judge/menugallery.h"
#include "samplebank/art.h"
#include "samplebank/bank.h"
#include "samplebank/layoutsource.h"
#include "samplebank/scene.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "candidate.h"
#include "demofixture.h"
#include "exercisefixture.h"
#include "testwait.h"

using textrules::Mid;
using textrules::ValInt;

namespace {

// The light the drop-downs put on the entry under the pointer.
const QColor HoverFill(0xfc, 0xe4, 0xc8);
const QColor HoverLine(0xf0, 0xa8, 0x5a);

// The ways a menu opens on the window.
enum MenuWay { PopupPanel, ContextMenu, DrawnMenu, ContextGallery };

// Ink of a line or a letter on a white ground: dark and without colour.
bool isInk(const QColor &c)
{
    return c.valueF() < 0.45 && c.hsvSaturationF() < 0.25;
}

// How many pixels of colour c the rectangle r of image holds.
// How many pixels of the rectangle r differ between two pictures of the
// window.
int changedPixels(const QImage &a, const QImage &b, const QRect &r)
{
    int n = 0;
    const QRect in = r.intersected(a.rect()).intersected(b.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

// A widget as grabbed, one pixel a point whatever the screen's density, so
// that the rows read the same places on every screen.
QImage inPoints(const QPixmap &grabbed)
{
    const QImage image = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    return image.scaled(image.deviceIndependentSize().toSize());
}

int pixelsOf(const QImage &image, const QRect &r, const QColor &c, int tolerance = 8)
{
    int n = 0;
    const QRect in = r.intersected(image.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) <= tolerance &&
                std::abs(p.green() - c.green()) <= tolerance &&
                std::abs(p.blue() - c.blue()) <= tolerance)
                ++n;
        }
    return n;
}

} // namespace

class TstEditorPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shapeOutlineDropsDownAPalette();
    void underlineStylesShowTheirLines();
    void theEntryUnderThePointerLights_data();
    void theEntryUnderThePointerLights();
    void drawnMenusHaveNoBlankRow();
    void galleryCellsLightAndSayTheirNames();
    void drawnGalleryCellsKeepTheirMiniatures_data();
    void drawnGalleryCellsKeepTheirMiniatures();
    void aSubMenuWithPicturesIsAGallery_data();
    void aSubMenuWithPicturesIsAGallery();
    void aPictureOfTheGalleryIsItsEntrysPick_data();
    void aPictureOfTheGalleryIsItsEntrysPick();

private:
    // Step `step` of question `number` of `unit` laid out in the shown
    // window, as a candidate meets it.
    void openStep(int unit, int number, int step);
    // The window as drawn now.
    QImage screen() const;
    QRect inWindow(const QWidget *w) const;
    // The sample bank as built, for what its screens were drawn from.
    const samplebank::BankBuilder &bank();
    // Right-clicks the step's target and opens the menu's cascading entry
    // `cascade` by keyboard; `look` sees its sub-menu while it is open, and
    // whatever it leaves open is closed after it.
    void inSubMenu(const QString &cascade, const std::function<void(QMenu *)> &look);
    // The entries the menu file lists under the cascading entry `cascade` of
    // the menu the step's right-click opens.
    QStringList subMenuEntries(const QString &cascade) const;

    QTemporaryDir m_dir;
    FrmMain *m_form = nullptr;
    std::unique_ptr<samplebank::BankBuilder> m_bank;
};

void TstEditorPanels::initTestCase()
{
    QVERIFY(exercisefixture::setUpSampleInstallation(m_dir));
    QVERIFY(exercisefixture::installedQuestions(m_dir.path()).size() >= 40);
}

void TstEditorPanels::init()
{
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
}

void TstEditorPanels::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain::setScreenSizeOverride(QSize());
    m_form = nullptr;
}

void TstEditorPanels::openStep(int unit, int number, int step)
{
    m_form = exercisefixture::openInstalledStep(m_dir.path(), unit, number, step);
    QVERIFY(m_form);
}

QImage TstEditorPanels::screen() const
{
    return inPoints(m_form->grab());
}

QRect TstEditorPanels::inWindow(const QWidget *w) const
{
    return QRect(w->mapTo(m_form, QPoint(0, 0)), w->size());
}

const samplebank::BankBuilder &TstEditorPanels::bank()
{
    if (!m_bank) {
        m_bank = std::make_unique<samplebank::BankBuilder>(samplebank::BankBuilder::Pictures::Skipped);
        samplebank::addSampleQuestions(*m_bank);
    }
    return *m_bank;
}

void TstEditorPanels::inSubMenu(const QString &cascade, const std::function<void(QMenu *)> &look)
{
    candidate::Candidate hands(m_form);
    democheck::Hands menuHands(m_form);
    hands.lookAtScreen();
    auto opened = std::make_shared<bool>(false);
    menuHands.watchMenus([opened, cascade, look](QMenu *menu) {
        if (!*opened) {
            *opened = true;
            for (QAction *a : menu->actions()) {
                if (a->isVisible() && a->menu() && a->text() == cascade) {
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Right);
                    return false;
                }
            }
        } else {
            look(menu);
        }
        while (QWidget *open = QApplication::activePopupWidget())
            open->close();
        return true;
    });
    hands.clickAt(hands.centreOf(m_form->Label1), Qt::RightButton);
    menuHands.stopMenuPick();
    QVERIFY2(*opened, "no menu opened");
}

QStringList TstEditorPanels::subMenuEntries(const QString &cascade) const
{
    const int code = menufile::rightClickMenuCode(m_form->record().line());
    const menufile::ContextMenuLayout menu = menufile::buildMenu(
        menufile::readGroup(menufile::menuFilePath(app().cfg.ProgramDir), menufile::blockOf(code),
                            menufile::groupDigit(code)));
    for (const menufile::CascadeEntry &c : menu.mains)
        if (c.present && c.caption == cascade)
            return c.list.entries;
    return {};
}

// The shape format tab's 形状轮廓 drops down what the editor's does: the
// theme colours with their tints, the standard colours, and the line's
// weight, dash and arrows, each opening its sub-menu. The step's red is a
// red cell, lit under the pointer, and taken.
void TstEditorPanels::shapeOutlineDropsDownAPalette()
{
    openStep(2, 5, 3);
    if (QTest::currentTestFailed())
        return;
    auto &ex = app().ex;
    const StepRecord rec = m_form->record();
    QVERIFY(rec.ribbonField().startsWith(u'B'));
    const QString d = rec.descriptor(1);
    const int tool = ValInt(Mid(d, 2, 4));
    const int item = ValInt(Mid(d, 6, 2));
    candidate::Candidate hands(m_form);
    hands.lookAtScreen();
    hands.clickOn(m_form->LblZHU[tool % 100]);
    QTRY_VERIFY_WITH_TIMEOUT(m_form->Pic1J->isVisible(), testwait::FarAboveLoadMs);
    hands.lookAtScreen();
    QImage shown = screen();
    const QRect panel = inWindow(m_form->Pic1J);

    // a palette: many colours, the standard red among them
    QSet<QRgb> colours;
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        for (int x = panel.left(); x <= panel.right(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.hsvSaturationF() > 0.5 && c.valueF() > 0.3)
                colours.insert(c.rgb());
        }
    QVERIFY2(colours.size() >= 10, qPrintable(QString("%1 colours").arg(colours.size())));
    const QRect red = inWindow(m_form->Lbl1J[item]);
    QVERIFY2(pixelsOf(shown, red.adjusted(3, 3, -3, -3), QColor(0xff, 0, 0), 12) >
                 red.width() * red.height() / 4,
             "the step's item is no red cell");

    // the line's weight, dash and arrows open their sub-menus
    for (const QString &entry :
         {QStringLiteral("粗细"), QStringLiteral("虚线"), QStringLiteral("箭头")}) {
        const int n =
            samplebank::art::itemNamed(tool, samplebank::layoutsource::level1Items(tool), entry);
        QVERIFY2(n > 0, qPrintable(entry));
        hands.clickOn(m_form->Lbl1J[n]);
        QVERIFY2(m_form->Pic2J->isVisible(), qPrintable(entry + " opens nothing"));
        QCOMPARE(ex.CurStep, 3);
    }

    // pointed at, the red cell is framed as lit; clicked, it is taken
    hands.hoverAt(red.center());
    hands.lookAtScreen();
    candidate::saveShot(m_form, QStringLiteral("outline-palette-lit"));
    shown = screen();
    QVERIFY2(pixelsOf(shown, red.adjusted(-1, -1, 1, 1), HoverLine, 24) > red.width(),
             "the red cell is not lit under the pointer");
    // each swatch says its name in a tip, as the editor's do: the two reds
    // side by side apart; off the drop-down, none
    const QLabel *tip = m_form->drawnCellName;
    QVERIFY2(tip->isVisible(), "the red cell is not named");
    QCOMPARE(tip->text(), QStringLiteral("红色"));
    QVERIFY(!inWindow(tip).intersects(red.adjusted(0, 0, 0, -4)));
    const QRect darkRed = inWindow(m_form->Lbl1J[item - 1]);
    hands.hoverAt(darkRed.center());
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->text(), QStringLiteral("深红"));
    hands.hoverAt(inWindow(m_form->LblZHU[tool % 100]).center());
    QVERIFY(!tip->isVisible());
    hands.hoverAt(red.center());
    hands.lookAtScreen();
    QCOMPARE(tip->text(), QStringLiteral("红色"));
    hands.clickAt(red.center());
    QCOMPARE(ex.CurStep, 4);
}

// The font dialog's underline list shows each style as a line across its
// entry, as the editor's does, not its name: only "(无)" is a word.
void TstEditorPanels::underlineStylesShowTheirLines()
{
    openStep(3, 5, 1);
    if (QTest::currentTestFailed())
        return;
    candidate::Candidate hands(m_form);
    hands.lookAtScreen();
    hands.clickOn(m_form->Label4);
    QTRY_VERIFY_WITH_TIMEOUT(m_form->Pic1J->isVisible(), testwait::FarAboveLoadMs);
    QCOMPARE(m_form->ToolId, samplebank::art::UnderlineStyleList);
    hands.lookAtScreen();
    const QImage shown = screen();
    int lines = 0;
    for (int i = 2; i <= 14; ++i) {
        const QRect entry = inWindow(m_form->Lbl1J[i]);
        int left = entry.right(), right = entry.left();
        for (int y = entry.top(); y <= entry.bottom(); ++y)
            for (int x = entry.left(); x <= entry.right(); ++x)
                if (isInk(shown.pixelColor(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // a line runs across most of its entry; a word of two to five
        // characters covers a small part of it
        QVERIFY2(right - left > entry.width() * 3 / 5,
                 qPrintable(QString("entry %1 inks %2 of %3 pixels across")
                                .arg(i)
                                .arg(std::max(0, right - left))
                                .arg(entry.width())));
        ++lines;
    }
    QCOMPARE(lines, 13);
}

void TstEditorPanels::theEntryUnderThePointerLights_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("way");
    // a menu opened by a right-click as a pop-up panel (the picture's,
    // u2q15 and u2q12), as the window's context menu (the miniatures',
    // u0q03), and drawn open on the step's screen (the star's, u3q13, whose
    // entry is the target; the misspelt word's, u3q27, whose entry is the
    // second target)
    QTest::newRow("u2q15 pop-up panel") << 2 << 15 << 1 << int(PopupPanel);
    QTest::newRow("u2q12 pop-up panel") << 2 << 12 << 1 << int(PopupPanel);
    QTest::newRow("u0q03 context menu") << 0 << 3 << 1 << int(ContextMenu);
    QTest::newRow("u3q13 drawn menu") << 3 << 13 << 2 << int(DrawnMenu);
    QTest::newRow("u3q27 drawn menu") << 3 << 27 << 2 << int(DrawnMenu);
    // the miniature's 版式 sub-menu, a gallery of the layouts (u0q04)
    QTest::newRow("u0q04 gallery") << 0 << 4 << 1 << int(ContextGallery);
}

// The entry under the pointer lights as the drop-downs' entries do (filled
// light orange in a darker frame), whichever way the menu opens, and no
// other entry does.
void TstEditorPanels::theEntryUnderThePointerLights()
{
    QFETCH(int, unit);
    QFETCH(int, number);
    QFETCH(int, step);
    QFETCH(int, way);
    openStep(unit, number, step);
    if (QTest::currentTestFailed())
        return;
    const StepRecord rec = m_form->record();
    candidate::Candidate hands(m_form);
    democheck::Hands menuHands(m_form);
    hands.lookAtScreen();
    if (way == DrawnMenu) {
        // the menu as the bank drew it on the step's screen
        const samplebank::Scene *scene = bank().scene(rec.screenId());
        QVERIFY(scene);
        const auto menu =
            std::find_if(scene->marks.cbegin(), scene->marks.cend(), [](const samplebank::Mark &m) {
                return m.kind == samplebank::Mark::Menu;
            });
        QVERIFY(menu != scene->marks.cend());
        const QStringList entries = menu->text.split(u'|');
        const auto onWindow = [this](const QRect &r) {
            return QRect(m_form->PicMain->mapTo(m_form, r.topLeft()), r.size());
        };
        // every entry, the target's (under a hot spot) and the others (on
        // the bare screen), lights alone under the pointer
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i] == u"-")
                continue;
            const QRect entry = onWindow(samplebank::art::menuRow(menu->px, entries, i));
            hands.hoverAt(entry.center());
            hands.lookAtScreen();
            if (i == 0)
                candidate::saveShot(m_form, QStringLiteral("drawn-menu-lit"));
            const QImage shown = screen();
            QVERIFY2(pixelsOf(shown, entry, HoverFill) > entry.width() * entry.height() / 3,
                     qPrintable(QStringLiteral("%1 is not lit").arg(entries[i])));
            QVERIFY2(pixelsOf(shown, entry, HoverLine) > entry.width(),
                     qPrintable(QStringLiteral("%1 has no frame").arg(entries[i])));
            // its caption still reads on the light
            int ink = 0;
            for (int y = entry.top(); y <= entry.bottom(); ++y)
                for (int x = entry.left(); x <= entry.right(); ++x)
                    ink += isInk(shown.pixelColor(x, y)) ? 1 : 0;
            QVERIFY2(ink > 10, qPrintable(entries[i]));
            for (int k = 0; k < entries.size(); ++k)
                if (k != i && entries[k] != u"-")
                    QCOMPARE(pixelsOf(shown,
                                      onWindow(samplebank::art::menuRow(menu->px, entries, k)),
                                      HoverFill),
                             0);
        }
        // off the menu, nothing is lit
        hands.hoverAt(onWindow(menu->px).topLeft() - QPoint(40, 40));
        hands.lookAtScreen();
        QCOMPARE(pixelsOf(screen(), onWindow(menu->px), HoverFill), 0);
        return;
    }
    if (way == PopupPanel) {
        const QPoint at = hands.centreOf(m_form->Label4);
        hands.clickAt(at, Qt::RightButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_form->Pic1J->isVisible(), testwait::FarAboveLoadMs);
        const int item = ValInt(Mid(rec.descriptor(1), 6, 2));
        const QRect entry = inWindow(m_form->Lbl1J[item]);
        hands.hoverAt(entry.center());
        hands.lookAtScreen();
        candidate::saveShot(m_form, QStringLiteral("popup-panel-lit"));
        const QImage shown = screen();
        QVERIFY2(pixelsOf(shown, entry, HoverFill) > entry.width() * entry.height() / 3,
                 "the entry under the pointer is not lit");
        const QRect other = inWindow(m_form->Lbl1J[item == 1 ? 2 : 1]);
        QCOMPARE(pixelsOf(shown, other, HoverFill), 0);
        return;
    }
    if (way == ContextGallery) {
        // every picture, first to last, lights alone under the pointer, in
        // the light's frame, its name still read on the light
        auto looked = std::make_shared<int>(0);
        inSubMenu(QStringLiteral("版式"), [looked](QMenu *menu) {
            auto *gallery = menu->findChild<MenuGallery *>();
            QVERIFY(gallery && gallery->isVisible());
            QList<int> entries;
            for (int i = 0; i <= menufile::MaxEntries; ++i)
                if (!gallery->cellRect(i).isEmpty())
                    entries << i;
            QVERIFY(entries.size() >= 2);
            for (int i : entries) {
                const QRect cell = gallery->cellRect(i);
                QTest::mouseMove(gallery, cell.center());
                QVERIFY(QTest::qWaitFor([gallery, i] { return gallery->lit() == i; },
                                        testwait::FarAboveLoadMs));
                if (i == entries.first())
                    candidate::saveShot(menu->parentWidget() ? menu->parentWidget()->window()
                                                             : menu,
                                        QStringLiteral("context-gallery-lit"), menu);
                const QImage shown = inPoints(gallery->grab());
                QVERIFY2(pixelsOf(shown, cell, HoverFill) > cell.width() * cell.height() / 5,
                         qPrintable(QStringLiteral("%1 is not lit").arg(gallery->caption(i))));
                QVERIFY(pixelsOf(shown, cell, HoverLine) > cell.width());
                int ink = 0;
                const QRect name = cell.adjusted(0, cell.height() * 3 / 4, 0, 0);
                for (int y = name.top(); y <= name.bottom(); ++y)
                    for (int x = name.left(); x <= name.right(); ++x)
                        ink += isInk(shown.pixelColor(x, y)) ? 1 : 0;
                QVERIFY2(ink > 10, qPrintable(gallery->caption(i)));
                for (int k : entries)
                    if (k != i)
                        QCOMPARE(pixelsOf(shown, gallery->cellRect(k), HoverFill), 0);
                ++*looked;
            }
        });
        QVERIFY(*looked >= 2);
        return;
    }
    // The context menu runs its own loop: what it shows is looked at while
    // it is open, then it is closed without a pick.
    auto lit = std::make_shared<int>(-1);
    auto others = std::make_shared<int>(-1);
    menuHands.watchMenus([lit, others](QMenu *menu) {
        QList<QAction *> entries;
        for (QAction *a : menu->actions())
            if (a->isVisible() && !a->isSeparator() && !a->menu())
                entries << a;
        if (entries.size() < 2)
            return false;
        QAction *first = entries[0];
        QAction *second = entries[1];
        const QRect row = menu->actionGeometry(second);
        QTest::mouseMove(menu, row.center());
        if (!QTest::qWaitFor([menu, second] { return menu->activeAction() == second; },
                             testwait::FarAboveLoadMs))
            return false;
        candidate::saveShot(menu->parentWidget() ? menu->parentWidget()->window() : menu,
                            QStringLiteral("context-menu-lit"), menu);
        const QImage shown = inPoints(menu->grab());
        *lit = pixelsOf(shown, row, HoverFill);
        *others = pixelsOf(shown, menu->actionGeometry(first), HoverFill);
        menu->close();
        return true;
    });
    hands.clickAt(hands.centreOf(m_form->Label1), Qt::RightButton);
    menuHands.stopMenuPick();
    QVERIFY2(*lit > 0, "the entry under the pointer is not lit");
    QCOMPARE(*others, 0);
}

// A drawn context menu parts its groups with a thin line, as the editor's
// do: no gap between two entries' captions is as tall as an entry's row,
// which would read as an entry without a caption.
void TstEditorPanels::drawnMenusHaveNoBlankRow()
{
    using namespace samplebank;
    BankBuilder b;
    addSampleQuestions(b);
    int menus = 0;
    QStringList wrong;
    for (auto it = b.pictures().constBegin(); it != b.pictures().constEnd(); ++it) {
        const Scene *scene = b.scene(it.key());
        if (!scene)
            continue;
        for (const Mark &m : scene->marks) {
            if (m.kind != Mark::Menu || !m.text.contains(QStringLiteral("|-|")))
                continue;
            ++menus;
            const QImage shown = art::screen(*scene);
            // the rows holding ink of a caption
            QList<int> inked;
            for (int y = m.px.top() + 2; y < m.px.bottom() - 1; ++y)
                for (int x = m.px.left() + 20; x < m.px.right() - 20; ++x)
                    if (isInk(shown.pixelColor(x, y))) {
                        inked << y;
                        break;
                    }
            for (int i = 1; i < inked.size(); ++i)
                if (inked[i] - inked[i - 1] - 1 >= 24)
                    wrong << QString("screen %1: a blank band of %2 pixels at y %3 in %4")
                                 .arg(it.key())
                                 .arg(inked[i] - inked[i - 1] - 1)
                                 .arg(inked[i - 1] + 1)
                                 .arg(m.text);
        }
    }
    for (const QString &w : wrong)
        qWarning("%s", qPrintable(w));
    QVERIFY(menus >= 2);
    QVERIFY(wrong.isEmpty());
}

// A gallery drawn without words (the shadow presets the 预设 button drops
// down in the shape format dialog, u2q08) lights the cell under the pointer
// and names it beside the pointer, as the editor's tip does: every cell
// alike, the step's answer (under its target) and the others, and nothing
// off the cells.
void TstEditorPanels::galleryCellsLightAndSayTheirNames()
{
    openStep(2, 8, 3);
    if (QTest::currentTestFailed())
        return;
    candidate::Candidate hands(m_form);
    hands.lookAtScreen();
    const QRect gallery = inWindow(m_form->Image[2]);
    QVERIFY(m_form->Image[2]->isVisible());
    struct Cell
    {
        int group;
        int index;
        const char16_t *name;
    };
    // the editor's names: 无阴影 alone, then 外部 and 内部 row by row
    const Cell cells[] = {{0, 0, u"无阴影"},    {1, 0, u"右下斜偏移"}, {1, 1, u"向下偏移"},
                          {1, 4, u"居中偏移"},  {1, 8, u"左上斜偏移"}, {2, 0, u"内部左上角"},
                          {2, 8, u"内部右下角"}};
    const auto onWindow = [&gallery](const Cell &c) {
        return samplebank::art::shadowPresetCell(c.group, c.index).translated(gallery.topLeft());
    };
    const QImage unlit = screen();
    for (const Cell &c : cells) {
        const QString name = QString::fromUtf16(c.name);
        const QRect cell = onWindow(c);
        hands.hoverAt(cell.center());
        hands.lookAtScreen();
        if (c.group == 1 && c.index == 0)
            candidate::saveShot(m_form, QStringLiteral("shadow-preset-lit"));
        const QImage shown = screen();
        QVERIFY2(pixelsOf(shown, cell.adjusted(-1, -1, 1, 1), HoverLine, 24) > cell.width(),
                 qPrintable(name + QStringLiteral(" has no frame")));
        QVERIFY2(changedPixels(unlit, shown, cell.adjusted(3, 3, -3, -5)) == 0,
                 qPrintable(name + QStringLiteral(" is covered")));
        for (const Cell &other : cells)
            if (&other != &c)
                QCOMPARE(pixelsOf(shown, onWindow(other), HoverLine, 24), 0);
        // its name stands by the pointer, in the window, clear of the cell
        const QLabel *tip = m_form->drawnCellName;
        QVERIFY2(tip->isVisible(), qPrintable(name + QStringLiteral(" is not named")));
        QCOMPARE(tip->text(), name);
        const QRect tipAt = inWindow(tip);
        QVERIFY(m_form->rect().contains(tipAt));
        QVERIFY(!tipAt.intersects(cell.adjusted(0, 0, 0, -4)));
        QVERIFY2(pixelsOf(shown, tipAt, QColor(0x3c, 0x3c, 0x3c), 40) > 10,
                 "the name is not drawn");
    }
    // off the cells (a group's caption), and off the gallery, nothing is lit
    // or named
    for (const QPoint &off :
         {gallery.topLeft() + QPoint(gallery.width() / 2, 8), gallery.topLeft() - QPoint(30, 30)}) {
        hands.hoverAt(off);
        hands.lookAtScreen();
        QCOMPARE(pixelsOf(screen(), gallery, HoverLine, 24), 0);
        QVERIFY(!m_form->drawnCellName->isVisible());
    }
}

void TstEditorPanels::drawnGalleryCellsKeepTheirMiniatures_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("step");
    // galleries of pictures laid over the screen: the shadow presets, the
    // picture's 颜色 and 艺术效果 (each cell the picture as it would turn out)
    QTest::newRow("u2q08 预设") << 2 << 8 << 3;
    QTest::newRow("u11q04 颜色") << 11 << 4 << 2;
    QTest::newRow("u11q05 艺术效果") << 11 << 5 << 2;
}

// Under the pointer a gallery's cell is framed, as the editor frames it,
// and its miniature stays in full view: what the cell shows is the reason to
// point at it.
void TstEditorPanels::drawnGalleryCellsKeepTheirMiniatures()
{
    QFETCH(int, unit);
    QFETCH(int, number);
    QFETCH(int, step);
    openStep(unit, number, step);
    if (QTest::currentTestFailed())
        return;
    candidate::Candidate hands(m_form);
    hands.lookAtScreen();
    const PictureBox *box = nullptr;
    for (const PictureBox *b : {m_form->Image[2], m_form->Image[3]})
        if (b->isVisible() && !b->namedCells().isEmpty())
            box = b;
    QVERIFY2(box, "no drawn gallery is open");
    const QPoint corner = inWindow(box).topLeft();
    const QImage unlit = screen();
    const QList<picturefile::NamedCell> cells = box->namedCells();
    for (const picturefile::NamedCell &c : cells) {
        const QRect cell = c.rect.translated(corner);
        hands.hoverAt(cell.center());
        hands.lookAtScreen();
        if (c.rect == cells.value(1).rect)
            candidate::saveShot(m_form, QStringLiteral("drawn-gallery-lit-u%1q%2").arg(unit).arg(number));
        const QImage shown = screen();
        QVERIFY2(pixelsOf(shown, cell, HoverLine, 24) > cell.width(),
                 qPrintable(c.name + QStringLiteral(" has no frame")));
        // the tip stands under the pointer, over the cell's lower edge at most
        QVERIFY2(changedPixels(unlit, shown, cell.adjusted(3, 3, -3, -5)) == 0,
                 qPrintable(c.name + QStringLiteral(" is covered")));
        QCOMPARE(pixelsOf(shown, cell, HoverFill, 3), pixelsOf(unlit, cell, HoverFill, 3));
    }
}

void TstEditorPanels::aSubMenuWithPicturesIsAGallery_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("cascade");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<bool>("pictures");
    // the miniature's 版式, whose entries the bank gives pictures (u0q04),
    // unless one of them does not read; the body text's 项目符号 and 编号,
    // whose entries have none
    QTest::newRow("版式") << 0 << 4 << QStringLiteral("版式") << false << true;
    QTest::newRow("版式, a picture broken") << 0 << 4 << QStringLiteral("版式") << true << false;
    int cut = 0;
    for (const samplebank::BankQuestion &q : bank().questions()) {
        if (q.unit == 3)
            ++cut;
        if (q.unit == 3 && q.family == u"keystroke or context menu (R reference)")
            break;
    }
    QTest::newRow("项目符号") << 3 << cut << QStringLiteral("项目符号") << false << false;
    QTest::newRow("编号") << 3 << cut << QStringLiteral("编号") << false << false;
}

// A sub-menu whose entries have pictures shows the editor's gallery: a
// picture of its own for every entry, with the entry's name under it, and
// no word list; a sub-menu without pictures stays a list of its words.
void TstEditorPanels::aSubMenuWithPicturesIsAGallery()
{
    QFETCH(int, unit);
    QFETCH(int, number);
    QFETCH(QString, cascade);
    QFETCH(bool, broken);
    QFETCH(bool, pictures);
    openStep(unit, number, 1);
    if (QTest::currentTestFailed())
        return;
    const QStringList entries = subMenuEntries(cascade);
    QVERIFY(entries.size() >= 2);
    // The installation's files may be the build's: one is replaced, never
    // written into, and put back after.
    QString picture;
    QByteArray kept;
    const auto restore = qScopeGuard([&] {
        if (picture.isEmpty())
            return;
        QFile back(replaceable(picture));
        if (back.open(QIODevice::WriteOnly))
            back.write(kept);
    });
    if (broken) {
        const int code = menufile::rightClickMenuCode(m_form->record().line());
        picture = datapath::resolve(m_form->ToolPicDir +
                                    menufile::entryPictureName(menufile::blockOf(code),
                                                               menufile::groupDigit(code),
                                                               menufile::positionDigit(code), 1) +
                                    m_form->PicExt);
        QFile file(picture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        kept = file.readAll();
        file.close();
        QFile damaged(replaceable(picture));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a picture");
    }
    auto looked = std::make_shared<bool>(false);
    inSubMenu(cascade, [&](QMenu *menu) {
        QStringList words;
        for (QAction *a : menu->actions())
            if (a->isVisible() && !a->isSeparator() && !menu->actionGeometry(a).isEmpty() &&
                !a->text().isEmpty())
                words << a->text();
        auto *gallery = menu->findChild<MenuGallery *>();
        const bool shown = gallery && gallery->isVisible();
        *looked = true;
        if (!pictures) {
            QVERIFY(!shown);
            QStringList expected = entries;
            expected.removeAll(QStringLiteral("-"));
            QCOMPARE(words, expected);
            return;
        }
        QVERIFY(shown);
        QVERIFY2(words.isEmpty(), qPrintable(words.join(u'|')));
        candidate::saveShot(menu, QStringLiteral("context-gallery"), menu);
        const QImage image = inPoints(gallery->grab());
        QSet<QByteArray> seen;
        QList<QRect> cells;
        for (int i = 0; i < entries.size(); ++i) {
            const QRect cell = gallery->cellRect(i);
            QVERIFY2(!cell.isEmpty(), qPrintable(entries[i]));
            QVERIFY(gallery->rect().contains(cell));
            for (const QRect &other : cells)
                QVERIFY(!other.intersects(cell));
            cells << cell;
            QCOMPARE(gallery->caption(i), entries[i]);
            // its picture above: a slide of several colours, unlike any
            // other entry's
            const QImage picture = image.copy(cell.adjusted(0, 0, 0, -cell.height() * 2 / 5));
            QSet<QRgb> colours;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    colours.insert(picture.pixel(x, y));
            QVERIFY2(colours.size() >= 3, qPrintable(entries[i]));
            seen.insert(QByteArray(reinterpret_cast<const char *>(picture.constBits()),
                                   picture.sizeInBytes()));
            // its name below
            int ink = 0;
            const QRect name = cell.adjusted(0, cell.height() * 3 / 4, 0, 0);
            for (int y = name.top(); y <= name.bottom(); ++y)
                for (int x = name.left(); x <= name.right(); ++x)
                    ink += isInk(image.pixelColor(x, y)) ? 1 : 0;
            QVERIFY2(ink > 10, qPrintable(entries[i]));
        }
        QCOMPARE(seen.size(), entries.size());
    });
    QVERIFY(*looked);
}

void TstEditorPanels::aPictureOfTheGalleryIsItsEntrysPick_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("answers");
    QTest::newRow("空白 answers") << QStringLiteral("空白") << true;
    QTest::newRow("仅标题 does not") << QStringLiteral("仅标题") << false;
    QTest::newRow("标题幻灯片 does not") << QStringLiteral("标题幻灯片") << false;
}

// A click on a picture of the gallery is the pick of its entry: 空白's
// answers u0q04, any other leaves the step as it was; the menu closes
// either way.
void TstEditorPanels::aPictureOfTheGalleryIsItsEntrysPick()
{
    QFETCH(QString, entry);
    QFETCH(bool, answers);
    openStep(0, 4, 1);
    if (QTest::currentTestFailed())
        return;
    auto clicked = std::make_shared<bool>(false);
    inSubMenu(QStringLiteral("版式"), [entry, clicked](QMenu *menu) {
        auto *gallery = menu->findChild<MenuGallery *>();
        QVERIFY(gallery && gallery->isVisible());
        for (int i = 0; i <= menufile::MaxEntries; ++i) {
            const QRect cell = gallery->cellRect(i);
            if (cell.isEmpty() || gallery->caption(i) != entry)
                continue;
            // on the picture, the upper part of the cell
            const QPoint at(cell.center().x(), cell.top() + cell.height() / 3);
            QTest::mouseMove(gallery, at);
            QTest::mouseClick(gallery, Qt::LeftButton, {}, at);
            *clicked = true;
            QVERIFY(!menu->isVisible());
            return;
        }
    });
    QVERIFY(*clicked);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(app().ex.CurStep, answers ? 2 : 1);
}

QTEST_MAIN(TstEditorPanels)
#include "tst_editorpanels.moc"
