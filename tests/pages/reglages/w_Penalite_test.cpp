/*
 * Checks the points adjustment page that page command 143 opens on a fake main window over a
 * sample season. SetUp installs the French translator, registers the pages and gives the window
 * its season. Commande runs the command and returns the page. Ajoute picks a team, sets the points
 * and clicks Add. Points recomputes the general standings so a test can see an adjustment reach
 * them. The tests read the grid, the team chooser, the fake window's modification count and the
 * messages shown, and cover refused input, a championship without teams, no season, printing and
 * the HTML export.
 */
#include "pages/reglages/w_Penalite.h"

#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "controls/ColorStringGrid.h"
#include "engine/CalculClassement.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pages/Pages.h"
#include "pages/vues/SaisonVues.h"
#include "platform/Imprimante.h"
#include "support/MessagesScriptes.h"
#include "support/TestSupport.h"
#include "support_ui/FaussePrincipale.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::TFaussePrincipale;

// Each test gets a fresh fake main window and season; TearDown removes the translator that SetUp
// installed.
class PenaliteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalleTraducteur(std::make_unique<TTraducteur>(AppDir() + "texte/Textefr.txt"));
        // EnregistrePages registers the page commands so CommandePage(143) finds the adjustment
        // page.
        EnregistrePages();
        Principale.SetSaison(testsupport::CreeSaisonVues(6));
    }
    void TearDown() override { InstalleTraducteur(nullptr); }

    TDonneesChampionnat& Champ() { return *Principale.GetSaison()->GetChampCourant(); }
    // Looks up command 143, runs it on the fake window and returns the page it made current. A
    // missing command fails the test and yields null, and so does a current page of another type.
    Tf_Penalite* Commande()
    {
        const TCommandePage* f = CommandePage(143);
        EXPECT_NE(f, nullptr);
        if (f != nullptr)
            (*f)(Principale, 143, 0, 0);
        return dynamic_cast<Tf_Penalite*>(Principale.GetPageCourante());
    }
    // Points of the club at a position after every played day.
    int Points(int position)
    {
        // Standings computed from day 1 to the last played day, so every stored adjustment counts;
        // GetTotal reads the points of that position.
        TCalculClassement c(&Champ(), Principale.GetSaison());
        c.Calcule(TCalculClassement::General, 1, nullptr, Champ().JourneeJouee);
        return c.GetTotal(position, 1);
    }
    // Does what a user does: chooses the team by its index in the chooser, sets the points, clicks
    // Add.
    static void Ajoute(Tf_Penalite& Page, int Equipe, int Points)
    {
        Page.cb_Equipe->setCurrentIndex(Equipe);
        Page.e_Point->setValue(Points);
        Page.b_Ajouter->click();
    }

    TFaussePrincipale Principale;
};

