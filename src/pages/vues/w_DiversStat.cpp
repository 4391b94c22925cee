/*
 * Shows one of several season statistics on a single page: the matches of a chosen date, the
 * player list, the match list, the day views (results, spectators, players, detailed report) and
 * team tables such as form, home behaviour, places held, figures per day, frequent scores and
 * ranking range. The Afficher methods record the view in FGenre through Montre, which sets what is
 * visible. A DiversStat function then fills the grid or the report, and Dispose lays the controls
 * out inside the scroll box. Grid links and double-clicks navigate or open a player card and then
 * redraw the same view, and the context menu asks for another day in a day view. ExecuteFonction
 * renders the same tables as HTML for named keywords, and EnregistrePagesDiversStat ties the page
 * to its commands.
 */
#include "pages/vues/w_DiversStat.h"

#include "base/Horloge.h"
#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "controls/BoutonCoche.h"
#include "controls/ColorStringGrid.h"
#include "controls/Dessin.h"
#include "controls/Editeur.h"
#include "controls/ImageFond.h"
#include "model/Championnat.h"
#include "model/Joueurs.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pagebase/w_blasons.h"
#include "pages/saisie/w_ChoixJournee.h"
#include "pages/vues/w_ChoixDate.h"
#include "pages/vues/w_InfoGeneral.h"
#include "presentation/DiversStat.h"

#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Keys handed to TexteOuDefaut together with the caption used as its default.
enum : int { TexteChangeJour = 152, TextePlaceOccupee = 785, TexteTousChampionnats = 3261 };

// Today's date from the program's Horloge, carried over field by field into the QDate the calendar
// widget takes.
QDate Aujourdhui()
{
    const TDateHeure D = Horloge().Aujourdhui();
    return QDate(D.Annee, D.Mois, D.Jour);
}

} // namespace

