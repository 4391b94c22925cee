/*
 * Builds the team information page: the best players, attendance, players used, substitutions and
 * goalless-run tables of the current championship, each in one grid inside a scroll box, with a
 * dark option panel on the right for the run pages. Afficher stores the page in Tag, fills the
 * grid that GrilleMontree picks, and ends with Dispose, which sizes and centres that grid. The
 * option buttons and the hot-tracked cells refill it through the same path. The run table is
 * cached in FSeries between option clicks and dropped on each Afficher. ExecuteFonction builds the
 * same tables as HTML from the keywords listed in MotsCles.
 */
#include "pages/vues/w_InfoEquipes.h"

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "controls/BoutonCoche.h"
#include "controls/ColorStringGrid.h"
#include "controls/Dessin.h"
#include "controls/ImageFond.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pagebase/w_blasons.h"
#include "presentation/SansDonnees.h"
#include "presentation/VuesInfoEquipes.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

using namespace VuesInfoEquipes;

// Text ids for the option panel's captions; NouveauRond uses a built-in French caption when an id
// has no text.
enum : int {
    TexteSerieEnCours = 206,
    TexteMeilleuresSeries = 207,
    TexteDomicile = 759,
    TexteExterieur = 763,
    TexteGeneral = 855,
};

// The option panel sits at the right edge at this width and at most HauteurPanneau high; Dispose
// narrows the scroll box by the same width only while the panel shows.
constexpr int LargeurPanneau = 150;
constexpr int HauteurPanneau = 160;
constexpr int HauteurLigne = 20; // 21 pixels a row with its line
constexpr int Marge = 20;

// The page of each command.
int PageDeCommande(int Code)
{
    using namespace Commande;
    // Any code outside the five listed, InfoButeurs included, opens the best-players page.
    switch (Code) {
    case InfoAffluenceMoyenne:
        return PageAffluences;
    case InfoStades:
        return PageJoueursUtilises;
    case InfoEntraineurs:
        return PageRemplacements;
    case InfoRecords:
        return PageSansMarquer;
    case InfoSerieEnCours:
        return PageSansEncaisser;
    default:
        return PageButeurs;
    }
}

// What a keyword builds: a best-players statistic (0..7), or a view.
struct TMotCle {
    // Nom is compared case-insensitively. Stat is -1 for the entries that build a view rather than
    // a best-players ranking.
    const char* Nom;
    int Page;
    int Stat;
};
// The first two keywords share statistic 0, so both build the same table. Only statistics 0 and 1
// are exported column-wise by ExecuteFonction.
constexpr std::array<TMotCle, 12> MotsCles{{
    {"MeilleursButeursEquipe", PageButeurs, 0},
    {"MeilleursEssaiEquipe", PageButeurs, 0},
    {"MeilleursRealisateurEquipe", PageButeurs, 1},
    {"MeilleursMarqueurEquipe", PageButeurs, 2},
    {"MeilleureReussite2ptsEquipe", PageButeurs, 3},
    {"MeilleureReussite3ptsEquipe", PageButeurs, 4},
    {"MeilleureReussiteLFEquipe", PageButeurs, 5},
    {"MeilleursRebondEquipe", PageButeurs, 6},
    {"MeilleursPasseurEquipe", PageButeurs, 7},
    {"MeilleursAffluencesEquipe", PageAffluences, -1},
    {"JoueursUtilisesEquipe", PageJoueursUtilises, -1},
    {"NbRemplacementEquipe", PageRemplacements, -1},
}};

// Linear search over the twelve keywords; the result points into the static table, so it stays
// valid for the whole run.
const TMotCle* ChercheMotCle(const std::string& Nom)
{
    // Both sides are lowered to ASCII lower case, so "meilleursbuteursequipe" and
    // "MeilleursButeursEquipe" find the same entry.
    const std::string Cle = MinusculesAscii(Nom);
    for (const TMotCle& M : MotsCles)
        if (MinusculesAscii(M.Nom) == Cle)
            return &M;
    return nullptr;
}

