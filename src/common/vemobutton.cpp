/*
 * Draws a button from one frame of a picture strip by shifting the strip left by a whole number of
 * button widths (m_imgLeft), centres the caption in real twips, and raises Click on release. A
 * press or move picks the pressed or hover frame and switches on a 100 ms watch. Each tick that
 * finds the pointer elsewhere restores the normal frame and stops the watch. Every change of frame
 * or size is followed by centreCaption, because the pressed frame moves the caption one 15-twip
 * step right and down. Stored properties pass through ReadProperties and WriteProperties, which
 * leave out defaults.
 */
#include "common/vemobutton.h"

#include "common/mousepointer.h"
#include "common/skin.h"
#include "common/textrules.h"
#include "common/vbtimer.h"
#include "platform/platform.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Where the picture does not cover the button.
const QColor BackColor(255, 128, 255);

// Returns the value of the first key, in the map's order, that equals key apart from case, or
// fallback when none matches.
QVariant lookup(const QVariantMap &data, const char *key, const QVariant &fallback)
{
    const QString k = QString::fromLatin1(key);
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        if (it.key().compare(k, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return fallback;
}

} // namespace

vemoButton::vemoButton(QWidget *parent) : QWidget(parent), m_timer1(new VbTimer(100, this))
{
    setMouseTracking(true);
    // Starts the twip rectangle from the widget's current pixel size, so Width and Height have a
    // value before place is called.
    m_rect = {0, 0, twips::fromPixelsX(width()), twips::fromPixelsY(height())};
    connect(m_timer1, &VbTimer::tick, this, &vemoButton::Timer1_Timer);
    // Every button of the program's windows is stored with a white caption
    // in 9-point 宋体, without caption or picture.
    QFont stored(QStringLiteral("宋体"));
    stored.setPointSizeF(9);
    // Goes through ReadProperties so the caption is centred and the frame chosen as for any stored
    // button.
    ReadProperties({{QStringLiteral("forecolor"), QColor(Qt::white)},
                    {QStringLiteral("font"), stored},
                    {QStringLiteral("fontname"), QStringLiteral("宋体")},
                    {QStringLiteral("fontsize"), 9.0}});
    // The watch runs from creation; its first tick stops it when the
    // pointer is elsewhere.
    m_timer1->switchOn();
}

void vemoButton::setForeColor(const QColor &c)
{
    m_foreColor = c;
    update();
}

void vemoButton::setEnabled(bool on)
{
    QWidget::setEnabled(on);
    chooseFrameByEnabled();
}

void vemoButton::setCaption(const QString &text)
{
    m_caption = text;
    centreCaption();
}

void vemoButton::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
    update();
}

void vemoButton::setFontName(const QString &name)
{
    QFont f = font();
    f.setFamilies({name});
    setFont(f);
    update();
}

void vemoButton::setFontSize(double points)
{
    // Zero or below, which ReadProperties passes when no FontSize is stored, leaves the font
    // unchanged.
    if (points <= 0)
        return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
    update();
}

void vemoButton::setFontUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
    update();
}

void vemoButton::setMouseIcon(const QCursor &cursor)
{
    m_mouseIcon = cursor;
    mousepointer::apply(this, m_mousePointer, &m_mouseIcon);
}

void vemoButton::setMousePointer(int pointer)
{
    m_mousePointer = pointer;
    mousepointer::apply(this, m_mousePointer, &m_mouseIcon);
}

void vemoButton::setPicture(const QImage &strip)
{
    m_picture = strip;
    update();
}

bool vemoButton::loadPicture(const QString &path)
{
    const QImage strip = skin::loadPicture(path);
    if (strip.isNull())
        return false;
    setPicture(strip);
    return true;
}

void vemoButton::setFallbackText(const QString &text)
{
    m_fallbackText = text;
    update();
}

void vemoButton::place(const TwipsRect &r)
{
    // Stored before setGeometry so that the resizeEvent it raises finds a pixel size matching
    // m_rect and keeps these exact twips.
    m_rect = r;
    setGeometry(twips::toPixels(r));
}

vemoButton::Frame vemoButton::frameShown() const
{
    // An offset of 0 is the normal frame at any width, including 0.
    if (m_imgLeft == 0)
        return FrameNormal;
    if (m_rect.width <= 0)
        return FrameOther;
    // The frame index is the number of button widths the strip is shifted left. For a width of
    // 1200 twips, an offset of -2400 gives 2, FramePressed. qFuzzyCompare absorbs rounding in the
    // product from showFrame.
    const double k = -m_imgLeft / m_rect.width;
    for (int i = 1; i <= 3; ++i) {
        if (qFuzzyCompare(k, double(i)))
            return Frame(i);
    }
    return FrameOther;
}

bool vemoButton::timer1Running() const
{
    return m_timer1->isEnabled();
}

double vemoButton::centreOffset(double control, double caption)
{
    // Example: a 1200-twip control and a 500-twip caption give 350, and trunc(350 / 15) = 23 steps
    // give 345. A caption wider than the control gives -350, which is cut toward zero to -345.
    const double half = double(textrules::roundHalfEven((control - caption) / 2.0));
    return std::trunc(half / 15.0) * 15.0;
}

