/*
 * Results entry page for one day of the current championship. It has a scrolling panel of match
 * rows (optional date box, two team frames, two score boxes, separator, optional info line), a
 * list on the right of the teams not yet placed, and a bar below with the day's track bar, date
 * picker and buttons. TResultatsJournee holds the day and its rules. The page builds widgets when
 * it calls SurLignesCreees or SurLigneAjoutee, refreshes them on SurAffichage, and forwards every
 * edit, drag, drop, double click and menu choice back to it by row index and side. FEnAffichage is
 * held while the page writes into its own widgets.
 */
#include "pages/saisie/w_Resultats.h"

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "controls/CanevasQt.h"
#include "controls/Dessin.h"
#include "controls/EditionFond.h"
#include "controls/MoletteVisee.h"
#include "controls/SelectionTotale.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pages/saisie/w_AjoutEquipeCoupe.h"
#include "pages/saisie/w_Penaltys.h"
#include "pages/saisie/w_Validation.h"
#include "platform/Couleurs.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "presentation/ModeleGrille.h"
#include "presentation/PageHtml.h"
#include "presentation/RapportJournee.h"
#include "presentation/ResultatsCoupe.h"

#include <QActionGroup>
#include <QDateEdit>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <functional>

namespace {

// The bar's height when all the buttons fit on its one line; PlaceZones adds a second row when
// they do not.
constexpr int HauteurBarre = 64;
// The team list's width while the rows have room beside it.
constexpr int LargeurListe = 150;
// Left when every team is placed, wide enough to drop a team back on.
constexpr int LargeurListeVide = 20;
// Rows tightened for a narrow window: the space around and inside a row.
constexpr int MargeSerree = 3, EcartSerre = 4, EcartLarge = 15;
// The frames shrink no further; their names are then shortened.
constexpr int LargeurCadreMini = 40;
// A row's frames and scores rise this far above its line.
constexpr int HausseLigne = 5;
// Leaving the page with a score typed on one side only.
constexpr int TexteCompleterScore = 3812, TexteCompleterScores = 3813;

// Where the first row's line lies: half a gap down, and never so high that
// the row rises out of the panel when many rows leave only small gaps.
int HautPremiereLigne(int gap)
{
    // Example: a gap of 40 gives 20, while a gap of 5 gives max(2, 8) = 8.
    return std::max(gap / 2, HausseLigne + MargeSerree);
}

QDate VersQDate(TDateMatch d)
{
    return QDate(AnneeDateMatch(d), MoisDateMatch(d), JourDateMatch(d));
}

TDateMatch VersDateMatch(const QDate& d)
{
    // EncodeDateMatch takes day, month and year, in that order.
    return EncodeDateMatch(d.day(), d.month(), d.year());
}

// A date box reads what it holds whenever the focus leaves it. The focus
// going and coming back with the window (another window, a menu or a form
// over it) is not the user leaving the box: what he typed stays his, unread,
// with its caret and its selection, until he leaves the box himself.
class TDateGardee : public QObject {
public:
    // Prend reads a line edit when the user leaves it; a date picker says so
    // itself.
    static void Sur(QWidget& boite, std::function<void()> prend = {})
    {
        // The filter is parented to the box, so it lives and dies with it.
        auto* garde = new TDateGardee(&boite);
        garde->FPrend = std::move(prend);
        boite.installEventFilter(garde);
    }

