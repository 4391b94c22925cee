// The squads page through the real main window: command 147 on the followed
// team, another team from the list, the real player card, a half-typed
// surname saved with the season, the quick entry, printing and the HTML page.

#include "pages/fiches/w_Arbitres.h"
#include "pages/fiches/w_Effectifs.h"
#include "pages/fiches/w_FicheJoueur.h"
#include "pages/fiches/w_SaisieRapide.h"

#include "base/oTraducteur.h"
#include "controls/ColorStringGrid.h"
#include "controls/ComboBox.h"
#include "controls/EditionFond.h"
#include "controls/ImageFond.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "platform/Imprimante.h"
#include "support/SaisonExemple.h"
#include "support/TestSupport.h"
#include "support_ui/FenetreSurArchive.h"
#include "support_ui/RenduPng.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives each test the sample season with option 10 set on championship 1 and extra data on Delta
// and Charlie, saved to the archive the window opens. Ouvre reaches the squads page through the
// main window. Ligne finds a player's row by the name in column 2.
class EffectifsPrincipale : public testsupport::FenetreSurArchive {
protected:
    // Nice (position 1, Charlie and Delta) is followed; Delta has a career, photo and contract.
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override
    {
        auto s = testsupport::CreeSaisonComplete();
        s->GetChampionnat(1)->SetOption(10, 1);
        TJoueur* delta = s->Joueurs().ChercheId(4);
        // Delta's history (50 and 3 for key 101), image 7 and contract 2 are the values the merge
        // test later expects to find on Charlie, so they must differ from anything Charlie has.
        delta->SetStatHist(101, 0, 50);
        delta->SetStatHist(101, 1, 3);
        delta->Image = 7;
        delta->Contrat = 2;
        // Charlie's contract is 99, unlike Delta's 2, so after the merge the kept contract shows
        // whose data won.
        s->Joueurs().ChercheId(3)->Contrat = 99;
        return s;
    }

    // Returns null when the window failed to start, when command 147 is refused, or when the
    // current page is not a Tf_Effectifs, so each test's ASSERT_NE stops there.
    Tf_Effectifs* Ouvre()
    {
        DemarreSurArchive();
        if (HasFatalFailure())
            return nullptr;
        Fenetre->show();
        // The window's first activation (its size, its opening choice) comes first.
        QApplication::processEvents();
        Fenetre->resize(1000, 650);
        // Cleared after start-up so that the dialog counts in the tests only see dialogs opened
        // from the page itself.
        Dialogues.TitresFormes.clear();
        if (!Fenetre->ExecuteCommande(147))
            return nullptr;
        return dynamic_cast<Tf_Effectifs*>(Fenetre->GetPageCourante());
    }
    // Row 0 is the header, so the scan starts at 1; the first row with that name wins, and -1 lets
    // a test show that a player has left the team.
    static int Ligne(const Tf_Effectifs& page, const std::string& nom)
    {
        for (int r = 1; r < page.sg_TableauEquipe->GetRowCount(); ++r)
            if (page.sg_TableauEquipe->GetTexte(2, r) == nom)
                return r;
        return -1;
    }
};

