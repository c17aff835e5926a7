// The fourth unit of the sample bank, a mixed practice: the ways of
// answering a step that the first three units leave out (clicks the window
// takes only by their jump, key slots without a target, mouse buttons 2 and
// 4, bands and drags in every direction and with a key held, picture drags
// along every direction, ribbon picks written in every descriptor column and
// kind, the click and hover pop-ups of screen targets, a key that answers
// two steps, a context menu beside a keystroke, a list entry below the
// list's view, a "|" the second box compares, a click that jumps back beside
// a key that ends, steps the set-up answers), on slides, text, shapes,
// pictures and transitions alike.

#include "layoutsource.h"
#include "questionkit.h"

#include <QPainter>

namespace samplebank {

namespace {

using namespace kit;

// A ribbon pick written as a "D" descriptor: tool, level-1 item, level-2
// item, jump character.
QString dDesc(int toolId, int item1 = 0, int item2 = 0, QChar jump = u'0')
{
    return QStringLiteral("D") + desc(toolId, item1, item2, jump).mid(1);
}

// ---- slides and views ------------------------------------------------------

void sorterClickSlide(BankBuilder &b)
{
    // "0004": the window takes the click by the target's jump to step 2.
    Scene s = base();
    s.sorterView = true;
    Scene e = art::slideScene(4);
    e.sorterView = true;
    const QRect fourth = geo::sorterMiniature(4);
    b.add(3, QStringLiteral("click taken by its jump"),
          QStringLiteral("在幻灯片浏览视图中单击第4张幻灯片，将其选中。"),
          {step(b, s, QStringLiteral("单击第4张幻灯片"))
               .action(QStringLiteral("0004"))
               .target(tw(fourth), RecordBuilder::jumpChar(2)),
           endStep(b, e)});
}

void showFromCurrentSlide(BankBuilder &b)
{
    // A "K" step names the object to click; the window takes it by the
    // target's jump. Shift+F5, the editor's key for a show from the current
    // slide, is the other way (a key slot at column 86); F5 alone starts
    // from the first slide, which is not what the task asks.
    Scene s = art::slideScene(3);
    Scene e = art::slideScene(3);
    e.slideShow = true;
    b.add(3, QStringLiteral("named target (K step)"),
          QStringLiteral("第3张幻灯片已选中，单击状态栏中的“放映”按钮，从第3张幻灯片开始放映。"),
          {step(b, s, QStringLiteral("单击“放映”按钮"))
               .action(QStringLiteral("K001"))
               .target(tw(geo::viewButton(3)), RecordBuilder::jumpChar(2))
               .keySlot(1, 6116),
           endStep(b, e)});
}

QImage autoScrollMark()
{
    // the middle button's scroll mark: a circle with arrows up and down
    QImage image(28, 28, QImage::Format_RGB32);
    image.fill(QColor(0xe3, 0xe3, 0xe3));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 25, 25));
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawPolygon(QPolygonF({QPointF(14, 5), QPointF(10, 10), QPointF(18, 10)}));
    p.drawPolygon(QPolygonF({QPointF(14, 23), QPointF(10, 18), QPointF(18, 18)}));
    p.drawEllipse(QPointF(14, 14), 1.5, 1.5);
    return image;
}

// The grey canvas right of the slide, as far as the question bar (docked at
// the lower right) leaves it to reach: all of what "幻灯片右侧的灰色区域"
// names answers.
const QRect GreyBesideSlide(QPoint(694, 164), QPoint(1021, 355));

void middleClickAutoScroll(BankBuilder &b)
{
    // mouse button 4 (the middle button), no key held
    const QRect area = GreyBesideSlide;
    Scene s = base();
    Scene e = base();
    RecordBuilder last = endStep(b, e);
    last.image(1, (area.center().x() - 14) * 15, (area.center().y() - 14) * 15,
               b.pictureId(autoScrollMark()));
    b.add(3, QStringLiteral("mouse-button code (middle button)"),
          QStringLiteral("用鼠标中键（按下滚轮）单击幻灯片右侧的灰色区域，打开自动滚动。"),
          {step(b, s, QStringLiteral("用鼠标中键单击幻灯片右侧的灰色区域"))
               .action(QStringLiteral("9004"))
               .target(tw(area)),
           last});
}

void showGoToSlide(BankBuilder &b)
{
    // In a show the editor takes a slide's number typed blind, then Enter:
    // nothing on the screen shows the digits. The box that takes them is
    // two pixels square at the slide's upper left corner, white as the
    // slide is there, and starts empty, as the editor's count does.
    Scene s = base();
    s.slideShow = true;
    Scene e = art::slideScene(3);
    e.slideShow = true;
    b.add(3, QStringLiteral("typed text + Enter (typed blind)"),
          QStringLiteral("幻灯片正在放映。输入数字3并按回车键，直接跳到第3张幻灯片。"),
          {step(b, s, QStringLiteral("3"))
               .action(QStringLiteral("0024"))
               .textBox(tw(QRect(2, 14, 2, 2)))
               .expectedText(b.text(QStringLiteral("3"))),
           endStep(b, e)});
}

void escapeEndsShow(BankBuilder &b)
{
    // a click step without a target, answered by its key slot (Esc)
    Scene s = base();
    s.slideShow = true;
    b.add(3, QStringLiteral("key slot without a target"),
          QStringLiteral("幻灯片正在放映。按Esc键结束放映，返回普通视图。"),
          {step(b, s, QStringLiteral("按Esc键")).action(QStringLiteral("0001")).keySlot(1, 6027),
           endStep(b, base())});
}

