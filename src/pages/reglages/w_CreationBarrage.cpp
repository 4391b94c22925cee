/*
 * Builds the dialog in which the user fills a play-off from a season: first one panel per source,
 * holding a team list for each place when the source has a championship or a free text box when it
 * has none, then, after Continue, one panel per group with its name, a size box and a picker per
 * member. The panels only show and read back the state kept by FCreation. Each panel's Lit copies
 * its pickers into the matching source or group before Continue or CreeGroupes is asked for the
 * next step. Every redraw puts a new content widget in the scroll area. The dialog's result tells
 * AfficheCreationBarrage whether to rebuild the championship list or to explain why there was
 * nothing to fill.
 */
#include "pages/reglages/w_CreationBarrage.h"

#include "base/ServiceMessage.h"
#include "controls/ImageFond.h"
#include "controls/MoletteVisee.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/DefType.h"
#include "pagebase/w_blasons.h"
#include "pages/options/w_CreationCoupe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>

namespace {

// Text ids, each passed to TexteOuDefaut together with the French text written beside the call.
enum : int {
    TexteContinuer = 27,
    TexteAnnuler = 125,
    TexteBarrage = 263,
    TexteFenetre = 898,
    TexteCreation = 900,
    TexteNbEquipes = 901,
};

// The command number under which EnregistrePagesCreationBarrage registers the dialog.
constexpr int CommandeCreationBarrage = 194;

QString Qs(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// Three pickers a row, 30 pixels apart.
QPoint Place(int k, int haut)
{
    // Column k % 3 and row k / 3: for k = 4 and haut = 26, the picker goes to column 1 and row 1,
    // so it lands at x = 176 and y = 56.
    return {16 + 160 * (k % 3), haut + 30 * (k / 3)};
}

int Hauteur(int nombre, int haut)
{
    // Counts rows by rounding up, and an empty list still counts as one row. For 4 pickers and
    // haut = 26 that is 2 rows and 26 + 30 + 44 = 100 pixels; for 0 pickers it is 26 + 0 + 44 =
    // 70.
    return haut + 30 * ((std::max(nombre, 1) + 2) / 3 - 1) + 44;
}

} // namespace

TFondDivision::TFondDivision(const TCreationBarrage::TSource& source, const TSaison& saison, QWidget* parent)
    : QWidget(parent)
{
    auto* nom = new QLabel(Qs(source.Nom), this);
    nom->setGeometry(8, 4, 470, 18);
    nom->setStyleSheet("font-weight: bold");
    const int n = static_cast<int>(source.Places.size());
    for (int k = 0; k < n; ++k) {
        const QPoint p = Place(k, 26);
        // The place number sits 14 pixels left of its picker, written as "number-".
        auto* place = new QLabel(QString::number(source.Places[k]) + "-", this);
        place->setGeometry(p.x() - 14, p.y() + 3, 16, 18);
        // With a championship, every team of that championship becomes an item, with the team id
        // as item data, so Lit can read back ids rather than positions.
        if (source.Championnat) {
            auto* combo = new QComboBox(this);
            for (int e = 0; e < source.Championnat->GetNbEquipe(); ++e) {
                const int id = source.Championnat->GetEquipe(e);
                combo->addItem(Qs(saison.GetNomEquipe(static_cast<uint16_t>(id))), id);
            }
            // findData gives -1 when Choix[k] is not one of the championship's teams, which leaves
            // the box with no team chosen.
            combo->setCurrentIndex(combo->findData(source.Choix[k]));
            combo->setGeometry(p.x() + 4, p.y(), 140, 22);
            Equipes.push_back(combo);
        } else {
            auto* edit = new QLineEdit(Qs(source.Textes[k]), this);
            edit->setGeometry(p.x() + 4, p.y(), 140, 22);
            Textes.push_back(edit);
        }
    }
    // The width is fixed and the height follows the row count, so AfficheSources can stack panels
    // by their height().
    resize(490, Hauteur(n, 26));
}

// Copies no more than both the widget list and the source's vector hold. A team box with nothing
// chosen writes -1 into Choix.
void TFondDivision::Lit(TCreationBarrage::TSource& source) const
{
    for (size_t k = 0; k < Equipes.size() && k < source.Choix.size(); ++k)
        source.Choix[k] = Equipes[k]->currentIndex() >= 0 ? Equipes[k]->currentData().toInt() : -1;
    for (size_t k = 0; k < Textes.size() && k < source.Textes.size(); ++k)
        source.Textes[k] = Textes[k]->text().toStdString();
}

TFondGroupe::TFondGroupe(const TCreationBarrage::TGroupe& groupe, const std::vector<TCreationBarrage::TChoisi>& choisis,
                         QWidget* parent)
    : QWidget(parent)
{
    e_Nom = new QLineEdit(Qs(groupe.Nom), this);
    e_Nom->setGeometry(16, 8, 120, 22);
    auto* label = new QLabel(QString::fromStdString(TexteOuDefaut(TexteNbEquipes, "Nombre d'équipes")), this);
    label->setStyleSheet("font-weight: bold; color: #80FF80");
    // The label whole, in either language; the size box right after it.
    const int largeur = std::max(120, label->sizeHint().width());
    label->setGeometry(16, 36, largeur, 18);
    e_Taille = new QSpinBox(this);
    // A group cannot be given more members than there are chosen teams.
    e_Taille->setRange(0, static_cast<int>(choisis.size()));
    // The value is set before AfficheGroupes connects valueChanged, so this initial value resizes
    // nothing.
    e_Taille->setValue(static_cast<int>(groupe.Membres.size()));
    e_Taille->setGeometry(20 + largeur, 34, 56, 22);
    // Membres is still empty here, so SetTaille creates one picker for every member.
    SetTaille(groupe, choisis);
}

void TFondGroupe::SetTaille(const TCreationBarrage::TGroupe& groupe,
                            const std::vector<TCreationBarrage::TChoisi>& choisis)
{
    // The pickers already there keep what the user chose in them.
    while (Membres.size() > groupe.Membres.size()) {
        delete Membres.back();
        Membres.pop_back();
    }
    for (size_t k = Membres.size(); k < groupe.Membres.size(); ++k) {
        auto* combo = new QComboBox(this);
        for (const auto& c : choisis)
            combo->addItem(Qs(c.Nom));
        // A member is an index into choisis, and the items were added in that same order.
        combo->setCurrentIndex(groupe.Membres[k]);
        const QPoint p = Place(static_cast<int>(k), 64);
        combo->setGeometry(p.x(), p.y(), 150, 22);
        // A child added after its parent is already visible stays hidden until it is shown.
        combo->show();
        Membres.push_back(combo);
    }
    // The height changes with the row count, so the caller must restack the panels afterwards
    // (PlaceGroupes).
    resize(490, Hauteur(static_cast<int>(groupe.Membres.size()), 64));
}

void TFondGroupe::Lit(TCreationBarrage::TGroupe& groupe) const
{
    groupe.Nom = e_Nom->text().toStdString();
    // Each picker writes its index into choisis, or -1 when it has none.
    for (size_t k = 0; k < Membres.size() && k < groupe.Membres.size(); ++k)
        groupe.Membres[k] = Membres[k]->currentIndex();
}

Tf_CreeBarrage::Tf_CreeBarrage(TSaison& saison, QWidget* parent) : TDialogue(parent), FSaison(saison), FCreation(saison)
{
    setWindowTitle(Qs(TexteOuDefaut(TexteFenetre, "Creation de la division barrage")));
    setFixedSize(530, 460);
    Label1 = new QLabel(Qs(TexteOuDefaut(TexteBarrage, "Barrage")), this);
    Label1->setGeometry(8, 10, 100, 18);
    cb_Barrage = new QComboBox(this);
    cb_Barrage->setGeometry(110, 8, 300, 22);
    fs_Divisions = new QScrollArea(this);
    fs_Divisions->setGeometry(8, 40, 514, 370);
    MoletteAuxBoitesVisees(*fs_Divisions);
    b_Creation = CreeBouton(this, TexteCreation, "Création");
    b_Continuer = CreeBouton(this, TexteContinuer, "Continuer");
    b_Annuler = CreeBouton(this, TexteAnnuler, "Annuler");
    b_Annuler->SetModalResult(ResultatModal::Annuler);
    b_Annuler->SetCancel(true);
    // Création and Continuer share one spot, and only one of them is visible at a time: Création
    // stays hidden until the groups step.
    b_Creation->move(120, 420);
    b_Continuer->move(120, 420);
    b_Annuler->move(300, 420);
    b_Creation->hide();

    // activated fires only on a user's choice, not on setCurrentIndex, which is why FormShow calls
    // cb_BarrageChange itself.
    connect(cb_Barrage, qOverload<int>(&QComboBox::activated), this, [this] { cb_BarrageChange(); });
    b_Continuer->OnClick = [this] { b_ContinuerClick(); };
    b_Creation->OnClick = [this] { b_CreationClick(); };
    // FCreation calls this when it needs a cup's rounds. The cup dialog opens preset with the team
    // count and the name, and on OK the rounds and the possibly edited name are written back. Any
    // other result returns false.
    FCreation.DemandeTours = [this](int nbEquipes, std::vector<TTourCoupeJour>& tours, std::string& nom) {
        Tf_CreationCoupe coupe(this);
        coupe.Coupe().NbEquipes = nbEquipes;
        coupe.e_NomCoupe->setText(QString::fromStdString(nom));
        if (Dialogues().ExecuteModal(coupe) != ResultatModal::Ok)
            return false;
        tours = coupe.Coupe().Resultat();
        nom = coupe.e_NomCoupe->text().toStdString();
        return true;
    };
}

void Tf_CreeBarrage::showEvent(QShowEvent* event)
{
    // FormShow runs only on the first show, so showing the dialog again keeps what the user
    // entered.
    if (!FAffiche) {
        FAffiche = true;
        FormShow();
    }
    TDialogue::showEvent(event);
}

void Tf_CreeBarrage::FormShow()
{
    // The season has no play-off definition to fill: the dialog closes as it shows.
    if (FCreation.SansDefinition()) {
        // AfficheCreationBarrage tells the Ignorer result apart and shows the reason.
        SetModalResult(ResultatModal::Ignorer);
        return;
    }
    cb_Barrage->clear();
    for (const auto& e : FCreation.Entrees())
        cb_Barrage->addItem(Qs(e.Nom));
    // Selects the first play-off, or none when the list is empty.
    cb_Barrage->setCurrentIndex(cb_Barrage->count() > 0 ? 0 : -1);
    cb_BarrageChange();
}

void Tf_CreeBarrage::Vide()
{
    // The pointer lists are emptied first because the panels they point to go with the old content
    // widget.
    Divisions.clear();
    Groupes.clear();
    FContenu = new QWidget;
    fs_Divisions->setWidget(FContenu); // frees the former panels
}

void Tf_CreeBarrage::AfficheSources()
{
    Vide();
    // Panels stack 4 pixels apart from y = 10. With heights 70 and 100, they land at 10 and 84,
    // and the content is 188 tall.
    int haut = 10;
    for (const auto& s : FCreation.Sources()) {
        auto* fond = new TFondDivision(s, FSaison, FContenu);
        fond->move(4, haut);
        fond->show();
        haut += fond->height() + 4;
        Divisions.push_back(fond);
    }
    FContenu->resize(496, haut);
    FContenu->show();
}

void Tf_CreeBarrage::AfficheGroupes()
{
    Vide();
    for (size_t g = 0; g < FCreation.Groupes().size(); ++g) {
        // Panel g is built from group g, so Groups() and the panel list share the same order.
        auto* fond = new TFondGroupe(FCreation.Groupes()[g], FCreation.Choisis(), FContenu);
        fond->show();
        // The panel changes in place: its size box is still handling the click or key that changed it.
        connect(fond->e_Taille, qOverload<int>(&QSpinBox::valueChanged), this, [this, g](int taille) {
            // The group in FCreation is resized first, and its panel is then rebuilt from it, so
            // panel and model stay the same length.
            FCreation.SetTailleGroupe(static_cast<int>(g), taille);
            Groupes[g]->SetTaille(FCreation.Groupes()[g], FCreation.Choisis());
            PlaceGroupes();
        });
        Groupes.push_back(fond);
    }
    PlaceGroupes();
}

void Tf_CreeBarrage::PlaceGroupes()
{
    int haut = 10;
    for (TFondGroupe* fond : Groupes) {
        fond->move(4, haut);
        haut += fond->height() + 4;
    }
    FContenu->resize(496, haut);
}

void Tf_CreeBarrage::cb_BarrageChange()
{
    // Passes -1 when the list is empty.
    FCreation.Selectionne(cb_Barrage->currentIndex());
    AfficheSources();
}

void Tf_CreeBarrage::b_ContinuerClick()
{
    // The sources must hold what is on screen before Continue judges them.
    for (size_t i = 0; i < Divisions.size() && i < FCreation.Sources().size(); ++i)
        Divisions[i]->Lit(FCreation.Sources()[i]);
    // Erreur keeps the dialog open as it stands. Annule and Cree close it. Groupes moves to the
    // second step: the buttons swap and the play-off choice is locked, since the groups were built
    // from that play-off's sources.
    switch (FCreation.Continue()) {
    case TCreationBarrage::TEtape::Erreur:
        return;
    case TCreationBarrage::TEtape::Annule:
        SetModalResult(ResultatModal::Annuler);
        return;
    case TCreationBarrage::TEtape::Cree:
        SetModalResult(ResultatModal::Ok);
        return;
    case TCreationBarrage::TEtape::Groupes:
        b_Creation->show();
        b_Continuer->hide();
        cb_Barrage->setEnabled(false);
        AfficheGroupes();
        return;
    }
}

void Tf_CreeBarrage::b_CreationClick()
{
    // Panel i writes into group i, in the order AfficheGroupes built them.
    for (size_t i = 0; i < Groupes.size(); ++i)
        Groupes[i]->Lit(FCreation.Groupes()[i]);
    // Any result other than Cree leaves the dialog open so the user can correct the groups.
    if (FCreation.CreeGroupes() == TCreationBarrage::TEtape::Cree)
        SetModalResult(ResultatModal::Ok);
}

bool AfficheCreationBarrage(TPrincipale& principale)
{
    TSaison* saison = principale.GetSaison();
    // Without a season there is nothing to fill, and the dialog never opens.
    if (!saison)
        return false;
    Tf_CreeBarrage dialogue(*saison);
    const int resultat = Dialogues().ExecuteModal(dialogue);
    // The dialog closed at once: the user is told why and where to go instead.
    if (resultat == ResultatModal::Ignorer)
        MessageUtil(TCreationBarrage::TexteSansDefinition(*saison), BoutonsMessage::Ok);
    if (resultat != ResultatModal::Ok)
        return false;
    // The championship list is refilled and the document marked changed only after an OK.
    principale.RemplitChampionnats();
    principale.SignaleModification();
    return true;
}

void EnregistrePagesCreationBarrage()
{
    // The three integer arguments and the result are not used.
    EnregistreCommandePage(CommandeCreationBarrage,
                           [](TPrincipale& principale, int, int, int) { AfficheCreationBarrage(principale); });
}
