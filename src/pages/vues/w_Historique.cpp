/*
 * Shows one archive of past seasons in four stacked views: a head-to-head search between two
 * teams, a season's results table, a season's standings, and score entry for a season. SetArchive
 * is the entry point of each Affiche method: it writes pending edits of the previous archive,
 * resets the edit flags and watches the archive's file and its folder, so a change on disk
 * refreshes the current view through Rafraichit. While combos are being refilled, FRemplit is set
 * so their change signals do not trigger a refill. In the entry view, eventFilter routes typed
 * characters to the FCurseur cursor, and edits are held in the season in memory until
 * bc_EnregistrerClick calls Sauve. The file ends by registering the page commands that open these
 * views.
 */
#include "pages/vues/w_Historique.h"

#include "base/Horloge.h"
#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "controls/BoutonCoche.h"
#include "controls/ColorStringGrid.h"
#include "controls/ComboBox.h"
#include "controls/Dessin.h"
#include "controls/ImageFond.h"
#include "files/Stats.h"
#include "files/ioFile.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pagebase/w_blasons.h"
#include "pages/vues/w_ChoixHistorique.h"
#include "pages/vues/w_EquipeHistorique.h"

#include <QApplication>
#include <QComboBox>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Text ids looked up through TexteOuDefaut or TraduitFmt; the string passed with each id at its
// use is the fallback text.
enum : int {
    TexteChercher = 1206,
    TexteEnregistrer = 655,
    TexteAjouter = 932,
    TexteDomicile = 357,
    TexteExterieur = 358,
    TexteDepuis = 359,
    TexteSaison = 360,
    TexteRetour = 279,
    TexteMatchs = 67,
    TexteAns = 840,
    TexteClassement = 669,
    TexteEffacer = 1070,
    TexteVictoireA3 = 3400,
    TexteVictoireA2 = 3401,
    TexteBonusEcart = 3402,
    TexteTableauResultats = 1032,
    TexteRemplacerSaison = 3971,
    TexteEffacerSaison = 3972,
    TexteRienAImprimer = 3973,
};

// The history family of the main window's remembered selections.
constexpr int FamilleHistorique = 2;

// A label showing text id Texte, or Defaut when that text is absent, styled with TexteClair.
QLabel* Libelle(QWidget* parent, int Texte, const char* Defaut)
{
    auto* l = new QLabel(QString::fromStdString(TexteOuDefaut(Texte, Defaut)), parent);
    TexteClair(l);
    return l;
}

// A round check button with the same text lookup, at least 150 by 20; buttons with the same Groupe
// belong together (0 for the head-to-head limit, 1 for the kind of standings).
TRondCoche* Rond(QWidget* parent, int Texte, const char* Defaut, int Groupe)
{
    auto* r = new TRondCoche(parent);
    r->SetGroupe(Groupe);
    r->SetCaption(TexteOuDefaut(Texte, Defaut));
    r->setMinimumSize(150, 20);
    TexteClair(r);
    return r;
}

// A view taller or wider than the page scrolls as a whole, its grids at their full size.
QScrollArea* Defilant(QWidget* Vue)
{
    // widgetResizable stretches the view to fill the area, and scroll bars appear only when the
    // view's minimum size is larger than the area.
    auto* Zone = new QScrollArea;
    Zone->setFrameShape(QFrame::NoFrame);
    Zone->setWidgetResizable(true);
    Zone->setWidget(Vue);
    // The page's own background shows through, as under the entry view.
    Zone->viewport()->setAutoFillBackground(false);
    Vue->setAutoFillBackground(false);
    return Zone;
}

// A grid as large as what it holds, every name and heading whole: the view
// around it scrolls.
void TailleAuContenu(TColorStringGrid& Grille)
{
    // Any fixed size from an earlier fill is lifted first, so the grid can grow or shrink to the
    // new content.
    Grille.setMinimumSize(0, 0);
    Grille.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Grille.AjusteColonnesAuTexte();
    int H = 0, W = 0;
    // CalculTaille returns the content's height and width in H and W; the frame is added on both
    // sides.
    Grille.CalculTaille(0, 0, H, W);
    Grille.setFixedSize(W + 2 * Grille.frameWidth(), H + 2 * Grille.frameWidth());
    // A hidden grid gets no resize event: its columns follow the size now.
    Grille.Redimensionne();
}

} // namespace

