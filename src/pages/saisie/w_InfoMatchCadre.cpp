/*
 * Provides the base of the match entry pages. It holds a header with the team names, the scores
 * and arrows to change match, a team list on each side, and rows of tags built from the sheet's
 * lists into the backgrounds in FondsListes. The page owns a TFeuilleMatch set through SetFeuille.
 * The sheet's SurAffichage calls MontreFeuille, which redraws everything, and the tags, minute
 * boxes, lists and menus send each edit back to the sheet. FEnAffichage is set while the page is
 * being redrawn, so change handlers do not echo values back. Changing the match or the matchday
 * first takes in typed input through PrendSaisie, then selects any value the sheet refused.
 */
#include "pages/saisie/w_InfoMatchCadre.h"

#include "base/oTraducteur.h"
#include "controls/Dessin.h"
#include "controls/EditionFond.h"
#include "controls/RemplitListeJoueurs.h"
#include "model/Championnat.h"
#include "model/Joueurs.h"
#include "model/SaisonFoot.h"
#include "pages/saisie/w_ChoixJournee.h"
#include "platform/Dialogues.h"

#include <QMenu>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int TexteAjouterJoueur = 870;
constexpr int TexteChangeJournee = 152;
constexpr int LargeurEquipe = 125;
constexpr int HautPanneau = 4;
constexpr int HauteurPanneau = 35;
constexpr int TailleScore = 25; // the round skin's side

// A row of tags as built: the tag, then the minute box when the row has one.
// A narrow list takes the room it lacks from the tag, down to a floor.
constexpr int HauteurRangee = 30;
constexpr int LargeurRangee = 140;
constexpr int LargeurRangeeMinute = 155;
constexpr int LargeurRangeeMin = 70;
constexpr int LargeurCarton = 115;
constexpr int XMinute = 118;

const char* const ModelesCarton[3] = {"BoutonCreuxBleu", "BoutonCreuxJaune", "BoutonCreuxRouge"};
const char* const ModelesMinute[3] = {"RondCreuxBleu", "RondCreuxJaune", "RondCreuxRouge"};

} // namespace

// Returns nullptr when no drawing set is loaded. Every caller here passes that result to
// SetModele.
TFondModele* ModeleFeuille(const char* nom)
{
    return Dessin() ? Dessin()->Fond(nom) : nullptr;
}

void PrepareScore(TCadre& score)
{
    TFondModele* rond = ModeleFeuille("RondCreuxBleu");
    score.SetModele(rond);
    // The score frames take the size of the round skin's bitmap, or 25 by 25 when there is no skin
    // or it is empty.
    score.resize(rond && !rond->Bitmap().isNull() ? rond->Bitmap().size() : QSize(TailleScore, TailleScore));
    score.SetReduitPourTenir(true);
}

