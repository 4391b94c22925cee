/*
 * The squads page. It pairs a team list with a grid of the shown team's players, both driven by an
 * Effectifs::TEffectifs controller that Remplit creates anew for each filling. The page turns
 * clicks, keys, menu actions and drops into controller calls, and calls AjusteGrille whenever the
 * controller reports that rows or texts changed. Typing goes through a TEditeurCellule that
 * CommenceSaisie opens and TermineSaisie commits. Every way out of a row first closes the editor
 * and asks the grid's QuitteLigne, so a refused row keeps the user on it. A drag started in the
 * event filter carries only a format tag; on drop, the grid's current row moves to the team under
 * the cursor.
 */
#include "pages/fiches/w_Effectifs.h"

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "controls/ColorStringGrid.h"
#include "controls/EditionFond.h"
#include "controls/SelectionTotale.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pages/fiches/w_SaisieRapide.h"
#include "presentation/ListesPersonnes.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>

#include <algorithm>

using namespace Effectifs;

namespace {

// The drag holds this format with an empty payload. The player moved is whatever row is current in
// the grid when the drop lands, not anything carried in the data.
const char* const TypeGlisseJoueur = "application/x-brevalune-joueur";
constexpr int TexteLibererJoueur = 3915;

QString Q(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// The team list takes a player's row dropped from the grid.
class TListeEquipes : public TListe {
public:
    TListeEquipes(Tf_Effectifs* page) : TListe(page), FPage(page) {}

protected:
    // A drop is taken only if all three hold: it has the player format, it comes from a
    // TColorStringGrid, and the page's controller accepts the row under the cursor. indexAt gives
    // row -1 off any item, and the controller is asked about -1 as well.
    bool Accepte(QDropEvent* event) const
    {
        return event->mimeData()->hasFormat(TypeGlisseJoueur) &&
               qobject_cast<const TColorStringGrid*>(event->source()) != nullptr &&
               FPage->l_EquipeDragOver(indexAt(event->position().toPoint()).row());
    }
    // Entry is accepted on the format alone, so that dragMoveEvent then runs at each position and
    // makes the real decision. Other drags keep the list's own handling.
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasFormat(TypeGlisseJoueur))
            event->acceptProposedAction();
        else
            TListe::dragEnterEvent(event);
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (Accepte(event))
            event->acceptProposedAction();
        else
            event->ignore();
    }
    // The test runs again on drop because the drop point can differ from the last position that
    // dragMoveEvent checked.
    void dropEvent(QDropEvent* event) override
    {
        if (!Accepte(event)) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        FPage->l_EquipeDragDrop(indexAt(event->position().toPoint()).row());
    }

private:
    Tf_Effectifs* FPage;
};

} // namespace

