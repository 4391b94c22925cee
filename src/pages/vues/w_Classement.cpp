/*
 * Shows a championship's team standings: a tab bar for its groups, a grid in a scrolling box with
 * a two-band heading over the home and away blocks, and two legend panels. AfficheClassement
 * rebuilds the tabs, sets the kind from the command's index, the championship and the chosen
 * place, picks the right-click menu and resets the matchday range. It then calls Calcule, which
 * fills the grid through TCalculClassement, and FondScroll4resize, which centres the grid and lays
 * the heading over it. The tabs, the place menu and the matchday dialog Tf_Choixclass each lead
 * back to Calcule, with a group's filter or without. ExecuteFonction answers the template keywords
 * with the same calculation, returned as an HTML table.
 */
#include "pages/vues/w_Classement.h"

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "controls/ColorStringGrid.h"
#include "controls/Dessin.h"
#include "controls/ImageFond.h"
#include "engine/CalculClassement.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pagebase/w_blasons.h"
#include "pages/vues/w_ClassJoueur.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The general standings end with a block of five columns for the home
// matches and one for the away matches, each under its band.
constexpr int PremiereColonneBlocs = 10;
// With PremiereColonneBlocs this puts the home block in columns 10 to 14 and the away block in
// columns 15 to 19, so a grid with fewer than 20 columns gets no heading.
constexpr int LargeurBloc = 5;

// Ids of translated texts; each use passes one to TexteOuDefaut together with the French default
// written beside it.
enum : int {
    TexteValider = 29,
    TexteAideLieu = 132,
    TexteAideJournees = 133,
    TexteSansGroupe = 622,
    TexteGeneral = 670,
    TexteBareme = 758,
    TexteDomicile = 759,
    TexteDomVictoire = 760,
    TexteDomNul = 761,
    TexteDomDefaite = 762,
    TexteExterieur = 763,
    TexteExtVictoire = 764,
    TexteExtNul = 765,
    TexteExtDefaite = 766,
    TexteJaune = 767,
    TexteRouge = 768,
    TexteChoixJournees = 871,
    TexteAnnuler = 125,
    TexteChoixEtendue = 745,
    TexteEffectuer = 746,
    TexteTotalite = 747,
    TexteDeLaJournee = 748,
    TexteSixDernieres = 749,
    TexteAlaJournee = 750,
    TexteAllers = 751,
    TexteRetours = 752,
};

// A label owned by Parent, whose text TexteOuDefaut gives from the id Texte and the default
// Defaut.
QLabel* Etiquette(QWidget* Parent, int Texte, const char* Defaut)
{
    return new QLabel(QString::fromStdString(TexteOuDefaut(Texte, Defaut)), Parent);
}

QString Texte(int Id, const char* Defaut)
{
    return QString::fromStdString(TexteOuDefaut(Id, Defaut));
}

// A legend panel: its labels in rows, yellow on the panels' blue.
TFondCopie* CreeLegende(QWidget* Parent, const std::vector<std::vector<std::pair<int, const char*>>>& Lignes)
{
    // Without a Dessin() the panel gets no model and keeps only its labels.
    auto* Fond = new TFondCopie(Parent);
    if (Dessin() != nullptr)
        Fond->SetModele(Dessin()->FondCarrebleu);
    auto* Grille = new QGridLayout(Fond);
    Grille->setContentsMargins(8, 6, 8, 6);
    Grille->setVerticalSpacing(1);
    // A single stylesheet for every label, holding the theme's text-on-ground colour written as
    // HTML.
    const QString Style =
        QString("color: %1;").arg(QString::fromStdString(CouleurVersHtml(CouleursTheme::TexteSurFond)));
    // Entry C of row L goes to row L, column C of the layout, so a row with one entry fills only
    // the first column.
    for (size_t L = 0; L < Lignes.size(); ++L)
        for (size_t C = 0; C < Lignes[L].size(); ++C) {
            auto* Etiquette = new QLabel(Texte(Lignes[L][C].first, Lignes[L][C].second), Fond);
            Etiquette->setStyleSheet(Style);
            Grille->addWidget(Etiquette, static_cast<int>(L), static_cast<int>(C));
        }
    return Fond;
}