Tf_InfoMatchCadre::Tf_InfoMatchCadre(QWidget* parent) : TFootForm(parent)
{
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0x2B, 0x4C, 0x9B));
    setPalette(fond);

    // Side 1 is the home list and side 2 the away list. Their events call virtual methods, which
    // subclasses override to handle drops and double-clicks their own way.
    for (int cote = 1; cote <= 2; ++cote) {
        auto* liste = new TListeFeuille(this);
        liste->Cote = cote;
        liste->SetItemHeight(13);
        liste->OnDblClick = [this, cote] { ListeDblClick(cote); };
        liste->OnAccepte = [this, cote](QObject* source) { return ListeAccepte(cote, source); };
        liste->OnDepot = [this, cote](QObject* source) { return ListeDepot(cote, source); };
        liste->OnMenu = [this, cote](QPoint p) {
            if (isVisible())
                (cote == 1 ? Popupajout : Popupajout2)->popup(p);
        };
        (cote == 1 ? l_EquipeDomicile : l_EquipeExterieur) = liste;
    }

    Panel1 = new TFondCopie(this);
    Panel1->SetModele(ModeleFeuille("FondToutBleu"));
    Panel1->resize(345, HauteurPanneau);
    c_EqDomicile = new TCadre(Panel1);
    c_ScDomicile = new TCadre(Panel1);
    c_ScExterieur = new TCadre(Panel1);
    c_EqExterieur = new TCadre(Panel1);
    // These positions assume team frames 120 wide. DisposeEntete recomputes them from the longest
    // team name.
    c_EqDomicile->setGeometry(5, 5, 120, 25);
    c_ScDomicile->move(133, 5);
    c_ScExterieur->move(167, 5);
    c_EqExterieur->setGeometry(200, 5, 120, 25);
    for (TCadre* c : {c_EqDomicile, c_EqExterieur})
        c->SetModele(ModeleFeuille("BoutonCreuxBleu"));
    for (TCadre* c : {c_ScDomicile, c_ScExterieur})
        PrepareScore(*c);
    UpDown1 = new QWidget(Panel1);
    UpDown1->setGeometry(325, 3, 16, 29);
    UpDown1->setToolTip("Changer de match");
    UpDown1Haut = new QToolButton(UpDown1);
    UpDown1Bas = new QToolButton(UpDown1);
    UpDown1Haut->setArrowType(Qt::UpArrow);
    UpDown1Bas->setArrowType(Qt::DownArrow);
    UpDown1Haut->setGeometry(0, 0, 16, 14);
    UpDown1Bas->setGeometry(0, 15, 16, 14);
    connect(UpDown1Haut, &QToolButton::clicked, this, [this] { UpDown1Click(1); });
    connect(UpDown1Bas, &QToolButton::clicked, this, [this] { UpDown1Click(-1); });

    pm_ListeMatch = new QMenu(this);
    connect(pm_ListeMatch, &QMenu::triggered, this, [this](QAction* a) { MenuMatchClick(a); });
    Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The match menu is rebuilt from the sheet each time it is requested, so it always lists the
    // current matchday.
    connect(Panel1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        pm_ListeMatchPopup();
        pm_ListeMatch->popup(Panel1->mapToGlobal(p));
    });

    Popupajout = new QMenu(this);
    mi_AjouterJoueur1 = Popupajout->addAction("Ajouter un joueur");
    Popupajout2 = new QMenu(this);
    mi_AjouterJoueur2 = Popupajout2->addAction("Ajouter un joueur");
    connect(mi_AjouterJoueur1, &QAction::triggered, this, [this] { AjouteJoueur(1); });
    connect(mi_AjouterJoueur2, &QAction::triggered, this, [this] { AjouteJoueur(2); });

    pm_TypeBut = new QMenu(this);
    mi_Penalty = pm_TypeBut->addAction("Penalty");
    mi_Coupfranc = pm_TypeBut->addAction("Coup-franc");
    mi_Aucun = pm_TypeBut->addAction("Aucun");
    for (QAction* a : {mi_Penalty, mi_Coupfranc, mi_Aucun})
        a->setCheckable(true);
    resize(640, 440);
}

Tf_InfoMatchCadre::~Tf_InfoMatchCadre()
{
    // The display callback is removed first, so that Quitte cannot ask a page that is being
    // destroyed to redraw. Quitte only runs when a season is set.
    if (FFeuille) {
        // The view goes first: only the season may still hear of the write.
        FFeuille->SurAffichage = nullptr;
        if (Saison)
            FFeuille->Quitte();
    }
}

// The previous sheet is destroyed when the unique_ptr is replaced. The argument must not be null,
// because its callbacks are set right away.
void Tf_InfoMatchCadre::SetFeuille(std::unique_ptr<TFeuilleMatch> feuille)
{
    FFeuille = std::move(feuille);
    FFeuille->OnModification = [this] { Modifie(); };
    FFeuille->SurAffichage = [this] { MontreFeuille(); };
}

void Tf_InfoMatchCadre::SetFichePrincipale(TPrincipale* principale)
{
    Principale = principale;
}

void Tf_InfoMatchCadre::Enregistre(bool libereListes)
{
    if (FFeuille)
        FFeuille->Enregistre(libereListes);
}

void Tf_InfoMatchCadre::Affiche()
{
    if (FFeuille)
        FFeuille->Affiche();
}

