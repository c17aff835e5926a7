// The drawn context menu and sub-menu of the demonstration window: built from
// labels, lines and frames at the pointer out of the menu file's group, with
// the pointer's travel to the expected entry.

#include "demo/frmyanshi.h"

#include "common/appstate.h"
#include "common/gbk.h"
#include "common/picturebox.h"
#include "common/textrules.h"
#include "demo/drawn.h"
#include "judge/menufile.h"
#include "judge/menugallery.h"
#include "layout/pointertravel.h"

#include <QMenu>

using textrules::Mid;
using textrules::ValInt;

namespace {

// The list (or cascading entry) and the entry of the expected pick, named by
// the code of the menu the right-click opens.
int menuPosition(const QString &record)
{
    return menufile::positionDigit(menufile::rightClickMenuCode(record));
}

int menuItem(const QString &record)
{
    return menufile::itemDigit(menufile::rightClickMenuCode(record));
}

int nearest(double v)
{
    return int(travel::wholeTwip(v).value_or(0));
}

// The lines of a menu group from the top of the menu down, and the position
// each one fills: a cascading entry (its sub-menu's list stands on the next
// line) or a plain list of entries.
struct MenuLine
{
    int line;
    int position;
    bool cascade;
};
constexpr MenuLine kMenuLines[] = {{1, 1, true},  {3, 2, false}, {4, 3, true},
                                   {6, 4, false}, {7, 5, true},  {9, 6, false},
                                   {10, 7, true}, {12, 8, true}, {14, 9, false}};

// The group line that lists the sub-menu of a cascading position, or -1.
int subMenuLine(int position)
{
    for (const MenuLine &m : kMenuLines) {
        if (m.cascade && m.position == position)
            return m.line + 1;
    }
    return -1;
}

// The width in twips of the pop-up menu the simulated window shows for this
// menu, as the window fills its own: captions, separators, a sub-menu for
// each cascading entry.
double windowMenuWidth(const menufile::ContextMenuLayout &menu)
{
    QMenu probe;
    for (const menufile::CascadeEntry &c : menu.mains) {
        if (c.present)
            probe.addMenu(c.caption);
    }
    for (const menufile::MenuList &list : menu.inde) {
        if (!list.present)
            continue;
        for (const QString &entry : list.entries) {
            if (menufile::MenuList::isSeparator(entry))
                probe.addSeparator();
            else
                probe.addAction(entry);
        }
    }
    return twips::fromPixelsX(probe.sizeHint().width());
}

} // namespace

// The menu a right-click on the target opens in the simulated window, whose
// code names the block, the group and the entry the window's judge expects.
int FrmYanShi::chooseMenuGroup(int *block)
{
    StepCode = menufile::rightClickMenuCode(CurStepRecord);
    *block = menufile::blockOf(StepCode);
    MenuGroup = menufile::groupDigit(StepCode);
    return MenuGroup;
}

QStringList FrmYanShi::readMenuGroup(int block)
{
    QStringList fileLines;
    if (!gbk::readLines(menufile::menuFilePath(app().cfg.ProgramDir), filelimits::Kind::MenuFile,
                        &fileLines))
        fileLines.clear();
    const int first =
        (MenuGroup - 1) * menufile::GroupLines + (block - 1) * menufile::BlockLines + 1;
    return menufile::linesFrom(fileLines, first);
}

void FrmYanShi::drawEntries(const QString &list, DemoLabel *const *labels, LineShape *const *lines,
                            int lineCount, double left, int *nextTop, int *widest, int *separators)
{
    const menufile::MenuList entries = menufile::splitItemLine(list);
    for (int i = 0; i < int(entries.entries.size()); ++i) {
        const QString &entry = entries.entries.at(i);
        if (menufile::MenuList::isSeparator(entry)) {
            // A separator keeps its 135 twips even when no line is left for it.
            if (*separators < lineCount) {
                LineShape *l = lines[*separators];
                l->setLine(left + 60, *nextTop, l->X2, *nextTop);
                l->show();
            }
            *nextTop += 135;
            *separators += 1;
            continue;
        }
        DemoLabel *label = labels[i];
        label->setMenuCaption(entry);
        label->show();
        m_geo.setRect(label, {left + 300, double(*nextTop), 0, 180});
        m_geo.setWidth(label, twips::fromPixelsX(label->sizeHint().width()));
        *widest = qMax(*widest, nearest(m_geo.width(label)));
        *nextTop += 270;
    }
}

