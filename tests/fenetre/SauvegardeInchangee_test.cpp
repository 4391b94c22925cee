// A save in a real window that has nothing new to write.
#include "fenetre/FenetreReelle.h"
#include "files/ChargeurXmp.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pages/saisie/w_Buteurs.h"

#include <QComboBox>

namespace {

using namespace fenetretest;

// The World Cup with the previous save kept and two real saves made: another
// stadium chosen on a match sheet, then the first one again, leaves nothing
// new. Ctrl+S, twice, writes neither the file nor the kept save, and the
// window closes without asking to save.
TEST_F(FenetreReelle, CtrlSSansRienDeNouveauGardeLaSauvegardePrecedente)
{
    OuvreCoupeEn800x600();
    ASSERT_FALSE(HasFatalFailure());
    const std::string coupe = CopieCoupe();
    const std::string precedente = TChargeurXmp::NomSauvegarde(coupe);
    TDonneesChampionnat& champ = *Fenetre->GetSaison()->GetChampCourant();
    Fenetre->GetSaison()->SetOptionSauvegarde(1, 1);
    for (int fois = 0; fois < 2; ++fois) {
        champ.SetOption(8, champ.GetOption(8) + 1);
        Fenetre->SignaleModification();
        Enregistre();
        ASSERT_FALSE(HasFatalFailure());
    }
    const std::string fichier = testsupport::ReadWholeFile(coupe);
    const std::string garde = testsupport::ReadWholeFile(precedente);
    ASSERT_FALSE(fichier == garde);

    auto* page = OuvrePage<Tf_Buteurs>(Commande::Buteurs);
    ASSERT_NE(page, nullptr);
    ASSERT_GT(page->cb_Stade->count(), 1);
    page->cb_Stade->setFocus();
    ASSERT_TRUE(Attend([page] { return page->cb_Stade->hasFocus(); }));
    const int stade = page->cb_Stade->currentIndex();
    const int autre = stade + 1 < page->cb_Stade->count() ? Qt::Key_Down : Qt::Key_Up;
    Touche(autre);
    ASSERT_NE(page->cb_Stade->currentIndex(), stade);
    Touche(autre == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_EQ(page->cb_Stade->currentIndex(), stade);
    for (int fois = 0; fois < 2; ++fois) {
        Enregistre();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(testsupport::ReadWholeFile(coupe) == fichier);
        EXPECT_TRUE(testsupport::ReadWholeFile(precedente) == garde);
    }
    // The close box asks nothing: a question would keep the window open.
    Ferme();
}

} // namespace