    bool eventFilter(QObject* objet, QEvent* event) override
    {
        // Only focus events are filtered; everything else passes through.
        if (event->type() != QEvent::FocusOut && event->type() != QEvent::FocusIn)
            return false;
        const bool fenetre = FocusAvecLaFenetre(*static_cast<QFocusEvent*>(event));
        auto* ligne = qobject_cast<QLineEdit*>(objet);
        // sortie is true when the user really leaves a line edit that has a reader.
        const bool sortie = !fenetre && ligne && FPrend && event->type() == QEvent::FocusOut;
        // A real leave of the date picker, or of a line edit without a reader, reaches the box
        // normally.
        if (!fenetre && !sortie)
            return false;
        // A line edit says its editing finished at most once per edit, the
        // window's leave included: its signal is not what reads the box.
        if (ligne) {
            // The line edit still gets the focus event, for its caret and focus state, but with
            // its signals blocked, so the window's focus change fires none of its signals.
            const QSignalBlocker silence(objet);
            objet->event(event);
        }
        // On a real leave, the reader runs once here.
        if (sortie)
            FPrend();
        // A date picker would read its text, or write its date over it.
        return true;
    }

private:
    using QObject::QObject;
    std::function<void()> FPrend;
};

QLabel* LabelJaune(QWidget* parent, const QString& texte)
{
    auto* label = new QLabel(texte, parent);
    StyleTexteJaune(label);
    return label;
}

TFondModele* Modele(const char* nom)
{
    // Without Dessin() every model is nullptr, and the widgets are given none.
    return Dessin() ? Dessin()->Fond(nom) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- frame and list

void TCadreResultat::mousePressEvent(QMouseEvent* event)
{
    // A right click only reports the global position to OnMenu. It never reaches the base press,
    // so it starts no drag.
    if (event->button() == Qt::RightButton) {
        if (OnMenu)
            OnMenu(event->globalPosition().toPoint());
        return;
    }
    TCadreDrop::mousePressEvent(event);
}

void TCadreResultat::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick();
}

void TCadreResultat::dropEvent(QDropEvent* event)
{
    // A drop that AccepteDepot refuses is ignored, so the drag shows it as refused. OnDepot
    // receives the source widget, which the page's handlers compare with l_Equipe and with the row
    // frames.
    if (!AccepteDepot(event->source())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (OnDepot)
        OnDepot(event->source());
}

void TListeEquipes::mouseDoubleClickEvent(QMouseEvent* event)
{
    TListe::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick();
}

void TListeEquipes::keyPressEvent(QKeyEvent* event)
{
    // Return or Enter acts like a double click and places the selected team.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && OnDblClick) {
        OnDblClick();
        return;
    }
    TListe::keyPressEvent(event);
}

void TListeEquipes::dropEvent(QDropEvent* event)
{
    if (!AccepteDepot(event->source())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (OnDepot)
        OnDepot(event->source());
}

// ---------------------------------------------------------------- page

Tf_Resultats::Tf_Resultats(QWidget* parent) : TFootForm(parent)
{
    // The captions written here are replaced by translated ones in Initialiser.
    FondMatch = new TFondScroll(this);
    FondMatch->SetModele(Modele("FondCarrebleu"));
    FondMatch->SetModeleScroll(Modele("FondToutBleu"));
    FondMatch->OnResize = [this] { FondMatchresize(); };

    l_Equipe = new TListeEquipes(this);
    l_Equipe->SetItemHeight(13);
    l_Equipe->SetGagneElement(true);
    l_Equipe->OnDblClick = [this] { l_EquipeDblClick(); };
    l_Equipe->OnDepot = [this](QObject* source) { l_EquipeDragDrop(source); };

    FondCopie2 = new TFondCopie(this);
    FondCopie2->SetModele(Modele("FondToutBleu"));
    Label1 = LabelJaune(FondCopie2, QString::fromUtf8("Journée n°10"));
    Label143 = LabelJaune(FondCopie2, QString::fromUtf8("Date de la journée"));
    TrackBar1 = new QSlider(Qt::Horizontal, FondCopie2);
    // The days count from 1. Initialiser sets the maximum and the value under FEnAffichage.
    TrackBar1->setMinimum(1);
    TrackBar1->setPageStep(1);
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    bde_DateJour = new QDateEdit(FondCopie2);
    bde_DateJour->setDisplayFormat("dd/MM/yyyy");
    bde_DateJour->setCalendarPopup(true);
    connect(bde_DateJour, &QDateEdit::dateChanged, this, [this] { bde_DateJourChange(); });
    // A changed date goes to bde_DateJourChange; finishing the edit goes to e_DateJourExit.
    connect(bde_DateJour, &QDateEdit::editingFinished, this, [this] { e_DateJourExit(); });
    // The picker gets no reader: it reads its own text.
    TDateGardee::Sur(*bde_DateJour);
    // The day's date is written to every match of the day, and another day
    // decides a cup score under way: a wheel turned past them must not
    // change them.
    MoletteAuxBoitesVisees(*TrackBar1);
    MoletteAuxBoitesVisees(*bde_DateJour);

    TBoutonModele* modeleBouton = Dessin() ? Dessin()->BoutonOrange : nullptr;
    // The three buttons share the orange model and a 150x31 starting size, which Initialiser
    // widens to fit the translated captions.
    for (TBoutonCopie** b : {&b_Completer, &b_Verification, &BoutonCopie1}) {
        *b = new TBoutonCopie(FondCopie2);
        (*b)->SetModele(modeleBouton);
        (*b)->resize(150, 31);
    }
    b_Completer->SetCaption("Compléter le calendrier");
    b_Verification->SetCaption("Vérification");
    BoutonCopie1->SetCaption("Tout effacer");
    b_Completer->OnClick = [this] {
        if (FJournee)
            FJournee->Completer();
    };
    b_Verification->OnClick = [this] {
        if (FJournee)
            FJournee->Verifier();
    };
    BoutonCopie1->OnClick = [this] { BoutonCopie1Click(); };

    pm_AjouteEquipeCoupe = new QMenu(this);
    mi_AjoutEquipe = pm_AjouteEquipeCoupe->addAction(QString::fromUtf8("Ajouter des équipes"));
    connect(mi_AjoutEquipe, &QAction::triggered, this, [this] { mi_AjoutEquipeClick(); });
    l_Equipe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(l_Equipe, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The add-team menu opens only on a cup day.
        if (FJournee && FJournee->EstCoupe())
            pm_AjouteEquipeCoupe->popup(l_Equipe->mapToGlobal(p));
    });

    pm_Forfait = new QMenu(this);
    // The exclusive group keeps exactly one match type checked. CadreMouseDown checks the row's
    // own type before the menu opens.
    auto* groupe = new QActionGroup(pm_Forfait);
    mi_Forfait = pm_Forfait->addAction("Gagnant par forfait");
    mi_TapisVert = pm_Forfait->addAction("Gagnant sur tapis vert");
    mi_MatchNormal = pm_Forfait->addAction("Match Normal");
    for (QAction* a : {mi_Forfait, mi_TapisVert, mi_MatchNormal}) {
        a->setCheckable(true);
        groupe->addAction(a);
    }
    mi_MatchNormal->setChecked(true);
    connect(mi_Forfait, &QAction::triggered, this, [this] { mi_ForfaitClick(); });
    connect(mi_TapisVert, &QAction::triggered, this, [this] { mi_TapisVertClick(); });
    connect(mi_MatchNormal, &QAction::triggered, this, [this] { mi_MatchNormalClick(); });

    // Both final captions start hidden. Initialiser moves them into the rows' scrolled content.
    l_Finale = LabelJaune(this, "Finale");
    l_PetiteFinale = LabelJaune(this, QString::fromUtf8("Match pour la troisième place"));
    for (QLabel* l : {l_Finale, l_PetiteFinale}) {
        l->setAlignment(Qt::AlignHCenter);
        l->adjustSize();
        l->hide();
    }
    resize(640, 440);
}

Tf_Resultats::~Tf_Resultats()
{
    if (FJournee) {
        // The view goes first: only the model may still hear of the save.
        FJournee->SurAffichage = nullptr;
        FJournee->SurLignesCreees = nullptr;
        FJournee->SurLigneAjoutee = nullptr;
        FJournee->Quitte();
    }
}

// The scrolled child that every row widget and both final captions are put in.
QWidget* Tf_Resultats::Contenu() const
{
    return FondMatch->Contenu();
}

void Tf_Resultats::Initialiser(TSaison* saison)
{
    Saison = saison;
    // Each call builds a new model. OnModification marks the page modified through Modifie.
    FJournee = std::make_unique<TResultatsJournee>(saison);
    FJournee->OnModification = [this] { Modifie(); };
    FJournee->SurAffichage = [this] { Affiche(); };
    FJournee->SurScoreIncomplet = [this] { MontreRefus(); };
    FJournee->SurLignesCreees = [this] { ConstruitLignes(); };
    FJournee->SurLigneAjoutee = [this] {
        AjouteControlesLigne(NbLignes());
        FondMatchresize();
    };
    // Cup decision after a score, calendar completion and the day check.
    TServicesResultats services;
    // The shoot-out dialog is opened over this page with the page's season. It returns the packed
    // score, or 0 when cancelled.
    services.DemandeTirsAuBut = [this](uint16_t id1, uint16_t id2) { return DemandeTirsAuBut(Saison, id1, id2, this); };
    services.AfficheVerification = [this](const ControleCalendrier::TVerification& v) { AfficheVerification(v, this); };
    services.ApresVerification = [this] {
        if (FJournee && !FJournee->ParDate())
            TrackBar1->setFocus();
    };
    BrancheResultatsCoupe(*FJournee, std::move(services));
    // Reparenting the captions into the content makes them scroll with the rows they title.
    l_Finale->setParent(Contenu());
    l_PetiteFinale->setParent(Contenu());
    l_Finale->hide();
    l_PetiteFinale->hide();

    Label143->setText(QString::fromStdString(Traduit(739)));
    b_Completer->SetCaption(Traduit(740));
    b_Verification->SetCaption(Traduit(741));
    BoutonCopie1->SetCaption(Traduit(1201));
    // Each button is at least 150 wide, and wider when its translated caption needs more.
    for (TBoutonCopie* b : {b_Completer, b_Verification, BoutonCopie1})
        b->resize(std::max(150, b->sizeHint().width()), b->sizeHint().height());
    mi_AjoutEquipe->setText(QString::fromStdString(Traduit(897)));
    mi_Forfait->setText(QString::fromStdString(Traduit(929)));
    mi_TapisVert->setText(QString::fromStdString(Traduit(930)));
    mi_MatchNormal->setText(QString::fromStdString(Traduit(931)));
    // The captions over a cup's final and third-place match: the final is the
    // round name of the day titles.
    l_Finale->setText(QString::fromStdString(Traduit(271)));
    l_PetiteFinale->setText(QString::fromStdString(Traduit(3293)));
    l_Finale->adjustSize();
    l_PetiteFinale->adjustSize();

    // While FEnAffichage is set, setting the slider's range and value cannot reach TrackBar1Change
    // as a day change.
    FEnAffichage = true;
    FJournee->Initialiser();
    const TDonneesChampionnat* c = FJournee->GetChampionnat();
    const int n = c ? c->GetNbJour() : 0;
    TrackBar1->setMaximum(std::max(1, FJournee->MaxPiste()));
    // The slider gets a whole number of pixels per day, plus 24. Example: 38 days give 200 / 38 =
    // 5, so 5 x 38 + 24 = 214. Without days it is 24.
    TrackBar1->setFixedWidth(n > 0 ? (200 / n) * n + 24 : 24);
    TrackBar1->setValue(std::max(1, FJournee->PositionPiste()));
    FEnAffichage = false;
    if (saison)
        Label1->setText(QString::fromStdString(GetTitreJournee(*saison)));
    // This runs after the texts and widths above, because PlaceZones measures them.
    PlaceZones();
}

void Tf_Resultats::CreerLignes()
{
    if (FJournee)
        FJournee->CreerLignes();
}

void Tf_Resultats::AfficherJournee(bool depuisCompletion)
{
    if (FJournee)
        FJournee->AfficherJournee(depuisCompletion);
}

void Tf_Resultats::EnregistrerJournee()
{
    if (FJournee)
        FJournee->EnregistrerJournee();
}

void Tf_Resultats::TrierMatchsSelonClassement()
{
    if (FJournee)
        FJournee->TrierMatchsSelonClassement();
}

std::string Tf_Resultats::GetTitreJournee(const TSaison& saison)
{
    return TResultatsJournee::GetTitreJournee(saison);
}

void Tf_Resultats::ValideSaisieEnCours()
{
    if (!FJournee)
        return;
    // What the picker shows is taken now, not when the progress form or a
    // question takes the focus from it once the rows are written.
    bde_DateJour->interpretText();
    FJournee->ValideSaisieEnCours();
}

bool Tf_Resultats::SaisieEnCours() const
{
    // A day typed in the picker is not its date until it is read, the window
    // away or not.
    const bool dateTapee = bde_DateJour->window()->focusWidget() == bde_DateJour &&
                           bde_DateJour->text() != bde_DateJour->date().toString(bde_DateJour->displayFormat());
    return FJournee && (dateTapee || FJournee->SaisieEnCours());
}

std::string Tf_Resultats::SaisieRefusee() const
{
    // The refusal text comes from the incomplete scores; it is empty without a model.
    return FJournee ? NommeRefus(FJournee->ScoresIncomplets()) : std::string();
}

// Puts the focus on the first row scored on one side only, in the box still empty: with "2" at
// home and nothing away, Score[0] is not empty, so Score[1] gets it. Both the page's and the
// model's row counts bound the loop. Returns whether such a row was found.
bool Tf_Resultats::MontreRefus()
{
    for (int i = 0; FJournee && i < NbLignes() && i < FJournee->NbLignes(); ++i)
        if (FJournee->ScoreIncomplet(i)) {
            const int vide = FJournee->GetLigne(i)->Score[0].empty() ? 0 : 1;
            FLignes[i].Score[vide]->setFocus(Qt::OtherFocusReason);
            FLignes[i].Score[vide]->SelectionneTexte();
            return true;
        }
    return false;
}

bool Tf_Resultats::PeutEtreQuittee()
{
    return QuitteSansRefus(TexteCompleterScore, TexteCompleterScores);
}

void Tf_Resultats::LacheSaison()
{
    // The base lets go first, then the model.
    TFootForm::LacheSaison();
    if (FJournee)
        FJournee->LacheSaison();
}

void Tf_Resultats::showEvent(QShowEvent* event)
{
    TFootForm::showEvent(event);
    // Shown again after being kept hidden: what it shows may be old.
    if (FMontree && FJournee)
        FJournee->Rafraichit();
    FMontree = true;
}

// ---------------------------------------------------------------- rows

void Tf_Resultats::LibererLignes()
{
    // Deletes each row's widgets; Date and Info are null on rows without them, and deleting null
    // does nothing. The widgets carry their own callbacks, so those go with them.
    for (TControlesLigne& l : FLignes) {
        delete l.Date;
        for (int c = 0; c < 2; ++c) {
            delete l.Cadre[c];
            delete l.Score[c];
        }
        delete l.Separateur;
        delete l.Info;
    }
    FLignes.clear();
}

// Every team name of the current championship, used to size the frames. Empty without a season or
// a championship.
std::vector<std::string> Tf_Resultats::NomsEquipes() const
{
    std::vector<std::string> noms;
    const TDonneesChampionnat* c = FJournee ? FJournee->GetChampionnat() : nullptr;
    if (Saison != nullptr && c != nullptr)
        for (int p = 0; p < c->GetNbEquipe(); ++p)
            noms.push_back(Saison->GetNomEquipeChamp(p));
    return noms;
}

// Example: text 60 wide with a frame of 1 gives 60 + 2 x 3 + 4 = 70. Anything under 66 is raised
// to 66.
int Tf_Resultats::LargeurDate(const QLineEdit& edition)
{
    // The widest date the mask takes, inside the frame and Qt's two-pixel margins.
    QStyleOptionFrame option;
    option.initFrom(&edition);
    const int cadre = edition.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edition);
    const int texte = edition.fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000"));
    return std::max(66, texte + 2 * (cadre + 2) + 4);
}

