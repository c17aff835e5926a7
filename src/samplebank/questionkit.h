#pragma once

#include "bank.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QRect>
#include <QString>
#include <QStringList>

// The pieces every question of the sample bank is built from: the sample
// presentation's slides, the hint place, the first and last step, and the
// ribbon picks. Shared by the files of the question table.
namespace samplebank::layoutsource {
struct HotSpot;
}

namespace samplebank::kit {

// Design pixels to design twips.
QRect tw(const QRect &px);
// The place in design pixels of the hot spot numbered index among rows
// (a tab's buttons, a panel's items); empty where none has that number.
QRect hotSpotPx(const QList<layoutsource::HotSpot> &rows, int index);
// Where ribbon hot spot index of tab (or a fixed hot spot above 60) lies,
// in design pixels.
QRect ribbonPx(int tab, int index);
// The Home tab's font and size boxes (hot spots 7 and 8 of tab 1), as the
// ribbon draws them: the text, which a click selects for typing over it,
// and the arrow at its right, which drops the box's list down.
QRect ribbonBoxText(int index);
QRect ribbonBoxArrow(int index);

// The first slide of the sample presentation.
Scene base();
// A new, empty slide just added after the first: the presentation has
// five slides now.
Scene emptySlide();
Scene withMark(Scene s, Mark m);
// scene with each of selected shown selected (its handles drawn round it).
Scene withSelections(Scene s, const QList<QRect> &selected);

// Every step shows its hint in the notes pane in guided mode, below any dialog.
inline constexpr int HintLeft = 196 * 15;
inline constexpr int HintTop = 548 * 15;

// The hint of a step whose drop-down reaches down over the notes pane (the
// expanded transition gallery): left of the drop-down, under the
// thumbnails, where the two do not overlap.
inline constexpr int HintBesidePanelLeft = 6 * 15;

// The notes pane inside its edge, as far right as the question bar (docked
// at the window's lower right) leaves it.
QRect notesPane();
// Where the notes are typed: the pane from where its notes stand, so that
// what is typed stands where the pane then shows it.
QRect notesTypingBox();
// A step showing s whose notes pane takes `notes` typed after a click into
// it ("0021": the set-up gives the pane no keyboard). The hint names the
// click and the pane is framed red, as the task asks for the click first.
RecordBuilder notesTyping(BankBuilder &b, const Scene &s, const QString &notes);

// A step showing scene, with its hint.
RecordBuilder step(BankBuilder &b, const Scene &scene, const QString &hintText);
// s with the ribbon on main tab `tab`.
Scene onTab(Scene s, int tab);
// A click on the header of main tab `tab` while s is shown; `hotSpotsOf`
// the tab whose hot spots the window has.
RecordBuilder headerClick(BankBuilder &b, const Scene &s, int tab, int hotSpotsOf);
// A step showing s that picks tool (and its entries) on the tab s shows.
RecordBuilder ribbonPick(BankBuilder &b, const Scene &s, const QString &hintText, int tool,
                         int item1 = 0, int item2 = 0);
// Where button `index` of the view tab lies as the ribbon draws it, in
// design pixels: the tab draws its buttons beside the one hot spot its
// layout places.
QRect viewTabButton(int index);
// A click on `place` (window pixels) of s, on hot spots of the tab s shows.
RecordBuilder clickOn(BankBuilder &b, const Scene &s, const QString &hintText, const QRect &place);
// r, what is typed into its box standing in the face and size the editor
// draws the text of its own boxes in (a dialog's, the ribbon's, a pane's):
// the slides' face would draw Latin letters and digits smaller and paler.
RecordBuilder inEditorFace(RecordBuilder r);
// The question's end, showing scene.
RecordBuilder endStep(BankBuilder &b, const Scene &scene);

// An "H" ribbon pick: tool, level-1 item, level-2 item, jump character.
QString desc(int toolId, int item1 = 0, int item2 = 0, QChar jump = u'0');

// The guided frame of a picture drag stands round the picture to drag: the
// second target's frame, laid over the picture; the window shrinks both
// targets of a picture drag out of reach, so the press still starts the
// drag (and, marked not to advance on a press, a press on what is left of
// the second target does nothing). The first target's frame goes with its
// shrunk target, so the drop place has none of its own: its dashed box
// shows it.
QRect dragFrame(const QRect &picture);

// Where a candidate holds a picture of `size` to drag it: by its middle,
// from its top-left corner.
QPoint grabPoint(QSize size);

// The target of a picture drag by its code (8001..8009) onto `box`, the
// dashed box as the step's screen draws it (design pixels), for a candidate
// who holds the picture at `grab`. The window carries the picture by its
// top-left corner, which comes under the pointer where the button is let
// go, and takes the drop once that corner is at the target or beyond along
// each axis the drag moves. A candidate lays the picture on its box one of
// two ways: the pointer on the box where the grab point lies once the
// picture covers the box (its middle), or the picture as it shows, its
// corner at the pointer, laid on the box. Along each axis the target
// stands short of the nearer of the two by what a hand aiming there may
// stop short; the next step shows the picture in its box either way.
QPoint pictureDropTarget(const QString &code, const QRect &box, QPoint grab);

// The background mark of live-preview drop-down `tool`: while the
// drop-down is open the mark 977nnn stands on the entry the slide has now,
// named `current` (never on the answer, which the candidate is to find);
// the window shows the lit entry 988nnn when the pointer is on that entry,
// as every other entry shows its own item picture. The
// descriptor stands in column 96. A later step of the question that leaves
// the drop-down to be opened again marks the entry then in force the same
// way, with a picture number of its own.
QString livePreview(BankBuilder &b, int tool, const QString &current, int picture);

// The pointer (its cursor file's number) of a drag that carries a shape of
// the slide, named as its mark: the shape's outline moves with it, as the
// editor shows an object on the move; with copy the sign of a drag with
// Ctrl held, which copies the shape.
int shapeDragPointer(BankBuilder &b, const Mark &shape, bool copy = false);

// An effect added to the selected object: 添加动画 clicked on the animation
// tab shown by s, its gallery dropped over the ribbon's foot (a picture with
// a target over each cell: the window's layout has no rows for it), and the
// cell of `kind` (进入, 强调, 退出, 动作路径) named `name` clicked. The gallery's step
// lays no strip over the screen, whose own ribbon lies under the gallery.
QList<RecordBuilder> addEffect(BankBuilder &b, const Scene &s, const QString &kind,
                               const QString &name);

// r, its hint line moved beside the list r's ribbon pick drops, where the
// open list would stand over it: the hint stays in sight while the list is
// open. Every step of the bank passes here.
RecordBuilder hintClearOfDropDown(const BankBuilder &b, RecordBuilder r);

// The main tabs, by their place among the headers.
inline constexpr int HomeTab = 1;
inline constexpr int InsertTab = 2;
inline constexpr int DesignTab = 3;
inline constexpr int TransitionsTab = 4;
inline constexpr int SlideShowTab = 5;
inline constexpr int AnimationsTab = 6;
inline constexpr int ViewTab = 8;
// The format tab of a selected shape, the contextual tab its header opens.
inline constexpr int ShapeFormatTab = 14;

// The slide with a rectangle, a circle and a star.
Mark shapeMark(const QString &name, const QRect &px);
inline const QRect Shape1Px(262, 300, 90, 60);
inline const QRect Shape2Px(382, 296, 70, 70);
inline const QRect Shape3Px(482, 292, 80, 76);
Scene shapesSlide();

// The shape format dialog (设置形状格式), the one way the editor sets a
// shape's format, with tab front in front: 1 填充, 2 线条, 3 阴影, 4 大小.
// What it sets takes effect at once: it closes with 关闭 alone.
art::Dialog formatDialog(int front);
// The 填充 page's 颜色 button (under 纯色填充, in the dialog), and the page
// d with `colour` shown on it, the shape's fill in force.
inline const QRect FillColourButton(110, 178, 60, 24);
art::Dialog withFillColour(art::Dialog d, const QColor &colour);
// The 大小 page's 旋转 box, in the dialog.
inline const QRect RotationBox(90, 178, 80, 24);
// The same page once its box is ticked (锁定纵横比): a tick leaves the
// dialog open.
art::Dialog tickedFormatDialog(int front);
// The 阴影 page has no box to tick: a shadow is one of the 预设 gallery's
// (art::shadowPresets), which its button drops down under it, and the page
// then shows what it is made of (颜色, 透明度, 大小, 虚化, 角度, 距离),
// empty while the shape has none. This is the page once the first 外部
// shadow (右下斜偏移) is picked: the editor's values for it.
art::Dialog shadowFormatDialog();
inline const QRect ShadowPresetButton(120, 68, 52, 26);

// The title's size in slide pixels for a size in points as the size boxes
// name it: the one reckoning of the bank (18, shown by default, is the
// title's default 26 pixels; 28 is 40).
int titlePixels(const QString &points);
// s with the title set to `points` (as the size boxes name it): the title
// drawn at that size, and the Home tab's size box showing it, as the editor
// shows the selection's format.
Scene withTitleSize(Scene s, const QString &points);

// The font dialog (字体), drawn one way wherever a question shows it, at
// FontDialogAt: the Chinese face and the size side by side, the underline
// style below them. The face and the underline style are boxes with a
// drop-down arrow; the size is a spin box, as the editor has it: typed, or
// set by its arrows, with no list to drop (the drop-down list of sizes is
// the Home tab's size box).
struct FontDialogState
{
    QString face = QStringLiteral("宋体");
    QString size = QStringLiteral("18");
    QString underline = QStringLiteral("(无)");
};
// The dialog with every list closed.
art::Dialog fontDialog(const FontDialogState &state);
// The dialog with the face list dropped down under its box (over what lies
// below it), holding faces, on the face the box shows. Only the step that
// picks in the list shows it so: the pick closes the list, and every later
// picture shows the closed box with the face picked. (The underline
// style's list is pop-up 2105, art::UnderlineStyleList.)
art::Dialog fontDialog(const FontDialogState &state, const QStringList &faces);
// Left of the question bar, which docks at the window's lower right, and
// above the hint in the notes pane; tall and wide enough that the
// underline list, whose entries are as wide as the layout tables make them
// (7200 twips), drops down from its box as wide as the box and inside the
// dialog.
inline constexpr QPoint FontDialogAt(120, 88);
inline constexpr QSize FontDialogSize(24 + art::UnderlineBoxWidth + 24, 456);
// The boxes, in the dialog.
inline const QRect FontFaceBox(24, 90, 170, 24);
inline const QRect FontSizeBox(214, 90, 90, 24);
inline const QRect UnderlineBox(24, 150, art::UnderlineBoxWidth, 24);
// The drop-down arrow at the right of a box with a list, and the spin
// arrows at the right of the size box, one over the other: what a click on
// the box that is not its text reaches.
QRect dropDownArrow(const QRect &box);
QRect spinArrows(const QRect &box);
// Where the text of a box is typed: the box inside its frame, left of its
// arrows if it has any.
QRect boxText(const QRect &box);
QRect boxText(const QRect &box, const QRect &arrows);
// The list box drops down, in the dialog.
QRect droppedList(const QRect &box);
// The faces the face list offers.
QStringList fontDialogFaces();
// A step showing s, the font dialog shown as `state` with its lists closed,
// that clicks the face box's arrow, which drops the face list (the next
// step, the pick).
RecordBuilder fontFaceListOpen(BankBuilder &b, const Scene &s, const FontDialogState &state);
// A step showing s that picks `chosen` in the face list (holding faces) of
// the font dialog shown as `state`, the list dropped down on the face in
// force.
RecordBuilder fontFacePick(BankBuilder &b, const Scene &s, const QString &hintText,
                           const FontDialogState &state, const QStringList &faces,
                           const QString &chosen);
// Where the font dialog's size is typed, in the dialog: its spin box left of
// its arrows.
QRect fontSizeText();
// A step showing s that clicks OK in the font dialog shown as `state`, its
// lists closed; OK is the dialog's default button, so Enter presses it too.
// The dialog's boxes hold what is asked for: the step is the click alone.
RecordBuilder fontDialogOk(BankBuilder &b, const Scene &s, const FontDialogState &state);

// The key slot (at its middle column, where key numbers are read as they
// are) of Enter, which presses a dialog's default button.
inline constexpr int EnterSlot = 2;
inline constexpr int EnterKey = 6013;

// The Find dialog (查找) and the Replace dialog (替换) with their own
// buttons in a column, in the editor's order: 查找下一个, the default
// button (Enter presses it), 关闭, then 替换 (in 查找 it turns the dialog
// into 替换) and 全部替换, which replaces every occurrence at once. Neither
// has 确定 or 取消, nor a line of its own saying what was done: the editor
// reports that in a message (editorMessage). The Replace dialog stands
// low, leaving the slide's text it finds in sight, and its buttons clear of
// the question bar docked at the lower right.
// The Find dialog stays open after 查找下一个, holding what was sought;
// below its box the editor's options, 区分大小写 ticked where matchCase.
art::Dialog findDialog(const QString &find = {}, bool matchCase = false);
art::Dialog replaceDialog(const QString &find, const QString &with);
inline constexpr QPoint ReplaceDialogAt(262, 362);
inline const QRect FindNextButton(310, 40, 96, 24);
inline const QRect ReplaceAllButton(310, 136, 96, 24);
// Their boxes, in the dialog: the text to find, and (in 替换) the text to
// put in its place.
inline const QRect FindWhatBox(94, 40, 200, 24);
inline const QRect ReplaceWithBox(94, 72, 200, 24);
// 查找's box to tick for a search that tells capitals from small letters.
inline const QRect MatchCaseBox(14, 80, 160, 24);

// A step showing s with dialog d at `at` that clicks `place` (in the
// dialog), named by the hint.
RecordBuilder dialogClick(BankBuilder &b, const Scene &s, QPoint at, const art::Dialog &d,
                          const QRect &place, const QString &hintText);
// A step showing s with dialog d at `at` (design pixels), whose box `box`
// (in the dialog) starts empty with the caret in it: `expected` typed there
// ("0022", the hint the text alone: the window says "type ... and press
// Enter or click the red frame" round it), then Enter, or a click on the
// dialog's default button, the first of its foot, framed red.
RecordBuilder dialogTypedThenOk(BankBuilder &b, const Scene &s, QPoint at, const art::Dialog &d,
                                const QRect &box, const QString &hintText, const QString &expected);
// What presses the button that confirms a dialog's box: Enter in the box
// presses the dialog's default button, so a step that asks for that one
// takes Enter or a click on it ("0022"); any other button is pressed by a
// click only ("0026"), and Enter there, which presses the default one, is no
// answer. Either way the button is the target, framed red.
enum class ConfirmedBy { EnterOrClick, ClickOnly };
// The same with the place typed in (`typed`: a box's text, left of any
// arrows) and the button that confirms (`button`: of the foot or beside the
// boxes) named, both in the dialog, and what presses it. The box starts
// empty, so that what is typed is all it holds.
RecordBuilder dialogTypedThenButton(BankBuilder &b, const Scene &s, QPoint at, const art::Dialog &d,
                                    const QRect &typed, const QString &hintText,
                                    const QString &expected, const QRect &button, ConfirmedBy by);
// A step showing s with dialog d at `at` whose boxes already hold what the
// task asks for: a click on its default button `button` (in the dialog,
// framed red), named `name` by the hint, or Enter, which presses it. Nothing
// is typed.
RecordBuilder dialogDefaultButton(BankBuilder &b, const Scene &s, QPoint at, const art::Dialog &d,
                                  const QRect &button, const QString &name);

// A context menu the screen draws where a right-click lands, its corner at
// `corner` (design pixels), `width` wide, holding entries ("-" a
// separator; one that opens a sub-menu ends in " ▸", drawn as its arrow);
// and the row of its entry named `entry`.
Mark drawnMenu(QPoint corner, int width, const QStringList &entries);
QRect drawnMenuEntry(const Mark &menu, const QString &entry);
// A drawn menu as a picture of its own, to lay over a strip it drops down
// from or a page that covers the screen it would be drawn on.
QImage menuPicture(const Mark &menu);

// A message of the editor under its own name that reports what was done:
// an information box, its sign beside the text and 确定 alone, in front of
// what it reports on. It stands in the middle of the window, high enough
// to stay clear of the banner of a question done (and, reaching above the
// slide, it is no object of the slide).
art::Dialog editorMessage(const QString &text);
inline constexpr QPoint EditorMessageAt(350, 168);

// The paragraph dialog (段落) on its 缩进和间距 page, as it opens on the
// body's bulleted lines: 常规, 缩进 and 间距, each a row of boxes under its
// heading, the alignment and the line spacing as `align` and `spacing`
// show them; `list` a list dropped down from one of its boxes (none when
// its text is empty).
art::Dialog paragraphDialog(const QString &align, const QString &spacing, const Mark &list = {});
inline const QRect ParagraphAlignBox(122, 86, 100, 24);
inline const QRect ParagraphSpacingBox(330, 218, 100, 24);

// The header and footer dialog (页眉和页脚) on its 幻灯片 page, as the
// editor shows it: what the slides hold (日期和时间, updated by itself or
// fixed; 幻灯片编号; 页脚 and its text), 标题幻灯片中不显示, and the
// three buttons the dialog closes with (全部应用, its default, 应用 for
// the current slide only, 取消).
struct HeaderFooterState
{
    bool date = false;
    bool number = false;
    bool footer = false;
    QString footerText;
    bool notOnTitleSlide = false;
    // The date fixed (固定) rather than updated by itself, and what its box
    // holds then.
    bool fixedDate = false;
    QString fixedText;
};
art::Dialog headerFooterDialog(const HeaderFooterState &state);
// Its places, in the dialog: the boxes to tick and the footer's text.
inline const QRect HeaderFooterDateTick(24, 86, 200, 24);
inline const QRect HeaderFooterNumberTick(24, 226, 200, 24);
inline const QRect HeaderFooterFooterTick(24, 254, 200, 24);
inline const QRect HeaderFooterFooterBox(44, 280, 240, 24);
inline const QRect HeaderFooterNotOnTitleTick(24, 314, 240, 24);
// The date's choice of 固定 and its box, where the date is typed.
inline const QRect HeaderFooterFixedChoice(44, 166, 160, 24);
inline const QRect HeaderFooterFixedBox(64, 192, 200, 24);
// Where the dialog stands: left of the question bar docked at the lower
// right, below the ribbon.
inline constexpr QPoint HeaderFooterAt(230, 96);
// What the date shows, updated by itself: the day the sample is set on.
QString sampleDate();

// The zoom dialog (显示比例), drawn one way wherever a question shows it:
// its preset choices in two columns, `preset` marked, and the percentage
// box beside them holding `percent`. It stands right of the slide, above the
// question bar docked at the lower right.
art::Dialog zoomDialog(const QString &preset, const QString &percent);
inline constexpr QPoint ZoomDialogAt(700, 162);
inline const QRect ZoomPercentBox(196, 82, 88, 24);
// The row of a preset ("66%"), in the dialog.
QRect zoomPreset(const QString &preset);

// The action code of a list step whose list holds entries ("|" between).
QString listCode(BankBuilder &b, const QString &entries);

// The questions of each unit, one file a unit (unitN.cpp), each adding its
// questions in the order they are numbered.
void addUnit0(BankBuilder &b);
void addUnit1(BankBuilder &b);
void addUnit2(BankBuilder &b);
void addUnit3(BankBuilder &b);
void addUnit4(BankBuilder &b);
void addUnit5(BankBuilder &b);
void addUnit6(BankBuilder &b);
void addUnit7(BankBuilder &b);
void addUnit8(BankBuilder &b);
void addUnit9(BankBuilder &b);
void addUnit10(BankBuilder &b);
void addUnit11(BankBuilder &b);
void addUnit12(BankBuilder &b);
void addUnit13(BankBuilder &b);

// A tab header's click, "H" + its index, gets no guided frame of its own:
// the window frames a header only for a pick that lies on its tab. This
// descriptor of column 96 names the tab with no hot spot and no item, so
// the frame goes round the header, and no click of the window answers it
// (no entry is picked as item 0, no tool is numbered tab * 100).
QString headerFrame(int tab);
// A frame round one of the window's fixed buttons (86 and up), for a pick
// written so that the window frames nothing (the File menu's item as the
// open hot spot and its item, column 96): a "D" descriptor for column 86,
// which no click answers.
QString fixedButtonFrame(int index);

// A stroke of the show's pen under a line of the slide, `width` slide
// pixels long, drawn at `scale`.
QImage inkStroke(int width, qreal scale);


// The slide with its title and a picture at `photo`, the 动画 tab in front,
// animated in the order of `entries` (what each animation moves, as the
// animation pane names it; a picture's name starts "图片"): each object's
// numbers beside it, one under the other.
Scene animatedTitleAndPicture(const QRect &photo, const QStringList &entries);

// The animation pane at the right, its entries in the order they play,
// each its number, a star and what it moves; the entry chosen framed. What
// the editor shows besides differs with what it is at: the 全部播放 button
// under the name (the entries below it, else right under the name), 上移
// and 下移 at the top right, the arrow that drops the chosen entry's menu.
struct AnimationPaneLook
{
    bool playAll = true;
    bool reorder = false;
    bool entryArrow = false;
};
inline const QRect AnimationPaneMoveUp(950, 194, 24, 22);
inline const QRect AnimationPaneMoveDown(976, 194, 24, 22);
QRect animationPaneEntry(int i, const AnimationPaneLook &look);
// Where the animation tab draws its button `index` (the reorder buttons
// stand where its layout places nothing), in design pixels.
QRect animationTabButton(int index);
inline constexpr int AnimationTabMoveEarlier = 17; // 向前移动
inline constexpr int AnimationTabMoveLater = 18;   // 向后移动
QRect animationPaneEntryArrow(int i, const AnimationPaneLook &look);
Scene withAnimationPane(Scene s, const QStringList &entries, int chosen,
                        const AnimationPaneLook &look);

// The 插入 tab's 形状 gallery (tool 207), drawn as the window draws it:
// under its button, as high as the window lets it reach above the foot.
constexpr int ShapesTool = 207;
QPoint shapeGalleryAt();
// The gallery's cell named `name` (its caption), in the window.
QRect shapeGalleryCell(const QString &name);

// Where a box is drawn along a dashed outline: pressed about the
// outline's upper left half, let go about its lower right half, as the
// editor draws a shape or a placeholder from corner to corner; margin
// widens both halves beyond the outline.
struct DragHalves
{
    QRect from;
    QRect to;
};
DragHalves dragHalves(const QRect &outline, int margin);

} // namespace samplebank::kit
