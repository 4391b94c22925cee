/*
 * Builds the team statistics page, a set of nine tabs about one team of the current championship:
 * route and match lists, standings with form charts, goals by time, player rankings, attendance,
 * playing time, score evolution, points per opponent, club information. SetEquipe picks the team
 * and Rafraichir refills every tab from the season, so a change of team needs both calls in that
 * order. The tab shown decides what Imprime prints and ExporteHtml writes. ExecuteFonction and
 * ExecuteGraphe build the same tables and charts as HTML or PNG for template keywords, on
 * temporary grids and charts, without touching the page's widgets. EnregistrePagesStatEquipe maps
 * each command to a tab and reuses the page already shown when it can.
 */
#include "pages/vues/w_StatEquipe.h"

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "controls/BoutonCoche.h"
#include "controls/CanevasQt.h"
#include "controls/ColorStringGrid.h"
#include "controls/ComboBox.h"
#include "controls/Graphe.h"
#include "controls/HotLabel.h"
#include "controls/ImageFond.h"
#include "controls/ImpressionLabels.h"
#include "controls/OwnerPageControl.h"
#include "engine/ClassJoueur.h"
#include "files/Blasons.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/ClubStade.h"
#include "model/Personnels.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pagebase/w_blasons.h"
#include "pages/vues/ImpressionParcours.h"
#include "presentation/PageHtml.h"
#include "presentation/VuesStatEquipe.h"

#include <QAction>
#include <QBitmap>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace SE = StatEquipe;

namespace {

// The headings of the players' rankings in their exported page.
enum : int { TexteButeurs = 498, TextePasseurs = 918, TexteAvertis = 3410, TexteExclus = 3411 };

// A shorthand for the many std::string to QString conversions on this page.
QString Q(const std::string& S)
{
    return QString::fromStdString(S);
}

// A missing translation gives the built-in caption instead of an empty string.
std::string TexteOu(int Id, const char* Defaut)
{
    std::string T = Traduit(Id);
    return T.empty() ? std::string(Defaut) : T;
}

// TColor holds red in its low byte, then green, then blue. Example: 0x6F3000 gives red 0x00, green
// 0x30 and blue 0x6F.
QColor Couleur(TColor C)
{
    return QColor(static_cast<int>(C & 0xFF), static_cast<int>((C >> 8) & 0xFF), static_cast<int>((C >> 16) & 0xFF));
}

// Word wrap lets the long translated captions grow in height rather than widen their column.
QLabel* NouveauLabel(QWidget* Parent, const std::string& Texte = {})
{
    auto* L = new QLabel(Q(Texte), Parent);
    L->setWordWrap(true);
    return L;
}

// The form charts' least height, so that their curves keep some rise in a low window.
constexpr int HauteurMinGraphe = 80;
// The ground of the charts an exported page shows: the page's own dark blue.
constexpr TColor FondGraphesHtml = 0x6F3000;

// One caption id and one fallback per tab, in tab order. The tab-change handler also uses these
// captions to pick the printed view.
constexpr std::array<int, 9> TextesOnglets{683, 684, 685, 686, 687, 688, 961, 979, 1007};
constexpr std::array<const char*, 9> DefautsOnglets{
    "Parcours", "Statistiques", "Détail des buts", "Joueurs", "Affluence", "Composition", "", "", ""};

// The titles of the route's two match lists, on screen and on paper.
enum : int { TexteMatchsDomicile = 64, TexteMatchsExterieur = 65 };
// The titles of the biggest scores for and against.
enum : int { TexteRecordPour = 610, TexteRecordContre = 611 };

// Room around the match lines, in pixels.
constexpr int MargeListe = 10;

// The match lines' panel: a dark ground under the coloured lines, which the
// panel's layout sizes from their texts in the font they are drawn in; a
// line wider than the panel scrolls into sight.
QWidget* PanneauListe(QWidget* Parent, QWidget*& Contenu, const std::string& Titre)
{
    // Builds the titled panel and returns it; the caller receives the inner widget through
    // Contenu. That inner widget's layout ends with a stretch, which GraphParcours inserts the
    // lines in front of.
    auto* Boite = new QWidget(Parent);
    auto* V = new QVBoxLayout(Boite);
    V->setContentsMargins(0, 0, 0, 0);
    auto* T = NouveauLabel(Boite, Titre);
    T->setStyleSheet("font-weight: bold");
    V->addWidget(T);
    auto* Defile = new QScrollArea(Boite);
    Contenu = new QWidget;
    Contenu->setAutoFillBackground(true);
    QPalette P = Contenu->palette();
    P.setColor(QPalette::Window, QColor(0x20, 0x30, 0x60));
    Contenu->setPalette(P);
    auto* Lignes = new QVBoxLayout(Contenu);
    Lignes->setContentsMargins(MargeListe, MargeListe, MargeListe, MargeListe);
    Lignes->addStretch(1);
    Defile->setWidget(Contenu);
    Defile->setWidgetResizable(true);
    V->addWidget(Defile, 1);
    return Boite;
}

// The ranking kind and the full ranking's command of a players grid's tag.
int GenreGrille(int Tag)
{
    // Tags 1 to 4 give the kinds of the scorers, passers, booked and sent-off grids in that order;
    // any other tag falls back to the scorers.
    constexpr std::array<int, 4> Genres{GenreClassement::Buteurs, GenreClassement::Passeurs, GenreClassement::Avertis,
                                        GenreClassement::Exclus};
    return Tag >= 1 && Tag <= 4 ? Genres[static_cast<size_t>(Tag - 1)] : GenreClassement::Buteurs;
}
int CommandeGrille(int Tag)
{
    // Tag N takes the N-th command of this list; outside 1 to 4 the result is 0, which
    // VoirClassementComplet takes as nothing to open.
    constexpr std::array<int, 4> Codes{Commande::ClassButeurs, Commande::ClassPassesDecisives, Commande::ClassPasseurs,
                                       Commande::ClassJaunes};
    return Tag >= 1 && Tag <= 4 ? Codes[static_cast<size_t>(Tag - 1)] : 0;
}

// Titles of the form, result and score charts, then the goal button's captions.
enum : int {
    TexteTitreForme = 3280,
    TexteTitreResultats = 3281,
    TexteTitreScores = 3282,
    TexteVoirEncaisses = 3283,
    TexteVoirMarques = 3284
};

// Clears the chart and sets one curve, NbX points with Echelle per point, a label every Graduation
// points, no automatic graduation and no grid. The callers then add their own points and Y
// settings.
void PrepareBarres(TGraphBarre& G, int NbX, double Echelle, int Graduation)
{
    G.SetNbCourbes(1);
    G.VideCourbes();
    G.SetNbPointX(NbX);
    G.SetEchelleX(Echelle);
    G.SetEspaceGraduerX(Graduation);
    G.SetAutoGraduationX(false);
    G.SetGrille(false);
}

// The form and result charts have one graduation a day: the form's start
// (point 0) stands on the axis itself, and no day past the last one shows.
int GraduationsJours(const SE::TParcours& P)
{
    // Example: a form curve of 39 points (start plus 38 days) gives 38 graduations. A single point
    // still gives 1, so the axis is never empty.
    return std::max(1, P.NbPointsForme - 1);
}

// The score chart gives each day three points: a gap, the goals for, the
// goals against. Moved two points on, a day's two bars stand either side of
// the bound that carries the day's label (point 3d, day d).
constexpr int DecalageScores = 2;

// Example: NbPointsScore 10 gives 3 × (9 / 3) + 2 = 11 points on the axis. Score points 1 and 2
// are drawn at points 3 and 4 after the shift.
void PrepareScores(TGraphBarre& G, int NbPointsScore)
{
    // Room for the last day's bars and one point after them, which falls
    // between two days: the axis' end takes no label of its own.
    PrepareBarres(G, 3 * ((NbPointsScore - 1) / 3) + DecalageScores, 3.0, 1);
    // The labels stay on the bounds rather than move to the middle of the bars.
    G.DecalLegende(false);
}

} // namespace

