/*
 * Builds the player-ratings page: two scrolling panels of fourteen name frames and two-character
 * rating boxes, home on the left and away on the right, with the team names and score above them
 * and an up/down pair that changes match. The page keeps no ratings itself. Initialiser creates
 * the TNotesMatch for the current season. Its SurAffichage callback makes Montre copy names,
 * ratings and visibility into the widgets, and each box's OnChange hands what is typed back
 * through SetNote. Layout runs through fc_NotesResize, which centres the header and sizes both
 * panels, and then through PlaceSlots, which spreads the fourteen rows over each panel's height.
 */
#include "pages/saisie/w_Notes.h"

#include "controls/Dessin.h"
#include "controls/EditionFond.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pages/saisie/w_InfoMatchCadre.h"
#include "presentation/SansDonnees.h"

#include <QLabel>
#include <QShowEvent>
#include <QToolButton>

// Creates every fixed widget. The 2 x 14 slots are not built here: they are built once, in
// Initialiser, inside the panels' scrolled content.
Tf_Notes::Tf_Notes(QWidget* parent) : TFootForm(parent)
{
    setAutoFillBackground(true);
    QPalette fond = palette();
    // A fixed RGB colour for the page background; autoFillBackground makes the palette's Window
    // colour actually paint.
    fond.setColor(QPalette::Window, QColor(0x2B, 0x4C, 0x9B));
    setPalette(fond);
    c_EqDomicile = new TCadre(this);
    c_ScDomicile = new TCadre(this);
    c_ScExterieur = new TCadre(this);
    c_EqExterieur = new TCadre(this);
    // The team frames start 136 wide, the same base width Montre passes when it fits them to the
    // names.
    for (TCadre* c : {c_EqDomicile, c_EqExterieur}) {
        c->resize(136, 25);
        c->SetModele(ModeleFeuille("BoutonCreuxBleu"));
    }
    for (TCadre* c : {c_ScDomicile, c_ScExterieur})
        PrepareScore(*c);
    // UpDown1 is a plain 16x29 widget holding two stacked arrow buttons. Up calls UpDown1Click(1)
    // and down calls UpDown1Click(-1), and both are forwarded to ChangeMatch.
    UpDown1 = new QWidget(this);
    UpDown1->resize(16, 29);
    UpDown1->setToolTip("Changer de match");
    auto* haut = new QToolButton(UpDown1);
    auto* bas = new QToolButton(UpDown1);
    haut->setArrowType(Qt::UpArrow);
    bas->setArrowType(Qt::DownArrow);
    haut->setGeometry(0, 0, 16, 14);
    bas->setGeometry(0, 15, 16, 14);
    connect(haut, &QToolButton::clicked, this, [this] { UpDown1Click(1); });
    connect(bas, &QToolButton::clicked, this, [this] { UpDown1Click(-1); });
    for (TFondScroll** f : {&FondEquipeDomicile, &FondEquipeExterieur}) {
        *f = new TFondScroll(this);
        (*f)->SetModele(ModeleFeuille("FondCarrebleu"));
        (*f)->SetModeleScroll(ModeleFeuille("FondToutBleu"));
    }
    FondEquipeDomicile->OnResize = [this] { FondEquipeDomicileresize(); };
    FondEquipeExterieur->OnResize = [this] { FondEquipeExterieurresize(); };
    l_SansNote = new QLabel(this);
    StyleTexteJaune(l_SansNote);
    l_SansNote->setWordWrap(true);
    l_SansNote->hide();
    resize(640, 440);
}

// SurAffichage is cleared first, so the model can no longer call Montre on a page that is being
// destroyed. Quitte is only called while a season is attached.
Tf_Notes::~Tf_Notes()
{
    if (FNotes) {
        FNotes->SurAffichage = nullptr;
        if (Saison)
            FNotes->Quitte();
    }
}

// Nom and Note take a one-based side (1 home, 2 away) and a one-based slot (1 to 14). They give
// nullptr outside those ranges and before Initialiser has built the slots. For example, Nom(2, 14)
// is FNoms[1][13], and Nom(3, 1) is nullptr.
TCadre* Tf_Notes::Nom(int cote, int s) const
{
    return (cote == 1 || cote == 2) && s >= 1 && s <= 14 ? FNoms[cote - 1][s - 1] : nullptr;
}