// The group of the tab's data, nullptr for the tab without group.
const TGroupeEquipe* GroupeOnglet(const TDonneesChampionnat& Champ, const QTabBar& Onglets)
{
    // This is -1 when the bar holds no tab, and it holds none unless the championship has groups.
    const int Onglet = Onglets.currentIndex();
    if (Onglet < 0)
        return nullptr;
    // The tab's data is the group's index, with -1 on the first tab, the one for every club.
    return Champ.GetGroupe(Onglets.tabData(Onglet).toInt());
}

// Positions of a group's clubs, in the group's order; ids the championship
// does not hold are left out.
std::vector<int> FiltreGroupe(const TDonneesChampionnat& Champ, const TGroupeEquipe& Groupe)
{
    // IndexEquipe turns each club id into its position in the championship, so the filter can be
    // shorter than the group.
    std::vector<int> Filtre;
    for (int i = 0; i < Groupe.NbEquipe(); ++i)
        if (const int Position = Champ.IndexEquipe(Groupe.GetEquipe(i)); Position >= 0)
            Filtre.push_back(Position);
    return Filtre;
}

} // namespace

// --- Tf_Classement -----------------------------------------------------------

Tf_Classement::Tf_Classement(QWidget* parent) : TFootForm(parent)
{
    // The three place entries are exclusive through the action group, and each one redraws the
    // current kind for its place.
    Popupclassement = new QMenu(this);
    auto* Groupe = new QActionGroup(Popupclassement);
    mi_General = Popupclassement->addAction(Texte(TexteGeneral, "Général"));
    mi_Domicile = Popupclassement->addAction(Texte(TexteDomicile, "A domicile"));
    mi_Exterieur = Popupclassement->addAction(Texte(TexteExterieur, "A l'extérieur"));
    for (QAction* Item : {mi_General, mi_Domicile, mi_Exterieur}) {
        Item->setCheckable(true);
        Groupe->addAction(Item);
        // Every entry reaches mi_ExterieurClick with itself as the argument.
        connect(Item, &QAction::triggered, this, [this, Item] { mi_ExterieurClick(Item); });
    }
    // General starts checked, so Lieu() answers Tous until the user picks another place.
    mi_General->setChecked(true);
    // This menu only opens the matchday dialog. AfficheClassement decides which of the two menus a
    // right click shows.
    Popupchoixj = new QMenu(this);
    mi_ChoixJournees = Popupchoixj->addAction(Texte(TexteChoixJournees, "Choix des journées"));
    connect(mi_ChoixJournees, &QAction::triggered, this, [this] { mi_ChoixJourneesClick(); });

    // The legends are built once here; AfficheClassement shows each one only for its own kind.
    FondAnglais = CreeLegende(
        this, {{{TexteBareme, "Barème :"}},
               {{TexteDomicile, "A domicile"}, {TexteExterieur, "A l'extérieur"}},
               {{TexteDomVictoire, " 0 point pour une victoire"}, {TexteExtVictoire, " 3 points pour une victoire"}},
               {{TexteDomNul, "-2 points pour un match nul"}, {TexteExtNul, " 1 point pour un match nul"}},
               {{TexteDomDefaite, "-3 points pour une défaite"}, {TexteExtDefaite, " 0 point pour une défaite"}}});
    Fondfairplay = CreeLegende(this, {{{TexteBareme, "Barème :"}},
                                      {{TexteJaune, "1 point par carton jaune"}},
                                      {{TexteRouge, "3 points par carton rouge"}}});
    FondAnglais->hide();
    Fondfairplay->hide();

    // The bar stays hidden until RemplitOnglets finds groups.
    tc_Classement = new QTabBar(this);
    tc_Classement->setVisible(false);
    connect(tc_Classement, &QTabBar::currentChanged, this, [this] { tc_ClassementChange(); });

    sb_Tableau = new QScrollArea(this);
    sb_Tableau->setFrameShape(QFrame::NoFrame);
    // Contenu is the scrolled widget. FondScroll4resize sizes it from where the grid ends, and
    // that size sets the scroll range.
    Contenu = new QWidget;
    sb_Tableau->setWidget(Contenu);
    sg_titre = new TColorStringGrid(Contenu);
    sg_titre->hide();
    sg_Classement = new TColorStringGrid(Contenu);
    SetGrillePage(sg_Classement);
    // Both grids are sized to their content; the box scrolls, not they.
    for (TColorStringGrid* Grille : {sg_titre, sg_Classement}) {
        Grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The heading over the home and away blocks takes the widths it is given.
    sg_titre->SetAutoResize(false);
    // Resizes of the viewport come back through eventFilter, which places the grid again.
    sb_Tableau->viewport()->installEventFilter(this);

    // The two legends are centred below the box by a stretch on each side.
    auto* Legendes = new QHBoxLayout;
    Legendes->addStretch();
    Legendes->addWidget(FondAnglais);
    Legendes->addWidget(Fondfairplay);
    Legendes->addStretch();
    auto* Boite = new QVBoxLayout(this);
    Boite->setContentsMargins(0, 0, 0, 0);
    Boite->setSpacing(2);
    Boite->addWidget(tc_Classement);
    // With a stretch of 1 the box takes all the height the tabs and legends leave.
    Boite->addWidget(sb_Tableau, 1);
    Boite->addLayout(Legendes);
}

Tf_Classement::~Tf_Classement() = default;

// Read from the checked menu entry; General, or no entry checked, means every match counts.
VuesClassement::TLieu Tf_Classement::Lieu() const
{
    if (mi_Domicile->isChecked())
        return VuesClassement::TLieu::Domicile;
    if (mi_Exterieur->isChecked())
        return VuesClassement::TLieu::Exterieur;
    return VuesClassement::TLieu::Tous;
}

void Tf_Classement::RemplitOnglets()
{
    // Blocked so that clearing and refilling the tabs does not run tc_ClassementChange and compute
    // before AfficheClassement does.
    const QSignalBlocker Bloque(tc_Classement);
    while (tc_Classement->count() > 0)
        tc_Classement->removeTab(0);
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    // First comes an "all" tab with data -1, then one tab per group with its index as data: 3
    // groups give 4 tabs holding -1, 0, 1 and 2.
    if (Champ != nullptr && Champ->NbGroupe() > 0) {
        tc_Classement->setTabData(tc_Classement->addTab(Texte(TexteSansGroupe, "Tous")), -1);
        for (int i = 0; i < Champ->NbGroupe(); ++i)
            tc_Classement->setTabData(tc_Classement->addTab(QString::fromStdString(Champ->GetGroupe(i)->NomGroupe)), i);
        tc_Classement->setCurrentIndex(0);
    }
    tc_Classement->setVisible(tc_Classement->count() > 0);
}

void Tf_Classement::AfficheClassement(int Index)
{
    // The tabs are rebuilt first, so each new display starts on every club.
    RemplitOnglets();
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    // Option 11 of the championship takes part in choosing both the kind and the menu; it counts
    // as 0 when there is no championship.
    const int Option11 = Champ != nullptr ? Champ->GetOption(11) : 0;
    // MenuIndex is kept for the place menu, which redraws with it, and for FondScroll4resize,
    // where 0 means the general standings and their heading.
    MenuIndex = Index;
    Genre = VuesClassement::GenreClassement(Index, Option11, Lieu());
    sg_Classement->SetCouleursBarre(2, 0, 0);

    // The right-click menu is the place menu, the matchday menu or none, and the matching help
    // text becomes the grid's tooltip.
    switch (VuesClassement::MenuClassement(Index, Option11)) {
    case VuesClassement::TMenuClassement::Lieu:
        PopupCourant = Popupclassement;
        sg_Classement->setToolTip(Texte(TexteAideLieu, ""));
        break;
    case VuesClassement::TMenuClassement::Journees:
        PopupCourant = Popupchoixj;
        sg_Classement->setToolTip(Texte(TexteAideJournees, ""));
        break;
    default:
        PopupCourant = nullptr;
        sg_Classement->setToolTip({});
        break;
    }
    // The menu index is compared one below the kind constants of TCalculClassement.
    FondAnglais->setVisible(Index + 1 == TCalculClassement::Anglais);
    Fondfairplay->setVisible(Index + 1 == TCalculClassement::Discipline);

    // Each new display resets the range to run from matchday 1 to the last matchday played.
    PremierJour = 1;
    DernierJour = Champ != nullptr ? Champ->JourneeJouee : 0;
    Calcule(nullptr);
}

void Tf_Classement::Calcule(const std::vector<int>* Filtre)
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ == nullptr) {
        sg_Classement->SetRowCount(0);
        sg_titre->hide();
        sg_Classement->OnHotTrackClick = nullptr;
        return;
    }
    std::string Titre;
    {
        // The calculation lives only for the fill. A null filter means every club, the two
        // matchdays bound the range, and sg_titre receives the heading.
        TCalculClassement Calcul(Champ, Saison);
        Calcul.Affiche(Genre, *sg_Classement, Filtre, &Titre, true, DernierJour, PremierJour, sg_titre);
    }
    if (BarreEtat != nullptr && !Titre.empty())
        BarreEtat->SetTextePanneau(2, Titre);
    const bool Lien = Genre == TCalculClassement::Affluence ||
                      (Genre >= TCalculClassement::PremiereSituation && Genre <= TCalculClassement::DerniereSituation);
    // Only attendance and the situation kinds link their cells to a team page. Other kinds clear
    // the handler, so a link left from an earlier kind cannot fire.
    if (Lien)
        sg_Classement->OnHotTrackClick = [this](int ACol, int ARow) { ClicCellule(ACol, ARow); };
    else
        sg_Classement->OnHotTrackClick = nullptr;
    // The grid's size changes with each kind, so it is placed again after every fill.
    FondScroll4resize();
}