TEST_F(EffectifsPrincipale, LaPageDeLEquipeSuivieEtLaFiche)
{
    Tf_Effectifs* page = Ouvre();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Controleur()->Equipe(), 1);
    EXPECT_EQ(page->l_Equipe->ItemIndex(), 1);
    ASSERT_EQ(page->sg_TableauEquipe->GetRowCount(), 4);
    EXPECT_EQ(page->sg_TableauEquipe->GetTexte(2, 1), "Delta") << "the goalkeeper first";
    EXPECT_EQ(page->sg_TableauEquipe->GetTexte(2, 2), "Charlie");
    EXPECT_EQ(CompteurModification, 0);
    // The menu item says that it releases, and that Delete does it.
    EXPECT_EQ((page->mi_Effacer->text() + page->mi_Effacer->shortcut().toString()).toStdString(),
              Traduit(3915) + "Del");

    // Another team by a click in the list.
    page->l_Equipe->setCurrentRow(0);
    // Row 0 of the team list is team 0: choosing it switches the controller's team, and Alpha's
    // row must then be found.
    EXPECT_EQ(page->Controleur()->Equipe(), 0);
    EXPECT_GE(Ligne(*page, "Alpha"), 1);
    EXPECT_EQ(CompteurModification, 0) << "looking at a team changes nothing";

    // The real card on a double click; a change marks the document and shows.
    int montre = 0;
    Dialogues.Repond([&](QDialog& d) {
        auto& f = dynamic_cast<Tf_FicheJoueur&>(d);
        // -1 when the card opened without a player, so the check of 1 tells that Alpha's own card
        // was shown.
        montre = f.Joueur ? f.Joueur->Numero : -1;
        f.e_NumMaillot->setText("42");
        f.b_ValiderClick();
    });
    const int r = Ligne(*page, "Alpha");
    page->sg_TableauEquipe->SelectionneCellule(1, r);
    page->sg_TableauEquipe->OnDblClick();
    EXPECT_EQ(montre, 1);
    EXPECT_EQ(CompteurModification, 1);
    // The row is looked up again because the edit may have moved Alpha in the grid.
    EXPECT_EQ(page->sg_TableauEquipe->GetTexte(1, Ligne(*page, "Alpha")), "42");
    // Lets pending repaints run so the saved image shows the shirt number just entered.
    QApplication::processEvents();
    testsupport::RendPng(*Fenetre, "effectifs");

    // Insert: the real card creates a defender when opened on a defender's row.
    int poste = -1;
    Dialogues.Repond([&](QDialog& d) {
        auto& f = dynamic_cast<Tf_FicheJoueur&>(d);
        poste = f.cb_Poste->currentIndex();
        f.e_Nom->setText("Hotel");
        f.b_ValiderClick();
    });
    // The card takes its position from the selected row, so Golf's row is chosen to make the card
    // open on the defender position, index 1.
    page->sg_TableauEquipe->SelectionneCellule(1, Ligne(*page, "Golf"));
    page->sg_TableauEquipe->setFocus();
    QTest::keyClick(page->sg_TableauEquipe, Qt::Key_Insert);
    EXPECT_EQ(poste, 1);
    const int hotel = Ligne(*page, "Hotel");
    ASSERT_GE(hotel, 1);
    EXPECT_EQ(page->sg_TableauEquipe->GetTexte(0, hotel), "D");
    EXPECT_EQ(CompteurModification, 1);

    // Delete releases him at once.
    page->sg_TableauEquipe->SelectionneCellule(1, hotel);
    QTest::keyClick(page->sg_TableauEquipe, Qt::Key_Delete);
    EXPECT_EQ(Ligne(*page, "Hotel"), -1);
    const TJoueur* libre = Fenetre->GetSaison()->Joueurs().ChercheNom("Hotel", "");
    ASSERT_NE(libre, nullptr);
    // Released, he stays in the season's players with 65535 as his club, which is why ChercheNom
    // still finds him.
    EXPECT_EQ(libre->EquipeClub, 65535);

    testsupport::TempDir dossier;
    const std::string pdf = (dossier / "effectifs.pdf").string();
    {
        // The printer is destroyed at the end of the block, before the file is read, so the PDF is
        // complete when its first four bytes are checked.
        TImprimantePdf imprimante(pdf);
        page->Imprime();
    }
    EXPECT_EQ(testsupport::ReadWholeFile(pdf).substr(0, 4), "%PDF");
    const std::string html = (dossier / "effectifs.htm").string();
    page->ExporteHtml(html);
    EXPECT_NE(testsupport::ReadWholeFile(html).find("Alpha"), std::string::npos);
}

TEST_F(EffectifsPrincipale, UnNomEnCoursDeSaisieEstEnregistreAvecLaSaison)
{
    Tf_Effectifs* page = Ouvre();
    ASSERT_NE(page, nullptr);
    // The last row is the entry row where a new player is typed.
    const int entree = page->sg_TableauEquipe->GetRowCount() - 1;
    page->sg_TableauEquipe->setFocus();
    page->sg_TableauEquipe->SelectionneCellule(2, entree);
    QTest::keyClick(page->sg_TableauEquipe, 'Z'); // opens the cell editor
    ASSERT_TRUE(page->e_Saisie->isVisible());
    QTest::keyClicks(page->e_Saisie, "orro");

    // Command 7 runs while the cell editor is still open with "Zorro"; a counter of 0 afterwards
    // shows the season was saved with the half-typed name.
    Fenetre->ExecuteCommande(7);
    EXPECT_EQ(CompteurModification, 0) << "saved";
    // Reopening the file makes the check read what was written, not what stays in memory.
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
    const TJoueur* zorro = Fenetre->GetSaison()->Joueurs().ChercheNom("Zorro", "");
    ASSERT_NE(zorro, nullptr);
    EXPECT_EQ(zorro->EquipeClub, 1);
}

