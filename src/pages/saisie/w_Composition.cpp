/*
 * Builds and runs the line-up page of a match on top of Tf_InfoMatchCadre. For each side it makes
 * 17 slots: 11 starters, each a tag (TCarton) with a shirt-number box, then three rows that each
 * hold an off tag with a minute box and an on tag with a hidden box. The slots are kept in FCadres
 * and FBoites, indexed [side-1][slot-1]. Every edit is handed to TCompositionMatch. Each command
 * first goes through PrendSaisieSur, which takes in any number still being typed and then finds
 * the slot its player stands in now. The sheet calls back MontreFeuille to redraw, and
 * FEnAffichage is set during that redraw so the box handlers do not write values back.
 */
#include "pages/saisie/w_Composition.h"

#include "base/oTraducteur.h"
#include "controls/Dessin.h"
#include "controls/EditionFond.h"
#include "pagebase/Commande.h"
#include "presentation/SansDonnees.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>

#include <vector>

namespace {

constexpr int TexteRemplacements = 743;
constexpr int TexteRemplace = 744;

} // namespace

// Starts with a sheet that has no season. AfficheMatch replaces it as soon as a season is set.
// SetFeuille links the sheet's change and display callbacks to this page.
Tf_Composition::Tf_Composition(QWidget* parent) : Tf_InfoMatchCadre(parent)
{
    setObjectName("f_Composition");
    TFondScroll** fonds[] = {&FondEquipeDomicile, &FondEquipeExterieur, &FondRemp1, &FondRemp2};
    for (TFondScroll** f : fonds) {
        *f = new TFondScroll(this);
        (*f)->SetModele(ModeleFeuille("FondCarrebleu"));
        (*f)->SetModeleScroll(ModeleFeuille("FondToutBleu"));
    }
    FondEquipeDomicile->OnResize = [this] { FondEquipeDomicileresize(); };
    FondEquipeExterieur->OnResize = [this] { FondEquipeExterieurresize(); };
    Label3 = new QLabel("Remplacements", this);
    Label7 = new QLabel("Remplacements", this);
    for (QLabel* l : {Label3, Label7}) {
        StyleTexteJaune(l);
        l->adjustSize();
    }
    l_SansComposition = new QLabel(this);
    StyleTexteJaune(l_SansComposition);
    l_SansComposition->hide();
    pm_CapitaineEx = new QMenu(this);
    mi_Capitaine = pm_CapitaineEx->addAction("Capitaine");
    mi_AucunCap = pm_CapitaineEx->addAction("Aucun");
    for (QAction* a : {mi_Capitaine, mi_AucunCap})
        a->setCheckable(true);
    connect(pm_CapitaineEx, &QMenu::aboutToShow, this, [this] {
        // The tick goes on "Capitaine" only when the tag that opened the menu is the slot the
        // sheet holds as its side's captain. With no such tag, "Aucun" is ticked.
        const bool capitaine = FCadreMenu && Composition()->GetCapitaine(FCadreMenu->Liste) == FCadreMenu->Ligne;
        mi_Capitaine->setChecked(capitaine);
        mi_AucunCap->setChecked(!capitaine);
    });
    connect(mi_Capitaine, &QAction::triggered, this, [this] { mi_CapitaineClick(); });
    connect(mi_AucunCap, &QAction::triggered, this, [this] { mi_AucunCapClick(); });
    SetFeuille(std::make_unique<TCompositionMatch>(nullptr));
}

// Returns nullptr for a side other than 1 or 2 and for a slot outside 1..NbPlaces. Callers can
// pass any values a tag carries, so Cadre(0, 0) is simply nullptr.
TCarton* Tf_Composition::Cadre(int cote, int s) const
{
    return (cote == 1 || cote == 2) && s >= 1 && s <= TCompositionMatch::NbPlaces ? FCadres[cote - 1][s - 1] : nullptr;
}

TEditRond* Tf_Composition::Boite(int cote, int s) const
{
    return (cote == 1 || cote == 2) && s >= 1 && s <= TCompositionMatch::NbPlaces ? FBoites[cote - 1][s - 1] : nullptr;
}