bool Tf_InfoMatchCadre::AjusteMatchCourant()
{
    return FFeuille && FFeuille->AjusteMatchCourant();
}

// The sheet validates its pending values first. FinSaisies then ends typing in the page's boxes.
void Tf_InfoMatchCadre::ValideSaisieEnCours()
{
    if (FFeuille)
        FFeuille->ValideSaisieEnCours();
    FinSaisies();
}

// With no sheet the page can always be left. A refusal selects the box to correct and keeps the
// page open.
bool Tf_InfoMatchCadre::PeutEtreQuittee()
{
    if (!FFeuille || FFeuille->PeutQuitterMatch())
        return true;
    MontreRefus();
    return false;
}

bool Tf_InfoMatchCadre::MontreRefus()
{
    // Rows are tried list by list and line by line. Only rows that have a minute box can show a
    // refusal.
    for (int l = 1; FFeuille && l <= static_cast<int>(FMinutes.size()); ++l)
        for (int i = 0; i < static_cast<int>(FMinutes[l - 1].size()); ++i)
            if (TEditRond* minute = Minute(l, i); minute && !FFeuille->RefusLigne(l, i).empty()) {
                minute->SelectionneTexte();
                return true;
            }
    return false;
}

std::string Tf_InfoMatchCadre::SaisieRefusee() const
{
    return FFeuille ? FFeuille->SaisieRefusee() : std::string();
}

void Tf_InfoMatchCadre::showEvent(QShowEvent* event)
{
    TFootForm::showEvent(event);
    // Shown again after being kept hidden: what it shows may be old. A show
    // the window system sends (the window restored, another workspace) is
    // no return to the page: what it shows stands.
    if (FMontree && !event->spontaneous() && FFeuille)
        FFeuille->Rafraichit();
    FMontree = true;
}

void Tf_InfoMatchCadre::resizeEvent(QResizeEvent* event)
{
    TFootForm::resizeEvent(event);
    fc_InfoMatchResize();
}

void Tf_InfoMatchCadre::fc_InfoMatchResize()
{
    // Example at 440 pixels high: each list is 440-4-35-8 = 393 high and starts at y 43. The away
    // list ends 4 pixels from the right edge.
    const int hauteur = std::max(60, height() - HautPanneau - HauteurPanneau - 8);
    l_EquipeDomicile->setGeometry(4, HautPanneau + HauteurPanneau + 4, LargeurEquipe, hauteur);
    l_EquipeExterieur->setGeometry(width() - 129, HautPanneau + HauteurPanneau + 4, LargeurEquipe, hauteur);
    Panel1->move((width() - Panel1->width()) / 2, HautPanneau);
}

// ---------------------------------------------------------------- display

void Tf_InfoMatchCadre::AfficheListe(int cote, bool seulsLibres)
{
    TListeFeuille* boite = Equipe(cote);
    // A side with no team on the sheet gets an emptied list.
    const TListeJoueur* liste = FFeuille ? FFeuille->GetEquipe(cote) : nullptr;
    // The player the user picked stays picked when the box is refilled.
    uint16_t choisi = 0;
    std::string nom;
    const bool selection = boite->Selection(choisi, nom);
    if (liste)
        RemplitListeJoueurs(*liste, *boite, false, seulsLibres);
    else
        boite->Vide();
    if (selection)
        boite->SelectionneJoueur(choisi);
}

// Example: with a widest name of 120 pixels, the scores move to 133 and 167, the away frame to
// 200, the arrows to 325, and the panel is 345 wide. These are the values the constructor uses.
void Tf_InfoMatchCadre::DisposeEntete()
{
    // The team frames take the widest name of the championship, so that the
    // header keeps its size from one match to the next.
    std::vector<std::string> noms{c_EqDomicile->Text(), c_EqExterieur->Text()};
    if (const TDonneesChampionnat* c = Saison ? Saison->GetChampCourant() : nullptr)
        for (int p = 0; p < c->GetNbEquipe(); ++p)
            noms.push_back(Saison->GetNomEquipeChamp(p));
    const int cadre = LargeurCadrePour(*c_EqDomicile, noms, 120);
    c_EqDomicile->setGeometry(5, 5, cadre, 25);
    c_ScDomicile->move(cadre + 13, 5);
    c_ScExterieur->move(cadre + 47, 5);
    c_EqExterieur->setGeometry(cadre + 80, 5, cadre, 25);
    UpDown1->move(2 * cadre + 85, 3);
    Panel1->resize(2 * cadre + 105, HauteurPanneau);
    fc_InfoMatchResize();
}

