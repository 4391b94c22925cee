// The team comparison page from the main window, and its two keywords.

#include "pages/vues/w_Comparaison.h"

#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "controls/ColorStringGrid.h"
#include "controls/Dessin.h"
#include "controls/EditionFond.h"
#include "controls/Graphe.h"
#include "controls/ImageFond.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pages/Pages.h"
#include "pages/vues/SaisonVues.h"
#include "platform/Imprimante.h"
#include "presentation/ModeleGrille.h"
#include "support/TestSupport.h"
#include "support_ui/FenetreSurArchive.h"
#include "support_ui/RenduPng.h"
#include "support_ui/VerifieDessin.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The ten-club league with six played days, club 2 (Paris) followed.
class ComparaisonPrincipale : public testsupport::FenetreSurArchive {
protected:
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override
    {
        auto s = testsupport::CreeSaisonVues(6);
        TDonneesChampionnat* c = s->GetChampCourant();
        c->SetOption(10, 2);
        // Days 7 to 12 to come, the home sides of day 1 away on odd days.
        for (int d = 7; d <= 12; ++d)
            for (int i = 0; i < 5; ++i)
                c->AjouteMatch(d, d % 2 ? 9 - i : i, d % 2 ? i : 9 - i, -1, 65535, 65535);
        return s;
    }

    // Runs the command, then lets pending events run so the page it opens becomes current; returns
    // null if the current page is not a comparison page, and uses EXPECT so the test goes on to
    // check that null.
    Tf_Comparaison* Ouvre(int code)
    {
        EXPECT_TRUE(Fenetre->ExecuteCommande(code));
        QApplication::processEvents();
        return dynamic_cast<Tf_Comparaison*>(Fenetre->GetPageCourante());
    }
};

// Walks one page through modes 1, 2 and 3, then back to mode 1, and checks that the clubs chosen
// in one mode are still chosen in the next.
TEST_F(ComparaisonPrincipale, ModesKeepTheChosenTeams)
{
    DemarreSurArchive();
    ASSERT_FALSE(HasFatalFailure());
    Fenetre->resize(800, 600);
    Fenetre->show();
    QApplication::processEvents(); // the first activation and its opening choice

    Tf_Comparaison* page = Ouvre(Commande::ComparaisonTous);
    ASSERT_NE(page, nullptr);
    // One frame per club of the ten-club league.
    ASSERT_EQ(page->NbCadres(), 10);
    EXPECT_EQ(page->Cadre(2)->Text(), "Paris");
    EXPECT_TRUE(page->Cadre(2)->Selectionne());
    // The followed club, 2, is selected from the start and holds slot 0, the first curve.
    EXPECT_EQ(page->Choix().Emplacement(2), 0);
    EXPECT_TRUE(page->Graph1->isVisible());
    EXPECT_TRUE(page->Graph1->GetInverse());
    // Curve 0 has a value of at least 1 on each of the six played days.
    for (int d = 1; d <= 6; ++d)
        EXPECT_GE(page->Graph1->GetPoint(0, d), 1) << "day " << d;
    testsupport::RendPng(*Fenetre, "comparaison_positions");

    // Clicking a free club puts it in the next slot, 1, which gives it the yellow frame and curve
    // 1 in 0x00FFFF.
    QTest::mouseClick(page->Cadre(5), Qt::LeftButton);
    EXPECT_EQ(page->Choix().Emplacement(5), 1);
    EXPECT_EQ(page->Cadre(5)->Modele(), Dessin()->BoutonCreuxSelJaune);
    EXPECT_TRUE(page->Graph1->GetCourbe(1)->Visible);
    EXPECT_EQ(page->Graph1->GetCourbe(1)->CouleursDefaut.Couleur1, 0x00FFFFu);
    EXPECT_GE(page->Graph1->GetPoint(1, 6), 1);

    // The command reuses the same page rather than building a new one, so the choice made above
    // carries over.
    EXPECT_EQ(Ouvre(Commande::ComparaisonDeux), page);
    EXPECT_EQ(page->Choix().NbChoisies(), 2);
    EXPECT_FALSE(page->Graph1->GetGrille());
    EXPECT_EQ(page->Graph1->GetPoint(0, 0), 0);

    // Mode 3 swaps the chart for the fixtures table of the chosen clubs.
    EXPECT_EQ(Ouvre(Commande::Confrontations), page);
    EXPECT_TRUE(page->sg_Programme->isVisible());
    EXPECT_FALSE(page->Graph1->isVisible());
    ASSERT_EQ(page->sg_Programme->GetColCount(), 2);
    // One header row plus one row for each of days 7 to 12 makes 7.
    EXPECT_EQ(page->sg_Programme->GetRowCount(), 7);
    EXPECT_EQ(page->sg_Programme->GetTexte(1, 0), "Reims");
    // Day 7 is odd, so for i = 2 the home side is 9 - 2 = 7 and club 2 is away; Paris's first row
    // therefore names club 7, Nantes.
    EXPECT_NE(page->sg_Programme->GetTexte(0, 1).find("Nantes"), std::string::npos);
    EXPECT_EQ(page->sg_Programme->width(), 321);
    testsupport::RendPng(*Fenetre, "comparaison_programme");

    // Dossier comes from the fixture, so the PDF and HTML files land in a per-test folder.
    const std::string pdf = (Dossier / "programme.pdf").string();
    {
        // The printer exists only inside this block, so the file is read only after the printer
        // has been destroyed.
        TImprimantePdf imprimante(pdf);
        Fenetre->ExecuteCommande(Commande::Imprimer);
    }
    EXPECT_EQ(testsupport::ReadWholeFile(pdf).substr(0, 4), "%PDF");
    const std::string table = (Dossier / "programme.htm").string();
    // Exports the table shown in mode 3; a cell holding the second club's name is enough to show
    // the table was written.
    page->ExporteHtml(table);
    EXPECT_NE(testsupport::ReadWholeFile(table).find(">Reims<"), std::string::npos);

    // Mode 1's page shows the chart saved beside it.
    ASSERT_EQ(Ouvre(Commande::ComparaisonTous), page);
    const std::string graphe = (Dossier / "positions.htm").string();
    page->ExporteHtml(graphe);
    EXPECT_NE(testsupport::ReadWholeFile(graphe).find("<img src=\"positions.png\">"), std::string::npos);
    // The PNG beside the HTML must load as a real image, not only be named in the page.
    EXPECT_FALSE(QImage(QString::fromStdString((Dossier / "positions.png").string())).isNull());

    // No team chosen: mode 3 hides the table.
    QTest::mouseClick(page->Cadre(2), Qt::LeftButton);
    QTest::mouseClick(page->Cadre(5), Qt::LeftButton);
    EXPECT_EQ(page->Choix().NbChoisies(), 0);
    Ouvre(Commande::Confrontations);
    EXPECT_FALSE(page->sg_Programme->isVisible());
}