QSizeF vemoButton::captionSize() const
{
    const QFontMetricsF fm(font());
    // An empty caption has zero width but keeps the font's height; both are measured in pixels and
    // turned into real twips.
    const double w = m_caption.isEmpty() ? 0.0 : fm.horizontalAdvance(m_caption);
    return QSizeF(twips::fromPixelsX(w), twips::fromPixelsY(fm.height()));
}

void vemoButton::centreCaption()
{
    const QSizeF size = captionSize();
    double left = centreOffset(m_rect.width, size.width());
    double top = centreOffset(m_rect.height, size.height());
    // The pressed frame shifts the caption one scaled 15-twip step right and down.
    if (frameShown() == FramePressed) {
        left += twips::sx(15);
        top += twips::sy(15);
    }
    m_captionPos = QPointF(left, top);
    update();
}

void vemoButton::showFrame(int k)
{
    // Uses the twip width at this moment, so frameShown recovers k only while the width stays the
    // same.
    m_imgLeft = -k * m_rect.width;
    update();
}

void vemoButton::chooseFrameByEnabled()
{
    // FrameNormal is 0, so an enabled button puts the strip back at offset 0.
    showFrame(isEnabled() ? FrameNormal : FrameDisabled);
}

bool vemoButton::IsMouseOver() const
{
    // Without a window service the pointer counts as elsewhere, and the next tick ends the watch.
    platform::WindowHandling *wh = platform::services().window;
    return wh && wh->isPointerOver(this);
}

void vemoButton::Timer1_Timer()
{
    // While the pointer stays on the button, the watch keeps running and the frame is left as it
    // is.
    if (IsMouseOver())
        return;
    // Only a frame other than normal is reset; the watch stops either way.
    if (m_imgLeft != 0) {
        showFrame(FrameNormal);
        centreCaption();
    }
    m_timer1->switchOff();
}

void vemoButton::mousePressEvent(QMouseEvent *event)
{
    // Accepting keeps the press at this button, so its release also arrives here and raises Click.
    event->accept();
    showFrame(FramePressed);
    centreCaption();
    // If the pointer leaves before release, the next tick restores the normal frame.
    m_timer1->switchOn();
}

void vemoButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is no press: its release still
    // raises Click, as after any press.
    event->accept();
}

void vemoButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // Hover replaces only the normal frame, so a move while pressed keeps the pressed frame.
    if (m_imgLeft == 0) {
        showFrame(FrameHover);
        centreCaption();
    }
    m_timer1->switchOn();
}

void vemoButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Click is raised on any release, even with the pointer off the button, after the frame and
    // the watch are reset.
    showFrame(FrameNormal);
    centreCaption();
    m_timer1->switchOff();
    emit Click();
}

void vemoButton::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event);
    // Sizes set through place() are kept exactly; others are read back.
    if (twips::toPixels(m_rect).size() != size()) {
        // A size set another way, for example by a layout, becomes the twips of its pixels: 80
        // pixels at ScaleX 1 read back as 1200.
        m_rect.width = twips::fromPixelsX(width());
        m_rect.height = twips::fromPixelsY(height());
    }
    centreCaption();
}

void vemoButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    const Frame frame = frameShown();
    if (!m_picture.isNull()) {
        const QRectF frameArea = coveringFrame();
        if (!frameArea.isEmpty()) {
            // The frame is drawn onto the whole control, and nothing under
            // it: on a screen of fractional pixels per point the control's
            // edge falls inside a pixel, where the strip drawn at its offset
            // and a fill beneath it would be rounded apart, and the fill's
            // pink (which stands for "no picture here") would show as a line
            // beside the last frame.
            p.drawImage(QRectF(rect()), m_picture, frameArea);
        } else {
            // Where the strip leaves part of the control bare, the pink fills that part and the
            // strip is drawn at its offset rounded to pixels.
            p.fillRect(rect(), BackColor);
            p.drawImage(QPoint(twips::toPixelsX(m_imgLeft), 0), m_picture);
        }
    } else {
        // A plain frame in the colours of the state, dark under a light
        // caption and light under a dark one.
        int k = m_rect.width > 0 ? int(std::lround(-m_imgLeft / m_rect.width)) : 0;
        // Clamping keeps an offset beyond the four frames within the colour tables.
        k = qBound(0, k, 3);
        static const QColor dark[4] = {QColor(0x3a, 0x6e, 0xa5), QColor(0x52, 0x8a, 0xcc),
                                       QColor(0x2a, 0x52, 0x80), QColor(0x9a, 0x9a, 0x9a)};
        static const QColor light[4] = {QColor(0xee, 0xee, 0xee), QColor(0xfa, 0xfa, 0xfa),
                                        QColor(0xd2, 0xd2, 0xd2), QColor(0xe2, 0xe2, 0xe2)};
        const QColor fill = m_foreColor.lightness() > 128 ? dark[k] : light[k];
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(fill.darker(150));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setRenderHint(QPainter::Antialiasing, false);
        if (m_caption.isEmpty() && !m_fallbackText.isEmpty()) {
            // On the pressed frame the fallback text moves one pixel right and down, as the
            // caption does; on the disabled frame (k 3) it is dimmed.
            const int shift = frame == FramePressed ? 1 : 0;
            p.setPen(k == FrameDisabled ? m_foreColor.darker(130) : m_foreColor);
            p.setFont(font());
            p.drawText(rect().translated(shift, shift), Qt::AlignCenter, m_fallbackText);
        }
    }
    if (!m_caption.isEmpty()) {
        const QSizeF size = captionSize();
        // The box starts at the caption's twip position rounded to pixels and is one pixel wider
        // than the measured text; TextDontClip lets the text run past it.
        const QRectF box(twips::toPixelsX(m_captionPos.x()), twips::toPixelsY(m_captionPos.y()),
                         size.width() / twips::perPixelX() + 1, size.height() / twips::perPixelY());
        p.setPen(m_foreColor);
        p.setFont(font());
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, m_caption);
    }
}