// Builds the header (crest and team name) and the nine tabs, each in its own block. Nothing is
// filled here: the content waits for SetEquipe and Rafraichir.
Tf_StatEquipe::Tf_StatEquipe(QWidget* parent) : TFootForm(parent)
{
    setToolTip(Q(Traduit(1302)));
    auto* Principal = new QVBoxLayout(this);
    Principal->setContentsMargins(4, 4, 4, 4);
    auto* Entete = new QHBoxLayout;
    Logo = new TLogo(this);
    Logo->setFixedSize(48, 48);
    Label14 = new QLabel(this);
    QFont F = Label14->font();
    F.setPointSize(16);
    F.setBold(true);
    Label14->setFont(F);
    Entete->addWidget(Logo);
    Entete->addWidget(Label14, 1);
    Principal->addLayout(Entete);

    // The tabs are created in the order of TextesOnglets, so tab N (1-based) is Onglets[N-1].
    tab4 = new TOwnerPageControl(this);
    Principal->addWidget(tab4, 1);
    for (size_t N = 0; N < Onglets.size(); ++N) {
        Onglets[N] = new QWidget;
        tab4->addTab(Onglets[N], Q(TexteOu(TextesOnglets[N], DefautsOnglets[N])));
    }
    connect(tab4, &QTabWidget::currentChanged, this, [this](int I) {
        // Onglet is the 1-based number of the shown tab, the same numbering AfficheOnglet, Imprime
        // and ExporteHtml use.
        Onglet = I + 1;
        // A tab chosen on the page is the view printed and exported, as its
        // command of the same caption would make it.
        if (I >= 0 && static_cast<size_t>(I) < TextesOnglets.size())
            SetVue(TexteOu(TextesOnglets[I], DefautsOnglets[I]));
        // On the goals tab the status names the goals shown: the button's Tag is 1 while scored
        // goals are shown.
        if (Onglet == 3)
            Status(Traduit(b_ChangeBut->property("Tag").toInt() == 1 ? 135 : 136));
        else if (Saison != nullptr)
            Status(TraduitFmt(134, {Saison->GetNomEquipeChamp(Equipe)}));
        // The print command is re-evaluated because Imprimable depends on the tab.
        if (Principale != nullptr)
            Principale->AfficheCommandeImprimer();
    });

    // Route tab: result boxes, the two match lists and the biggest scores.
    {
        // The route tab uses three rows: the result boxes across both columns, the home and away
        // lists side by side, then the four record lines under them.
        auto* G = new QGridLayout(Onglets[0]);
        auto* Cases = new QHBoxLayout;
        CCVict = new TCarreCoche(Onglets[0]);
        CCNul = new TCarreCoche(Onglets[0]);
        CCDef = new TCarreCoche(Onglets[0]);
        const std::array<std::pair<TCarreCoche*, int>, 3> Boites{{{CCVict, 852}, {CCNul, 853}, {CCDef, 854}}};
        // All three boxes start checked, so the route first lists every match. Each click redraws
        // the route with the new filter.
        for (auto [Case, Texte] : Boites) {
            Case->SetCaption(TexteOu(Texte, ""));
            Case->SetChecked(true);
            Case->setMinimumHeight(20);
            Case->setMinimumWidth(110);
            Case->OnClick = [this] { GraphParcours(); };
            Cases->addWidget(Case);
        }
        Cases->addStretch(1);
        G->addLayout(Cases, 0, 0, 1, 2);
        G->addWidget(PanneauListe(Onglets[0], mdomicile, Traduit(TexteMatchsDomicile)), 1, 0);
        // The away panel is kept so that Rafraichir can hide it when the championship has no
        // venues.
        pexterieur = PanneauListe(Onglets[0], mexterieur, Traduit(TexteMatchsExterieur));
        G->addWidget(pexterieur, 1, 1);
        G->setRowStretch(1, 1);
        for (int I = 0; I < 4; ++I) {
            auto* Titre = NouveauLabel(Onglets[0], Traduit(I % 2 == 0 ? TexteRecordPour : TexteRecordContre));
            LabelsRecord[static_cast<size_t>(I)] = NouveauLabel(Onglets[0], "-");
            auto* Ligne = new QHBoxLayout;
            Ligne->addWidget(Titre);
            Ligne->addWidget(LabelsRecord[static_cast<size_t>(I)], 1);
            // Records 0 and 2 are "for" and 1 and 3 "against". I % 2 picks row 2 or 3 and I / 2
            // the column, so column 0 holds the home panel's records and column 1 the away
            // panel's.
            G->addLayout(Ligne, 2 + I % 2, I / 2);
        }
    }

    // Standings tab: three boxes, the series report and three charts.
    {
        // Boxes and series report on the left, the three charts on the right, in a 2:3 width
        // ratio.
        auto* G = new QGridLayout(Onglets[1]);
        // The boxes and a long series report are more lines than a low tab
        // holds: their column scrolls rather than squeeze them.
        auto* DefileBoites = new QScrollArea(Onglets[1]);
        DefileBoites->setFrameShape(QFrame::NoFrame);
        DefileBoites->setWidgetResizable(true);
        DefileBoites->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* Gauche = new QWidget;
        auto* Colonne = new QVBoxLayout(Gauche);
        Colonne->setContentsMargins(0, 0, 0, 0);
        // Each pair holds a caption id and the command its link opens: general, home, away.
        const std::array<std::pair<int, int>, 3> Liens{{{855, 40}, {759, 41}, {763, 42}}};
        for (size_t I = 0; I < 3; ++I) {
            auto* Lien = new THotLabel(Q(Traduit(Liens[I].first)), Gauche);
            // The general link gets an empty venue word in its tooltip; the others get the home or
            // away word.
            const std::string Mot = I == 0 ? std::string() : Traduit(I == 1 ? 164 : 165);
            Lien->setToolTip(Q(TraduitFmt(1304, {Mot})));
            const int Code = Liens[I].second;
            Lien->OnClick = [this, Code] { Navigue(Code, 0); };
            LiensClassement[I] = Lien;
            BoitesClassement[I] = new TFondCopie(Gauche);
            auto* Lignes = new QVBoxLayout(BoitesClassement[I]);
            Lignes->setContentsMargins(0, 0, 0, 0);
            Lignes->setSpacing(0);
            // Each box holds a fixed set of label lines that RemplitClassement fills in order:
            // place, wins, draws, defeats, goals for, goals against.
            for (QLabel*& Ligne : LignesClassement[I]) {
                Ligne = NouveauLabel(BoitesClassement[I]);
                Lignes->addWidget(Ligne);
            }
            Lignes->addStretch(1);
            Colonne->addWidget(Lien);
            Colonne->addWidget(BoitesClassement[I], 1);
        }
        Editserie = NouveauLabel(Gauche);
        Editserie->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        Colonne->addWidget(Editserie, 1);
        DefileBoites->setWidget(Gauche);
        G->addWidget(DefileBoites, 0, 0);
        // Graph2 draws the form line, Graph3 the results and Graph4 the scores; RemplitClassement
        // does not touch them, GraphParcours fills all three.
        Graph2 = new TGraphLigne(Onglets[1]);
        Graph3 = new TGraphBarre(Onglets[1]);
        Graph4 = new TGraphBarre(Onglets[1]);
        // The results chart's Y values 1, 2 and 3 show as the letters D, N and V.
        Graph3->LegendeRemplaceY().SetLegende(1, "D");
        Graph3->LegendeRemplaceY().SetLegende(2, "N");
        Graph3->LegendeRemplaceY().SetLegende(3, "V");
        // The charts draw every match of the season: in a column of their
        // own, each under its title, none reads as the chart of the venue
        // box beside it.
        auto* Graphes = new QVBoxLayout;
        const std::array<TGraphe*, 3> Ordre{Graph2, Graph3, Graph4};
        constexpr std::array<int, 3> Titres{TexteTitreForme, TexteTitreResultats, TexteTitreScores};
        for (size_t I = 0; I < Ordre.size(); ++I) {
            TitresGraphes[I] = NouveauLabel(Onglets[1], Traduit(Titres[I]));
            TitresGraphes[I]->setStyleSheet("font-weight: bold");
            Graphes->addWidget(TitresGraphes[I]);
            // The minimum height is set on the charts only, so the titles keep their natural
            // height.
            Ordre[I]->setMinimumHeight(HauteurMinGraphe);
            Graphes->addWidget(Ordre[I], 1);
        }
        G->addLayout(Graphes, 0, 1);
        G->setColumnStretch(0, 2);
        G->setColumnStretch(1, 3);
    }

    // Goals by time.
    {
        auto* V = new QVBoxLayout(Onglets[2]);
        auto* Haut = new QHBoxLayout;
        TitreButs = NouveauLabel(Onglets[2]);
        TitreButs->setStyleSheet("font-weight: bold");
        // The button's fixed width must hold either caption AfficheButs gives it. Its Tag property
        // records which goals are shown (1 scored, 2 conceded).
        b_ChangeBut = new TBouton(Onglets[2]);
        b_ChangeBut->setFixedSize(200, 24);
        b_ChangeBut->OnClick = [this] { b_ChangeButClick(); };
        Haut->addWidget(TitreButs, 1);
        Haut->addWidget(b_ChangeBut);
        V->addLayout(Haut);
        // The upper chart shows quarter-hour bands and the lower one five-minute bands, filled by
        // AfficheGrapheRepartition.
        GraphBarre1 = new TGraphBarre(Onglets[2]);
        GraphBarre2 = new TGraphBarre(Onglets[2]);
        for (TGraphBarre* B : {GraphBarre1, GraphBarre2}) {
            B->SetLegendeX(TexteOu(92, "Minute"));
            B->SetLegendeY(TexteOu(818, "Nombre de buts"));
            V->addWidget(B, 1);
        }
    }

    // Attendance.
    {
        auto* G = new QGridLayout(Onglets[4]);
        GraphSpect = new TGraphLigne(Onglets[4]);
        GraphSpect->SetLegendeY(Traduit(860));
        GraphSpect->setMouseTracking(true);
        // Mouse tracking lets the chart report moves with no button pressed, which the hover label
        // needs.
        GraphSpect->OnMouseMove = [this](int X, int Y) { SurvolSpectateurs(X, Y); };
        // The hover label is a child of the chart, so its position is in chart coordinates.
        FondCopie21 = new QLabel(GraphSpect);
        FondCopie21->setStyleSheet("background: #FFFFE0; border: 1px solid black; padding: 2px");
        FondCopie21->hide();
        G->addWidget(GraphSpect, 0, 0, 1, 8);
        G->setRowStretch(0, 1);
        // Caption ids of the average, maximum, minimum and total lines, paired with the labels
        // GraphParcours fills in that order.
        const std::array<int, 4> Titres{606, 608, 607, 609};
        for (size_t I = 0; I < 4; ++I) {
            G->addWidget(NouveauLabel(Onglets[4], Traduit(Titres[I])), 1, static_cast<int>(2 * I));
            LabelsSpect[I] = NouveauLabel(Onglets[4], "-");
            G->addWidget(LabelsSpect[I], 1, static_cast<int>(2 * I + 1));
        }
    }

    // Score evolution.
    {
        // The score-evolution tab: three venue buttons over a grid of text blocks that
        // RemplitEvolution fills.
        auto* V = new QVBoxLayout(Onglets[6]);
        auto* Lieux = new QHBoxLayout;
        rc_General = new TRondCoche(Onglets[6]);
        rc_Domicile = new TRondCoche(Onglets[6]);
        rc_Exterieur = new TRondCoche(Onglets[6]);
        const std::array<std::pair<TRondCoche*, int>, 3> Ronds{
            {{rc_General, 213}, {rc_Domicile, 164}, {rc_Exterieur, 165}}};
        for (auto [Rond, Texte] : Ronds) {
            Rond->SetCaption(Traduit(Texte));
            Rond->setMinimumSize(130, 20);
            // Every venue button refills the evolution for the venue Lieu() reports.
            Rond->OnClick = [this] { RemplitEvolution(); };
            Lieux->addWidget(Rond);
        }
        Lieux->addStretch(1);
        rc_General->SetChecked(true);
        V->addLayout(Lieux);
        auto* Grille = new QGridLayout;
        for (size_t E = 0; E < LabelsEvolution.size(); ++E) {
            // Texts 12 to 15 get no label; their slots stay null and AfficheEvolutionScore skips
            // them.
            if (E >= 12 && E < 16)
                continue;
            auto* L = NouveauLabel(Onglets[6]);
            // Texts 0–11 form blocks 0–2 of four, 16–23 blocks 3–4, and 24–25 block 5. Each block
            // sits in column Bloc % 2, starting at row 5 × (Bloc / 2). Example: text 17 is in
            // block 3, at row 1 + 5 = 6 and column 1. Text 25 is in block 5, at row 1 + 10 = 11
            // and column 1.
            const size_t Bloc = E < 12 ? E / 4 : (E < 24 ? 3 + (E - 16) / 4 : 5);
            // The first text of each block is its bold title; both texts of block 5 are bold.
            const bool Titre = (E < 24 && E % 4 == 0) || E >= 24;
            if (Titre)
                L->setStyleSheet("font-weight: bold");
            LabelsEvolution[E] = L;
            Grille->addWidget(L, static_cast<int>(E < 24 ? E % 4 : E - 24) + static_cast<int>(Bloc / 2) * 5,
                              static_cast<int>(Bloc % 2));
        }
        V->addLayout(Grille);
        V->addStretch(1);
    }

    // Points per opponent.
    {
        // Two columns: the opponent's name and the points taken from it.
        auto* V = new QVBoxLayout(Onglets[7]);
        sg_PointPris = new TColorStringGrid(Onglets[7]);
        sg_PointPris->SetColCount(2);
        sg_PointPris->SetFixedCols(0);
        sg_PointPris->SetLargeurColonne(0, 200);
        sg_PointPris->SetLargeurColonne(1, 60);
        // A grid that grew to all its rows would run past a low tab: it
        // keeps the tab's room and scrolls.
        sg_PointPris->SetAutoResize(false);
        sg_PointPris->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        sg_PointPris->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        V->addWidget(sg_PointPris, 1);
        V->addStretch(0);
    }

    // Players: four rankings, each with its popup to the full ranking.
    pm_VoirClassement = new QMenu(this);
    // One popup is shared by the four player grids; its Tag property records which grid opened it.
    mi_ClassementComplet = pm_VoirClassement->addAction(Q(TexteOu(2663, "Voir le classement complet")));
    connect(mi_ClassementComplet, &QAction::triggered, this,
            [this] { VoirClassementComplet(pm_VoirClassement->property("Tag").toInt()); });
    {
        int Tag = 0;
        // The grids get Tags 1 to 4 in this order. GenreGrille and CommandeGrille read those Tags,
        // so the order must match their tables.
        for (TColorStringGrid** G : {&sg_Buteur, &sg_Passeur, &sg_Averti, &sg_Exclus}) {
            auto* Grille = new TColorStringGrid(Onglets[3]);
            Grille->setProperty("Tag", ++Tag);
            Grille->SetFixedCols(0);
            Grille->SetAutoResize(false);
            Grille->OnDblClick = [this, Grille] { sg_ButeurDblClick(Grille); };
            Grille->setContextMenuPolicy(Qt::CustomContextMenu);
            // Tag is captured by value in each lambda, so each grid passes its own number to the
            // popup.
            connect(Grille, &QWidget::customContextMenuRequested, this, [this, Grille, Tag](const QPoint& Point) {
                pm_VoirClassement->setProperty("Tag", Tag);
                pm_VoirClassement->popup(Grille->mapToGlobal(Point));
            });
            *G = Grille;
        }
        // The players tab has no layout: the grids are placed by hand on each resize of the tab,
        // which this filter catches.
        Onglets[3]->installEventFilter(this);
    }

    // Line-ups: the playing-time grid in a box of its own.
    {
        // The playing-time grid is sized by sb_CompositionResize and scrolled by its box, so its
        // own bars stay off.
        auto* V = new QVBoxLayout(Onglets[5]);
        V->setContentsMargins(0, 0, 0, 0);
        sb_Composition = new QScrollArea(Onglets[5]);
        sb_Composition->setWidgetResizable(false);
        sb_Composition->setAlignment(Qt::AlignCenter);
        sg_Composition = new TColorStringGrid;
        sg_Composition->SetFixedCols(0);
        sg_Composition->SetAutoResize(false);
        sg_Composition->SetDefaultRowHeight(20);
        sg_Composition->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sg_Composition->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sb_Composition->setWidget(sg_Composition);
        V->addWidget(sb_Composition, 1);
    }

    // Club information: the record's fields, its stadium and coach, the crest.
    ConstruitClub();

    // The page's right-click menu, which offers only a change of team.
    PopupMenu1 = new QMenu(this);
    connect(PopupMenu1->addAction(Q(TexteOu(861, "Changer d'équipe"))), &QAction::triggered, this,
            [this] { Changerdequipe1Click(); });
}