Tf_DiversStat::Tf_DiversStat(QWidget* parent) : TFootForm(parent)
{
    // Not resizable: Dispose sets the content widget's size itself, so the box scrolls whenever
    // that size passes the page.
    sb_Fond = new QScrollArea(this);
    sb_Fond->setWidgetResizable(false);
    auto* Contenu = new QWidget(sb_Fond);
    sb_Fond->setWidget(Contenu);
    sg_Stats = new TColorStringGrid(Contenu);
    sg_Stats->SetAutoResize(false);
    // The grid's own bars stay off; scrolling is left to sb_Fond, which Dispose sizes around the
    // grid.
    sg_Stats->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_Stats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Link clicks arrive with the cell's column and row; double-clicks go to the row selected at
    // the time.
    sg_Stats->OnHotTrackClick = [this](int ACol, int ARow) { sg_StatsLien(ACol, ARow); };
    sg_Stats->OnDblClick = [this] { sg_StatsDblClick(); };
    SetGrillePage(sg_Stats);

    // The panel under the calendar grid gets its background model only when a Dessin exists.
    fc_Calendrier = new TFondCopie(Contenu);
    if (Dessin() != nullptr)
        fc_Calendrier->SetModele(Dessin()->FondCarrebleu);
    auto* Boite = new QVBoxLayout(fc_Calendrier);
    Boite->setContentsMargins(8, 8, 8, 8);
    cc_SaisieDateJour = new TCarreCoche(fc_Calendrier);
    cc_SaisieDateJour->SetCaption(TexteOuDefaut(TexteTousChampionnats, "Tous les championnats"));
    cc_SaisieDateJour->setMinimumHeight(20);
    // Light on the dark panel; only the box, the calendar keeps its own colours.
    TexteClair(cc_SaisieDateJour);
    bc_Calendrier = new QCalendarWidget(fc_Calendrier);
    Boite->addWidget(cc_SaisieDateJour);
    Boite->addWidget(bc_Calendrier);
    // Hidden until Montre shows it for the calendar view.
    fc_Calendrier->hide();
    // Ticking the box redraws the matches of the selected date with the new scope.
    cc_SaisieDateJour->OnClick = [this] { MontreCalendrier(); };
    // Every move of the date, by the mouse or the keys, shows the matches of
    // the new date; Enter and a double-click show them again.
    connect(bc_Calendrier, &QCalendarWidget::selectionChanged, this, [this] { MontreCalendrier(); });
    connect(bc_Calendrier, &QCalendarWidget::activated, this, [this] { MontreCalendrier(); });
    // Runs under a signal blocker, so building the page fills nothing while Saison is still unset.
    ChoisitAujourdhui();

    Label1 = new QLabel(Contenu);
    Label1->hide();
    l_Vide = new QLabel(Contenu);
    // The line shown when a view has nothing to list; it is filled by MontreVide and hidden
    // otherwise.
    l_Vide->setStyleSheet("color: #000080");
    l_Vide->hide();
    Label142 = new QLabel(QString::fromStdString(TexteOuDefaut(TextePlaceOccupee, "Place occupée")), Contenu);
    // The starting text is replaced by AfficherPlaceOccupee before the field is first shown.
    Edit4 = new QLineEdit("20", Contenu);
    // A plain widget standing in as a spin control: two 16×11 arrows stacked, 22 pixels high in
    // all, matching the height Dispose gives it.
    UpDown3 = new QWidget(Contenu);
    UpDown3Haut = new QToolButton(UpDown3);
    UpDown3Bas = new QToolButton(UpDown3);
    UpDown3Haut->setArrowType(Qt::UpArrow);
    UpDown3Bas->setArrowType(Qt::DownArrow);
    UpDown3Haut->setGeometry(0, 0, 16, 11);
    UpDown3Bas->setGeometry(0, 11, 16, 11);
    // Each arrow steps the position by one through UpDown3Click, which writes the text; the
    // textChanged connection then redraws the grid.
    connect(UpDown3Haut, &QToolButton::clicked, this, [this] { UpDown3Click(1); });
    connect(UpDown3Bas, &QToolButton::clicked, this, [this] { UpDown3Click(-1); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    // The position field is shown only with the places-held view.
    for (QWidget* w : std::initializer_list<QWidget*>{Label142, Edit4, UpDown3})
        w->hide();
    e_Detail = new TEditeur(Contenu);
    e_Detail->JustifyDoc = false;
    // Yellow titles and white lines: a dark ground.
    e_Detail->SetCouleur(0x6F3000);
    e_Detail->Marge = 6;
    e_Detail->hide();

    // A single-entry menu, raised by contextMenuEvent only in day views.
    pm_ChangeJour = new QMenu(this);
    mi_ChangeJour =
        pm_ChangeJour->addAction(QString::fromStdString(TexteOuDefaut(TexteChangeJour, "Changer de journée")));
    connect(mi_ChangeJour, &QAction::triggered, this, [this] { mi_ChangeJourClick(); });
}

Tf_DiversStat::~Tf_DiversStat() = default;

// Garde true skips MontreDepuisLeDebut on both the box and the grid; Edit4Change passes it when
// the same view is refilled for a new position.
void Tf_DiversStat::Montre(int Genre, bool Garde)
{
    if (!Garde) {
        MontreDepuisLeDebut(*sb_Fond);
        MontreDepuisLeDebut(*sg_Stats);
    }
    // FGenre drives every later branch: Dispose, link handling, printing, export and the context
    // menu.
    FGenre = Genre;
    sb_Fond->setProperty("Tag", Genre);
    fc_Calendrier->setVisible(Genre == DiversStat::GenreCalendrier);
    Label1->setVisible(Genre == DiversStat::GenreJourneeSpectateur);
    sg_Stats->setVisible(Genre != DiversStat::GenreJourneeDetail);
    e_Detail->setVisible(Genre == DiversStat::GenreJourneeDetail);
    for (QWidget* w : std::initializer_list<QWidget*>{Label142, Edit4, UpDown3})
        w->setVisible(Genre == DiversStat::GenrePlaceOccupee);
    // The empty-view line is cleared for each view, because Dispose lays it out whenever it holds
    // text; MontreVide sets it again where needed.
    l_Vide->clear();
    l_Vide->hide();
    // Sorting is reset here, so team views that sort turn TriCol back on after filling.
    sg_Stats->ReinitColonnes();
    sg_Stats->TriCol = false;
    // The selection is shown only for the player list, whose double-click reads the selected row.
    sg_Stats->SetSelectionVisible(Genre == DiversStat::GenreListeJoueurs);
}

void Tf_DiversStat::ChoisitAujourdhui()
{
    // The caller shows the date: not once more through the selection's signal.
    const QSignalBlocker Silence(bc_Calendrier);
    bc_Calendrier->setSelectedDate(Aujourdhui());
}

// Goes back to today, then draws with Garde false.
void Tf_DiversStat::AfficherCalendrier()
{
    ChoisitAujourdhui();
    MontreCalendrier(false);
}

// Fills the grid with the matches of the selected date, encoded by EncodeDateMatch. The checkbox
// state is passed along as well, and with no season the grid is simply emptied.
void Tf_DiversStat::MontreCalendrier(bool Garde)
{
    Montre(DiversStat::GenreCalendrier, Garde);
    const QDate D = bc_Calendrier->selectedDate();
    if (Saison != nullptr)
        DiversStat::AfficherCalendrier(*sg_Stats, *Saison, EncodeDateMatch(D.day(), D.month(), D.year()),
                                       cc_SaisieDateJour->Checked());
    else
        sg_Stats->SetRowCount(0);
    Dispose();
}

void Tf_DiversStat::AfficherListeJoueurs()
{
    Montre(DiversStat::GenreListeJoueurs);
    if (Saison != nullptr)
        DiversStat::AfficherListeJoueurs(*sg_Stats, *Saison);
    else
        sg_Stats->SetRowCount(0);
    // Selects the first row under the header when there is one. With five rows it selects row 1,
    // with only the header (count 1) row 0, and with no rows the row passed is -1.
    sg_Stats->SelectionneCellule(1, std::min(1, sg_Stats->GetRowCount() - 1));
    Dispose();
}

void Tf_DiversStat::AfficherListeMatchs()
{
    Montre(DiversStat::GenreListeMatchs);
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ != nullptr)
        DiversStat::AfficherListeMatchs(*sg_Stats, *Saison, *Champ);
    else
        sg_Stats->SetRowCount(0);
    // Sets the empty-view line before Dispose, so the layout puts it under the rows.
    MontreVide();
    Dispose();
}

void Tf_DiversStat::AfficherJourneeSimple(int Jour)
{
    // FJour and FVueJour are kept so that the context menu and RemontreApresFiche can redraw the
    // same view on another day.
    FJour = Jour;
    FVueJour = DiversStat::VueResultats;
    Montre(DiversStat::GenreJourneeSimple);
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ != nullptr)
        DiversStat::AfficherJourneeSimple(*sg_Stats, *Saison, *Champ, Jour);
    else
        sg_Stats->SetRowCount(0);
    Dispose();
}