// The four views are added to pc_Historique in this order: 0 head-to-head, 1 table, 2 standings, 3
// entry. VueCourante, IndexSaisonVue and Rafraichit rely on that order. The first three are
// wrapped by Defilant and kept in FZones so MontreDepuisLeDebut can scroll them back to the top.
Tf_Historique::Tf_Historique(QWidget* parent) : TFootForm(parent)
{
    pc_Historique = new QStackedWidget(this);
    auto* Fond = new QVBoxLayout(this);
    Fond->setContentsMargins(4, 4, 4, 4);
    Fond->addWidget(pc_Historique);

    // Head-to-head.
    auto* ts_Match = new QWidget;
    auto* Match = new QGridLayout(ts_Match);
    cb_Domicile = new QComboBox(ts_Match);
    cb_Exterieur = new QComboBox(ts_Match);
    Match->addWidget(Libelle(ts_Match, TexteDomicile, "Equipe domicile"), 0, 0);
    Match->addWidget(cb_Domicile, 0, 1);
    Match->addWidget(Libelle(ts_Match, TexteExterieur, "Equipe exterieure"), 1, 0);
    Match->addWidget(cb_Exterieur, 1, 1);
    // Both limit buttons use the same text id. The limit by years is checked by default, and each
    // spin box ranges from 1 to 200 with a default of 10.
    rb_Annee = Rond(ts_Match, TexteDepuis, "Historique depuis", 0);
    rb_Annee->SetChecked(true);
    ud_Annee = new QSpinBox(ts_Match);
    ud_Annee->setRange(1, 200);
    ud_Annee->setValue(10);
    rb_Match = Rond(ts_Match, TexteDepuis, "Historique depuis", 0);
    ud_Match = new QSpinBox(ts_Match);
    ud_Match->setRange(1, 200);
    ud_Match->setValue(10);
    Match->addWidget(rb_Annee, 2, 0);
    Match->addWidget(ud_Annee, 2, 1);
    Match->addWidget(Libelle(ts_Match, TexteAns, "ans"), 2, 2);
    Match->addWidget(rb_Match, 3, 0);
    Match->addWidget(ud_Match, 3, 1);
    Match->addWidget(Libelle(ts_Match, TexteMatchs, "matchs"), 3, 2);
    cc_Retour = new TCarreCoche(ts_Match);
    cc_Retour->SetCaption(TexteOuDefaut(TexteRetour, "Match aller/retour"));
    cc_Retour->setMinimumSize(180, 20);
    TexteClair(cc_Retour);
    Match->addWidget(cc_Retour, 4, 0, 1, 2);
    bc_Modifier = CreeBouton(ts_Match, TexteChercher, "Chercher");
    bc_Modifier->setFixedSize(113, bc_Modifier->sizeHint().height());
    bc_Modifier->OnClick = [this] { bc_ModifierClick(); };
    Match->addWidget(bc_Modifier, 5, 0);
    // Hidden until a search runs. Its scroll bars are off because bc_ModifierClick sizes it to its
    // meetings.
    sg_Resultat = new TColorStringGrid(ts_Match);
    sg_Resultat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_Resultat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_Resultat->hide();
    Match->addWidget(sg_Resultat, 6, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    l_Vict = new QLabel(ts_Match);
    l_Nul = new QLabel(ts_Match);
    l_Def = new QLabel(ts_Match);
    for (QLabel* l : {l_Vict, l_Nul, l_Def})
        TexteClair(l);
    Match->addWidget(l_Vict, 7, 0, 1, 3);
    Match->addWidget(l_Nul, 8, 0, 1, 3);
    Match->addWidget(l_Def, 9, 0, 1, 3);
    // Stretching the row and column past the last used ones keeps the controls packed at the top
    // left.
    Match->setRowStretch(10, 1);
    Match->setColumnStretch(3, 1);
    // Every change to the criteria runs the search again, so the results always match the
    // controls.
    for (TRondCoche* r : {rb_Annee, rb_Match})
        r->OnClick = [this] { bc_ModifierClick(); };
    cc_Retour->OnClick = [this] { bc_ModifierClick(); };
    connect(ud_Annee, &QSpinBox::valueChanged, this, [this] { bc_ModifierClick(); });
    connect(ud_Match, &QSpinBox::valueChanged, this, [this] { bc_ModifierClick(); });
    pc_Historique->addWidget(FZones[0] = Defilant(ts_Match));

    // Results table.
    auto* ts_Tableau = new QWidget;
    auto* Tableau = new QVBoxLayout(ts_Tableau);
    cb_Saison = new QComboBox(ts_Tableau);
    Tableau->addWidget(Libelle(ts_Tableau, TexteSaison, "Saison à consulter"));
    Tableau->addWidget(cb_Saison, 0, Qt::AlignLeft);
    sg_recap = new TColorStringGrid(ts_Tableau);
    Tableau->addWidget(sg_recap, 0, Qt::AlignLeft | Qt::AlignTop);
    Tableau->addStretch(1);
    SetGrillePage(sg_recap);
    // FRemplit is true while RemplitListeSaisons clears and refills the combo. i is -1 while the
    // combo is empty.
    connect(cb_Saison, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!FRemplit && i >= 0)
            RemplitTableau(i);
    });
    pc_Historique->addWidget(FZones[1] = Defilant(ts_Tableau));

    // Standings.
    auto* ts_Classement = new QWidget;
    auto* Classement = new QGridLayout(ts_Classement);
    cb_Saison2 = new QComboBox(ts_Classement);
    Classement->addWidget(Libelle(ts_Classement, TexteSaison, "Saison à consulter"), 0, 0);
    Classement->addWidget(cb_Saison2, 1, 0);
    Classement->addWidget(Libelle(ts_Classement, TexteClassement, "Classement"), 0, 1);
    rc_General = Rond(ts_Classement, 670, "Classement général", 1);
    rc_Domicile = Rond(ts_Classement, 671, "Domicile", 1);
    rc_exterieur = Rond(ts_Classement, 672, "Extérieur", 1);
    rc_Attaque = Rond(ts_Classement, 674, "Meilleure attaque", 1);
    rc_Defense = Rond(ts_Classement, 675, "Meilleure défense", 1);
    // Row 0 holds the captions, so the buttons start at row 1; after the loop Ligne is 6, the
    // grid's row.
    int Ligne = 1;
    for (auto [r, Genre] : {std::pair{rc_General, Historique::General},
                            {rc_Domicile, Historique::Domicile},
                            {rc_exterieur, Historique::Exterieur},
                            {rc_Attaque, Historique::Attaque},
                            {rc_Defense, Historique::Defense}}) {
        Classement->addWidget(r, Ligne++, 1);
        // Before C++20 a lambda cannot capture a structured binding, so Genre is copied with an
        // init-capture.
        r->OnClick = [this, Genre = Genre] {
            FGenre = Genre;
            RemplitClassement(cb_Saison2->currentIndex());
        };
    }
    rc_General->SetChecked(true);
    sg_Classement = new TColorStringGrid(ts_Classement);
    Classement->addWidget(sg_Classement, Ligne, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    Classement->setRowStretch(Ligne, 1);
    Classement->setColumnStretch(2, 1);
    connect(cb_Saison2, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!FRemplit)
            RemplitClassement(i);
    });
    pc_Historique->addWidget(FZones[2] = Defilant(ts_Classement));
    // These grids are sized to their content by TailleAuContenu, and the view around them scrolls
    // instead.
    for (TColorStringGrid* g : {sg_recap, sg_Classement}) {
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // Entry.
    auto* ts_Saisie = new QWidget;
    // The entry view is not wrapped by Defilant: its grid keeps the room the layout gives it and
    // scrolls itself.
    auto* Saisie = new QVBoxLayout(ts_Saisie);
    auto* Haut = new QHBoxLayout;
    cb_Saison3 = new QComboBox(ts_Saisie);
    // The kind of points gives way to the season in a narrow page: it shortens
    // with an ellipsis and its tooltip.
    auto* Type = new TComboAbrege(ts_Saisie);
    Type->setMinimumContentsLength(8);
    cb_Type = Type;
    cb_Type->addItems({QString::fromStdString(TexteOuDefaut(TexteVictoireA3, "Victoire à 3 points")),
                       QString::fromStdString(TexteOuDefaut(TexteVictoireA2, "Victoire à 2 points")),
                       QString::fromStdString(TexteOuDefaut(TexteBonusEcart, "Bonus de 1 point pour 3 buts d'ecart"))});
    Haut->addWidget(Libelle(ts_Saisie, TexteSaison, "Saison à consulter"));
    Haut->addWidget(cb_Saison3);
    Haut->addWidget(cb_Type);
    Haut->addStretch(1);
    Saisie->addLayout(Haut);
    csg_Saisie = new TColorStringGrid(ts_Saisie);
    // A season of twenty teams is far wider than the page: the grid keeps the
    // room the page gives it and scrolls to the cell being typed.
    csg_Saisie->SetAutoResize(false);
    // Editing is on, but the event filter takes the grid's key presses first; see eventFilter.
    csg_Saisie->SetOptions(csg_Saisie->GetOptions() | goEditing);
    csg_Saisie->installEventFilter(this);
    // With no cursor any cell may be selected; otherwise the cursor decides whether the clicked
    // cell may become current.
    csg_Saisie->OnSelectCell = [this](int Col, int Row) {
        return FCurseur == nullptr || FCurseur->Selectionne(Col, Row);
    };
    Saisie->addWidget(csg_Saisie, 1);
    auto* Bas = new QHBoxLayout;
    bc_Enregistrer = CreeBouton(ts_Saisie, TexteEnregistrer, "Enregistrer");
    bc_Ajouter = CreeBouton(ts_Saisie, TexteAjouter, "Ajouter");
    bc_Retirer = CreeBouton(ts_Saisie, TexteEffacer, "Effacer");
    for (TBoutonCopie* b : {bc_Enregistrer, bc_Ajouter, bc_Retirer}) {
        b->setFixedSize(113, b->sizeHint().height());
        Bas->addWidget(b);
    }
    Bas->addStretch(1);
    Saisie->addLayout(Bas);
    bc_Enregistrer->OnClick = [this] { bc_EnregistrerClick(); };
    bc_Ajouter->OnClick = [this] { bc_AjouterClick(); };
    bc_Retirer->OnClick = [this] { bc_RetirerClick(); };
    // ValideSaisieEnCours runs before RemplitSaisie. SaisieCourante still finds the previous
    // season through FAnneeSaisie, so pending scores are written to the season they were typed
    // for.
    connect(cb_Saison3, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!FRemplit) {
            ValideSaisieEnCours();
            RemplitSaisie(i);
        }
    });
    // A new points system counts as an edit, so it is saved with the scores.
    connect(cb_Type, &QComboBox::currentIndexChanged, this, [this] {
        if (!FRemplit)
            FSaisieModifiee = true;
    });
    pc_Historique->addWidget(ts_Saisie);
    for (QComboBox* c : {cb_Domicile, cb_Exterieur, cb_Saison, cb_Saison2, cb_Saison3, cb_Type})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A season is read whole: its list never gets less than its longest entry.
    for (QComboBox* c : {cb_Saison, cb_Saison2, cb_Saison3})
        c->setSizePolicy(QSizePolicy::Minimum, c->sizePolicy().verticalPolicy());

    // Both signals lead to ArchiveChangee, which ignores notifications that leave the file's date
    // and size unchanged.
    FSurveillance = new QFileSystemWatcher(this);
    connect(FSurveillance, &QFileSystemWatcher::fileChanged, this, [this] { ArchiveChangee(); });
    // A file replaced whole leaves the watch on the file: its folder tells.
    connect(FSurveillance, &QFileSystemWatcher::directoryChanged, this, [this] { ArchiveChangee(); });
}

