/*
 * Referee page built on TPageListe, where first and last names are typed straight into grid
 * columns 0 and 1 through a cell editor. Leaving a row writes it back with ValideLigne, and a row
 * with no name holds the user on it. The page recomputes referee figures before each refill, opens
 * a referee sheet for editing, and refuses to delete a referee still named in matches.
 * EnregistrePagesArbitres registers the page and the EffectifArbitre keyword.
 */
#include "pages/fiches/w_Arbitres.h"

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "controls/ColorStringGrid.h"
#include "controls/SelectionTotale.h"
#include "model/Personnels.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

using namespace ListesPersonnes;

namespace {
constexpr int TexteArbitreNomme = 2580; // a referee still named in matches cannot go
} // namespace

// 445 is the smallest grid width given to TPageListe.
Tf_Arbitres::Tf_Arbitres(QWidget* parent) : TPageListe(TGenre::Arbitres, 445, parent)
{
    e_Saisie = new TEditeurCellule(sg_Tableau);
    // Every end of editing (validate, cancel, Tab, Shift-Tab) arrives in FinSaisie.
    e_Saisie->OnFin = [this](TEditeurCellule::TFin Fin) { FinSaisie(Fin); };
    // A typed row without surname holds the user on it, whatever road leaves it.
    sg_Tableau->OnQuitteLigne = [this] {
        // The open editor is closed first, so the text just typed counts in the check.
        TermineSaisie();
        return PeutEtreQuittee();
    };
    // Returns false when it has placed the cursor itself, which stops the grid's own move.
    sg_Tableau->OnSelectCell = [this](int ACol, int ARow) {
        TermineSaisie();
        // Leaving a row writes it back.
        const int quittee = sg_Tableau->GetRow();
        if (ARow == quittee || !Saison)
            return true;
        // Rows are written back only when leaving from a name column.
        if (sg_Tableau->GetCol() <= 1) {
            const int choisie = EntreeLigne(*sg_Tableau, ARow);
            const bool saisie = ARow == sg_Tableau->GetRowCount() - 1;
            const TResultatSaisie r = ValideLigne(*Saison, FPays, *sg_Tableau, quittee);
            if (r.Change || r.Rafraichir) {
                ApresSaisie(r);
                // Filled again, the grid may show the row chosen elsewhere.
                const int ligne = saisie ? sg_Tableau->GetRowCount() - 1 : LigneEntree(*sg_Tableau, choisie);
                const int vue = ligne >= 1 ? ligne : ARow;
                if (vue < sg_Tableau->GetRowCount())
                    sg_Tableau->SelectionneCellule(ACol, vue);
                return false;
            }
        }
        return true;
    };
}

void Tf_Arbitres::AvantRemplissage()
{
    // The figures and the delete rule must see the matches as they are now.
    Saison->RecalculeArbitres();
}

// AucuneEntree, an unknown id or a person who is not a TPersonnelStat all open a blank sheet. When
// a referee was found, Entree is set to its Numero. The result is the change flag the sheet
// reports.
bool Tf_Arbitres::OuvreFiche(int& Entree)
{
    auto* arbitre =
        Entree == AucuneEntree ? nullptr : dynamic_cast<TPersonnelStat*>(Saison->Arbitres().ChercheId(Entree));
    bool change = false;
    OuvreFicheArbitre(*Saison, Saison->GetNumChampCourant(), arbitre, &change);
    if (arbitre)
        Entree = arbitre->Numero;
    return change;
}

int Tf_Arbitres::PaysEntree(int Entree) const
{
    const TPersonnel* arbitre = Saison->Arbitres().ChercheId(Entree);
    // An unknown id keeps the current country, so ApresChangement only refills.
    return arbitre ? arbitre->CodePays : FPays;
}

// Returns false when no referee has that id, or when SupprimeArbitre refuses; only the refusal is
// reported to the user.
bool Tf_Arbitres::SupprimeEntree(int Entree)
{
    auto* arbitre = dynamic_cast<TPersonnelStat*>(Saison->Arbitres().ChercheId(Entree));
    if (!arbitre)
        return false;
    if (SupprimeArbitre(*Saison, arbitre))
        return true;
    MessageUtil(Traduit(TexteArbitreNomme), BoutonsMessage::Ok);
    return false;
}

void Tf_Arbitres::CommenceSaisie(const QString& Texte)
{
    const int col = sg_Tableau->GetCol(), ligne = sg_Tableau->GetRow();
    // Only the two name columns below the header row can be edited.
    if (col < 0 || col > 1 || ligne < 1)
        return;
    e_Saisie->Ouvre(col, ligne, Texte);
}