Tf_Effectifs::Tf_Effectifs(QWidget* parent) : TFootForm(parent)
{
    l_Equipe = new TListeEquipes(this);
    l_Equipe->SetNomLong(true);
    l_Equipe->SetCanDrag(false);
    l_Equipe->setFixedWidth(170);
    // The grid sits in a plain widget inside this scroll area and has its own scroll bars off.
    // Sizing both the grid and that widget in AjusteGrille is what makes the area scroll.
    sb_Grille = new QScrollArea(this);
    sb_Grille->setFrameShape(QFrame::NoFrame);
    auto* contenu = new QWidget;
    sg_TableauEquipe = new TColorStringGrid(contenu);
    sg_TableauEquipe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_TableauEquipe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_TableauEquipe->SetAutoResize(false);
    // The starting width assumes the statistics columns are shown, and the height is a placeholder
    // until AjusteGrille measures the filled grid.
    sg_TableauEquipe->setGeometry(0, 0, LargeurGrille(true), 60);
    contenu->resize(sg_TableauEquipe->size());
    sb_Grille->setWidget(contenu);
    SetGrillePage(sg_TableauEquipe);
    // The editor is a child of the grid. OnFin reports how the user closed it, and FinSaisie
    // decides whether to store the text and where to go next.
    e_Saisie = new TEditeurCellule(sg_TableauEquipe);
    e_Saisie->OnFin = [this](TEditeurCellule::TFin Fin) { FinSaisie(Fin); };
    auto* boite = new QHBoxLayout(this);
    boite->addWidget(l_Equipe);
    boite->addWidget(sb_Grille, 1);

    pm_JoueurOp = new QMenu(this);
    mi_Editer = pm_JoueurOp->addAction(Q(Traduit(910)));
    // It releases the player, and Delete does the same: both said where the user reads them.
    mi_Effacer = pm_JoueurOp->addAction(Q(Traduit(TexteLibererJoueur)));
    // The action lives only in the menu, so WidgetShortcut only displays Delete beside it there.
    // The Delete key pressed on the grid is caught by eventFilter, which calls mi_EffacerClick
    // directly.
    mi_Effacer->setShortcut(QKeySequence::Delete);
    mi_Effacer->setShortcutContext(Qt::WidgetShortcut);
    mi_Effacer->setShortcutVisibleInContextMenu(true);
    mi_Inserer = pm_JoueurOp->addAction(Q(Traduit(911)));
    mi_SaisieRapide = pm_JoueurOp->addAction(Q(Traduit(849)));
    pm_JoueurOp->setDefaultAction(mi_Editer);
    connect(mi_Editer, &QAction::triggered, this, [this] { mi_EditerClick(); });
    connect(mi_Effacer, &QAction::triggered, this, [this] { mi_EffacerClick(); });
    connect(mi_Inserer, &QAction::triggered, this, [this] { mi_InsererClick(); });
    connect(mi_SaisieRapide, &QAction::triggered, this, [this] { mi_SaisieRapideClick(); });

    // Choosing a team in the list switches the grid to that team; l_EquipeClick may put the
    // selection back when the current row refuses to be left.
    connect(l_Equipe, &QListWidget::currentRowChanged, this, [this](int index) { l_EquipeClick(index); });
    sg_TableauEquipe->OnDblClick = [this] { mi_EditerClick(); };
    // A typed row without surname holds the user on it, whatever road leaves it.
    sg_TableauEquipe->OnQuitteLigne = [this] {
        TermineSaisie();
        return PeutEtreQuittee();
    };
    // This returns whether the grid may move to (ACol, ARow). SelectionneCellule can commit the
    // row being left and fill the grid again, and it updates ligne when the wanted row moved. For
    // example, a typed row 3 sorted below row 5 turns the target into 4: the grid then selects
    // (ACol, 4) itself and refuses the original move.
    sg_TableauEquipe->OnSelectCell = [this](int ACol, int ARow) {
        TermineSaisie();
        if (!FEffectifs)
            return true;
        const int lignes = sg_TableauEquipe->GetRowCount();
        int ligne = ARow;
        if (!FEffectifs->SelectionneCellule(ACol, ligne))
            return false;
        // A commit that added or removed rows changes the content height, so the grid is resized
        // before the selection goes on.
        if (sg_TableauEquipe->GetRowCount() != lignes)
            AjusteGrille();
        // The commit filled the grid again: the row the user chose may have moved.
        if (ligne != ARow) {
            sg_TableauEquipe->SelectionneCellule(ACol, ligne);
            return false;
        }
        // The commit can leave fewer rows than before, so a row number beyond the new count is
        // refused.
        return ARow < sg_TableauEquipe->GetRowCount();
    };
    // Keys and focus events reach the grid itself, but mouse events reach its viewport, so both
    // need the filter.
    sg_TableauEquipe->installEventFilter(this);
    sg_TableauEquipe->viewport()->installEventFilter(this);
}

Tf_Effectifs::~Tf_Effectifs() = default;

// The controller opens cards through this callback. Note that the order differs: OuvreFicheJoueur
// takes the number before the id, and the default position last.
Effectifs::TFiche Tf_Effectifs::Fiche()
{
    return [this](int id, int num, int mode, int poste, bool* change) {
        return OuvreFicheJoueur(*Saison, num, id, mode, change, poste);
    };
}

