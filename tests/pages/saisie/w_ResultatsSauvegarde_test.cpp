// What the match-day pages put into a season must come back from its file as
// it was put in: a score the edit takes, a comment typed after blanks, the
// matches the calendar completion adds. Each is entered through the real
// main window, saved, opened again and, for the document as a whole, saved
// a second time under the same clock: both saves must be the same bytes.

#include "pages/saisie/w_Resultats.h"

#include "base/oTraducteur.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pages/saisie/w_Passeurs.h"
#include "shell/w_Principale.h"
#include "support/SaisonExemple.h"
#include "support/TestSupport.h"
#include "support_ui/FenetreSurArchive.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr uint16_t X = TInfoComp::Aucun;

// A, B, C and D over six dated days: the first half entered, the return half empty.
class SauvegardeJournee : public testsupport::FenetreSurArchive {
protected:
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override
    {
        auto s = testsupport::CreeLigueABCD(6);
        TDonneesChampionnat* c = s->GetChampionnat(1);
        const int aller[3][4] = {{0, 1, 2, 3}, {3, 0, 1, 2}, {0, 2, 1, 3}};
        for (int n = 1; n <= 3; ++n) {
            c->AjouteMatch(n, aller[n - 1][0], aller[n - 1][1], -1, X, X);
            c->AjouteMatch(n, aller[n - 1][2], aller[n - 1][3], -1, X, X);
        }
        for (int n = 1; n <= 6; ++n)
            c->SetDateJournee(n, EncodeDateMatch(4 * n, 9, 2024));
        c->NbJournee = 1;
        return s;
    }
    void SetUp() override
    {
        FenetreSurArchive::SetUp();
        EtatFeuilles() = TEtatFeuilles{};
    }
    // Saves the season the window holds into its file and gives the file's bytes.
    std::string Sauve()
    {
        Fenetre->ExecuteCommande(Commande::Enregistrer);
        EXPECT_EQ(CompteurModification, 0) << "the save went through";
        return testsupport::ReadWholeFile(Fichier);
    }
    // Opens the file again and saves it with nothing changed: the bytes must not move.
    void RelitEtResauve(const std::string& premiere)
    {
        ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
        EXPECT_EQ(CompteurModification, 0) << "opening changes nothing";
        // An unchanged season is not written again: the count makes it.
        CompteurModification = 1;
        const std::string seconde = Sauve();
        EXPECT_EQ(seconde.size(), premiere.size());
        EXPECT_TRUE(seconde == premiere) << "a second save of the reopened season gives other bytes";
    }
    const TDonneesChampionnat& Champ() const { return *Fenetre->GetSaison()->GetChampionnat(1); }
    // The date each row of the page shows.
    static std::vector<std::string> DatesMontrees(const Tf_Resultats& page)
    {
        std::vector<std::string> dates;
        for (int i = 0; i < page.NbLignes(); ++i)
            dates.push_back(page.Ligne(i).Date ? page.Ligne(i).Date->text().toStdString() : std::string());
        return dates;
    }
};

// The same days with a date per match: day 1's two matches on the 5th and the
// 6th, the day itself on the 4th, and nothing on their sheets but a comment.
class SauvegardeJourneeDatee : public SauvegardeJournee {
protected:
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override
    {
        auto s = SauvegardeJournee::SaisonArchivee();
        TDonneesChampionnat* c = s->GetChampionnat(1);
        c->SetOption(11, 1 | 4);
        c->DeplaceMatchDate(1, 1, EncodeDateMatch(5, 9, 2024));
        c->DeplaceMatchDate(1, 2, EncodeDateMatch(6, 9, 2024));
        c->SetCommentaireMatch(1, 0, 1, "Beau match");
        return s;
    }
};

// Arles, Brest, Caen and Dijon over two days, both entered.
class CompletionJournee : public SauvegardeJournee {
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override { return testsupport::CreeLigueQuatreEquipes(); }
};

} // namespace