Tf_Historique::~Tf_Historique() = default;

// 0 to 3, in the order the constructor added the views.
int Tf_Historique::VueCourante() const
{
    return pc_Historique->currentIndex();
}

// Each item shows a line of ListeSaisons and holds the year of the season at the same position as
// its data. Rafraichit uses that year to find the season again. An out-of-range Saison selects 0,
// or -1 when the list is empty: Saison -1 with five seasons selects 0.
void Tf_Historique::RemplitListeSaisons(QComboBox* Combo, int Saison)
{
    FRemplit = true;
    Combo->clear();
    if (FArchive != nullptr) {
        const std::vector<std::string> Lignes = Historique::ListeSaisons(*FArchive);
        for (size_t i = 0; i < Lignes.size(); ++i)
            Combo->addItem(QString::fromStdString(Lignes[i]), FArchive->GetSaison(static_cast<int>(i))->GetAnnee());
    }
    Combo->setCurrentIndex(Saison >= 0 && Saison < Combo->count() ? Saison : (Combo->count() > 0 ? 0 : -1));
    FRemplit = false;
}

TSaisonStat* Tf_Historique::SaisonChoisie(const QComboBox* Combo) const
{
    return FArchive != nullptr ? FArchive->GetSaison(Combo->currentIndex()) : nullptr;
}

