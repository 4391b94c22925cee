// The team, crest and nationality editors: their lists and buttons on a
// season, then through the real main window.

#include "pages/fiches/w_ModifierEquipe.h"
#include "pages/fiches/w_ModifierLogo.h"
#include "pages/fiches/w_ModifierNat.h"

#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "controls/ColorStringGrid.h"
#include "controls/EditionFond.h"
#include "files/Blasons.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/w_blasons.h"
#include "pages/vues/w_Classement.h"
#include "support/ImagesTest.h"
#include "support/MessagesScriptes.h"
#include "support/SaisonExemple.h"
#include "support/TestSupport.h"
#include "support_ui/DialoguesScriptes.h"
#include "support_ui/FenetreSurArchive.h"
#include "support_ui/RenduPng.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::TDialoguesScriptes;
using testsupport::TMessagesScriptes;

// Collects the text of every row of a TListe, in order, so that a whole list can be checked
// against one expected vector in a single assertion.
std::vector<std::string> Items(const TListe& l)
{
    std::vector<std::string> t;
    for (int i = 0; i < l.Nb(); ++i)
        t.push_back(l.Texte(i));
    return t;
}

// A catalogue of three crests with their pictures, in a program folder.
void EcritCatalogue(const testsupport::TempDir& Dossier)
{
    // The catalogue file lists three entries, but only ids 1001 and 1002 get a uniform 8×8
    // picture. ASSERT_TRUE inside this void helper only leaves the helper, so each caller checks
    // HasFatalFailure itself.
    std::filesystem::create_directory(Dossier / "blasons");
    testsupport::WriteWholeFile(Dossier / "blasons" / "blasons.txt", "1-0-France#1001-1-Lyon#1002-1-Nice#");
    const TBlasons blasons(Dossier.str());
    for (uint16_t id : {1001, 1002})
        ASSERT_TRUE(blasons.EnregistreImage(id, testsupport::ImageUnie(8, 8, 200, 0, 0)));
}

class EditeursTest : public ::testing::Test {
protected:
    // The French text file is installed before the season is built, so every Traduit text compared
    // below comes from it. TearDown removes it so that it does not carry over into later tests.
    void SetUp() override
    {
        InstalleTraducteur(std::make_unique<TTraducteur>(AppDir() + "texte/Textefr.txt"));
        Saison = testsupport::CreeSaisonComplete();
    }
    void TearDown() override { InstalleTraducteur(nullptr); }
    std::unique_ptr<TSaisonFootball> Saison;
    // Dialogues answers the dialogs that open with the handlers queued by a test. Messages records
    // each message shown, and the tests read those through Messages.Messages.
    TDialoguesScriptes Dialogues;
    TMessagesScriptes Messages;
};

TEST_F(EditeursTest, EquipesRenommeesEtSupprimees)
{
    Tf_ModifierEquipe f(*Saison);
    // Each row is a five-digit number followed by the team name. Row 1 is "00011 Nice", and that
    // row's team is team 1 in the season.
    EXPECT_EQ(Items(*f.l_Equipe), (std::vector<std::string>{"00001 Lyon", "00011 Nice", "00021 Paris", "00031 Lens",
                                                            "00040 Brest", "00050 Metz"}));
    // Selecting a row copies its name into e_NomEquipe and sets TagNom to that row's team, here 1.
    f.l_Equipe->SetItemIndex(1);
    EXPECT_EQ(f.TagNom, 1);
    EXPECT_EQ(f.e_NomEquipe->text().toStdString(), "Nice");
    f.e_NomEquipe->setText("Nice Côte d'Azur");
    // Applying writes the edited name both into the list row and into the season, and sets Tag to
    // 1 to report a change.
    f.bc_ModifierClick();
    EXPECT_EQ(f.Tag, 1);
    EXPECT_EQ(f.l_Equipe->Texte(1), "00011 Nice Côte d'Azur");
    EXPECT_EQ(Saison->GetNomEquipe(1), "Nice Côte d'Azur");

    // "paris" matches the existing "Paris" apart from case. It is refused with message 2582, and
    // the season keeps the name set just before.
    f.e_NomEquipe->setText("paris");
    f.bc_ModifierClick();
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, Traduit(2582));
    EXPECT_EQ(Saison->GetNomEquipe(1), "Nice Côte d'Azur");

    // Nice plays in championship 1, so deleting it is refused. Message 2581 names that
    // championship's description, and all six rows stay.
    f.bc_EffacerClick();
    ASSERT_EQ(Messages.Messages.size(), 2u);
    EXPECT_EQ(Messages.Messages[1].Texte,
              TraduitFmt(2581, {Saison->GetNomChampDesc(Saison->GetChampionnat(1)->CodeChamp)}));
    EXPECT_EQ(f.l_Equipe->Nb(), 6);

    // A team in no championship can be deleted. A fresh editor is built so that the added team
    // appears, as its last row.
    Saison->AjouteEquipe("Solo");
    Tf_ModifierEquipe g(*Saison);
    g.l_Equipe->SetItemIndex(g.l_Equipe->Nb() - 1);
    ASSERT_EQ(g.e_NomEquipe->text().toStdString(), "Solo");
    g.bc_EffacerClick();
    // The row disappears and the season no longer finds the name (-1). Tag becomes 1 even though
    // the editor started with one row more.
    EXPECT_EQ(g.l_Equipe->Nb(), 6) << "gone from the list at once";
    EXPECT_EQ(Saison->ChercheEquipe("Solo"), -1);
    EXPECT_EQ(g.Tag, 1);
}