void Tf_Classement::ClicCellule(int ACol, int ARow)
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    // Clicks on the fixed heading rows, or below the last row, are ignored.
    if (Champ == nullptr || ARow < sg_Classement->GetFixedRows() || ARow >= sg_Classement->GetRowCount())
        return;
    const int Position = Champ->IndexEquipe(sg_Classement->GetDonnee(ACol, ARow));
    if (Position < 0)
        return;
    // The situations page receives the position in the low 24 bits and the place's code above
    // them: position 7 with a code of 2 gives 7 + 2 × 16777216 = 33554439.
    if (Genre == TCalculClassement::Affluence)
        Navigue(Commande::StatEquipeAffluence, Position);
    else
        Navigue(Commande::StatEquipeSituations, Position + (VuesClassement::CodeLieu(Lieu()) << 24));
}

void Tf_Classement::mi_ExterieurClick(QAction* Item)
{
    // The standings are worked out again from MenuIndex, because the kind itself depends on
    // Lieu().
    Item->setChecked(true);
    AfficheClassement(MenuIndex);
}

void Tf_Classement::mi_ChoixJourneesClick()
{
    // The dialog lives on the stack. On OK its Tag holds the range, which is split into the first
    // and last matchdays.
    Tf_Choixclass Choix(Saison, this);
    if (Dialogues().ExecuteModal(Choix) == ResultatModal::Ok) {
        PremierJour = VuesClassement::PremiereJourneeTag(Choix.Tag);
        DernierJour = VuesClassement::DerniereJourneeTag(Choix.Tag);
        // Every club again: the tab follows.
        if (tc_Classement->count() > 0) {
            // The tabs return to the first one without a change signal, to match the unfiltered
            // Calcule that follows.
            const QSignalBlocker Bloque(tc_Classement);
            tc_Classement->setCurrentIndex(0);
        }
        Calcule(nullptr);
    }
    // The grid is placed again even when the dialog was cancelled.
    FondScroll4resize();
}