// i must be the row's index in the model and also the next index in FLignes, because the row is
// pushed at the back and every callback reads FLignes[i]. SurLigneAjoutee passes NbLignes() for
// that reason.
void Tf_Resultats::AjouteControlesLigne(int i)
{
    const TLigneResultat* ligne = FJournee->GetLigne(i);
    if (!ligne)
        return;
    TControlesLigne l;
    QWidget* contenu = Contenu();
    // When the model allows it, each frame is both a drag source and a drop target.
    const bool glisse = FJournee->GlissementPermis();
    if (ligne->AvecDate) {
        l.Date = new QLineEdit(contenu);
        l.Date->setInputMask("00/00/0000; ");
        l.Date->setFixedWidth(LargeurDate(*l.Date));
        // textEdited fires on typing only, not on setText; FEnAffichage covers the remaining
        // cases.
        connect(l.Date, &QLineEdit::textEdited, this, [this, i] {
            if (!FEnAffichage)
                FJournee->SetDate(i, FLignes[i].Date->displayText().toStdString());
        });
        connect(l.Date, &QLineEdit::returnPressed, this, [this, i] { DateMatchExit(i); });
        // Return in the box and a real leave of it both lead to DateMatchExit.
        TDateGardee::Sur(*l.Date, [this, i] { DateMatchExit(i); });
    }
    for (int c = 0; c < 2; ++c) {
        auto* cadre = new TCadreResultat(contenu);
        // A row added later may bring a team added to the cup with a longer name.
        if (c == 0) {
            const int largeur = LargeurCadrePour(*cadre, NomsEquipes(), 120);
            // Row 0 resets the width, and later rows can only widen it. Frames built earlier keep
            // their size until PlaceLignes resizes them all to FLargeurCadre.
            FLargeurCadre = i == 0 ? largeur : std::max(FLargeurCadre, largeur);
        }
        // Both sides take the width measured for side 0.
        cadre->resize(FLargeurCadre, 25);
        cadre->SetDrag(glisse);
        cadre->setAcceptDrops(glisse);
        cadre->OnDblClick = [this, i, c] { CadreDblClick(i, c); };
        cadre->OnMenu = [this, i, c](QPoint p) { CadreMouseDown(i, c, p); };
        cadre->OnDepot = [this, i, c](QObject* source) { CadreDragDrop(i, c, source); };
        l.Cadre[c] = cadre;

        auto* score = new TEditRond(contenu);
        score->SetMaxlength(3);
        score->SetTabStop(true);
        // On a row whose score cannot be edited, every key is cleared before it reaches the box.
        score->OnKeyPress = [this, i](QString& touche) {
            if (!FJournee->ScoreEditable(i))
                touche.clear();
        };
        score->OnChange = [this, i, c] {
            if (!FEnAffichage)
                FJournee->SetScore(i, c, FLignes[i].Score[c]->Text());
        };
        score->OnExit = [this, i, c] { ScoreExit(i, c); };
        l.Score[c] = score;
    }
    l.Separateur = LabelJaune(contenu, "-");
    l.Separateur->adjustSize();
    if (ligne->AvecInfo) {
        l.Info = LabelJaune(contenu, "");
        l.Info->setMinimumWidth(150);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{l.Date, l.Cadre[0], l.Cadre[1], l.Score[0], l.Score[1], l.Separateur, l.Info})
        if (w) {
            // The widgets are only parked here; Place gives them their real positions.
            w->move(1, 1);
            w->show();
        }
    FLignes.push_back(l);
    // Scores in row order first, then the dates.
    QWidget* precedent = nullptr;
    // The whole tab order is rebuilt on every added row. Example with two dated rows: home and
    // away score of row 0, then of row 1, then the date of row 0, then of row 1.
    for (const TControlesLigne& x : FLignes)
        for (QWidget* w : {static_cast<QWidget*>(x.Score[0]), static_cast<QWidget*>(x.Score[1])}) {
            if (precedent)
                setTabOrder(precedent, w);
            precedent = w;
        }
    for (const TControlesLigne& x : FLignes)
        if (x.Date) {
            if (precedent)
                setTabOrder(precedent, x.Date);
            precedent = x.Date;
        }
}