// Found by year rather than by combo index, so adding or removing seasons does not move it to
// another season.
TSaisonStat* Tf_Historique::SaisieCourante() const
{
    return FArchive != nullptr && FAnneeSaisie >= 0 ? Historique::SaisonDeLAnnee(*FArchive, FAnneeSaisie) : nullptr;
}

// No archive gives an empty path. Either filesystem call failing then yields the default state.
Tf_Historique::TEtatFichier Tf_Historique::EtatFichier() const
{
    std::error_code Erreur;
    const std::filesystem::path Fichier = FArchive != nullptr ? FArchive->GetNomFichier() : std::string();
    const auto Date = std::filesystem::last_write_time(Fichier, Erreur);
    const auto Taille = std::filesystem::file_size(Fichier, Erreur);
    return Erreur ? TEtatFichier{} : TEtatFichier{Date, Taille};
}

// Edits belong to the archive shown so far, so they are written before FArchive changes. The
// recorded file state is the baseline that ArchiveChangee compares against. Old watches are
// removed, and only paths that exist are watched.
void Tf_Historique::SetArchive(TStat* Archive)
{
    // What the page holds of the archive shown so far is written before a view refills.
    ValideSaisieEnCours();
    FSaisieModifiee = false;
    FArchiveModifiee = false;
    FArchive = Archive;
    FEtatFichier = EtatFichier();
    if (!FSurveillance->files().isEmpty() || !FSurveillance->directories().isEmpty())
        FSurveillance->removePaths(FSurveillance->files() + FSurveillance->directories());
    if (Archive == nullptr)
        return;
    const std::filesystem::path Fichier = Archive->GetNomFichier();
    for (const std::filesystem::path& Chemin : {Fichier, Fichier.parent_path()})
        if (std::filesystem::exists(Chemin))
            FSurveillance->addPath(QString::fromStdString(Chemin.string()));
}