TEST_F(PenaliteTest, ShowsEveryTeamWithItsAdjustment)
{
    // Team 1 gets -5 and team 2 gets +3; they show in grid rows 2 and 3, row 0 being the header.
    Champ().GetPenalites().AjoutePoints(static_cast<uint16_t>(Champ().GetEquipe(1)), -5);
    Champ().GetPenalites().AjoutePoints(static_cast<uint16_t>(Champ().GetEquipe(2)), 3);
    // With option 10 at 2, row 3 takes the followed team's background that is checked below.
    Champ().SetOption(10, 2);
    Tf_Penalite* Page = Commande();
    ASSERT_NE(Page, nullptr);
    EXPECT_TRUE(Page->Imprimable());
    EXPECT_EQ(Page->Label1->text().toStdString(), "points");
    EXPECT_EQ(Page->b_Ajouter->text().toStdString(), "Ajouter");
    EXPECT_EQ(Page->e_Point->minimum(), -100);
    EXPECT_EQ(Page->e_Point->maximum(), 100);
    EXPECT_EQ(Page->e_Point->value(), 0);

    const TColorStringGrid& g = *Page->sg_Penalite;
    // The header row plus the ten teams.
    ASSERT_EQ(g.GetRowCount(), 11);
    EXPECT_EQ(g.GetTexte(0, 0), "Equipe");
    EXPECT_EQ(g.GetTexte(1, 0), "Points");
    EXPECT_EQ(g.GetTexte(0, 1), "Lyon");
    EXPECT_EQ(g.GetTexte(1, 1), "0");
    EXPECT_EQ(g.GetTexte(1, 2), "-5");
    EXPECT_EQ(g.GetTexte(1, 3), "3");
    EXPECT_EQ(g.GetTexte(0, 10), "Angers");
    EXPECT_EQ(g.GetCouleurFond(0, 3), 0x800000) << "the followed team";
    // Both columns whole, each with the line drawn at its right.
    EXPECT_EQ(g.width(), 200 + 1 + 150 + 1);

    // The chooser: the same teams in the same order, their ids attached, none chosen.
    ASSERT_EQ(Page->cb_Equipe->count(), 10);
    // No team is chosen at first, so Add does nothing until the user picks one.
    EXPECT_EQ(Page->cb_Equipe->currentIndex(), -1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Page->cb_Equipe->itemText(i).toStdString(), g.GetTexte(0, i + 1));
        // Each item carries the team id, so an adjustment is stored against the id, not the
        // position.
        EXPECT_EQ(Page->cb_Equipe->itemData(i).toInt(), Champ().GetEquipe(i));
    }
}

TEST_F(PenaliteTest, AddingEditingAndRemovingPointsMovesTheStandings)
{
    // Position 4 is grid row 5 and chooser index 4.
    const int Avant = Points(4);
    Tf_Penalite* Page = Commande();
    ASSERT_NE(Page, nullptr);

    Ajoute(*Page, 4, -5);
    EXPECT_EQ(Page->sg_Penalite->GetTexte(1, 5), "-5");
    EXPECT_EQ(Principale.NbModifications, 1);
    EXPECT_EQ(Points(4), Avant - 5);

    // Adjustments add up: -5 then +8 leave +3.
    Ajoute(*Page, 4, 8);
    EXPECT_EQ(Page->sg_Penalite->GetTexte(1, 5), "3");
    EXPECT_EQ(Points(4), Avant + 3);

    // -3 brings the total back to 0: the row shows 0 and the standings return to their first
    // value, while each of the three clicks counts as a modification.
    Ajoute(*Page, 4, -3);
    EXPECT_EQ(Page->sg_Penalite->GetTexte(1, 5), "0");
    EXPECT_EQ(Points(4), Avant);
    EXPECT_EQ(Principale.NbModifications, 3);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(Page->sg_Penalite->GetTexte(1, r), "0") << r;

    // A new page reads what was stored.
    Ajoute(*Page, 9, 2);
    // A freshly made page reads the stored adjustment of team 9 into grid row 10.
    Page = Commande();
    EXPECT_EQ(Page->sg_Penalite->GetTexte(1, 10), "2");
}

