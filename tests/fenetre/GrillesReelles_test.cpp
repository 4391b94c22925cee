// Names typed into the squads and referees grids of a real window at 800 x 600:
// Tab goes from the surname to the first name, and the file read back holds both.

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

class GrillesReelles : public fenetretest::FenetreReelle {};

TEST_F(GrillesReelles, UnNomTapeDansLaGrillePasseAuPrenomParTabEtEstEnregistre)
{
    Demarre();
    ASSERT_FALSE(HasFatalFailure());
    Fenetre->resize(800, 600);
    Ouvre(Fichier);
    ASSERT_FALSE(HasFatalFailure());
    // Surname clicked in the entry row and typed, Tab, first name, Enter.
    const auto tape = [&](TColorStringGrid& grille, QScrollArea& defilement, int col, const char* nom,
                          const char* prenom) {
        const QRect cellule = grille.RectCellule(col, grille.GetRowCount() - 1);
        defilement.ensureVisible(cellule.center().x(), cellule.center().y());
        Clique(*grille.viewport(), cellule.center());
        Tape(nom);
        Touche(Qt::Key_Tab);
        EXPECT_TRUE(grille.hasFocus());
        EXPECT_EQ(grille.GetCol(), col + 1) << "Tab goes to the first name";
        Tape(prenom);
        Touche(Qt::Key_Return);
    };
    auto* effectifs = OuvrePage<Tf_Effectifs>(Commande::Effectifs);
    ASSERT_NE(effectifs, nullptr);
    tape(*effectifs->sg_TableauEquipe, *effectifs->sb_Grille, 2, "Zorro", "Jean");
    auto* arbitres = OuvrePage<Tf_Arbitres>(Commande::Arbitres);
    ASSERT_NE(arbitres, nullptr);
    tape(*arbitres->sg_Tableau, *arbitres->sb_Grille, 0, "Zidane", "Zinedine");
    Enregistre();
    ASSERT_FALSE(HasFatalFailure());

    const std::unique_ptr<TSaison> lue =
        TTraiteurFichier::ChargeAvecEtat(Fenetre->FichierCourant, Fenetre->GetAppDir() + "Dll/", FichierIni(), {});
    ASSERT_NE(lue, nullptr);
    const TJoueur* zorro = lue->Joueurs().ChercheNom("Zorro", "Jean");
    const TPersonnel* zidane = lue->Arbitres().ChercheNom(NormaliseNom("Zidane"), "Zinedine");
    ASSERT_TRUE(zorro && zidane);
    EXPECT_EQ(zorro->Nom + " " + zidane->Nom, "Zorro Zidane");
}

} // namespace
