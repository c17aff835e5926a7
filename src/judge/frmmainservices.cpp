// The judges of FrmMain that other parts of the window call by name: the
// context menu built from the menu file and its item judges, the list pick
// and the red hint frames.

#include "common/appstate.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "engine/frmmain.h"
#include "judge/dialogjudge.h"
#include "judge/hintframes.h"
#include "judge/menufile.h"
#include "judge/menugallery.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QWidgetAction>

void FrmMain::systemMenu()
{
    // Every item is hidden first, because fill below only ever shows items: without this reset the
    // entries of an earlier step's menu would stay visible.
    for (int n = 1; n <= 5; ++n) {
        for (QAction *a : sVemoSub[n])
            a->setVisible(false);
        sVemoMain[n]->menuAction()->setVisible(false);
        subMenuGalleryAction[n]->setVisible(false);
    }
    for (int n = 1; n <= 4; ++n) {
        for (QAction *a : sVemoInde[n])
            a->setVisible(false);
    }

    // The block of the step's menu code and the current MenuGroup choose the group of lines read
    // from the menu file under ProgramDir.
    const int code = menufile::menuCode(app().ex.CurStepRecord);
    StepCode = code;
    const QStringList group = menufile::readGroup(menufile::menuFilePath(app().cfg.ProgramDir),
                                                  menufile::blockOf(code), MenuGroup);
    const menufile::ContextMenuLayout menu = menufile::buildMenu(group);

    // Entry i goes to item i, so a pick's index matches the entry's place in the list; an absent
    // list leaves its items hidden, and entries past MaxEntries are dropped.
    const auto fill = [](std::array<QAction *, 11> &items, const menufile::MenuList &list) {
        if (!list.present)
            return;
        for (int i = 0; i < list.entries.size() && i < menufile::MaxEntries; ++i) {
            const QString &entry = list.entries.at(i);
            // A separator draws its text too: it keeps none.
            const bool separator = menufile::MenuList::isSeparator(entry);
            items[i]->setSeparator(separator);
            items[i]->setText(separator ? QString() : entry);
            items[i]->setVisible(true);
        }
    };
    for (int n = 1; n <= 4; ++n)
        fill(sVemoInde[n], menu.inde[n - 1]);
    // Cascade n (1..5) takes mains[n - 1] and SubPosition[n - 1]; an absent cascade keeps its
    // title item and sub-items hidden.
    for (int n = 1; n <= 5; ++n) {
        const menufile::CascadeEntry &main = menu.mains[n - 1];
        if (!main.present)
            continue;
        sVemoMain[n]->setTitle(main.caption);
        sVemoMain[n]->menuAction()->setVisible(true);
        fill(sVemoSub[n], main.list);
        const QList<MenuGallery::Entry> pictures =
            MenuGallery::entriesWithPictures(main.list, ToolPicDir, PicExt, menufile::blockOf(code),
                                             MenuGroup, menufile::SubPosition[n - 1]);
        // When the entries have pictures, the gallery is shown in place of the text items, which
        // stay filled but hidden so that subMenuGallery_Picked can trigger the one at the same
        // index.
        if (pictures.isEmpty())
            continue;
        subMenuGallery[n]->setEntries(pictures, app().cfg.ScaleY);
        for (QAction *a : sVemoSub[n])
            a->setVisible(false);
        subMenuGalleryAction[n]->setVisible(true);
    }
}

namespace {

// Re-reads the menu code from the current record and sets StepCode before asking pickMatches with
// the menu's position and the item index; a pick that doesn't match leaves the step as it is.
void judgeMenuItem(FrmMain *form, int position, int index)
{
    const int code = menufile::menuCode(app().ex.CurStepRecord);
    form->StepCode = code;
    if (menufile::pickMatches(code, form->MenuGroup, position, index))
        form->doNext();
}

} // namespace

void FrmMain::sVemoSub_Click(int menu, int Index)
{
    if (menu >= 1 && menu <= 5)
        judgeMenuItem(this, menufile::SubPosition[menu - 1], Index);
}

