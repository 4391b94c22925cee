/*
 * Builds the scorers page of a match sheet: six scrolling backgrounds for the goals, yellow cards
 * and red cards of each side, the attendance counter, the referee and stadium lists, and two
 * rating boxes, all laid out under the base match frame. The TFeuilleButeurs sheet, reached
 * through Buteurs(), holds the match data. MontreFeuille copies that data into the controls with
 * FEnAffichage set, so their change handlers do not write it back; at other times each handler
 * writes its one value straight into the sheet. The sheet is replaced when the season changes. The
 * registered command can move the current championship to a given day and match before showing it,
 * and it answers with the day and match on screen.
 */
#include "pages/saisie/w_Buteurs.h"

#include "base/oTraducteur.h"
#include "controls/Afficheur.h"
#include "controls/ComboBox.h"
#include "controls/Dessin.h"
#include "controls/MoletteVisee.h"
#include "controls/SelectionTotale.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>

namespace {

QLabel* LabelJaune(QWidget* parent, const char* texte)
{
    auto* label = new QLabel(QString::fromUtf8(texte), parent);
    StyleTexteJaune(label);
    return label;
}

void Remplit(QComboBox* boite, const std::vector<std::pair<std::string, int>>& items, int choisi)
{
    // Blocking the signals keeps clear, fill and select from reaching the change handler. A choisi
    // of -1 leaves nothing selected.
    const QSignalBlocker bloque(boite);
    boite->clear();
    for (const auto& [texte, id] : items)
        boite->addItem(QString::fromStdString(texte), id);
    boite->setCurrentIndex(choisi);
}

void SetTexte(QLineEdit* edit, const std::string& texte)
{
    // Blocking the signals keeps this fill from reaching the textChanged handlers.
    const QSignalBlocker bloque(edit);
    edit->setText(QString::fromStdString(texte));
}

void SelectionneNote(QLineEdit* note)
{
    // Once the box has focus and its text is selected, the next keys replace a refused rating.
    note->setFocus(Qt::OtherFocusReason);
    note->selectAll();
}

} // namespace