TEditRond* Tf_Notes::Note(int cote, int s) const
{
    return (cote == 1 || cote == 2) && s >= 1 && s <= 14 ? FBoites[cote - 1][s - 1] : nullptr;
}

// Saison must already be set, because the new model is built from it; EnregistrePagesNotes sets it
// just before this call. Each call replaces the model, while principale is only stored.
void Tf_Notes::Initialiser(TPrincipale* principale)
{
    Principale = principale;
    FNotes = std::make_unique<TNotesMatch>(Saison);
    FNotes->OnModification = [this] { Modifie(); };
    FNotes->SurAffichage = [this] { Montre(); };
    // The first slot stands for all 28. Once they are built, a later call only rebinds the model
    // and keeps the widgets.
    if (FNoms[0][0])
        return;
    for (int cote = 1; cote <= 2; ++cote) {
        TFondScroll* fond = cote == 1 ? FondEquipeDomicile : FondEquipeExterieur;
        for (int s = 1; s <= 14; ++s) {
            auto* nom = new TCadre(fond->Contenu());
            // These positions are provisional: PlaceSlots, reached through the fc_NotesResize call
            // at the end, moves every slot.
            nom->setGeometry(15, (s - 1) * 24 + 4, 140, 20);
            nom->SetModele(ModeleFeuille("PetitBoutonCreuxBleu"));
            auto* note = new TEditRond(fond->Contenu());
            note->setGeometry(170, (s - 1) * 24 + 3, 22, 22);
            note->SetDecalX(1);
            note->SetDecalY(1);
            note->SetMaxlength(2);
            note->SetTabStop(true);
            note->SetModele(ModeleFeuille("PetitRondCreuxBleu"));
            // cote and s are captured by value, so each box writes its own slot. While Montre is
            // filling the boxes, FEnAffichage keeps the shown text from being sent back as a new
            // rating.
            note->OnChange = [this, cote, s, note] {
                if (!FEnAffichage && FNotes)
                    FNotes->SetNote(cote, s, note->Text());
            };
            FNoms[cote - 1][s - 1] = nom;
            FBoites[cote - 1][s - 1] = note;
        }
    }
    fc_NotesResize();
}

void Tf_Notes::AfficherMatch()
{
    if (FNotes)
        FNotes->AfficherMatch();
}

void Tf_Notes::EnregistrerNotes()
{
    if (FNotes)
        FNotes->EnregistrerNotes();
}

void Tf_Notes::ValideSaisieEnCours()
{
    if (FNotes)
        FNotes->ValideSaisieEnCours();
    // Pending input is handed to the model before FinSaisies runs.
    FinSaisies();
}

void Tf_Notes::UpDown1Click(int sens)
{
    if (FNotes)
        FNotes->ChangeMatch(sens);
}

void Tf_Notes::showEvent(QShowEvent* event)
{
    TFootForm::showEvent(event);
    // Shown again after being kept hidden: what it shows may be old. A show
    // the window system sends (the window restored, another workspace) is
    // no return to the page: what it shows stands.
    if (FMontree && !event->spontaneous() && FNotes)
        FNotes->Rafraichit();
    FMontree = true;
}

void Tf_Notes::resizeEvent(QResizeEvent* event)
{
    TFootForm::resizeEvent(event);
    fc_NotesResize();
}

// Runs only through the model's SurAffichage, so FNotes exists when it is called. FEnAffichage
// stays raised until the last box is written.
void Tf_Notes::Montre()
{
    FEnAffichage = true;
    const TNotesMatch& f = *FNotes;
    c_EqDomicile->SetText(f.GetNomEquipe(1));
    c_EqExterieur->SetText(f.GetNomEquipe(2));
    c_ScDomicile->SetText(f.GetScore(1));
    c_ScExterieur->SetText(f.GetScore(2));
    // The team frames grow with the championship's longest name.
    std::vector<std::string> noms{f.GetNomEquipe(1), f.GetNomEquipe(2)};
    if (const TDonneesChampionnat* c = Saison ? Saison->GetChampCourant() : nullptr)
        for (int p = 0; p < c->GetNbEquipe(); ++p)
            noms.push_back(Saison->GetNomEquipeChamp(p));
    // The frame width is fitted to the shown names and every team of the current championship, so
    // it does not change from one match to the next.
    const int largeur = LargeurCadrePour(*c_EqDomicile, noms, 136);
    for (TCadre* c : {c_EqDomicile, c_EqExterieur})
        c->resize(largeur, 25);
    // Without a season the line is empty, and an empty line keeps the label hidden.
    const std::string vide = Saison ? SansDonnees::LigneNotes(*Saison) : std::string();
    l_SansNote->setText(QString::fromStdString(vide));
    l_SansNote->setVisible(!vide.empty());
    // This has to run after the label text and the frame width change, because fc_NotesResize
    // reads both.
    fc_NotesResize();
    for (int cote = 1; cote <= 2; ++cote)
        for (int s = 1; s <= 14; ++s) {
            const TNotesMatch::TNote* n = FNotes->GetNote(cote, s);
            TCadre* nom = FNoms[cote - 1][s - 1];
            TEditRond* note = FBoites[cote - 1][s - 1];
            // Slots that have not been built yet are skipped.
            if (!nom)
                continue;
            nom->SetText(n->Nom);
            note->SetText(n->Note);
            nom->setVisible(n->Visible);
            note->setVisible(n->Visible);
        }
    FEnAffichage = false;
}