void Tf_DiversStat::AfficherJourneeSpectateur(int Jour)
{
    FJour = Jour;
    FVueJour = DiversStat::VueSpectateurs;
    Montre(DiversStat::GenreJourneeSpectateur);
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    // Cleared first, so a page with no championship shows no stale summary.
    Label1->clear();
    if (Champ != nullptr)
        Label1->setText(
            QString::fromStdString(DiversStat::AfficherJourneeSpectateur(*sg_Stats, *Saison, *Champ, Jour)));
    else
        sg_Stats->SetRowCount(0);
    Dispose();
}

void Tf_DiversStat::AfficherJourneeJoueurs(int Jour, int Genre)
{
    FJour = Jour;
    // Player views are stored as Genre + 2. AfficheVueJour maps 3 to 6 back by subtracting 2, so
    // Genre 1 is stored as 3 and comes back as 1.
    FVueJour = Genre + 2;
    Montre(DiversStat::GenreJourneeJoueurs);
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ != nullptr)
        DiversStat::AfficherJourneeJoueurs(*sg_Stats, *Saison, *Champ, Jour, Genre);
    else
        sg_Stats->SetRowCount(0);
    Dispose();
}

void Tf_DiversStat::AfficherJourneeDetail(int Jour)
{
    FJour = Jour;
    FVueJour = DiversStat::VueDetail;
    Montre(DiversStat::GenreJourneeDetail);
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ != nullptr)
        DiversStat::AfficherJourneeDetail(*e_Detail, *Saison, *Champ, Jour, false);
    else
        e_Detail->SetNbLigne(0);
    Dispose();
}

// Shared path of the team views. After Montre, the filler runs only when the season has a current
// championship; otherwise the grid is emptied, and both ways end in Dispose. The filler may
// dereference Saison, since Champ came from it.
template <class F> void Tf_DiversStat::AfficheEquipes(int Genre, F Remplit, bool Garde)
{
    Montre(Genre, Garde);
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ != nullptr)
        Remplit(*Champ);
    else
        sg_Stats->SetRowCount(0);
    Dispose();
}

void Tf_DiversStat::AfficherFormeEquipe()
{
    AfficheEquipes(DiversStat::GenreFormeEquipe, [this](const TDonneesChampionnat& Champ) {
        DiversStat::AfficherFormeEquipe(*sg_Stats, *Saison, Champ);
    });
}

void Tf_DiversStat::AfficherComportementDomicile()
{
    AfficheEquipes(DiversStat::GenreComportementDomicile, [this](const TDonneesChampionnat& Champ) {
        DiversStat::AfficherComportementDomicile(*sg_Stats, *Saison, Champ);
        // Sortable by name, shown sorted on the share dropped.
        sg_Stats->TriCol = true;
        sg_Stats->SetTypeTri(0, 1);
        sg_Stats->SetEtatTri(3, 2);
    });
}

void Tf_DiversStat::AfficherPlaceOccupee()
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    // Upper bound for the arrows: the number of teams, never below 1.
    FMaxPosition = Champ != nullptr ? std::max(Champ->GetNbEquipe(), 1) : 1;
    // Montre must come before the text changes, because Edit4Change returns unless FGenre is
    // already the places-held view.
    Montre(DiversStat::GenrePlaceOccupee);
    // Through "2" so that the change to "1" is always seen.
    Edit4->setText("2");
    Edit4->setText("1");
}

void Tf_DiversStat::Edit4Change()
{
    // The text is also changed outside this view, and those changes must not redraw the grid.
    if (FGenre != DiversStat::GenrePlaceOccupee)
        return;
    // A text that is not a number gives 0; typed values are passed on as they are, and only the
    // arrows keep them within 1 and FMaxPosition.
    const int Position = StrToIntDef(Trim(Edit4->text().toStdString()), 0);
    AfficheEquipes(
        DiversStat::GenrePlaceOccupee,
        [this, Position](const TDonneesChampionnat& Champ) {
            DiversStat::AfficherPlaceOccupee(*sg_Stats, *Saison, Champ, Position);
        },
        true);
}

// The current text plus one step, held between 1 and FMaxPosition. With "20" and 18 teams, the up
// arrow gives 21, which is clamped to 18; an empty field gives 0 + 1 = 1. At a bound the text does
// not change, so no textChanged is emitted and nothing is redrawn.
void Tf_DiversStat::UpDown3Click(int Sens)
{
    const int Position = StrToIntDef(Trim(Edit4->text().toStdString()), 0) + Sens;
    Edit4->setText(QString::number(std::clamp(Position, 1, FMaxPosition)));
}

void Tf_DiversStat::AfficherStatParJournee(int Genre)
{
    AfficheEquipes(DiversStat::GenreStatParJournee, [this, Genre](const TDonneesChampionnat& Champ) {
        DiversStat::AfficherStatParJournee(*sg_Stats, *Saison, Champ, Genre, false);
    });
    // MontreVide runs after AfficheEquipes has already laid out, so a second Dispose is needed to
    // place the line it may set.
    MontreVide(Genre);
    Dispose();
}

