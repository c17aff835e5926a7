#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// One screen of the simulated editor as the sample bank draws it. All
// rectangles are in design pixels of the 1024 x 600 window.
namespace samplebank {

struct Mark
{
    enum Kind {
        Button,    // a raised button with a caption
        Box,       // a framed field or box with text
        Label,     // plain text
        Menu,      // a drawn pop-up menu; text lines separated by "|"
        Tooltip,   // a pale tooltip
        Dashed,    // a dashed outline (drop position)
        Selection, // a selection frame with handles
        Shape,     // a coloured shape
        Photo,     // a picture placed on the slide
        Tag,       // an animation's order number beside its object
        Comment,   // a comment marker with the author's initials
        List,      // a list box: entries split at "|", the chosen one starts with "*"
        Table,     // a table of "columns×rows" cells, a header row on top
        // the sign of a message that informs: a blue disc with a white "i"
        Information,
        // a text box drawn on the slide: its text in the slide's face, no
        // outline of its own (its dashed frame while the caret is in it is
        // a Selection laid over it)
        TextFrame,
    };
    Kind kind = Label;
    QRect px;
    QString text;
    QColor line = QColor(); // a shape's outline colour (invalid: its own)
    // The picture a step drags: the window lays it over the canvas as a
    // picture of its own, so the canvas leaves it out; the miniatures show
    // it where it stands, like every other object of the slide.
    bool lifted = false;
    // A box of a dialog the editor offers no use of as things stand (the
    // parts of a shadow while there is none): greyed, as the editor draws
    // it, so that it does not look ready for typing.
    bool disabled = false;
    // A text box whose characters stand one under the other (竖排).
    bool vertical = false;
    // An object the editor draws itself (a chart, a smart graphic, word art,
    // a media frame): a Photo mark shows this picture instead of a photo.
    QImage picture = QImage();
};

struct Scene
{
    int ribbonTab = 1; // strip drawn at the top (1..8, 11..18)
    // The shape format tab's header stands beside the main tabs (a shape is
    // selected) while a main tab is in front.
    bool contextualHeader = false;
    int slideCount = 4;
    int currentSlide = 1;    // 1-based; its thumbnail is framed
    QList<int> alsoSelected; // further framed thumbnails
    QString title;           // empty: the placeholder text is shown
    QStringList body;        // empty: the placeholder text is shown
    // The title's or the body's placeholder selected whole (a solid frame),
    // or with the caret in its text (the dashed frame of editing).
    bool titleSelected = false;
    bool bodySelected = false;
    bool titleEditing = false;
    bool bodyEditing = false;
    QString selectedText; // text of the title or body shown selected
    // A word of the body the spelling check does not know, underlined by a
    // red wave on the canvas.
    QString misspelt;
    bool showTitle = true;
    // The canvas leaves the title out for the answer box laid over it; the
    // thumbnail still shows it.
    bool titleInAnswerBox = false;
    bool showBody = true;
    QString notes;
    bool notesSelected = false; // the notes' text shown selected
    // The title's look as the candidate set it: font name ("" the theme's),
    // size in slide pixels, bold; the body's colour (invalid: the theme's).
    QString titleFont;
    int titleSize = 26;
    bool titleBold = false;
    // The title's underline by its style's name in the font dialog ("单线",
    // "波浪线", ...; empty: none), drawn in the title's colour.
    QString titleUnderline;
    // The format painter kept for one shape after another (double-clicked):
    // its button shown pressed until it is put down.
    bool formatPainterOn = false;
    QColor bodyColor;
    bool bodyItalic = false;
    // Design: the theme (0 the plain look, 1.. those of the design tab's
    // gallery) and the background style (0 the theme's, 1..12).
    int theme = 0;
    int background = 0;
    // Slides that carry a transition or animations: a star by the thumbnail.
    QList<int> starred;
    // Which slide of the presentation stands at each place when slides were
    // added (0: a new, empty slide), removed or moved; empty: the original
    // order.
    QList<int> order;
    // What the Home tab's font and size boxes show (empty: the defaults).
    QString fontBox;
    QString sizeBox;
    // A footer shown at the foot of every slide (empty: none).
    QString footer;
    // The other two places of the foot: the date at its left, the slide's
    // number at its right (empty: none).
    QString footDate;
    QString footNumber;
    // The foot as set for this slide alone (应用 rather than 全部应用), or
    // for every slide but the title slide (slide 1): the other slides'
    // miniatures show theirs accordingly, each with its own number.
    bool footOnThisSlideOnly = false;
    bool footOffTitleSlide = false;
    // How the body's lines stand: the mark before each ("•", "■"; "1)" and
    // the like count up line by line), centred or from the left, and the
    // space between them as a multiple of a single line.
    QString bullet = QStringLiteral("•");
    bool bodyCentred = false;
    qreal lineSpacing = 1.0;
    // The canvas shows the slide at this size, in percent.
    int zoom = 100;
    // Set on the slide master: the title's face and the body's bullet then
    // stand on every slide, not on this one alone.
    bool fromMaster = false;
    // The slide's shape: 0 wide (16:9), 1 standard (4:3) with its content
    // fitted inside, 2 an A4 page upright.
    int slideShape = 0;
    // The 切换 tab's 计时 group: how the slide moves on (on a click, after
    // the time in its box, or both).
    bool advanceOnClick = true;
    bool advanceAfter = false;
    QString advanceTime;
    // The transition's sound and duration as their boxes show them (empty:
    // the editor's own, no sound and 01.00).
    QString transitionSound;
    QString transitionDuration;
    // What the 动画 tab's 开始 box shows for the animation chosen (empty:
    // 单击时, as an animation is added).
    QString animationStart;
    // What its 持续时间 and 延迟 boxes show, in seconds (empty: the
    // editor's own for an animation added, 00.50 and 00.00).
    QString animationDuration;
    QString animationDelay;
    // Slides (by their place) left out of the show: their miniatures drawn
    // dimmed, their numbers struck through.
    QList<int> hiddenSlides;
    // The sections of the presentation: the place of each one's first slide
    // and its name, which the thumbnail pane shows as a header above it.
    struct Section
    {
        int firstSlide = 1;
        QString name;
    };
    QList<Section> sections;
    // The view tab's 标尺 and 网格线 ticked: the canvas drawn with the
    // rulers along its top and left and the grid over the slide.
    bool ruler = false;
    bool gridlines = false;
    // The slide-show tab's 使用演示者视图 ticked.
    bool presenterView = false;
    // The body's lines set upright, each a column of characters, the first
    // at the right (标题和竖排文字).
    bool bodyVertical = false;
    // The body's placeholder split in two columns side by side (两栏内容).
    bool twoColumns = false;
    bool slideShow = false;  // the whole window shows the slide only
    bool sorterView = false; // the canvas shows all slides side by side
    // The reading view: the slide as large as the window below its title bar
    // leaves it, the status bar under it.
    bool readingView = false;
    // The body's lines as the text formatting sets them: the list level of
    // each line from the first (0; a line not listed stands at the first),
    // drawn a step to the right with the level's own bullet; the space
    // added between characters, and before and after each paragraph, in
    // points; and the number the numbering starts from.
    QList<int> bodyLevels;
    qreal bodyLetterSpacing = 0;
    int bodySpaceBefore = 0;
    int bodySpaceAfter = 0;
    int numberFrom = 1;
    // The body's text in columns (分栏): the lines fill the first column down
    // to the placeholder's foot, then go on at the top of the next.
    int bodyColumns = 1;
    // The title's colour as the candidate set it (invalid: the theme's).
    QColor titleColor;
    // The theme's colours and fonts as 设计 → 颜色 and 字体 set them for
    // every slide: its accent and headings' colour (invalid: the theme's),
    // the body's face ("" the theme's; the title's is titleFont).
    QColor accentColour;
    QColor headingColour;
    QString bodyFont;
    // 隐藏背景图形: the background shown without the theme's graphics on
    // it (its accent band), on this slide (1) or on every slide (2).
    int backgroundGraphicsHidden = 0;
    // A fill set in 设置背景格式 (1 渐变填充's first gradient, 2 图片或纹理
    // 填充's first texture, 纸莎草纸) on this slide, or on every slide once
    // 全部应用 is clicked.
    int backgroundFill = 0;
    bool backgroundFillEverywhere = false;
    QList<Mark> marks;
};

// Fixed places of the editor's elements, design pixels.
namespace geo {
QRect thumbnail(int slide); // 1..4 of a presentation of up to four slides
// Place of slide 1..count in the thumbnail pane: with more than four slides
// the miniatures are smaller, so that every slide shows.
QRect thumbnail(int slide, int count);
QRect slide(); // the slide on the canvas
QRect titleBox();
QRect bodyBox();
QRect notesBox();
// Where part of the body's text stands on the canvas (the first line that
// holds it), at the canvas's own size; empty when no line holds it.
QRect bodyText(const Scene &s, const QString &part);
// The notes' text (one line) as the notes pane draws it.
QRect notesText(const QString &notes);
// The header of a section in the thumbnail pane: a row in the gap above
// its first slide's miniature, from the pane's left edge.
QRect sectionHeader(int firstSlide, int count);
QRect viewButton(int i); // status-bar view buttons 0..3
// The header of the contextual tab, after the main tabs' headers.
QRect contextualHeader();
// Miniature 1.. of the slide sorter, which fills the window below the
// ribbon (the thumbnail pane is hidden in that view).
QRect sorterMiniature(int slide);
} // namespace geo

} // namespace samplebank