void canvasMenuGrid(BankBuilder &b)
{
    // menu block 3, group 1 (the canvas), first-level list 1, item 2
    const QRect area = GreyBesideSlide;
    art::Dialog d{QStringLiteral("网格和参考线"),
                  {},
                  0,
                  {Mark{Mark::Label, QRect(20, 40, 200, 24), QStringLiteral("对齐")},
                   Mark{Mark::Label, QRect(34, 66, 260, 24), QStringLiteral("☑ 对象与网格对齐")},
                   Mark{Mark::Label, QRect(20, 96, 200, 24), QStringLiteral("网格设置")},
                   Mark{Mark::Label, QRect(34, 122, 260, 24), QStringLiteral("间距：0.2 厘米")},
                   Mark{Mark::Label, QRect(34, 148, 260, 24), QStringLiteral("□ 屏幕上显示网格")}},
                  QSize(340, 230)};
    RecordBuilder last = endStep(b, base());
    last.image(1, 260 * 15, 170 * 15, b.dialogId(d));
    b.add(3, QStringLiteral("context-menu pick (block 3)"),
          QStringLiteral("右键单击幻灯片右侧的灰色区域，在快捷菜单中选择“网格和参考线...”。"),
          {step(b, base(), QStringLiteral("右键单击灰色区域，选择“网格和参考线...”"))
               .action(QStringLiteral("5122"))
               .target(tw(area)),
           last});
}

// ---- text and review -------------------------------------------------------

void replaceFindThenAll(BankBuilder &b)
{
    // "0022": the word sought is typed into 查找内容, which has the caret as
    // the dialog opens, and Enter presses the dialog's default button 查找下
    // 一个, or a click on it (the red frame), which finds and selects the
    // first "工做". Then the word it becomes is typed into 替换为, which
    // starts empty, and a click on 全部替换 puts it in every place: the step
    // judges what the box holds when 全部替换 is clicked (the red frame).
    // Enter would press 查找下一个 again, which is not asked for: a click
    // alone answers. Each box starts empty, so what is typed is all it
    // holds. The dialog leaves the text it finds in sight, and its buttons
    // clear of the question bar docked at the lower right.
    const QPoint at = ReplaceDialogAt;
    const QString typo = QStringLiteral("工做");
    Scene s = base();
    s.body.last() = QStringLiteral("明年工做计划");
    RecordBuilder first = step(b, s, typo);
    first.action(QStringLiteral("0022"))
        .image(1, at.x() * 15, at.y() * 15, b.dialogId(replaceDialog({}, {})))
        .textBox(tw(boxText(FindWhatBox).translated(at)))
        .target(tw(FindNextButton.translated(at)))
        .expectedText(b.text(typo));
    first = inEditorFace(first);
    Scene found = s;
    found.selectedText = typo;
    const QString with = QStringLiteral("工作");
    const RecordBuilder second =
        dialogTypedThenButton(b, found, at, replaceDialog(typo, {}), boxText(ReplaceWithBox), with,
                              with, ReplaceAllButton, ConfirmedBy::ClickOnly);
    // The editor reports what 全部替换 did in a message of its own, in front
    // of the Replace dialog, which stays open behind it.
    RecordBuilder last = endStep(b, base());
    last.image(1, at.x() * 15, at.y() * 15, b.dialogId(replaceDialog(typo, QStringLiteral("工作"))))
        .image(2, EditorMessageAt.x() * 15, EditorMessageAt.y() * 15,
               b.dialogId(editorMessage(QStringLiteral("已完成对演示文稿的搜索，共替换 1 处。"))));
    b.add(3, QStringLiteral("typed text + Enter or click, then a click"),
          QStringLiteral("“替换”对话框已打开。在“查找内容”框中输入“工做”，按回车键（或单击“查找下"
                         "一个”）找到它；再在“替换为”框中输入“工作”，然后单击“全部替换”按钮。"),
          {first, second, last});
}