// Closes the editor, trims the text and puts it in the grid; when TexteSaisi returns true the grid
// height is recomputed. The container always follows the grid's size.
void Tf_Arbitres::TermineSaisie()
{
    if (!e_Saisie->Ouvert())
        return;
    const int col = e_Saisie->Col(), ligne = e_Saisie->Row();
    const std::string texte = Trim(e_Saisie->Ferme().toStdString());
    if (TexteSaisi(*sg_Tableau, col, ligne, texte))
        sg_Tableau->resize(sg_Tableau->width(), HauteurGrille(*sg_Tableau));
    sg_Tableau->parentWidget()->resize(sg_Tableau->size());
}

void Tf_Arbitres::FinSaisie(TEditeurCellule::TFin Fin)
{
    // Cancel closes the editor without storing its text.
    if (Fin == TEditeurCellule::TFin::Annule) {
        e_Saisie->Ferme();
        return;
    }
    const int col = e_Saisie->Col(), ligne = e_Saisie->Row();
    TermineSaisie();
    // Tab goes on to the other name, then to the next row.
    if (Fin == TEditeurCellule::TFin::Suivante)
        sg_Tableau->ChoisitCellule(1 - col, col == 1 ? ligne + 1 : ligne);
    else if (Fin == TEditeurCellule::TFin::Precedente && (col == 1 || ligne > 1))
        sg_Tableau->ChoisitCellule(1 - col, col == 0 ? ligne - 1 : ligne);
}

std::string Tf_Arbitres::SaisieRefusee() const
{
    return NommeRefus(Refus(*sg_Tableau));
}

bool Tf_Arbitres::PeutEtreQuittee()
{
    return QuitteSansRefus(TexteQuitterLigne, TexteQuitterLignes);
}

// Selects column 0 of the first row with no name and focuses the grid; it returns false when every
// row has a name.
bool Tf_Arbitres::MontreRefus()
{
    for (int r = 1; r < sg_Tableau->GetRowCount(); ++r)
        if (LigneSansNom(*sg_Tableau, r)) {
            sg_Tableau->SelectionneCellule(0, r);
            sg_Tableau->setFocus(Qt::OtherFocusReason);
            return true;
        }
    return false;
}

void Tf_Arbitres::ValideLignes()
{
    // The open editor is closed first, so its text is part of what gets written.
    TermineSaisie();
    if (Saison)
        ApresSaisie(ListesPersonnes::ValideLignes(*Saison, FPays, *sg_Tableau));
}

void Tf_Arbitres::ValideSaisieEnCours()
{
    ValideLignes();
}

void Tf_Arbitres::ApresSaisie(const TResultatSaisie& Resultat)
{
    if (Resultat.Change)
        Modifie();
    if (Resultat.Rafraichir)
        RemplitGrille();
}

bool Tf_Arbitres::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == sg_Tableau && event->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        // F2 opens the cell on its text, for amending it, as in the squads grid.
        if (touche->key() == Qt::Key_F2 && sg_Tableau->GetCol() <= 1) {
            CommenceSaisie(QString::fromStdString(sg_Tableau->GetTexte(sg_Tableau->GetCol(), sg_Tableau->GetRow())));
            return true;
        }
        const QString texte = touche->text();
        // A single printable, non-space character starts editing with that character as the text.
        if (texte.size() == 1 && texte[0].isPrint() && !texte[0].isSpace() && sg_Tableau->GetCol() <= 1) {
            CommenceSaisie(texte);
            return true;
        }
    }
    // Focus moving into the editor is not a real leave, so it writes nothing.
    if (objet == sg_Tableau && event->type() == QEvent::FocusOut && !e_Saisie->hasFocus() &&
        QApplication::focusWidget() != e_Saisie) {
        // Another window for a while takes nothing: the user comes back to his rows.
        if (!FocusAvecLaFenetre(*static_cast<QFocusEvent*>(event)))
            ValideLignes();
    }
    return TPageListe::eventFilter(objet, event);
}

void Tf_Arbitres::ExecuteFonction(const std::string& Nom, const TLignesParam& Params, std::string& Resultat,
                                  const std::string& Args, TSaison* Saison)
{
    // Resultat is set only when MotDeLaPage accepts the call; without a season it is empty.
    if (!MotDeLaPage({"effectifarbitre"}, Nom, Params, Resultat, Args, Saison))
        return;
    Resultat = Saison ? TableMotCle(TGenre::Arbitres, Params, *Saison) : std::string();
}

void EnregistrePagesArbitres()
{
    // Each opening of the page takes the main window's season and starts on the first country,
    // since TousLesPays is passed as the country code.
    EnregistrePage<Tf_Arbitres>({Commande::Arbitres}, [](Tf_Arbitres& Page, TPrincipale& Principale, int) {
        Page.Saison = Principale.GetSaison();
        Page.Initialise(TousLesPays);
    });
    // The static initialiser registers the keyword only once, however often this function is
    // called.
    static const bool MotCle = [] {
        GestionFonction().Ajoute<Tf_Arbitres>("EffectifArbitre", CodeFonction::Listes);
        return true;
    }();
    (void)MotCle;
}
