// Names typed into the squads and referees grids in a real window at
// 800 x 600: the cell entered by a click, half typed, then the auto-save tick
// and another window activated for a while. The cell editor stays the user's
// (its text, caret and focus) and takes the rest of the name; Tab moves to
// the first name in the same row; the file read back holds the whole names.

#include "base/Utilities.h"
#include "fenetre/FenetreReelle.h"
#include "files/TraiteurFichier.h"
#include "model/Joueurs.h"
#include "model/Personnels.h"
#include "model/SaisonFoot.h"
#include "pages/fiches/w_Arbitres.h"
#include "pages/fiches/w_Effectifs.h"

#include <QScrollArea>

namespace {

using fenetretest::Delai;
using fenetretest::FenetreReelle;

class GrillesReelles : public FenetreReelle {
protected:
    // A click on the grid's cell, scrolled into view first.
    void CliqueCellule(TColorStringGrid& grille, QScrollArea& defilement, int col, int ligne)
    {
        const QRect cellule = grille.RectCellule(col, ligne);
        defilement.ensureVisible(cellule.center().x(), cellule.center().y());
        Clique(*grille.viewport(), cellule.center());
    }

    // The editor holds Texte with the caret after it, the focus, nothing
    // selected, and the season nothing of it; no form is open.
    void EncoreEnCours(const TEditeurCellule& editeur, const QString& texte)
    {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(editeur.Ouvert());
        EXPECT_EQ(editeur.text(), texte);
        EXPECT_EQ(editeur.cursorPosition(), texte.size());
        EXPECT_FALSE(editeur.hasSelectedText());
        EXPECT_TRUE(Attend([&] { return editeur.hasFocus(); })) << "the focus left the cell";
    }

    // Half a name, the tick, another window for a while, the rest of the name.
    void TapeEnTravers(const TEditeurCellule& editeur, const std::string& debut, const std::string& fin)
    {
        Tape(debut);
        Fenetre->OnAutoSave();
        EncoreEnCours(editeur, QString::fromStdString(debut));
        {
            QWidget autre;
            autre.resize(200, 100);
            autre.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&autre, Delai));
            autre.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&autre, Delai));
        }
        Active();
        EncoreEnCours(editeur, QString::fromStdString(debut));
        Tape(fin);
        EXPECT_EQ(editeur.text().toStdString(), debut + fin);
    }

    std::unique_ptr<TSaison> Relue()
    {
        return TTraiteurFichier::ChargeAvecEtat(Fenetre->FichierCourant, Fenetre->GetAppDir() + "Dll/", FichierIni(),
                                                {});
    }
};

TEST_F(GrillesReelles, UnNomTapeEnTraversLaSauvegardeAutoEtUnChangementDeFenetreEstGardeEntier)
{
    Demarre();
    ASSERT_FALSE(HasFatalFailure());
    Fenetre->resize(800, 600);
    Ouvre(Fichier);
    ASSERT_FALSE(HasFatalFailure());

    auto* effectifs = OuvrePage<Tf_Effectifs>(Commande::Effectifs);
    ASSERT_NE(effectifs, nullptr);
    TColorStringGrid& equipe = *effectifs->sg_TableauEquipe;
    const int saisie = equipe.GetRowCount() - 1;
    CliqueCellule(equipe, *effectifs->sb_Grille, 2, saisie);
    TapeEnTravers(*effectifs->e_Saisie, "Zor", "ro");
    ASSERT_FALSE(HasFatalFailure());
    Touche(Qt::Key_Tab);
    EXPECT_TRUE(equipe.hasFocus());
    EXPECT_EQ(equipe.GetCol(), 3) << "Tab goes to the first name";
    Tape("Jean");
    Touche(Qt::Key_Return);

    auto* arbitres = OuvrePage<Tf_Arbitres>(Commande::Arbitres);
    ASSERT_NE(arbitres, nullptr);
    TColorStringGrid& liste = *arbitres->sg_Tableau;
    CliqueCellule(liste, *arbitres->sb_Grille, 0, liste.GetRowCount() - 1);
    // The player is there to be saved: the tick waits all the same.
    ASSERT_FALSE(EtatDocument().empty());
    TapeEnTravers(*arbitres->e_Saisie, "Zid", "ane");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(EtatDocument().empty());
    Touche(Qt::Key_Tab);
    EXPECT_EQ(liste.GetCol(), 1);
    Tape("Zinedine");
    Touche(Qt::Key_Return);
    Enregistre();
    ASSERT_FALSE(HasFatalFailure());

    const std::unique_ptr<TSaison> lue = Relue();
    ASSERT_NE(lue, nullptr);
    const TJoueur* zorro = lue->Joueurs().ChercheNom("Zorro", "Jean");
    ASSERT_NE(zorro, nullptr);
    EXPECT_EQ(zorro->Nom, "Zorro");
    EXPECT_EQ(lue->Joueurs().ChercheNom("Zor", ""), nullptr);
    const TPersonnel* zidane = lue->Arbitres().ChercheNom(NormaliseNom("Zidane"), "Zinedine");
    ASSERT_NE(zidane, nullptr);
    EXPECT_EQ(zidane->Nom, "Zidane");
}

} // namespace