void undoTwiceOneKey(BankBuilder &b)
{
    // Ctrl+Z answers the keystroke step; the next step's command has the
    // same key as its shortcut, and takes a second press (or the button).
    Scene s = base();
    s.body = {QStringLiteral("全年工作回顾")};
    Scene one = base();
    one.body = {QStringLiteral("全年工作回顾"), QStringLiteral("重点项目进展")};
    b.add(3, QStringLiteral("one key for two steps"),
          // The undo button's arrow has no GBK code: the texts describe it.
          QStringLiteral("刚才连续删除了两行正文。先按Ctrl+Z撤消一次，再单击快速访问工具栏中的撤消"
                         "按钮（向左弯的箭头）或再按Ctrl+Z撤消一次，恢复这两行正文。"),
          {step(b, s, QStringLiteral("按Ctrl+Z")).action(QStringLiteral("6290")),
           step(b, one, QStringLiteral("单击快速访问工具栏中的撤消按钮（向左弯的箭头）"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(88)),
           endStep(b, base())});
}

void cutKeyOrMenu(BankBuilder &b)
{
    // A keystroke step whose menu reference ("R" + four digits: block 2,
    // group 1, first-level list 1, item 0) lets a right-click answer too.
    // The right-click on the body is the target, framed red: the task
    // names it first, the key (which no frame can show) in brackets.
    Scene s = base();
    s.bodySelected = true;
    Scene e = base();
    e.body.clear();
    b.add(3, QStringLiteral("keystroke or context menu (R reference)"),
          QStringLiteral(
              "正文已选中。右键单击正文，在快捷菜单中选择“剪切”（或按Ctrl+X），剪切正文。"),
          {step(b, s, QStringLiteral("右键单击正文选择“剪切”，或按Ctrl+X"))
               .action(QStringLiteral("6288"))
               .target(tw(geo::bodyBox()))
               .menuRef(QStringLiteral("R4120")),
           endStep(b, e)});
}

void boldAndItalic(BankBuilder &b)
{
    // The italic pick stands in the third descriptor column alone.
    // A format applies to the whole text of a placeholder selected whole: a
    // click into the text only puts the caret there (the dashed frame of
    // editing); a click on that frame's edge selects the placeholder.
    Scene s = base();
    s.titleSelected = true;
    // B leaves the title selected, and standing pressed; the click into the
    // body moves the selection there
    Scene bold = s;
    bold.titleBold = true;
    Scene caret = bold;
    caret.titleSelected = false;
    caret.bodyEditing = true;
    Scene body = caret;
    body.bodyEditing = false;
    body.bodySelected = true;
    Scene e = body;
    e.bodyItalic = true;
    // the frame's upper and lower edge, a few pixels either side of the line
    const QRect box = geo::bodyBox();
    const QRect upperEdge(box.left() - 4, box.top() - 4, box.width() + 8, 8);
    const QRect lowerEdge(box.left() - 4, box.bottom() - 3, box.width() + 8, 8);
    b.add(3, QStringLiteral("ribbon pick in column 96 alone"),
          QStringLiteral("标题已选中。单击“开始”选项卡中的“B”按钮将标题加粗；再单击正文，单击正文"
                         "虚线框的上边线或下边线选中整个正文占位符，然后单击“I”按钮将"
                         "正文设为倾斜。"),
          {step(b, s, QStringLiteral("单击“B”按钮"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(114)),
           step(b, bold, QStringLiteral("单击正文")).action(QStringLiteral("0001")).target(tw(box)),
           step(b, caret, QStringLiteral("单击虚线框的上边线或下边线，选中整个正文占位符"))
               .action(QStringLiteral("0001"))
               .target(tw(upperEdge))
               .secondTarget(tw(lowerEdge)),
           step(b, body, QStringLiteral("单击“I”按钮"))
               .mainTab(1)
               .action(QStringLiteral("7000"))
               .descriptor(3, desc(115)),
           endStep(b, e)});
}

void saveFromQuickAccessOrFileMenu(BankBuilder &b)
{
    // Two ways to save. The quick-access button the task names is the
    // target over it, framed red, jumping to the end. The File menu's 保存
    // is the other way: a "D" descriptor in column 96 read as the open hot
    // spot (86) and its item (3), whose click the window takes, and a "D"
    // in column 86 that frames the File button in magenta (no click
    // answers that one; the window frames no "D" pick of the File menu).
    // A click step: its demonstration clicks the button the hint names,
    // where a ribbon step's would go by the File menu. Ctrl+S saves as well:
    // a key slot at column 91, inside the frame's descriptor, where it
    // leaves the File button's frame as it is (the frame reads the hot spot
    // from the descriptor's first five characters alone).
    Scene e = base();
    b.add(3, QStringLiteral("File menu pick by a D descriptor, beside a target"),
          QStringLiteral(
              "单击快速访问工具栏中的“保存”按钮（或单击“文件”按钮，选择“保存”），保存演示文稿。"),
          {step(b, base(), QStringLiteral("单击快速访问工具栏中的“保存”按钮"))
               .mainTab(1)
               .action(QStringLiteral("0001"))
               .target(tw(ribbonPx(1, 87)), RecordBuilder::jumpChar(2))
               .descriptor(3, QStringLiteral("D8603") + QStringLiteral("00000"))
               .descriptor(2, fixedButtonFrame(86))
               .keySlot(2, 6283),
           endStep(b, e)});
}

QImage commentCard()
{
    // the card a comment marker shows under it
    QImage image(240, 66, QImage::Format_RGB32);
    image.fill(QColor(0xff, 0xfb, 0xe6));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0xb0, 0x8a, 0x20));
    p.drawRect(0, 0, image.width() - 1, image.height() - 1);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setFont(art::uiFont(12, true));
    p.drawText(QRect(10, 6, 220, 22), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("张老师  刚刚"));
    p.setFont(art::uiFont(13));
    p.drawText(QRect(10, 34, 220, 24), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("请核对数据"));
    return image;
}

void deleteCommentFromCard(BankBuilder &b)
{
    // A press on the comment marker (the second target) goes on to step 2,
    // whose "H24" pop-up opens the comment's card under the marker on the
    // release of any button; Delete then removes the comment.
    const QRect marker(214, 180, 26, 24);
    constexpr int Card = 2401;
    b.examPicture(QString::number(Card) + QStringLiteral("00"), commentCard());
    Scene s = base();
    s.ribbonTab = 7;
    s.marks = {Mark{Mark::Comment, marker, QStringLiteral("张")}};
    Scene e = base();
    e.ribbonTab = 7;
    b.add(3, QStringLiteral("second target press + click pop-up (any button) + key"),
          QStringLiteral("单击幻灯片左上角的批注标记，查看批注内容，然后按Delete键删除该批注。"),
          {step(b, s, QStringLiteral("单击批注标记"))
               .mainTab(7)
               .action(QStringLiteral("0001"))
               .secondTarget(tw(marker)),
           // The click that ends step 1 shows the card: it stands under
           // the marker on step 2's screen, where the pop-up of a further
           // click on the marker opens it again.
           step(b, s, QStringLiteral("按Delete键"))
               .mainTab(7)
               .noPressAdvance()
               .action(QStringLiteral("6046"))
               .secondTarget(tw(marker))
               .image(2, marker.left() * 15, (marker.bottom() + 1) * 15,
                      b.pictureId(commentCard(),
                                  {QStringLiteral("张老师  刚刚"), QStringLiteral("请核对数据")}))
               .descriptor(1, desc(Card)),
           endStep(b, e)});
}