// Club 2 is chosen from the start and the loop adds clubs 0, 1 and 3, so four slots are full
// before club 7 is clicked.
TEST_F(ComparaisonPrincipale, AFifthTeamIsRefused)
{
    DemarreSurArchive();
    ASSERT_FALSE(HasFatalFailure());
    Tf_Comparaison* page = Ouvre(Commande::ComparaisonTous);
    ASSERT_NE(page, nullptr);
    page->show();
    for (int i : {0, 1, 3})
        QTest::mouseClick(page->Cadre(i), Qt::LeftButton);
    EXPECT_EQ(page->Choix().NbChoisies(), 4);
    QTest::mouseClick(page->Cadre(7), Qt::LeftButton);
    EXPECT_FALSE(page->Cadre(7)->Selectionne());
    // A refused club gets no slot, marked -1, and the count stays at 4.
    EXPECT_EQ(page->Choix().Emplacement(7), -1);
    EXPECT_EQ(page->Choix().NbChoisies(), 4);
}

// ------------------------------------------------------------------ keywords

class MotsClesComparaison : public ::testing::Test {
protected:
    // Each test gets a fresh translator, page registry and four-day season, plus a cup, division
    // 8, with two matches on day 1 and two unplayed ones on day 2.
    void SetUp() override
    {
        InstalleTraducteur(std::make_unique<TTraducteur>(AppDir() + "texte/Textefr.txt"));
        EnregistrePages();
        Saison = testsupport::CreeSaisonVues(4);
        // A cup of clubs 6 to 9 (Lille, Nantes, Metz, Angers): positions 0 to 3 there.
        auto coupe = std::make_unique<TDonneesChampionnatFootball>(Saison.get());
        coupe->CodeChamp = 8;
        for (uint16_t id : {6, 7, 8, 9})
            coupe->AjouteEquipe(id);
        coupe->SetNbJour(3);
        coupe->SetNbMatch(2);
        coupe->AjouteMatch(1, 6, 7, -1, 2, 0);
        coupe->AjouteMatch(1, 8, 9, -1, 0, 1);
        coupe->AjouteMatch(2, 6, 8, -1, 65535, 65535);
        coupe->AjouteMatch(2, 7, 9, -1, 65535, 65535);
        // Only day 1 of the cup counts as played.
        coupe->JourneeJouee = 1;
        Saison->AjouteChampionnat(std::move(coupe));
        Temp = fs::path(AppDir()) / "Temp";
    }
    // Removes the translator SetUp installed, so it does not carry into other tests.
    void TearDown() override { InstalleTraducteur(nullptr); }

