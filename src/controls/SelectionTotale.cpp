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

void TSelectionTotale::Entree(const QFocusEvent& event, bool toujours)
{
    const Qt::FocusReason raison = event.reason();
    if (toujours || raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason ||
        raison == Qt::ShortcutFocusReason)
        Set(true);
}

void TSelectionTotale::Sortie(const QFocusEvent& event)
{
    // Kept while the window is away or a menu is open over it.
    if (event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason)
        Set(false);
}

void TSelectionTotale::Clic(const QMouseEvent& event)
{
    const quint64 intervalle = static_cast<quint64>(QApplication::doubleClickInterval());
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
    if (k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_Left || k == Qt::Key_Right)
        Set(false);
    return false;
}
