#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "base/Utilities.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QScrollBar;

// Margins of a skin bitmap, in pixels of the bitmap: the corners and edges
// they cut off are copied once, the middle band is tiled.
class TMarge {
public:
    uint16_t Left() const { return FLeft; }
    uint16_t Top() const { return FTop; }
    uint16_t Right() const { return FRight; }
    uint16_t Bottom() const { return FBottom; }
    void SetLeft(uint16_t valeur);
    void SetTop(uint16_t valeur);
    void SetRight(uint16_t valeur);
    void SetBottom(uint16_t valeur);
    void Set(uint16_t left, uint16_t top, uint16_t right, uint16_t bottom);
    bool Vide() const { return FLeft == 0 && FTop == 0 && FRight == 0 && FBottom == 0; }

    std::function<void()> OnChange;

private:
    void Change();

    uint16_t FLeft = 0;
    uint16_t FTop = 0;
    uint16_t FRight = 0;
    uint16_t FBottom = 0;
};

// One 1:1 copy of the nine-piece rule: a rectangle of the skin bitmap and
// where its top-left corner lands on the control. Copies are clipped to the
// bitmap and to the target, and those that fall wholly outside are dropped.
struct TCopieMotif {
    QRect Source;
    QPoint Destination;
};

// The copies that lay a W x H skin bitmap with its margins over a w x h
// control. A button lays at least one middle copy even where it does not fit,
// and both its ends at every width.
// Margins that leave no middle band tile the whole bitmap, as empty ones do.
std::vector<TCopieMotif> PlanMotif(QSize bitmap, const TMarge& marge, QSize cible, bool bouton);
void DessineMotif(QPainter& canvas, const QImage& bitmap, const TMarge& marge, QSize cible, bool bouton);

// A background: the selection bitmap while selected (when it has one), else the bitmap.
void DessineFond(QPainter& canvas, QSize cible, const QImage& bitmap, const QImage& selection, const TMarge& marge,
                 bool selectionne);
// A button: Down shows the down picture, hover the over picture when there is one, else up.
void DessineBouton(QPainter& canvas, QSize cible, const QImage& up, const QImage& down, const QImage& over,
                   const TMarge& marge, bool enfonce, bool survole);

// A skinned panel that holds child controls. Its surface is painted from the
// bitmaps and margins of its Modele when it has one, else from its own.
class TFondModele : public QWidget {
    Q_OBJECT
public:
    explicit TFondModele(QWidget* parent = nullptr);

    const QImage& Bitmap() const { return FBitmap; }
    void SetBitmap(const QImage& bitmap);
    const QImage& BitmapSelection() const { return FBitmapSelection; }
    void SetBitmapSelection(const QImage& bitmap);
    TMarge& MargeMotif() { return FMargeMotif; }
    const TMarge& MargeMotif() const { return FMargeMotif; }
    TFondModele* Modele() const { return FModele; }
    void SetModele(TFondModele* modele);

    // Paints the skin over (0, 0, Width, Height) of any canvas: screen, picture or printer.
    void Dessine(QPainter& canvas) const;

    std::function<void(QPainter&)> OnPaint;
    std::function<void()> OnClick;
    std::function<void()> OnResize;

protected:
    virtual bool EstSelectionne() const { return false; }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage FBitmap;
    QImage FBitmapSelection;
    TMarge FMargeMotif;
    QPointer<TFondModele> FModele;
    bool FPresse = false;
};

// A model: owns the bitmaps the copies paint with.
class TFond : public TFondModele {
    Q_OBJECT
public:
    explicit TFond(QWidget* parent = nullptr);
};

// Paints through its Modele.
class TFondCopie : public TFondModele {
    Q_OBJECT
public:
    explicit TFondCopie(QWidget* parent = nullptr);

    // Prints the panel's labels into Rect of the canvas (ImprimeLabelsPanneau).
    void ImprimeLabels(QPainter& canvas, const QRect& rect) const;
    // The same on the canvas of the document being printed.
    void ImprimeLabels(const QRect& rect) const;
};

// A skinned panel whose content scrolls: controls go into its content panel
// (InsereControle), and the bars show when the content outgrows the view.
class TFondScroll : public TFondCopie {
    Q_OBJECT
public:
    explicit TFondScroll(QWidget* parent = nullptr);

    bool ScrollHorizontal() const { return FScrollHorizontal; }
    void SetScrollHorizontal(bool valeur);
    bool ScrollVertical() const { return FScrollVertical; }
    void SetScrollVertical(bool valeur);
    uint8_t ScrollLeft() const { return FScrollLeft; }
    void SetScrollLeft(uint8_t valeur);
    uint8_t ScrollTop() const { return FScrollTop; }
    void SetScrollTop(uint8_t valeur);
    TFondModele* ModeleScroll() const;
    void SetModeleScroll(TFondModele* modele);
    QScrollBar* MyScrollh() const { return FScrollH; }
    QScrollBar* MyScrollv() const { return FScrollV; }

    // The panel the scrolled controls live in.
    TFondCopie* Contenu() const { return FContenu; }
    void InsereControle(QWidget* controle);
    QWidget* GetControle(int i) const;
    int NbControle() const;
    void MiseAJourScroll();
    int HauteurContenu() const;
    int LargeurContenu() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QWidget*> Enfants() const;
    bool EstPartieInterne(const QWidget* w) const;
    void ReinitialiseVue();