// bc_EnregistrerClick updates FEtatFichier after its own write, so the page's own saves do not
// trigger a refresh here. A file that was replaced may have dropped out of the watch list, so it
// is added again.
void Tf_Historique::ArchiveChangee()
{
    const TEtatFichier Etat = EtatFichier();
    if (FArchive == nullptr || Etat == FEtatFichier)
        return;
    FEtatFichier = Etat;
    const QString Fichier = QString::fromStdString(FArchive->GetNomFichier());
    if (!FSurveillance->files().contains(Fichier) && std::filesystem::exists(FArchive->GetNomFichier()))
        FSurveillance->addPath(Fichier);
    Rafraichit();
}

void Tf_Historique::Rafraichit()
{
    // The season shown stays shown, by its year, when the archive still holds it.
    const auto Garde = [this](QComboBox* Combo) {
        const QVariant Annee = Combo->currentData();
        RemplitListeSaisons(Combo, -1);
        const int Index = Annee.isValid() ? Combo->findData(Annee) : -1;
        FRemplit = true;
        Combo->setCurrentIndex(std::max(Index, Combo->count() > 0 ? 0 : -1));
        FRemplit = false;
        return Combo->currentIndex();
    };
    switch (VueCourante()) {
    // The teams are kept by their team number, and the search runs again only if its results were
    // showing. Cherche is read first because AfficheMatch hides them.
    case 0: {
        const QVariant Domicile = cb_Domicile->currentData();
        const QVariant Exterieur = cb_Exterieur->currentData();
        const bool Cherche = sg_Resultat->isVisibleTo(this);
        AfficheMatch(FArchive);
        cb_Domicile->setCurrentIndex(std::max(0, cb_Domicile->findData(Domicile)));
        cb_Exterieur->setCurrentIndex(std::max(0, cb_Exterieur->findData(Exterieur)));
        if (Cherche)
            bc_ModifierClick();
        break;
    }
    case 1:
        RemplitTableau(Garde(cb_Saison));
        break;
    case 2:
        RemplitClassement(Garde(cb_Saison2));
        break;
    default:
        // What the user is typing is his: the grid waits for it to be written.
        if (!FSaisieModifiee && !SaisieEnCours())
            RemplitSaisie(Garde(cb_Saison3));
        break;
    }
}

// Each item holds its team number as data, which bc_ModifierClick passes in the criteria. Old
// results are hidden until the next search.
void Tf_Historique::AfficheMatch(TStat* Archive)
{
    SetArchive(Archive);
    for (QComboBox* c : {cb_Domicile, cb_Exterieur}) {
        c->clear();
        if (Archive != nullptr)
            for (int i = 0; i < Archive->NbEquipes(); ++i)
                c->addItem(QString::fromStdString(Archive->NomEquipeIndex(i)),
                           Archive->ChercheNumeroEquipe(Archive->NomEquipeIndex(i)));
    }
    sg_Resultat->hide();
    MontreDepuisLeDebut(*FZones[0]);
    pc_Historique->setCurrentIndex(0);
}

// The table, standings and entry views all open on index 0 of their season list.
void Tf_Historique::AfficheTableau(TStat* Archive)
{
    SetArchive(Archive);
    RemplitListeSaisons(cb_Saison, -1);
    RemplitTableau(0);
    MontreDepuisLeDebut(*FZones[1]);
    pc_Historique->setCurrentIndex(1);
}

void Tf_Historique::AfficheClassement(TStat* Archive)
{
    SetArchive(Archive);
    // The standings reopen on the general kind, with its button checked to match.
    FGenre = Historique::General;
    rc_General->SetChecked(true);
    RemplitListeSaisons(cb_Saison2, -1);
    RemplitClassement(0);
    MontreDepuisLeDebut(*FZones[2]);
    pc_Historique->setCurrentIndex(2);
}

void Tf_Historique::AfficheSaisie(TStat* Archive)
{
    SetArchive(Archive);
    RemplitListeSaisons(cb_Saison3, -1);
    RemplitSaisie(0);
    pc_Historique->setCurrentIndex(3);
}

// The results are hidden first, so a missing archive or team leaves nothing stale on the page. The
// current year from Horloge is passed along for the limit by years.
void Tf_Historique::bc_ModifierClick()
{
    sg_Resultat->hide();
    if (FArchive == nullptr || cb_Domicile->currentIndex() < 0 || cb_Exterieur->currentIndex() < 0)
        return;
    Historique::TCritere Critere;
    Critere.Domicile = cb_Domicile->currentData().toInt();
    Critere.Exterieur = cb_Exterieur->currentData().toInt();
    Critere.ParAnnees = rb_Annee->Checked();
    Critere.Limite = Critere.ParAnnees ? ud_Annee->value() : ud_Match->value();
    Critere.Retour = cc_Retour->Checked();
    Critere.AnneeCourante = Horloge().Aujourdhui().Annee;
    const Historique::TBilan Bilan = Historique::Confrontations(*FArchive, Critere, *sg_Resultat);
    // The list is as long as its meetings: no scrolling inside it.
    sg_Resultat->setFixedSize(sg_Resultat->LargeurContenu() + 2, sg_Resultat->HauteurContenu() + 2);
    l_Vict->setText(QString::fromStdString(Bilan.TexteVictoires));
    l_Nul->setText(QString::fromStdString(Bilan.TexteNuls));
    l_Def->setText(QString::fromStdString(Bilan.TexteDefaites));
}