void Tf_InfoMatchCadre::MontreFeuille()
{
    FEnAffichage = true;
    const TFeuilleMatch& f = *FFeuille;
    // The names are written before DisposeEntete, so the width it computes includes the teams of
    // the shown match.
    c_EqDomicile->SetText(f.GetNomEquipe(1));
    c_EqExterieur->SetText(f.GetNomEquipe(2));
    DisposeEntete();
    c_ScDomicile->SetText(f.GetScore(1));
    c_ScExterieur->SetText(f.GetScore(2));
    AfficheListe(1, SeulsLibres());
    AfficheListe(2, SeulsLibres());
    ConstruitCartons();
    FEnAffichage = false;
    // The minute box of the row a double-click filled takes the focus.
    TEtatFeuilles& etat = EtatFeuilles();
    // The focus request is cleared after one use, so later redraws leave the focus where it is.
    if (etat.FocusListe != 0) {
        if (TEditRond* minute = Minute(etat.FocusListe, etat.FocusLigne))
            minute->setFocus();
        etat.FocusListe = 0;
    }
}

// The list number is 1-based and the line number is 0-based. Out of range returns nullptr, and so
// does a row with no minute box (in Minute).
TCarton* Tf_InfoMatchCadre::Carton(int liste, int ligne) const
{
    if (liste < 1 || liste > static_cast<int>(FCartons.size()))
        return nullptr;
    const auto& l = FCartons[liste - 1];
    return ligne >= 0 && ligne < static_cast<int>(l.size()) ? l[ligne] : nullptr;
}

TEditRond* Tf_InfoMatchCadre::Minute(int liste, int ligne) const
{
    if (liste < 1 || liste > static_cast<int>(FMinutes.size()))
        return nullptr;
    const auto& l = FMinutes[liste - 1];
    return ligne >= 0 && ligne < static_cast<int>(l.size()) ? l[ligne] : nullptr;
}