TEST_F(SauvegardeJournee, AScoreAboveAByteSurvivesADayChangeASaveAndAReopen)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    auto* page = PageDe<Tf_Resultats>(13);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Ligne(0).Cadre[0]->Text(), "A");
    QTest::keyClicks(page->Ligne(0).Score[0], "300");
    QTest::keyClicks(page->Ligne(0).Score[1], "1");
    page->TrackBar1->setValue(2);
    page->TrackBar1->setValue(1);
    EXPECT_EQ(page->Ligne(0).Score[0]->Text(), "300");
    EXPECT_EQ(page->Ligne(0).Score[1]->Text(), "1");
    // Another row typed: the save writes every row of the day again.
    QTest::keyClicks(page->Ligne(1).Score[0], "2");
    QTest::keyClicks(page->Ligne(1).Score[1], "2");

    const std::string premiere = Sauve();
    EXPECT_EQ(Champ().GetValeurMatch(1, 2), 300);
    RelitEtResauve(premiere);
    EXPECT_EQ(Champ().GetValeurMatch(1, 2), 300);
    EXPECT_EQ(Champ().GetValeurMatch(1, 4), 1);
    EXPECT_EQ(Champ().JourneeJouee, 1);
    page = PageDe<Tf_Resultats>(13);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Ligne(0).Score[0]->Text(), "300");
    EXPECT_EQ(page->Ligne(0).Score[1]->Text(), "1");
}

TEST_F(SauvegardeJournee, ACommentTypedAfterBlanksIsKeptAsTheFileGivesItBack)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    auto* passes = PageDe<Tf_Passeurs>(16);
    ASSERT_NE(passes, nullptr);
    passes->m_Commentaire->setPlainText("   Beau match\nsous la pluie  ");

    const std::string premiere = Sauve();
    EXPECT_EQ(Champ().GetCommentaireMatch(1, 0, 1), "Beau match\nsous la pluie  ");
    // Kept without its blanks, the comment is no change at the next commit.
    passes->ValideSaisieEnCours();
    EXPECT_EQ(CompteurModification, 0);
    RelitEtResauve(premiere);
    EXPECT_EQ(Champ().GetCommentaireMatch(1, 0, 1), "Beau match\nsous la pluie  ");
}

TEST_F(SauvegardeJournee, MatchesTheCompletionAddsToADatedDayKeepTheirDate)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    auto* page = PageDe<Tf_Resultats>(13);
    ASSERT_NE(page, nullptr);
    Messages.Repond(ReponseMessage::Non);
    page->b_Completer->OnClick();
    ASSERT_NE(Champ().GetJournee(4), nullptr);
    ASSERT_EQ(Champ().GetJournee(4)->NbMatch(), 2);
    // Day 4 mirrors day 1 and takes its own date, as the file will give it.
    EXPECT_EQ(Champ().GetValeurMatch(4, 1), 1);
    EXPECT_EQ(Champ().GetDateMatch(4, 1), EncodeDateMatch(16, 9, 2024));
    EXPECT_EQ(Champ().GetDateMatch(6, 2), EncodeDateMatch(24, 9, 2024));

    const std::string premiere = Sauve();
    RelitEtResauve(premiere);
    EXPECT_EQ(Champ().GetJournee(6)->NbMatch(), 2);
    EXPECT_EQ(Champ().GetDateMatch(6, 2), EncodeDateMatch(24, 9, 2024));
}

