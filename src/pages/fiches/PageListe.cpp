/*
 * Lists the people of one TGenre for one country at a time: a country list on the left and an
 * editable grid on the right, with a menu and keys to edit, delete or insert. Subclasses such as
 * Tf_Arbitres supply AvantRemplissage, OuvreFiche, PaysEntree, SupprimeEntree and ValideLignes,
 * which the menu actions call. Every action first asks the grid whether its row may be left
 * (QuitteLigne), then writes pending rows back before the grid is refilled. Initialise needs
 * Saison to be set and builds both the list and the grid.
 */
#include "pages/fiches/PageListe.h"

#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "controls/ColorStringGrid.h"
#include "controls/EditionFond.h"
#include "model/SaisonFoot.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>

#include <algorithm>

using namespace ListesPersonnes;

// LargeurGrille is the smallest width the grid gets; the grid's own scroll bars stay off, and the
// scroll area scrolls it instead.
TPageListe::TPageListe(TGenre Genre, int LargeurGrille, QWidget* parent)
    : TFootForm(parent), FGenre(Genre), FLargeur(LargeurGrille)
{
    l_Nation = new TListe(this);
    l_Nation->SetNomLong(true);
    l_Nation->SetCanDrag(false);
    l_Nation->setFixedWidth(170);
    sb_Grille = new QScrollArea(this);
    sb_Grille->setFrameShape(QFrame::NoFrame);
    auto* contenu = new QWidget;
    sg_Tableau = new TColorStringGrid(contenu);
    sg_Tableau->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_Tableau->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_Tableau->SetAutoResize(false);
    // Only a starting size; RemplitGrille resizes the grid and its container to the content.
    sg_Tableau->setGeometry(0, 0, LargeurGrille, 60);
    contenu->resize(LargeurGrille, 60);
    sb_Grille->setWidget(contenu);
    SetGrillePage(sg_Tableau);
    auto* boite = new QHBoxLayout(this);
    boite->addWidget(l_Nation);
    boite->addWidget(sb_Grille, 1);

    pm_JoueurOp = new QMenu(this);
    // Referees get their own captions for the three menu actions.
    const bool arbitres = Genre == TGenre::Arbitres;
    mi_Editer = pm_JoueurOp->addAction(QString::fromStdString(Traduit(arbitres ? 1195 : 1192)));
    mi_Effacer = pm_JoueurOp->addAction(QString::fromStdString(Traduit(arbitres ? 1194 : 1191)));
    mi_Inserer = pm_JoueurOp->addAction(QString::fromStdString(Traduit(arbitres ? 1196 : 1193)));
    connect(mi_Editer, &QAction::triggered, this, [this] { mi_EditerClick(); });
    connect(mi_Effacer, &QAction::triggered, this, [this] { mi_EffacerClick(); });
    connect(mi_Inserer, &QAction::triggered, this, [this] { mi_InsererClick(); });

    // Maps the row text back to a country code; -1, which means no row, is ignored.
    connect(l_Nation, &QListWidget::currentRowChanged, this, [this](int index) {
        if (index >= 0)
            ChoisitPays(CodeElementPays(l_Nation->Texte(index)));
    });
    sg_Tableau->OnDblClick = [this] { mi_EditerClick(); };
    // The grid receives the key presses and the viewport receives the mouse presses; both are
    // handled in eventFilter.
    sg_Tableau->installEventFilter(this);
    sg_Tableau->viewport()->installEventFilter(this);
}

// Fills the country list with signals blocked, so ChoisitPays is not called midway. It selects the
// row whose code equals Pays, or the first row when none matches, then fills the grid and puts the
// cursor on cell 1,1.
void TPageListe::Initialise(int Pays)
{
    if (!Saison)
        return;
    const QSignalBlocker bloque(l_Nation);
    l_Nation->Vide();
    int choisi = 0;
    const std::vector<TPays> pays = ListePays(*Saison, FGenre);
    for (int i = 0; i < static_cast<int>(pays.size()); ++i) {
        l_Nation->Ajoute(TexteElementPays(pays[i]), pays[i].Code);
        if (pays[i].Code == Pays)
            choisi = i;
    }
    l_Nation->SetItemIndex(choisi);
    FPays = pays[choisi].Code;
    RemplitGrille();
    sg_Tableau->SelectionneCellule(1, 1);
}

void TPageListe::ChoisitPays(int Pays)
{
    if (Pays < 0 || Pays == FPays)
        return;
    // If the current row cannot be left, the list is set back to FPays with signals blocked, so
    // the switch is undone without a second call.
    if (!sg_Tableau->QuitteLigne()) {
        const QSignalBlocker bloque(l_Nation);
        for (int i = 0; i < l_Nation->count(); ++i)
            if (CodeElementPays(l_Nation->Texte(i)) == FPays)
                l_Nation->SetItemIndex(i);
        return;
    }
    // Pending rows are written back before FPays changes, so they go to the country they were
    // typed under.
    ValideLignes();
    FPays = Pays;
    RemplitGrille();
    sg_Tableau->SelectionneCellule(1, 1);
}

