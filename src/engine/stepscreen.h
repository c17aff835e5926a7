#pragma once

#include "common/twipsmodel.h"
#include "engine/steprecord.h"

#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class FrameShape;
class HotSpot;
class PictureBox;
class QEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QWidget;

// The screen of one step as both editor windows lay it out: the simulated
// window, where the candidate answers, and the demonstration window, which
// replays the answer. Each window keeps its own controls and fields; the
// routines here place them from the step record the same way in both, and
// take the window as a flavour where the two differ.
namespace stepscreen {

enum class Window { Simulated, Demonstration };

// The controls a step's set-up places; each window lends its own.
struct Controls
{
    TwipsModel *geo = nullptr;
    std::array<PictureBox *, 7> Image{}; // Image[1]..Image[6]
    PictureBox *ImgElse = nullptr;
    PictureBox *PicMenu = nullptr;
    HotSpot *Label1 = nullptr;
    HotSpot *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QListWidget *LstLA = nullptr;
    PictureBox *PicLeft = nullptr;
    PictureBox *PicRight = nullptr;
    PictureBox *PicTop = nullptr;
    PictureBox *PicBottom = nullptr;
    QLabel *LHelp = nullptr;
    std::array<HotSpot *, 14> LblXXK{};
    FrameShape *Shape1 = nullptr;
    FrameShape *Shape2 = nullptr;
    FrameShape *Shape4 = nullptr;
};

// The form fields a step's set-up writes, under the same names in both
// windows.
struct Fields
{
    int StepCode = 0;
    int RibbonTab = 1;
    int HotWidth = 0;
    int HotHeight = 0;
    // The step has a target to click (its record gives one).
    bool HasTarget = false;
    // The dialog's page in front is the expected tab's (or the step has no
    // dialog tabs): the target, not the tab, is what the frame marks.
    bool ExpectedTabInFront = true;
    int DragTargetX = 0;
    int DragTargetY = 0;
    QString HintText;
    QString XXKLine;
    int XXKTarget = 0;
    int XXKKind = 0;
    int XXKCount = 0;
    int XXKRows = 0;
    int XXKLeft = 0;
    int XXKTop = 0;
    QStringList StyleLines = QStringList(41); // entries 0..40
    QStringList TabLines = QStringList(21);   // entries 0..20
    QString PicExt;
    QString ToolPicDir;

