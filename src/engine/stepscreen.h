#pragma once

#include "common/twipsmodel.h"
#include "engine/steprecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class FrameShape;
class HotSpot;
class PictureBox;
class QLabel;
class QLineEdit;
class QListWidget;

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
// Alignment, font, style and colours of Text1 from the record's format field.
void applyTextFormat(Controls &c, const Fields &f, const StepRecord &rec);

// The hint line's place and text (a record without a hint position leaves
// both).
void setHintLine(Controls &c, Fields &f, const StepRecord &rec);

// Guided mode shows the hint line and the frames.
void showGuides(Controls &c, bool guided);

// The target hot spot Label1 and its red frame.
void placeTarget(Controls &c, Fields &f, const StepRecord &rec);

// The dialog tab hot spots of a dialog-tab step (column 130 "X"); load(k,
// id) shows the page of the tab in front on overlay image k.
void setDialogTabs(Controls &c, Fields &f, const StepRecord &rec, Window window,
                   const std::function<void(int k, const QString &id)> &load);
// Two rows of tabs: the group of the tab in front stands in the front row.
void DoubleXXK(Controls &c, const Fields &f, Window window);

// The back hot spot of a "Q" back field.
void placeBackField(Controls &c, const StepRecord &rec);

// The second target Label4 and its green frame.
void placeSecondTarget(Controls &c, const StepRecord &rec);

// The wording of the hint line by the typed-text codes, and which of them
// keep the red frame; deselects Text1 where the step types into it.
void hintWording(Controls &c, Fields &f, const QString &code);

// The list of an "L" step over the text box's place with its frame, or the
// list and frame hidden. Returns the entries to fill in (empty when hidden).
QStringList placeList(Controls &c, const StepRecord &rec);

// The red frame is hidden on a hidden or flat target; the yellow one
// follows the hint line.
void settleFrames(Controls &c);

// The ribbon of the step: main tab "A"n (layMain), contextual tab "B"n
// (layContextual), or none; Image6 only on its tab; ImgElse waits hidden on
// the second target.
void layRibbon(Controls &c, Fields &f, const StepRecord &rec, const std::function<void()> &layMain,
               const std::function<void()> &layContextual);

// "|" in the hint line becomes a line break.
void breakHintLines(Controls &c, Fields &f);

} // namespace stepscreen