TEST_F(PenaliteTest, AddDoesNothingWithoutPointsOrTeam)
{
    Tf_Penalite* Page = Commande();
    ASSERT_NE(Page, nullptr);
    // Zero points with a team adds nothing; with the team cleared, 4 points add nothing either.
    Ajoute(*Page, 3, 0);
    Page->cb_Equipe->setCurrentIndex(-1);
    Page->e_Point->setValue(4);
    Page->b_Ajouter->click();
    EXPECT_EQ(Principale.NbModifications, 0);
    EXPECT_EQ(Champ().GetPenalites().Nombre(), 0);

    // The box keeps to its range, and a total the record cannot hold is named, not cut.
    Page->e_Point->setValue(500);
    // The spin box clamps 500 to its maximum of 100.
    EXPECT_EQ(Page->e_Point->value(), 100);
    testsupport::TMessagesScriptes Messages;
    // -100 twice makes -200; the third would make -300, beyond the 255 kept either way, so it is
    // refused with one message and the total stays at -200.
    Ajoute(*Page, 0, -100), Ajoute(*Page, 0, -100), Ajoute(*Page, 0, -100);
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, "Lyon a un ajustement de -200 points : y ajouter -100 ferait -300, et le "
                                          "fichier n'en garde que jusqu'à 255 de part et d'autre. Rien n'est ajouté.");
    // -55 brings the total to exactly -255, the limit itself, and is accepted: three modifications
    // in all.
    Ajoute(*Page, 0, -55);
    EXPECT_EQ(Principale.NbModifications, 3);
    EXPECT_EQ(Page->sg_Penalite->GetTexte(1, 1), "-255");

    // Typed and left: what the box cannot take is named, the previous number is not added.
    for (const char* Tape : {"150", "abc", "-"}) {
        // Each entry is out of range, not a number, or a bare sign; the box's previous value must
        // not be added in its place.
        Page->e_Point->selectAll();
        QTest::keyClicks(Page->e_Point, Tape);
        // The focus-out is sent by hand so the box checks what was typed before the click reaches
        // Add.
        QFocusEvent Sortie(QEvent::FocusOut, Qt::MouseFocusReason); // the click on Add takes the focus
        QApplication::sendEvent(Page->e_Point, &Sortie);
        QTest::mouseClick(Page->b_Ajouter, Qt::LeftButton);
        EXPECT_EQ(Messages.Messages.back().Texte, "« " + std::string(Tape) +
                                                      " » n'est pas un nombre de points que l'on peut ajouter : tapez "
                                                      "un nombre entier de -100 à 100. Rien n'est ajouté.");
    }
    // One message from the range case plus one for each typed entry: four in all.
    EXPECT_EQ(Messages.Messages.size(), 4u);
    EXPECT_EQ(Page->sg_Penalite->GetTexte(1, 1), "-255");
    EXPECT_EQ(testsupport::EcartsRelecture(*Principale.GetSaison()), "");
}

// A championship with no teams: the page is still made, with only the header row and an empty
// chooser.
TEST_F(PenaliteTest, ChampionshipWithoutTeamsShowsTheHeaderOnly)
{
    auto Saison = std::make_unique<TSaisonFootball>();
    Saison->AjouteChampionnat(std::make_unique<TDonneesChampionnatFootball>(Saison.get()));
    Saison->SetNumChampCourant(1);
    Principale.SetSaison(std::move(Saison));
    Tf_Penalite* Page = Commande();
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->sg_Penalite->GetRowCount(), 1);
    EXPECT_EQ(Page->cb_Equipe->count(), 0);
    Page->e_Point->setValue(3);
    // Without a team, Add changes nothing.
    Page->b_Ajouter->click();
    EXPECT_EQ(Principale.NbModifications, 0);

    // With no season at all, the command still makes a page with only the header row; the click on
    // Add is only required to return.
    Principale.SetSaison(nullptr);
    Page = Commande();
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->sg_Penalite->GetRowCount(), 1);
    Page->b_Ajouter->click();
}

TEST_F(PenaliteTest, PrintsAndExportsTheGrid)
{
    // An adjustment of -7 for team 0 gives the printed and exported grid a value to find.
    Champ().GetPenalites().AjoutePoints(static_cast<uint16_t>(Champ().GetEquipe(0)), -7);
    Tf_Penalite* Page = Commande();
    ASSERT_NE(Page, nullptr);
    testsupport::TempDir Dossier;
    const std::string Pdf = (Dossier / "penalites.pdf").string();
    {
        TImprimantePdf Imprimante(Pdf);
        Page->Imprime();
    }
    EXPECT_EQ(testsupport::ReadWholeFile(Pdf).substr(0, 4), "%PDF");
    const std::string Html = (Dossier / "penalites.htm").string();
    // A page that could not be written is said, with its name.
    testsupport::VerifieEchecEcritureSignale([&](const std::string& f) { Page->ExporteHtml(f); }, Dossier, Html);
    const std::string Texte = testsupport::ReadWholeFile(Html);
    EXPECT_NE(Texte.find("<html"), std::string::npos);
    // The value appears as a cell's text between tags.
    EXPECT_NE(Texte.find(">-7<"), std::string::npos);
    EXPECT_NE(Texte.find("Lyon"), std::string::npos);
}

} // namespace