void underlineStylePopup(BankBuilder &b)
{
    // a left click on the dialog's drop-down box opens pop-up 2105 under it
    const QRect box = UnderlineBox.translated(FontDialogAt);
    FontDialogState before;
    FontDialogState after;
    after.underline = QStringLiteral("双线");
    Scene s = base();
    s.titleSelected = true;
    RecordBuilder first = step(b, s, QStringLiteral("单击“下划线线型”框，选择双线"));
    first.noPressAdvance()
        .action(QStringLiteral("7000"))
        .image(1, FontDialogAt.x() * 15, FontDialogAt.y() * 15, b.dialogId(fontDialog(before)))
        .secondTarget(tw(box))
        .descriptor(1, desc(art::UnderlineStyleList, 3));
    RecordBuilder last = endStep(b, s);
    last.image(1, FontDialogAt.x() * 15, FontDialogAt.y() * 15, b.dialogId(fontDialog(after)));
    b.add(3, QStringLiteral("screen pop-up panel (click)"),
          QStringLiteral("在“字体”对话框中单击“下划线线型”框，在展开的列表中选择双线（两条平行"
                         "的细线）。"),
          {first, last});
}

// ---- shapes, pictures, transitions ------------------------------------------

void transitionDescriptorKinds(BankBuilder &b)
{
    // Step 1: 擦除 stands in the gallery's row on the ribbon, the way the
    // task names first: a target over its button, framed red, jumping to
    // step 2; a click step, so that its demonstration clicks it (a ribbon
    // step's would take the gallery's pick). The gallery expanded by its
    // 其他 button offers it too, as item 5: a "D" pick in column 125 (no
    // frame, no click answers it), the click answered by the "H" pick in
    // column 86, framed in magenta as the other way; the gallery marks the
    // transition in force (无). Step 2: a
    // wipe comes from the right at first (item 3 of the effect options,
    // marked in force), and the task asks for item 4, "自顶部".
    Scene s = base();
    s.ribbonTab = 4;
    Scene wiped = s;
    wiped.starred = {1};
    Scene e = wiped;
    const QString pick = QStringLiteral("单击“擦除”（或展开切换效果库，选择“擦除”）");
    b.add(3, QStringLiteral("ribbon picks of kind D and H in columns 125 and 86"),
          QStringLiteral(
              "为当前幻灯片选择“擦除”切换效果（单击“切换到此幻灯片”组中的“擦除”，或单击"
              "切换效果库右下角的按钮展开切换效果库，选择“擦除”），再将效果选项设为“自顶部”。"),
          {step(b, s, pick)
               .hint(HintBesidePanelLeft, HintTop, b.text(pick))
               .mainTab(4)
               .action(QStringLiteral("0001"))
               .target(tw(ribbonPx(4, 7)), RecordBuilder::jumpChar(2))
               .descriptor(1, dDesc(412, 5))
               .descriptor(2, desc(412, 5))
               .descriptor(3, livePreview(b, 412, QStringLiteral("无"), 4)),
           step(b, wiped, QStringLiteral("单击“效果选项”，选择“自顶部”"))
               .mainTab(4)
               .action(QStringLiteral("7000"))
               .descriptor(1, desc(402, 4))
               .descriptor(3, livePreview(b, 402, QStringLiteral("自右侧"), 7)),
           endStep(b, e)});
}

void bandUpLeft(BankBuilder &b)
{
    // from anywhere in the blank below right of the star, on the slide or
    // the canvas below it (the question bar covers the canvas beside the
    // slide), up to above left of the circle, right of the rectangle's left
    // edge (the rectangle stays out) and below the title
    const QRect start(QPoint(Shape3Px.right() + 1, Shape3Px.bottom() + 1), QPoint(691, 493));
    const QRect end(QPoint(Shape1Px.left() + 1, 258),
                    QPoint(Shape2Px.left() - 1, Shape3Px.top() - 1));
    b.add(3, QStringLiteral("rubber band up and left"),
          QStringLiteral("从星形右下方的空白处向左上方拖动鼠标，框选圆形和星形。"),
          {step(b, shapesSlide(), QStringLiteral("从星形右下方拖到圆形左上方"))
               .noPressAdvance()
               .action(QStringLiteral("0040"))
               .target(tw(end))
               .secondTarget(tw(start))
               .pointer(u'M', 2),
           endStep(b, withSelections(shapesSlide(), {Shape2Px, Shape3Px}))});
}

void bandDownLeftThenShift(BankBuilder &b)
{
    // down and left over the rectangle and the circle, then up and right
    // with Shift held to add the star; each start and end is all of the
    // blank, on the slide and the canvas around it, where the band takes in
    // the shapes named and no other (as far as the question bar and the
    // title leave it)
    const Scene two = withSelections(shapesSlide(), {Shape1Px, Shape2Px});
    b.add(
        3, QStringLiteral("rubber band down and left, then up and right with Shift"),
        QStringLiteral("从圆形右上方向左下方拖动鼠标，框选矩形和圆形；再按住Shift键，从星形左下方"
                       "向右上方拖动，把星形也加入选择。"),
        {step(b, shapesSlide(), QStringLiteral("从圆形右上方拖到矩形左下方"))
             .noPressAdvance()
             .action(QStringLiteral("0040"))
             .target(
                 tw(QRect(QPoint(187, Shape2Px.bottom() + 1), QPoint(Shape1Px.left() - 1, 493))))
             .secondTarget(tw(QRect(QPoint(Shape2Px.right() + 1, 258),
                                    QPoint(Shape3Px.right() - 1, Shape3Px.top() - 1))))
             .pointer(u'M', 2),
         step(b, two, QStringLiteral("按住Shift键，从星形左下方拖到星形右上方"))
             .noPressAdvance()
             .action(QStringLiteral("0041"))
             .target(tw(QRect(QPoint(Shape3Px.right() + 1, 258), QPoint(1023, Shape3Px.top() - 1))))
             // (below the handles of the circle selected)
             .secondTarget(tw(QRect(QPoint(Shape2Px.left() + 1, Shape2Px.bottom() + 5),
                                    QPoint(Shape3Px.left() - 1, 493))))
             .pointer(u'M', 2),
         endStep(b, withSelections(shapesSlide(), {Shape1Px, Shape2Px, Shape3Px}))});
}

