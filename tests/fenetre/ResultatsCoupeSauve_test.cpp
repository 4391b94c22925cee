// A cup score typed in a real window with the caret left in its box, then
// Ctrl+S: the progress form takes the focus from the box while the season is
// written. The file holds the score with the decision it brings, and nothing
// is left to save afterwards.

#include "fenetre/FenetreReelle.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "support/SaisonExemple.h"

namespace {

using fenetretest::FenetreReelle;

// Team ids and the cup of the small sample season.
constexpr uint16_t Lens = 3, Brest = 4, Metz = 5;
constexpr int IdCoupe = 2;
constexpr int NoeudChampionnat = 8; // a championship's tree node carries its id shifted by this

TEST_F(FenetreReelle, UnScoreDeCoupeLaisseDansSaCaseEstEnregistreAvecLaDecisionQuIlEntraine)
{
    const std::string petite = (Dossier / "petite.xmc").string();
    ASSERT_TRUE(
        TTraiteurFichier::SauveAvecEtat(petite, *testsupport::CreeSaisonComplete(), true, "", "", nullptr, {}, false));
    Demarre();
    ASSERT_FALSE(HasFatalFailure());
    Ouvre(petite);
    ASSERT_TRUE(CliqueNoeud(IdCoupe << NoeudChampionnat));
    ASSERT_TRUE(Attend([this] { return Fenetre->GetSaison()->GetChampCourant()->CodeChamp == IdCoupe; }));
    auto* resultats = OuvrePage<Tf_Resultats>(Commande::Resultats);
    ASSERT_NE(resultats, nullptr);
    ASSERT_EQ(resultats->NbLignes(), 2);
    ASSERT_EQ(resultats->Ligne(1).Cadre[0]->Text(), "Brest");

    // Brest 2 - 0 Metz becomes 2 - 19, the caret left after the 9.
    TEditRond* metz = resultats->Ligne(1).Score[1];
    Retape(*metz, "19");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(metz->Text(), "19");

    Enregistre();
    ASSERT_FALSE(HasFatalFailure());
    const TSaison& saison = *Fenetre->GetSaison();
    const TDonneesChampionnat& coupe = *saison.GetChampionnatId(IdCoupe);
    const TInfoComp* m = coupe.GetJournee(1)->GetMatchEquipes(Brest, Metz);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetScore(0), 2) << "Brest no longer go through";
    EXPECT_EQ(m->GetScore(1), 19 | 0x8000) << "Metz do";
    ASSERT_NE(coupe.GetJournee(2), nullptr);
    ASSERT_EQ(coupe.GetJournee(2)->NbMatch(), 1);
    EXPECT_EQ(coupe.GetJournee(2)->GetMatch(0)->GetEquipe(0), Lens);
    EXPECT_EQ(coupe.GetJournee(2)->GetMatch(0)->GetEquipe(1), Metz);
    EXPECT_EQ(EtatDocument(), "") << "nothing changed the season behind the save";
    EXPECT_TRUE(TTraiteurFichier::FichierAJour(petite, saison)) << "the file holds the season as it stands";
}

} // namespace