// Asks DiversStat for the line matching the current view and statistic; an empty string, or no
// championship, hides the line.
void Tf_DiversStat::MontreVide(int Stat)
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    const std::string Ligne = Champ != nullptr ? DiversStat::LigneVide(FGenre, Stat, *sg_Stats, *Champ) : "";
    l_Vide->setText(QString::fromStdString(Ligne));
    l_Vide->setVisible(!Ligne.empty());
}

void Tf_DiversStat::AfficherScoresFrequents()
{
    AfficheEquipes(DiversStat::GenreScoresFrequents, [this](const TDonneesChampionnat& Champ) {
        DiversStat::AfficherScoresFrequents(*sg_Stats, *Saison, Champ);
    });
}

void Tf_DiversStat::AfficherFourchetteClass()
{
    AfficheEquipes(DiversStat::GenreFourchetteClass, [this](const TDonneesChampionnat& Champ) {
        DiversStat::AfficherFourchetteClass(*sg_Stats, *Saison, Champ);
        sg_Stats->TriCol = true;
        sg_Stats->SetTypeTri(0, 1);
        sg_Stats->SetEtatTri(0, 2);
    });
}

// Returns a day number, or -1 when there is no championship or the dialog is cancelled. When
// option 11 of the championship has bit 8 set, a date is asked for and mapped to its day by
// NumeroJourneeDate. Otherwise Tf_ChoixJournee opens preset to NbJournee through Tag, and its Tag
// is returned.
int Tf_DiversStat::ChoisirJournee(TSaison* Saison)
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ == nullptr)
        return -1;
    if ((Champ->GetOption(11) & 8) != 0) {
        Tf_ChoixDate Choix;
        if (Dialogues().ExecuteModal(Choix) != ResultatModal::Ok)
            return -1;
        return Champ->GetJournees().NumeroJourneeDate(
            EncodeDateMatch(Choix.Date.Jour, Choix.Date.Mois, Choix.Date.Annee));
    }
    Tf_ChoixJournee Choix;
    Choix.Saison = Saison;
    Choix.Tag = Champ->NbJournee;
    if (Dialogues().ExecuteModal(Choix) != ResultatModal::Ok)
        return -1;
    return Choix.Tag;
}

void Tf_DiversStat::mi_ChangeJourClick()
{
    const int Jour = ChoisirJournee(Saison);
    // A cancelled choice keeps the day and the view shown.
    if (Jour < 0)
        return;
    AfficheVueJour(Jour);
}

// Redraws the view recorded in FVueJour for the given day; any other value, 0 included, draws
// nothing.
void Tf_DiversStat::AfficheVueJour(int Jour)
{
    if (FVueJour == DiversStat::VueResultats)
        AfficherJourneeSimple(Jour);
    else if (FVueJour == DiversStat::VueSpectateurs)
        AfficherJourneeSpectateur(Jour);
    else if (FVueJour >= 3 && FVueJour <= 6)
        AfficherJourneeJoueurs(Jour, FVueJour - 2);
    else if (FVueJour == DiversStat::VueDetail)
        AfficherJourneeDetail(Jour);
}

void Tf_DiversStat::contextMenuEvent(QContextMenuEvent* event)
{
    // Only a day view changes its day.
    const bool VueJour = FGenre == DiversStat::GenreJourneeSimple || FGenre == DiversStat::GenreJourneeJoueurs ||
                         FGenre == DiversStat::GenreJourneeSpectateur || FGenre == DiversStat::GenreJourneeDetail;
    // The event is not handed on to the base class here, and no menu appears while FVueJour is
    // still 0.
    if (FVueJour != 0 && VueJour)
        pm_ChangeJour->popup(event->globalPos());
}

void Tf_DiversStat::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first; the layout then follows the new size.
    TFootForm::resizeEvent(event);
    Dispose();
}