Tf_Buteurs::Tf_Buteurs(QWidget* parent) : Tf_InfoMatchCadre(parent)
{
    setObjectName("f_Buteurs");
    // The two arrays run in parallel, so pointer i gets name i: goals, yellow cards, then red
    // cards, with the home side before the away side.
    TFondScroll** fonds[] = {&FondBut1, &FondBut2, &FondCj1, &FondCj2, &FondCr1, &FondCr2};
    const char* noms[] = {"FondBut1", "FondBut2", "FondCj1", "FondCj2", "FondCr1", "FondCr2"};
    for (int i = 0; i < 6; ++i) {
        auto* f = new TFondScroll(this);
        f->setObjectName(noms[i]);
        f->SetModele(ModeleFeuille("FondCarrebleu"));
        f->SetModeleScroll(ModeleFeuille("FondToutBleu"));
        *fonds[i] = f;
        FondsListes.push_back(f);
    }
    // The sheet starts without a season, and AfficheMatch replaces it once the page's Saison
    // differs.
    SetFeuille(std::make_unique<TFeuilleButeurs>(nullptr));

    Label2 = LabelJaune(this, "Spectateurs :");
    AffichageScore = new TAffichage(this);
    AffichageScore->SetNbCase(6);
    AffichageScore->SetEdition(true);
    AffichageScore->OnChange = [this] {
        // When the sheet refuses the attendance, the counter is set back to the sheet's value.
        // FEnAffichage is raised meanwhile so that this reset does not come back through OnChange.
        if (!FEnAffichage && Buteurs() && !Buteurs()->SetAffluence(AffichageScore->Nombre())) {
            FEnAffichage = true;
            AffichageScore->SetNombre(Buteurs()->Affluence);
            FEnAffichage = false;
        }
    };
    Label1 = LabelJaune(this, "Arbitre");
    cb_Arbitre = new TComboAbrege(this);
    connect(cb_Arbitre, &QComboBox::currentIndexChanged, this, [this] { cb_ArbitreChange(); });
    pm_AjoutArbitre = new QMenu(this);
    mi_AjouterArbitre = pm_AjoutArbitre->addAction("Ajouter un arbitre");
    connect(mi_AjouterArbitre, &QAction::triggered, this, [this] { mi_AjouterArbitreClick(); });
    cb_Arbitre->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cb_Arbitre, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pm_AjoutArbitre->popup(cb_Arbitre->mapToGlobal(p)); });
    Label3 = LabelJaune(this, "Stade");
    cb_Stade = new TComboAbrege(this);
    connect(cb_Stade, &QComboBox::currentIndexChanged, this, [this] { cb_StadeChange(); });
    // The referee and the stadium are written as soon as they change: a wheel
    // turned on the way to the lists must not choose them.
    MoletteAuxBoitesVisees(*this);
    Label4 = LabelJaune(this, "Note arbitre");
    e_NoteArbitre = new QLineEdit(this);
    Label5 = LabelJaune(this, "Note Match");
    e_NoteMatch = new QLineEdit(this);
    for (QLineEdit* e : {e_NoteArbitre, e_NoteMatch}) {
        e->setMaxLength(3);
        e->setFixedWidth(40);
        // Digits only: a number beyond the rating's byte is refused by the sheet.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
    }
    connect(e_NoteArbitre, &QLineEdit::textChanged, this, [this](const QString& t) {
        // A refused rating stays in its box with its text selected, ready for the user to correct
        // it.
        if (!FEnAffichage && !Buteurs()->SetNoteArbitre(t.toStdString()))
            SelectionneNote(e_NoteArbitre);
    });
    connect(e_NoteMatch, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!FEnAffichage && !Buteurs()->SetNoteMatch(t.toStdString()))
            SelectionneNote(e_NoteMatch);
    });
    // eventFilter uses these to end a rating's pending entry when the box loses focus.
    for (QLineEdit* e : {e_NoteArbitre, e_NoteMatch})
        e->installEventFilter(this);

    // The goal-kind menu is ticked from the targeted tag's row just before it opens. Its items set
    // kind 1, 2 or 0.
    connect(pm_TypeBut, &QMenu::aboutToShow, this, [this] { pm_TypeButPopup(); });
    connect(mi_Penalty, &QAction::triggered, this, [this] { mi_PenaltyClick(1); });
    connect(mi_Coupfranc, &QAction::triggered, this, [this] { mi_PenaltyClick(2); });
    connect(mi_Aucun, &QAction::triggered, this, [this] { mi_PenaltyClick(0); });
    // Lays out the controls for the page's current size.
    fc_InfoMatchResize();
}

void Tf_Buteurs::Traduit()
{
    mi_AjouterJoueur1->setText(QString::fromStdString(::Traduit(870)));
    mi_AjouterJoueur2->setText(QString::fromStdString(::Traduit(870)));
    Label2->setText(QString::fromStdString(::Traduit(742)));
    Label1->setText(QString::fromStdString(::Traduit(920)));
    Label3->setText(QString::fromStdString(::Traduit(1010)));
    Label4->setText(QString::fromStdString(::Traduit(1034)));
    Label5->setText(QString::fromStdString(::Traduit(1035)));
    mi_AjouterArbitre->setText(QString::fromStdString(::Traduit(346)));
    // The labels are resized to their new text first, because the layout below places controls by
    // label widths.
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5})
        l->adjustSize();
    fc_InfoMatchResize();
}

void Tf_Buteurs::AfficheMatch()
{
    // The sheet is rebuilt only when the season differs from the one it was made for.
    if (Feuille()->GetSaison() != Saison) {
        SetFeuille(std::make_unique<TFeuilleButeurs>(Saison));
    }
    Buteurs()->AfficheMatch();
}

void Tf_Buteurs::Affiche()
{
    AfficheMatch();
    AffichageScore->setFocus();
}

bool Tf_Buteurs::ExporteHtml(const std::string& /*NomFichier*/)
{
    // This page has no HTML export and always reports failure.
    return false;
}