void Tf_Resultats::ConstruitLignes()
{
    // Every widget is rebuilt from scratch, for all of the model's rows.
    LibererLignes();
    for (int i = 0; i < FJournee->NbLignes(); ++i)
        AjouteControlesLigne(i);
    // Only with manual placement can a team be dragged from the list or dropped back on it.
    const bool manuel = FJournee->PlacementManuel();
    l_Equipe->SetCanDrag(manuel);
    l_Equipe->setAcceptDrops(manuel);
    // The team list's width follows what the new rows ask.
    PlaceZones();
    Place(true);
}

void Tf_Resultats::FondMatchresize()
{
    Place(false);
}

void Tf_Resultats::resizeEvent(QResizeEvent* event)
{
    TFootForm::resizeEvent(event);
    PlaceZones();
}

// Example at width 640 with a 214-pixel slider and three 150-pixel buttons: the date zone starts
// at 242 and the buttons at 372. 372 + 480 + 8 - 10 = 850 is more than 640, so the bar grows to
// 105 and the buttons go on a second row at y 60, at x 162, 322 and 482, the last ending 8 pixels
// from the edge.
void Tf_Resultats::PlaceZones()
{
    // The bar below: the day's title over its track bar and the day date on
    // the left, the buttons on the right; when the page is too narrow for
    // both, the buttons take a second row rather than lie over the track bar.
    constexpr int Marge = 8, Ecart = 10, HauteurLigne = 31;
    int gauche = Marge;
    if (!Label1->isHidden()) {
        Label1->setGeometry(Marge, 4, std::max(TrackBar1->width(), Label1->sizeHint().width()), 18);
        TrackBar1->move(Marge, 26);
        gauche = std::max(Label1->geometry().right(), TrackBar1->geometry().right()) + 1 + 2 * Ecart;
    }
    Label143->setGeometry(gauche, 4, std::max(110, Label143->sizeHint().width()), 18);
    bde_DateJour->setGeometry(gauche, 26, 110, 24);
    if (!Label143->isHidden())
        gauche = std::max(Label143->geometry().right(), bde_DateJour->geometry().right()) + 1 + 2 * Ecart;

    std::vector<TBoutonCopie*> boutons;
    for (TBoutonCopie* b : {b_Completer, b_Verification, BoutonCopie1})
        if (!b->isHidden())
            boutons.push_back(b);
    int largeurBoutons = 0;
    for (TBoutonCopie* b : boutons)
        largeurBoutons += b->width() + Ecart;
    const bool uneLigne = gauche + largeurBoutons + Marge - Ecart <= width();
    const int hauteurBarre = uneLigne ? HauteurBarre : HauteurBarre + HauteurLigne + Ecart;
    int x = width() - Marge - largeurBoutons + Ecart;
    const int y = uneLigne ? 16 : HauteurBarre - 4;
    for (TBoutonCopie* b : boutons) {
        // No button starts left of the margin, even on a page narrower than the buttons.
        b->move(std::max(x, Marge), y);
        x += b->width() + Ecart;
    }

    // The page's own areas: the rows, the team list on the right, the bar below.
    const int haut = std::max(0, height() - hauteurBarre);
    // The list is sized for the height of the rows' area, not the whole page.
    const int liste = LargeurListeEquipes(haut);
    FondMatch->setGeometry(0, 0, std::max(0, width() - liste), haut);
    l_Equipe->setGeometry(std::max(0, width() - liste), 0, liste, haut);
    FondCopie2->setGeometry(0, haut, width(), hauteurBarre);
}