// Runs once per page. A first starter frame that already exists means the controls were built, so
// the registered command can call this on every visit.
void Tf_Composition::CreeControles()
{
    if (FCadres[0][0])
        return;
    for (TFondScroll* remp : {FondRemp1, FondRemp2}) {
        remp->SetScrollVertical(false);
        remp->SetScrollTop(2);
        remp->SetScrollLeft(2);
    }
    for (int cote = 1; cote <= 2; ++cote) {
        TFondScroll* fond = cote == 1 ? FondEquipeDomicile : FondEquipeExterieur;
        TFondScroll* remp = cote == 1 ? FondRemp1 : FondRemp2;
        // Builds one tag in slot s of the side being looped over. Its drag, menu, focus and
        // double-click handlers capture that side and slot.
        auto cree = [&](QWidget* parent, int s, QRect cadre, const char* modele) {
            auto* c = new TCarton(parent);
            c->setGeometry(cadre);
            c->SetModele(ModeleFeuille(modele));
            c->Liste = cote; // the frames say their side and slot here
            c->Ligne = s;
            // A drop on the tag is judged and done by Accepte and Depose with this side and slot.
            // The sheet decides swaps and placements.
            c->OnAccepte = [this, cote, s](QObject* source) { return Accepte(cote, s, source); };
            c->OnDepot = [this, cote, s](QObject* source) { return Depose(cote, s, source); };
            c->OnMenu = [this](TCarton* carton, QPoint global) {
                FCadreMenu = carton;
                if (isVisible())
                    pm_CapitaineEx->popup(global);
            };
            // A click on a tag takes the focus from a shirt-number box, not
            // the page: the number waits for the command the click starts,
            // which takes it on the player of the tag clicked.
            c->setFocusPolicy(Qt::ClickFocus);
            // Leaving a tag for another tag of the page leaves a typed number alone. The command
            // that click starts takes the number itself.
            c->OnSortie = [this] {
                if (!FocusSurUnCadre())
                    PrendSaisie();
            };
            // The slot is looked up again after the typed numbers are taken in. On an off slot
            // (slot 12 for example) the double-click empties the place. On any other slot the
            // sheet decides what the double-click does.
            c->OnDblClick = [this, cote, s] {
                TVise vise{cote, s};
                PrendSaisieSur({&vise});
                if (TCompositionMatch::EstSortant(vise.S))
                    Composition()->VidePlace(cote, vise.S);
                else
                    Composition()->DoubleClicPlace(cote, vise.S);
            };
            c->show();
            FCadres[cote - 1][s - 1] = c;
            return c;
        };
        auto boite = [&](QWidget* parent, int s, QRect r, int longueur, const char* modele) {
            auto* b = new TEditRond(parent);
            b->setGeometry(r);
            b->SetModele(ModeleFeuille(modele));
            b->SetMaxlength(static_cast<uint8_t>(longueur));
            b->SetTabStop(true);
            b->SetDecalX(1);
            b->SetDecalY(1);
            FBoites[cote - 1][s - 1] = b;
            return b;
        };
        // Starters: slot s sits (s-1)*20 + 4 pixels down, so slot 1 is at 4 and slot 11 at 204.
        // PlaceTitulaires moves them again on each resize.
        for (int s = 1; s <= 11; ++s) {
            cree(fond->Contenu(), s, QRect(35, (s - 1) * 20 + 4, 110, 20), "PetitBoutonCreuxBleu");
            TEditRond* b = boite(fond->Contenu(), s, QRect(2, (s - 1) * 20 + 3, 22, 22), 2, "PetitRondCreuxBleu");
            b->SetAutoSelect(true);
            b->OnExit = [this, cote, s] {
                if (!FocusSurUnCadre())
                    NumeroCompoExit(cote, s);
            };
            b->OnKeyPress = [this, cote, s](QString& touche) {
                if (touche == "\r" || touche == "\n") {
                    touche.clear();
                    NumeroCompoKeyPressEntree(cote, s);
                }
            };
            b->show();
        }
        // Substitution row k (0..2) holds off slot 12+2k and on slot 13+2k, so the rows cover
        // slots 12..17. Only the off slot's box is shown, and it is the pair's minute.
        for (int k = 0; k < 3; ++k) {
            auto* rangee = new QWidget(remp->Contenu());
            rangee->setAutoFillBackground(true);
            QPalette p = rangee->palette();
            p.setColor(QPalette::Window, QColor(0x00, 0x34, 0x6F));
            rangee->setPalette(p);
            rangee->setGeometry(0, k * 31, 280, 30);
            auto* label = new QLabel(QString::fromStdString(Traduit(TexteRemplace)), rangee);
            label->setStyleSheet("color: #FFFF00; font-weight: bold; background: transparent;");
            label->setObjectName("remplace");
            label->move(100, 6);
            cree(rangee, 12 + 2 * k, QRect(0, 0, 90, 25), "BoutonCreuxBleu");
            cree(rangee, 13 + 2 * k, QRect(130, 0, 90, 25), "BoutonCreuxBleu");
            TEditRond* minute = boite(rangee, 12 + 2 * k, QRect(230, 0, 25, 25), 3, "RondCreuxBleu");
            // A refused minute stays selected. The sheet may still store another text than the one
            // typed, and it is then written back into the box with FEnAffichage set, so this
            // handler returns at once instead of calling SetMinute a second time.
            minute->OnChange = [this, cote, k, minute] {
                if (FEnAffichage)
                    return;
                if (!Composition()->SetMinute(cote, k + 1, minute->Text()))
                    minute->SelectionneTexte();
                // Both frames of the pair empty: the minute is 0.
                if (Composition()->GetMinute(cote, k + 1) != minute->Text()) {
                    FEnAffichage = true;
                    minute->SetText(Composition()->GetMinute(cote, k + 1));
                    FEnAffichage = false;
                }
            };
            minute->show();
            // The on player's number box is not shown.
            TEditRond* numero = boite(rangee, 13 + 2 * k, QRect(120, 8, 25, 25), 3, "RondCreuxBleu");
            numero->hide();
            rangee->show();
            FRangees[cote - 1][k] = rangee;
        }
    }
    Label3->setText(QString::fromStdString(Traduit(TexteRemplacements)));
    Label7->setText(QString::fromStdString(Traduit(TexteRemplacements)));
    Label3->adjustSize();
    Label7->adjustSize();
    mi_AjouterJoueur1->setText(QString::fromStdString(Traduit(870)));
    mi_AjouterJoueur2->setText(QString::fromStdString(Traduit(870)));
    fc_InfoMatchResize();
}