void Tf_DiversStat::Dispose()
{
    // Columns at least as wide as their texts in the grid's font.
    sg_Stats->AjusteColonnesAuTexte();
    // The box always fills the page.
    sb_Fond->setGeometry(0, 0, width(), height());
    // The box's client area, known before the box has laid its viewport out.
    const int Client = width() - 2 * sb_Fond->frameWidth();
    // Never narrower than its columns: the box scrolls across instead.
    const int Contenu = sg_Stats->LargeurContenu() + 2;
    // Room left for margins, at least 50, unless the columns need more. With a client width of
    // 798, columns 500 wide give 774; columns 900 wide give 900, and the box scrolls across.
    const int Largeur = std::max({Client - 24, 50, Contenu});
    // Box height less its frame and a 12-pixel margin, never below 50.
    int Hauteur = std::max(height() - 2 * sb_Fond->frameWidth() - 12, 50);
    // Rows taller than the box: the grid takes their height, rows with a
    // crest as well, and the box scrolls down them.
    if (sg_Stats->HauteurContenu() + 14 > sb_Fond->height())
        Hauteur = sg_Stats->HauteurContenu() + 1;
    if (FGenre == DiversStat::GenreCalendrier) {
        // The date and its option under the matches of the date.
        Hauteur = std::min(Hauteur, std::max(sg_Stats->HauteurContenu() + 2, 60));
        sg_Stats->setGeometry(6, 6, Largeur, Hauteur);
        fc_Calendrier->setGeometry(6, Hauteur + 12, std::max(fc_Calendrier->sizeHint().width(), 320),
                                   fc_Calendrier->sizeHint().height());
        // The content widget reaches 6 pixels below the panel, so the box can scroll to the
        // calendar.
        sb_Fond->widget()->resize(Largeur + 12, fc_Calendrier->geometry().bottom() + 6);
        return;
    }
    if (FGenre == DiversStat::GenreJourneeSpectateur) {
        // The summary 15 pixels under the rows.
        Hauteur = (sg_Stats->GetDefaultRowHeight() + 1) * sg_Stats->GetRowCount() + 2;
        sg_Stats->setGeometry(6, 6, Largeur, Hauteur);
        Label1->setGeometry(6, Hauteur + 21, Largeur, Label1->sizeHint().height());
        sb_Fond->widget()->resize(Largeur + 12, Label1->geometry().bottom() + 6);
        return;
    }
    if (FGenre == DiversStat::GenrePlaceOccupee) {
        // Keeps 100 pixels on the right for the position field, which ends 26 pixels short of the
        // client edge (Client − 42 + 16).
        const int Grille = std::max(Client - 100, 50);
        if (Contenu <= Grille) {
            // The position field right of the grid.
            sg_Stats->setGeometry(6, 6, Grille, Hauteur);
            Label142->setGeometry(Client - 90, 6, 86, Label142->sizeHint().height());
            Edit4->setGeometry(Client - 66, 28, 24, 22);
            UpDown3->setGeometry(Client - 42, 28, 16, 22);
            // Content exactly as wide as the client area, so there is no horizontal scrolling in
            // this case.
            sb_Fond->widget()->resize(Client, Hauteur + 12);
            return;
        }
        // A grid wider than the box: the field above it, where the box opens,
        // not beyond its right edge.
        const int LargeurLabel = Label142->sizeHint().width();
        Label142->setGeometry(6, 9, LargeurLabel, Label142->sizeHint().height());
        Edit4->setGeometry(LargeurLabel + 12, 6, 24, 22);
        UpDown3->setGeometry(LargeurLabel + 36, 6, 16, 22);
        const int Haut = 34;
        // The box scrolls across: what is left of its height under the bar,
        // unless the rows need more and it scrolls down as well.
        const int Barre = sb_Fond->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sb_Fond);
        // Height below the field row, the margin and the horizontal bar. A page 600 high with a
        // frame of 1 and a bar of 16 leaves 600 − 2 − 34 − 6 − 16 = 542.
        const int Libre = height() - 2 * sb_Fond->frameWidth() - Haut - 6 - Barre;
        // The free height, unless the rows need more. Rows 300 high keep 542, rows 800 high take
        // 801; the result is never below 50.
        Hauteur = std::max({sg_Stats->HauteurContenu() + 1 > Libre ? sg_Stats->HauteurContenu() + 1 : Libre, 50});
        sg_Stats->setGeometry(6, Haut, Largeur, Hauteur);
        sb_Fond->widget()->resize(Largeur + 12, Haut + Hauteur + 6);
        return;
    }
    if (FGenre == DiversStat::GenreStatParJournee) {
        // One narrow column a day: scrolled across rather than squeezed.
        const int Jours =
            Saison != nullptr && Saison->GetChampCourant() != nullptr
                ? std::clamp<int>(Saison->GetChampCourant()->JourneeJouee, 0, Saison->GetChampCourant()->GetNbJour())
                : 0;
        // 20 pixels a day plus 121 when the client area is too narrow. With 30 days, a client 700
        // wide gets 721; a client 1000 wide gets 972.
        const int LargeurJours = Client < 20 * Jours + 145 ? 20 * Jours + 121 : Client - 28;
        // The line above the teams: they run past the foot of the page.
        int Haut = 6;
        if (!l_Vide->text().isEmpty()) {
            l_Vide->setGeometry(6, 6, l_Vide->sizeHint().width(), l_Vide->sizeHint().height());
            Haut = l_Vide->geometry().bottom() + 8;
        }
        sg_Stats->setGeometry(6, Haut, std::max({LargeurJours, Contenu, 50}), Hauteur);
        // The content ends 7 pixels past the grid on both axes.
        sb_Fond->widget()->resize(sg_Stats->geometry().right() + 7, sg_Stats->geometry().bottom() + 7);
        return;
    }
    if (FGenre == DiversStat::GenreJourneeDetail) {
        // At least 100 wide; every line is measured against this width.
        const int LargeurRapport = std::max(Client - 17, 100);
        // As high as its lines once wrapped to that width.
        const QFontMetrics Mesure(e_Detail->font());
        int Rangees = 1;
        for (int N = 1; N <= e_Detail->GetNbLigne(); ++N)
            Rangees += std::max(1, (Mesure.horizontalAdvance(QString::fromStdString(e_Detail->GetLigne(N)->Texte)) +
                                    LargeurRapport - 1) /
                                       LargeurRapport);
        e_Detail->setGeometry(6, 6, LargeurRapport, std::max(e_Detail->HauteurLigne * Rangees, 50));
        sb_Fond->widget()->resize(LargeurRapport + 12, e_Detail->geometry().bottom() + 6);
        return;
    }
    int Droite = Largeur;
    int Bas = 0;
    if (!l_Vide->text().isEmpty()) {
        // The line right under the rows, not at the foot of an empty grid.
        Hauteur = sg_Stats->HauteurContenu() + 2;
        l_Vide->setGeometry(6, Hauteur + 14, l_Vide->sizeHint().width(), l_Vide->sizeHint().height());
        Droite = std::max(Droite, l_Vide->geometry().right());
        Bas = l_Vide->geometry().bottom() + 6;
    }
    sg_Stats->setGeometry(6, 6, Largeur, Hauteur);
    // Wide enough for the line as well as the grid, and tall enough for whichever ends lower.
    sb_Fond->widget()->resize(Droite + 12, std::max(Hauteur + 12, Bas));
}