// The width PlaceLignes needs to use its usual gaps. Example without dates, 120-pixel frames,
// outside creation: 10 + 240 + 100 + 5 = 355. With a 70-pixel date during creation: 70 + 44 + 240
// + 90 + 5 = 449. Without rows it is 0.
int Tf_Resultats::LargeurLigne(bool creation) const
{
    if (FLignes.empty())
        return 0;
    // The rows as laid out below when the room is there: their left edge at
    // five pixels at least, as much on the right.
    const int date = FLignes[0].Date ? FLignes[0].Date->width() : 0;
    const int milieu = creation ? 90 : 100;
    if (!FLignes[0].Date)
        return 10 + 2 * FLargeurCadre + milieu + 5;
    return date + (creation ? 44 : 14) + 2 * FLargeurCadre + milieu + 5;
}

int Tf_Resultats::LargeurListeEquipes(int hauteur) const
{
    // The list keeps its width while the rows have room beside it; else it
    // gives the rows what its teams do not need.
    const int bords = 2 * FondMatch->ScrollLeft();
    // A list with no teams keeps 20 pixels. Otherwise it gets its widest name, its frame and 8
    // pixels, plus the scroll bar's width when its items overflow the height, always kept between
    // 20 and 150.
    if (width() - LargeurListe >= LargeurLigne(false) + bords)
        return LargeurListe;
    if (l_Equipe->Nb() == 0)
        return LargeurListeVide;
    const QFontMetrics mesure(l_Equipe->font());
    int texte = 0;
    for (int i = 0; i < l_Equipe->Nb(); ++i)
        texte = std::max(texte, mesure.horizontalAdvance(QString::fromStdString(l_Equipe->Texte(i))));
    int largeur = texte + 2 * l_Equipe->frameWidth() + 8;
    if (l_Equipe->Nb() * l_Equipe->ItemHeight() > hauteur - 2 * l_Equipe->frameWidth())
        largeur += l_Equipe->verticalScrollBar()->sizeHint().width();
    return std::clamp(largeur, LargeurListeVide, LargeurListe);
}

void Tf_Resultats::Place(bool creation)
{
    // The first pass uses the width without the vertical bar. If that leaves the content taller
    // than the view, the rows are laid out again narrower by the bar's width, because the bar then
    // takes that room.
    const int largeurVue = FondMatch->width() - 2 * FondMatch->ScrollLeft();
    PlaceLignes(creation, largeurVue);
    // Rows that reach below the view bring the vertical bar, which takes its width from them.
    const int hauteurVue = FondMatch->height() - 2 * FondMatch->ScrollTop();
    if (FondMatch->HauteurContenu() > hauteurVue && FondMatch->ScrollVertical())
        PlaceLignes(creation, largeurVue - FondMatch->MyScrollv()->sizeHint().width());
    FondMatch->MiseAJourScroll();
}