void Tf_Composition::AfficheMatch()
{
    // A sheet made for another season, or for none as the constructor's is, is replaced before the
    // match is shown.
    if (Feuille()->GetSaison() != Saison)
        SetFeuille(std::make_unique<TCompositionMatch>(Saison));
    Composition()->AfficheMatch();
}

void Tf_Composition::MontreFeuille()
{
    Tf_InfoMatchCadre::MontreFeuille();
    // The players placed on this sheet reach the season only when it is
    // written: until then the sheet itself says a line-up is entered.
    const std::string vide =
        Saison && !Composition()->UnJoueurPlace() ? SansDonnees::LigneCompositions(*Saison) : std::string();
    // The page is laid out again only when the line's text changes, because showing or hiding it
    // moves the lists below it.
    if (l_SansComposition->text().toStdString() != vide) {
        l_SansComposition->setText(QString::fromStdString(vide));
        l_SansComposition->setVisible(!vide.empty());
        fc_InfoMatchResize();
    }
    // Before CreeControles has run only the base header and lists are drawn.
    if (!FCadres[0][0])
        return;
    // While the boxes are filled, FEnAffichage keeps their change and exit handlers from sending
    // the text back to the sheet.
    FEnAffichage = true;
    const TCompositionMatch& f = *Composition();
    for (int cote = 1; cote <= 2; ++cote) {
        for (int s = 1; s <= TCompositionMatch::NbPlaces; ++s) {
            const TCompositionMatch::TPlace* p = f.GetPlace(cote, s);
            TCarton* c = FCadres[cote - 1][s - 1];
            c->SetText(p->Texte);
            c->SetNumero(p->Joueur);
            // Only a starter carries the captain's menu.
            c->MenuGenre = TCompositionMatch::EstTitulaire(s) && !p->Vide() ? pm_CapitaineEx : nullptr;
            if (!TCompositionMatch::EstSortant(s))
                FBoites[cote - 1][s - 1]->SetText(p->Boite);
        }
        // Minute k of a side is the box of off slot 10+2k. For k = 1 that is index 11, which is
        // slot 12.
        for (int k = 1; k <= 3; ++k)
            FBoites[cote - 1][10 + 2 * k - 1]->SetText(f.GetMinute(cote, k));
    }
    FEnAffichage = false;
}