// Each new button is added to the panel's vertical box in order of creation, so the calls in the
// constructor set the panel's top-down order.
TRondCoche* NouveauRond(QWidget* Parent, QVBoxLayout* Boite, int Texte, const char* Defaut, int Groupe)
{
    auto* Rond = new TRondCoche(Parent);
    Rond->SetCaption(TexteOuDefaut(Texte, Defaut));
    Rond->SetCouleurCoche(CouleursTheme::TexteSurFond);
    TexteClair(Rond); // the panel is dark
    // Group 0 holds the venue choice and group 1 the run kind: the two choices stay independent,
    // and one button of each is checked from the start.
    Rond->SetGroupe(Groupe);
    Rond->setMinimumHeight(20);
    Boite->addWidget(Rond);
    return Rond;
}

// The grids take their place and size only from Dispose, so their own scroll bars and auto-resize
// are turned off and the scroll box scrolls them as a whole.
TColorStringGrid* NouvelleGrille(QWidget* Parent)
{
    auto* G = new TColorStringGrid(Parent);
    G->SetAutoResize(false);
    G->SetDefaultRowHeight(HauteurLigne);
    G->SetSelectionVisible(false);
    G->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    G->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each grid starts hidden; Afficher shows only the grid of the current page.
    G->hide();
    return G;
}

} // namespace

// Both grids and the empty-data label share one content widget in the scroll box. Dispose resizes
// that widget to hold whichever grid is shown.
Tf_InfoEquipes::Tf_InfoEquipes(QWidget* parent) : TFootForm(parent)
{
    ScrollBox1 = new QScrollArea(this);
    // Not resizable: the content keeps the size Dispose gives it, so a grid larger than the box
    // scrolls instead of shrinking.
    ScrollBox1->setWidgetResizable(false);
    auto* Contenu = new QWidget(ScrollBox1);
    ScrollBox1->setWidget(Contenu);
    sg_Buteur = NouvelleGrille(Contenu);
    sg_Buteur->setObjectName("sg_Buteur");
    sg_Buteur->SetTypeTri(0, 1);
    sg_Buteur->SetTypeTri(1, 1);
    // The hot-track click is wired on the players grid only; the run pages also draw in that grid,
    // so they receive it as well.
    sg_Buteur->OnHotTrackClick = [this](int ACol, int ARow) { sg_ButeurHotTrackClick(ACol, ARow); };
    sg_Affluence = NouvelleGrille(Contenu);
    sg_Affluence->setObjectName("sg_Affluence");
    l_Vide = new QLabel(Contenu);
    l_Vide->hide();

    // The panel draws its ground from the shared drawing when one exists; without it the panel
    // keeps its default look.
    fc_Param = new TFondCopie(this);
    if (Dessin() != nullptr)
        fc_Param->SetModele(Dessin()->FondCarrebleu);
    auto* Boite = new QVBoxLayout(fc_Param);
    Boite->setContentsMargins(10, 10, 10, 10);
    rc_General = NouveauRond(fc_Param, Boite, TexteGeneral, "En général", 0);
    rc_Domicile = NouveauRond(fc_Param, Boite, TexteDomicile, "A Domicile", 0);
    rc_Exterieur = NouveauRond(fc_Param, Boite, TexteExterieur, "A l'exterieur", 0);
    Boite->addSpacing(6);
    rc_SerieCours = NouveauRond(fc_Param, Boite, TexteSerieEnCours, "Serie en cours", 1);
    rc_MeilleureSerie = NouveauRond(fc_Param, Boite, TexteMeilleuresSeries, "Meilleures series", 1);
    Boite->addStretch(1);
    rc_General->SetChecked(true);
    rc_SerieCours->SetChecked(true);
    // Every option click, in either group, refills the run table.
    for (TRondCoche* Rond : {rc_General, rc_Domicile, rc_Exterieur, rc_SerieCours, rc_MeilleureSerie})
        Rond->OnClick = [this] { rc_SerieCoursClick(); };
    // Afficher shows the panel only on the run pages.
    fc_Param->hide();
}