Tf_StatEquipe::~Tf_StatEquipe() = default;

// Writes to panel 1 of the main window's status bar, when there is a main window and it has a bar.
void Tf_StatEquipe::Status(const std::string& Texte)
{
    if (Principale != nullptr)
        if (TBarreEtat* Barre = Principale->GetBarreEtat())
            Barre->SetTextePanneau(1, Texte);
}

// Only sets the index, the name and the crest. The tabs keep their old content until Rafraichir.
void Tf_StatEquipe::SetEquipe(int Position)
{
    // The fields typed for the team shown go to its record, not the next one's.
    if (Position != Equipe)
        ValideSaisieEnCours();
    // The index is stored even without a season, so a later Rafraichir uses it.
    Equipe = Position;
    if (Saison == nullptr)
        return;
    Label14->setText(Q(Saison->GetNomEquipeChamp(Position)));
    const TDonneesChampionnat* Champ = Saison->GetChampCourant();
    // Logo number 0, and therefore no image, when no championship is current.
    ChargeLogo(Champ != nullptr ? Saison->GetLogoEquipe(Champ->GetEquipe(Position)) : 0);
}

void Tf_StatEquipe::ChargeLogo(int Numero)
{
    // Numbers below 1 clear the crest; otherwise the image is read from the program's crest folder
    // by number.
    if (Numero < 1)
        Logo->SetImage(nullptr);
    else
        Logo->ChargeFichier(AppDir + "blasons/" + std::to_string(Numero) + ".png");
    AjusteLogoClub();
}

// Empty when no valid team is selected, so the document has no team name.
std::string Tf_StatEquipe::EquipeDocument() const
{
    return IdEquipe() != 65535 ? Saison->GetNomEquipeChamp(Equipe) : std::string();
}

// 65535 marks "no team": no current championship, or an index outside the championship's teams.
uint16_t Tf_StatEquipe::IdEquipe() const
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ == nullptr || Equipe < 0 || Equipe >= Champ->GetNbEquipe())
        return 65535;
    return static_cast<uint16_t>(Champ->GetEquipe(Equipe));
}

void Tf_StatEquipe::AfficheOnglet(int N)
{
    // Numbers outside 1 to NbOnglets are ignored.
    if (N < 1 || N > NbOnglets)
        return;
    tab4->setCurrentIndex(N - 1);
    Onglet = N;
}

// 1 for general, 2 for home, 3 for away. This is the coding that SetLieu, the command parameter
// and the "Lieu" keyword parameter use.
int Tf_StatEquipe::Lieu() const
{
    if (rc_General->Checked())
        return 1;
    return rc_Domicile->Checked() ? 2 : 3;
}

void Tf_StatEquipe::SetLieu(int Lieu)
{
    // Any value other than 2 or 3 checks the general button.
    TRondCoche* Rond = Lieu == 2 ? rc_Domicile : (Lieu == 3 ? rc_Exterieur : rc_General);
    for (TRondCoche* R : {rc_General, rc_Domicile, rc_Exterieur})
        R->SetChecked(R == Rond);
}