// Selects the minute box of the first pair the sheet refuses, side 1 before side 2 and pair 1
// before pair 3. It returns false when no pair is refused.
bool Tf_Composition::MontreRefus()
{
    for (int cote = 1; cote <= 2; ++cote)
        for (int k = 1; k <= 3; ++k)
            if (!Composition()->RefusPaire(cote, k).empty()) {
                FBoites[cote - 1][10 + 2 * k - 1]->SelectionneTexte();
                return true;
            }
    return false;
}

// ---------------------------------------------------------------- drags

bool Tf_Composition::FocusSurUnCadre() const
{
    int cote = 0, s = 0;
    return Place(QApplication::focusWidget(), cote, s);
}

// Only accepts a TCarton of this page's own table. A tag from elsewhere, or one whose side and
// slot point to another frame, is rejected and leaves cote and s unchanged.
bool Tf_Composition::Place(QObject* source, int& cote, int& s) const
{
    auto* c = qobject_cast<TCarton*>(source);
    if (!c || Cadre(c->Liste, c->Ligne) != c)
        return false;
    cote = c->Liste;
    s = c->Ligne;
    return true;
}

// A tag from this page asks for a swap, and a team list asks for its selected player. Any other
// source is refused.
bool Tf_Composition::Accepte(int cote, int s, QObject* source) const
{
    int coteSource = 0, place = 0;
    if (Place(source, coteSource, place))
        return Composition()->AccepteEchange(cote, s, coteSource, place);
    for (int e = 1; e <= 2; ++e)
        if (source == Equipe(e))
            return Composition()->AccepteEquipe(cote, s, e);
    return false;
}

bool Tf_Composition::Depose(int cote, int s, QObject* source)
{
    // depart stays {0, 0} when the player comes from a team list. The selected player is read
    // before PrendSaisieSur changes the sheet.
    TVise cible{cote, s}, depart;
    uint16_t joueur = 0;
    if (!Place(source, depart.Cote, depart.S) && !SelectionEquipe(source, joueur))
        return false;
    // Both the target and the source tag are looked up again, because taking a typed number can
    // move either player.
    PrendSaisieSur({&cible, &depart});
    if (depart.Cote != 0)
        return Composition()->Echange(cote, cible.S, depart.Cote, depart.S);
    return Composition()->DeposeEquipe(cote, cible.S, source == Equipe(1) ? 1 : 2, joueur);
}

bool Tf_Composition::SelectionEquipe(QObject* source, uint16_t& joueur) const
{
    std::string nom;
    return (source == Equipe(1) || source == Equipe(2)) && static_cast<TListeFeuille*>(source)->Selection(joueur, nom);
}

// These two handle a tag dragged back onto team list cote. The sheet decides whether the player
// goes back to the list.
bool Tf_Composition::ListeAccepte(int cote, QObject* source)
{
    int c = 0, s = 0;
    return Place(source, c, s) && Composition()->AccepteRetourPlace(cote, c, s);
}

bool Tf_Composition::ListeDepot(int cote, QObject* source)
{
    TVise depart;
    if (!Place(source, depart.Cote, depart.S))
        return false;
    PrendSaisieSur({&depart});
    return Composition()->RendPlace(cote, depart.Cote, depart.S);
}

// ---------------------------------------------------------------- handlers

void Tf_Composition::ListeDblClickEquipe(int cote)
{
    uint16_t joueur = 0;
    if (!SelectionEquipe(Equipe(cote), joueur))
        return;
    PrendSaisieSur({});
    Composition()->DoubleClicEquipe(cote, joueur);
}

// Called while the page is showing, this does nothing. A number the sheet refuses is selected
// again so the user can type another.
void Tf_Composition::NumeroCompoExit(int cote, int s)
{
    // A number nobody wears keeps the user on its box, to type another.
    if (!FEnAffichage && Boite(cote, s) && !Composition()->ValideNumero(cote, s, Boite(cote, s)->Text()))
        Boite(cote, s)->SelectionneTexte();
}

