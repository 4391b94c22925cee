// The club information tab of the team statistics page: the club record's
// fields, its stadium and coach, the team's crest.

#include "pages/vues/w_StatEquipe.h"

#include "controls/ComboBox.h"
#include "controls/ImageFond.h"
#include "controls/MoletteVisee.h"
#include "files/Blasons.h"
#include "model/ClubStade.h"
#include "model/Personnels.h"
#include "model/SaisonFoot.h"
#include "pagebase/w_blasons.h"

#include <QBitmap>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace SE = StatEquipe;

// --- Club information -----------------------------------------------------------

namespace {

// Beside the club's fields, its notes take at least this width; in a
// narrower tab they go under the fields.
constexpr int LargeurMinNotes = 240;
// A few lines of each note show however low the window.
constexpr int HauteurMinNote = 60;
// The stadium and coach lists leave their buttons this much room at least.
constexpr int LargeurMinListe = 70;
// Each stadium or coach button is at least this wide; the two buttons of a row share the larger of
// this and their captions' widths.
constexpr int LargeurBoutonFiche = 80;

// Rebuilds the list from scratch, each entry carrying its object as item data, so refilling it for
// another team leaves nothing of the previous one. For example, with Objet 65535 the first entry
// is selected; with Objet found at index 3, index 3 is; with Objet found only at index 0, or not
// found at all (findData gives -1), nothing is selected.
void RemplitListe(QComboBox& Boite, const std::vector<SE::TEntreeListe>& Entrees, int Objet)
{
    Boite.clear();
    for (const SE::TEntreeListe& E : Entrees)
        Boite.addItem(QString::fromStdString(E.Texte), E.Objet);
    // The record's entry by its object; none for the first entry or one not found.
    const int Index = Objet == 65535 ? 0 : Boite.findData(Objet);
    Boite.setCurrentIndex(Index > 0 || Objet == 65535 ? Index : -1);
}

// The object of the selected entry after the first, 65535 for the first, -1
// with none selected (a record naming one the list lacks).
int ObjetChoisi(const QComboBox& Boite)
{
    // The reverse of RemplitListe: index 0 reads as 65535 whatever its data, and an empty
    // selection reads as -1. A list just filled therefore reads back the record's value, or -1,
    // and ClubSaisi sees no change until the user picks an entry.
    return Boite.currentIndex() > 0 ? Boite.currentData().toInt() : Boite.currentIndex() == 0 ? 65535 : -1;
}

} // namespace

