/*
 * A dialog for editing the season's countries. Clicking rows in the multi-select list keeps
 * FSelection in the order the rows were picked. The current row, when it is selected, sets TagNom
 * and fills the name field. Modifier renames the TagNom country and Effacer deletes it. Fusionner
 * is shown only when exactly two rows are selected, and it merges them. Each successful change
 * sets Tag to 1 and updates only the affected rows, so the list is never refilled.
 */
#include "pages/fiches/w_ModifierNat.h"

#include "base/oTraducteur.h"
#include "controls/EditionFond.h"
#include "engine/EditeursEquipes.h"
#include "model/SaisonFoot.h"
#include "pagebase/w_blasons.h"
#include "pages/fiches/w_ModifierEquipe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

using namespace EditeursEquipes;

Tf_ModifierNat::Tf_ModifierNat(TSaison& Saison, QWidget* parent) : TDialogue(parent), FSaison(Saison)
{
    setWindowTitle(QString::fromStdString(Traduit(1068)));
    l_Nationalite = new TListe(this);
    l_Nationalite->SetNomLong(true);
    l_Nationalite->SetCanDrag(false);
    l_Nationalite->setSelectionMode(QAbstractItemView::MultiSelection);
    e_NomEquipe = new QLineEdit(this);
    bc_Modifier = CreeBouton(this, 964, "Modifier");
    bc_Effacer = CreeBouton(this, 1070, "Effacer");
    // Text id 0 gives no translated caption, so the caption is set by hand. The button stays
    // hidden until exactly two rows are selected.
    bc_Fusionner = CreeBouton(this, 0, "Fusionner");
    bc_Fusionner->SetCaption("Fusionner");
    bc_Fusionner->hide();
    bc_Terminer = CreeBouton(this, 965, "Terminer");
    bc_Terminer->SetModalResult(ResultatModal::Ok);
    auto* boite = new QVBoxLayout(this);
    boite->addWidget(l_Nationalite);
    boite->addWidget(new QLabel(QString::fromStdString(Traduit(1069)), this));
    boite->addWidget(e_NomEquipe);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(bc_Modifier);
    boutons->addWidget(bc_Effacer);
    boutons->addWidget(bc_Fusionner);
    boutons->addWidget(bc_Terminer);
    boite->addLayout(boutons);
    RemplitListeEditeur(*l_Nationalite, ListePays(FSaison));
    connect(l_Nationalite, &QListWidget::itemSelectionChanged, this, [this] { l_NationaliteClick(); });
    bc_Modifier->OnClick = [this] { bc_ModifierClick(); };
    bc_Effacer->OnClick = [this] { bc_EffacerClick(); };
    bc_Fusionner->OnClick = [this] { bc_FusionnerClick(); };
}

void Tf_ModifierNat::l_NationaliteClick()
{
    // Collects the codes of all selected rows in list order.
    std::vector<int> selection;
    for (int i = 0; i < l_Nationalite->Nb(); ++i)
        if (l_Nationalite->item(i)->isSelected())
            selection.push_back(CodeElement(l_Nationalite->Texte(i)));
    // Kept in the order of selection: the first selected wins a tie.
    std::erase_if(FSelection,
                  [&](int c) { return std::find(selection.begin(), selection.end(), c) == selection.end(); });
    // Codes not seen before go to the end, so FSelection follows the click order. For example,
    // with the list A, B, picking B and then A gives {B, A}.
    for (int c : selection)
        if (std::find(FSelection.begin(), FSelection.end(), c) == FSelection.end())
            FSelection.push_back(c);
    // If the current row has just been deselected, TagNom and the name field keep their previous
    // country.
    const int courant = l_Nationalite->ItemIndex();
    if (courant >= 0 && l_Nationalite->item(courant)->isSelected()) {
        TagNom = CodeElement(l_Nationalite->Texte(courant));
        e_NomEquipe->setText(QString::fromStdString(FSaison.Pays().GetNom(TagNom)));
    }
    // Effacer shows with zero or one row selected. With three or more rows selected, both buttons
    // are hidden.
    bc_Effacer->setVisible(FSelection.size() < 2);
    bc_Fusionner->setVisible(FSelection.size() == 2);
}

void Tf_ModifierNat::bc_ModifierClick()
{
    // A rename that fails leaves the list and Tag as they were.
    if (TagNom < 0 || !RenommePays(FSaison, TagNom, e_NomEquipe->text().toStdString()))
        return;
    Tag = 1;
    RemplaceElementEditeur(*l_Nationalite, {TagNom, false, TextePays(FSaison, TagNom)});
}

void Tf_ModifierNat::bc_EffacerClick()
{
    if (TagNom < 0)
        return;
    SupprimePays(FSaison, TagNom);
    Tag = 1;
    // The row is found by code, because row indexes shift as rows are removed.
    if (const int i = IndexCodeEditeur(*l_Nationalite, TagNom); i >= 0)
        l_Nationalite->Supprime(i);
    e_NomEquipe->clear();
    TagNom = -1;
    // Rebuilds FSelection and the button visibility from whatever selection the list still holds.
    l_NationaliteClick();
}

void Tf_ModifierNat::bc_FusionnerClick()
{
    if (FSelection.size() != 2)
        return;
    // FusionnePays decides which code survives. The other code is the one whose row goes.
    const int garde = FusionnePays(FSaison, FSelection[0], FSelection[1]);
    const int quitte = garde == FSelection[0] ? FSelection[1] : FSelection[0];
    Tag = 1;
    {
        // Blocking signals stops l_NationaliteClick from running while rows are removed and the
        // selection is cleared. It runs once, after the block.
        const QSignalBlocker bloque(l_Nationalite);
        if (const int i = IndexCodeEditeur(*l_Nationalite, quitte); i >= 0)
            l_Nationalite->Supprime(i);
        RemplaceElementEditeur(*l_Nationalite, {garde, false, TextePays(FSaison, garde)});
        l_Nationalite->clearSelection();
    }
    FSelection.clear();
    e_NomEquipe->clear();
    TagNom = -1;
    l_NationaliteClick();
}
