// Skin strips of any size behind the image-strip button: a picture whose
// width is no multiple of four frames, narrower or wider than the button,
// one pixel high or empty, decoded from the file as the program loads it.
// The button shows each of its frames through presses, moves, releases and
// enabling, and draws, whatever the strip.
#include "common/twips.h"
#include "common/vemobutton.h"

#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace {

int byteAt(const QByteArray &b, int i)
{
    return i < b.size() ? uchar(b[i]) : 0;
}

void mouse(vemoButton *b, QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, b->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &e);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input = fuzz::bytes(data, size);
    // Bytes 0-1 the button's size in pixels, 2-3 a strip of that size when
    // the rest is no picture, 4 the events; the rest the picture file.
    const int w = byteAt(input, 0);
    const int h = byteAt(input, 1) % 64;
    const QString path = fuzz::writeFile(QStringLiteral("l20000.mxy"), input.mid(5));

    static vemoButton *button = [] {
        auto *b = new vemoButton;
        b->setCaption(QStringLiteral("开始"));
        return b;
    }();
    button->setPicture(QImage());
    if (!button->loadPicture(path)) {
        const int sw = byteAt(input, 2) * 2;
        const int sh = byteAt(input, 3) % 40;
        QImage strip(sw, sh, QImage::Format_ARGB32);
        strip.fill(QColor(byteAt(input, 5), byteAt(input, 6), byteAt(input, 7)));
        button->setPicture(strip);
    }
    button->place({0, 0, twips::fromPixelsX(w), twips::fromPixelsY(h)});

    QImage canvas(qMax(1, w), qMax(1, h), QImage::Format_ARGB32);
    const auto draw = [&canvas] {
        QPainter p(&canvas);
        button->render(&p);
    };
    const int events = byteAt(input, 4);
    const QPointF inside(w / 2.0, h / 2.0);
    button->setEnabled(true);
    draw();
    for (int i = 0; i < 4; ++i) {
        switch ((events >> (2 * i)) & 3) {
        case 0:
            mouse(button, QEvent::MouseButtonPress, inside, Qt::LeftButton);
            break;
        case 1:
            mouse(button, QEvent::MouseMove, inside, Qt::NoButton);
            break;
        case 2:
            mouse(button, QEvent::MouseButtonRelease, QPointF(w + 5.0, h + 5.0), Qt::NoButton);
            break;
        case 3:
            button->setEnabled(!button->isEnabled());
            break;
        }
        const vemoButton::Frame frame = button->frameShown();
        if (frame < vemoButton::FrameOther || frame > vemoButton::FrameDisabled)
            abort();
        draw();
    }
    button->setEnabled(true);
    return 0;
}
