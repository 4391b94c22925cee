// The World Cup's semi-final Argentine - Croatie retyped in a real window so
// that Croatie would go through: the program's own message box asks before the
// played final goes, and Escape (No) leaves the final and the score as they were.

#include "fenetre/FenetreReelle.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"

#include <QLabel>

namespace {

using fenetretest::FenetreReelle;

constexpr int NoeudChampionnat = 8; // a championship's tree node carries its id shifted by this
constexpr int NoeudResultats = 13;

struct TDemi {
    int Code = 0;
    int Jour = 0;
};

// The championship and day where Argentine meet Croatie, read without touching the season.
TDemi TrouveDemi(const TSaison& saison)
{
    for (int n = 1; n <= saison.NbChampionnat(); ++n) {
        const TDonneesChampionnat* c = saison.GetChampionnat(n);
        for (int j = 1; j <= c->GetNbJour(); ++j)
            for (int m = 1; m <= c->GetNbMatchJournee(j); ++m)
                if (saison.GetNomEquipe(c->GetValeurMatch(j, 4 * m - 3)) == "Argentine" &&
                    saison.GetNomEquipe(c->GetValeurMatch(j, 4 * m - 1)) == "Croatie")
                    return {c->CodeChamp, j};
    }
    return {};
}

TEST_F(FenetreReelle, UneFinaleJoueeResteQuandLaQuestionDeLaDecisionEstRefusee)
{
    Demarre();
    ASSERT_FALSE(HasFatalFailure());
    OuvreCoupeEn800x600DejaDemarre();
    ASSERT_FALSE(HasFatalFailure());
    const TDemi demi = TrouveDemi(*Fenetre->GetSaison());
    ASSERT_NE(demi.Jour, 0);
    ASSERT_TRUE(CliqueNoeud(demi.Code << NoeudChampionnat));
    ASSERT_TRUE(Attend([&] { return Fenetre->GetSaison()->GetChampCourant()->CodeChamp == demi.Code; }));
    ASSERT_TRUE(CliqueNoeud(NoeudResultats));
    auto* resultats = AttendPage<Tf_Resultats>();
    ASSERT_NE(resultats, nullptr);
    VaALaJournee(*resultats->TrackBar1, demi.Jour);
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
    const TDonneesChampionnat& c = *Fenetre->GetSaison()->GetChampCourant();
    const TInfoCompJour* finale = c.GetJournee(demi.Jour + 1);
    ASSERT_NE(finale, nullptr);
    EXPECT_EQ(finale->NbMatch(), 2);
    const TSaison& saison = *Fenetre->GetSaison();
    bool gardee = false;
    for (int i = 0; i < finale->NbMatch(); ++i) {
        const TInfoComp* m = finale->GetMatch(i);
        gardee = gardee || (saison.GetNomEquipe(m->GetEquipe(0)) == "Argentine" &&
                            saison.GetNomEquipe(m->GetEquipe(1)) == "France" && m->Joue());
    }
    EXPECT_TRUE(gardee) << "the played final is still there";
}

} // namespace
