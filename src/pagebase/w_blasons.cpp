/*
 * Shows the entries of FBlasons in a tree, with countries at the top level and teams beneath them,
 * and lets the user add either kind, replace a picture or pick an entry. Each tree node keeps its
 * catalogue id in Qt::UserRole, and Selection and the logo refresh read that id back. RemplitArbre
 * must run before the dialog is shown, because the constructor leaves the tree empty. Adding goes
 * through Ajoute, which checks the name, asks for a picture, calls the catalogue, lets
 * AccepteAjout judge the result, and then inserts one node in place.
 */
#include "pagebase/w_blasons.h"

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "controls/Dessin.h"
#include "controls/ImageFond.h"
#include "controls/ImageQt.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Translation ids given to Traduit or TexteOuDefaut; each one picks a message or caption.
enum : int {
    TexteFenetre = 1252,
    TexteModifier = 964,
    TexteAjoutPays = 1231,
    TexteAjoutEquipe = 1232,
    TexteChoisir = 1251,
    TexteNomRefuse = 1970,
    TexteImageIllisible = 1971,
    TexteCentPays = 1972,
    TexteImageNonEnregistree = 1973,
    TexteChoisirPays = 1974,
    TexteCatalogueNonEnregistre = 1977,
};

// Shows the translated text with a single Ok button; it returns void, so callers can write return
// Signale(...).
void Signale(int Texte)
{
    MessageUtil(Traduit(Texte), BoutonsMessage::Ok);
}

// Reads back the id that AjouteNoeud stored in column 0; ids are 16-bit, so the stored unsigned is
// narrowed back.
uint16_t IdDe(const QTreeWidgetItem* Noeud)
{
    return static_cast<uint16_t>(Noeud->data(0, Qt::UserRole).toUInt());
}

} // namespace

// Falls back to Defaut whenever the translation for Id comes back empty, so a caption that has a
// default is never blank.
std::string TexteOuDefaut(int Id, const char* Defaut)
{
    std::string Texte = Traduit(Id);
    return Texte.empty() ? std::string(Defaut) : Texte;
}

// Opens a file dialog in Dossier filtered to picture types and loads the chosen file; cancel, an
// empty name or an unreadable file give null, and only the unreadable file is reported. NomFichier
// is written only on success.
std::unique_ptr<TImage> DemandeImage(const std::string& Dossier, std::string* NomFichier)
{
    TDemandeFichier Demande;
    Demande.Filtre = "Images|*.png;*.gif;*.jpg;*.jpeg;*.bmp|PNG|*.png|GIF|*.gif|JPEG|*.jpg;*.jpeg|Bitmap|*.bmp";
    Demande.DossierInitial = Dossier;
    const TReponseFichier Reponse = Dialogues().OuvreFichier(Demande);
    if (!Reponse.Ok || Reponse.NomFichier.empty())
        return nullptr;
    auto Image = ChargeFichierImage(Reponse.NomFichier);
    if (!Image) {
        Signale(TexteImageIllisible);
        return nullptr;
    }
    if (NomFichier != nullptr)
        *NomFichier = Reponse.NomFichier;
    return Image;
}

TBoutonCopie* CreeBouton(QWidget* Parent, int Texte, const char* Defaut)
{
    auto* Bouton = new TBoutonCopie(Parent);
    // Buttons take the orange model only when Dessin() exists; otherwise they keep their own look.
    if (Dessin() != nullptr)
        Bouton->SetModele(Dessin()->BoutonOrange);
    Bouton->SetCaption(TexteOuDefaut(Texte, Defaut));
    // One width for a row of buttons, unless the caption asks for more; the
    // picture's height, whose lower rim a shorter button would cut.
    const QSize Taille = Bouton->sizeHint();
    // For example, a hint of 90 by 30 gives 120 by 30, and a hint 150 wide keeps 150.
    Bouton->setFixedSize(std::max(120, Taille.width()), Taille.height());
    return Bouton;
}

TBoutonCopie* CreeBoutonValider(QWidget* Parent, int Texte, const char* Defaut)
{
    TBoutonCopie* Bouton = CreeBouton(Parent, Texte, Defaut);
    // Closes the dialog with Ok and answers to Enter.
    Bouton->SetModalResult(ResultatModal::Ok);
    Bouton->SetDefault(true);
    return Bouton;
}

