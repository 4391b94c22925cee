#pragma once

#include <QtGlobal>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// The focus moved with the window (another window or a form over it, a menu
// open): the user neither left nor entered the box.
bool FocusAvecLaFenetre(const QFocusEvent& event);

// The selection of the whole text of a small box typed into (the skinned
// edit, the digit display): Ctrl+A, a double-click, a triple click and the
// box entered by a click or by Tab select; a further click on the box, a
// caret move and the focus leaving drop it. While it is on, the next key
// typed replaces the text.
// It also keeps whether the user typed into the box since he entered it: an
// entry under way, his to finish. The window losing and getting back the
// focus (another window, a form or a message over it) neither leaves nor
// enters the box: its selection and its entry stay as they were.
class TSelectionTotale {
public:
    explicit TSelectionTotale(QWidget& boite) : FBoite(boite) {}

    bool Active() const { return FActive; }
    // Repaints the box when the state changes.
    void Set(bool active);

    // Any entry by the user selects when Toujours is set (a box that selects
    // on entry). False when the focus only came back with the window.
    bool Entree(const QFocusEvent& event, bool toujours);
    // False when the focus only went away with the window.
    bool Sortie(const QFocusEvent& event);
    // A key of the user changed the text.
    void Tape() { FTape = FEntree; }
    // Typed into since entered, and not yet taken in.
    bool SaisieEnCours() const { return FEntree && FTape; }
    // What was typed has been taken in (a save, Enter).
    void FinSaisie() { FTape = false; }
    // A press on the box once it has the focus: the press that entered the
    // box keeps what the entry armed, a later one drops the selection.
    void Clic(const QMouseEvent& event);
    void DoubleClic(const QMouseEvent& event);
    // True when the key was Ctrl+A, used up here.
    bool Touche(const QKeyEvent& event);

private:
    QWidget& FBoite;
    bool FActive = false;
    bool FEntree = false; // between the user's entering and leaving the box
    bool FTape = false;
    bool FEntreeParClic = false;    // the press that entered the box is still to come
    quint64 FInstantDoubleClic = 0; // a press soon after is a triple click
};