// Refills every tab for the current team. Without a championship, or with an index out of range,
// nothing changes.
void Tf_StatEquipe::Rafraichir()
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ == nullptr || Equipe < 0 || Equipe >= Champ->GetNbEquipe())
        return;
    // A cup has no standings, so its standings tab is disabled.
    Onglets[1]->setEnabled(!Champ->EstCoupe());
    // When bit value 2 of option 11 is set, the page drops its venue split: away list, home and
    // away boxes, venue buttons and the away attendance curve.
    SansLieu = (Champ->GetOption(11) & 2) != 0;
    pexterieur->setVisible(!SansLieu);
    for (size_t I = 1; I < 3; ++I) {
        LiensClassement[I]->setVisible(!SansLieu);
        BoitesClassement[I]->setVisible(!SansLieu);
    }
    for (TRondCoche* R : {rc_General, rc_Domicile, rc_Exterieur})
        R->setVisible(!SansLieu);
    // The goals tab keeps its own status text, set by AfficheButs.
    if (Onglet != 3)
        Status(TraduitFmt(134, {Saison->GetNomEquipeChamp(Equipe)}));
    // GraphParcours must run before ColonnesParcours is used for printing, since the printed
    // columns are read from the labels it creates.
    GraphParcours();
    RemplitClassement();
    RemplitEvolution();
    AfficheButsMarques();
    AfficheJoueurs();
    AfficheTempsJeu();
    RemplitInfoAdmin();
}

// The grid's Tag picks the ranking kind, so one function fills all four grids.
void Tf_StatEquipe::RemplitGrilleJoueurs(TColorStringGrid& Grille)
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ == nullptr || Equipe < 0 || Equipe >= Champ->GetNbEquipe())
        return;
    // The grid receives the team's championship id, not its index.
    TClassJoueur::AfficheEquipe(*Saison, static_cast<uint16_t>(Champ->GetEquipe(Equipe)), false, Grille,
                                GenreGrille(Grille.property("Tag").toInt()));
    Grille.AjusteColonnesAuTexte();
    Grille.update();
}

// The layout follows the filling because the grids' heights depend on their rows.
void Tf_StatEquipe::AfficheJoueurs()
{
    for (TColorStringGrid* G : {sg_Buteur, sg_Passeur, sg_Averti, sg_Exclus})
        RemplitGrilleJoueurs(*G);
    sb_InfoJoueurResize();
}

void Tf_StatEquipe::sb_InfoJoueurResize()
{
    // Each grid gets half of the tab less a shared margin in each direction. Example: a 735×535
    // tab gives 350×250.
    const int Largeur = std::max(0, (Onglets[3]->width() - 35) / 2);
    const int Hauteur = std::max(0, (Onglets[3]->height() - 35) / 2);
    // A short ranking takes only its rows' height: the one below follows it.
    // Columns wider than the room shrink to their texts; what still does not
    // fit scrolls sideways rather than lose the end of its heading.
    auto Place = [&](TColorStringGrid* G, int X, int Y) {
        // The frame on both sides plus 2 pixels.
        const int Bord = 2 * G->frameWidth() + 2;
        const int Barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, G);
        // Fits when the content width, plus a vertical bar if the content is taller than the room,
        // is no wider than the room.
        const auto Tient = [&] {
            const bool Verticale = G->HauteurContenu() + Bord > Hauteur;
            return G->LargeurContenu() + Bord + (Verticale ? Barre : 0) <= Largeur;
        };
        // Columns shrink to their texts only when the grid overflows at its current widths.
        if (!Tient())
            G->AjusteColonnesAuTexte(true);
        // A grid still too wide after shrinking keeps a horizontal bar and scrolls sideways.
        const bool Defile = !Tient();
        G->setHorizontalScrollBarPolicy(Defile ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // A grid's height is its content plus the horizontal bar when it has one, capped at the
        // room; only a grid taller than the room gets a vertical bar.
        const int Voulue = G->HauteurContenu() + Bord + (Defile ? Barre : 0);
        G->setVerticalScrollBarPolicy(Voulue <= Hauteur ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        G->setGeometry(X, Y, Largeur, std::min(Hauteur, Voulue));
        // The next grid in the same column starts 20 pixels below this one.
        return Y + G->height() + 20;
    };
    const int X2 = 10 + Largeur + 8;
    // Scorers above passers in the left column, booked above sent-off in the right column.
    Place(sg_Passeur, 10, Place(sg_Buteur, 10, 10));
    Place(sg_Exclus, X2, Place(sg_Averti, X2, 10));
}

bool Tf_StatEquipe::eventFilter(QObject* Objet, QEvent* Evenement)
{
    // Resizes of the players tab and the club tab lay out their content by hand.
    if (Objet == Onglets[3] && Evenement->type() == QEvent::Resize)
        sb_InfoJoueurResize();
    else if (Objet == Onglets[8] && Evenement->type() == QEvent::Resize)
        ClubResize();
    return TFootForm::eventFilter(Objet, Evenement);
}

void Tf_StatEquipe::sg_ButeurDblClick(TColorStringGrid* Grille)
{
    if (Saison == nullptr || Grille == nullptr)
        return;
    // Row 0 is the heading; only data rows open a player sheet.
    const int Ligne = Grille->GetRow();
    if (Ligne < 1 || Ligne >= Grille->GetRowCount())
        return;
    bool Change = false;
    // The player number comes from column 3 of the row; a cell that is not a number gives 0.
    AfficheFicheJoueur(StrToIntDef(Grille->GetTexte(3, Ligne), 0), *Saison, &Change);
    // Without a change there is nothing to refill.
    if (!Change)
        return;
    Modifie();
    RemplitGrilleJoueurs(*Grille);
    sb_InfoJoueurResize();
}

void Tf_StatEquipe::VoirClassementComplet(int TagGrille)
{
    // A grid tag outside 1 to 4 gives code 0 and opens nothing.
    if (const int Code = CommandeGrille(TagGrille); Code != 0)
        Navigue(Code, 0);
}

void Tf_StatEquipe::AfficheTempsJeu()
{
    if (Saison == nullptr)
        return;
    // The grid is hidden when the fill returns false.
    sg_Composition->setVisible(VuesStatEquipe::AfficheTempsJeu(*Saison, Equipe, *sg_Composition));
    sb_CompositionResize();
    sg_Composition->update();
}

void Tf_StatEquipe::sb_CompositionResize()
{
    // The box goes back to its top-left before the grid's size changes.
    sb_Composition->horizontalScrollBar()->setValue(0);
    sb_Composition->verticalScrollBar()->setValue(0);
    // Columns as wide as their headings ("Minutes par match") and texts.
    sg_Composition->AjusteColonnesAuTexte();
    // At least 710 pixels wide. The height allows 20 pixels per row plus 50.
    sg_Composition->resize(std::max(710, sg_Composition->LargeurContenu() + 2),
                           20 * sg_Composition->GetRowCount() + 50);
}

// Win, draw and defeat boxes in that order, the filter that the route lists and their HTML export
// share.
StatEquipe::TFiltreResultats Tf_StatEquipe::FiltreParcours() const
{
    return {CCVict->Checked(), CCNul->Checked(), CCDef->Checked()};
}

// Rebuilds the match lines and every chart of the route and standings tabs from one computed
// route, then the points-per-opponent grid.
void Tf_StatEquipe::GraphParcours()
{
    // The previous lines are deleted outright, so their panels hold only the new ones.
    for (THotLabel* L : LignesMatch)
        delete L;
    LignesMatch.clear();
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ == nullptr || Equipe < 0 || Equipe >= Champ->GetNbEquipe())
        return;
    const SE::TParcours P = SE::CalculeParcours(*Champ, *Saison, Equipe, FiltreParcours());

    // The home lines go to the home panel and the away lines to the away panel; each line's
    // colour, text and Tag come from the route.
    for (auto [Liste, Lignes] : {std::pair{mdomicile, &P.Domicile}, std::pair{mexterieur, &P.Exterieur}}) {
        // PanneauListe gave this layout a trailing stretch, so each line is inserted at index N,
        // before the stretch and in route order.
        auto* Disposition = static_cast<QVBoxLayout*>(Liste->layout());
        int N = 0;
        for (const SE::TLigneMatch& Ligne : *Lignes) {
            auto* L = new THotLabel(Q(Ligne.Texte), Liste);
            L->setProperty("Tag", Ligne.Tag);
            QFont F = L->font();
            F.setBold(true);
            L->setFont(F);
            QPalette Pal = L->palette();
            Pal.setColor(QPalette::WindowText, Couleur(Ligne.Couleur));
            L->setPalette(Pal);
            const int Tag = Ligne.Tag;
            L->OnClick = [this, Tag] { Navigue(Commande::Buteurs, Tag); };
            // A click on a line opens the scorers command with the line's Tag.
            Disposition->insertWidget(N, L);
            L->show();
            LignesMatch.push_back(L);
            ++N;
        }
        // A venue without a match line shows no empty band.
        Liste->setVisible(N > 0);
    }

    const SE::TTextesSpect S = SE::TextesSpectateurs(P);
    // Even records are "for" and odd ones "against", matching the layout of the record labels.
    for (int I = 0; I < 4; ++I)
        LabelsRecord[static_cast<size_t>(I)]->setText(
            Q(SE::TexteRecord(P.Records[static_cast<size_t>(I)], I % 2 == 0, *Saison, true)));

    // Form, result and score charts.
    Graph2->SetNbCourbes(1);
    Graph2->VideCourbes();
    // 80 Y points with a label every 10.
    Graph2->SetNbPointY(80);
    Graph2->SetAutoGraduationY(false);
    Graph2->SetEspaceGraduerY(10);
    Graph2->SetCouleurCourbe(0, 0xFFFF00);
    // Same graduation count as the results chart, so the form and result days line up.
    Graph2->SetNbPointX(GraduationsJours(P));
    for (const SE::TPointGraphe& Pt : P.Forme)
        Graph2->SetPoint(0, Pt.X, Pt.Y);
    PrepareBarres(*Graph3, GraduationsJours(P), 1.0, 1);
    // Three Y levels for the three results, one label each.
    Graph3->SetNbPointY(3);
    // "D", "N" and "V" each.
    Graph3->SetEspaceGraduerY(1);
    // Each point's two colours come from the route.
    for (const SE::TPointGraphe& Pt : P.Resultat)
        Graph3->SetPoint(0, Pt.X, Pt.Y),
            Graph3->SetCouleursPoint(0, Pt.X, {static_cast<TColor>(Pt.Couleur1), static_cast<TColor>(Pt.Couleur2)});
    // The score points are shifted by DecalageScores, like the exported chart; points whose first
    // colour is 0 keep the chart's default colour.
    PrepareScores(*Graph4, P.NbPointsScore);
    for (const SE::TPointGraphe& Pt : P.Score) {
        Graph4->SetPoint(0, Pt.X + DecalageScores, Pt.Y);
        if (Pt.Couleur1 != 0)
            Graph4->SetCouleursPoint(0, Pt.X + DecalageScores,
                                     {static_cast<TColor>(Pt.Couleur1), static_cast<TColor>(Pt.Couleur2)});
    }

    // Attendance chart: home, away and the opponents (never drawn).
    GraphSpect->SetNbCourbes(3);
    // Curve 0 home, curve 1 away. Curve 2 holds each day's opponent id and is never drawn;
    // SurvolSpectateurs reads the opponent's name from it.
    GraphSpect->VideCourbes();
    GraphSpect->SetNbPointY(10);
    // The X range comes from the route's attendance points.
    GraphSpect->SetNbPointX(P.NbPointsSpect);
    GraphSpect->SetCouleurCourbe(0, 0xFF);
    GraphSpect->SetCouleurCourbe(1, 0xFFFF00);
    GraphSpect->SetCourbeVisible(1, !SansLieu);
    GraphSpect->SetCourbeVisible(2, false);
    for (const SE::TPointGraphe& Pt : P.SpectDomicile)
        GraphSpect->SetPoint(0, Pt.X, Pt.Y);
    for (const SE::TPointGraphe& Pt : P.SpectExterieur)
        GraphSpect->SetPoint(1, Pt.X, Pt.Y);
    for (const SE::TPointGraphe& Pt : P.SpectAdversaire)
        GraphSpect->SetPoint(2, Pt.X, Pt.Y);
    LabelsSpect[0]->setText(Q(S.Moyenne));
    LabelsSpect[1]->setText(Q(S.Maximum));
    LabelsSpect[2]->setText(Q(S.Minimum));
    LabelsSpect[3]->setText(Q(S.Total));

    // Points per opponent.
    VuesStatEquipe::RemplitPointsPris(*sg_PointPris, *Champ, *Saison, Equipe, P);
    // Widths are fitted before the maximum size is set, because that maximum is computed from
    // them.
    sg_PointPris->AjusteColonnesAuTexte();
    // No wider nor higher than its cells, with room for the bar that scrolls them.
    const int Bord = 2 * sg_PointPris->frameWidth() + 2;
    // The maximum width always leaves room for a vertical bar; the height has no such allowance.
    sg_PointPris->setMaximumSize(sg_PointPris->LargeurContenu() + Bord +
                                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sg_PointPris),
                                 sg_PointPris->HauteurContenu() + Bord);
    sg_PointPris->update();
}