QRectF vemoButton::coveringFrame() const
{
    // Where the strip lies under the control, in points, from its offset.
    const QSizeF points = m_picture.deviceIndependentSize();
    // The offset is negative, so left is how many points into the strip the control begins. The
    // strip's size is in device-independent points, so a high-density picture is compared at its
    // displayed size.
    const double left = -m_imgLeft / twips::perPixelX();
    const QRectF under(left, 0, width(), height());
    // The slack accepts a control that ends within rounding of the strip's last edge.
    constexpr double slack = 1e-6;
    if (under.isEmpty() || left < -slack || under.right() > points.width() + slack ||
        under.bottom() > points.height() + slack)
        return QRectF();
    const qreal density = m_picture.devicePixelRatio();
    // Scaling by the device pixel ratio gives the image's own pixels, which drawImage's source
    // rectangle uses: at ratio 2, an 80-point-wide control takes 160 image pixels.
    return QRectF(under.left() * density, 0, under.width() * density, under.height() * density);
}

QColor vemoButton::defaultForeColor() const
{
    return QApplication::palette().color(QPalette::ButtonText);
}

void vemoButton::ReadProperties(const QVariantMap &data)
{
    // The font defaults to the parent's, or else the application's, which is the same ambient font
    // WriteProperties compares against.
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    setForeColor(lookup(data, "ForeColor", defaultForeColor()).value<QColor>());
    // Set through QWidget so the frame is chosen only once, at the end, after the caption is
    // centred.
    QWidget::setEnabled(lookup(data, "Enabled", true).toBool());
    setFont(lookup(data, "Font", ambient).value<QFont>());
    // Assigned directly; centreCaption runs only after every font property is applied, because the
    // caption's size depends on them.
    m_caption = lookup(data, "Caption", QString()).toString();
    setFontBold(lookup(data, "FontBold", false).toBool());
    const QString name = lookup(data, "FontName", QString()).toString();
    if (!name.isEmpty())
        setFontName(name);
    setFontSize(lookup(data, "FontSize", 0.0).toDouble());
    setFontUnderline(lookup(data, "FontUnderline", false).toBool());
    // The icon is stored before MousePointer so that applying the pointer can use it.
    m_mouseIcon = lookup(data, "MouseIcon", QCursor()).value<QCursor>();
    setMousePointer(lookup(data, "MousePointer", 0).toInt());
    // Needs no repaint of its own; chooseFrameByEnabled below calls update.
    m_picture = lookup(data, "Picture", QImage()).value<QImage>();
    centreCaption();
    chooseFrameByEnabled();
}

QVariantMap vemoButton::WriteProperties() const
{
    QVariantMap out;
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    // Each property is written only where it differs from what ReadProperties takes when the key
    // is missing.
    if (m_foreColor != defaultForeColor())
        out.insert(QStringLiteral("ForeColor"), m_foreColor);
    if (!isEnabled())
        out.insert(QStringLiteral("Enabled"), false);
    if (font() != ambient)
        out.insert(QStringLiteral("Font"), font());
    if (!m_caption.isEmpty())
        out.insert(QStringLiteral("Caption"), m_caption);
    if (FontBold())
        out.insert(QStringLiteral("FontBold"), true);
    // FontName comes from the font's family, so it is written whenever that family is not empty.
    if (!FontName().isEmpty())
        out.insert(QStringLiteral("FontName"), FontName());
    if (FontSize() > 0)
        out.insert(QStringLiteral("FontSize"), FontSize());
    if (FontUnderline())
        out.insert(QStringLiteral("FontUnderline"), true);
    if (m_mousePointer == 99)
        out.insert(QStringLiteral("MouseIcon"), m_mouseIcon);
    if (m_mousePointer != 0)
        out.insert(QStringLiteral("MousePointer"), m_mousePointer);
    if (!m_picture.isNull())
        out.insert(QStringLiteral("Picture"), m_picture);
    return out;
}