TBoutonCopie* CreeBoutonAnnuler(QWidget* Parent, int Texte, const char* Defaut)
{
    TBoutonCopie* Bouton = CreeBouton(Parent, Texte, Defaut);
    // Closes the dialog with Annuler and answers to Escape.
    Bouton->SetModalResult(ResultatModal::Annuler);
    Bouton->SetCancel(true);
    return Bouton;
}

// The tree spans six grid rows on the left; row 4 stretches, so Choisir sits at the bottom under
// the entry fields and Modifier.
Tf_Blasons::Tf_Blasons(TBlasons& Blasons, QWidget* parent) : TDialogue(parent), FBlasons(Blasons)
{
    setWindowTitle(QString::fromStdString(TexteOuDefaut(TexteFenetre, "Blasons")));
    tv_Blasons = new QTreeWidget(this);
    tv_Blasons->setHeaderHidden(true);
    tv_Blasons->setMinimumSize(220, 300);
    Logo = new TLogo(this);
    Logo->setFixedSize(128, 128);
    e_Pays = new QLineEdit(this);
    e_Equipe = new QLineEdit(this);
    bc_AjoutPays = CreeBouton(this, TexteAjoutPays, "Ajouter Pays");
    bc_AjoutEquipe = CreeBouton(this, TexteAjoutEquipe, "Ajouter Equipe");
    bc_Modifier = CreeBouton(this, TexteModifier, "Modifier");
    bc_Choisir = CreeBouton(this, TexteChoisir, "Choisir");
    // Enter picks the selected entry.
    bc_Choisir->SetDefault(true);

    auto* Grille = new QGridLayout(this);
    Grille->addWidget(tv_Blasons, 0, 0, 6, 1);
    Grille->addWidget(Logo, 0, 1, 1, 2, Qt::AlignCenter);
    Grille->addWidget(e_Pays, 1, 1);
    Grille->addWidget(bc_AjoutPays, 1, 2);
    Grille->addWidget(e_Equipe, 2, 1);
    Grille->addWidget(bc_AjoutEquipe, 2, 2);
    Grille->addWidget(bc_Modifier, 3, 2);
    Grille->addWidget(bc_Choisir, 5, 2);
    Grille->setRowStretch(4, 1);

    // Any change of current node, whether by click, key or code, refreshes the logo.
    connect(tv_Blasons, &QTreeWidget::currentItemChanged, this, [this] { tv_BlasonsChange(); });
    bc_AjoutPays->OnClick = [this] { bc_AjoutPaysClick(); };
    bc_AjoutEquipe->OnClick = [this] { bc_AjoutEquipeClick(); };
    bc_Modifier->OnClick = [this] { bc_ModifierClick(); };
    bc_Choisir->OnClick = [this] { bc_ChoisirClick(); };
}

QTreeWidgetItem* Tf_Blasons::AjouteNoeud(QTreeWidgetItem* Parent, uint16_t Id, const std::string& Nom)
{
    // A null Parent puts the node at the top level, as a country.
    auto* Noeud = Parent != nullptr ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(tv_Blasons);
    Noeud->setText(0, QString::fromStdString(Nom));
    Noeud->setData(0, Qt::UserRole, static_cast<unsigned>(Id));
    return Noeud;
}

// Rebuilds the tree in catalogue order and makes current the first node whose id equals Id; when
// no id matches, nothing is selected. FChoisi is reset, so an earlier choice does not survive a
// refill.
void Tf_Blasons::RemplitArbre(int Id)
{
    tv_Blasons->clear();
    // Holds every node added so far, so that a team finds its country by id among the earlier
    // entries.
    std::vector<QTreeWidgetItem*> Noeuds;
    QTreeWidgetItem* Selectionne = nullptr;
    for (int I = 0; I < FBlasons.Count(); ++I) {
        uint16_t IdBlason = 0, Parent = 0;
        std::string Nom;
        FBlasons.GetElement(I, IdBlason, Nom, Parent);
        QTreeWidgetItem* Noeud = nullptr;
        if (Parent == 0) {
            Noeud = AjouteNoeud(nullptr, IdBlason, Nom);
        } else {
            // A team whose country is not in the tree yet stays out of it.
            const auto Pere = std::find_if(Noeuds.begin(), Noeuds.end(),
                                           [Parent](const QTreeWidgetItem* N) { return IdDe(N) == Parent; });
            if (Pere == Noeuds.end())
                continue;
            Noeud = AjouteNoeud(*Pere, IdBlason, Nom);
        }
        Noeuds.push_back(Noeud);
        if (Selectionne == nullptr && IdBlason == Id)
            Selectionne = Noeud;
    }
    if (Selectionne != nullptr)
        tv_Blasons->setCurrentItem(Selectionne);
    // Also called directly, so the logo matches even when no node became current.
    tv_BlasonsChange();
    FChoisi = 0;
}