void Tf_InfoMatchCadre::ConstruitCartons()
{
    // The previous rows are hidden and moved into FAnciennes, and the old FAnciennes is emptied.
    // The row tables are then rebuilt from the sheet, one per background.
    FAnciennes.clear();
    for (auto& rangees : FRangees)
        for (QWidget* r : rangees) {
            r->hide();
            FAnciennes.emplace_back(r);
        }
    const int n = static_cast<int>(FondsListes.size());
    FRangees.assign(n, {});
    FCartons.assign(n, {});
    FMinutes.assign(n, {});
    for (int k = 0; k < n; ++k) {
        const TListeCartons* liste = FFeuille->GetListe(k + 1);
        if (!liste)
            continue;
        QWidget* contenu = FondsListes[k]->Contenu();
        // Look values outside 0..2 are clamped, so they always index one of the three skins.
        const int look = std::clamp(liste->Look, 0, 2);
        for (int i = 0; i < liste->Nombre(); ++i) {
            const TEtatCarton& etat = liste->Lignes[i];
            auto* rangee = new QWidget(contenu);
            rangee->setAutoFillBackground(true);
            QPalette p = rangee->palette();
            p.setColor(QPalette::Window, QColor(0x00, 0x34, 0x6F));
            rangee->setPalette(p);
            rangee->setGeometry(0, i * HauteurRangee, etat.AvecMinute ? LargeurRangeeMinute : LargeurRangee,
                                HauteurRangee);

            auto* carton = new TCarton(rangee);
            carton->setGeometry(0, 0, LargeurCarton, TailleScore);
            carton->SetModele(ModeleFeuille(ModelesCarton[look]));
            carton->SetText(etat.Texte);
            carton->SetNumero(etat.Joueur);
            carton->Liste = k + 1;
            carton->Ligne = i;
            carton->TagCarton = etat.Tag;
            carton->MenuGenre = etat.MenuGenre ? pm_TypeBut : nullptr;
            // The drop handlers read the tag's list and line at the moment of the drop and pass
            // them to the sheet with the drag source.
            carton->OnAccepte = [this, carton](QObject* source) {
                TSourceGlisse s;
                return SourceGlisse(source, s) && FFeuille->AccepteDepot(carton->Liste, carton->Ligne, s);
            };
            carton->OnDepot = [this, carton](QObject* source) {
                TSourceGlisse s;
                return SourceGlisse(source, s) && FFeuille->Depose(carton->Liste, carton->Ligne, s);
            };
            carton->OnMenu = [this](TCarton* c, QPoint global) { MenuGenre(c, global); };
            FCartons[k].push_back(carton);

            TEditRond* minute = nullptr;
            if (etat.AvecMinute) {
                minute = new TEditRond(rangee);
                minute->setGeometry(XMinute, 0, TailleScore, TailleScore);
                minute->SetModele(ModeleFeuille(ModelesMinute[look]));
                minute->SetMaxlength(3);
                minute->SetTabStop(true);
                minute->SetText(etat.Minute);
                const int l = k + 1;
                // A minute the sheet refuses stays selected. While the page is being redrawn,
                // SetText does not reach the sheet.
                minute->OnChange = [this, l, i, minute] {
                    if (!FEnAffichage && !FFeuille->SetMinute(l, i, minute->Text()))
                        minute->SelectionneTexte();
                };
            }
            FMinutes[k].push_back(minute);
            rangee->show();
            FRangees[k].push_back(rangee);
        }
    }
    PlaceCartons();
}

void Tf_InfoMatchCadre::PlaceCartons()
{
    for (int k = 0; k < static_cast<int>(FRangees.size()) && k < static_cast<int>(FondsListes.size()); ++k) {
        TFondScroll* fond = FondsListes[k];
        // The rows' height tells whether the list needs its vertical bar;
        // their width then follows the room the view is left with, so that
        // no list needs a bar across.
        fond->MiseAJourScroll();
        const int place = fond->Contenu()->parentWidget()->width();
        for (size_t i = 0; i < FRangees[k].size(); ++i) {
            QWidget* r = FRangees[k][i];
            AjusteRangee(*r, *FCartons[k][i], FMinutes[k][i], place);
            r->move(std::max(0, (place - r->width()) / 2), r->y());
        }
        fond->MiseAJourScroll();
    }
}

// Only the tag shrinks, and never below a row 70 wide. Example with a minute and place 100:
// retrait is 55, so the row is 100 wide, the tag 60 and the minute at 63. With place 50 the row is
// 70 wide, the tag 30 and the minute at 33.
void Tf_InfoMatchCadre::AjusteRangee(QWidget& rangee, TCarton& carton, TEditRond* minute, int place)
{
    const int naturelle = minute ? LargeurRangeeMinute : LargeurRangee;
    const int retrait = naturelle - std::clamp(place, LargeurRangeeMin, naturelle);
    rangee.resize(naturelle - retrait, rangee.height());
    carton.resize(LargeurCarton - retrait, carton.height());
    if (minute)
        minute->move(XMinute - retrait, minute->y());
}

// ---------------------------------------------------------------- drags

bool Tf_InfoMatchCadre::SourceGlisse(QObject* source, TSourceGlisse& s) const
{
    for (int cote = 1; cote <= 2; ++cote)
        if (source == Equipe(cote)) {
            uint16_t joueur = 0;
            std::string nom;
            // A team list with no player selected gives nothing to drag.
            if (!Equipe(cote)->Selection(joueur, nom))
                return false;
            s = TSourceGlisse::Equipe(cote, joueur, nom);
            return true;
        }
    // A tag from another window, or one no longer in this page's tables, is refused.
    if (auto* carton = qobject_cast<TCarton*>(source); carton && carton->window() == window()) {
        if (Carton(carton->Liste, carton->Ligne) != carton)
            return false;
        s = TSourceGlisse::Carton(carton->Liste, carton->Ligne);
        return true;
    }
    return false;
}