// A year typed in the grid is read as on the cards, what cannot be kept named.
TEST_F(EffectifsPrincipale, UneAnneeTapeeSeLitCommeSurLesFiches)
{
    Tf_Effectifs* page = Ouvre();
    ASSERT_NE(page, nullptr);
    TColorStringGrid& grille = *page->sg_TableauEquipe;
    // Column, keys, messages so far, cell shown, byte kept.
    const std::tuple<int, const char*, size_t, const char*, int> Cas[] = {
        {4, "2003", 0, "2003", 103}, {4, "85", 0, "1985", 85}, {4, "198", 1, "1985", 85}, {6, "2010", 1, "2010", 110},
        {6, "1850", 2, "2010", 110}, {6, "5", 2, "1905", 5},   {6, "I", 2, "-", 0}};
    // For each case: click row 1 of the column, let the first key open the editor, type the rest
    // and Return, then click row 2 to leave. Messages accumulate, so the count is a running total:
    // "198" raises it to 1, and the cell keeps 1985 with byte 85 from the case before.
    for (const auto& [col, tape, messages, montre, octet] : Cas) {
        QTest::mouseClick(grille.viewport(), Qt::LeftButton, {}, grille.RectCellule(col, 1).center());
        QTest::keyClick(&grille, tape[0]); // opens the cell editor
        QTest::keyClicks(page->e_Saisie, QString(tape + 1) + '\r');
        QTest::mouseClick(grille.viewport(), Qt::LeftButton, {}, grille.RectCellule(2, 2).center());
        const TJoueur& j = *page->Controleur()->JoueurLigne(1);
        // Column 4 keeps j.Age and column 6 j.Duree, both as year minus 1900 for four digits, e.g.
        // "2003" gives 103; "5" in column 6 keeps 5 and shows 1905.
        EXPECT_EQ(std::tuple(Messages.Messages.size(), grille.GetTexte(col, 1), col == 4 ? j.Age : j.Duree),
                  std::tuple(messages, std::string(montre), octet))
            << tape;
    }
}

// A first name typed alone holds the user on its row in both grids, whatever road leaves it.
TEST_F(EffectifsPrincipale, UnPrenomSeulRetientLUtilisateurSurToutesLesRoutes)
{
    ASSERT_NE(Ouvre(), nullptr);
    // Types "Jean" alone in the first-name column of the entry row, then tries to leave by the
    // named route and checks that exactly one message names that row and the grid still shows
    // "Jean" on the current row.
    const auto essaie = [this](auto* page, int prenom, const char* route) {
        // The template keyword is needed because page is a generic pointer and findChild is a
        // member template; it takes the page's grid.
        TColorStringGrid& grille = *page->template findChild<TColorStringGrid*>();
        const int ligne = grille.GetRowCount() - 1;
        QTest::mouseClick(grille.viewport(), Qt::LeftButton, {}, grille.RectCellule(prenom, ligne).center());
        QTest::keyClick(&grille, 'J'); // opens the cell editor
        QTest::keyClicks(page->e_Saisie, "ean\r");
        Messages.Messages.clear();
        // "Delete" presses the key; the other routes right-click row 1, which shows the popup
        // menu.
        if (route[0] == 'D')
            QTest::keyClick(&grille, Qt::Key_Delete);
        else
            QTest::mouseClick(grille.viewport(), Qt::RightButton, {}, grille.RectCellule(prenom, 1).center());
        // When the menu opened, it is hidden and Editer or Effacer is triggered from it, so both
        // menu items are tried as well as the key.
        if (page->pm_JoueurOp->isVisible()) {
            page->pm_JoueurOp->hide();
            (route[0] == 'E' ? page->mi_Editer : page->mi_Effacer)->trigger();
        }
        ASSERT_EQ(Messages.Messages.size(), 1u) << route;
        EXPECT_EQ(Messages.Messages[0].Texte.find(TraduitFmt(3770, {ligne})), 0u) << route;
        EXPECT_EQ(grille.GetTexte(prenom, grille.GetRow()), "Jean") << route;
        // The cell is cleared so the next route starts from an empty entry row and "Jean" never
        // reaches the season, as the counts after reloading confirm.
        grille.SetTexte(prenom, ligne, "");
    };
    for (const char* route : {"Effacer", "Editer"})
        essaie(PageDe<Tf_Effectifs>(147), 3, route);
    for (const char* route : {"Effacer", "Delete"})
        essaie(PageDe<Tf_Arbitres>(148), 1, route);
    Fenetre->ExecuteCommande(7);
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
    EXPECT_EQ(Fenetre->GetSaison()->Joueurs().GetListeEquipe(1)->size(), 2u);
    EXPECT_EQ(Fenetre->GetSaison()->Arbitres().Nombre(), 1);
}