// Each tag's player is recorded before PrendSaisie, because placing a typed number can move him.
// PlaceDe then gives the slot he stands in. An empty slot records 0, and PlaceDe receives that 0.
void Tf_Composition::PrendSaisieSur(std::initializer_list<TVise*> vises)
{
    // A command acts on the player whose tag the user clicked, even when
    // taking a number typed first moves him to another slot.
    std::vector<uint16_t> joueurs;
    for (const TVise* v : vises) {
        const TCompositionMatch::TPlace* p = Composition()->GetPlace(v->Cote, v->S);
        joueurs.push_back(p && !p->Vide() ? p->Joueur : 0);
    }
    PrendSaisie();
    auto joueur = joueurs.begin();
    for (TVise* v : vises)
        v->S = Composition()->PlaceDe(v->Cote, v->S, *joueur++);
}

void Tf_Composition::PrendSaisie()
{
    // Only leaving a shirt-number box reads it: one still holding a number
    // typed is read first, placing or refusing as leaving it would, or the
    // command would show the sheet again over it.
    for (int cote = 1; Composition() && cote <= 2; ++cote)
        for (int s = 1; s <= TCompositionMatch::NbPlaces; ++s) {
            TEditRond* b = Boite(cote, s);
            const TCompositionMatch::TPlace* p = Composition()->GetPlace(cote, s);
            // Off slots are skipped because their box holds a minute and not a number. A box is
            // also skipped when its text equals the sheet's and nothing is being typed in it.
            if (!b || !p || TCompositionMatch::EstSortant(s) || (b->Text() == p->Boite && !b->SaisieEnCours()))
                continue;
            NumeroCompoExit(cote, s);
            b->FinSaisie();
        }
}

void Tf_Composition::ValideSaisieEnCours()
{
    PrendSaisie();
    Tf_InfoMatchCadre::ValideSaisieEnCours();
}

// Enter on an empty box does nothing. Otherwise typing is ended before the number is checked, so
// that a later exit does not check it a second time.
void Tf_Composition::NumeroCompoKeyPressEntree(int cote, int s)
{
    TEditRond* b = Boite(cote, s);
    if (!b || b->Text().empty())
        return;
    b->FinSaisie();
    if (!Composition()->ValideNumeroEntree(cote, s, b->Text())) {
        b->SelectionneTexte();
        return;
    }
    // On to the next starter's box; the last keeps the focus.
    if (s < 11)
        Boite(cote, s + 1)->setFocus();
}

// The tag that opened the menu is forgotten before the command runs. With no such tag, the command
// gets side 0 and slot 0.
void Tf_Composition::mi_CapitaineClick()
{
    TVise vise = FCadreMenu ? TVise{FCadreMenu->Liste, FCadreMenu->Ligne} : TVise{};
    FCadreMenu = nullptr;
    PrendSaisieSur({&vise});
    Composition()->ChoisitCapitaine(vise.Cote, vise.S);
}

void Tf_Composition::mi_AucunCapClick()
{
    TVise vise = FCadreMenu ? TVise{FCadreMenu->Liste, FCadreMenu->Ligne} : TVise{};
    FCadreMenu = nullptr;
    PrendSaisieSur({&vise});
    Composition()->AucunCapitaine(vise.Cote, vise.S);
}

// ---------------------------------------------------------------- layout

void Tf_Composition::PlaceTitulaires(int cote)
{
    // Does nothing until both the background and the frames exist. The background's resize handler
    // can fire before CreeControles.
    TFondScroll* fond = cote == 1 ? FondEquipeDomicile : FondEquipeExterieur;
    if (!fond || !FCadres[cote - 1][0])
        return;
    // The room the content shows without a scroll bar.
    const int w = fond->width() - 2 * fond->ScrollLeft();
    const int h = fond->height() - 2 * fond->ScrollTop();
    // Example with w = 300: the frame width is 180 and it starts at gauche = (300-220)/2 + 35 =
    // 75. With w = 100 the width is min(110, max(60, 60)) = 60.
    int largeur = 0, gauche = 35;
    if (w < 150)
        largeur = std::min(110, std::max(60, w - 40)); // a narrow list keeps its frames whole
    else if (w > 220) {
        largeur = 180;
        gauche = (w - 220) / 2 + 35;
    } else
        largeur = w - 40;
    // g is the gap between frames. With h = 300, g = (300-220)/12 = 6, so slot 1 is at y 6 and
    // slot 2 at y 32. When h is 264 or less, the gap is 3 and the frames lose 15 pixels of width.
    int g = 0;
    if (h <= 264) {
        g = 3;
        largeur -= 15;
    } else
        g = (h - 220) / 12;
    for (int s = 1; s <= 11; ++s) {
        const int y = (g + 20) * (s - 1) + g;
        FCadres[cote - 1][s - 1]->setGeometry(gauche, y, largeur, 20);
        // Each number box sits 33 pixels left of its frame and one pixel higher.
        FBoites[cote - 1][s - 1]->move(gauche - 33, y - 1);
    }
    fond->MiseAJourScroll();
}

