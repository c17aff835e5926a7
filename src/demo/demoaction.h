#pragma once

#include <QRectF>
#include <QString>

// One thing the demonstration's pointer or keyboard does: what a candidate
// does on the simulated window to give the same answer. Positions are twips
// of the window's screen, where the pointer stands when it does it.
struct DemoAction
{
    enum Kind {
        Click,       // press and release of `button` with `shift` held
        DoubleClick, // two clicks of the left button
        Hover,       // the pointer comes to rest on the place
        Press,       // a drag begins: `button` goes down
        DragTo,      // the pointer moves on with the button held
        Release,     // the drag ends: the button comes up
        Key,         // key `key` (its Windows number) with `shift` held
        Type,        // `text` typed where the caret stands
        SubMenu,     // the context menu's cascading entry `text` is opened
        MenuEntry,   // the context menu's entry `text` is chosen
        Wait,        // the step goes on by itself
    };

    Kind kind = Click;
    double x = 0;
    double y = 0;
    int button = 1; // 1 left, 2 right, 4 middle
    int shift = 0;  // 1 Shift, 2 Ctrl, 4 Alt
    int key = 0;
    QString text;
    int step = 0; // the demonstrated step it belongs to
    // What the pointer acts on (a hot spot, a target, a box, a picture) and
    // its rectangle in twips of the window's screen as the demonstration
    // shows it; no name for keys, typing and the drag's moves.
    QString element;
    QRectF area;
};