void FrmYanShi::RightKeyMenu()
{
    if (!app().ex.YanShiMode)
        return;
    int block = 0;
    chooseMenuGroup(&block);
    const QStringList group = readMenuGroup(block);

    LRightMMenu->show();
    ShapeRMain->show();
    const double left = PointerX;
    const double top = PointerY;
    m_geo.move(LRightMMenu, left, top);
    m_geo.move(ShapeRMain, left, top);
    int separators = 0;
    int nextTop = nearest(top + 90);
    int widest = 0;

    // Down the menu; a "0" line is absent.
    for (const MenuLine &m : kMenuLines) {
        const QString text = group.value(m.line);
        if (text == QLatin1String("0"))
            continue;
        if (m.cascade) {
            const int cascade = m.position;
            DemoLabel *label = LRMJL[cascade];
            label->setMenuCaption(text);
            label->show();
            m_geo.setRect(label, {left + 300, double(nextTop), 0, 180});
            m_geo.setWidth(label, twips::fromPixelsX(label->sizeHint().width()));
            ImgJLSanjiao[cascade]->show();
            m_geo.setTop(ImgJLSanjiao[cascade], nextTop + 30);
            // A cascading entry's caption keeps clear of its arrow.
            widest = qMax(widest, nearest(m_geo.width(label)));
            nextTop += 270;
            continue;
        }
        drawEntries(text, LRM[m.position].data(), LRFGX.data(), int(LRFGX.size()), left, &nextTop,
                    &widest, &separators);
    }

    // As wide as the simulated window's own menu of these entries, at least.
    const double width = qMax(double(widest + 690), windowMenuWidth(menufile::buildMenu(group)));
    const double height = nextTop - top;
    m_geo.resize(LRightMMenu, width, height);
    m_geo.resize(ShapeRMain, width, height);
    for (int k : CascadePositions)
        m_geo.setLeft(ImgJLSanjiao[k], left + width - 180);
    for (LineShape *l : LRFGX)
        l->setLine(l->X1, l->Y1, l->X1 + width - 120, l->Y2);

    // Kept on the window: a menu whose right edge comes within its own width
    // of the window's edge opens to the left of the pointer; one that comes
    // near the bottom is lifted to end 600 twips above it.
    QList<QWidget *> parts = {LRightMMenu, ShapeRMain};
    for (int k : ListPositions)
        for (DemoLabel *l : LRM[k])
            parts << l;
    for (int k : CascadePositions)
        parts << LRMJL[k] << ImgJLSanjiao[k];
    const double windowWidth = m_geo.width(Screen);
    const double windowHeight = m_geo.height(Screen);
    if (left + width >= windowWidth - width) {
        for (QWidget *w : parts)
            m_geo.setLeft(w, m_geo.left(w) - width);
        for (LineShape *l : LRFGX)
            l->setLine(l->X1 - width, l->Y1, l->X2 - width, l->Y2);
    }
    const double menuTop = m_geo.top(LRightMMenu);
    if (menuTop + height >= windowHeight - 300 * app().cfg.ScaleY) {
        const double d = (menuTop + height) - (windowHeight - 600 * app().cfg.ScaleY);
        for (QWidget *w : parts)
            m_geo.setTop(w, m_geo.top(w) - d);
        for (LineShape *l : LRFGX)
            l->setLine(l->X1, l->Y1 - d, l->X2, l->Y2 - d);
    }

    // To the expected entry.
    const int position = menuPosition(CurStepRecord);
    const int item = menuItem(CurStepRecord);
    QWidget *target = nullptr;
    if (isListPosition(position))
        target = LRM[position][item];
    else if (isCascadePosition(position))
        target = LRMJL[position];
    std::int32_t tx = TargetX;
    std::int32_t ty = TargetY;
    if (target) {
        tx = centreX(m_geo.rect(target));
        ty = centreY(m_geo.rect(target));
    }
    const double scaleY = app().cfg.ScaleY;
    m_geo.setRect(Shape1, {m_geo.left(LRightMMenu), ty - 135 * scaleY, m_geo.width(LRightMMenu),
                           270 * scaleY});
    aimAt(tx, ty);
    TimerRM.switchOn();
}

void FrmYanShi::TimerRM_Timer()
{
    if (!travelAndDraw())
        return;
    const int position = menuPosition(CurStepRecord);
    emit pointerArrived(QStringLiteral("TimerRM"));
    if (isListPosition(position)) {
        actText(DemoAction::MenuEntry, LRM[position][menuItem(CurStepRecord)]->caption());
        startFlash();
        TimerRM.switchOff();
        doNext();
    } else {
        if (isCascadePosition(position))
            actText(DemoAction::SubMenu, LRMJL[position]->caption());
        TimerRM.switchOff();
        RightKeySub();
    }
    TimerRM.switchOff();
}