// 0 stands for no selection throughout the dialog.
int Tf_Blasons::Selection() const
{
    const QTreeWidgetItem* Noeud = tv_Blasons->currentItem();
    return Noeud != nullptr ? IdDe(Noeud) : 0;
}

void Tf_Blasons::tv_BlasonsChange()
{
    const int Id = Selection();
    const auto Image = Id != 0 ? FBlasons.GetImage(static_cast<uint16_t>(Id)) : nullptr;
    Logo->SetImage(VersGraphique(Image.get(), TGraphique::TGenre::Png));
}

// Maps the result of AjoutePays or AjouteEquipe: each known error code shows its own message, and
// any other value at or below 0 is refused silently. A positive value is taken as the new id and
// the catalogue is saved; a failed save is reported, but the entry is still accepted.
bool Tf_Blasons::AccepteAjout(int Resultat)
{
    switch (Resultat) {
    case TBlasons::PlusDePlace:
        Signale(TexteCentPays);
        return false;
    case TBlasons::NomRefuse:
        Signale(TexteNomRefuse);
        return false;
    case TBlasons::PaysInconnu:
        Signale(TexteChoisirPays);
        return false;
    case TBlasons::ImageNonEnregistree:
        Signale(TexteImageNonEnregistree);
        return false;
    default:
        if (Resultat <= 0)
            return false;
        if (!FBlasons.Enregistre())
            Signale(TexteCatalogueNonEnregistre);
        return true;
    }
}

// Shared by both add buttons: a null Pays adds a country, otherwise a team under Pays. A blank
// name is ignored without a message.
void Tf_Blasons::Ajoute(QLineEdit* Champ, QTreeWidgetItem* Pays)
{
    const std::string Nom = Champ->text().toStdString();
    if (Trim(Nom).empty())
        return;
    // Refused before the file is asked for, so the user does not pick a picture in vain.
    if (!TBlasons::NomAdmis(Nom))
        return Signale(TexteNomRefuse);
    // The country limit is checked before the dialog too; AccepteAjout still handles PlusDePlace
    // if the catalogue refuses.
    if (Pays == nullptr && FBlasons.MaxPays() >= TBlasons::MaxNbPays)
        return Signale(TexteCentPays);
    const auto Image = DemandeImage(AppDir());
    if (!Image)
        return;
    const int Id = Pays == nullptr ? FBlasons.AjoutePays(Nom, *Image) : FBlasons.AjouteEquipe(Nom, IdDe(Pays), *Image);
    if (!AccepteAjout(Id))
        return;
    // Inserts the node in place rather than refilling, and makes it current so its picture shows.
    // The field is emptied only on success, so a refused name can be corrected.
    tv_Blasons->setCurrentItem(AjouteNoeud(Pays, static_cast<uint16_t>(Id), Nom));
    Champ->clear();
}

void Tf_Blasons::bc_AjoutPaysClick()
{
    Ajoute(e_Pays, nullptr);
}

void Tf_Blasons::bc_AjoutEquipeClick()
{
    QTreeWidgetItem* Pays = tv_Blasons->currentItem();
    if (Trim(e_Equipe->text().toStdString()).empty())
        return;
    // A team needs a top-level node as its country, so a selected team (a node with a parent) is
    // refused just like no selection.
    if (Pays == nullptr || Pays->parent() != nullptr)
        return Signale(TexteChoisirPays);
    Ajoute(e_Equipe, Pays);
}

// Replaces the selected entry's picture; the logo is refreshed whether or not the save worked.
void Tf_Blasons::bc_ModifierClick()
{
    const int Id = Selection();
    if (Id == 0)
        return;
    const auto Image = DemandeImage(AppDir());
    if (!Image)
        return;
    if (!FBlasons.EnregistreImage(static_cast<uint16_t>(Id), *Image))
        Signale(TexteImageNonEnregistree);
    tv_BlasonsChange();
}

void Tf_Blasons::bc_ChoisirClick()
{
    const int Id = Selection();
    if (Id == 0)
        return;
    // Records the chosen id for the caller and closes with Ok; without a selection nothing
    // happens.
    FChoisi = Id;
    SetModalResult(ResultatModal::Ok);
}