// Three shapes and a dashed place for each, to be dragged up and left, down
// and left, and up and right.
struct Placed
{
    QString name;
    QRect from;
    QRect to;
};
const Placed ArrangedShapes[] = {
    {QStringLiteral("矩形"), QRect(330, 290, 90, 60), QRect(240, 196, 90, 60)},
    {QStringLiteral("圆形"), QRect(450, 285, 70, 70), QRect(360, 362, 70, 70)},
    {QStringLiteral("星形"), QRect(560, 282, 80, 76), QRect(596, 190, 80, 76)},
};

Scene arrangedSlide(int moved)
{
    Scene s = base();
    s.showTitle = false;
    s.showBody = false;
    for (int i = 0; i < 3; ++i) {
        const Placed &p = ArrangedShapes[i];
        if (i >= moved)
            s.marks.append(Mark{Mark::Dashed, p.to, {}});
        s.marks.append(shapeMark(p.name, i < moved ? p.to : p.from));
    }
    return s;
}

void dragShapesIntoPlace(BankBuilder &b)
{
    QList<RecordBuilder> steps;
    const char16_t *const hints[] = {u"将矩形拖到左上方的虚线框中", u"将圆形拖到左下方的虚线框中",
                                     u"将星形拖到右上方的虚线框中"};
    for (int i = 0; i < 3; ++i) {
        const Placed &p = ArrangedShapes[i];
        steps.append(step(b, arrangedSlide(i), QString::fromUtf16(hints[i]))
                         .noPressAdvance()
                         .action(QStringLiteral("0050"))
                         .target(tw(p.to))
                         .secondTarget(tw(p.from))
                         .pointer(u'M', shapeDragPointer(b, shapeMark(p.name, p.from))));
    }
    steps.append(endStep(b, arrangedSlide(3)));
    b.add(3, QStringLiteral("drags up-left, down-left, up-right"),
          QStringLiteral("将矩形、圆形和星形依次拖到各自的虚线框中。"), steps);
}

void copyStarCtrlDrag(BankBuilder &b)
{
    // Two ways: the drag with Ctrl held copies the star onto the dashed
    // place and jumps to the end (column 102); Ctrl+D (a key slot) copies it
    // beside the star, and the copy is then dragged there.
    const QRect place(580, 350, 80, 76);
    const QRect copy = Shape3Px.translated(16, 16);
    const Scene s =
        withSelections(withMark(shapesSlide(), Mark{Mark::Dashed, place, {}}), {Shape3Px});
    // after Ctrl+D the copy alone is selected
    const Scene copied =
        withSelections(withMark(withMark(shapesSlide(), Mark{Mark::Dashed, place, {}}),
                                shapeMark(QStringLiteral("星形"), copy)),
                       {copy});
    const Scene e =
        withSelections(withMark(shapesSlide(), shapeMark(QStringLiteral("星形"), place)), {place});
    // the star's outline goes with the pointer, the copy's too
    const int copying = shapeDragPointer(b, shapeMark(QStringLiteral("星形"), Shape3Px), true);
    const int moving = shapeDragPointer(b, shapeMark(QStringLiteral("星形"), copy));
    b.add(3, QStringLiteral("drag with Ctrl (jump by column 102) or key slot + drag"),
          QStringLiteral("按住Ctrl键将星形拖到右下方的虚线框中，复制一个星形；也可以先按Ctrl+D复制"
                         "星形，再把复制出的星形拖到虚线框中。"),
          {step(b, s, QStringLiteral("按住Ctrl键将星形拖到虚线框中，或按Ctrl+D"))
               .noPressAdvance()
               .action(QStringLiteral("0052"))
               .target(tw(place))
               .secondTarget(tw(Shape3Px))
               .keySlot(1, 6268)
               .pointer(u'M', copying)
               .dragJump(RecordBuilder::jumpChar(3)),
           step(b, copied, QStringLiteral("将复制出的星形拖到虚线框中"))
               .noPressAdvance()
               .action(QStringLiteral("0050"))
               .target(tw(place))
               .secondTarget(tw(copy))
               .pointer(u'M', moving),
           endStep(b, e)});
}

// Pictures of an album, each dragged by its own code onto a dashed place.
struct PictureMove
{
    QString code;
    QPoint from;
    QPoint to;
    int variant;
    const char16_t *hint;
};

constexpr QSize AlbumPicture(120, 72);

// The dashed box a picture of the album goes into.
QRect albumBox(const PictureMove &m)
{
    return QRect(m.to, AlbumPicture);
}

QList<RecordBuilder> albumSteps(BankBuilder &b, const QList<PictureMove> &moves)
{
    const auto slide = [&moves](int moved) {
        Scene s = base();
        s.title = QStringLiteral("旅行相册");
        s.showBody = false;
        for (int i = 0; i < moves.size(); ++i) {
            const PictureMove &m = moves[i];
            if (i >= moved)
                s.marks.append(Mark{Mark::Dashed, albumBox(m), {}});
            // the picture being dragged is Image5, laid over the canvas
            Mark photo{Mark::Photo, QRect(i < moved ? m.to : m.from, AlbumPicture),
                       QString::number(m.variant)};
            photo.lifted = i == moved;
            s.marks.append(photo);
        }
        return s;
    };
    QList<RecordBuilder> steps;
    for (int i = 0; i < moves.size(); ++i) {
        const PictureMove &m = moves[i];
        const QPoint target = pictureDropTarget(m.code, albumBox(m), grabPoint(AlbumPicture));
        steps.append(step(b, slide(i), QString::fromUtf16(m.hint))
                         .action(m.code)
                         .image(5, m.from.x() * 15, m.from.y() * 15,
                                b.pictureId(art::photo(AlbumPicture, m.variant)))
                         .dragTarget(target.x() * 15, target.y() * 15)
                         // the box, where the demonstration lays it
                         .target(tw(albumBox(m)))
                         .noPressAdvance()
                         .secondTarget(tw(dragFrame(QRect(m.from, AlbumPicture)))));
    }
    steps.append(endStep(b, slide(int(moves.size()))));
    return steps;
}

