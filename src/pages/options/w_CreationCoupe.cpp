/*
 * Builds the cup creation dialog: a cup name, a round count with a preset match type, and a
 * scrolling grid with one row per round holding its label, match count, singular or plural unit
 * and match type. The rows mirror FCoupe. Each change of the round count first copies the shown
 * rows into FCoupe's 1-based lines, resizes the cup, then deletes the rows and rebuilds them from
 * it, so the values the user set survive. Validate copies every row back and closes with Ok only
 * when FCoupe accepts the result.
 */
#include "pages/options/w_CreationCoupe.h"

#include "base/oTraducteur.h"
#include "controls/ImageFond.h"
#include "controls/MoletteVisee.h"
#include "pagebase/w_blasons.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>

namespace {

enum : int {
    TexteValider = 29,
    TexteAnnuler = 125,
    TexteMatch = 3989,
    TexteMatchs = 3990,
    TexteNbTours = 896,
    TexteFenetre = 912,
    TexteFinale = 271, // 271..276: the final to the round of 64
    TexteTour = 277,
};

// Upper bound of the round spin box, and the count used to size the label column for the widest
// numbered round label.
constexpr int MaxTours = 16;

// Room a text takes in a font, its margin included.
int Largeur(const QFont& police, const QString& texte)
{
    // The 6 pixels are the margin. Both column widths are kept as the maximum of these values.
    return QFontMetrics(police).horizontalAdvance(texte) + 6;
}

// Parallel arrays indexed by combo position: entry t is shown at index t and stored in the cup as
// t + 1.
constexpr int TextesTypes[TCreationCoupe::NbTypes] = {278, 279, 280, 281, 618, 619, 620};
constexpr const char* DefautsTypes[TCreationCoupe::NbTypes] = {"Match simple",
                                                               "Match aller-retour",
                                                               "Match simple à rejouer si match nul",
                                                               "Match aller-retour avec belle",
                                                               "Série au meilleur des trois matchs",
                                                               "Série au meilleur des cinq matchs",
                                                               "Série au meilleur des sept matchs"};

QString Texte(int id, const char* defaut)
{
    return QString::fromStdString(TexteOuDefaut(id, defaut));
}

void RemplitTypes(QComboBox* combo)
{
    for (int t = 0; t < TCreationCoupe::NbTypes; ++t)
        combo->addItem(Texte(TextesTypes[t], DefautsTypes[t]));
}

} // namespace

Tf_CreationCoupe::Tf_CreationCoupe(QWidget* parent) : TDialogue(parent)
{
    setWindowTitle(Texte(TexteFenetre, "Création d'une coupe"));
    QFont gras = font();
    gras.setBold(true);
    // Measures each round name from TexteFinale up to but not including TexteTour in bold, as the
    // row labels are drawn, keeping the widest above the 106 default.
    for (int id = TexteFinale; id < TexteTour; ++id)
        FLargeurLibelle = std::max(FLargeurLibelle, Largeur(gras, Texte(id, "")));
    // Adds the generic round label formatted with the highest round count, so numbered rounds fit
    // as well.
    FLargeurLibelle =
        std::max(FLargeurLibelle, Largeur(gras, QString::fromStdString(TraduitFmt(TexteTour, {MaxTours}))));
    // The unit column fits whichever of the singular and plural words is wider, in the normal
    // font.
    for (const auto& [id, defaut] : {std::pair{TexteMatch, "match"}, std::pair{TexteMatchs, "matchs"}})
        FLargeurUnite = std::max(FLargeurUnite, Largeur(font(), Texte(id, defaut)));
    // Label, count, unit and type of a row, and the scroll bar beside them.
    const int largeurLignes = 4 + FLargeurLibelle + 2 + 46 + 2 + FLargeurUnite + 2 + 193 + 4;
    // With the default widths 106 and 54, the rows need 4+106+2+46+2+54+2+193+4 = 413 pixels.
    // Adding 36 gives 449, so the dialog stays at its 450 minimum; only wider texts widen it.
    const int largeur = std::max(450, largeurLignes + 36);
    setFixedSize(largeur, 400);
    auto* nom = new QLabel(QString::fromUtf8("Nom de la coupe"), this);
    nom->setGeometry(8, 10, 120, 18);
    e_NomCoupe = new QLineEdit(this);
    e_NomCoupe->setGeometry(130, 8, 200, 22);
    auto* l = new QLabel(Texte(TexteNbTours, "Nombre de tour"), this);
    l->setGeometry(8, 40, 120, 18);
    e_nTour = new QSpinBox(this);
    e_nTour->setRange(0, MaxTours);
    // Set before the valueChanged connection below, so it does not call e_nTourChange.
    e_nTour->setValue(1);
    e_nTour->setGeometry(130, 38, 56, 22);
    cb_TypeMatchs = new QComboBox(this);
    cb_TypeMatchs->setGeometry(200, 38, 240, 22);
    RemplitTypes(cb_TypeMatchs);
    FondScroll1 = new QScrollArea(this);
    FondScroll1->setGeometry(8, 70, largeur - 16, 280);
    // Holds the rows; AfficheLignes resizes it to their total height so the scroll area can scroll
    // it.
    FLignes = new QWidget;
    FondScroll1->setWidget(FLignes);
    MoletteAuxBoitesVisees(*FondScroll1);

    b_Valider = CreeBouton(this, TexteValider, "Valider");
    b_Valider->SetDefault(true);
    b_Valider->move(100, 360);
    b_Annuler = CreeBouton(this, TexteAnnuler, "Annuler");
    b_Annuler->SetModalResult(ResultatModal::Annuler);
    b_Annuler->SetCancel(true);
    b_Annuler->move(240, 360);

    connect(e_nTour, qOverload<int>(&QSpinBox::valueChanged), this, [this] { e_nTourChange(); });
    // The stored preset is 1-based: combo index 0 gives 1.
    connect(cb_TypeMatchs, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) { FCoupe.TypePreset = i + 1; });
    b_Valider->OnClick = [this] { b_ValiderClick(); };
    AfficheLignes();
}