void Tf_Buteurs::MontreFeuille()
{
    Tf_InfoMatchCadre::MontreFeuille();
    // Every control is refilled with its change handling off, so nothing is written back into the
    // sheet.
    FEnAffichage = true;
    const TFeuilleButeurs& f = *Buteurs();
    AffichageScore->SetNombre(f.Affluence);
    Remplit(cb_Arbitre, f.Arbitres, f.ArbitreChoisi);
    Remplit(cb_Stade, f.Stades, f.StadeChoisi);
    SetTexte(e_NoteArbitre, f.NoteArbitre);
    SetTexte(e_NoteMatch, f.NoteMatch);
    FEnAffichage = false;
    PlaceCartons();
}

void Tf_Buteurs::fc_InfoMatchResize()
{
    Tf_InfoMatchCadre::fc_InfoMatchResize();
    // Skipped while the backgrounds do not exist yet.
    if (!FondBut1)
        return;
    // The lists share the room between the squads: the away ones start just
    // right of the middle.
    const int moitie = width() / 2;
    const int gauche = 133;
    const int largeur = std::max(40, moitie - 137);
    const int h = height() - 162;
    const int hBut = std::max(40, 3 * h / 8);
    const int hJaune = std::max(40, h / 2);
    const int hRouge = std::max(30, h / 8) + 10;
    int y = 43;
    for (auto [dom, ext, hauteur] : {std::tuple{FondBut1, FondBut2, hBut}, std::tuple{FondCj1, FondCj2, hJaune},
                                     std::tuple{FondCr1, FondCr2, hRouge}}) {
        dom->setGeometry(gauche, y, largeur, hauteur);
        ext->setGeometry(moitie + 2, y, largeur, hauteur);
        y += hauteur + 2;
    }
    // The squads end with the lists; below them, across the page, the
    // attendance and the stadium, then the referee and the two ratings.
    for (TListeFeuille* equipe : {l_EquipeDomicile, l_EquipeExterieur})
        equipe->resize(equipe->width(), y - 2 - equipe->y());
    const int droite = width() - 4;
    const int y1 = y + 6, y2 = y1 + AffichageScore->height() + 6;
    // The counter and the referee list both start after the wider of their two labels, so they
    // line up.
    const int xEtiquette = 4 + std::max(Label1->width(), Label2->width()) + 6;
    Label2->move(4, y1 + 4);
    AffichageScore->move(xEtiquette, y1);
    // The stadium label starts at the middle, or 11 pixels past the counter when the counter
    // reaches beyond the middle.
    Label3->move(std::max(moitie + 2, AffichageScore->geometry().right() + 11), y1 + 4);
    const int xStade = Label3->geometry().right() + 7;
    // The stadium list takes the room left on the row, kept between 80 and 360 pixels.
    cb_Stade->setGeometry(xStade, y1, std::clamp(droite - xStade, 80, 360), 24);
    // The referee and the two ratings follow one another on the second row.
    Label1->move(4, y2 + 4);
    // The width of both ratings with their labels and gaps. The referee list gets what remains,
    // kept between 80 and 320.
    const int notes = Label4->width() + 7 + e_NoteArbitre->width() + 13 + Label5->width() + 7 + e_NoteMatch->width();
    cb_Arbitre->setGeometry(xEtiquette, y2, std::clamp(droite - xEtiquette - notes - 13, 80, 320), 24);
    Label4->move(cb_Arbitre->geometry().right() + 14, y2 + 4);
    e_NoteArbitre->move(Label4->geometry().right() + 8, y2);
    Label5->move(e_NoteArbitre->geometry().right() + 14, y2 + 4);
    e_NoteMatch->move(Label5->geometry().right() + 8, y2);
    PlaceCartons();
}

void Tf_Buteurs::ValideSaisieEnCours()
{
    Tf_InfoMatchCadre::ValideSaisieEnCours();
    // Clearing the modified flags means SaisieEnCours no longer reports the ratings as being
    // typed.
    for (QLineEdit* e : {e_NoteArbitre, e_NoteMatch})
        e->setModified(false);
}

bool Tf_Buteurs::SaisieEnCours() const
{
    return Tf_InfoMatchCadre::SaisieEnCours() || e_NoteArbitre->isModified() || e_NoteMatch->isModified();
}