void Tf_DiversStat::sg_StatsLien(int ACol, int ARow)
{
    // Without a navigation handler or a season, links do nothing.
    if (!OnNavigation || Saison == nullptr)
        return;
    if (FGenre == DiversStat::GenreCalendrier) {
        if (ACol != 1)
            return;
        // Only column 1 carries calendar links. The cell datum is decoded into a link, and
        // CibleCalendrier, for the selected date, chooses the command and its parameter or
        // refuses.
        const DiversStat::TLienCalendrier Lien = DiversStat::LienCalendrier(sg_Stats->GetDonnee(ACol, ARow));
        const QDate D = bc_Calendrier->selectedDate();
        int Code = 0;
        int Param = 0;
        if (!DiversStat::CibleCalendrier(*Saison, EncodeDateMatch(D.day(), D.month(), D.year()), Lien, Code, Param))
            return;
        const int Numero = Saison->GetNumChampionnatId(Lien.IdChampionnat);
        // A link into another championship first makes that championship current, and Navigue is
        // told so through its last argument (1 instead of 0).
        const bool Autre = Numero != Saison->GetNumChampCourant();
        if (Autre)
            Saison->SetNumChampCourant(Numero);
        Navigue(Code, Param, Autre ? 1 : 0);
        return;
    }
    if (FGenre == DiversStat::GenreJourneeJoueurs) {
        bool Change = false;
        // The card may merge him into a teammate: the row then names the one kept.
        if (ACol != 1 || AfficheFicheJoueur(sg_Stats->GetDonnee(ACol, ARow), *Saison, &Change) <= 0)
            return;
        if (Change)
            Modifie();
        RemontreApresFiche();
        return;
    }
    if (FGenre == DiversStat::GenreComportementDomicile || FGenre == DiversStat::GenreStatParJournee) {
        // Only column 0 cells flagged as links navigate; their datum becomes the command's
        // parameter.
        if (ACol == 0 && sg_Stats->GetLien(ACol, ARow))
            Navigue(FGenre == DiversStat::GenreComportementDomicile ? Commande::StatEquipe
                                                                    : Commande::StatEquipeJoueurs,
                    sg_Stats->GetDonnee(ACol, ARow));
        return;
    }
    if (FGenre == DiversStat::GenreJourneeSimple) {
        const int Donnee = sg_Stats->GetDonnee(ACol, ARow);
        const TDonneesChampionnat* Champ = Saison->GetChampCourant();
        if (Champ == nullptr)
            return;
        if (ACol == 1) {
            // Day in the high bits, cell datum in the low 8. Day 12 with datum 3 gives (12 << 8) +
            // 3 = 3075; the two stay apart while the datum is below 256.
            Navigue(Commande::Buteurs, (FJour << 8) + Donnee);
        } else if (Donnee >= 65536) {
            bool Change = false;
            if (AfficheFicheJoueur(Donnee >> 16, *Saison, &Change) > 0) {
                if (Change)
                    Modifie();
                RemontreApresFiche();
            }
        } else if (const int Position = Champ->IndexEquipe(Donnee); Position >= 0) {
            Navigue(Commande::StatEquipeStatistiques, Position);
        }
    }
}

void Tf_DiversStat::sg_StatsDblClick()
{
    if (FGenre != DiversStat::GenreListeJoueurs || Saison == nullptr)
        return;
    const int Ligne = sg_Stats->GetRow();
    // Row 0 is the header and is never taken as a player.
    if (Ligne < 1 || Ligne >= sg_Stats->GetRowCount())
        return;
    bool Change = false;
    // The player number is read from the text of column 4; a non-number gives -1.
    if (AfficheFicheJoueur(StrToIntDef(sg_Stats->GetTexte(4, Ligne), -1), *Saison, &Change) <= 0)
        return;
    if (Change)
        Modifie();
    RemontreApresFiche();
    // The same row is selected again, clamped to the last row in case a merge shortened the list.
    // If row 7 was clicked and the count drops to 7, row 6 is selected.
    sg_Stats->SelectionneCellule(1, std::min(Ligne, sg_Stats->GetRowCount() - 1));
}

void Tf_DiversStat::RemontreApresFiche()
{
    // Every row, not only the one clicked: the same player may stand on
    // several, and a merge takes the other one away.
    const int Fond = sb_Fond->verticalScrollBar()->value(), Grille = sg_Stats->verticalScrollBar()->value();
    if (FGenre == DiversStat::GenreListeJoueurs)
        AfficherListeJoueurs();
    else
        AfficheVueJour(FJour);
    sb_Fond->verticalScrollBar()->setValue(Fond);
    sg_Stats->verticalScrollBar()->setValue(Grille);
}

void Tf_DiversStat::Imprime()
{
    // Prints whichever control the current view shows.
    if (FGenre == DiversStat::GenreJourneeDetail)
        e_Detail->Imprime();
    else
        sg_Stats->Imprime();
}