// Each call replaces the controller, dropping any typed rows it held. OnModifie is wired before
// filling so that changes made while filling also mark the page. Cell (1, 1) is column 1 of the
// first data row, because row 0 is the header.
void Tf_Effectifs::Remplit(int Position, bool StatsCachees)
{
    if (!Saison)
        return;
    FEffectifs = std::make_unique<TEffectifs>(*Saison, *sg_TableauEquipe);
    FEffectifs->OnModifie = [this] { Modifie(); };
    FEffectifs->Remplit(Position, StatsCachees);
    RemplitListe();
    AjusteGrille();
    sg_TableauEquipe->SelectionneCellule(1, 1);
}

void Tf_Effectifs::RemplitListe()
{
    // Without the blocker, emptying the list and setting its index would emit currentRowChanged
    // and reach l_EquipeClick, which would ask the controller to change team.
    const QSignalBlocker bloque(l_Equipe);
    l_Equipe->Vide();
    for (const TElementEquipe& e : FEffectifs->Equipes())
        l_Equipe->Ajoute(e.Texte, e.Objet);
    l_Equipe->SetItemIndex(FEffectifs->IndexEquipe());
}

void Tf_Effectifs::AjusteGrille()
{
    // Headers longer than their column in the user's language widen it.
    sg_TableauEquipe->AjusteColonnesAuTexte();
    // A zero width of the first statistics column is read as the statistics being hidden, and
    // selects the narrower base width.
    const bool stats = sg_TableauEquipe->GetLargeurColonne(PremiereColonneStat) > 0;
    // Each dimension is the larger of the page's base size and the grid's content, so the grid
    // never shrinks below the layout and never clips rows. The parent widget is given the same
    // size because the scroll area scrolls that widget.
    const int largeur = std::max(LargeurGrille(stats), sg_TableauEquipe->LargeurContenu());
    const int hauteur = std::max(HauteurGrille(*sg_TableauEquipe), sg_TableauEquipe->HauteurContenu());
    sg_TableauEquipe->resize(largeur, hauteur);
    sg_TableauEquipe->parentWidget()->resize(largeur, hauteur);
}

void Tf_Effectifs::l_EquipeClick(int Index)
{
    // Index is -1 while the list is emptied or has no current item.
    if (!FEffectifs || Index < 0)
        return;
    // The row being left refuses, so the list is put back on the controller's team. Signals are
    // blocked so that putting it back does not re-enter this method.
    if (!sg_TableauEquipe->QuitteLigne()) {
        const QSignalBlocker bloque(l_Equipe);
        l_Equipe->SetItemIndex(FEffectifs->IndexEquipe());
        return;
    }
    // ChangeEquipe returns false when the team does not change, and the grid is then left as it
    // is.
    if (FEffectifs->ChangeEquipe(Index)) {
        AjusteGrille();
        sg_TableauEquipe->SelectionneCellule(1, 1);
    }
}

bool Tf_Effectifs::l_EquipeDragOver(int Index) const
{
    return FEffectifs && FEffectifs->AccepteDepot(Index);
}

void Tf_Effectifs::l_EquipeDragDrop(int Index)
{
    // The row must be left before the transfer; otherwise a typed, uncommitted row could be the
    // one moved.
    if (!FEffectifs || !sg_TableauEquipe->QuitteLigne())
        return;
    // The player moved is the grid's current row, which is the row the drag started from, because
    // the press that began the drag selected it.
    if (FEffectifs->Transfere(sg_TableauEquipe->GetRow(), Index))
        AjusteGrille();
}

void Tf_Effectifs::CommenceSaisie(const QString& Texte)
{
    const int col = sg_TableauEquipe->GetCol(), ligne = sg_TableauEquipe->GetRow();
    // Only the typed columns (0 to PremiereColonneStat - 1) of data rows take the editor; header
    // row 0 and the statistics columns are read-only.
    if (!FEffectifs || col < 0 || col >= PremiereColonneStat || ligne < 1)
        return;
    // MotifSaisie gives the column's input pattern to the editor.
    e_Saisie->Ouvre(col, ligne, Texte, Q(MotifSaisie(col)));
}

