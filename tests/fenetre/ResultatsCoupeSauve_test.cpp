// Cup scores typed in a real window. First on the small sample season's cup,
// with the caret left in its box, then Ctrl+S: the progress form takes the
// focus from the box while the season is written. The file holds the score
// with the decision it brings, and nothing is left to save afterwards. Then
// the World Cup's semi-final Argentine - Croatie retyped at 800 x 600 so that
// Croatie would go through: the program's own message box asks before the
// played final goes, and Escape (No) leaves the final and the score as they were.

#include "controls/EditionFond.h"
#include "fenetre/FenetreReelle.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "support/SaisonExemple.h"

#include <QLabel>

namespace {

using fenetretest::FenetreReelle;

// Team ids and the cup of the small sample season.
constexpr uint16_t Lens = 3, Brest = 4, Metz = 5;
constexpr int IdCoupe = 2;
constexpr int NoeudChampionnat = 8; // a championship's tree node carries its id shifted by this

class ResultatsCoupe : public FenetreReelle {
protected:
    // The results page of the cup Code, at its day Jour.
    Tf_Resultats* OuvreResultats(int code, int jour)
    {
        if (!CliqueNoeud(code << NoeudChampionnat) ||
            !Attend([&] { return Fenetre->GetSaison()->GetChampCourant()->CodeChamp == code; }))
            return nullptr;
        auto* resultats = OuvrePage<Tf_Resultats>(Commande::Resultats);
        if (resultats != nullptr)
            VaALaJournee(*resultats->TrackBar1, jour);
        return resultats;
    }
};

TEST_F(ResultatsCoupe, UnScoreLaisseDansSaCaseEstEnregistreAvecSaDecisionEtUneFinaleJoueeResteSiLaQuestionEstRefusee)
{
    const std::string petite = (Dossier / "petite.xmc").string();
    ASSERT_TRUE(
        TTraiteurFichier::SauveAvecEtat(petite, *testsupport::CreeSaisonComplete(), true, "", "", nullptr, {}, false));
    Demarre();
    ASSERT_FALSE(HasFatalFailure());
    Ouvre(petite);
    auto* resultats = OuvreResultats(IdCoupe, 1);
    ASSERT_NE(resultats, nullptr);
    ASSERT_FALSE(HasFatalFailure());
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

    OuvreCoupeEn800x600DejaDemarre();
    ASSERT_FALSE(HasFatalFailure());
    const testsupport::TOuMatch demi = testsupport::MontreMatch(*Fenetre->GetSaison(), "Argentine", "Croatie");
    ASSERT_NE(demi.Jour, 0);
    resultats = OuvreResultats(Fenetre->GetSaison()->GetChampionnat(demi.Championnat)->CodeChamp, demi.Jour);
    ASSERT_NE(resultats, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    int ligne = 0;
    while (ligne < resultats->NbLignes() && resultats->Ligne(ligne).Cadre[0]->Text() != "Argentine")
        ++ligne;
    ASSERT_LT(ligne, resultats->NbLignes());
    TEditRond* croatie = resultats->Ligne(ligne).Score[1];
    const std::string avant = croatie->Text();

    auto textes = std::make_shared<std::vector<std::string>>();
    Surveilles.Traite([textes](QWidget& modal) {
        auto* boite = qobject_cast<Tf_MessageUtil*>(&modal);
        textes->push_back(boite != nullptr ? boite->Label1->text().toStdString() : std::string());
        testsupport::EnvoieEchap(modal);
    });
    Retape(*croatie, "5");
    ASSERT_FALSE(HasFatalFailure());
    Touche(Qt::Key_Tab);
    ASSERT_TRUE(Attend([&] { return textes->size() == 1 && QApplication::activeModalWidget() == nullptr; }));
    Active();

    EXPECT_NE(textes->front().find("Argentine - France 3 - 3 et sa feuille de match"), std::string::npos)
        << textes->front();
    EXPECT_EQ(croatie->Text(), avant);
    const TSaison& mondial = *Fenetre->GetSaison();
    const TInfoCompJour* finale = mondial.GetChampCourant()->GetJournee(demi.Jour + 1);
    ASSERT_NE(finale, nullptr);
    EXPECT_EQ(finale->NbMatch(), 2);
    bool gardee = false;
    for (int i = 0; i < finale->NbMatch(); ++i) {
        const TInfoComp* f = finale->GetMatch(i);
        gardee = gardee || (mondial.GetNomEquipe(f->GetEquipe(0)) == "Argentine" &&
                            mondial.GetNomEquipe(f->GetEquipe(1)) == "France" && f->Joue());
    }
    EXPECT_TRUE(gardee) << "the played final is still there";
}

} // namespace