// Builds tab 8's widget tree: a scroll area holding ClubContenu, whose grid takes the fields
// widget and, through DisposeClub, the notes widget. DisposeClub and ClubResize read ClubContenu,
// ChampsClub and NotesClub, so this must run before either of them. The form is installed as the
// tab's event filter.
void Tf_StatEquipe::ConstruitClub()
{
    auto* Cadre = new QVBoxLayout(Onglets[8]);
    Cadre->setContentsMargins(0, 0, 0, 0);
    // Too low for every field, the tab scrolls rather than lay them over each other.
    auto* Defile = new QScrollArea(Onglets[8]);
    Defile->setFrameShape(QFrame::NoFrame);
    // The content follows the scroll area's size, so the tab scrolls only when it is lower than
    // the content's minimum height.
    Defile->setWidgetResizable(true);
    ClubContenu = new QWidget;
    auto* Haut = new QGridLayout(ClubContenu);
    Defile->setWidget(ClubContenu);
    Cadre->addWidget(Defile);
    MoletteAuxBoitesVisees(*Defile);

    ChampsClub = new QWidget(ClubContenu);
    auto* G = new QGridLayout(ChampsClub);
    G->setContentsMargins(0, 0, 0, 0);
    // The caption is text number Texte, or the French default, in column 0 of row Rang.
    auto Libelle = [&](int Texte, const char* Defaut, int Rang) {
        G->addWidget(new QLabel(QString::fromStdString(TexteOuDefaut(Texte, Defaut)), ChampsClub), Rang, 0);
    };
    auto Ligne = [&](QLineEdit*& Champ, int Texte, const char* Defaut, int Rang) {
        Libelle(Texte, Defaut, Rang);
        Champ = new QLineEdit(ChampsClub);
        // Each field spans columns 1 to 3, the same columns a list and its two buttons fill in
        // rows 7 and 8, so every input starts at the same column.
        G->addWidget(Champ, Rang, 1, 1, 3);
    };
    Ligne(e_DateCreation, 1011, "Date de création", 0);
    Ligne(e_CouleurMaillot, 1012, "Couleur Maillot", 1);
    Ligne(e_CouleurRechange, 1013, "Couleur du maillot de rechange", 2);
    Ligne(e_siteInternet, 1017, "Site internet", 3);
    Ligne(e_Budget, 1018, "Budget", 4);
    Ligne(e_President, 1016, "Président", 5);
    Ligne(e_Statut, 1071, "Statut", 6);
    auto Liste = [&](QComboBox*& Boite, TBoutonCopie*& Fiche, TBoutonCopie*& Cree, int Texte, const char* Defaut,
                     int Rang) {
        Libelle(Texte, Defaut, Rang);
        // A long name shows shortened, whole in its tooltip, and never pushes
        // the buttons beside it over the list.
        Boite = new TComboAbrege(ChampsClub);
        // The list's size hint comes from its minimum contents length rather than its longest
        // entry, so a long stadium name cannot widen the column.
        Boite->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        Boite->setMinimumWidth(LargeurMinListe);
        G->addWidget(Boite, Rang, 1);
        Fiche = CreeBouton(ChampsClub, 1019, "Fiche");
        Cree = CreeBouton(ChampsClub, 900, "Créer");
        // Narrower than the other buttons, as wide as the longer caption asks.
        const int Largeur = std::max({LargeurBoutonFiche, Fiche->sizeHint().width(), Cree->sizeHint().width()});
        for (TBoutonCopie* B : {Fiche, Cree})
            B->setFixedSize(Largeur, B->sizeHint().height());
        G->addWidget(Fiche, Rang, 2);
        G->addWidget(Cree, Rang, 3);
    };
    Liste(cb_Stade, bc_FicheStade, bc_CreeStade, 1010, "Stade", 7);
    Liste(cb_Entraineur, b_FicheEntr, b_CreeEntr, 1015, "Entraineur", 8);
    bc_FicheStade->OnClick = [this] { bc_FicheStadeClick(); };
    bc_CreeStade->OnClick = [this] { bc_CreeStadeClick(); };
    b_FicheEntr->OnClick = [this] { b_FicheEntrClick(); };
    b_CreeEntr->OnClick = [this] { b_CreeEntrClick(); };
    bc_Modifier = CreeBouton(ChampsClub, 2661, "Modifier");
    bc_Modifier->OnClick = [this] { bc_ModifierClick(); };
    // Under the lists and their buttons: its width does not hold the lists wide.
    G->addWidget(bc_Modifier, 9, 1, 1, 3, Qt::AlignLeft);
    // Column 1, which holds the lists, takes the spare width while the buttons keep their fixed
    // size; the empty row 10 takes the spare height so the rows stay at the top.
    G->setColumnStretch(1, 1);
    G->setRowStretch(10, 1);

    NotesClub = new QWidget(ClubContenu);
    auto* N = new QGridLayout(NotesClub);
    N->setContentsMargins(0, 0, 0, 0);
    TitrePalmares = new QLabel(QString::fromStdString(TexteOuDefaut(1014, "Palmarès")), NotesClub);
    m_Palmares = new QPlainTextEdit(NotesClub);
    TitreRemarque = new QLabel(QString::fromStdString(TexteOuDefaut(2660, "Remarques")), NotesClub);
    m_Remarque = new QPlainTextEdit(NotesClub);
    for (QPlainTextEdit* Note : {m_Palmares, m_Remarque})
        Note->setMinimumHeight(HauteurMinNote);
    pb_Logo = new TLogo(NotesClub);
    // Starts at 35 by 35; AjusteLogoClub keeps the width at 35 and sets the height from the crest
    // picture.
    pb_Logo->setFixedSize(35, 35);
    pb_Logo->SetCouleurFond(0xFFFFFF);
    pb_Logo->OnPaint = [this](QPainter& P) { pb_LogoPaint(P); };
    bc_changeLogo = CreeBouton(NotesClub, 2662, "Changer le logo");
    bc_changeLogo->OnClick = [this] { bc_changeLogoClick(); };
    // Only the fields are placed here. The notes are placed by DisposeClub in the wide layout
    // until ClubResize has measured the tab.
    Haut->addWidget(ChampsClub, 0, 0);
    DisposeClub(true);
    Onglets[8]->installEventFilter(this);
    // Empty until a team is shown: nothing typed yet.
    MarqueClubEcrit();
}