void Tf_Effectifs::TermineSaisie()
{
    if (!e_Saisie->Ouvert())
        return;
    // The position is read before Ferme, which closes the editor and returns its text.
    const int col = e_Saisie->Col(), ligne = e_Saisie->Row();
    const std::string texte = e_Saisie->Ferme().toStdString();
    // SetTexte returning true means the grid's content changed shape, so it is measured again.
    if (FEffectifs && FEffectifs->SetTexte(col, ligne, texte))
        AjusteGrille();
}

void Tf_Effectifs::FinSaisie(TEditeurCellule::TFin Fin)
{
    // Cancel closes the editor and drops its text; the cell keeps its former value.
    if (Fin == TEditeurCellule::TFin::Annule) {
        e_Saisie->Ferme();
        return;
    }
    int col = e_Saisie->Col(), ligne = e_Saisie->Row();
    TermineSaisie();
    // Every other ending stores the text, but only Tab forwards and backwards move on; Return
    // stays on the cell.
    if (Fin != TEditeurCellule::TFin::Suivante && Fin != TEditeurCellule::TFin::Precedente)
        return;
    // Tab goes on to the next cell the user can type into, row after row.
    if (Fin == TEditeurCellule::TFin::Suivante && ++col >= PremiereColonneStat) {
        // With typed columns 0 to N-1, Tab from (N-1, 2) lands on (0, 3), and Shift+Tab from (0,
        // 3) goes back to (N-1, 2).
        col = 0;
        ++ligne;
    } else if (Fin == TEditeurCellule::TFin::Precedente && --col < 0) {
        col = PremiereColonneStat - 1;
        --ligne;
    }
    // Moving past the last row or above row 1 goes nowhere. ChoisitCellule goes through
    // OnSelectCell, so the row rules still apply.
    if (ligne >= 1 && ligne < sg_TableauEquipe->GetRowCount())
        sg_TableauEquipe->ChoisitCellule(col, ligne);
}

std::string Tf_Effectifs::SaisieRefusee() const
{
    return FEffectifs ? NommeRefus(FEffectifs->Refus()) : std::string();
}

bool Tf_Effectifs::PeutEtreQuittee()
{
    // The base page's QuitteSansRefus receives the list's texts for one refused row and for
    // several.
    return QuitteSansRefus(ListesPersonnes::TexteQuitterLigne, ListesPersonnes::TexteQuitterLignes);
}

bool Tf_Effectifs::MontreRefus()
{
    // LigneRefusee below 1 means no row is refused; returning false tells the caller there was
    // nothing to show.
    const int ligne = FEffectifs ? FEffectifs->LigneRefusee() : -1;
    if (ligne < 1)
        return false;
    // Column 2 of the refused row is selected and scrolled into view, and focus is moved so the
    // user can type there at once.
    sg_TableauEquipe->SelectionneCellule(2, ligne);
    sg_TableauEquipe->MontreCellule(2, ligne);
    sg_TableauEquipe->setFocus(Qt::OtherFocusReason);
    return true;
}

void Tf_Effectifs::sg_TableauEquipeExit()
{
    TermineSaisie();
    if (!FEffectifs)
        return;
    // The row count is taken before ValideTout, because committing can add or drop rows and only
    // then does the grid need measuring.
    const int lignes = sg_TableauEquipe->GetRowCount();
    FEffectifs->ValideTout();
    if (sg_TableauEquipe->GetRowCount() != lignes)
        AjusteGrille();
}

void Tf_Effectifs::ValideSaisieEnCours()
{
    sg_TableauEquipeExit();
}

void Tf_Effectifs::OpereLigne(const std::function<bool(int)>& Operation)
{
    // The editor is closed by the grid's OnQuitteLigne before the row's rule is asked, so the
    // operation sees the committed text.
    if (!FEffectifs || !sg_TableauEquipe->QuitteLigne())
        return;
    if (Operation(sg_TableauEquipe->GetRow()))
        AjusteGrille();
}