void Tf_Classement::tc_ClassementChange()
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ == nullptr)
        return;
    // A group's tab filters the standings to that group's clubs; the first tab computes them for
    // every club.
    if (const TGroupeEquipe* Groupe = GroupeOnglet(*Champ, *tc_Classement)) {
        const std::vector<int> Filtre = FiltreGroupe(*Champ, *Groupe);
        Calcule(&Filtre);
    } else {
        Calcule(nullptr);
    }
}

void Tf_Classement::FondScroll4resize()
{
    // The box is scrolled back to its origin first, so the positions below are measured from the
    // viewport's top-left corner.
    sb_Tableau->horizontalScrollBar()->setValue(0);
    sb_Tableau->verticalScrollBar()->setValue(0);
    const QSize Boite = sb_Tableau->viewport()->size();
    const bool General = MenuIndex == 0;
    int H = 0, W = 0;
    // CalculTaille fits rows and columns into the viewport, less 20 in width and 20 in height, or
    // 50 in height for the general standings to leave room for the heading bands.
    sg_Classement->CalculTaille(Boite.width() - 20, Boite.height() - (General ? 50 : 20), H, W);
    // The grid's enlargement rounds each row and column down: what follows
    // is placed after the size it really took.
    sg_Classement->resize(W, std::max(H - 1, 0));
    sg_Classement->Redimensionne(); // also while the page is hidden
    W = sg_Classement->width();
    const int Hauteur = sg_Classement->height();
    // The grid is centred across the box but never starts closer than 2 to its left edge: a grid
    // 600 wide in a box 800 wide starts at 100.
    const int Gauche = std::max((Boite.width() - W) / 2, 2);
    // The heading appears only for the general standings, when the calculation made it visible,
    // and when the grid reaches the end of the away block.
    const bool Titre =
        General && sg_titre->GetVisible() && sg_Classement->GetColCount() >= PremiereColonneBlocs + 2 * LargeurBloc;
    // The heading is one pixel shorter than the grid's first row.
    const int HauteurTitre = Titre ? sg_Classement->GetHauteurLigne(0) - 1 : 0;
    // The grid is centred down the box with the heading counted in: a box 500 high, a grid 300
    // high and a heading 19 high give (500 − 300 − 19) / 2 + 19 = 109.
    int Haut = (Boite.height() - Hauteur - HauteurTitre) / 2 + HauteurTitre;
    // The bands above the grid stay inside the page.
    const int HautMin = Titre ? HauteurTitre + 1 : 0;
    // When the grid is too tall, the general standings go to 23 or just below the heading,
    // whichever is lower, and the other kinds go to 2.
    if (Haut < HautMin)
        Haut = General ? std::max(23, HautMin) : 2;
    sg_Classement->move(Gauche, Haut);
    if (Titre) {
        // Each band spans its five columns exactly, lines included.
        int Debut = 0;
        // Each column adds its width plus 1 for the grid line, which gives the left edge of column
        // 10.
        for (int c = 0; c < PremiereColonneBlocs; ++c)
            Debut += sg_Classement->GetLargeurColonne(c) + 1;
        int Largeurs[2] = {0, 0};
        for (int b = 0; b < 2; ++b)
            for (int c = 0; c < LargeurBloc; ++c)
                Largeurs[b] += sg_Classement->GetLargeurColonne(PremiereColonneBlocs + b * LargeurBloc + c) + 1;
        // Each width is less its last line, so the band ends where its block ends: five columns 40
        // wide give 5 × 41 − 1 = 204.
        sg_titre->SetLargeurColonne(0, Largeurs[0] - 1);
        sg_titre->SetLargeurColonne(1, Largeurs[1] - 1);
        sg_titre->SetHauteurLigne(0, HauteurTitre);
        // The heading sits above the grid by its own height plus one line, starting at the left
        // edge of column 10.
        sg_titre->setGeometry(Gauche + Debut, Haut - HauteurTitre - 1, Largeurs[0] + Largeurs[1], HauteurTitre + 1);
    }
    // The scrolled content is at least as large as the viewport and reaches 2 past the grid's
    // right and bottom edges.
    Contenu->resize(std::max(Boite.width(), sg_Classement->geometry().right() + 2),
                    std::max(Boite.height(), sg_Classement->geometry().bottom() + 2));
}