// Shows a label with the match and its attendance over the point under the cursor, or hides the
// label.
void Tf_StatEquipe::SurvolSpectateurs(int X, int Y)
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    int Serie = -1;
    const TPointCourbe* Point = GraphSpect->PointA(X, Y, Serie);
    // Only the home and away curves react, and only on days already played.
    if (Champ == nullptr || Point == nullptr || Serie < 0 || Serie > 1 || Point->X < 1 ||
        Point->X > Champ->JourneeJouee) {
        FondCopie21->hide();
        return;
    }
    const std::string Propre = Saison->GetNomEquipeChamp(Equipe);
    // The opponent is read from curve 2 at the same day.
    const std::string Adversaire = Saison->GetNomEquipe(static_cast<uint16_t>(GraphSpect->GetPoint(2, Point->X)));
    // A home point names the team first; an away point names the opponent first.
    const std::string Match = Serie == 0 ? Propre + " - " + Adversaire : Adversaire + " - " + Propre;
    FondCopie21->setText(Q(Match + "\n" + std::to_string(Point->Y)));
    FondCopie21->adjustSize();
    // The label sits 10 pixels right of the cursor, moved left to stay inside the chart, and 5
    // pixels above, never above the chart's top.
    FondCopie21->move(std::min(X + 10, std::max(GraphSpect->width() - FondCopie21->width(), 0)),
                      std::max(Y - FondCopie21->height() - 5, 0));
    FondCopie21->show();
    FondCopie21->raise();
}

void Tf_StatEquipe::RemplitClassement()
{
    // Expects a current championship and a valid team, as Rafraichir checks before calling it.
    const TDonneesChampionnat* Champ = Saison->GetChampCourant();
    const SE::TClassementEquipe C = SE::RemplitClassement(*Champ, *Saison, Equipe);
    for (size_t I = 0; I < 3; ++I) {
        const SE::TBoiteClassement& B = C.Boites[I];
        // Box 0 (general) uses other caption ids for the goals-for and goals-against lines than
        // the venue boxes. Each goal count is followed by its rank in brackets.
        const std::array<std::string, 6> Lignes{Traduit(856) + " : " + B.Place,
                                                Traduit(852) + " : " + std::to_string(B.Victoires),
                                                Traduit(853) + " : " + std::to_string(B.Nuls),
                                                Traduit(854) + " : " + std::to_string(B.Defaites),
                                                Traduit(I == 0 ? 1108 : 857) + " : " + std::to_string(B.Pour) + " (" +
                                                    std::to_string(B.RangAttaque) + ")",
                                                Traduit(I == 0 ? 1109 : 858) + " : " + std::to_string(B.Contre) + " (" +
                                                    std::to_string(B.RangDefense) + ")"};
        for (size_t L = 0; L < Lignes.size(); ++L)
            LignesClassement[I][L]->setText(Q(Lignes[L]));
    }
    // One series line per text line; the text ends with a newline.
    std::string Series;
    for (const std::string& L : C.Series)
        Series += L + "\n";
    Editserie->setText(Q(Series));
}

void Tf_StatEquipe::RemplitEvolution()
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ == nullptr || Equipe < 0 || Equipe >= Champ->GetNbEquipe())
        return;
    // The evolution takes the team's championship id and the venue from the three buttons.
    AfficheEvolutionScore(
        SE::RemplitEvolutionScore(*Champ, *Saison, static_cast<uint16_t>(Champ->GetEquipe(Equipe)), Lieu()));
}

void Tf_StatEquipe::AfficheEvolutionScore(const std::array<std::string, 26>& Textes)
{
    // Slots without a label, 12 to 15, are skipped.
    for (size_t E = 0; E < Textes.size(); ++E)
        if (LabelsEvolution[E] != nullptr)
            LabelsEvolution[E]->setText(Q(Textes[E]));
}

// Static, and the chart texts are left to the caller, so ExecuteGraphe uses it on temporary charts
// as well as on the page's own.
void Tf_StatEquipe::AfficheGrapheRepartition(TGraphBarre& Quart, TGraphBarre& Tranches, const SE::TTranches& T,
                                             TCouleurs CouleurQuart, TCouleurs CouleurTranche)
{
    // The labels stand on the bands' bounds, not under their middles: the
    // band of minutes 60 to 74 lies between "60" and "75".
    PrepareBarres(Quart, 7, 1.0 / 15, 15);
    // Seven quarter-hour bands, one unit per 15 minutes and a label every 15.
    Quart.DecalLegende(false);
    for (int I = 1; I <= 7; ++I)
        Quart.SetPoint(0, I, SE::QuartHeure(T, I)), Quart.SetCouleursPoint(0, I, CouleurQuart);
    // Nineteen five-minute bands, one unit per 5 minutes, labelled every 5.
    PrepareBarres(Tranches, 19, 1.0 / 5, 5);
    Tranches.DecalLegende(false);
    for (int I = 1; I <= 19; ++I)
        Tranches.SetPoint(0, I, T[static_cast<size_t>(I - 1)]), Tranches.SetCouleursPoint(0, I, CouleurTranche);
}

void Tf_StatEquipe::AfficheButsMarques()
{
    AfficheButs(false);
}

void Tf_StatEquipe::AfficheButsEncaisses()
{
    AfficheButs(true);
}