void Tf_InfoMatchCadre::ListeDblClick(int /*cote*/) {}

bool Tf_InfoMatchCadre::ListeAccepte(int cote, QObject* source)
{
    TSourceGlisse s;
    // Only a source that carries a list number, which a tag of this page does, can be dropped back
    // on a team list.
    return SourceGlisse(source, s) && s.Liste != 0 && FFeuille->AccepteRetour(cote, s.Liste, s.Ligne);
}

bool Tf_InfoMatchCadre::ListeDepot(int cote, QObject* source)
{
    TSourceGlisse s;
    return SourceGlisse(source, s) && s.Liste != 0 && FFeuille->RendCarton(cote, s.Liste, s.Ligne);
}

void Tf_InfoMatchCadre::MenuGenre(TCarton* carton, QPoint global)
{
    // The tag is kept so that the goal-kind handlers know which row the menu was opened on.
    FCartonMenu = carton;
    if (isVisible())
        pm_TypeBut->popup(global);
}

// ---------------------------------------------------------------- navigation

void Tf_InfoMatchCadre::UpDown1Click(int sens)
{
    if (!FFeuille)
        return;
    // Typed values are taken in first. The sheet then keeps its match if one of them is refused,
    // and that value is selected.
    PrendSaisie();
    // A refused value keeps the sheet on its match.
    FFeuille->ChangeMatch(sens);
    if (!FFeuille->SaisieRefusee().empty())
        MontreRefus();
}

void Tf_InfoMatchCadre::pm_ListeMatchPopup()
{
    pm_ListeMatch->clear();
    const auto items = FFeuille ? FFeuille->ListeMatchs() : std::vector<std::pair<std::string, int>>{};
    // Each match's number is stored in its action's data, and MenuMatchClick reads it back.
    for (const auto& [titre, numero] : items)
        pm_ListeMatch->addAction(QString::fromStdString(titre))->setData(numero);
    if (!items.empty())
        pm_ListeMatch->addSeparator();
    mi_ChangeJournee = pm_ListeMatch->addAction(QString::fromStdString(Traduit(TexteChangeJournee)));
}

void Tf_InfoMatchCadre::MenuMatchClick(QAction* action)
{
    if (!FFeuille || !action || action->isSeparator())
        return;
    PrendSaisie();
    // The separator and a null action are ignored. Any action other than the matchday one picks a
    // match by its number.
    if (action != mi_ChangeJournee) {
        FFeuille->ChoisitMatch(action->data().toInt());
        if (!FFeuille->SaisieRefusee().empty())
            MontreRefus();
        return;
    }
    // The shown match is written before the chooser runs; a value refused
    // there keeps the page on it.
    if (!FFeuille->PeutQuitterMatch()) {
        MontreRefus();
        return;
    }
    // The sheet is saved before the chooser opens. A cancelled chooser passes 0 to ChoisitJournee.
    FFeuille->Enregistre(true);
    Tf_ChoixJournee choix(this);
    choix.Saison = Saison;
    choix.Tag = FFeuille->GetJournee();
    const bool ok = Dialogues().ExecuteModal(choix) == QDialog::Accepted;
    FFeuille->ChoisitJournee(ok ? choix.Tag : 0);
}

// ---------------------------------------------------------------- adding a player

void Tf_InfoMatchCadre::AjouteJoueur(int cote)
{
    if (!FFeuille || !Saison)
        return;
    PrendSaisie();
    // A negative team id means no player can be added on that side.
    const int equipe = FFeuille->IdEquipeAjout(cote);
    if (equipe < 0)
        return;
    const int id = OuvreFicheJoueur(*Saison, Saison->GetNumChampCourant(), 0, 0xB0000 + equipe);
    // A player is added only when the form returns an id above 0 that the season's players can
    // find.
    if (const TJoueur* joueur = id > 0 ? Saison->Joueurs().ChercheId(id) : nullptr)
        FFeuille->AjouteJoueur(cote, joueur);
}