    // Presets the result to "avant" so a keyword that leaves the result empty can be told apart
    // from one that wrote nothing.
    std::string Lance(const std::string& nom, const TLignesParam& params)
    {
        std::string r = "avant";
        Tf_Comparaison::ExecuteFonction(nom, params, r, "", Saison.get());
        return r;
    }

    std::unique_ptr<TSaisonFootball> Saison;
    fs::path Temp;
};

TEST_F(MotsClesComparaison, ChartIsSavedUnderTempWithASafeName)
{
    // Deletes any earlier image, so the image loaded below can only come from this call.
    fs::remove(Temp / "comparaisonpoint.png");
    testsupport::TReleveDessin textes;
    // The file name is "comparaison" followed by the Type value and ".png", and the result gives
    // that name between # signs ahead of the img tag.
    EXPECT_EQ(Lance("ComparaisonEquipe", {"Equipe=[Lyon,\"Nice\"]", "Type=point"}),
              "#comparaisonpoint.png#<img src=\"comparaisonpoint.png\">");
    // The teams' names, in curves of no colour given, on the dark ground.
    EXPECT_EQ(std::count(textes.TextesImages.begin(), textes.TextesImages.end(), "Lyon"), 1);
    EXPECT_TRUE(textes.ImagesIllisibles.empty());
    const QImage image(QString::fromStdString((Temp / "comparaisonpoint.png").string()));
    // With no size given, the chart is 400 by 400.
    EXPECT_EQ(image.width(), 400);
    EXPECT_EQ(image.height(), 400);

    fs::remove(Temp.parent_path() / "x.png");
    // Type "../x" gives "comparaisonx.png": the path part is dropped, and the file stays inside
    // Temp.
    EXPECT_EQ(Lance("ComparaisonEquipe", {"Equipe=Lyon", "Type=../x"}),
              "#comparaisonx.png#<img src=\"comparaisonx.png\">");
    EXPECT_TRUE(fs::exists(Temp / "comparaisonx.png"));
    EXPECT_FALSE(fs::exists(Temp.parent_path() / "x.png"));

    // A width of 100000 is cut down to 2000, and a height that is not a number falls back to 400.
    Lance("ComparaisonEquipe", {"Equipe=Lyon", "Type=large", "Largeur=100000", "Hauteur=abc"});
    const QImage large(QString::fromStdString((Temp / "comparaisonlarge.png").string()));
    EXPECT_EQ(large.width(), 2000);
    EXPECT_EQ(large.height(), 400);
}

TEST_F(MotsClesComparaison, TeamsAreThoseOfTheKeywordsChampionship)
{
    // Division=8 takes the names from the cup; Metz comes before Lille because the names are
    // placed in the order listed.
    const std::string coupe = Lance("ProgrammeEquipe", {"Division=8", "Equipe=[Metz,Inconnue,Lille]"});
    // Metz and Lille head the table; the unknown name leaves its slot free.
    const size_t metz = coupe.find(">Metz<");
    const size_t lille = coupe.find(">Lille<");
    ASSERT_NE(metz, std::string::npos);
    ASSERT_NE(lille, std::string::npos);
    EXPECT_LT(metz, lille);
    // An unknown name in the list does not stop the chart from being drawn.
    EXPECT_NE(Lance("ComparaisonEquipe", {"Division=8", "Equipe=[Metz,Inconnue]"}), "");

    // With a division that does not exist, both keywords return an empty result.
    EXPECT_EQ(Lance("ComparaisonEquipe", {"Division=99", "Equipe=Lyon"}), "");
    EXPECT_EQ(Lance("ProgrammeEquipe", {"Division=99", "Equipe=Lyon"}), "");
    // Running the keywords leaves the season's current championship unchanged.
    EXPECT_EQ(Saison->GetNumChampCourant(), 1);
}

TEST_F(MotsClesComparaison, FixturesTableTakesTheDefaultColours)
{
    // Puts clubs 0 and 1 in the first two slots, the same teams as Lyon and Nice, so the expected
    // table is built the same way the keyword builds it.
    TComparaison choix;
    choix.Place(0, 0);
    choix.Place(1, 1);
    TModeleGrille grille;
    Comparaison::RemplirTableau(grille, *Saison, *Saison->GetChampCourant(), choix.Equipes());
    // The keyword's HTML must match the grid rendered with these five colours, which are its
    // defaults when none is given.
    EXPECT_EQ(Lance("ProgrammeEquipe", {"Equipe=[Lyon,Nice]"}),
              grille.GetTableHtml({"#000080", "#C0C0C0", "#FFFFFF", "#F0E020", "#000000"}));
    // The keyword registry must hold both names; ComparaisonEquipe is filed under the championship
    // code.
    const TGestionFonction::TEntree* e = GestionFonction().Cherche("ComparaisonEquipe");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Code, CodeFonction::Championnat);
    ASSERT_NE(GestionFonction().Cherche("ProgrammeEquipe"), nullptr);
}

} // namespace