// The table and standings are hidden when there is no archive; otherwise Historique fills them for
// the season at index Saison.
void Tf_Historique::RemplitTableau(int Saison)
{
    if (FArchive == nullptr) {
        sg_recap->hide();
        return;
    }
    Historique::RemplitTableau(*FArchive, FArchive->GetSaison(Saison), *sg_recap);
    TailleAuContenu(*sg_recap);
}

void Tf_Historique::RemplitClassement(int Saison)
{
    if (FArchive == nullptr) {
        sg_Classement->hide();
        return;
    }
    Historique::RemplitClassement(*FArchive, FArchive->GetSaison(Saison), FGenre, *sg_Classement);
    TailleAuContenu(*sg_Classement);
}

// FAnneeSaisie is set and FSaisieModifiee cleared before anything else, so callers must first
// write or keep what was typed. ValideSaisieEnCours and GardeSaisie do that. A new cursor is made
// for the season's number of teams.
void Tf_Historique::RemplitSaisie(int Saison)
{
    const TSaisonStat* Choisie = FArchive != nullptr ? FArchive->GetSaison(Saison) : nullptr;
    FAnneeSaisie = Choisie != nullptr ? Choisie->GetAnnee() : -1;
    FSaisieModifiee = false;
    if (FArchive == nullptr) {
        csg_Saisie->hide();
        FCurseur.reset();
        return;
    }
    Historique::RemplitSaisie(*FArchive, Choisie, *csg_Saisie);
    FCurseur = Choisie != nullptr ? std::make_unique<Historique::TSaisie>(Choisie->NbEquipes()) : nullptr;
    if (Choisie != nullptr) {
        FRemplit = true;
        // Set under FRemplit, so loading the season's own points system is not counted as an edit.
        cb_Type->setCurrentIndex(Choisie->GetSystemePoints());
        FRemplit = false;
        AjusteSaisie();
        csg_Saisie->SelectionneCellule(FCurseur->Col(), FCurseur->Row());
    }
}

void Tf_Historique::AjusteSaisie()
{
    // Every name and heading whole, and room for the two digits typed after "*".
    csg_Saisie->AjusteColonnesAuTexte();
    // The width of "88" plus 8 pixels. Every column after the first gets at least that much room.
    const int Score = QFontMetrics(csg_Saisie->font()).horizontalAdvance(QStringLiteral("88")) + 8;
    for (int c = 1; c < csg_Saisie->GetColCount(); ++c)
        csg_Saisie->SetLargeurColonne(c, std::max(csg_Saisie->GetLargeurColonne(c), Score));
    // The fill sized the grid to its columns: the page's layout gives it back its
    // room, and another season starts at its first cell.
    if (QLayout* Disposition = csg_Saisie->parentWidget()->layout()) {
        Disposition->invalidate();
        Disposition->activate();
    }
    MontreDepuisLeDebut(*csg_Saisie);
}

// The cursor applies the character to the grid. The grid then scrolls to the cursor's new cell,
// and the season is marked as edited.
void Tf_Historique::csg_SaisieKeyPress(char32_t Caractere)
{
    if (FCurseur != nullptr) {
        FCurseur->Touche(Caractere, *csg_Saisie);
        csg_Saisie->MontreCellule(FCurseur->Col(), FCurseur->Row());
        FSaisieModifiee = true;
    }
}

void Tf_Historique::ValideSaisieEnCours()
{
    // A failed write says so and keeps the flags: the typed scores stay on the grid.
    if (FSaisieModifiee || FArchiveModifiee)
        bc_EnregistrerClick();
}

// True while the base form, or the cursor, is partway through an entry.
bool Tf_Historique::SaisieEnCours() const
{
    return TFootForm::SaisieEnCours() || (FCurseur != nullptr && FCurseur->EnCours());
}

// Copies the grid into the season in memory without saving the file; FArchiveModifiee makes the
// next save write it.
void Tf_Historique::GardeSaisie()
{
    if (TSaisonStat* Saisie = SaisieCourante(); Saisie != nullptr && FSaisieModifiee) {
        Historique::EnregistreSaisie(*csg_Saisie, *Saisie, std::max(0, cb_Type->currentIndex()));
        FArchiveModifiee = true;
    }
    FSaisieModifiee = false;
}