    QWidget* FVue;
    TFondCopie* FContenu;
    QScrollBar* FScrollV;
    QWidget* FBande;
    QScrollBar* FScrollH;
    bool FScrollHorizontal = true;
    bool FScrollVertical = true;
    uint8_t FScrollLeft = 8;
    uint8_t FScrollTop = 8;
    QSize FTailleConnue;
};

int LargeurTextes(const QWidget& controle, const std::vector<std::string>& textes);
// The least width, not under Minimum, at which a frame or a skinned button
// shows each of Textes whole inside its rim.
int LargeurCadrePour(const QWidget& controle, const std::vector<std::string>& textes, int minimum);

// A skinned button; its pictures and margins come from its Modele when it has
// one. A click hands ModalResult to its modal form; Enter and Escape click the
// Default and Cancel buttons of the window.
class TBoutonModele : public QWidget {
    Q_OBJECT
public:
    explicit TBoutonModele(QWidget* parent = nullptr);
    ~TBoutonModele() override;

    bool Down() const { return FDown; }
    void SetDown(bool valeur);
    int DecalX() const { return FDecalX; }
    void SetDecalX(int valeur);
    int DecalY() const { return FDecalY; }
    void SetDecalY(int valeur);
    TBoutonModele* Modele() const { return FModele; }
    void SetModele(TBoutonModele* modele);
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int valeur) { FModalResult = valeur; }
    TColor Couleur() const { return FCouleur; }
    void SetCouleur(TColor couleur);
    TColor CouleurOver() const { return FCouleurOver; }
    void SetCouleurOver(TColor couleur);
    bool Default() const { return FDefault; }
    void SetDefault(bool valeur);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool valeur);
    TMarge& MargeMotif() { return FMargeMotif; }
    const TMarge& MargeMotif() const { return FMargeMotif; }
    std::string Caption() const { return FCaption.toStdString(); }
    void SetCaption(const std::string& caption);
    bool Survole() const { return FSurvole; }

    const QImage& BitmapUp() const { return FBitmapUp; }
    const QImage& BitmapDown() const { return FBitmapDown; }
    const QImage& BitmapOver() const { return FBitmapOver; }

    // Any value the form wants carried with the button (the message box puts its results there).
    int Tag = 0;

    // The picture's whole height (a picture without a band to stretch
    // downwards is cut by a shorter button), and the caption's width between
    // the picture's ends.
    QSize sizeHint() const override;

    // Presses the button as a click would: the modal result, then OnClick.
    void Click();
    void Dessine(QPainter& canvas) const;

    std::function<void()> OnClick;
    std::function<void(QPainter&)> OnPaint;

    // Enter or Escape in Fenetre: clicks its Default or Cancel button that can
    // take the focus; Escape in a form without a Cancel button closes it as its
    // title bar does. True when the key was used.
    static bool TraiteToucheDialogue(QWidget* fenetre, int touche);

protected:
    virtual void MouseEnter();
    virtual void MouseLeave();
    void SetBitmapUp(const QImage& bitmap);
    void SetBitmapDown(const QImage& bitmap);
    void SetBitmapOver(const QImage& bitmap);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool SurvolVisible() const;

    bool FDown = false;
    int FDecalX = 0;
    int FDecalY = 0;
    QPointer<TBoutonModele> FModele;
    int FModalResult = 0;
    TColor FCouleur = 0x000000;
    TColor FCouleurOver = 0xFFFFFF;
    bool FDefault = false;
    bool FCancel = false;
    TMarge FMargeMotif;
    QString FCaption;
    bool FSurvole = false;
    QImage FBitmapUp;
    QImage FBitmapDown;
    QImage FBitmapOver;
};

// A model button: owns its up, down and over pictures.
class TBouton : public TBoutonModele {
    Q_OBJECT
public:
    explicit TBouton(QWidget* parent = nullptr);
    using TBoutonModele::SetBitmapDown;
    using TBoutonModele::SetBitmapOver;
    using TBoutonModele::SetBitmapUp;
};

// Draws through its Modele.
class TBoutonCopie : public TBoutonModele {
    Q_OBJECT
public:
    explicit TBoutonCopie(QWidget* parent = nullptr);
};

// A picture a TLogo shows; its kind decides how it is drawn.
struct TGraphique {
    enum class TGenre { Png, Jpeg };
    TGenre Genre = TGenre::Png;
    QImage Image;
};

// Shows a crest or a photograph fitted into the control, never enlarged.
class TLogo : public QWidget {
    Q_OBJECT
public:
    // Pixels of this colour are transparent in a PNG picture ($00BBGGRR).
    static constexpr TColor CouleurTransparente = 0xFFFF99;

    explicit TLogo(QWidget* parent = nullptr);

    const TGraphique* Image() const { return FImage.get(); }
    // Takes the picture (nullptr clears) and frees the former one.
    void SetImage(std::unique_ptr<TGraphique> image);
    // ".png" or ".jpg"/".jpeg" (any case); any other file, or one that fails
    // to load, leaves the logo empty.
    void ChargeFichier(const std::string& nomFichier);
    TColor CouleurFond() const { return FCouleurFond; }
    void SetCouleurFond(TColor couleur);

    void Dessine(QPainter& canvas) const;

    std::function<void(QPainter&)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TGraphique> FImage;
    TColor FCouleurFond = 0x6F3000;
};
