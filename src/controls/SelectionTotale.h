#pragma once

#include <QtGlobal>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// The selection of the whole text of a small box typed into (the skinned
// edit, the digit display), taken and dropped as in a line edit: Ctrl+A, a
// double-click, a triple click and the focus coming by Tab select; a click on
// the box being typed in, a caret move and the focus leaving drop it. While
// it is on, the next key typed replaces the text.
class TSelectionTotale {
public:
    explicit TSelectionTotale(QWidget& boite) : FBoite(boite) {}

    bool Active() const { return FActive; }
    // Repaints the box when the state changes.
    void Set(bool active);

    // Any entry selects when Toujours is set (a box that selects on entry).
    void Entree(const QFocusEvent& event, bool toujours);
    void Sortie(const QFocusEvent& event);
    // A press on the box that already has the focus.
    void Clic(const QMouseEvent& event);
    void DoubleClic(const QMouseEvent& event);
    // True when the key was Ctrl+A, used up here.
    bool Touche(const QKeyEvent& event);

private:
    QWidget& FBoite;
    bool FActive = false;
    quint64 FInstantDoubleClic = 0; // a press soon after is a triple click
};