Tf_InfoEquipes::~Tf_InfoEquipes() = default;

// The attendance page has its own grid; every other page, run pages included, draws in sg_Buteur.
TColorStringGrid* Tf_InfoEquipes::GrilleMontree() const
{
    return Tag == PageAffluences ? sg_Affluence : sg_Buteur;
}

// Each call rebuilds the page from the season, so it also serves as the refresh after a change.
void Tf_InfoEquipes::Afficher(int n)
{
    n = PageValide(n);
    Tag = n;
    // Sorting and column widths of the previous page must not carry over to the next page's
    // columns.
    sg_Buteur->ReinitTri();
    sg_Buteur->ReinitColonnes();
    sg_Buteur->hide();
    sg_Affluence->hide();
    sg_Buteur->TriCol = PageTriable(n);
    fc_Param->setVisible(EstPageSeries(n));
    // The runs are counted again on the next AfficheSeries, so a page change never shows runs of
    // stale data.
    FSeries.reset();

    TColorStringGrid* Grille = GrilleMontree();
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    // Without a season or current championship the grid is emptied rather than left with the
    // previous page's rows.
    if (Champ == nullptr) {
        Grille->SetRowCount(0);
    } else if (n == PageAffluences) {
        AfficheAffluences(*Grille, *Saison, *Champ);
    } else if (n == PageJoueursUtilises || n == PageRemplacements) {
        AfficheCompositions(*Grille, *Saison, *Champ, n == PageRemplacements);
    } else if (EstPageSeries(n)) {
        AfficheSeries();
    } else {
        // The players' figures are not kept in the file: counted from the
        // match sheets, as every page that shows them does.
        Saison->RecalculeJoueurs();
        AfficheMeilleursJoueurs(*Grille, *Saison, *Champ, FChampionnat, StatistiquePage(n));
    }
    Grille->show();
    // Only the attendance page can show the line that explains missing data; on every other page
    // the label is emptied and hidden.
    const std::string Vide =
        n == PageAffluences && Champ != nullptr ? SansDonnees::LigneAffluences(*Champ) : std::string();
    l_Vide->setText(QString::fromStdString(Vide));
    l_Vide->setVisible(!Vide.empty());
    // Layout comes last because the grid's size is only known once it is filled.
    Dispose();
}

// Counts the runs once into FSeries and reuses them for each option choice; the choice of the two
// groups selects which part of the table is shown.
void Tf_InfoEquipes::AfficheSeries()
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ == nullptr) {
        sg_Buteur->SetRowCount(0);
        return;
    }
    if (!FSeries)
        FSeries = std::make_unique<InfoEquipes::TTableMinutes>(InfoEquipes::CalculeSeriesMinutes(*Champ));
    TChoixSerie Choix;
    // The page picks the kind of run: PageSansMarquer shows runs without scoring, every other run
    // page runs without conceding.
    Choix.Genre = Tag == PageSansMarquer ? InfoEquipes::SansMarquer : InfoEquipes::SansEncaisser;
    // Home is checked first, then away; when neither is checked, the general button of group 0 is
    // the one set, so the range covers every match.
    Choix.Portee = rc_Domicile->Checked()    ? InfoEquipes::PorteeDomicile
                   : rc_Exterieur->Checked() ? InfoEquipes::PorteeExterieur
                                             : InfoEquipes::PorteeTous;
    Choix.Meilleure = rc_MeilleureSerie->Checked();
    AfficheSeriesMinutes(*sg_Buteur, *Saison, *Champ, *FSeries, Choix);
}

// Ignored outside the run pages, where the option panel is hidden anyway.
void Tf_InfoEquipes::rc_SerieCoursClick()
{
    if (!EstPageSeries(Tag))
        return;
    sg_Buteur->ReinitColonnes();
    sg_Buteur->ReinitTri();
    AfficheSeries();
    Dispose();
}