void Tf_Resultats::PlaceLignes(bool creation, int largeurVue)
{
    const int r = NbLignes();
    if (r == 0 || !FJournee)
        return;
    // The row is too wide for the view, so it switches to the tight layout, which also places the
    // final captions.
    if (LargeurLigne(creation) > largeurVue) {
        PlaceLignesSerrees(largeurVue);
        PlaceTitresFinales();
        return;
    }
    // Frames come back to their full width after a tight layout has narrowed them.
    for (const TControlesLigne& l : FLignes)
        for (TCadreResultat* c : l.Cadre)
            c->resize(FLargeurCadre, c->height());
    const int h = FondMatch->height();
    const int w = FondMatch->width();
    // Example: height 380 and 10 rows leave 380 - 300 - 20 = 60, which is more than 40, so the gap
    // is 6 and the rows are 36 apart, the first at 8. When the space left is too small, the gap
    // falls back to 5 and the panel scrolls.
    const int gap = h - 30 * r - 20 > 4 * r ? (h - 30 * r - 20) / r : 5;
    const int pas = gap + 30;
    const int y0 = HautPremiereLigne(gap);
    // Frames and date edits as wide as the real names and dates ask, never
    // narrower than 120 and 66; the row keeps its gaps around them.
    const int cadre = FLignes[0].Cadre[0]->width();
    const int date = FLignes[0].Date ? FLignes[0].Date->width() : 0;
    int x;
    if (!FLignes[0].Date) {
        // Without dates, the block of two frames plus 120 is centred. Example: width 500 and
        // 120-pixel frames give (500 - 360) / 2 = 70. At 20 or less, x is 10.
        x = w - (2 * cadre + 120);
        x = x <= 20 ? 10 : x / 2;
    } else {
        const int mini = date + (creation ? 44 : 14);
        x = w - (2 * cadre + 220);
        // With dates, x keeps room for the date box on its left.
        x = x <= 2 * mini ? mini : x / 2;
    }
    for (int i = 0; i < r; ++i) {
        const TControlesLigne& l = FLignes[i];
        const int t = pas * i + y0;
        if (l.Date)
            l.Date->move(x - date - (creation ? 39 : 9), t - HausseLigne);
        l.Cadre[0]->move(x, t - HausseLigne);
        l.Cadre[1]->move(x + cadre + (creation ? 90 : 100), t - HausseLigne);
        l.Score[0]->move(x + cadre + 15, t - HausseLigne);
        l.Score[1]->move(x + cadre + 60, t - HausseLigne);
        l.Separateur->move(x + cadre + 48, t);
        if (l.Info)
            l.Info->move(x + cadre, t + (creation ? 22 : 28));
    }
    // Outside creation the captions are placed only when the model shows the finals.
    if (FJournee->FinalesVisibles() || creation)
        PlaceTitresFinales();
}

// Example with a 300-pixel view, no dates, 22-pixel scores, a 6-pixel separator and 120-pixel
// frames: fixe is 60 and reste is 232, so frames of 116 and gaps of 4. The row is 294 wide at x 3.
void Tf_Resultats::PlaceLignesSerrees(int largeurVue)
{
    // Too narrow for the usual gaps: the row closes them, then its frames
    // take what is left, their names shortened with the whole in the tooltip.
    const int r = NbLignes();
    const int h = FondMatch->height();
    const int gap = h - 30 * r - 20 > 4 * r ? (h - 30 * r - 20) / r : 5;
    const int pas = gap + 30;
    const int y0 = HautPremiereLigne(gap);
    const TControlesLigne& l0 = FLignes[0];
    const int date = l0.Date ? l0.Date->width() : 0;
    const int rond = l0.Score[0]->width();
    const int separateur = l0.Separateur->width();
    // The gaps beside the date and the scores; the separator keeps its two pixels.
    const int nbEcarts = l0.Date ? 3 : 2;
    const int fixe = 2 * MargeSerree + date + 2 * rond + separateur + 4;
    const int reste = largeurVue - fixe - nbEcarts * EcartSerre;
    // Frames stay between 40 and FLargeurCadre. Width left over beyond two full frames widens the
    // gaps, up to 15 each.
    const int cadre = std::clamp(reste / 2, LargeurCadreMini, FLargeurCadre);
    const int ecart = std::min(EcartLarge, EcartSerre + std::max(0, reste - 2 * cadre) / nbEcarts);
    const int largeur = fixe - 2 * MargeSerree + nbEcarts * ecart + 2 * cadre;
    // The row is centred, but never starts left of the tight margin.
    const int x0 = std::max(MargeSerree, (largeurVue - largeur) / 2);
    const int droite = x0 + largeur;
    for (int i = 0; i < r; ++i) {
        const TControlesLigne& l = FLignes[i];
        const int t = pas * i + y0 - HausseLigne;
        int x = x0;
        if (l.Date) {
            l.Date->move(x, t);
            x += date + ecart;
        }
        l.Cadre[0]->setGeometry(x, t, cadre, l.Cadre[0]->height());
        x += cadre + ecart;
        l.Score[0]->move(x, t);
        x += rond + 2;
        l.Separateur->move(x, t + HausseLigne);
        x += separateur + 2;
        l.Score[1]->move(x, t);
        x += rond + ecart;
        l.Cadre[1]->setGeometry(x, t, cadre, l.Cadre[1]->height());
        if (l.Info)
            l.Info->move(std::max(x0, std::min(l.Cadre[0]->geometry().right() + 1, droite - l.Info->width())), t + 33);
    }
}

void Tf_Resultats::PlaceTitresFinales()
{
    const int r = NbLignes();
    // The captions appear only for a day of exactly two rows that the model marks as finals. Row 0
    // gets the final and row 1 the third-place match, each centred on its separator and 20 pixels
    // above its frames.
    if (r == 2 && FJournee->FinalesVisibles()) {
        const QLabel* separateurs[2] = {FLignes[0].Separateur, FLignes[1].Separateur};
        QLabel* titres[2] = {l_Finale, l_PetiteFinale};
        for (int k = 0; k < 2; ++k) {
            titres[k]->adjustSize();
            titres[k]->move(separateurs[k]->x() - titres[k]->width() / 2 + 2, FLignes[k].Cadre[0]->y() - 20);
            titres[k]->show();
            titres[k]->raise();
        }
    } else {
        l_Finale->hide();
        l_PetiteFinale->hide();
    }
}

void Tf_Resultats::ColorerLigne(int i)
{
    const TLigneResultat* ligne = FJournee->GetLigne(i);
    if (!ligne || i >= NbLignes())
        return;
    // Special rows take the red models. Other rows alternate by index: even rows blue, odd rows
    // orange.
    const bool rouge = ligne->Speciale();
    const char* cadre = rouge ? "BoutonCreuxRouge" : i % 2 == 0 ? "BoutonCreuxBleu" : "BoutonCreuxOrange";
    const char* rond = rouge ? "RondCreuxRouge" : i % 2 == 0 ? "RondCreuxBleu" : "RondCreuxOrange";
    for (int c = 0; c < 2; ++c) {
        FLignes[i].Cadre[c]->SetModele(Modele(cadre));
        FLignes[i].Score[c]->SetModele(Modele(rond));
    }
}

