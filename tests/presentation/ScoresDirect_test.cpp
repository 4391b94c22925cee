/*
 * Tests TScoresDirect, which lists the complete matches of the current day and steps their scores
 * one goal at a time for live input. Plus and Moins act on the selected match, Retire clears or
 * drops one, and AfficheClassement writes the live standings into a grid. The fixture counts
 * OnModification calls to check which steps report a change.
 */
#include "presentation/ScoresDirect.h"

#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "model/infocomp.h"
#include "presentation/ModeleGrille.h"
#include "support/MessagesScriptes.h"
#include "support/SaisonExemple.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// After Retire, the tests expect scores to read back as this value.
constexpr uint16_t X = TInfoComp::Aucun;

// Four teams A-D (ids 0-3) at 3/1/0 points: day 1 A-B 1-0 and C-D 0-0 saved,
// the current day 2 holds A-C and B-D without scores.
class ScoresDirectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TDonneesChampionnat* c = Saison->GetChampCourant();
        c->AjouteMatch(1, 0, 1, -1, 1, 0);
        c->AjouteMatch(1, 2, 3, -1, 0, 0);
        c->AjouteMatch(2, 0, 2, -1, X, X);
        c->AjouteMatch(2, 1, 3, -1, X, X);
        c->JourneeJouee = 1;
        c->NbJournee = 2;
        Direct.OnModification = [this] { ++Modifications; };
        // Remplit builds the list from the day's matches, so it runs after they are added. Tests
        // that change matches later call it again.
        Direct.Remplit();
    }

    TDonneesChampionnat& Champ() { return *Saison->GetChampCourant(); }
    // match is 1-based within day 2, while Plus and Moins take side 0 or 1 of the selected item.
    uint16_t Score(int match, int cote) { return Champ().GetMatch(2, match)->GetScore(cote); }
    // Points by team name of the live standings.
    std::map<std::string, std::string> Points()
    {
        TModeleGrille g;
        Direct.AfficheClassement(g);
        std::map<std::string, std::string> p;
        // The name column is the one whose row 1 holds a team name, and points are read from the
        // column just right of it.
        int colNom = -1, colPoints = -1;
        for (int c = 0; c < g.GetColCount(); ++c) {
            if (g.GetTexte(c, 1) == "A" || g.GetTexte(c, 1) == "B" || g.GetTexte(c, 1) == "C" ||
                g.GetTexte(c, 1) == "D")
                colNom = c;
        }
        colPoints = colNom + 1;
        for (int r = 1; r < g.GetRowCount(); ++r)
            p[g.GetTexte(colNom, r)] = g.GetTexte(colPoints, r);
        return p;
    }

    std::unique_ptr<TSaisonFootball> Saison = testsupport::CreeLigueABCD(3);
    TScoresDirect Direct{Saison.get()};
    int Modifications = 0;
};

TEST_F(ScoresDirectTest, ListsTheCompleteMatchesOfTheCurrentDay)
{
    ASSERT_EQ(Direct.NbMatchs(), 2);
    EXPECT_EQ(Direct.GetElement(0)->Texte, std::string("00   \x05") + "A - C");
    EXPECT_EQ(Direct.GetElement(1)->Texte, std::string("01   \x01") + "B - D");
    EXPECT_EQ(Direct.GetSelection(), 0);
    EXPECT_EQ(Direct.NomEquipe(0), "A");
    EXPECT_EQ(Direct.NomEquipe(1), "C");
    // Neither score is set yet, so both texts are empty.
    EXPECT_EQ(Direct.TexteScore(0), "");
    EXPECT_EQ(Direct.TexteScore(1), "");
    EXPECT_EQ(Direct.GetElement(2), nullptr);
}

TEST_F(ScoresDirectTest, AGoalCountsInTheLiveStandingsAndRemovalTakesItBack)
{
    // One goal for A: the other side, unset until now, becomes 0, giving 1-0. A goes from 3 to 6
    // points, while C keeps the 1 point of its draw.
    ASSERT_TRUE(Direct.Plus(0));
    EXPECT_EQ(Score(1, 0), 1);
    EXPECT_EQ(Score(1, 1), 0);
    EXPECT_EQ(Modifications, 1);
    EXPECT_EQ(Direct.TexteScore(0), "1");
    EXPECT_EQ(Direct.TexteScore(1), "0");
    EXPECT_EQ(Direct.DernierJourClassement(), 2);
    const std::map<std::string, std::string> apres{{"A", "6"}, {"B", "0"}, {"C", "1"}, {"D", "1"}};
    EXPECT_EQ(Points(), apres);

    testsupport::TMessagesScriptes messages;
    messages.Repond(ReponseMessage::Oui); // the played match goes
    ASSERT_TRUE(Direct.Retire());
    EXPECT_EQ(Score(1, 0), X);
    EXPECT_EQ(Score(1, 1), X);
    EXPECT_EQ(Modifications, 2);
    const std::map<std::string, std::string> avant{{"A", "3"}, {"B", "0"}, {"C", "1"}, {"D", "1"}};
    EXPECT_EQ(Points(), avant);
}