TEST_F(EditeursTest, BlasonsChoisisEtImportes)
{
    testsupport::TempDir dossier;
    EcritCatalogue(dossier);
    // Stops here if the catalogue helper failed fatally, since the editor below needs its
    // pictures.
    if (HasFatalFailure())
        return;
    TBlasons blasons(dossier.str());
    // Lyon, team 0, gets crest 1001, so the editor opens on row 0 with a picture in Logo1.
    Saison->SetLogoEquipe(0, 1001);
    Tf_ModifierLogo f(*Saison, &blasons, dossier.str());
    EXPECT_EQ(f.l_Equipe->ItemIndex(), 0);
    EXPECT_EQ(f.TagLogo, 0);
    EXPECT_NE(f.Logo1->Image(), nullptr) << "Lyon's crest";

    f.l_Equipe->SetItemIndex(2); // Paris: no catalogued crest
    EXPECT_EQ(f.Logo1->Image(), nullptr);
    // This handler runs when bc_ModifierClick opens the crest chooser. It selects 1002 in the tree
    // and confirms, and that id is then stored for Paris, team 2.
    Dialogues.Repond([](QDialog& d) {
        auto& choix = dynamic_cast<Tf_Blasons&>(d);
        choix.RemplitArbre(1002);
        choix.bc_ChoisirClick();
    });
    f.bc_ModifierClick();
    EXPECT_EQ(Saison->GetLogoEquipe(2), 1002);
    EXPECT_NE(f.Logo1->Image(), nullptr);
    EXPECT_EQ(f.Tag, 1);

    // Lyon has his crest already; Nice gets his by name.
    Tf_ModifierLogo g(*Saison, &blasons, dossier.str());
    // Importing gives a crest to each team whose name matches a catalogue entry. Nice gets 1002,
    // while Lyon keeps the 1001 it already had.
    g.bc_ImporterClick();
    EXPECT_EQ(Saison->GetLogoEquipe(1), 1002);
    EXPECT_EQ(g.Tag, 1);
    // A third editor has nothing left to import, so its Tag stays 0.
    Tf_ModifierLogo h(*Saison, &blasons, dossier.str());
    h.bc_ImporterClick();
    EXPECT_EQ(h.Tag, 0) << "nothing changes";
}

TEST_F(EditeursTest, NationalitesFusionnees)
{
    Tf_ModifierNat f(*Saison);
    EXPECT_EQ(Items(*f.l_Nationalite), (std::vector<std::string>{"00000 France (4)", "00010 Italie (3)"}));
    // With no row selected the merge button is hidden. One selected row shows the delete button,
    // and two selected rows show merge and hide delete.
    EXPECT_FALSE(f.bc_Fusionner->isVisibleTo(&f));
    f.l_Nationalite->item(1)->setSelected(true);
    EXPECT_TRUE(f.bc_Effacer->isVisibleTo(&f));
    f.l_Nationalite->item(0)->setSelected(true);
    EXPECT_TRUE(f.bc_Fusionner->isVisibleTo(&f));
    EXPECT_FALSE(f.bc_Effacer->isVisibleTo(&f));
    testsupport::RendPng(f, "modifier_nat");
    // Merging keeps the first row, France, and adds up the counts: 4 + 3 = 7. The name of country
    // 1 becomes empty.
    f.bc_FusionnerClick();
    EXPECT_EQ(Items(*f.l_Nationalite), (std::vector<std::string>{"00000 France (7)"}));
    EXPECT_EQ(Saison->Pays().GetNom(1), "");
    EXPECT_EQ(f.Tag, 1);
    EXPECT_FALSE(f.bc_Fusionner->isVisibleTo(&f));
}