void Tf_Classement::contextMenuEvent(QContextMenuEvent* event)
{
    // Kinds without a menu show nothing on a right click.
    if (PopupCourant != nullptr)
        PopupCourant->popup(event->globalPos());
}

bool Tf_Classement::eventFilter(QObject* objet, QEvent* event)
{
    // Only resizes of the viewport place the grid again; every event still goes on to the base
    // class.
    if (objet == sb_Tableau->viewport() && event->type() == QEvent::Resize)
        FondScroll4resize();
    return TFootForm::eventFilter(objet, event);
}

void Tf_Classement::ExecuteFonction(const std::string& Nom, const TLignesParam& Params, std::string& Resultat,
                                    const std::string& Args, TSaison* Saison)
{
    // Nothing here runs unless MotDeLaPage accepts one of the two keywords.
    if (!MotDeLaPage({"classementequipe", "ageequipe"}, Nom, Params, Resultat, Args, Saison))
        return;
    const std::string Cle = MinusculesAscii(Nom);
    const TDonneesChampionnat* Champ = ChampionnatParametre(Params, Saison);
    if (Champ == nullptr)
        return;
    // Age is the default kind; only classementequipe reads a kind from its parameters.
    int Genre = TCalculClassement::AgeEquipe;
    std::vector<int> Filtre;
    bool AvecFiltre = false;
    if (Cle == "classementequipe") {
        Genre = VuesClassement::GenreMotCleEquipe(LitParametre("Type", Params, ""));
        const std::string NomGroupe = LitParametre("Groupe", Params, "");
        // The first group whose name equals the Groupe parameter filters the standings; a name no
        // group has gives every club.
        for (int i = 0; i < Champ->NbGroupe() && !AvecFiltre; ++i)
            if (Champ->GetGroupe(i)->NomGroupe == NomGroupe) {
                Filtre = FiltreGroupe(*Champ, *Champ->GetGroupe(i));
                AvecFiltre = true;
            }
    }
    TModeleGrille Grille;
    Grille.SetFixedCols(0);
    TCalculClassement Calcul(Champ, Saison);
    // Unlike the page, this passes no title and no heading grid, and covers matchdays 1 through
    // the last one played.
    Calcul.Affiche(Genre, Grille, AvecFiltre ? &Filtre : nullptr, nullptr, false, Champ->JourneeJouee, 1, nullptr);
    Resultat = Grille.GetTableHtml(CouleursTableParam(Params));
}