void Tf_InfoEquipes::sg_ButeurHotTrackClick(int ACol, int ARow)
{
    // Only cells of column 1 below the heading row react. A click without a season does nothing.
    if (Saison == nullptr || ACol != 1 || ARow < 1 || ARow >= sg_Buteur->GetRowCount())
        return;
    const int Donnee = sg_Buteur->GetDonnee(ACol, ARow);
    // On a run page the cell's data is passed as the parameter of the team statistics command.
    if (EstPageSeries(Tag)) {
        Navigue(Commande::StatEquipe, Donnee);
        return;
    }
    bool Change = false;
    // A result of zero or less from the player sheet leaves the page as it is.
    if (AfficheFicheJoueur(Donnee, *Saison, &Change) <= 0)
        return;
    if (Change)
        Modifie();
    // Every row from the season: a merge joins two rows into one, and counts
    // the player's figures again.
    const int Haut = sg_Buteur->verticalScrollBar()->value();
    // Afficher resets the grid's scroll, so the position is read before the rebuild and restored
    // after it.
    Afficher(Tag);
    sg_Buteur->verticalScrollBar()->setValue(Haut);
}

void Tf_InfoEquipes::resizeEvent(QResizeEvent* event)
{
    TFootForm::resizeEvent(event);
    Dispose();
}

// Places the panel and the scroll box, then fits the shown grid and its empty-data label inside
// the box.
void Tf_InfoEquipes::Dispose()
{
    const int Panneau = fc_Param->isHidden() ? 0 : LargeurPanneau;
    ScrollBox1->setGeometry(0, 0, std::max(width() - Panneau, 0), height());
    // The panel keeps its place even while hidden, so showing it needs no second layout.
    fc_Param->setGeometry(width() - LargeurPanneau, 0, LargeurPanneau, std::min(height(), HauteurPanneau));
    TColorStringGrid* Grille = GrilleMontree();
    Grille->AjusteColonnesAuTexte();
    // The extra pixel keeps the last column and row edge inside the grid.
    const int W = Grille->LargeurContenu() + 1;
    const int H = Grille->HauteurContenu() + 1;
    // The box's client area, known before the box has laid its viewport out.
    int Largeur = ScrollBox1->width() - 2 * ScrollBox1->frameWidth();
    int Hauteur = ScrollBox1->height() - 2 * ScrollBox1->frameWidth();
    // A grid larger than the box brings its scroll bars, which narrow the
    // room left (one bar may bring the other).
    const int Barre = ScrollBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool BarreH = false;
    bool BarreV = false;
    // Two passes cover the chain where one bar brings the other. Example with a 400×300 client
    // area, a 390×296 grid and 16-pixel bars: pass 0 needs no horizontal bar (392 ≤ 400) but a
    // vertical one (302 > 300), so the width drops to 384; pass 1 then needs the horizontal bar
    // (392 > 384), so the height drops to 284.
    for (int Passe = 0; Passe < 2; ++Passe) {
        if (!BarreH && W + 2 > Largeur) {
            BarreH = true;
            Hauteur -= Barre;
        }
        if (!BarreV && H + 6 > Hauteur) {
            BarreV = true;
            Largeur -= Barre;
        }
    }
    // Centred when there is a margin to spare, otherwise pinned 2 pixels in. Example: room 600 and
    // grid 300 gives 300 < 580, so Gauche = 150. The 2 and 6 offsets are the same allowances the
    // bar tests add to W and H.
    const int Gauche = W < Largeur - Marge ? (Largeur - W) / 2 : 2;
    const int Haut = H < Hauteur - Marge ? (Hauteur - H) / 2 : 6;
    Grille->setGeometry(Gauche, Haut, W, H);
    if (!l_Vide->text().isEmpty())
        l_Vide->setGeometry(std::max((Largeur - l_Vide->sizeHint().width()) / 2, 2), Haut + H + 8,
                            l_Vide->sizeHint().width(), l_Vide->sizeHint().height());
    // The content widget is at least the client area and at least the grid plus its offsets, so
    // the box scrolls exactly as far as the grid reaches.
    ScrollBox1->widget()->resize(std::max(Largeur, Gauche + W + 2), std::max(Hauteur, Haut + H + 6));
    // A new layout always starts scrolled to the top left.
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
}