bool Tf_DiversStat::ExporteHtml(const std::string& NomFichier)
{
    const std::string Titre = TitreDocument();
    // Exports the visible control under the page's title; a failed write is reported and returned
    // as false.
    const bool Ecrit = FGenre == DiversStat::GenreJourneeDetail ? e_Detail->ExporteHtml(NomFichier, true, Titre)
                                                                : sg_Stats->ExporteHtml(NomFichier, true, Titre);
    if (!Ecrit)
        SignaleEchecExport(NomFichier);
    return Ecrit;
}

std::string Tf_DiversStat::JourneeDocument() const
{
    const bool VueJour = FGenre == DiversStat::GenreJourneeSimple || FGenre == DiversStat::GenreJourneeJoueurs ||
                         FGenre == DiversStat::GenreJourneeSpectateur || FGenre == DiversStat::GenreJourneeDetail;
    // A day title only for day views with a recorded view; otherwise the empty string.
    return VueJour && FVueJour != 0 ? TexteJournee(FJour) : std::string();
}

void Tf_DiversStat::ExecuteFonction(const std::string& Nom, const TLignesParam& Params, std::string& Resultat,
                                    const std::string& Args, TSaison* Saison)
{
    // Keywords are matched in lower-case ASCII, so a name registered as "JourneeDetail" meets
    // "journeedetail" here; any other name goes to the base class.
    const std::string Cle = MinusculesAscii(Nom);
    static const char* const Equipes[] = {"formeequipe", "comportementdomicile", "scoresfrequents", "fourchetteclass",
                                          "statparjournee"};
    const bool VueEquipes = std::find(std::begin(Equipes), std::end(Equipes), Cle) != std::end(Equipes);
    if (!VueEquipes && Cle != "journeesimple" && Cle != "journeespectateur" && Cle != "journeejoueurs" &&
        Cle != "journeedetail" && Cle != "journeerealisateur") {
        TFootForm::ExecuteFonction(Nom, Params, Resultat, Args, Saison);
        return;
    }
    // Cleared first, so a missing championship leaves an empty result.
    Resultat.clear();
    const TGardeChampionnat Garde(Params, Saison);
    const TDonneesChampionnat* Champ = Garde.Get();
    if (Champ == nullptr)
        return;
    if (VueEquipes) {
        TModeleGrille Grille;
        if (Cle == "formeequipe")
            DiversStat::AfficherFormeEquipe(Grille, *Saison, *Champ);
        else if (Cle == "comportementdomicile")
            DiversStat::AfficherComportementDomicile(Grille, *Saison, *Champ);
        else if (Cle == "scoresfrequents")
            DiversStat::AfficherScoresFrequents(Grille, *Saison, *Champ);
        else if (Cle == "fourchetteclass")
            DiversStat::AfficherFourchetteClass(Grille, *Saison, *Champ);
        else
            DiversStat::AfficherStatParJournee(
                Grille, *Saison, *Champ, DiversStat::GenreMotCleStatParJournee(LitParametre("Type", Params, "")), true);
        Resultat = Grille.GetTableHtml(CouleursTableParam(Params));
        return;
    }
    // An absent "Journee" parameter means day 1; a value that is not a number falls back to
    // NbJournee.
    const int Jour = StrToIntDef(Trim(LitParametre("Journee", Params, "1")), Champ->NbJournee);
    if (Cle == "journeedetail") {
        auto Couleur = [&](const char* Param, const std::string& Defaut) {
            // Each colour is read from its parameter, becomes 15 when not a number, and is clamped
            // to 0–255.
            return static_cast<uint8_t>(std::clamp(StrToIntDef(Trim(LitParametre(Param, Params, Defaut)), 15), 0, 255));
        };
        DiversStat::TCouleursDetail Couleurs;
        Couleurs.Titre = Couleur("CouleurMatch", "14");
        Couleurs.Info = Couleur("CouleurInfo", "15");
        // The scorer colour defaults to the info colour already read; the warned-player colour
        // falls back to "CouleurEquipe", itself 15 by default.
        Couleurs.Buteur = Couleur("CouleurButeur", std::to_string(Couleurs.Info));
        Couleurs.Averti = Couleur("CouleurAverti", std::to_string(Couleur("CouleurEquipe", "15")));
        Couleurs.Exclus = Couleur("CouleurExclus", "15");
        Couleurs.Effectif = Couleur("CouleurEffectif", "15");
        TModeleEditeur Rapport;
        DiversStat::AfficherJourneeDetail(Rapport, *Saison, *Champ, Jour, true, Couleurs);
        Resultat = Rapport.GetTexteHtml();
        return;
    }
    TModeleGrille Grille;
    const std::vector<std::string> Couleurs = CouleursTableParam(Params);
    if (Cle == "journeesimple") {
        DiversStat::AfficherJourneeSimple(Grille, *Saison, *Champ, Jour);
        Resultat = Grille.GetTableHtmlColonnes(Couleurs);
    } else if (Cle == "journeespectateur") {
        DiversStat::AfficherJourneeSpectateur(Grille, *Saison, *Champ, Jour);
        Resultat = Grille.GetTableHtml(Couleurs);
    } else if (Cle == "journeerealisateur") {
        DiversStat::AfficherJourneeRealisateur(Grille, *Saison, *Champ, Jour);
        Resultat = Grille.GetTableHtml(Couleurs);
    } else {
        DiversStat::AfficherJourneeJoueurs(Grille, *Saison, *Champ, Jour,
                                           DiversStat::GenreMotCleJoueurs(LitParametre("Type", Params, "")));
        // Column 1 gets a fixed width of 150 before the table is written with column widths.
        Grille.SetLargeurColonne(1, 150);
        Resultat = Grille.GetTableHtmlColonnes(Couleurs);
    }
}