void albumLeftAndDown(BankBuilder &b)
{
    b.add(3, QStringLiteral("picture drags (left, down)"),
          QStringLiteral(
              "将右上方的图片向左拖到左侧的虚线框中，再将中间的图片向下拖到下方的虚线框中。"),
          albumSteps(b, {{QStringLiteral("8001"), QPoint(540, 260), QPoint(240, 260), 1,
                          u"将右上方的图片向左拖到虚线框中"},
                         {QStringLiteral("8004"), QPoint(390, 260), QPoint(390, 360), 2,
                          u"将中间的图片向下拖到虚线框中"}}));
}

void albumDiagonals(BankBuilder &b)
{
    b.add(3, QStringLiteral("picture drags (down-left, up-left, up-right)"),
          QStringLiteral("按虚线框的位置整理相册：先将右上方的图片拖到左下方的虚线框中，再将右下方"
                         "的图片拖到上方中间的虚线框中，最后将中间下方的图片拖到右上方空出的虚线框"
                         "中。"),
          albumSteps(b, {{QStringLiteral("8006"), QPoint(540, 260), QPoint(240, 360), 1,
                          u"将右上方的图片向左下方拖到虚线框中"},
                         {QStringLiteral("8008"), QPoint(540, 360), QPoint(390, 260), 2,
                          u"将右下方的图片向左上方拖到虚线框中"},
                         {QStringLiteral("8009"), QPoint(390, 360), QPoint(540, 260), 1,
                          u"将中间下方的图片向右上方拖到虚线框中"}}));
}

void rightButtonThenDrawnMenu(BankBuilder &b)
{
    // mouse button 2 without a key, then an entry of the drawn menu. The
    // menu opens where the click lands, its corner at the pointer: drawn at
    // the star's middle, no click on the star is far from it, and it ends
    // left of the question bar (docked at the lower right).
    const Mark menu = drawnMenu(
        Shape3Px.center(), 160,
        QStringLiteral("剪切|复制|粘贴|-|置于顶层 ▸|置于底层 ▸|设置形状格式...").split(u'|'));
    Scene s = shapesSlide();
    Scene m = withMark(withSelections(shapesSlide(), {Shape3Px}), menu);
    // the shape format dialog, as the ribbon's button opens it (u2q08)
    RecordBuilder end = endStep(b, withSelections(shapesSlide(), {Shape3Px}));
    end.image(1, 200 * 15, 150 * 15,
              b.dialogId(withFillColour(formatDialog(1), QColor(0xf0, 0xb4, 0x2a))));
    b.add(
        3, QStringLiteral("mouse-button code (right button) + drawn menu"),
        QStringLiteral("用鼠标右键单击星形，在弹出的菜单中选择“设置形状格式...”，打开“设置形状格式”"
                       "对话框。"),
        {step(b, s, QStringLiteral("用鼠标右键单击星形"))
             .action(QStringLiteral("9002"))
             .target(tw(Shape3Px)),
         step(b, m, QStringLiteral("单击“设置形状格式...”"))
             .action(QStringLiteral("0001"))
             .target(tw(drawnMenuEntry(menu, QStringLiteral("设置形状格式...")))),
         end});
}

// The animation pane on the right with the picture's animation: its entry
// shows a drop-down arrow, whose click opens the entry's menu (pop-up 2001)
// under it.
const QRect PaneEntry(710, 214, 300, 26);
const QRect EntryArrow(880, 217, 20, 20);
const QRect PanePhotoPx(400, 290, 180, 110);

Scene animationPane(const QString &start)
{
    Scene s = base();
    s.ribbonTab = 6;
    s.body = {QStringLiteral("全年工作回顾"), QStringLiteral("重点项目进展")};
    s.starred = {1};
    s.marks = {
        Mark{Mark::Photo, PanePhotoPx, QStringLiteral("1")},
        Mark{Mark::Tag, QRect(PanePhotoPx.topLeft() - QPoint(18, 0), QSize(14, 14)),
             start == QStringLiteral("单击开始") ? QStringLiteral("1") : QStringLiteral("0")},
        Mark{Mark::Box, QRect(700, 164, 322, 186), {}},
        Mark{Mark::Label, QRect(712, 170, 200, 24), QStringLiteral("动画窗格")},
        Mark{Mark::Box, PaneEntry, QStringLiteral("1  ★ 图片 1")},
        Mark{Mark::Label, EntryArrow, QStringLiteral("▾")},
        // the entry's start under it, clear of the arrow
        Mark{Mark::Label, QRect(PaneEntry.left() + 2, PaneEntry.bottom() + 4, 296, 22),
             QStringLiteral("开始：") + start}};
    return s;
}