// Draws the scored or conceded distribution and sets the title, the button caption and the
// button's Tag so the next click shows the other.
void Tf_StatEquipe::AfficheButs(bool Encaisses)
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ == nullptr)
        return;
    // The team's championship id, which both counts take.
    const auto Id = static_cast<uint16_t>(Champ->GetEquipe(Equipe));
    AfficheGrapheRepartition(*GraphBarre1, *GraphBarre2,
                             Encaisses ? SE::CompteButsEncaisses(*Champ, Id) : SE::CompteButsMarques(*Champ, Id));
    // The title names the goals shown, the button what it shows instead; the
    // status bar names them only while their tab is the one shown.
    if (Onglet == 3)
        Status(Traduit(Encaisses ? 136 : 135));
    TitreButs->setText(Q(Traduit(Encaisses ? 136 : 135)));
    b_ChangeBut->SetCaption(Traduit(Encaisses ? TexteVoirMarques : TexteVoirEncaisses));
    // Tag 1 while scored goals are shown, 2 while conceded goals are shown; b_ChangeButClick and
    // the tab-change status read it.
    b_ChangeBut->setProperty("Tag", Encaisses ? 2 : 1);
}

void Tf_StatEquipe::b_ChangeButClick()
{
    // Tag 1 means scored goals are shown, so the click switches to conceded.
    if (b_ChangeBut->property("Tag").toInt() == 1)
        AfficheButsEncaisses();
    else
        AfficheButsMarques();
}

void Tf_StatEquipe::Changerdequipe1Click()
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ == nullptr)
        return;
    // The dialogue starts from the championship's option 10.
    int Choix = Champ->GetOption(10);
    // A cancelled choice leaves the team unchanged.
    if (!Tf_ChoixEquipe::Choisir(Saison, Traduit(17), 0, Choix, this))
        return;
    // SetEquipe before Rafraichir, as every change of team needs. The main window's selection then
    // follows the new team.
    SetEquipe(Choix);
    Rafraichir();
    if (Principale != nullptr)
        Principale->SetSelection(0, Equipe);
}

// Any right click on the page, outside the grids that have their own menu, offers the change of
// team.
void Tf_StatEquipe::contextMenuEvent(QContextMenuEvent* event)
{
    PopupMenu1->popup(event->globalPos());
}

void Tf_StatEquipe::resizeEvent(QResizeEvent* event)
{
    TFootForm::resizeEvent(event);
}

// Tabs 1 to 6 and 8 print; tabs 7 and 9 do not.
bool Tf_StatEquipe::Imprimable() const
{
    const int N = tab4->currentIndex() + 1;
    return (N >= 1 && N <= 6) || N == 8;
}

namespace {

// The page's font on paper when the sheet has room for its texts.
constexpr int TailleImpression = 14;

} // namespace

void Tf_StatEquipe::Imprime()
{
    // Tabs 6 and 8 print their grid; tab 4 draws the four rankings; the others draw through the
    // painter below at TailleImpression points.
    const int N = tab4->currentIndex() + 1;
    if (N == 8 || N == 6) {
        (N == 8 ? sg_PointPris : sg_Composition)->Imprime();
        return;
    }
    if (N == 4) {
        // The player rankings keep their own fonts, so this path skips the font setup of the other
        // tabs.
        ImprimeUnePage(false, [this](QPainter& P, const QRect& Page, int Dpi) { ImprimeJoueurs(P, Page, Dpi); });
        return;
    }
    ImprimeUnePage(N == 2, [this, N](QPainter& P, const QRect& Page, int /*Dpi*/) {
        QFont F = font();
        F.setPointSize(TailleImpression);
        P.setFont(F);
        P.setPen(QPen(Qt::black, 1));
        // Tab 1 prints the match lists as they are on screen, read from the labels.
        if (N == 1) {
            ImprimeParcours(P, Page, ColonnesParcours());
        } else if (N == 2) {
            ImprimeClassement(P, Page);
        } else if (N == 3) {
            // Tab 3: the quarter-hour chart fills the top half of the page and the five-minute
            // chart the bottom half.
            GraphBarre1->Imprime(QRect(Page.left(), Page.top(), Page.width(), Page.height() / 2), P);
            GraphBarre2->Imprime(QRect(Page.left(), Page.top() + Page.height() / 2, Page.width(), Page.height() / 2),
                                 P);
        } else if (N == 5) {
            // Tab 5: only the attendance chart, in the top half.
            GraphSpect->Imprime(QRect(Page.left(), Page.top(), Page.width(), Page.height() / 2), P);
        }
    });
}

// One column per list, titled as on screen. The away column is left out when the championship has
// no venues.
std::vector<TColonneParcours> Tf_StatEquipe::ColonnesParcours() const
{
    std::vector<TColonneParcours> Colonnes;
    for (QWidget* Liste : {mdomicile, mexterieur}) {
        if (Liste == mexterieur && SansLieu)
            break;
        TColonneParcours& C = Colonnes.emplace_back();
        C.Titre = Q(Traduit(Liste == mdomicile ? TexteMatchsDomicile : TexteMatchsExterieur));
        // A line belongs to a column by its parent panel, so the order is the order of
        // LignesMatch.
        for (const THotLabel* L : LignesMatch)
            if (L->parentWidget() == Liste)
                C.Lignes.push_back(L->text());
    }
    return Colonnes;
}

// The left half holds the three boxes under the team name, each a third of the remaining height;
// the right half holds the charts and the series report in quarters.
void Tf_StatEquipe::ImprimeClassement(QPainter& P, const QRect& Page)
{
    // The team's name heads the page, over a twelfth of it.
    const int Haut = Page.top() + Page.height() / 12;
    ImprimeTexteAjuste(P, TailleImpression, QRect(Page.left(), Page.top(), Page.width(), Haut - Page.top()),
                       Qt::AlignCenter, Label14->text());
    // Each box gets a third of the height below the heading, less a gap of Ecart.
    const int H = (Page.bottom() - Haut) / 3;
    const int Moitie = Page.width() / 2;
    constexpr int Ecart = 10;
    // Each box under its caption, as on screen: without it the three boxes
    // cannot be told apart.
    const int Legende = P.fontMetrics().height() * 5 / 4;
    for (size_t I = 0; I < 3; ++I) {
        // Hidden venue boxes leave their band empty rather than move the next box up.
        if (BoitesClassement[I]->isHidden())
            continue;
        const int Y = Haut + static_cast<int>(I) * H;
        ImprimeTexteAjuste(P, TailleImpression, QRect(Page.left(), Y, Moitie - Ecart, Legende),
                           Qt::AlignLeft | Qt::AlignVCenter, LiensClassement[I]->text());
        // The box's labels are drawn below its caption, in the band's remaining height.
        BoitesClassement[I]->ImprimeLabels(P, QRect(Page.left(), Y + Legende, Moitie - Ecart, H - Ecart - Legende));
    }
    // The charts under the team's name too: drawn after it, the first would
    // cover it. Each under its title, as on screen: the form, result and
    // score charts look alike without it.
    const int Q4 = (Page.bottom() - Haut) / 4;
    const int X = Page.left() + Moitie;
    // The charts take quarters 0, 1 and 3; quarter 2 is kept for the series report.
    const std::array<std::pair<TGraphe*, int>, 3> Graphes{{{Graph2, 0}, {Graph3, 1}, {Graph4, 3}}};
    for (size_t I = 0; I < Graphes.size(); ++I) {
        const auto [Graphe, Place] = Graphes[I];
        const int Y = Haut + Place * Q4;
        ImprimeTexteAjuste(P, TailleImpression, QRect(X, Y, Moitie, Legende), Qt::AlignLeft | Qt::AlignVCenter,
                           TitresGraphes[I]->text());
        // Each chart is drawn below its title, in the rest of its quarter.
        Graphe->Imprime(QRect(X, Y + Legende, Moitie, Q4 - Legende), P);
    }
    // The series report fills the third quarter of the right half.
    ImprimeTexteAjuste(P, TailleImpression, QRect(X, Haut + 2 * Q4, Moitie, Q4), Qt::AlignLeft | Qt::AlignTop,
                       Editserie->text());
}

void Tf_StatEquipe::ImprimeJoueurs(QPainter& P, const QRect& Page, int Dpi)
{
    // The left half holds scorers over passers and the right half booked over sent-off; the upper
    // grids get two thirds of the height.
    const int L = Page.width() / 2;
    const int H = Page.height() * 2 / 3;
    const std::array<std::pair<TColorStringGrid*, QRect>, 4> Zones{
        {{sg_Buteur, QRect(Page.left(), Page.top(), L, H)},
         {sg_Passeur, QRect(Page.left(), Page.top() + H, L, Page.height() - H)},
         {sg_Averti, QRect(Page.left() + L, Page.top(), Page.width() - L, H)},
         {sg_Exclus, QRect(Page.left() + L, Page.top() + H, Page.width() - L, Page.height() - H)}}};
    for (const auto& [Grille, Zone] : Zones) {
        P.save();
        P.translate(Zone.topLeft());
        // Each grid is drawn at the origin of its translated zone, at 95 % of the zone's size,
        // leaving a gap to its neighbours.
        Grille->ImprimeSur(P, QRect(0, 0, Zone.width() * 95 / 100, Zone.height() * 95 / 100), Dpi);
        P.restore();
    }
}

// --- HTML -------------------------------------------------------------------------