void Tf_Effectifs::mi_EditerClick()
{
    OpereLigne([this](int Ligne) {
        // Editing and inserting always report a change, so the grid is always measured again after
        // the card closes.
        FEffectifs->Edite(Ligne, Fiche());
        return true;
    });
}

void Tf_Effectifs::mi_InsererClick()
{
    OpereLigne([this](int Ligne) {
        FEffectifs->Insere(Ligne, Fiche());
        return true;
    });
}

void Tf_Effectifs::mi_EffacerClick()
{
    // Libere's own answer decides whether the grid is measured again.
    OpereLigne([this](int Ligne) { return FEffectifs->Libere(Ligne); });
}

void Tf_Effectifs::mi_SaisieRapideClick()
{
    if (!FEffectifs || !Saison || !sg_TableauEquipe->QuitteLigne())
        return;
    // Typed rows are committed before the dialog opens, so the quick entry sees the players as the
    // grid shows them.
    sg_TableauEquipeExit();
    Tf_SaisieRapide saisie(*Saison, this);
    // Only the low 16 bits of the controller's team value are passed to the dialog.
    saisie.SetEquipe(FEffectifs->Equipe() & 0xFFFF);
    Dialogues().ExecuteModal(saisie);
    if (saisie.Change())
        Modifie();
    // The grid is refilled and measured whatever the dialog reports; Change only decides whether
    // the page is marked modified.
    FEffectifs->RemplitGrille();
    AjusteGrille();
}

void Tf_Effectifs::PrepareMenu(int Ligne)
{
    // Release applies only to a row holding a real player, not to a row still being typed. Edit is
    // offered on any data row, and Insert always.
    const bool donnee = FEffectifs && FEffectifs->JoueurLigne(Ligne) && !FEffectifs->EstLigneSaisie(Ligne);
    mi_Editer->setEnabled(FEffectifs && Ligne >= 1 && Ligne < sg_TableauEquipe->GetRowCount());
    mi_Effacer->setEnabled(donnee);
    mi_Inserer->setEnabled(true);
    mi_SaisieRapide->setEnabled(FEffectifs != nullptr);
}