// Moves the notes beside the fields (row 0, column 1, columns stretched 3 to 2) or under them (row
// 1, column 0, with row 1 taking the spare height). It then lays out the notes' own children
// again.
void Tf_StatEquipe::DisposeClub(bool Large)
{
    DispositionClub = Large ? 1 : 0;
    auto* Haut = static_cast<QGridLayout*>(ClubContenu->layout());
    // Each widget is taken out before it is placed again, so that it holds only one cell.
    Haut->removeWidget(NotesClub);
    Haut->addWidget(NotesClub, Large ? 0 : 1, Large ? 1 : 0);
    Haut->setColumnStretch(0, Large ? 3 : 1);
    Haut->setColumnStretch(1, Large ? 2 : 0);
    Haut->setRowStretch(0, Large ? 1 : 0);
    Haut->setRowStretch(1, Large ? 0 : 1);
    // Beside the fields the notes stand one over the other; under them, side by side.
    auto* N = static_cast<QGridLayout*>(NotesClub->layout());
    for (QWidget* W :
         std::initializer_list<QWidget*>{TitrePalmares, m_Palmares, TitreRemarque, m_Remarque, pb_Logo, bc_changeLogo})
        N->removeWidget(W);
    // In the wide layout each note spans both columns, in rows 0 to 3; in the narrow one the
    // honours take column 0 and the remarks column 1. The crest is aligned right in column 0 and
    // its button left in column 1, so they meet in the middle.
    const int Colonnes = Large ? 2 : 1;
    N->addWidget(TitrePalmares, 0, 0, 1, Colonnes);
    N->addWidget(m_Palmares, 1, 0, 1, Colonnes);
    N->addWidget(TitreRemarque, Large ? 2 : 0, Large ? 0 : 1, 1, Colonnes);
    N->addWidget(m_Remarque, Large ? 3 : 1, Large ? 0 : 1, 1, Colonnes);
    const int Bas = Large ? 4 : 2;
    N->addWidget(pb_Logo, Bas, 0, Qt::AlignRight);
    N->addWidget(bc_changeLogo, Bas, 1, Qt::AlignLeft);
    // Only rows holding a note editor grow. The loop covers all five rows so that row 3, which
    // stretches in the wide layout, is reset when the narrow one leaves it empty.
    for (int R = 0; R <= 4; ++R)
        N->setRowStretch(R, R == 1 || (Large && R == 3) ? 1 : 0);
    N->setColumnStretch(0, 1);
    N->setColumnStretch(1, 1);
}

void Tf_StatEquipe::ClubResize()
{
    // For example, if the fields need at least 430 px, the wide layout applies from a 670 px tab.
    // The layout is redone only when the choice changes.
    const bool Large = Onglets[8]->width() >= ChampsClub->minimumSizeHint().width() + LargeurMinNotes;
    if (DispositionClub != (Large ? 1 : 0))
        DisposeClub(Large);
}