// Worked example at 640x440 with 136-pixel team frames: moitie is 320. The home frame goes at x
// 134 and the home score at 285, the away score at 326, the away frame at 366 and the arrows at
// 506. Each panel is 300 wide from y 40, and 380 high when the no-rating line is empty.
void Tf_Notes::fc_NotesResize()
{
    const int moitie = width() / 2;
    const int cadre = c_EqDomicile->width();
    c_EqDomicile->move(moitie - 50 - cadre, 6);
    c_ScDomicile->move(moitie - 35, 6);
    c_ScExterieur->move(moitie + 6, 6);
    c_EqExterieur->move(moitie + 46, 6);
    UpDown1->move(moitie + 50 + cadre, 4);
    const int largeur = std::max(40, moitie - 20);
    // The line that says the season has no rating takes a strip under them.
    const int large = std::max(40, width() - 20);
    // The label's height at the full width plus a 4-pixel gap. This is zero when the label is
    // empty, so the panels take the whole height.
    const int ligne = l_SansNote->text().isEmpty() ? 0 : l_SansNote->heightForWidth(large) + 4;
    const int hauteur = std::max(40, height() - 60 - ligne);
    FondEquipeDomicile->setGeometry(10, 40, largeur, hauteur);
    FondEquipeExterieur->setGeometry(moitie + 10, 40, largeur, hauteur);
    l_SansNote->setGeometry(10, 40 + hauteur + 4, large, std::max(ligne - 4, 0));
    PlaceSlots(1);
    PlaceSlots(2);
}

// Spreads the 14 rows of 20 pixels over the panel's height, with g pixels between them. The
// 215-pixel block of frame, gap and box is centred. Example: at height 636, g is (636 - 336) / 15
// = 20 and the rows start at 20, 60, 100 and so on. At 336 or less, g is 5 and the panel scrolls.
void Tf_Notes::PlaceSlots(int cote)
{
    TFondScroll* fond = cote == 1 ? FondEquipeDomicile : FondEquipeExterieur;
    // Does nothing before the panels exist or before Initialiser has built the slots.
    if (!fond || !FNoms[cote - 1][0])
        return;
    const int gauche = std::max(0, (fond->width() - 215) / 2);
    const int h = fond->height();
    const int g = h > 336 ? (h - 336) / 15 : 5;
    for (int s = 1; s <= 14; ++s) {
        const int y = (g + 20) * (s - 1) + g;
        FNoms[cote - 1][s - 1]->setGeometry(gauche, y, 180, 20);
        // The 22-pixel box sits one pixel above its 20-pixel frame.
        FBoites[cote - 1][s - 1]->move(gauche + 190, y - 1);
    }
    // Runs after the slots move, so the scroll range follows the new content.
    fond->MiseAJourScroll();
}

void Tf_Notes::FondEquipeDomicileresize()
{
    PlaceSlots(1);
}

void Tf_Notes::FondEquipeExterieurresize()
{
    PlaceSlots(2);
}

void EnregistrePagesNotes()
{
    // Saison is set before Initialiser, because Initialiser builds the model from it.
    // AfficherMatch then fills the page.
    EnregistrePage<Tf_Notes>({Commande::Notes}, [](Tf_Notes& page, TPrincipale& principale, int) {
        page.Saison = principale.GetSaison();
        page.Initialiser(&principale);
        page.AfficherMatch();
    });
}