void animationEntryHoverMenu(BankBuilder &b)
{
    // The arrow opens the entry's menu on a click (step 1). Step 2 shows the
    // menu open under the arrow, laid over the screen as Image1, and its
    // upper part is the second target: pointing at it lays the live pop-up
    // panel 2001 over the menu at that corner, the same picture at the same
    // place ("H20"). (The bar covers the menu's lower entries, not the
    // second target.)
    const QString after = QStringLiteral("从上一项之后开始");
    const QList<layoutsource::HotSpot> items = layoutsource::level1Items(2001);
    const QImage menu = art::level1Panel(2001, items);
    QStringList entries;
    for (const layoutsource::HotSpot &h : items)
        entries << art::itemName(2001, items, h.index);
    const QPoint menuAt(EntryArrow.left(), EntryArrow.bottom() + 1);
    const QRect upperPart(menuAt, QSize(menu.width(), 110));
    Scene pane = animationPane(QStringLiteral("单击开始"));
    RecordBuilder open = step(b, pane, QStringLiteral("单击下拉箭头"));
    open.mainTab(6).action(QStringLiteral("0001")).target(tw(EntryArrow));
    RecordBuilder pick = step(b, pane, QStringLiteral("选择“从上一项之后开始”"));
    pick.mainTab(6)
        .noPressAdvance()
        .action(QStringLiteral("7000"))
        .image(1, menuAt.x() * 15, menuAt.y() * 15, b.pictureId(menu, entries))
        .secondTarget(tw(upperPart))
        .descriptor(1, desc(2001, 3));
    b.add(3, QStringLiteral("click + screen pop-up panel (on the second target)"),
          QStringLiteral(
              "在动画窗格中单击图片动画右侧的下拉箭头，在弹出的菜单中选择“从上一项之后开始”。"),
          {open, pick, endStep(b, animationPane(after))});
}

// ---- steps whose demonstration must choose its way -----------------------------

void sizeBelowTheList(BankBuilder &b)
{
    // The Home tab's size box drops its list of sizes down under it when
    // its arrow is clicked (its text a click selects for typing, u1q04),
    // on the size in force (18): eight rows high, it leaves 28, the one to
    // choose, out of view until the list is scrolled. The pick closes the
    // list and sets the title at 28, the box saying so.
    const QStringList sizes =
        QStringLiteral("8|9|10|10.5|11|12|14|16|18|20|24|28|32|36|40|44|48|54|60|66|72|80|88|96")
            .split(u'|');
    const QString inForce = QStringLiteral("18");
    const QString chosen = QStringLiteral("28");
    const QRect text = ribbonBoxText(8);
    const QRect list(text.left(), text.bottom() + 2, 60, 120);
    Scene s = base();
    s.titleSelected = true;
    QStringList marked = sizes;
    marked[sizes.indexOf(inForce)].prepend(u'*');
    const Scene dropped = withMark(s, Mark{Mark::List, list, marked.join(u'|')});
    const Scene e = withTitleSize(s, chosen);
    b.add(
        3, QStringLiteral("list pick below the list's view"),
        QStringLiteral("标题已选中。单击“开始”选项卡“字体”组中字号框右侧的下拉箭头，在展开的列表中"
                       "向下滚动，选择“28”。"),
        {step(b, s, QStringLiteral("单击字号框右侧的下拉箭头"))
             .action(QStringLiteral("0001"))
             .target(tw(ribbonBoxArrow(8))),
         step(b, dropped, QStringLiteral("向下滚动字号列表，选择“28”"))
             .action(listCode(b, sizes.join(u'|')))
             .textBox(tw(list))
             .initialText(int(sizes.indexOf(inForce)))
             .expectedText(int(sizes.indexOf(chosen))),
         endStep(b, e)});
}

void notesOfAnotherSlide(BankBuilder &b)
{
    // The notes pane shows the current slide's notes: the slide is chosen
    // first, then the pane takes the keyboard on a click into it (the second
    // box, "0021", which the set-up gives none), as the editor's does.
    const QString text = QStringLiteral("重点讲解销售数据");
    Scene s = art::slideScene(3);
    Scene e = s;
    e.notes = text;
    b.add(3, QStringLiteral("notes of another slide (second box, exact)"),
          QStringLiteral("单击第3张幻灯片的缩略图，再单击备注窗格，然后输入“重点讲解销售数据”。"),
          {step(b, base(), QStringLiteral("单击第3张幻灯片缩略图"))
               .action(QStringLiteral("0001"))
               .target(tw(geo::thumbnail(3))),
           notesTyping(b, s, text), endStep(b, e)});
}

// A table cell's text: the editor's face (line 4 of the text styles) on
// the ground of the table's banded row (background 5).
constexpr int CellFace = 4;
constexpr int CellGround = 5;

void typeIntoTableCell(BankBuilder &b)
{
    // The one place of a slide with cells: a table. A click into a cell puts
    // the caret there; the text is typed in the cell, and a click anywhere
    // outside the table ends the typing ("0026": Enter in a cell starts a
    // new line, so it ends nothing). The click is taken on the slide and the
    // canvas round it, framed red, as far as the question bar leaves them;
    // the cell's box lies over it, and the table stands clear of its middle,
    // where the demonstration clicks. The cell's box keeps the cell's own
    // ground, and the text stands in it as the table then shows it.
    const QRect table(geo::titleBox().left(), geo::titleBox().bottom() + 8, geo::titleBox().width(),
                      56);
    const QRect cell(table.left(), table.top() + 28, table.width() / 3, 28);
    const QRect typed = cell.adjusted(1, 1, -1, -1);
    const QString word = QStringLiteral("销售额");
    Scene s = emptySlide();
    s.title = QStringLiteral("季度销售");
    s.showBody = false;
    s.marks.append(Mark{Mark::Table, table, QStringLiteral("3×2")});
    Scene e = s;
    e.marks.append(Mark{Mark::Label, typed.adjusted(2, 0, 0, 0), word});
    const QRect outside(QPoint(notesPane().left(), geo::slide().top() - 12),
                        QPoint(geo::slide().right(), notesPane().top() - 2));
    b.add(3, QStringLiteral("typed text in a table cell + a click outside the table"),
          QStringLiteral("单击表格第2行的第1个单元格，输入“销售额”，然后单击表格以外的任意位置。"),
          {step(b, s, QStringLiteral("单击表格第2行的第1个单元格"))
               .action(QStringLiteral("0001"))
               .target(tw(cell)),
           step(b, s, word)
               .action(QStringLiteral("0026"))
               .textBox(tw(typed))
               .expectedText(b.text(word))
               .textFormat(90, u'L', 0, CellFace, 0, CellGround)
               .target(tw(outside)),
           endStep(b, e)});
}