void Tf_CreationCoupe::AfficheLignes()
{
    // The rows already shown keep what the user set in them.
    for (size_t r = 0; r < Matchs.size() && static_cast<int>(r) < FCoupe.NbTours(); ++r) {
        FCoupe.Ligne(static_cast<int>(r) + 1).NbMatch = Matchs[r]->value();
        FCoupe.Ligne(static_cast<int>(r) + 1).Type = Types[r]->currentIndex() + 1;
    }
    // The unit labels are also kept in Libelles, so each row's two labels are deleted together
    // here.
    for (auto* w : Libelles)
        delete w;
    for (auto* w : Matchs)
        delete w;
    for (auto* w : Types)
        delete w;
    Libelles.clear();
    Matchs.clear();
    Types.clear();
    for (int r = 1; r <= FCoupe.NbTours(); ++r) {
        // Rows are 30 pixels apart starting at y = 8, so the third round sits at 68.
        const int y = 8 + 30 * (r - 1);
        auto* libelle = new QLabel(QString::fromStdString(FCoupe.Libelle(r)), FLignes);
        libelle->setGeometry(4, y + 2, FLargeurLibelle, 18);
        libelle->setStyleSheet("font-weight: bold");
        auto* matchs = new QSpinBox(FLignes);
        matchs->setRange(0, 999);
        matchs->setValue(FCoupe.Ligne(r).NbMatch);
        const int x = 4 + FLargeurLibelle + 2;
        matchs->setGeometry(x, y, 46, 22);
        auto* unite = new QLabel(FLignes);
        unite->setGeometry(x + 48, y + 2, FLargeurUnite, 18);
        // Singular only for exactly one match; zero takes the plural.
        const auto accorde = [unite](int n) {
            unite->setText(n == 1 ? Texte(TexteMatch, "match") : Texte(TexteMatchs, "matchs"));
        };
        accorde(matchs->value());
        // The unit label is the connection's context, so deleting it at the next rebuild also ends
        // the connection.
        connect(matchs, qOverload<int>(&QSpinBox::valueChanged), unite, accorde);
        Libelles.push_back(unite);
        auto* type = new QComboBox(FLignes);
        RemplitTypes(type);
        // Stored types are 1-based, hence the minus one.
        type->setCurrentIndex(FCoupe.Ligne(r).Type - 1);
        type->setGeometry(x + 48 + FLargeurUnite + 2, y, 193, 22);
        Libelles.push_back(libelle);
        Matchs.push_back(matchs);
        Types.push_back(type);
    }
    // Leaves 8 pixels above and below the rows: three rounds give 16 + 90 = 106 pixels.
    FLignes->resize(FondScroll1->width() - 18, 16 + 30 * FCoupe.NbTours());
    // Qt leaves widgets added to an already visible parent hidden until they are shown.
    for (QWidget* w : FLignes->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->show();
}

void Tf_CreationCoupe::e_nTourChange()
{
    // The rows are saved under the old round count, before SetNbTours changes it, so that
    // AfficheLignes rebuilds from values that include the user's edits.
    for (size_t r = 0; r < Matchs.size() && static_cast<int>(r) < FCoupe.NbTours(); ++r) {
        FCoupe.Ligne(static_cast<int>(r) + 1).NbMatch = Matchs[r]->value();
        FCoupe.Ligne(static_cast<int>(r) + 1).Type = Types[r]->currentIndex() + 1;
    }
    FCoupe.SetNbTours(e_nTour->value());
    AfficheLignes();
}

void Tf_CreationCoupe::b_ValiderClick()
{
    // Spin and combo changes are not copied to FCoupe as they happen, so every shown row is
    // written back here. When Valide refuses, no result is set and the dialog stays open.
    for (size_t r = 0; r < Matchs.size(); ++r) {
        FCoupe.Ligne(static_cast<int>(r) + 1).NbMatch = Matchs[r]->value();
        FCoupe.Ligne(static_cast<int>(r) + 1).Type = Types[r]->currentIndex() + 1;
    }
    // No round would make a cup without days.
    if (FCoupe.Valide())
        SetModalResult(ResultatModal::Ok);
}