// Refills the grid for FPays and keeps the cursor on the same entry. For example, if entry 42 was
// on row 5 and the new order puts it on row 3, the cursor moves to row 3. The last (entry) row
// stays last, and a vanished entry leaves the cursor on its old row number if that row still
// exists.
void TPageListe::RemplitGrille()
{
    if (!Saison)
        return;
    AvantRemplissage();
    const int ligne = sg_Tableau->GetRow(), col = sg_Tableau->GetCol();
    // The current cell stays on its entry, or on the entry row, wherever the order puts it.
    const int entree = EntreeLigne(*sg_Tableau, ligne);
    const bool saisie = ligne == sg_Tableau->GetRowCount() - 1;
    ListesPersonnes::RemplitGrille(*Saison, FGenre, FPays, *sg_Tableau);
    // Headers longer than their column in the user's language widen it.
    sg_Tableau->AjusteColonnesAuTexte();
    // The grid is never narrower than FLargeur or shorter than HauteurGrille, and its container
    // gets the same size so the scroll area covers all of it.
    const int largeur = std::max(FLargeur, sg_Tableau->LargeurContenu());
    const int hauteur = std::max(HauteurGrille(*sg_Tableau), sg_Tableau->HauteurContenu());
    sg_Tableau->resize(largeur, hauteur);
    sg_Tableau->parentWidget()->resize(largeur, hauteur);
    const int suivie = saisie ? sg_Tableau->GetRowCount() - 1 : LigneEntree(*sg_Tableau, entree);
    const int nouvelle = suivie >= 1 ? suivie : ligne;
    if (nouvelle >= 1 && nouvelle < sg_Tableau->GetRowCount())
        sg_Tableau->SelectionneCellule(std::max(col, 0), nouvelle);
}

// If the entry now belongs to another country, the page switches to that country so the entry
// stays in view; AucuneEntree keeps the current country.
void TPageListe::ApresChangement(int Entree)
{
    Modifie();
    const int pays = Entree == AucuneEntree ? FPays : PaysEntree(Entree);
    if (pays != FPays)
        Initialise(pays);
    else
        RemplitGrille();
}

void TPageListe::mi_EditerClick()
{
    if (!Saison || !sg_Tableau->QuitteLigne())
        return;
    // The row may not be left, so nothing opens; OuvreFiche runs only for a row that holds an
    // entry, and the grid refreshes only when it reports a change.
    int entree = EntreeLigne(*sg_Tableau, sg_Tableau->GetRow());
    if (entree == AucuneEntree)
        return;
    if (OuvreFiche(entree))
        ApresChangement(entree);
}

void TPageListe::mi_InsererClick()
{
    if (!Saison || !sg_Tableau->QuitteLigne())
        return;
    ValideLignes();
    // Starts with no entry; OuvreFiche may write an id back, which ApresChangement then follows.
    int entree = AucuneEntree;
    if (OuvreFiche(entree))
        ApresChangement(entree);
}

void TPageListe::mi_EffacerClick()
{
    if (!Saison || !sg_Tableau->QuitteLigne())
        return;
    // Writing rows back may refill the grid, so the entry is read from the current row only
    // afterwards.
    ValideLignes();
    const int entree = EntreeLigne(*sg_Tableau, sg_Tableau->GetRow());
    if (entree == AucuneEntree || !SupprimeEntree(entree))
        return;
    Modifie();
    RemplitGrille();
}

void TPageListe::PrepareMenu(int Ligne)
{
    // Edit and delete need a row that holds an entry; insert is always offered.
    const bool entree = EntreeLigne(*sg_Tableau, Ligne) != AucuneEntree;
    mi_Editer->setEnabled(entree);
    mi_Effacer->setEnabled(entree);
    mi_Inserer->setEnabled(true);
}

bool TPageListe::eventFilter(QObject* objet, QEvent* event)
{
    // A right click on a cell focuses the grid and, on a data row, moves to that cell; if the move
    // is refused, the click is swallowed and no menu opens.
    if (objet == sg_Tableau->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* souris = static_cast<QMouseEvent*>(event);
        int c = 0, r = 0;
        if (souris->button() == Qt::RightButton && sg_Tableau->CelluleA(souris->position().toPoint(), c, r)) {
            // The click leaves a cell editor open elsewhere, as any click
            // does, and the row as any click does: a row that holds the user
            // opens no menu.
            sg_Tableau->setFocus(Qt::MouseFocusReason);
            if (r >= 1 && !sg_Tableau->ChoisitCellule(c, r))
                return true;
            // After the move, GetRow gives the row that actually became current; a header click
            // passes its own row.
            PrepareMenu(r >= 1 ? sg_Tableau->GetRow() : r);
            pm_JoueurOp->popup(souris->globalPosition().toPoint());
            return true;
        }
    }
    if (objet == sg_Tableau && event->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        // Insert and Delete run the menu actions and are kept from the grid.
        if (touche == Qt::Key_Insert) {
            mi_InsererClick();
            return true;
        }
        if (touche == Qt::Key_Delete) {
            mi_EffacerClick();
            return true;
        }
    }
    return TFootForm::eventFilter(objet, event);
}

std::string TPageListe::TableMotCle(TGenre Genre, const TLignesParam& Params, const TSaison& Saison)
{
    // Five colours in a fixed order: title, odd rows, even rows, title font, row font, each with a
    // default when the parameter is missing.
    const std::vector<std::string> couleurs{
        LitParametre("CouleurTitre", Params, "#000080"), LitParametre("CouleurLigne1", Params, "#C0C0C0"),
        LitParametre("CouleurLigne2", Params, "#FFFFFF"), LitParametre("FonteTitre", Params, "#F0E020"),
        LitParametre("FonteLigne", Params, "#000000")};
    return TableHtml(Saison, Genre, Trim(LitParametre("Pays", Params, "")), couleurs);
}