TEST_F(ScoresDirectTest, StepsStayWithinTheScoreBounds)
{
    // Moins on an unset score is refused and stores nothing.
    EXPECT_FALSE(Direct.Moins(0));
    EXPECT_EQ(Score(1, 0), X);
    ASSERT_TRUE(Direct.Plus(0));
    // A refused step does not call OnModification, so the count stays at 1.
    EXPECT_FALSE(Direct.Moins(1));
    EXPECT_EQ(Score(1, 1), 0);
    EXPECT_EQ(Modifications, 1);
    ASSERT_TRUE(Direct.Moins(0));
    EXPECT_EQ(Score(1, 0), 0);

    // 255 is the upper bound, and Plus past it is refused. Side 2 does not exist and is refused
    // too.
    Champ().GetMatch(2, 1)->SetScore(1, 255);
    EXPECT_FALSE(Direct.Plus(1));
    EXPECT_EQ(Score(1, 1), 255);
    EXPECT_FALSE(Direct.Plus(2));
}

TEST_F(ScoresDirectTest, RemovingAnotherItemLeavesTheSelectedMatchAlone)
{
    ASSERT_TRUE(Direct.Plus(0));
    // Item 1 is B-D with no score, and Retire removes it from the list without any scripted
    // answer.
    Direct.Selectionne(1);
    EXPECT_EQ(Direct.GetSelection(), 1);
    ASSERT_TRUE(Direct.Retire());
    EXPECT_EQ(Score(1, 0), 1);
    EXPECT_EQ(Score(1, 1), 0);
    EXPECT_EQ(Score(2, 0), X);
    EXPECT_EQ(Score(2, 1), X);
    ASSERT_EQ(Direct.NbMatchs(), 1);
    EXPECT_EQ(Direct.GetElement(0)->Texte[5], '\x05');
    // The list loses the removed item and nothing is left selected, so the name is empty and the
    // buttons do nothing.
    EXPECT_EQ(Direct.GetSelection(), -1);
    EXPECT_EQ(Direct.NomEquipe(0), "");
    // With no selected match the buttons do nothing.
    EXPECT_FALSE(Direct.Plus(0));
    EXPECT_FALSE(Direct.Retire());
}

TEST_F(ScoresDirectTest, CupScoresAreSteppedWithoutTheQualifiedFlag)
{
    // Side 0 carries the 0x8000 flag. It shows as "2", and after a goal for side 1 it reads back
    // as plain 2.
    Champ().GetMatch(2, 1)->SetScore(0, 2 | 0x8000);
    Champ().GetMatch(2, 1)->SetScore(1, 1);
    EXPECT_EQ(Direct.TexteScore(0), "2");
    EXPECT_EQ(Direct.TexteScore(1), "1");
    ASSERT_TRUE(Direct.Plus(1));
    EXPECT_EQ(Score(1, 0), 2);
    EXPECT_EQ(Score(1, 1), 2);
}

TEST_F(ScoresDirectTest, NothingToFollowGivesAnEmptyList)
{
    // Without a season the list and the standings grid stay empty and steps are refused.
    TScoresDirect SansSaison(nullptr);
    SansSaison.Remplit();
    EXPECT_EQ(SansSaison.NbMatchs(), 0);
    EXPECT_FALSE(SansSaison.Plus(0));
    TModeleGrille g;
    SansSaison.AfficheClassement(g);
    EXPECT_EQ(g.GetRowCount(), 0);

    // A day without a complete match, and day 0 read as day 1.
    Champ().AjouteMatch(3, 0, 1, -1, X, X);
    // Day 3's only match has its second team unset, so it is not complete and the list is empty.
    Champ().GetMatch(3, 1)->SetEquipe(1, X);
    Champ().NbJournee = 3;
    Direct.Remplit();
    EXPECT_EQ(Direct.NbMatchs(), 0);
    EXPECT_FALSE(Direct.Moins(0));
    // NbJournee 0 lists day 1, A-B and C-D, so item 1's name is B.
    Champ().NbJournee = 0;
    Direct.Remplit();
    ASSERT_EQ(Direct.NbMatchs(), 2);
    EXPECT_EQ(Direct.NomEquipe(1), "B");
}

} // namespace