void Tf_Resultats::AfficheLigne(int i)
{
    const TLigneResultat* ligne = FJournee->GetLigne(i);
    if (!ligne || i >= NbLignes())
        return;
    TControlesLigne& l = FLignes[i];
    if (l.Date)
        l.Date->setText(QString::fromStdString(ligne->Date));
    for (int c = 0; c < 2; ++c) {
        l.Cadre[c]->SetText(ligne->Equipe[c]);
        const int id = FJournee->IdEquipe(ligne->Equipe[c]);
        // A name the model gives no id for is numbered 0.
        l.Cadre[c]->SetNumero(static_cast<uint16_t>(id < 0 ? 0 : id));
        l.Score[c]->SetText(ligne->Score[c]);
    }
    if (l.Info) {
        l.Info->setText(QString::fromStdString(ligne->Info));
        l.Info->adjustSize();
    }
    ColorerLigne(i);
}

void Tf_Resultats::Affiche()
{
    // The whole refresh runs under FEnAffichage, so writing texts, the date and the slider value
    // never reaches the model as an edit.
    FEnAffichage = true;
    for (int i = 0; i < NbLignes(); ++i)
        AfficheLigne(i);
    l_Equipe->Vide();
    for (const std::string& nom : FJournee->GetEquipesLibres())
        l_Equipe->Ajoute(nom);
    const bool titre = FJournee->TitreVisible();
    Label1->setVisible(titre);
    TrackBar1->setVisible(titre);
    b_Completer->setVisible(titre);
    const bool date = FJournee->DateJourVisible();
    Label143->setVisible(date);
    bde_DateJour->setVisible(date);
    // A date whose day is 0 leaves the picker as it was.
    if (JourDateMatch(FJournee->GetDatePicker()) != 0)
        bde_DateJour->setDate(VersQDate(FJournee->GetDatePicker()));
    if (Saison)
        Label1->setText(QString::fromStdString(GetTitreJournee(*Saison)));
    TrackBar1->setValue(std::max(1, FJournee->PositionPiste()));
    FEnAffichage = false;
    // The visibilities set above change what the bar holds, so the zones are placed again.
    PlaceZones();
}

// ---------------------------------------------------------------- handlers

void Tf_Resultats::TrackBar1Change()
{
    if (FEnAffichage || !FJournee)
        return;
    FJournee->ChangeJournee(TrackBar1->value());
}

void Tf_Resultats::bde_DateJourChange()
{
    if (FEnAffichage || !FJournee)
        return;
    // In by-date mode the picker changes the day.
    FJournee->ChangeDateJour(VersDateMatch(bde_DateJour->date()));
}

void Tf_Resultats::e_DateJourExit()
{
    if (FEnAffichage || !FJournee)
        return;
    FJournee->SortieDateJour(VersDateMatch(bde_DateJour->date()));
}

void Tf_Resultats::l_EquipeDblClick()
{
    // A double click with no valid selection is ignored.
    const int i = l_Equipe->ItemIndex();
    if (FJournee && i >= 0 && i < l_Equipe->Nb())
        FJournee->PlaceEquipe(l_Equipe->Texte(i));
}

void Tf_Resultats::BoutonCopie1Click()
{
    if (FJournee)
        FJournee->EffaceJourneeSiConfirme();
}

void Tf_Resultats::mi_AjoutEquipeClick()
{
    if (!FJournee)
        return;
    Tf_AjoutEquipeCoupe dialogue(this);
    dialogue.Saison = Saison;
    dialogue.Presentes = FJournee->EquipesPresentes();
    dialogue.Candidats = FJournee->CandidatsCoupe();
    if (Dialogues().ExecuteModal(dialogue) == QDialog::Accepted)
        FJournee->AjouteEquipesCoupe(dialogue.Choisies);
}

void Tf_Resultats::CadreMouseDown(int ligne, int /*cote*/, QPoint global)
{
    const TLigneResultat* l = FJournee ? FJournee->GetLigne(ligne) : nullptr;
    if (!l)
        return;
    // The row is remembered for the menu choice, which comes later, after popup returns.
    FLigneMenu = ligne;
    (l->TypeResultat == TLigneResultat::Forfait     ? mi_Forfait
     : l->TypeResultat == TLigneResultat::TapisVert ? mi_TapisVert
                                                    : mi_MatchNormal)
        ->setChecked(true);
    // The menu only opens while the page is visible.
    if (isVisible())
        pm_Forfait->popup(global);
}

void Tf_Resultats::mi_ForfaitClick()
{
    if (FJournee)
        FJournee->Forfait(FLigneMenu);
}

void Tf_Resultats::mi_TapisVertClick()
{
    if (FJournee)
        FJournee->TapisVert(FLigneMenu);
}

void Tf_Resultats::mi_MatchNormalClick()
{
    if (FJournee)
        FJournee->MatchNormal(FLigneMenu);
}

void Tf_Resultats::CadreDblClick(int ligne, int cote)
{
    if (FJournee)
        FJournee->RendEquipe(ligne, cote);
}

void Tf_Resultats::CadreDragDrop(int ligne, int cote, QObject* source)
{
    if (!FJournee)
        return;
    // A drop from the list places the list's selected team in this slot. A drop from a row frame
    // swaps the two slots, the source frame being found by scanning every row.
    if (source == l_Equipe) {
        const int i = l_Equipe->ItemIndex();
        if (i >= 0 && i < l_Equipe->Nb())
            FJournee->DeposeEquipe(l_Equipe->Texte(i), ligne, cote);
        return;
    }
    for (int i = 0; i < NbLignes(); ++i)
        for (int c = 0; c < 2; ++c)
            if (FLignes[i].Cadre[c] == source)
                FJournee->EchangeEquipes(i, c, ligne, cote);
}

void Tf_Resultats::l_EquipeDragDrop(QObject* source)
{
    if (!FJournee)
        return;
    // A row frame dropped on the list gives its team back to the list.
    for (int i = 0; i < NbLignes(); ++i)
        for (int c = 0; c < 2; ++c)
            if (FLignes[i].Cadre[c] == source)
                FJournee->RendEquipeDeposee(i, c);
}

void Tf_Resultats::DateMatchExit(int ligne)
{
    if (!FJournee || FEnAffichage || ligne >= NbLignes() || !FLignes[ligne].Date)
        return;
    // A date that does not exist keeps the user on its box, to type another.
    if (!FJournee->SortieDate(ligne, FLignes[ligne].Date->displayText().toStdString()) && ligne < NbLignes() &&
        FLignes[ligne].Date) {
        FLignes[ligne].Date->setFocus(Qt::OtherFocusReason);
        FLignes[ligne].Date->selectAll();
    }
}