// Index 0..10 matches the eleven items of each cascade; anything else is ignored before a menu is
// touched.
void FrmMain::subMenuGallery_Picked(int menu, int Index)
{
    if (menu < 1 || menu > 5 || Index < 0 || Index > 10)
        return;
    // The menus close as they do on a picked entry, then its judge runs.
    sVemoMain[menu]->hide();
    wm100->hide();
    sVemoSub[menu][Index]->trigger();
}

void FrmMain::sVemoInde_Click(int menu, int Index)
{
    if (menu >= 1 && menu <= 4)
        judgeMenuItem(this, menufile::IndePosition[menu - 1], Index);
}

// With no current item the caption is cleared and currentRow (-1 in QListWidget) is what
// listPickMatches judges; only a matching pick hides the list and its four side pictures, clears
// the caption and advances.
void FrmMain::LstLA_Click()
{
    const QListWidgetItem *item = LstLA->currentItem();
    LblXXK[0]->setCaption(item ? item->text() : QString());
    if (!judge::listPickMatches(LstLA->currentRow(), app().ex.CurStepRecord))
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{LstLA, PicLeft, PicRight, PicTop, PicBottom})
        w->hide();
    LblXXK[0]->setCaption(QString());
    doNext();
}

void FrmMain::TimerDisFK_Timer()
{
    // All four frames are hidden first, so a frame that no placement names stays hidden; each
    // placed frame is then shown only while LHelp is.
    ShapeMenu->hide();
    ShapeMenu2->hide();
    Shape1J->hide();
    hoverItemFrame->hide();
    const bool shown = !LHelp->isHidden();
    // A pop-up that opens on pointing opens at the corner of Image6 or of
    // the second target, whichever the step shows.
    const TwipsRect image6 = rectOf(Image6);
    const TwipsRect label4 = rectOf(Label4);
    // Label4 counts as an anchor only when it is bigger than 1 by 1 twip; Image6 wins when both
    // qualify.
    const bool onImage6 = !Image6->isHidden() && Image6->hasPicture();
    const bool onLabel4 = !Label4->isHidden() && label4.width > 1 && label4.height > 1;
    for (const judge::FramePlacement &p :
         judge::hintFramePlacements(app().ex.CurStepRecord, RibbonTab, ToolId)) {
        // The answer's frames are red, those of a second way magenta.
        const QColor colour = p.secondWay ? QColor(255, 0, 255) : QColor(255, 0, 0);
        if (p.frame == judge::HintFrame::HoverItem) {
            // The item's rectangle is relative to the panel, so it is moved by the anchor's
            // corner: an item at (200, 300) on Image6 at (1000, 2000) is framed from (1200, 2300),
            // less the top strip frameAround takes off.
            const TwipsRect item = judge::popupItemRect(p.tool, p.target, OpenToolIndex);
            if (item.width <= 0 || (!onImage6 && !onLabel4))
                continue;
            const TwipsRect &at = onImage6 ? image6 : label4;
            setRectOf(hoverItemFrame, judge::frameAround({at.left + item.left, at.top + item.top,
                                                          item.width, item.height}));
            hoverItemFrame->setBorderColor(colour);
            hoverItemFrame->setVisible(shown);
            continue;
        }
        FrameShape *frame = p.frame == judge::HintFrame::ShapeMenu    ? ShapeMenu
                            : p.frame == judge::HintFrame::ShapeMenu2 ? ShapeMenu2
                                                                      : Shape1J;
        // A number that names no control leaves the frame where it was.
        QWidget *target = nullptr;
        // Lbl1J is indexed 1..173 and LblZHU 0..96; a frame whose target is out of range is still
        // shown where it stood.
        if (p.frame == judge::HintFrame::Shape1J) {
            if (p.target >= 1 && p.target <= 173)
                target = Lbl1J[p.target];
            Shape1J->setBorderColor(colour);
        } else if (p.target >= 0 && p.target <= 96) {
            target = LblZHU[p.target];
        }
        if (target)
            setRectOf(frame, judge::frameAround(rectOf(target)));
        frame->setVisible(shown);
    }
    // One pass per start: the timer is switched off once the frames are placed.
    TimerDisFK.switchOff();
}