// "Compléter le calendrier" from the day shown, cleared: its rows show what
// it added and the next edit keeps it, whichever the answer; with nothing to
// mirror it says so without asking; a score typed on one side only holds it.
TEST_F(CompletionJournee, TheCompletionShowsWhatItAddsOrSaysWhyItCannot)
{
    constexpr uint16_t Oui = ReponseMessage::Oui, Non = ReponseMessage::Non;
    const std::string archive = testsupport::ReadWholeFile(Fichier);
    // Days cleared (the last one shown), answer, text ending the first message, messages, row 0's home team.
    for (const auto& [effaces, reponse, texte, nb, domicile] : {std::tuple{std::vector{2}, Non, 1244, 1u, "Brest"},
                                                                {std::vector{2}, Oui, 1244, 1u, "Brest"},
                                                                {std::vector{1, 2}, Oui, 3935, 1u, ""},
                                                                {std::vector<int>{}, Non, 3938, 2u, "Arles"}}) {
        testsupport::WriteWholeFile(Fichier, archive);
        DemarreSurArchive();
        auto* page = PageDe<Tf_Resultats>(13);
        for (int jour : effaces) {
            page->TrackBar1->setValue(jour);
            Messages.Repond(Oui);
            page->BoutonCopie1->Click();
        }
        Messages.Messages.clear();
        QTest::keyClicks(page->Ligne(0).Score[0], effaces.empty() ? "1" : "");
        if (effaces.empty())
            page->b_Completer->Click();
        Messages.Repond(reponse);
        page->b_Completer->Click();
        ASSERT_EQ(Messages.Messages.size(), nb);
        EXPECT_TRUE(Messages.Messages[0].Texte.ends_with(Traduit(texte))) << Messages.Messages[0].Texte;
        EXPECT_EQ(page->Ligne(0).Cadre[0]->Text(), domicile);
        QTest::keyClicks(page->Ligne(0).Score[0], effaces.empty() ? "" : "1");
        QTest::keyClicks(page->Ligne(0).Score[1], "0");
        Sauve();
        EXPECT_EQ(testsupport::EcartsRelecture(*Fenetre->GetSaison()), "");
        EXPECT_EQ(Champ().GetJournee(page->Journee()->GetJournee())->NbMatch(), *domicile ? 2 : 0);
    }
}

// "Tout effacer" on a day whose sheets hold only a comment names the comments
// among what goes; after Yes each row shows the date the file gives it back.
TEST_F(SauvegardeJourneeDatee, ClearingADayNamesItsCommentsAndShowsTheDatesTheFileKeeps)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    auto* page = PageDe<Tf_Resultats>(13);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(DatesMontrees(*page), (std::vector<std::string>{"05/09/2024", "06/09/2024"}));

    Messages.Repond(ReponseMessage::Oui);
    page->BoutonCopie1->Click();
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, Traduit(3550));
    EXPECT_NE(Messages.Messages[0].Texte.find("commentaires"), std::string::npos);
    const std::vector<std::string> montrees = DatesMontrees(*page);
    EXPECT_EQ(montrees, (std::vector<std::string>{"04/09/2024", "04/09/2024"}));

    const std::string premiere = Sauve();
    EXPECT_TRUE(Champ().GetCommentaireMatch(1, 0, 1).empty());
    RelitEtResauve(premiere);
    page = PageDe<Tf_Resultats>(13);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(DatesMontrees(*page), montrees);
}

// A click on the page's background leaves the date's box, another window shown meanwhile or not: the next
// tick saves the date. A date that does not exist is named, the user kept on its box.
TEST_F(SauvegardeJourneeDatee, AClickOnTheBackgroundLeavesTheDateForTheTickToSave)
{
    DemarreSurArchive();
    QWidget autre;
    for (const auto& [tape, ailleurs, jour] : {std::tuple{"11", false, 11}, {"12", true, 12}, {"3102", false, 12}}) {
        ASSERT_TRUE(testsupport::MontreActive(*Fenetre));
        auto* page = PageDe<Tf_Resultats>(13);
        QLineEdit* date = page->Ligne(0).Date;
        QTest::mouseClick(date, Qt::LeftButton);
        QTest::keyClick(date, Qt::Key_Home);
        QTest::keyClicks(date, tape);
        ASSERT_TRUE(!ailleurs || (testsupport::MontreActive(autre) && testsupport::MontreActive(*Fenetre)));
        Messages.Messages.clear();
        QTest::mouseClick(page->FondMatch, Qt::LeftButton, {}, QPoint(2, 2));
        Fenetre->OnAutoSave();
        EXPECT_EQ(Champ().GetDateMatch(1, 1), EncodeDateMatch(jour, 9, 2024));
        EXPECT_TRUE(TTraiteurFichier::FichierAJour(Fichier, *Fenetre->GetSaison()));
        const bool refus = std::string(tape) == "3102";
        EXPECT_EQ(!Messages.Messages.empty() && Messages.Messages[0].Texte.starts_with("La date « 31/02/2024 »"),
                  refus);
        EXPECT_EQ(date->hasFocus(), refus) << "the user stays on the box";
    }
}
