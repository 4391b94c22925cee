/*
 * Drives the selection state from the box's focus, mouse and key events. Entree and Sortie set and
 * clear the entry flags, Clic and DoubleClic decide the selection from press timing, and Touche
 * handles Ctrl+A and caret keys. Every change goes through Set, which repaints only when the state
 * flips.
 */
#include "controls/SelectionTotale.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

void TSelectionTotale::Set(bool active)
{
    if (active == FActive)
        return;
    FActive = active;
    FBoite.update();
}

bool FocusAvecLaFenetre(const QFocusEvent& event)
{
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

bool TSelectionTotale::Entree(const QFocusEvent& event, bool toujours)
{
    const bool fenetre = FocusAvecLaFenetre(event);
    // Given back with the window, the box is as the user left it. Set on the
    // box while the window was away, the focus comes as an entry, but the
    // window's return selects nothing.
    if (fenetre && FEntree)
        return false;
    FEntree = true;
    FTape = false;
    const Qt::FocusReason raison = event.reason();
    // The focus event comes before the mouse press that caused it, so Clic finds this flag set,
    // clears it and keeps the selection the entry armed.
    FEntreeParClic = raison == Qt::MouseFocusReason;
    // Entries by the program or a tab switch select only when toujours is set; a return with the
    // window never does.
    if ((toujours && !fenetre) || FEntreeParClic || raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason ||
        raison == Qt::ShortcutFocusReason)
        Set(true);
    return true;
}

bool TSelectionTotale::Sortie(const QFocusEvent& event)
{
    // Leaving the entry flags as they were lets the box come back with the window unchanged.
    if (FocusAvecLaFenetre(event))
        return false;
    FEntree = false;
    FTape = false;
    FEntreeParClic = false;
    Set(false);
    return true;
}

void TSelectionTotale::Clic(const QMouseEvent& event)
{
    if (FEntreeParClic) {
        FEntreeParClic = false;
        return;
    }
    const quint64 intervalle = static_cast<quint64>(QApplication::doubleClickInterval());
    // A press within the double-click interval after a double-click is a triple click. With a 400
    // ms interval and a double-click at 1000, a press at 1250 selects and one at 1500 drops the
    // selection. Zero means no double-click yet, so the press drops it.
    Set(FInstantDoubleClic != 0 && event.timestamp() - FInstantDoubleClic < intervalle);
}

void TSelectionTotale::DoubleClic(const QMouseEvent& event)
{
    FInstantDoubleClic = event.timestamp();
    Set(true);
}

bool TSelectionTotale::Touche(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::SelectAll)) {
        Set(true);
        return true;
    }
    const int k = event.key();
    // Caret moves drop the selection but return false, so the box still moves the caret.
    if (k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_Left || k == Qt::Key_Right)
        Set(false);
    return false;
}