void Tf_Composition::FondEquipeDomicileresize()
{
    PlaceTitulaires(1);
}

void Tf_Composition::FondEquipeExterieurresize()
{
    PlaceTitulaires(2);
}

// Example at 640 by 440 with no line: moitie is 320, hEquipe = 440-124-45 = 271, and each
// starters' background is max(40, 183) = 183 wide.
void Tf_Composition::fc_InfoMatchResize()
{
    Tf_InfoMatchCadre::fc_InfoMatchResize();
    // Returns when the base class's resize runs during construction, before the backgrounds exist.
    if (!FondEquipeDomicile)
        return;
    const int moitie = width() / 2;
    // The starters share the room between the squads; the substitutions run
    // across the page below them.
    // The line that says the season has no line-up takes a strip under them.
    const int ligne = l_SansComposition->text().isEmpty() ? 0 : 20;
    const int hEquipe = height() < 211 ? 60 : std::max(60, height() - 124 - 45 - ligne);
    for (TListeFeuille* equipe : {l_EquipeDomicile, l_EquipeExterieur})
        equipe->resize(equipe->width(), hEquipe);
    const int largeur = std::max(40, moitie - 137);
    FondEquipeDomicile->setGeometry(133, 43, largeur, hEquipe);
    FondEquipeExterieur->setGeometry(moitie + 5, 43, largeur, hEquipe);
    l_SansComposition->setGeometry(4, 43 + hEquipe + 2, std::max(40, width() - 8), 18);
    Label3->move(4, height() - 124);
    Label7->move(moitie + 5, height() - 124);
    FondRemp1->setGeometry(4, height() - 106, std::max(40, moitie - 9), 102);
    FondRemp2->setGeometry(moitie + 5, height() - 106, std::max(40, moitie - 9), 102);
    for (int cote = 1; cote <= 2; ++cote) {
        TFondScroll* remp = cote == 1 ? FondRemp1 : FondRemp2;
        // A narrow page draws the pairs closer together rather than cut them.
        const bool serre = remp->width() - 2 * remp->ScrollLeft() < 280;
        for (int k = 0; k < 3; ++k) {
            QWidget* r = FRangees[cote - 1][k];
            if (!r)
                continue;
            r->resize(serre ? 240 : 280, 30);
            FCadres[cote - 1][11 + 2 * k]->setGeometry(0, 0, serre ? 85 : 90, 25);
            FCadres[cote - 1][12 + 2 * k]->setGeometry(serre ? 122 : 130, 0, serre ? 85 : 90, 25);
            FBoites[cote - 1][11 + 2 * k]->move(serre ? 214 : 230, 0);
            if (auto* label = r->findChild<QLabel*>("remplace"))
                label->move(serre ? 90 : 100, 6);
            // Each row is centred in the room the background shows. When the row is wider than
            // that room it sits against the left edge.
            r->move(std::max(0, (remp->width() - 2 * remp->ScrollLeft() - r->width()) / 2), r->y());
        }
        remp->MiseAJourScroll();
    }
    PlaceTitulaires(1);
    PlaceTitulaires(2);
}

// ---------------------------------------------------------------- command

void EnregistrePagesComposition()
{
    // Controls are built before AfficheMatch. Otherwise MontreFeuille would stop before it fills
    // the frames.
    EnregistrePage<Tf_Composition>({Commande::Compositions}, [](Tf_Composition& page, TPrincipale& principale, int) {
        page.Saison = principale.GetSaison();
        page.CreeControles();
        page.SetFichePrincipale(&principale);
        page.AfficheMatch();
    });
}
