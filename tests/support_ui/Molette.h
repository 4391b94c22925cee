#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace testsupport {

// A wheel notch over the middle of W as the window system delivers it: a
// sent one would neither go on to the parents nor give the focus.
inline void TourneMolette(QWidget& W, int Delta = -120)
{
    const QPointF C = QRectF(W.rect()).center();
    QWheelEvent Event(C, W.mapToGlobal(C), {}, {0, Delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&Event);
    QApplication::instance()->notify(&W, &Event);
}

} // namespace testsupport