void Tf_StatEquipe::RemplitInfoAdmin()
{
    if (Saison == nullptr || IdEquipe() == 65535)
        return;
    const SE::TChampsClub C = SE::LitClub(*Saison, IdEquipe());
    // While this is false, the stadium and coach card buttons do nothing.
    AvecFicheClub = C.AvecFiche;
    RemplitListe(*cb_Stade, SE::EntreesStades(*Saison), C.Stade);
    RemplitListe(*cb_Entraineur, SE::EntreesEntraineurs(*Saison), C.Entraineur);
    e_DateCreation->setText(QString::fromStdString(C.Creation));
    e_CouleurMaillot->setText(QString::fromStdString(C.CouleurMaillot));
    e_CouleurRechange->setText(QString::fromStdString(C.CouleurRechange));
    m_Palmares->setPlainText(QString::fromStdString(C.Palmares));
    e_siteInternet->setText(QString::fromStdString(C.SiteInternet));
    e_Budget->setText(QString::fromStdString(C.Budget));
    e_President->setText(QString::fromStdString(C.President));
    e_Statut->setText(QString::fromStdString(C.Statut));
    m_Remarque->setPlainText(QString::fromStdString(C.Remarque));
    // The snapshot is taken after filling, so ClubSaisi stays false until the user edits
    // something.
    MarqueClubEcrit();
}

SE::TChampsClub Tf_StatEquipe::LitChampsClub() const
{
    SE::TChampsClub C;
    C.Creation = e_DateCreation->text().toStdString();
    C.CouleurMaillot = e_CouleurMaillot->text().toStdString();
    C.CouleurRechange = e_CouleurRechange->text().toStdString();
    C.Palmares = m_Palmares->toPlainText().toStdString();
    C.SiteInternet = e_siteInternet->text().toStdString();
    C.Budget = e_Budget->text().toStdString();
    C.President = e_President->text().toStdString();
    C.Statut = e_Statut->text().toStdString();
    C.Remarque = m_Remarque->toPlainText().toStdString();
    C.Stade = ObjetChoisi(*cb_Stade);
    C.Entraineur = ObjetChoisi(*cb_Entraineur);
    return C;
}

bool Tf_StatEquipe::ClubSaisi() const
{
    // Depends on TChampsClub's equality. Both sides are read from the widgets, so a list with no
    // selection compares as -1 on each side.
    return !(LitChampsClub() == ClubAffiche);
}

void Tf_StatEquipe::MarqueClubEcrit()
{
    ClubAffiche = LitChampsClub();
}

// Writes only when something differs. Leaving the page without edits therefore never calls
// Modifie.
void Tf_StatEquipe::ValideSaisieEnCours()
{
    if (ClubSaisi())
        bc_ModifierClick();
}

void Tf_StatEquipe::bc_ModifierClick()
{
    if (Saison == nullptr || IdEquipe() == 65535)
        return;
    // A non-null result is taken to mean the team now has a record, which enables the card
    // buttons. The snapshot is then retaken, and Modifie marks the season as changed.
    AvecFicheClub = SE::EcritClub(*Saison, IdEquipe(), LitChampsClub(), &ClubAffiche) != nullptr;
    MarqueClubEcrit();
    Modifie();
}

void Tf_StatEquipe::bc_FicheStadeClick()
{
    // Needs a record and a selected entry after the first; index 0 is the entry that reads as
    // 65535.
    if (Saison == nullptr || !AvecFicheClub || cb_Stade->currentIndex() < 1)
        return;
    TStade* Stade = Saison->Stades().ChercheCode(cb_Stade->currentData().toInt());
    if (Stade == nullptr)
        return;
    bool Change = false;
    // The season is marked changed and the entry renamed only when the card reports a change,
    // since the card may have renamed the stadium.
    if (!OuvreFicheStade(*Saison, Stade, &Change) || !Change || Stade == nullptr)
        return;
    Modifie();
    // Only the selected entry's text changes; its data, the stadium code, stays the same.
    cb_Stade->setItemText(cb_Stade->currentIndex(), QString::fromStdString(Stade->NomStade));
}