    // The hint line's caption as set (line breaks "\r\n").
    QString hintCaption() const { return m_hintCaption; }

protected:
    friend void setHintCaption(Controls &c, Fields &f, const QString &text);
    QString m_hintCaption;
};

// The controls of a window that names them as both editor windows do; geo is
// the window's own geometry model.
template <class W> Controls controlsOf(W &w, TwipsModel &geo)
{
    Controls c;
    c.geo = &geo;
    c.Image = w.Image;
    c.ImgElse = w.ImgElse;
    c.PicMenu = w.PicMenu;
    c.Label1 = w.Label1;
    c.Label4 = w.Label4;
    c.Text1 = w.Text1;
    c.Text2 = w.Text2;
    c.LstLA = w.LstLA;
    c.PicLeft = w.PicLeft;
    c.PicRight = w.PicRight;
    c.PicTop = w.PicTop;
    c.PicBottom = w.PicBottom;
    c.LHelp = w.LHelp;
    c.LblXXK = w.LblXXK;
    c.Shape1 = w.Shape1;
    c.Shape2 = w.Shape2;
    c.Shape4 = w.Shape4;
    return c;
}

// The overlay pictures Image[1..6] on the screen, hidden until a step
// places them.
void createOverlays(QWidget *screen, std::array<PictureBox *, 7> &image);
// The same, with the window's names Image1..Image6 for them.
template <class W> void createOverlays(W &w, QWidget *screen)
{
    createOverlays(screen, w.Image);
    w.Image1 = w.Image[1];
    w.Image2 = w.Image[2];
    w.Image3 = w.Image[3];
    w.Image4 = w.Image[4];
    w.Image5 = w.Image[5];
    w.Image6 = w.Image[6];
}

// One of the four edges that frame the list of an "L" step: a hidden strip
// in the list's frame colour.
PictureBox *newListEdge(QWidget *screen);
template <class W> void createListEdges(W &w, QWidget *screen)
{
    w.PicLeft = newListEdge(screen);
    w.PicRight = newListEdge(screen);
    w.PicTop = newListEdge(screen);
    w.PicBottom = newListEdge(screen);
}

// The list as the editor's list boxes look: its rows evenly spaced at its
// font's height (whatever face an entry's characters come from), and its
// scroll bar a grey thumb on a light track between two arrow buttons, so
// that the thumb, not the track beside it, stands where the view stands in
// the list. The scroll bar's places are the window style's (where a click
// lands is where that style says). Both windows give it their list; a bank
// that draws a list in a dialog's picture draws it so, in these colours.
void styleList(QListWidget *list);
inline constexpr QRgb ListBarTrack = 0xfff0f0f0;
inline constexpr QRgb ListBarThumb = 0xffc2c2c2;
inline constexpr QRgb ListBarArrow = 0xff606060;

// The hint line's red bold text; each window gives it its yellow ground.
void styleHintLine(QLabel *hint);

// The second text box (Text2, typed into in a "0021" step). The set-up gives
// it no keyboard: the candidate clicks into it first, as into the editor's
// notes pane. Until then, while it is empty, it draws nothing, so that the
// screen's picture under it shows what the editor shows there (the pane's
// "单击此处添加备注"), not a blank box that looks ready for typing.
QLineEdit *newSecondBox(QWidget *screen);

// The window icon from the data folder; without the file the window keeps
// its own.
void loadWindowIcon(QWidget *window);
// What both windows' loads prepare for the step set-up: the picture folder
// and extension, the style and tab tables, and the scaled fonts of the hint
// line, the list and the dialog tabs.
void prepareLoad(Controls &c, Fields &f);

// A text box or the list hidden while it holds the focus gives it back to
// the window, so that the next keys still reach the window. True when the
// event was a hide.
bool focusBackOnHide(QWidget *window, QObject *watched, QEvent *event);

// Loads a picture file into a picture control; an auto-sized control takes
// the picture's size. An unchanged file the control already shows is not
// decoded again. False (picture unchanged) when it fails.
bool loadPictureInto(TwipsModel &geo, PictureBox *box, const QString &path, bool autoSize = true);

// Gives a hot spot the pointer a record names (cursor files from the
// program folder; a missing file keeps the custom pointer's old picture).
void applyPointer(HotSpot *spot, const PointerChoice &p);

// The hint line's caption, shown as plain text and sized to it.
void setHintCaption(Controls &c, Fields &f, const QString &text);

// Overlay pictures Image1..Image6 from their fields: "000000" (Image6: any
// zero number) hides the image, "888888" keeps its picture. load(k, id) loads
// a new picture into Image k.
void placeOverlays(Controls &c, const StepRecord &rec,
                   const std::function<void(int k, const QString &id)> &load);

// Text1's place from the record; false (Text1 and Text2 hidden) when the
// step has no text box.
bool placeTextBox(Controls &c, const StepRecord &rec);
// The initial text of the text box: the first alternative of its step text.
QString initialText(const StepRecord &rec);
// Alignment, font (its size too), style and colours of Text1 from the
// record's format field.
void applyTextFormat(Controls &c, const Fields &f, const StepRecord &rec);

// The hint line's place and text (a record without a hint position leaves
// both).
void setHintLine(Controls &c, Fields &f, const StepRecord &rec);

// Guided mode shows the hint line and the frames.
void showGuides(Controls &c, bool guided);

// The target hot spot Label1 and its red frame.
void placeTarget(Controls &c, Fields &f, const StepRecord &rec);

// The window's tab table: one tab strip a line, "A".."U".
constexpr int TabTableLines = 21;

// The entry (0..20) of the tab table a step's dialog tab field names by its
// letter "A".."U"; -1 when it names none of them.
int tabTableEntry(const StepRecord &rec);

// What the window's tables need of a file about to become one, empty when
// it has it: the text-style table its fonts (lines 1-10, a name from the
// second character) and colours (lines 11-30, three numbers 0-255 in
// characters 2-10); a tab table line a step uses its tab count and every
// field up to the back hot spot's (151 characters).
QString styleTableTrouble(const QStringList &lines);
QString tabLineTrouble(const QString &line);

// The dialog tab hot spots of a dialog-tab step (column 130 "X"); load(k,
// id) shows the page of the tab in front on overlay image k.
void setDialogTabs(Controls &c, Fields &f, const StepRecord &rec, Window window,
                   const std::function<void(int k, const QString &id)> &load);
// Two rows of tabs: the group of the tab in front stands in the front row.
void DoubleXXK(Controls &c, const Fields &f, Window window);

// The back hot spot of a "Q" back field.
void placeBackField(Controls &c, const StepRecord &rec);

// The second target Label4 and its frame.
void placeSecondTarget(Controls &c, const StepRecord &rec);

// The wording of the hint line by the typed-text codes, and which of them
// keep the red frame; deselects Text1 where the step types into it.
void hintWording(Controls &c, Fields &f, const QString &code);

// The list of an "L" step over the text box's place with its frame, or the
// list and frame hidden. Returns the entries to fill in (empty when hidden).
QStringList placeList(Controls &c, const StepRecord &rec);

// Whether the step's action code leaves its target the red frame: the
// typed-text codes point at their box instead, except those confirmed with
// a click on the frame.
bool codeFramesTarget(const QString &code);

// The red frame is hidden on a hidden or flat target; the yellow one
// follows the hint line. A dialog that opens on another tab than the one
// its step expects frames that tab instead: the target stays flat until
// the tab's page is in front, and the tab is what is clicked first.
void settleFrames(Controls &c, const Fields &f, const StepRecord &rec);

// The red frame around the target, shown with the hint line unless the
// target is flat or hidden or the action code points elsewhere.
void frameTarget(Controls &c, const QString &code);

// The red frame as a guided set-up of the step would show it now: none for
// a step without target, a flat target, a completed question or a typed-text
// code that does not frame its target; around the expected tab while another
// tab's page is in front. For guidance switched on within a step.
void guideFrame(Controls &c, const Fields &f, const StepRecord &rec);
// The red frame around the dialog's expected tab, shown with the hint line.
void frameExpectedTab(Controls &c, const Fields &f);

// A dialog tab has been clicked and its page shown. The expected tab gives
// the target back, framed as a target on show is; another takes the target
// out of reach and points the frame at the expected tab. hint is the hint
// line's new caption.
void tabChosen(Controls &c, Fields &f, bool expected, const QString &hint, const QString &code);

// The ribbon of the step: main tab "A"n (layMain), contextual tab "B"n
// (layContextual), or none; Image6 only on its tab; ImgElse waits hidden on
// the second target.
void layRibbon(Controls &c, Fields &f, const StepRecord &rec, const std::function<void()> &layMain,
               const std::function<void()> &layContextual);

// "|" in the hint line becomes a line break.
void breakHintLines(Controls &c, Fields &f);

} // namespace stepscreen