// --- Commands ----------------------------------------------------------------

void AfficheClassementCommande(Tf_ClassementEx& Page, TPrincipale& Principale, int Code)
{
    // The command code gives the menu index.
    const int Index = VuesClassement::IndexCommandeClassement(Code);
    Page.Saison = Principale.GetSaison();
    Page.BarreEtat = Principale.GetBarreEtat();
    const TDonneesChampionnat* Champ = Page.Saison != nullptr ? Page.Saison->GetChampCourant() : nullptr;
    const bool Ligue = Champ != nullptr && (Champ->Genre & TDonneesChampionnat::TypeChamp) != 0;
    // Tag is the index itself for a championship with the TypeChamp flag, and the index less 6 for
    // any other.
    Page.Tag = Ligue ? Index : Index - 6;
    Page.AfficheClassement(Index);
}

void EnregistrePagesVues()
{
    using namespace Commande;
    // One page answers all these commands through the same display function.
    EnregistrePage<Tf_ClassementEx>({ClassementGeneral, ClassementDomicile, ClassementExterieur, ClassementAnglais,
                                     MeilleureAttaque, MeilleureDefense, ClassementDiscipline, ClassementSpectateurs,
                                     PenaltysMarques, PenaltysConcedes, MarqueEnPremier, EncaisseEnPremier, MeneMiTemps,
                                     EgaliteMiTemps, MeneeMiTemps, AgeEquipes},
                                    AfficheClassementCommande, true);
    // The static initialiser registers the two keywords once, however often this function runs.
    static const bool MotsCles = [] {
        GestionFonction().Ajoute<Tf_ClassementEx>("ClassementEquipe", CodeFonction::Championnat);
        GestionFonction().Ajoute<Tf_ClassementEx>("AgeEquipe", CodeFonction::Championnat);
        return true;
    }();
    (void)MotsCles;
}

// --- Tf_Choixclass -----------------------------------------------------------

