#pragma once

#include "bank.h"

#include <QRect>
#include <QString>

// The pieces every question of the sample bank is built from: the sample
// presentation's slides, the hint place, the first and last step, and the
// ribbon picks. Shared by the files of the question table.
namespace samplebank::kit {

// Design pixels to design twips.
QRect tw(const QRect &px);
// Where ribbon hot spot index of tab (or a fixed hot spot above 60) lies,
// in design pixels.
QRect ribbonPx(int tab, int index);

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

// A step showing scene, with its hint.
RecordBuilder step(BankBuilder &b, const Scene &scene, const QString &hintText);
// The question's end, showing scene.
RecordBuilder endStep(BankBuilder &b, const Scene &scene);

// An "H" ribbon pick: tool, level-1 item, level-2 item, jump character.
QString desc(int toolId, int item1 = 0, int item2 = 0, QChar jump = u'0');

// The slide with a rectangle, a circle and a star.
Mark shapeMark(const QString &name, const QRect &px);
inline const QRect Shape1Px(262, 300, 90, 60);
inline const QRect Shape2Px(382, 296, 70, 70);
inline const QRect Shape3Px(482, 292, 80, 76);
Scene shapesSlide();

// The questions of the fourth unit.
void addMoreQuestions(BankBuilder &b);

} // namespace samplebank::kit