bool Tf_Buteurs::eventFilter(QObject* objet, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        auto* note = qobject_cast<QLineEdit*>(objet);
        // Unless FocusAvecLaFenetre holds for the event, leaving a rating box ends its pending
        // entry as SaisieEnCours sees it.
        if (note && !FocusAvecLaFenetre(*static_cast<QFocusEvent*>(event)))
            note->setModified(false);
    }
    return Tf_InfoMatchCadre::eventFilter(objet, event);
}

bool Tf_Buteurs::MontreRefus()
{
    // A refusal from the base frame comes first. After that, the first rating the sheet refuses
    // takes the focus, and true means a refusal was shown.
    if (Tf_InfoMatchCadre::MontreRefus())
        return true;
    for (QLineEdit* note : {e_NoteArbitre, e_NoteMatch})
        if (!(note == e_NoteArbitre ? Buteurs()->RefusNoteArbitre() : Buteurs()->RefusNoteMatch()).empty()) {
            SelectionneNote(note);
            return true;
        }
    return false;
}

// ---------------------------------------------------------------- handlers

void Tf_Buteurs::LB1DblClick(int cote)
{
    uint16_t joueur = 0;
    std::string nom;
    // Nothing happens when no squad item is selected.
    if (Equipe(cote)->Selection(joueur, nom))
        Buteurs()->DoubleClicEquipe(cote, joueur, nom);
}

void Tf_Buteurs::pm_TypeButPopup()
{
    // With no tag targeted, kind 0 is ticked.
    const int genre = FCartonMenu ? Buteurs()->GenreCoche(FCartonMenu->Liste, FCartonMenu->Ligne) : 0;
    mi_Penalty->setChecked(genre == 1);
    mi_Coupfranc->setChecked(genre == 2);
    mi_Aucun->setChecked(genre == 0);
}

void Tf_Buteurs::mi_PenaltyClick(int genre)
{
    if (FCartonMenu)
        Buteurs()->ChoisitGenre(FCartonMenu->Liste, FCartonMenu->Ligne, genre);
    // Cleared after every choice so that a later menu cannot act on a stale tag.
    FCartonMenu = nullptr;
}

void Tf_Buteurs::cb_ArbitreChange()
{
    // Ignored while MontreFeuille fills the list.
    if (!FEnAffichage)
        Buteurs()->ChoisitArbitre(cb_Arbitre->currentIndex());
}

void Tf_Buteurs::cb_StadeChange()
{
    if (!FEnAffichage)
        Buteurs()->ChoisitStade(cb_Stade->currentIndex());
}

void Tf_Buteurs::mi_AjouterArbitreClick()
{
    // An added referee needs both a season and a match on screen.
    if (!Saison || !Buteurs()->MatchAffiche())
        return;
    TPersonnelStat* arbitre = nullptr;
    // The referee is added only when the form is confirmed and gives one back.
    if (OuvreFicheArbitre(*Saison, Saison->GetNumChampCourant(), arbitre) && arbitre)
        Buteurs()->AjouteArbitre(arbitre);
}

// ---------------------------------------------------------------- command

void EnregistrePagesButeurs()
{
    EnregistrePage<Tf_Buteurs>({Commande::Buteurs},
                               [](Tf_Buteurs& page, TPrincipale& principale, int, int param) -> TReponsePage {
                                   TSaison* saison = principale.GetSaison();
                                   page.Saison = saison;
                                   page.SetFichePrincipale(&principale);
                                   page.Traduit();
                                   // A match sent by another page: day shl 8 + match number.
                                   TDonneesChampionnat* c = saison ? saison->GetChampCourant() : nullptr;
                                   if (c && param > 0) {
                                       // A param of 3075 (0x0C03) means day 12, match 3. A day
                                       // outside 1 to GetNbJour leaves the day unchanged, but the
                                       // match is still set.
                                       const int jour = param >> 8;
                                       if (jour >= 1 && jour <= c->GetNbJour())
                                           c->NbJournee = static_cast<uint8_t>(jour);
                                       EtatFeuilles().MatchCourant = param & 0xFF;
                                   }
                                   page.AfficheMatch();
                                   if (c && page.Buteurs()->MatchAffiche())
                                       return TReponsePage::Avec((c->NbJournee << 8) + page.Buteurs()->GetMatch());
                                   return {};
                               });
}