void EnregistrePagesDiversStat()
{
    using namespace Commande;
    // One day's goal distribution on a new championship information page.
    EnregistreCommandePage(JourneeMeilleursJoueurs, [](TPrincipale& Principale, int, int Param, int) {
        // A given parameter is used as the day; otherwise the day is asked for, and a cancel shows
        // nothing.
        const int Jour = Param >= 0 ? Param : Tf_DiversStat::ChoisirJournee(Principale.GetSaison());
        if (Jour < 0)
            return TReponsePage::Aucun();
        auto* Page = PageCommande<Tf_InfoGeneralEx>(Principale);
        if (Page == nullptr)
            return TReponsePage::Aucun();
        Page->Saison = Principale.GetSaison();
        Page->AfficheRepartition(Jour);
        // The chosen day comes back through TReponsePage::Avec only when it had to be asked for.
        return Param >= 0 ? TReponsePage{} : TReponsePage::Avec(Jour);
    });
    // The day views share the remembered day of the general information.
    for (const int Code : {JourneeDetail, JourneeResultats, JourneeSpectateurs, JourneeButeurs, JourneeJaunes,
                           JourneeRouges, JourneePasseurs})
        EnregistreCommandePage(Code, [](TPrincipale& Principale, int Code, int Param, int) {
            // The order is the parameter, then the day kept in Principale's selection 1, then a
            // dialog.
            int Jour = Param >= 0 ? Param : Principale.Selection(1);
            if (Jour < 0)
                Jour = Tf_DiversStat::ChoisirJournee(Principale.GetSaison());
            if (Jour < 0)
                return TReponsePage::Aucun();
            // The day is stored back, so later day commands open on it without asking.
            Principale.SetSelection(1, Jour);
            auto* Page = PageCommande<Tf_DiversStat>(Principale, true);
            if (Page == nullptr)
                return TReponsePage::Aucun();
            Page->Saison = Principale.GetSaison();
            if (Code == JourneeDetail)
                Page->AfficherJourneeDetail(Jour);
            else if (Code == JourneeResultats)
                Page->AfficherJourneeSimple(Jour);
            else if (Code == JourneeSpectateurs)
                Page->AfficherJourneeSpectateur(Jour);
            else
                Page->AfficherJourneeJoueurs(Jour, Code - JourneeButeurs + 1);
            return Param >= 0 ? TReponsePage{} : TReponsePage::Avec(Jour);
        });
    EnregistrePage<Tf_DiversStat>(
        {Calendrier},
        [](Tf_DiversStat& Page, TPrincipale& Principale, int) {
            Page.Saison = Principale.GetSaison();
            Page.AfficherCalendrier();
        },
        true);
    // The team views on the page kept on screen.
    EnregistrePage<Tf_DiversStat>(
        {FormeEquipe, FourchetteClassement, ComportementDomicile, PlacesOccupees, StatParJournee, ButsParJournee,
         ScoresFrequents},
        [](Tf_DiversStat& Page, TPrincipale& Principale, int Code) {
            Page.Saison = Principale.GetSaison();
            switch (Code) {
            case FormeEquipe:
                Page.AfficherFormeEquipe();
                break;
            case FourchetteClassement:
                Page.AfficherFourchetteClass();
                break;
            case ComportementDomicile:
                Page.AfficherComportementDomicile();
                break;
            case PlacesOccupees:
                Page.AfficherPlaceOccupee();
                break;
            case ScoresFrequents:
                Page.AfficherScoresFrequents();
                break;
            default:
                // Among the registered codes, only StatParJournee and ButsParJournee reach this
                // case, giving statistic 1 and 2.
                Page.AfficherStatParJournee(Code == StatParJournee ? 1 : 2);
                break;
            }
        },
        true);
    EnregistrePage<Tf_DiversStat>({ListeMatchs}, [](Tf_DiversStat& Page, TPrincipale& Principale, int) {
        Page.Saison = Principale.GetSaison();
        Page.AfficherListeMatchs();
    });
    // A function-local static, so the keywords are added once per run even if registration runs
    // again. Day keywords go under CodeFonction::Journee, the others under Championnat.
    static const bool MotsCles = [] {
        for (const char* Mot : {"JourneeDetail", "JourneeSimple", "JourneeSpectateur", "JourneeJoueurs"})
            GestionFonction().Ajoute<Tf_DiversStat>(Mot, CodeFonction::Journee);
        for (const char* Mot : {"JourneeRealisateur", "FormeEquipe", "ComportementDomicile", "ScoresFrequents",
                                "FourchetteClass", "StatParJournee"})
            GestionFonction().Ajoute<Tf_DiversStat>(Mot, CodeFonction::Championnat);
        return true;
    }();
    (void)MotsCles;
    EnregistrePage<Tf_DiversStat>({ListeJoueurs}, [](Tf_DiversStat& Page, TPrincipale& Principale, int) {
        Page.Saison = Principale.GetSaison();
        Page.AfficherListeJoueurs();
    });
}