void deleteOrGoBack(BankBuilder &b)
{
    // On step 2 a click on the first miniature goes back to step 1 (the
    // jump of a picture laid over it, as the screen draws it); only the key
    // slot, Delete, ends the question. The way back is no target: guided
    // mode would frame it, and a frame never marks a way back.
    Scene two = art::slideScene(2);
    Scene e = art::slideScene(3);
    e.slideCount = 3;
    e.currentSlide = 2;
    e.order = {1, 3, 4};
    const QRect first = geo::thumbnail(1);
    const QImage miniature = art::screen(two).copy(first);
    b.add(3, QStringLiteral("click jumping back beside a key slot"),
          QStringLiteral("单击第2张幻灯片的缩略图将其选中，然后按Delete键将其删除。"),
          {step(b, base(), QStringLiteral("单击第2张幻灯片缩略图"))
               .action(QStringLiteral("0001"))
               .target(tw(geo::thumbnail(2))),
           step(b, two, QStringLiteral("按Delete键删除选中的幻灯片"))
               .action(QStringLiteral("0001"))
               .image(1, first.x() * 15, first.y() * 15, b.pictureId(miniature),
                      RecordBuilder::jumpChar(1))
               .keySlot(1, 6046),
           endStep(b, e)});
}

void fontAlreadySet(BankBuilder &b)
{
    // The face list starts on the face asked for and the size box on the
    // size asked for: the window's set-up answers both steps, and the
    // question opens on OK (or Enter, which presses it), a click alone, as
    // the task says to leave both as they are. The face list shows dropped
    // down on its own step alone, which the candidate never sees; the steps
    // after it show it closed.
    const FontDialogState state;
    Scene s = base();
    s.titleSelected = true;
    Scene e = s;
    RecordBuilder size = step(b, s, QStringLiteral("18"));
    size.action(QStringLiteral("0020"))
        .image(1, FontDialogAt.x() * 15, FontDialogAt.y() * 15, b.dialogId(fontDialog(state)))
        .textBox(tw(fontSizeText().translated(FontDialogAt)))
        .initialText(b.text(state.size))
        .expectedText(b.text(QStringLiteral("18")));
    size = inEditorFace(size);
    b.add(3, QStringLiteral("steps the set-up answers (list and typed box)"),
          QStringLiteral("“字体”对话框中中文字体已是“宋体”、字号已是“18”，保持不变，单击“确定”。"),
          {fontFacePick(b, s, QStringLiteral("中文字体选“宋体”"), state, fontDialogFaces(),
                        QStringLiteral("宋体")),
           size, fontDialogOk(b, s, state), endStep(b, e)});
}

void spellingFromTheWordsMenu(BankBuilder &b)
{
    // A right-click on the word the spelling check underlines ("0003")
    // opens the word's menu with its corner where the click lands: the word
    // is small, and the menu is drawn from its middle, on the next step.
    // The suggestion there is the second target, taken by its jump on the
    // release of either button, as a menu entry is.
    Scene s = base();
    s.body.last() = QStringLiteral("明年工做计划");
    s.misspelt = QStringLiteral("工做");
    const QRect word = geo::bodyText(s, s.misspelt).adjusted(-1, -1, 1, 1);
    const QStringList entries = {QStringLiteral("工作"),     QStringLiteral("-"),
                                 QStringLiteral("全部忽略"), QStringLiteral("添加到词典"),
                                 QStringLiteral("-"),        QStringLiteral("剪切"),
                                 QStringLiteral("复制"),     QStringLiteral("粘贴")};
    const Mark menu = drawnMenu(word.center(), 150, entries);
    const Scene open = withMark(s, menu);
    b.add(3, QStringLiteral("right-click + drawn menu entry taken by its jump"),
          QStringLiteral("正文第3行中带红色波浪线的词语拼写有误。右键单击该词语，在弹出的菜单中选"
                         "择“工作”，更正拼写。"),
          {step(b, s, QStringLiteral("右键单击带红色波浪线的词语"))
               .action(QStringLiteral("0003"))
               .target(tw(word)),
           step(b, open, QStringLiteral("单击“工作”"))
               .action(QStringLiteral("0001"))
               .secondTarget(tw(drawnMenuEntry(menu, QStringLiteral("工作"))),
                             RecordBuilder::jumpChar(3)),
           endStep(b, base())});
}

using QuestionFn = void (*)(BankBuilder &);

const QuestionFn MoreQuestions[] = {
    sorterClickSlide,
    middleClickAutoScroll,
    canvasMenuGrid,
    cutKeyOrMenu,
    underlineStylePopup,
    transitionDescriptorKinds,
    bandUpLeft,
    bandDownLeftThenShift,
    dragShapesIntoPlace,
    copyStarCtrlDrag,
    albumLeftAndDown,
    albumDiagonals,
    rightButtonThenDrawnMenu,
    animationEntryHoverMenu,
    showFromCurrentSlide,
    escapeEndsShow,
    replaceFindThenAll,
    undoTwiceOneKey,
    boldAndItalic,
    saveFromQuickAccessOrFileMenu,
    deleteCommentFromCard,
    sizeBelowTheList,
    notesOfAnotherSlide,
    deleteOrGoBack,
    fontAlreadySet,
    showGoToSlide,
    spellingFromTheWordsMenu,
    typeIntoTableCell,
};

} // namespace

namespace kit {

void addUnit3(BankBuilder &b)
{
    for (QuestionFn fn : MoreQuestions)
        fn(b);
}

} // namespace kit

} // namespace samplebank