namespace {

// Example: "spect" gives "#spect.png#<img src=\"spect.png\">", the image file name followed by the
// tag that shows it.
std::string ReponseGraphe(const std::string& Nom)
{
    return "#" + Nom + ".png#<img src=\"" + Nom + ".png\">";
}

// The chart keywords: the route's charts, the attendance and the goals by time.
void ExecuteGraphe(const std::string& Cle, const TLignesParam& Params, std::string& Resultat, TSaison& Saison,
                   const TDonneesChampionnat& Champ, int Equipe)
{
    // Type is compared trimmed and in lower case.
    const std::string Type = MinusculesAscii(Trim(LitParametre("Type", Params, "")));
    // The form curve is the only line chart among the route's charts; every other type of
    // graphclassementequipe draws bars.
    const bool Forme = Cle == "graphclassementequipe" && Type == "evolution";
    const bool Barres = (Cle == "graphclassementequipe" && !Forme) || Cle == "detailbutequipe";
    // Bar charts default to 450×180 and the others to 400×400; both sizes are held between 1 and
    // 2000.
    const int Hauteur = std::clamp(LitParametreEntier("Hauteur", Params, Barres ? 180 : 400), 1, 2000);
    const int Largeur = std::clamp(LitParametreEntier("Largeur", Params, Barres ? 450 : 400), 1, 2000);
    // The ground colour defaults to the page's dark blue.
    const TColor Fond = HtmlVersCouleur(LitParametre("CouleurFond", Params, "#00306F"));
    const auto Lit = [&](const char* Nom, const std::string& Defaut) {
        return HtmlVersCouleur(LitParametre(Nom, Params, Defaut));
    };
    // Sizes a chart and gives it the outline and writing colours of the parameters.
    auto Prepare = [&](TGraphe& G, int H) {
        G.resize(Largeur, std::max(1, H));
        G.Modele().SetCouleurContours(Lit("CouleurContours", "#00FFFF"));
        G.Modele().SetEcritureContours(Lit("EcritureContours", "#00FFFF"));
    };
    const uint16_t Id = static_cast<uint16_t>(Champ.GetEquipe(Equipe));
    // The goals-by-time keyword shows scored goals only, in two charts of half the height each,
    // saved as one image.
    if (Cle == "detailbutequipe") {
        TGraphBarre Quart;
        TGraphBarre Tranches;
        for (TGraphBarre* G : {&Quart, &Tranches}) {
            Prepare(*G, Hauteur / 2);
            G->SetLegendeX(Traduit(92));
            G->SetLegendeY(Traduit(818));
        }
        Tf_StatEquipe::AfficheGrapheRepartition(Quart, Tranches, SE::CompteButsMarques(Champ, Id),
                                                CouleursPoint(Lit("Couleur10Min", "#8080FF")),
                                                CouleursPoint(Lit("Couleur5Min", "#B080FF")));
        // A failed save leaves the result empty.
        if (SauveImagePng(ImageDeuxGraphes(Quart, Tranches, Fond), "repartequipe"))
            Resultat = ReponseGraphe("repartequipe");
        return;
    }
    // The exported route takes no result filter, unlike the on-screen route.
    const SE::TParcours P = SE::CalculeParcours(Champ, Saison, Equipe);
    if (Cle == "affluenceequipe") {
        TGraphLigne G;
        Prepare(G, Hauteur);
        G.SetNbCourbes(2);
        G.VideCourbes();
        G.SetNbPointY(10);
        G.SetNbPointX(P.NbPointsSpect);
        G.SetCouleurCourbe(0, Lit("CouleurDomicile", "#0000FF"));
        G.SetCouleurCourbe(1, Lit("CouleurExterieur", "#FFFF00"));
        // The away curve is hidden when the championship has no venues; the opponent curve is not
        // built here.
        G.SetCourbeVisible(1, !P.SansLieu);
        G.SetLegendeY(Traduit(860));
        for (const SE::TPointGraphe& Pt : P.SpectDomicile)
            G.SetPoint(0, Pt.X, Pt.Y);
        for (const SE::TPointGraphe& Pt : P.SpectExterieur)
            G.SetPoint(1, Pt.X, Pt.Y);
        if (SauveGraphePng(G, "spect", Fond))
            Resultat = ReponseGraphe("spect");
        return;
    }
    // Same form curve as on screen, without Y values written, coloured and labelled from the
    // parameters.
    if (Forme) {
        TGraphLigne G;
        Prepare(G, Hauteur);
        G.SetNbCourbes(1);
        G.VideCourbes();
        G.SetNbPointY(80);
        G.SetAutoGraduationY(false);
        G.SetEspaceGraduerY(10);
        G.SetEcrireY(false);
        G.SetCouleurCourbe(0, Lit("CouleurCourbe", "#0000FF"));
        G.SetLegendeY("Points");
        G.SetLegendeX(Traduit(85));
        G.SetNbPointX(GraduationsJours(P));
        for (const SE::TPointGraphe& Pt : P.Forme)
            G.SetPoint(0, Pt.X, Pt.Y);
        if (SauveGraphePng(G, "statequipe1", Fond))
            Resultat = ReponseGraphe("statequipe1");
        return;
    }
    // The remaining graphclassementequipe types: "but" or "point" draw the scores, anything else
    // the results.
    TGraphBarre G;
    Prepare(G, Hauteur);
    std::string Image;
    if (Type == "but" || Type == "point") {
        const std::string PointPour = LitParametre("CouleurPointPour", Params, "#0000FF");
        const std::string PointContre = LitParametre("CouleurPointContre", Params, "#0000FF");
        // The goals-for and goals-against colours default to the points-for and points-against
        // colours, which default to blue.
        const TColor Pour = Lit("CouleurButPour", PointPour);
        const TColor Contre = Lit("CouleurButContre", PointContre);
        PrepareScores(G, P.NbPointsScore);
        G.SetLegendeY(Traduit(68));
        for (const SE::TPointGraphe& Pt : P.Score) {
            G.SetPoint(0, Pt.X + DecalageScores, Pt.Y);
            // Points at X % 3 == 0 are the gaps and keep no colour; X % 3 == 1 is goals for, 2 is
            // goals against.
            if (Pt.X % 3 != 0)
                G.SetCouleursPoint(0, Pt.X + DecalageScores, CouleursPoint(Pt.X % 3 == 1 ? Pour : Contre));
        }
        Image = "statequipe3";
    } else {
        // Colours for Y values 1, 2 and 3, matching the D, N and V labels.
        const std::array<TColor, 3> Couleurs{Lit("CouleurDefaite", "#0000FF"), Lit("CouleurNul", "#0000FF"),
                                             Lit("CouleurVictoire", "#0000FF")};
        PrepareBarres(G, GraduationsJours(P), 1.0, 1);
        G.SetNbPointY(3);
        G.LegendeRemplaceY().SetLegende(1, "D");
        G.LegendeRemplaceY().SetLegende(2, "N");
        G.LegendeRemplaceY().SetLegende(3, "V");
        for (const SE::TPointGraphe& Pt : P.Resultat) {
            G.SetPoint(0, Pt.X, Pt.Y);
            // Only Y values 1 to 3 take a result colour.
            if (Pt.Y >= 1 && Pt.Y <= 3)
                G.SetCouleursPoint(0, Pt.X, CouleursPoint(Couleurs[static_cast<size_t>(Pt.Y - 1)]));
        }
        Image = "statequipe2";
    }
    // Empty result when the PNG is not written.
    if (SauveGraphePng(G, Image, Fond))
        Resultat = ReponseGraphe(Image);
}

} // namespace

// Writes the four rankings on one HTML page, each under its heading, with a fixed table palette.
bool Tf_StatEquipe::HtmlJoueurs(const std::string& NomFichier)
{
    const std::vector<std::string> Couleurs{"#000080", "#C0C0C0", "#FFFFFF", "#F0E020", "#000000"};
    std::string Html = DebutPageHtml(TitreDocument(), "#80CCFE");
    const std::array<std::pair<int, TColorStringGrid*>, 4> Grilles{
        {{TexteButeurs, sg_Buteur}, {TextePasseurs, sg_Passeur}, {TexteAvertis, sg_Averti}, {TexteExclus, sg_Exclus}}};
    // The rankings after the first are set apart by two line breaks.
    for (size_t I = 0; I < Grilles.size(); ++I)
        Html += std::string(I == 0 ? "" : "<BR><BR>\r\n") + "<H2>" + EchappeHtml(Traduit(Grilles[I].first)) +
                "</H2>\r\n" + Grilles[I].second->GetTableHtml(Couleurs);
    // Reports a failure itself, as ExporteHtml expects of this path.
    if (EcritHtml(NomFichier, Html + FinPageHtml(), true))
        return true;
    SignaleEchecExport(NomFichier);
    return false;
}

bool Tf_StatEquipe::ExportableHtml() const
{
    const int N = tab4->currentIndex() + 1;
    // Tabs 1, 3, 4, 5, 6 and 8 export; tabs 2, 7 and 9 do not.
    return N == 1 || (N >= 3 && N <= 6) || N == 8;
}

bool Tf_StatEquipe::ExporteHtml(const std::string& NomFichier)
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    // Without a championship or a valid team, the export fails without a message.
    if (Champ == nullptr || IdEquipe() == 65535)
        return false;
    const std::string Titre = TitreDocument();
    // The chart and players pages tell their own failures.
    switch (tab4->currentIndex() + 1) {
    // The route page is built from a fresh route with the filter of the three boxes, so it matches
    // the lists on screen.
    case 1:
        if (EcritHtml(
                NomFichier,
                VuesStatEquipe::HtmlParcours(SE::CalculeParcours(*Champ, *Saison, Equipe, FiltreParcours()), Titre),
                true))
            return true;
        break;
    case 3:
        // Tabs 3 and 5 export their charts as an image page, on the dark blue ground of exported
        // pages, with a file suffix per tab.
        return ExportePageImage(NomFichier, Titre, ImageDeuxGraphes(*GraphBarre1, *GraphBarre2, FondGraphesHtml),
                                "_repart");
    case 4:
        return HtmlJoueurs(NomFichier);
    case 5:
        return ExportePageImage(NomFichier, Titre, GraphSpect->Image(FondGraphesHtml), "_spect");
    case 6:
        if (sg_Composition->ExporteHtml(NomFichier, true, Titre))
            return true;
        break;
    case 8:
        if (sg_PointPris->ExporteHtml(NomFichier, true, Titre))
            return true;
        break;
    // Tabs that do not export fail without a message.
    default:
        return false;
    }
    SignaleEchecExport(NomFichier);
    return false;
}