void Tf_StatEquipe::bc_CreeStadeClick()
{
    if (Saison == nullptr)
        return;
    TStade* Stade = nullptr;
    // The stadium stays null when nothing was created, and the page is then left as it was.
    if (!OuvreFicheStade(*Saison, Stade) || Stade == nullptr)
        return;
    Modifie();
    cb_Stade->addItem(QString::fromStdString(Stade->NomStade), Stade->Code);
    // Selecting the new stadium makes the fields differ from the snapshot. The club record takes
    // it on "Modifier" or when the page is left.
    cb_Stade->setCurrentIndex(cb_Stade->count() - 1);
}

void Tf_StatEquipe::b_FicheEntrClick()
{
    if (Saison == nullptr || !AvecFicheClub || cb_Entraineur->currentIndex() < 1)
        return;
    // A person found under that id who is not a coach casts to null, and no card opens.
    auto* Entraineur =
        dynamic_cast<TEntraineur*>(Saison->Entraineurs().ChercheId(cb_Entraineur->currentData().toInt()));
    if (Entraineur == nullptr)
        return;
    if (!OuvreFicheEntraineur(*Saison, Entraineur) || Entraineur == nullptr)
        return;
    Modifie();
    cb_Entraineur->setItemText(cb_Entraineur->currentIndex(), QString::fromStdString(Entraineur->GetNomComplet()));
}

void Tf_StatEquipe::b_CreeEntrClick()
{
    if (Saison == nullptr)
        return;
    TEntraineur* Entraineur = nullptr;
    if (!OuvreFicheEntraineur(*Saison, Entraineur) || Entraineur == nullptr)
        return;
    Modifie();
    cb_Entraineur->addItem(QString::fromStdString(Entraineur->GetNomComplet()), Entraineur->Numero);
    // As with a new stadium, the club record takes the new coach on "Modifier" or when the page is
    // left.
    cb_Entraineur->setCurrentIndex(cb_Entraineur->count() - 1);
}

void Tf_StatEquipe::bc_changeLogoClick()
{
    const uint16_t Id = IdEquipe();
    if (Saison == nullptr || Id == 65535 || Blasons() == nullptr)
        return;
    Tf_Blasons Choix(*Blasons(), this);
    // The chooser opens on the team's current crest.
    Choix.RemplitArbre(Saison->GetLogoEquipe(Id));
    // A cancelled dialog, or a choice of zero or less, leaves the crest and the season untouched.
    if (Dialogues().ExecuteModal(Choix) != ResultatModal::Ok || Choix.Choisi() <= 0)
        return;
    // The crest number is the season's: the change must reach the file.
    if (Choix.Choisi() != Saison->GetLogoEquipe(Id)) {
        Saison->SetLogoEquipe(Id, Choix.Choisi());
        Modifie();
    }
    ChargeLogo(Choix.Choisi());
}

// Scales pb_Logo to the header crest's picture at a fixed width of 35. For example, a 200 by 300
// picture gives a height of 300*35/200, which is 52 after integer division.
void Tf_StatEquipe::AjusteLogoClub()
{
    const TGraphique* Image = Logo->Image();
    // A picture without width cannot be scaled: the box stays as it is.
    if (Image == nullptr || Image->Image.width() <= 0) {
        pb_Logo->update();
        return;
    }
    pb_Logo->setFixedSize(35, Image->Image.height() * 35 / Image->Image.width());
    pb_Logo->update();
}

// Draws the header crest's picture stretched over pb_Logo, with white pixels masked out so that
// the window colour, painted first, shows through. Nothing is painted while there is no picture or
// it has no width.
void Tf_StatEquipe::pb_LogoPaint(QPainter& Canvas)
{
    const TGraphique* Image = Logo->Image();
    if (Image == nullptr || Image->Image.width() <= 0)
        return;
    QPixmap Dessin = QPixmap::fromImage(Image->Image);
    Dessin.setMask(Dessin.createMaskFromColor(Qt::white));
    Canvas.fillRect(pb_Logo->rect(), palette().window());
    Canvas.drawPixmap(pb_Logo->rect(), Dessin);
}