bool Tf_Effectifs::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == sg_TableauEquipe->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* souris = static_cast<QMouseEvent*>(event);
            int c = 0, r = 0;
            const bool cellule = sg_TableauEquipe->CelluleA(souris->position().toPoint(), c, r);
            // Every press cancels a pending drag; a new one is armed below only by a left press on
            // a draggable cell.
            FLigneGlisse = -1;
            if (souris->button() == Qt::RightButton && cellule) {
                // The click leaves a cell editor open elsewhere, as any click
                // does, and the row as any click does: a row that holds the
                // user opens no menu.
                TermineSaisie();
                // A right click on a statistics cell selects the row's last typed column. When
                // ChoisitCellule refuses (the row being left holds the user), the event is eaten
                // and no menu opens.
                if (r >= 1 && !sg_TableauEquipe->ChoisitCellule(std::min(c, PremiereColonneStat - 1), r))
                    return true;
                // The commit inside ChoisitCellule may have moved rows, so the menu is prepared
                // for the grid's actual current row. A click on header row 0 passes 0, which
                // disables Edit.
                PrepareMenu(r >= 1 ? sg_TableauEquipe->GetRow() : r);
                pm_JoueurOp->popup(souris->globalPosition().toPoint());
                return true;
            }
            // A row is dragged onto a team by its shirt or its names.
            if (souris->button() == Qt::LeftButton && cellule && c >= 1 && c <= 3 && FEffectifs &&
                FEffectifs->JoueurLigne(r) && !FEffectifs->EstLigneSaisie(r)) {
                // The row and the press point are kept; the drag only starts once the mouse has
                // moved far enough.
                FLigneGlisse = r;
                FDepartGlisse = souris->position().toPoint();
            }
        } else if (event->type() == QEvent::MouseMove && FLigneGlisse >= 1) {
            auto* souris = static_cast<QMouseEvent*>(event);
            // The 5-pixel Manhattan threshold separates a click from a drag, and the button must
            // still be held down.
            if ((souris->buttons() & Qt::LeftButton) &&
                (souris->position().toPoint() - FDepartGlisse).manhattanLength() >= 5) {
                FLigneGlisse = -1;
                // The editor is closed before the drag, and exec blocks until the drop ends or is
                // cancelled.
                TermineSaisie();
                auto* glisse = new QDrag(sg_TableauEquipe);
                auto* donnees = new QMimeData;
                donnees->setData(TypeGlisseJoueur, QByteArray());
                glisse->setMimeData(donnees);
                glisse->exec(Qt::MoveAction);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
            // Releasing the button or double-clicking before the threshold is reached disarms the
            // drag.
            FLigneGlisse = -1;
        }
    }
    // On the grid itself, keys become menu actions or start typing. Focus leaving for a widget
    // other than the editor and the menu commits every typed row, unless FocusAvecLaFenetre says
    // the whole window lost focus.
    if (objet == sg_TableauEquipe) {
        if (event->type() == QEvent::KeyPress) {
            auto* touche = static_cast<QKeyEvent*>(event);
            if (touche->key() == Qt::Key_Insert) {
                mi_InsererClick();
                return true;
            }
            if (touche->key() == Qt::Key_Delete) {
                mi_EffacerClick();
                return true;
            }
            // F2 opens the editor with the cell's current text; a printable key (below) instead
            // starts with just that character.
            if (touche->key() == Qt::Key_F2 && sg_TableauEquipe->GetCol() < PremiereColonneStat) {
                CommenceSaisie(Q(sg_TableauEquipe->GetTexte(sg_TableauEquipe->GetCol(), sg_TableauEquipe->GetRow())));
                return true;
            }
            const QString texte = touche->text();
            // Space and non-printing characters are left to the grid; a visible character opens
            // the editor with it as the new text.
            if (texte.size() == 1 && texte[0].isPrint() && !texte[0].isSpace() &&
                sg_TableauEquipe->GetCol() < PremiereColonneStat) {
                CommenceSaisie(texte);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && QApplication::focusWidget() != e_Saisie &&
                   !pm_JoueurOp->isVisible()) {
            // Another window for a while takes nothing: the user comes back to his rows.
            if (!FocusAvecLaFenetre(*static_cast<QFocusEvent*>(event)))
                sg_TableauEquipeExit();
        }
    }
    return TFootForm::eventFilter(objet, event);
}

void Tf_Effectifs::ExecuteFonction(const std::string& Nom, const TLignesParam& Params, std::string& Resultat,
                                   const std::string& Args, TSaison* Saison)
{
    // MotDeLaPage decides whether Nom is this page's keyword; on false, Resultat is left alone for
    // another page.
    if (!MotDeLaPage({"effectifequipe"}, Nom, Params, Resultat, Args, Saison))
        return;
    Resultat =
        Saison ? EffectifEquipe(*Saison, LitParametre("Equipe", Params), CouleursTableParam(Params)) : std::string();
}

// The page takes the main window's season and opens on the team at option 10 of the current
// championship, or on 255 (the first listed) with no championship. The static initializer adds the
// keyword only once, however many times registration runs.
void EnregistrePagesEffectifs()
{
    EnregistrePage<Tf_Effectifs>({Commande::Effectifs}, [](Tf_Effectifs& Page, TPrincipale& Principale, int) {
        Page.Saison = Principale.GetSaison();
        const TDonneesChampionnat* champ = Page.Saison ? Page.Saison->GetChampCourant() : nullptr;
        Page.Remplit(champ ? champ->GetOption(10) : 255, false);
    });
    static const bool MotCle = [] {
        GestionFonction().Ajoute<Tf_Effectifs>("EffectifEquipe", CodeFonction::Equipe);
        return true;
    }();
    (void)MotCle;
}