// Returns true only when Sauve succeeded. The grid is copied into its season first. With no season
// and no removal pending, there is nothing to write. A write error reports its code; any other
// exception reports 0. The file state is recorded again after a success, so the watcher ignores
// this write.
bool Tf_Historique::bc_EnregistrerClick()
{
    if (FArchive == nullptr)
        return false;
    // With the last season removed there is no grid, but the removal is written.
    if (TSaisonStat* Saisie = SaisieCourante())
        Historique::EnregistreSaisie(*csg_Saisie, *Saisie, std::max(0, cb_Type->currentIndex()));
    else if (!FArchiveModifiee)
        return false;
    try {
        FArchive->Sauve();
    } catch (const EErreurEcriture& e) {
        SignaleEchecSauvegarde(FArchive->GetNomFichier(), e.Erreur);
        return false;
    } catch (const std::exception&) {
        SignaleEchecSauvegarde(FArchive->GetNomFichier(), 0);
        return false;
    }
    FSaisieModifiee = false;
    FArchiveModifiee = false;
    FEtatFichier = EtatFichier();
    return true;
}

// Nothing happens when the dialog is cancelled or every line it returns is blank.
void Tf_Historique::bc_AjouterClick()
{
    if (FArchive == nullptr)
        return;
    Tf_EquipeHistorique Dialogue(QApplication::activeWindow());
    std::vector<std::string> Noms;
    for (int i = 0; i < FArchive->NbEquipes(); ++i)
        Noms.push_back(FArchive->NomEquipeIndex(i));
    Dialogue.RemplitEquipes(Noms);
    if (Dialogues().ExecuteModal(Dialogue) != ResultatModal::Ok)
        return;
    const std::vector<std::string> Lignes = Dialogue.Lignes();
    if (std::all_of(Lignes.begin(), Lignes.end(), [](const std::string& l) { return Trim(l).empty(); }))
        return;
    // An archived season of that year gives way to the new one only when the user says so.
    if (const TSaisonStat* Ancienne = Historique::SaisonDeLAnnee(*FArchive, Historique::AnneeStockee(Dialogue.Annee())))
        if (MessageUtil(TraduitFmt(TexteRemplacerSaison, {Historique::TexteContenuSaison(*Ancienne)}),
                        BoutonsMessage::Oui | BoutonsMessage::Non) != ReponseMessage::Oui)
            return;
    // The current grid is kept in memory before RemplitSaisie clears its edit flag. The new season
    // is then selected by its index.
    GardeSaisie();
    const TSaisonStat* Nouvelle = Historique::AjouteSaison(*FArchive, Dialogue.Annee(), Lignes);
    if (Nouvelle == nullptr)
        return;
    FArchiveModifiee = true;
    const int Index = FArchive->IndexSaison(Nouvelle);
    RemplitListeSaisons(cb_Saison3, Index);
    RemplitSaisie(Index);
}

// The season is removed in memory only. Clearing FSaisieModifiee drops scores typed for it, and
// both the list and the grid reopen on index 0.
void Tf_Historique::bc_RetirerClick()
{
    TSaisonStat* Saison = SaisonChoisie(cb_Saison3);
    if (Saison == nullptr || MessageUtil(TraduitFmt(TexteEffacerSaison, {Historique::TexteContenuSaison(*Saison)}),
                                         BoutonsMessage::Oui | BoutonsMessage::Non) != ReponseMessage::Oui)
        return;
    FArchive->RetireSaison(Saison);
    // Written as typed scores are: at "Enregistrer", or when the page is left.
    FArchiveModifiee = true;
    FSaisieModifiee = false;
    RemplitListeSaisons(cb_Saison3, 0);
    RemplitSaisie(0);
}

// Views 1 to 3 give their combo's index, with -1 read as 0. Any other view gives 0.
int Tf_Historique::IndexSaisonVue() const
{
    // The match view has no season of its own: the newest.
    const QComboBox* const Saisons[] = {nullptr, cb_Saison, cb_Saison2, cb_Saison3};
    const int Vue = VueCourante();
    return Vue > 0 && Vue < 4 ? std::max(0, Saisons[Vue]->currentIndex()) : 0;
}

// The table view's combo and grid are moved to the season of the view shown. Printing and export
// use sg_recap, set as the page grid in the constructor, even when another view is shown.
bool Tf_Historique::PrepareTableauImprime()
{
    const int Index = IndexSaisonVue();
    if (FArchive == nullptr || FArchive->GetSaison(Index) == nullptr)
        return false;
    RemplitListeSaisons(cb_Saison, Index);
    RemplitTableau(Index);
    return true;
}

