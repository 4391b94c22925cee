// A goal's kind chosen on the World Cup's scorers page after a save, through
// the tag's own menu, then the window minimised and restored by the window
// system: the tag keeps its kind, and the next save writes it.

#include "fenetre/FenetreReelle.h"

#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pages/saisie/w_Buteurs.h"
#include "support/SaisonExemple.h"

#include <QApplication>
#include <QMenu>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fenetretest;

TEST_F(FenetreReelle, LeGenreDUnButChoisiApresUneSauvegardeResteApresUneRestauration)
{
    OuvreCoupeEn800x600();
    ASSERT_FALSE(HasFatalFailure());
    const testsupport::TOuMatch ou = testsupport::MontreMatch(*Fenetre->GetSaison(), "Pays de Galles", "Angleterre");
    ASSERT_NE(ou.Jour, 0);
    ASSERT_TRUE(CliqueNoeud(14));
    auto* page = AttendPage<Tf_Buteurs>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->c_EqExterieur->Text(), "Angleterre");
    TCarton* tag = page->Carton(2, 0);
    ASSERT_NE(tag, nullptr);
    ASSERT_EQ(page->Minute(2, 0)->Text(), "50");
    const int rashford = tag->Numero();

    // Ctrl+S; the message that the save is done is closed.
    const auto sauve = [this] {
        Surveilles.Traite([](QWidget& modal) { testsupport::EnvoieEchap(modal); });
        Touche(Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(Attend([this] { return EtatDocument().empty(); }));
        ASSERT_TRUE(Attend([] { return QApplication::activeModalWidget() == nullptr; }));
        Active();
    };
    sauve();
    ASSERT_FALSE(HasFatalFailure());

    // Right click on the tag, "Penalty" in its menu.
    QTest::mouseClick(Fenetre->windowHandle(), Qt::RightButton, {}, tag->mapTo(Fenetre.get(), tag->rect().center()));
    ASSERT_TRUE(Attend([page] { return page->pm_TypeBut->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page->pm_TypeBut, Delai));
    CliqueArticle(*page->pm_TypeBut, page->mi_Penalty);
    ASSERT_TRUE(Attend([&] { return page->Carton(2, 0)->Text() == "Rashford (pen)"; })) << page->Carton(2, 0)->Text();
    EXPECT_FALSE(EtatDocument().empty()) << "the season shows changed at once";

    Fenetre->showMinimized();
    Attend([this] { return Fenetre->isMinimized(); });
    Fenetre->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Fenetre.get(), Delai));
    Active();
    EXPECT_EQ(page->Carton(2, 0)->Text(), "Rashford (pen)");

    sauve();
    ASSERT_FALSE(HasFatalFailure());
    const std::unique_ptr<TSaison> lue =
        TTraiteurFichier::ChargeAvecEtat(Fenetre->FichierCourant, Fenetre->GetAppDir() + "Dll/", FichierIni(), {});
    ASSERT_NE(lue, nullptr);
    const TListeDonnees* buts = lue->GetChampionnat(ou.Championnat)->GetButeursJournee(ou.Jour);
    bool penalty = false;
    for (int i = 0; i < buts->Nombre(); ++i)
        penalty = penalty || (buts->Get(i)->GetJoueur() == rashford && buts->Get(i)->GetMot() == (Evt::Penalty | 50));
    EXPECT_TRUE(penalty) << "Rashford's goal at 50' saved as a penalty";
}

} // namespace