// Answers the team keywords below with HTML; any other name goes to the base class. Each keyword
// needs an "Equipe" parameter naming a team of the guarded championship.
void Tf_StatEquipe::ExecuteFonction(const std::string& Nom, const TLignesParam& Params, std::string& Resultat,
                                    const std::string& Args, TSaison* Saison)
{
    // These must stay the lower-case forms of the names registered in EnregistrePagesStatEquipe,
    // or the keyword reaches the base class.
    static const char* const Mots[] = {
        "resultatequipe",         "affluenceequipe", "statclassementequipe", "graphclassementequipe", "tempsjeuequipe",
        "classementjoueurequipe", "pointprisequipe", "evolutionscoreequipe", "detailbutequipe",       "adminequipe"};
    // Lowering the name makes the match case-insensitive.
    const std::string Cle = MinusculesAscii(Nom);
    if (std::find(std::begin(Mots), std::end(Mots), Cle) == std::end(Mots)) {
        TFootForm::ExecuteFonction(Nom, Params, Resultat, Args, Saison);
        return;
    }
    Resultat.clear();
    const TGardeChampionnat Garde(Params, Saison);
    const TDonneesChampionnat* Champ = Garde.Get();
    if (Champ == nullptr)
        return;
    const std::string NomEquipe = LitParametre("Equipe", Params, "");
    // Id is the team's season id and Equipe its index in the championship. The two are different
    // values, and each call below takes the one it needs.
    const int Id = Saison->ChercheEquipe(NomEquipe);
    const int Equipe = Id >= 0 ? Champ->IndexEquipe(static_cast<uint16_t>(Id)) : -1;
    // A name that is unknown, or that names a team outside this championship, gives an inline
    // message in the page instead of a table.
    if (Equipe < 0) {
        Resultat = "Equipe \"" + EchappeHtml(NomEquipe) + "\" inconnue<br/>";
        return;
    }
    const auto Minuscule = [&](const char* Parametre) {
        return MinusculesAscii(Trim(LitParametre(Parametre, Params, "")));
    };
    const std::vector<std::string> Couleurs = CouleursTableParam(Params);
    if (Cle == "resultatequipe") {
        // The result type defaults to 7, and the match lists are split unless "Separe" is "0".
        Resultat = VuesStatEquipe::ResultatEquipe(*Champ, *Saison, Equipe, LitParametreEntier("TypeResult", Params, 7),
                                                  Trim(LitParametre("Separe", Params, "")) != "0",
                                                  LitParametre("FonteMatchDom", Params, "#000000"),
                                                  LitParametre("FonteMatchExt", Params, "#000000"));
    } else if (Cle == "adminequipe") {
        Resultat = VuesStatEquipe::AdminEquipe(*Saison, static_cast<uint16_t>(Id), Couleurs);
    } else if (Cle == "statclassementequipe") {
        // "domicile" gives 2, "exterieur" gives 3, anything else 1: the coding of Lieu().
        const std::string Lieu = Minuscule("Lieu");
        Resultat = VuesStatEquipe::StatClassementEquipe(
            *Champ, *Saison, Equipe, Lieu == "domicile" ? 2 : (Lieu == "exterieur" ? 3 : 1), Couleurs);
    } else if (Cle == "evolutionscoreequipe") {
        const std::string Lieu = Minuscule("Lieu");
        const auto Textes = SE::RemplitEvolutionScore(*Champ, *Saison, static_cast<uint16_t>(Id),
                                                      Lieu == "domicile" ? 2 : (Lieu == "exterieur" ? 3 : 1));
        Resultat = VuesStatEquipe::EvolutionScoreEquipe(Textes, LitParametre("TypeEvol", Params, ""),
                                                        LitParametre("CouleurEcriture", Params, "#000080"));
    } else if (Cle == "tempsjeuequipe" || Cle == "classementjoueurequipe") {
        // Both keywords share a temporary grid without fixed columns, so their HTML is independent
        // of the page's grids.
        TModeleGrille Grille;
        Grille.SetFixedCols(0);
        if (Cle == "tempsjeuequipe")
            VuesStatEquipe::AfficheTempsJeu(*Saison, Equipe, Grille);
        else
            TClassJoueur::AfficheEquipe(*Saison, static_cast<uint16_t>(Id), false, Grille,
                                        VuesStatEquipe::GenreTypeJoueur(LitParametre("Type", Params, "")));
        Resultat = Grille.GetTableHtml(Couleurs);
    } else if (Cle == "pointprisequipe") {
        TModeleGrille Grille;
        Grille.SetFixedCols(0);
        VuesStatEquipe::RemplitPointsPris(Grille, *Champ, *Saison, Equipe,
                                          SE::CalculeParcours(*Champ, *Saison, Equipe));
        Resultat = Grille.GetTableHtml(Couleurs);
    } else {
        // The chart keywords left over (graphclassementequipe, affluenceequipe, detailbutequipe)
        // are drawn as PNG files.
        ExecuteGraphe(Cle, Params, Resultat, *Saison, *Champ, Equipe);
    }
}

void EnregistrePagesStatEquipe()
{
    using namespace Commande;
    // Each command opens its tab; the tab numbers are 1-based, as AfficheOnglet takes them.
    static const std::array<std::pair<int, int>, 9> Onglets{{{Commande::StatEquipe, 1},
                                                             {StatEquipeStatistiques, 2},
                                                             {StatEquipeButs, 3},
                                                             {StatEquipeJoueurs, 4},
                                                             {StatEquipeAffluence, 5},
                                                             {StatEquipeComposition, 6},
                                                             {StatEquipeSituations, 7},
                                                             {StatEquipePointsPris, 8},
                                                             {StatEquipeClub, 9}}};
    // Run once, so repeated registration adds no keyword twice.
    static const bool MotsCles = [] {
        for (const char* Mot :
             {"ResultatEquipe", "AffluenceEquipe", "StatClassementEquipe", "GraphClassementEquipe", "TempsJeuEquipe",
              "ClassementJoueurEquipe", "PointPrisEquipe", "EvolutionScoreEquipe", "DetailButEquipe", "AdminEquipe"})
            GestionFonction().Ajoute<Tf_StatEquipeEx>(Mot, CodeFonction::Equipe);
        return true;
    }();
    (void)MotsCles;
    // Every command shares one handler, which differs only in the tab it shows.
    for (auto [Code, Onglet] : Onglets)
        EnregistreCommandePage(
            Code, TCommandePage([Onglet](TPrincipale& Principale, int, int Param, int) -> TReponsePage {
                TSaison* Saison = Principale.GetSaison();
                const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
                if (Champ == nullptr)
                    return TReponsePage::Aucun();
                // A championship without teams shows a message and opens nothing.
                if (Champ->GetNbEquipe() == 0) {
                    MessageUtil(Traduit(294), 4);
                    return TReponsePage::Aucun();
                }
                // A non-negative parameter packs the team index in its low 24 bits and the venue
                // in the next 8. Example: 0x02000005 gives team 5 and venue 2 (home). A negative
                // parameter means no team and no venue.
                int Equipe = Param < 0 ? -1 : (Param & 0xFFFFFF);
                const int Lieu = Param < 0 ? 0 : (Param >> 24) & 0xFF;
                // An index beyond the championship's teams counts as no team.
                if (Equipe >= Champ->GetNbEquipe())
                    Equipe = -1;
                auto* Montree = dynamic_cast<Tf_StatEquipe*>(Principale.GetPageCourante());
                // The team is asked for only when no statistics page is shown and none was given;
                // a cancelled choice opens nothing.
                if (Montree == nullptr && Equipe < 0) {
                    int Choix = Champ->GetOption(10);
                    if (!Tf_ChoixEquipe::Choisir(Saison, Traduit(17), 0, Choix))
                        return TReponsePage::Aucun();
                    Equipe = Choix;
                }
                // A statistics page already shown is reused, keeping its team when the command
                // gives none.
                Tf_StatEquipe* Page = Montree;
                if (Page == nullptr) {
                    Page = dynamic_cast<Tf_StatEquipe*>(Principale.AfficheFenetre(ClassePage<Tf_StatEquipeEx>()));
                    if (Page == nullptr)
                        return TReponsePage::Aucun();
                    Page->Saison = Saison;
                    Page->Principale = &Principale;
                    // The venue is applied only to a newly created page, before its first refresh.
                    if (Lieu >= 1 && Lieu <= 3)
                        Page->SetLieu(Lieu);
                    Page->SetEquipe(Equipe);
                    Page->Rafraichir();
                } else if (Equipe >= 0 && Equipe != Page->GetEquipe()) {
                    Page->SetEquipe(Equipe);
                    Page->Rafraichir();
                }
                Page->AfficheOnglet(Onglet);
                Principale.SetSelection(0, Page->GetEquipe());
                Principale.AfficheCommandeImprimer();
                // The page's team is selected in the main window and returned with the response.
                return TReponsePage::Avec(Page->GetEquipe());
            }));
}