TEST_F(EffectifsPrincipale, LaSaisieRapideAjouteUnJoueur)
{
    Tf_Effectifs* page = Ouvre();
    ASSERT_NE(page, nullptr);
    // The first reply drives the quick entry dialog: two players listed, "Nouveau Joe" added makes
    // three, then Continuer; the second reply is the player card it opens, whose surname is the
    // first word typed.
    Dialogues.Repond([](QDialog& d) {
        auto& f = dynamic_cast<Tf_SaisieRapide&>(d);
        EXPECT_EQ(f.lb_JoueursPresents->count(), 2);
        f.cb_AjoutJoueur->setEditText("Nouveau Joe");
        f.b_AjouterClick();
        EXPECT_EQ(f.lb_JoueursPresents->count(), 3);
        f.b_Continuer->Click();
    });
    Dialogues.Repond([](QDialog& d) {
        auto& f = dynamic_cast<Tf_FicheJoueur&>(d);
        EXPECT_EQ(f.e_Nom->text(), "Nouveau");
        f.b_ValiderClick();
    });
    page->mi_SaisieRapideClick();
    EXPECT_EQ(Dialogues.TitresFormes.size(), 2u);
    EXPECT_EQ(CompteurModification, 1);
    EXPECT_GE(Ligne(*page, "Nouveau"), 1);

    // Nothing typed: nothing changes.
    Fenetre->ExecuteCommande(7);
    ASSERT_EQ(Fenetre->GetPageCourante(), page);
    ASSERT_EQ(CompteurModification, 0);
    Dialogues.Repond([](QDialog& d) {
        auto& f = dynamic_cast<Tf_SaisieRapide&>(d);
        f.b_AjouterClick();
        f.b_Continuer->Click();
    });
    page->mi_SaisieRapideClick();
    EXPECT_EQ(CompteurModification, 0);
}

// Delta renamed as Charlie, Yes to the merge: Charlie gets what Delta had, and one day 1 match.
TEST_F(EffectifsPrincipale, UnJoueurRenommeCommeUnCoequipierEstFusionneSansRienPerdre)
{
    Tf_Effectifs* page = Ouvre();
    ASSERT_NE(page, nullptr);
    TColorStringGrid& grille = *page->sg_TableauEquipe;
    grille.setFocus();
    grille.SelectionneCellule(2, Ligne(*page, "Delta"));
    // Each name is typed in turn; Tab moves from the surname to the first-name column, and the
    // second Tab leaves it.
    for (const char* texte : {"Charlie", "Carl"}) {
        QTest::keyClick(&grille, texte[0]);
        QTest::keyClicks(page->e_Saisie, texte + 1);
        QTest::keyClick(page->e_Saisie, Qt::Key_Tab);
    }
    // Yes is queued before the click that leaves the row, since leaving is what asks whether to
    // merge.
    Messages.Repond(ReponseMessage::Oui);
    QTest::mouseClick(grille.viewport(), Qt::LeftButton, {}, grille.RectCellule(1, grille.GetRowCount() - 1).center());
    EXPECT_EQ(grille.GetTexte(9, Ligne(*page, "Charlie")).substr(0, 1), "1") << "one match";
    Fenetre->ExecuteCommande(7);
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
    // Totals are recomputed after reloading so TotalMatch reflects the matches that came over from
    // Delta.
    Fenetre->GetSaison()->RecalculeJoueurs();
    const TJoueur* charlie = Fenetre->GetSaison()->Joueurs().ChercheId(3);
    ASSERT_NE(charlie, nullptr);
    // The expected tuple traces back to SaisonArchivee: Delta's history 50 and 3, image 7 and
    // contract 2 replace Charlie's values, and both started day 1 so one match is left.
    EXPECT_EQ(std::tuple(charlie->GetNbMatchHist(101, 0), charlie->GetNbMatchHist(101, 1), charlie->Image,
                         int{charlie->Contrat}, charlie->TotalMatch()),
              std::tuple(50, 3, 7, 2, 1));
}

// Insert on Nice as a national team: the card gives the new player no club.
TEST_F(EffectifsPrincipale, UnNouveauJoueurDeSelectionNaPasDeClub)
{
    ASSERT_NE(Ouvre(), nullptr);
    // The genre is changed after the window opened, so PageDe reopens the page to make it read the
    // national-team flag.
    Fenetre->GetSaison()->GetChampionnat(1)->Genre |= TDonneesChampionnat::TypeInternational;
    Tf_Effectifs* page = PageDe<Tf_Effectifs>(147);
    Dialogues.Repond([](QDialog& d) {
        auto& f = dynamic_cast<Tf_FicheJoueur&>(d);
        QTest::keyClicks(f.e_Nom, "Neuf");
        QTest::mouseClick(f.b_Valider, Qt::LeftButton);
    });
    page->sg_TableauEquipe->setFocus();
    QTest::keyClick(page->sg_TableauEquipe, Qt::Key_Insert);
    Fenetre->ExecuteCommande(7);
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
    const TJoueur* neuf = Fenetre->GetSaison()->Joueurs().ChercheNom("Neuf", "");
    ASSERT_NE(neuf, nullptr);
    // The card filled the national team with the page's team 1 and left the club at 65535.
    EXPECT_EQ(neuf->EquipeNationale, 1);
    EXPECT_EQ(neuf->EquipeClub, 65535);
}

} // namespace