// Prints the grid of the page shown.
void Tf_InfoEquipes::Imprime()
{
    GrilleMontree()->Imprime();
}

// The shared failure report runs only when the grid's export returns false.
bool Tf_InfoEquipes::ExporteHtml(const std::string& NomFichier)
{
    if (GrilleMontree()->ExporteHtml(NomFichier, true, TitreDocument()))
        return true;
    SignaleEchecExport(NomFichier);
    return false;
}

// Answers the keywords of MotsCles with an HTML table; every other name is handed to the base
// class. The season comes from the call, not from the page.
void Tf_InfoEquipes::ExecuteFonction(const std::string& Nom, const TLignesParam& Params, std::string& Resultat,
                                     const std::string& Args, TSaison* Saison)
{
    const TMotCle* Mot = ChercheMotCle(Nom);
    if (Mot == nullptr) {
        TFootForm::ExecuteFonction(Nom, Params, Resultat, Args, Saison);
        return;
    }
    // The result is emptied first, so a missing championship yields an empty string.
    Resultat.clear();
    // The guard yields the championship the parameters and season point to; without one there is
    // nothing to build.
    const TGardeChampionnat Garde(Params, Saison);
    const TDonneesChampionnat* Champ = Garde.Get();
    if (Champ == nullptr)
        return;
    TModeleGrille Grille;
    const std::vector<std::string> Couleurs = CouleursTableParam(Params);
    // Player figures are counted from the match sheets before the ranking, as on screen.
    if (Mot->Page == PageButeurs) {
        Saison->RecalculeJoueurs();
        AfficheMeilleursJoueurs(Grille, *Saison, *Champ, Saison->GetNumChampCourant(), Mot->Stat);
        Grille.SetFixedCols(0);
        // Statistics 0 and 1 use the column layout of the table export; the other rankings use the
        // plain table.
        Resultat = Mot->Stat <= 1 ? Grille.GetTableHtmlColonnes(Couleurs) : Grille.GetTableHtml(Couleurs);
        return;
    }
    if (Mot->Page == PageAffluences)
        AfficheAffluences(Grille, *Saison, *Champ);
    else
        AfficheCompositions(Grille, *Saison, *Champ, Mot->Page == PageRemplacements);
    // Without fixed columns or rows the export treats every cell alike.
    Grille.SetFixedCols(0);
    Grille.SetFixedRows(0);
    Resultat = Grille.GetTableHtml(Couleurs);
}

// Registers the page for its six commands and its keywords for the template engine.
void EnregistrePagesInfoEquipes()
{
    using namespace Commande;
    EnregistrePage<Tf_InfoEquipes>(
        {InfoButeurs, InfoAffluenceMoyenne, InfoStades, InfoEntraineurs, InfoRecords, InfoSerieEnCours},
        [](Tf_InfoEquipes& Page, TPrincipale& Principale, int Code) {
            Page.Saison = Principale.GetSaison();
            // A missing season selects championship 0.
            Page.SetChampionnat(Page.Saison != nullptr ? Page.Saison->GetNumChampCourant() : 0);
            Page.Afficher(PageDeCommande(Code));
        },
        true);
    // The static initializer runs once, so calling this function again adds no keyword twice.
    static const bool Enregistres = [] {
        for (const TMotCle& M : MotsCles)
            GestionFonction().Ajoute<Tf_InfoEquipes>(M.Nom, CodeFonction::Championnat);
        return true;
    }();
    (void)Enregistres;
}