Tf_Choixclass::Tf_Choixclass(TSaison* Saison, QWidget* parent) : TDialogue(parent)
{
    // Without a championship, the last matchday and the team count keep their initial values.
    if (const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr) {
        DerniereJournee = Champ->JourneeJouee;
        NbEquipe = Champ->GetNbEquipe();
    }
    setWindowTitle(QString::fromStdString(TexteOuDefaut(TexteChoixEtendue, "Choix de l'étendu du classement")));
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    BoutonCopie3 = CreeBouton(this, TexteTotalite, "Totalité du championnat");
    BoutonCopie4 = CreeBouton(this, TexteSixDernieres, "6 dernières journées");
    BoutonCopie5 = CreeBouton(this, TexteAllers, "Matchs allers");
    BoutonCopie6 = CreeBouton(this, TexteRetours, "Matchs retours");
    BoutonCopie1 = CreeBouton(this, TexteValider, "Valider");
    BoutonCopie1->SetDefault(true);
    BoutonCopie2 = CreeBouton(this, TexteAnnuler, "Annuler");
    BoutonCopie2->SetModalResult(ResultatModal::Annuler);
    BoutonCopie2->SetCancel(true);
    // The four range buttons share a single width of 160.
    for (TBoutonCopie* Bouton : {BoutonCopie3, BoutonCopie4, BoutonCopie5, BoutonCopie6})
        Bouton->setFixedSize(160, Bouton->sizeHint().height());

    auto* Grille = new QGridLayout(this);
    Grille->addWidget(Etiquette(this, TexteEffectuer, "Effectuer le classement"), 0, 0, 1, 4);
    Grille->addWidget(Etiquette(this, TexteDeLaJournee, "de la journée"), 1, 0);
    Grille->addWidget(Edit1, 1, 1);
    Grille->addWidget(Etiquette(this, TexteAlaJournee, "à la journée"), 1, 2);
    Grille->addWidget(Edit2, 1, 3);
    Grille->addWidget(BoutonCopie3, 2, 0, 1, 2);
    Grille->addWidget(BoutonCopie4, 2, 2, 1, 2);
    Grille->addWidget(BoutonCopie5, 3, 0, 1, 2);
    Grille->addWidget(BoutonCopie6, 3, 2, 1, 2);
    Grille->addWidget(BoutonCopie1, 4, 0, 1, 2, Qt::AlignCenter);
    Grille->addWidget(BoutonCopie2, 4, 2, 1, 2, Qt::AlignCenter);

    BoutonCopie1->OnClick = [this] { BoutonCopie1Click(); };
    BoutonCopie3->OnClick = [this] { BoutonCopie3Click(); };
    BoutonCopie4->OnClick = [this] { BoutonCopie4Click(); };
    BoutonCopie5->OnClick = [this] { BoutonCopie5Click(); };
    BoutonCopie6->OnClick = [this] { BoutonCopie6Click(); };
}

void Tf_Choixclass::showEvent(QShowEvent* event)
{
    // Fields that already hold text keep it; empty ones start at 1 and at the last matchday
    // played.
    if (Edit1->text().isEmpty())
        Edit1->setText("1");
    if (Edit2->text().isEmpty())
        Edit2->setText(QString::number(DerniereJournee));
    TDialogue::showEvent(event);
}

void Tf_Choixclass::Remplit(int de, int a)
{
    Edit1->setText(QString::number(de));
    Edit2->setText(QString::number(a));
}

// Each range button only fills the two fields, and Valider is the one that reads them.
void Tf_Choixclass::BoutonCopie3Click()
{
    int De = 0, A = 0;
    VuesClassement::EtendueTotale(DerniereJournee, De, A);
    Remplit(De, A);
}

void Tf_Choixclass::BoutonCopie4Click()
{
    int De = 0, A = 0;
    VuesClassement::EtendueSixDernieres(DerniereJournee, De, A);
    Remplit(De, A);
}

// The first-leg and second-leg ranges come from the team count rather than from the matchdays
// played.
void Tf_Choixclass::BoutonCopie5Click()
{
    int De = 0, A = 0;
    VuesClassement::EtendueAller(NbEquipe, De, A);
    Remplit(De, A);
}

void Tf_Choixclass::BoutonCopie6Click()
{
    int De = 0, A = 0;
    VuesClassement::EtendueRetour(NbEquipe, De, A);
    Remplit(De, A);
}

void Tf_Choixclass::BoutonCopie1Click()
{
    int Valeur = 0;
    // LitEtendue checks the two texts against the last matchday and packs them into one value. On
    // failure the dialog closes as cancelled, and the page keeps its range.
    if (VuesClassement::LitEtendue(Edit1->text().toStdString(), Edit2->text().toStdString(), DerniereJournee, Valeur)) {
        Tag = Valeur;
        SetModalResult(ResultatModal::Ok);
    } else {
        SetModalResult(ResultatModal::Annuler);
    }
}