void Tf_Resultats::ScoreExit(int ligne, int cote)
{
    if (FJournee && !FEnAffichage)
        FJournee->SortieScore(ligne, cote);
}

// ---------------------------------------------------------------- commands

// ---------------------------------------------------------------- printing and HTML

void Tf_Resultats::Imprime()
{
    // Pending typing is validated first. Nothing is printed without a season and a championship,
    // or when BeginDoc fails.
    ValideSaisieEnCours();
    const TDonneesChampionnat* champ = FJournee->GetChampionnat();
    if (Saison == nullptr || champ == nullptr)
        return;
    TImprimante& imprimante = ::Imprimante();
    imprimante.SetOrientation(TImprimante::TOrientation::Portrait);
    if (!imprimante.BeginDoc())
        return;
    {
        // Every page carries the document's title above the day.
        const int titre = imprimante.ImprimeTitre();
        QPainter& p = *imprimante.Canvas();
        p.save();
        p.translate(0, titre);
        // The canvas lets go of the printer's painter before the document ends.
        TPapierQt papier(p, QRect(0, 0, imprimante.PageWidth(), imprimante.PageHeight() - titre),
                         imprimante.Resolution(), font(), PointsImpressionRapport);
        // The day is drawn below the title. The callback given to Dessine starts each further page
        // and prints its title.
        RapportJournee::Dessine(papier.Canevas, *Saison, *champ, FJournee->GetJournee(), papier.Zone.Height(),
                                [&imprimante] {
                                    imprimante.NewPage();
                                    imprimante.ImprimeTitre();
                                });
        p.restore();
    }
    imprimante.EndDoc();
}

bool Tf_Resultats::ExporteHtml(const std::string& NomFichier)
{
    // Returns false without a season or a championship. A failed write is reported, and false is
    // returned.
    ValideSaisieEnCours();
    const TDonneesChampionnat* champ = FJournee->GetChampionnat();
    if (Saison == nullptr || champ == nullptr)
        return false;
    const std::string html = RapportJournee::PageHtml(*Saison, *champ, FJournee->GetJournee(), TitreDocument());
    if (EcritHtml(NomFichier, html, true))
        return true;
    SignaleEchecExport(NomFichier);
    return false;
}

std::string Tf_Resultats::JourneeDocument() const
{
    // Empty without a model or a championship.
    return FJournee && FJournee->GetChampionnat() != nullptr ? TexteJournee(FJournee->GetJournee()) : std::string();
}

void Tf_Resultats::ExecuteFonction(const std::string& Nom, const TLignesParam& Params, std::string& Resultat,
                                   const std::string& Args, TSaison* Saison)
{
    // Only the page's two keywords go further; the name is then compared in lowercase ASCII.
    if (!MotDeLaPage({"score", "rapportmatch"}, Nom, Params, Resultat, Args, Saison))
        return;
    const std::string nom = MinusculesAscii(Nom);
    const TDonneesChampionnat* champ = ChampionnatParametre(Params, Saison);
    if (champ == nullptr)
        return;
    // The day defaults to the championship's NbJournee when no Journee parameter is given.
    const int jour = LitParametreEntier("Journee", Params, champ->NbJournee);
    // A flag is set when any parameter line equals the word, ignoring ASCII case: a line
    // "montrearbitre" sets Arbitre.
    auto drapeau = [&Params](const char* mot) {
        return std::any_of(Params.begin(), Params.end(),
                           [mot](const std::string& l) { return MinusculesAscii(l) == MinusculesAscii(mot); });
    };
    if (nom == "score") {
        RapportJournee::TParamScore p;
        p.Journee = jour;
        p.NbColonne = LitParametre("NbColonne", Params, p.NbColonne);
        p.CouleurTitre = LitParametre("CouleurTitre", Params, p.CouleurTitre);
        p.FonteTitre = LitParametre("FonteTitre", Params, p.FonteTitre);
        p.CouleurLigne1 = LitParametre("CouleurLigne1", Params, p.CouleurLigne1);
        p.CouleurLigne2 = LitParametre("CouleurLigne2", Params, p.CouleurLigne2);
        p.FonteLigne = LitParametre("FonteLigne", Params, p.FonteLigne);
        p.FormatLigne = LitParametre("FormatLigne", Params, "");
        p.FicheDetail = LitParametre("FicheDetail", Params, "");
        p.ParametreLien = LitParametre("ParametreLien", Params, "");
        p.ExtraExt = LitParametre("#ExtraExt", Params, "");
        Resultat = RapportJournee::Score(*Saison, *champ, p);
        return;
    }
    RapportJournee::TParamRapport p;
    p.Journee = jour;
    p.Match = LitParametreEntier("Match", Params, 1);
    p.CouleurTitre = LitParametre("CouleurTitre", Params, p.CouleurTitre);
    p.FonteTitre = LitParametre("FonteTitre", Params, p.FonteTitre);
    p.CouleurLigne1 = LitParametre("CouleurLigne1", Params, p.CouleurLigne1);
    p.CouleurLigne2 = LitParametre("CouleurLigne2", Params, p.CouleurLigne2);
    p.FonteLigne = LitParametre("FonteLigne", Params, p.FonteLigne);
    p.Affluence = drapeau("MontreAffluence");
    p.Arbitre = drapeau("MontreArbitre");
    p.Stade = drapeau("MontreStade");
    p.Buteur = drapeau("MontreButeur");
    p.Carton = drapeau("MontreCarton");
    p.Effectif = drapeau("MontreEffectif");
    Resultat = RapportJournee::RapportMatch(*Saison, *champ, p);
}

void EnregistrePagesSaisie()
{
    // The static initialiser registers both keywords with GestionFonction once, however often this
    // function is called.
    static const bool motsCles = [] {
        GestionFonction().Ajoute<Tf_Resultats>("Score", CodeFonction::Journee);
        GestionFonction().Ajoute<Tf_Resultats>("RapportMatch", CodeFonction::Match);
        return true;
    }();
    (void)motsCles;
    // On each opening the page takes the season, builds the rows and lays them out.
    EnregistrePage<Tf_Resultats>({Commande::Resultats}, [](Tf_Resultats& page, TPrincipale& principale, int) {
        page.Initialiser(principale.GetSaison());
        page.CreerLignes();
        page.FondMatchresize();
    });
}