void FrmYanShi::RightKeySub()
{
    if (!app().ex.YanShiMode)
        return;
    int block = 0;
    chooseMenuGroup(&block);
    const int position = menuPosition(CurStepRecord);

    LRightSub->show();
    ShapeRSUB->show();
    const double left = m_geo.left(LRightMMenu) + m_geo.width(LRightMMenu) - 60;
    m_geo.setLeft(LRightSub, left);
    // Level with the cascading entry; without one the old place stays.
    if (isCascadePosition(position))
        m_geo.setTop(LRightSub, m_geo.top(LRMJL[position]));
    const double top = m_geo.top(LRightSub);
    m_geo.move(ShapeRSUB, left, top);

    const QStringList group = readMenuGroup(block);
    int nextTop = nearest(top + 135);
    int widest = 0;
    int separators = 0;
    const int listLine = subMenuLine(position);
    const QString list = listLine >= 0 ? group.value(listLine) : QString();
    const QList<MenuGallery::Entry> pictures =
        listLine >= 0 ? MenuGallery::entriesWithPictures(menufile::splitItemLine(list), ToolPicDir,
                                                         PicExt, block, MenuGroup, position)
                      : QList<MenuGallery::Entry>();
    if (!pictures.isEmpty()) {
        showSubMenuGallery(pictures, left, top);
        return;
    }
    drawEntries(list, LRS.data(), LRSFgx.data(), int(LRSFgx.size()), left, &nextTop, &widest,
                &separators);

    // The sub-menu alone: its list as the only one of a menu.
    menufile::ContextMenuLayout subMenu;
    subMenu.inde[0] = menufile::splitItemLine(list);
    const double width = qMax(double(widest + 690), windowMenuWidth(subMenu));
    const double height = nextTop - top;
    m_geo.resize(LRightSub, width, height);
    m_geo.resize(ShapeRSUB, width, height);
    for (LineShape *l : LRSFgx)
        l->setLine(l->X1, l->Y1, l->X1 + width - 120, l->Y2);

    const int item = menuItem(CurStepRecord);
    const TwipsRect target = m_geo.rect(LRS[item]);
    const std::int32_t tx = centreX(target);
    const std::int32_t ty = centreY(target);
    m_geo.setRect(Shape1, {left, target.top - 60, width, 285});
    aimAt(tx, ty);
    TimerRS.switchOn();
}

// The sub-menu the window shows as a gallery, shown alike in a frame of
// the menu's edge; the pointer goes to the picture of the expected entry.
void FrmYanShi::showSubMenuGallery(const QList<MenuGallery::Entry> &entries, double left,
                                   double top)
{
    subMenuGallery->setEntries(entries, app().cfg.ScaleY);
    const double edgeX = twips::fromPixelsX(1);
    const double edgeY = twips::fromPixelsY(1);
    const QSize size = subMenuGallery->sizeHint();
    const TwipsRect gallery = {left + edgeX, top + edgeY, twips::fromPixelsX(size.width()),
                               twips::fromPixelsY(size.height())};
    m_geo.setRect(subMenuGallery, gallery);
    subMenuGallery->show();
    const TwipsRect frame = {left, top, gallery.width + 2 * edgeX, gallery.height + 2 * edgeY};
    m_geo.setRect(LRightSub, frame);
    m_geo.setRect(ShapeRSUB, frame);
    // What the replay says it picked reads the entry's caption.
    for (const MenuGallery::Entry &e : entries)
        LRS[e.index]->setMenuCaption(e.caption);

    const TwipsRect target = subMenuGalleryCell(menuItem(CurStepRecord));
    m_geo.setRect(Shape1, target);
    aimAt(centreX(target), centreY(target));
    TimerRS.switchOn();
}

TwipsRect FrmYanShi::subMenuGalleryCell(int index) const
{
    const TwipsRect gallery = m_geo.rect(subMenuGallery);
    const QRect cell = subMenuGallery->cellRect(index);
    return {gallery.left + twips::fromPixelsX(cell.left()),
            gallery.top + twips::fromPixelsY(cell.top()), twips::fromPixelsX(cell.width()),
            twips::fromPixelsY(cell.height())};
}

void FrmYanShi::TimerRS_Timer()
{
    const bool arrived = travelAndDraw();
    if (!subMenuGallery->isHidden()) {
        // Its cell under the drawn pointer lights, as under the candidate's.
        const TwipsRect g = m_geo.rect(subMenuGallery);
        subMenuGallery->setLit(subMenuGallery->entryAt(
            QPoint(twips::toPixelsX(PointerX - g.left), twips::toPixelsY(PointerY - g.top))));
    }
    if (!arrived)
        return;
    clickOnArrival(TimerRS, QStringLiteral("TimerRS"));
    actText(DemoAction::MenuEntry, LRS[menuItem(CurStepRecord)]->caption());
    doNext();
}