// The year shown is GetAnnee() plus 1900: a stored 123 prints as 2023.
std::string Tf_Historique::TitreDocument() const
{
    std::string Titre = FArchive != nullptr ? Historique::NomDivision(FArchive->GetId(), Saison) + " - " : "";
    Titre += TexteOuDefaut(TexteTableauResultats, "Tableau des résultats");
    if (const TSaisonStat* Vue = FArchive != nullptr ? FArchive->GetSaison(IndexSaisonVue()) : nullptr)
        Titre += " - " + std::to_string(Vue->GetAnnee() + 1900);
    return Titre;
}

// With no season to print, a message naming the division is shown instead.
void Tf_Historique::Imprime()
{
    if (!PrepareTableauImprime()) {
        MessageUtil(TraduitFmt(TexteRienAImprimer,
                               {FArchive != nullptr ? Historique::NomDivision(FArchive->GetId(), Saison) : ""}),
                    BoutonsMessage::Ok);
        return;
    }
    TFootForm::Imprime();
}

bool Tf_Historique::ExporteHtml(const std::string& NomFichier)
{
    // Nothing written: the main window says there is nothing to export.
    return PrepareTableauImprime() && TFootForm::ExporteHtml(NomFichier);
}

// Only a key press whose first character is printable is taken, as its first code point. Keys with
// no printable text, such as arrows, go on to the base filter.
bool Tf_Historique::eventFilter(QObject* objet, QEvent* event)
{
    // Every typed character of the entry grid is the page's: digits and "*" fill it, the rest is dropped.
    if (objet == csg_Saisie && event->type() == QEvent::KeyPress) {
        const QString Texte = static_cast<QKeyEvent*>(event)->text();
        if (!Texte.isEmpty() && Texte.at(0).isPrint()) {
            csg_SaisieKeyPress(Texte.toUcs4().value(0));
            return true;
        }
    }
    return TFootForm::eventFilter(objet, event);
}

// Registers the seasons' history command and the four commands for the views.
void EnregistrePagesHistorique()
{
    using namespace Commande;
    // The seasons' history opens on the head-to-head of the current division's
    // archive; a division without one is chosen as for the head-to-head.
    EnregistreCommandePage(HistoriqueSaisons, [](TPrincipale& Principale, int, int Param, int Param2) -> TReponsePage {
        // When the current division has an archive, it becomes the remembered selection. The
        // head-to-head command below then opens it without asking.
        const TStats* Stats = Principale.GetStats();
        const TSaison* Saison = Principale.GetSaison();
        const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
        if (Stats != nullptr && Champ != nullptr)
            if (const TStat* Archive = Stats->ChercheId(Champ->GetCode()))
                Principale.SetSelection(FamilleHistorique, Stats->IndexOf(Archive));
        const TCommandePage* Confrontations = CommandePage(HistoriqueConfrontations);
        return Confrontations != nullptr ? (*Confrontations)(Principale, HistoriqueConfrontations, Param, Param2)
                                         : TReponsePage::Aucun();
    });
    // The four view commands share this handler, and Code chooses the view it opens.
    for (int Code : {HistoriqueConfrontations, HistoriqueTableau, HistoriqueClassement, HistoriqueSaisie})
        EnregistreCommandePage(Code, [](TPrincipale& Principale, int Code, int, int) -> TReponsePage {
            TStats* Stats = Principale.GetStats();
            if (Stats == nullptr)
                return TReponsePage::Aucun();
            // A remembered position that is missing or out of range makes the user choose an
            // archive. The position chosen is then remembered.
            int Position = Principale.Selection(FamilleHistorique);
            if (Position < 0 || Position >= Stats->Count()) {
                const TSaison* Saison = Principale.GetSaison();
                const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
                std::string Dossier = Principale.GetFichierIni();
                // Keeps the folder part of the ini file's path. With no '/' the position is npos,
                // npos + 1 wraps to 0, and the whole string is erased.
                Dossier.erase(Dossier.find_last_of('/') + 1);
                Tf_ChoixHistorique Choix(QApplication::activeWindow());
                // With no current championship, code 1 is passed. The fourth argument is true only
                // for the entry command.
                Choix.RemplitListe(*Stats, Champ != nullptr ? Champ->GetCode() : 1, Dossier, Code == HistoriqueSaisie,
                                   Saison);
                if (Dialogues().ExecuteModal(Choix) != ResultatModal::Ok || Choix.Choix < 0)
                    return TReponsePage::Aucun();
                Position = Choix.Choix;
                Principale.SetSelection(FamilleHistorique, Position);
            }
            auto* Page = PageCommande<Tf_Historique>(Principale, true);
            if (Page == nullptr)
                return TReponsePage::Aucun();
            TStat* Archive = Stats->GetStat(Position);
            switch (Code) {
            case HistoriqueConfrontations:
                Page->AfficheMatch(Archive);
                break;
            case HistoriqueTableau:
                Page->AfficheTableau(Archive);
                break;
            case HistoriqueClassement:
                Page->AfficheClassement(Archive);
                break;
            default:
                Page->AfficheSaisie(Archive);
                break;
            }
            return {};
        });
}
