#pragma once

// The skinned edit boxes: a frame with a text, the display frame that takes
// entries by drag and drop, the round numeric box, and the list they come from.

#include <QListWidget>

#include "base/Utilities.h"
#include "controls/ImageFond.h"
#include "controls/SelectionTotale.h"

#include <cstdint>
#include <functional>
#include <string>

// A skinned frame with a text: selectable among its siblings, and editable
// from the keyboard when it takes the focus (TabStop).
class TEdition2 : public TFondCopie {
    Q_OBJECT
public:
    explicit TEdition2(QWidget* parent = nullptr);

    bool Selectionne() const { return FSelectionne; }
    void SetSelectionne(bool valeur);
    bool Selectionnable() const { return FSelectionnable; }
    void SetSelectionnable(bool valeur) { FSelectionnable = valeur; }
    bool Multi() const { return FMulti; }
    void SetMulti(bool valeur) { FMulti = valeur; }
    bool Focuse() const { return FFocuse; }
    uint8_t Maxlength() const { return FMaxlength; }
    void SetMaxlength(uint8_t valeur);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool valeur);
    int DecalX() const { return FDecalX; }
    void SetDecalX(int valeur);
    int DecalY() const { return FDecalY; }
    void SetDecalY(int valeur);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool valeur);
    // A text too wide for the frame is drawn a little smaller, down to a
    // floor, before it is shortened (a round box and its third digit).
    bool ReduitPourTenir() const { return FReduitPourTenir; }
    void SetReduitPourTenir(bool valeur);

    const std::string& Text() const { return FTexte; }
    void SetText(const std::string& texte);
    // The text as drawn: with an ellipsis when the frame is too narrow for it,
    // the whole of it then in the frame's tooltip.
    virtual QString TexteAffiche() const;
    // The font the text is drawn in: smaller than the frame's own when the
    // frame shrinks its text to fit.
    QFont PoliceAffichee() const;
    // Caret position in characters, at most the text's length.
    int Caret() const { return FCaret; }
    // The whole text is selected: the next key typed replaces it.
    bool TexteSelectionne() const { return FSelection.Active() && !FTexte.empty(); }
    // The focus in the box with its whole text selected, so that the keys
    // typed next replace it (a value refused).
    void SelectionneTexte();
    // Typed into since the user entered the box, not yet taken in.
    bool SaisieEnCours() const { return FSelection.SaisieEnCours(); }
    void FinSaisie() { FSelection.FinSaisie(); }

    // Called after something was dropped on the frame; nothing here.
    virtual void Change() {}

    std::function<void()> OnChange; // the text changed
    // Every key typed into the frame, before the frame takes it; clear the
    // text to refuse the key.
    std::function<void(QString& touche)> OnKeyPress;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

protected:
    bool EstSelectionne() const override { return FSelectionne; }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Whether a typed character (already passed OnKeyPress) may enter the text.
    virtual bool AccepteCaractere(char32_t c) const;
    // Hook before a key is taken: the round box empties a lone "0" there.
    virtual void AvantFrappe() {}
    int PlaceTexte() const;

private:
    void ChangeTexte(const std::string& texte);
    void MetBulle();

    std::string FTexte;
    bool FSelectionne = false;
    bool FSelectionnable = false;
    bool FMulti = false;
    bool FFocuse = false;
    uint8_t FMaxlength = 0;
    bool FAutoSelect = false;
    TSelectionTotale FSelection{*this};
    bool FEnFrappe = false;
    int FDecalX = 0;
    int FDecalY = 0;
    bool FTabStop = false;
    bool FReduitPourTenir = false;
    int FCaret = 0;
    bool FBulleTexte = false; // the tooltip is the frame's own whole text
};

// A framed display text, 120 x 21.
class TCadre : public TEdition2 {
    Q_OBJECT
public:
    explicit TCadre(QWidget* parent = nullptr);
};

class TListe;

// A frame that shows one entry (a player, a team) with its item number, and
// takes entries by drag and drop from a TListe or from another frame.
class TCadreDrop : public TCadre {
    Q_OBJECT
public:
    explicit TCadreDrop(QWidget* parent = nullptr);

    uint16_t Numero() const { return FNumero; }
    void SetNumero(uint16_t numero) { FNumero = numero; }
    bool Drag() const { return FDrag; }
    void SetDrag(bool valeur) { FDrag = valeur; }
    bool Drop() const { return FDrop; }
    void SetDrop(bool valeur) { FDrop = valeur; }
    bool Echange() const { return FEchange; }
    void SetEchange(bool valeur) { FEchange = valeur; }
    bool NumeroHex() const { return FNumeroHex; }
    void SetNumeroHex(bool valeur) { FNumeroHex = valeur; }

    // What a drop of Source (another frame or a list) would do, and doing it.
    bool AccepteDepot(const QObject* source) const;
    void DragDrop(QObject* source);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPoint FDepartGlisse;
    bool FGlissePossible = false;
    uint16_t FNumero = 0;
    bool FDrag = true;
    bool FDrop = true;
    bool FEchange = true;
    bool FNumeroHex = false;
};

// The round numeric box, 25 x 25: digits, Backspace and Enter only.
class TEditRond : public TEdition2 {
    Q_OBJECT
public:
    explicit TEditRond(QWidget* parent = nullptr);

protected:
    bool AccepteCaractere(char32_t c) const override;
    void AvantFrappe() override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Palette of the list and report colour codes 0-15 ($00BBGGRR).
TColor CouleurCode(int code);

// An item of a TListe with NomLong: character 1 any, characters 2-5 the
// number, character 6 the colour code, then the shown name.
struct TElementListe {
    std::string Numero;   // characters 2-5
    int CodeCouleur = -1; // character 6, -1 when missing
    std::string Nom;      // characters 7 onward
};
TElementListe LitElementListe(const std::string& texte);
// The item put back into a list for a frame's former entry: code 1, the
// number as four digits (hexadecimal when the frame reads them so), code 1,
// the text.
std::string ConstruitElementListe(uint16_t numero, bool hexadecimal, const std::string& texte);

// The owner-drawn list that feeds frames by drag and drop.
class TListe : public QListWidget {
    Q_OBJECT
public:
    explicit TListe(QWidget* parent = nullptr);

    bool CanDrag() const { return FCanDrag; }
    void SetCanDrag(bool valeur) { FCanDrag = valeur; }
    bool GagneElement() const { return FGagneElement; }
    void SetGagneElement(bool valeur) { FGagneElement = valeur; }
    bool NomLong() const { return FNomLong; }
    void SetNomLong(bool valeur);
    bool TriComplet() const { return FTriComplet; }
    void SetTriComplet(bool valeur) { FTriComplet = valeur; }
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int hauteur);

    // Items: their whole text (control codes included) and the object carried with each.
    int Ajoute(const std::string& texte, intptr_t objet = 0);
    void Insere(int index, const std::string& texte, intptr_t objet = 0);
    void Supprime(int index);
    void Vide();
    int Nb() const { return count(); }
    std::string Texte(int index) const;
    intptr_t Objet(int index) const;
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index) { setCurrentRow(index); }

    // Sorts by name (colour code first with TriComplet); equal keys come out
    // in reverse order of arrival.
    void TrieItems();

    bool AccepteDepot(const QObject* source) const;
    void DragDrop(QObject* source);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool FCanDrag = true;
    bool FGagneElement = false;
    bool FNomLong = false;
    bool FTriComplet = false;
    int FItemHeight = 16;
    QPoint FDepartGlisse;
    bool FGlissePossible = false;
};