// Runs on the fixture whose main window opened an archive. It provides Dossier, Fenetre,
// Dialogues, CompteurModification and Fichier.
class EditeursPrincipale : public testsupport::FenetreSurArchive {};

TEST_F(EditeursPrincipale, RenommerPuisEnregistrer)
{
    EcritCatalogue(Dossier);
    DemarreSurArchive();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Fenetre->ExecuteCommande(40));
    ASSERT_NE(dynamic_cast<Tf_Classement*>(Fenetre->GetPageCourante()), nullptr);

    // Holds the TagNom of the team left without applying, so that the file read back can be
    // checked at that index. It stays -1 if the handler never runs.
    int Quittee = -1;
    Dialogues.Repond([&Quittee](QDialog& d) {
        auto& f = dynamic_cast<Tf_ModifierEquipe&>(d);
        // The list takes the focus as the window opens: that chooses no team to rename.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        // Giving the list focus must not select a team, so TagNom stays -1 and the name field
        // stays empty.
        f.l_Equipe->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(f.TagNom == -1 && f.e_NomEquipe->text().isEmpty());
        // Typed, then another team clicked, or Terminer, without applying: each name is kept.
        f.l_Equipe->SetItemIndex(1);
        Quittee = f.TagNom;
        f.e_NomEquipe->selectAll();
        QTest::keyClicks(f.e_NomEquipe, "Nissa");
        f.l_Equipe->SetItemIndex(0);
        f.e_NomEquipe->selectAll();
        QTest::keyClicks(f.e_NomEquipe, "Arles-Avignon");
        f.bc_Terminer->Click();
    });
    Fenetre->ExecuteCommande(144);
    // Both renames from one session of the editor count as a single modification.
    EXPECT_EQ(CompteurModification, 1);
    auto* page = dynamic_cast<Tf_Classement*>(Fenetre->GetPageCourante());
    ASSERT_NE(page, nullptr) << "the standings are shown again";
    // Every cell of the standings grid is scanned, because only the name's presence is checked,
    // not its row or column.
    bool vu = false;
    for (int r = 0; r < page->sg_Classement->GetRowCount(); ++r)
        for (int c = 0; c < page->sg_Classement->GetColCount(); ++c)
            vu = vu || page->sg_Classement->GetTexte(c, r) == "Arles-Avignon";
    EXPECT_TRUE(vu);

    // Handlers are used in the order queued: the first goes to the logo editor, the second to the
    // crest chooser that its bc_ModifierClick opens.
    Dialogues.Repond([](QDialog& d) {
        auto& f = dynamic_cast<Tf_ModifierLogo&>(d);
        f.l_Equipe->SetItemIndex(1);
        f.bc_ModifierClick(); // answered below
        f.bc_Terminer->Click();
    });
    Dialogues.Repond([](QDialog& d) {
        auto& choix = dynamic_cast<Tf_Blasons&>(d);
        choix.RemplitArbre(1002);
        choix.bc_ChoisirClick();
    });
    Fenetre->ExecuteCommande(145);
    // The dialog of command 146 is simply answered Ok. TitresFormes holds the title of each dialog
    // opened so far, so the fourth is that dialog's, text 1068.
    Dialogues.RepondResultat(ResultatModal::Ok);
    Fenetre->ExecuteCommande(146);
    EXPECT_EQ(Dialogues.TitresFormes.size(), 4u);
    EXPECT_EQ(Dialogues.TitresFormes[3], Traduit(1068));

    // Saving brings the modification counter back to 0. The file is then reopened to check that
    // both names and the crest chosen for the team at position 1 of the current championship were
    // kept.
    Fenetre->ExecuteCommande(7);
    EXPECT_EQ(CompteurModification, 0);
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
    TSaison* relue = Fenetre->GetSaison();
    EXPECT_EQ(relue->GetNomEquipe(0), "Arles-Avignon");
    EXPECT_EQ(relue->GetNomEquipe(static_cast<uint16_t>(Quittee)), "Nissa");
    EXPECT_EQ(relue->GetLogoEquipe(relue->GetChampCourant()->GetEquipe(1)), 1002);
}

} // namespace
