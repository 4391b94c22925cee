/*
 * Tests of the match-day results page, each run on a small season opened in a fake main window. A
 * test builds four teams with SaisonQuatre, dates the days with DateJours, adds matches, opens the
 * page through the fixture's Ouvre and acts on it with keystrokes, the track bar, the date picker
 * or the page's handlers. It then checks the championship and the window's modification count.
 * Typed text stays in the page until a commit (ValideSaisieEnCours, a move to another day or a new
 * picker date), so checks on the model come after one. Questions the page asks are answered in
 * advance through a scripted message service.
 */
#include "pages/saisie/w_Resultats.h"

#include "pages/saisie/PageResultatsTest.h"

#include "base/Horloge.h"
#include "base/ServiceMessage.h"
#include "base/oTraducteur.h"
#include "controls/Dessin.h"
#include "model/Championnat.h"
#include "model/ListeDonnees.h"
#include "model/SaisonFoot.h"
#include "pages/Pages.h"
#include "support/MessagesScriptes.h"
#include "support_ui/FaussePrincipale.h"
#include "support_ui/FenetreSurArchive.h"
#include "support_ui/RenduPng.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Passed in the two score slots of AjouteMatch to add a pairing without a result, where other
// tests pass numbers such as 1, 0.
constexpr uint16_t X = TInfoComp::Aucun;

// Four teams (ids 0 Arles .. 3 Dijon) in one championship of dated days.
std::unique_ptr<TSaisonFootball> SaisonQuatre(uint8_t genre = TDonneesChampionnat::TypeChamp, int nbJour = 3)
{
    // Teams are added in this order, so the loop below can give position p the team id p (0 Arles
    // to 3 Dijon).
    auto saison = std::make_unique<TSaisonFootball>();
    for (const char* nom : {"Arles", "Brest", "Caen", "Dijon"})
        saison->AjouteEquipe(nom);
    auto c = saison->CreeChampionnat(genre);
    c->SetNbEquipe(4);
    for (int p = 0; p < 4; ++p)
        c->SetEquipe(p, static_cast<uint16_t>(p));
    // Two matches a day takes in all four teams once. nbJour defaults to 3; the cup test passes 0
    // and builds its rounds itself with CreeToursCoupe.
    c->SetNbMatch(2);
    c->SetNbJour(nbJour);
    c->SetOption(4, 3);
    c->SetOption(5, 1);
    saison->AjouteChampionnat(std::move(c));
    return saison;
}

// Day n is dated n February 2024, so day 1 shows as 01/02/2024 and picking 2 February in the
// by-date test lands on day 2.
void DateJours(TDonneesChampionnat& c)
{
    for (int n = 1; n <= c.GetNbJour(); ++n)
        c.SetDateJournee(n, EncodeDateMatch(n, 2, 2024));
}

using PageResultats = PageResultatsTest;

} // namespace

TEST_F(PageResultats, TypedScoresReachTheDayOnCommit)
{
    auto saison = SaisonQuatre();
    TDonneesChampionnat* c = saison->GetChampionnat(1);
    DateJours(*c);
    c->AjouteMatch(1, 0, 1, -1, X, X);
    c->AjouteMatch(1, 2, 3, -1, X, X);
    c->AjouteMatch(2, 1, 2, -1, X, X);
    c->AjouteMatch(2, 3, 0, -1, X, X);
    testsupport::TFaussePrincipale principale(std::move(saison));
    principale.Fond.resize(800, 500);
    Tf_Resultats* page = Ouvre(principale);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->NbLignes(), 2);
    EXPECT_EQ(page->Ligne(0).Cadre[0]->Text(), "Arles");
    EXPECT_EQ(page->Ligne(1).Cadre[1]->Text(), "Dijon");
    EXPECT_EQ(page->Label1->text().toStdString(), "Journée n°1");
    EXPECT_EQ(page->TrackBar1->maximum(), 3);
    EXPECT_EQ(page->Ligne(0).Info, nullptr);
    testsupport::RendPng(*page, "Resultats");

    // Row 0 is Arles–Brest 2-1 and row 1 is Caen–Dijon 0-3. The next check shows the page's copy
    // of the day already holds the text before any commit.
    QTest::keyClicks(page->Ligne(0).Score[0], "2");
    QTest::keyClicks(page->Ligne(0).Score[1], "1");
    QTest::keyClicks(page->Ligne(1).Score[0], "0");
    QTest::keyClicks(page->Ligne(1).Score[1], "3");
    EXPECT_EQ(page->Journee()->GetLigne(0)->Score[0], "2");

    // The track bar moves to day 2: day 1 is saved first.
    page->TrackBar1->setValue(2);
    // Indices 2 and 8 are checked as the model numbers a day's values; only the typed home scores
    // are read back here.
    EXPECT_EQ(c->GetValeurMatch(1, 2), 2);
    EXPECT_EQ(c->GetValeurMatch(1, 8), 3);
    EXPECT_EQ(c->NbJournee, 2);
    EXPECT_EQ(page->Ligne(0).Cadre[0]->Text(), "Brest");
    EXPECT_EQ(page->Label1->text().toStdString(), "Journée n°2");
    EXPECT_GE(principale.NbModifications, 1);

    // Day 2's second row is Dijon–Arles. The commit below stores the draw without leaving the day
    // and makes day 2 the last one played.
    QTest::keyClicks(page->Ligne(1).Score[0], "1");
    QTest::keyClicks(page->Ligne(1).Score[1], "1");
    page->ValideSaisieEnCours();
    EXPECT_EQ(c->GetValeurMatch(2, 6), 1);
    EXPECT_EQ(c->JourneeJouee, 2);
}

// By date, the picker chooses the day: a score typed on one side only holds
// it, named, as the track bar does.
TEST_F(PageResultats, AOneSidedScoreHoldsTheDayThePickerChooses)
{
    auto saison = SaisonQuatre();
    TDonneesChampionnat* c = saison->GetChampionnat(1);
    c->SetOption(11, 8);
    DateJours(*c);
    c->AjouteMatch(1, 0, 1, -1, X, X);
    c->AjouteMatch(2, 1, 2, -1, X, X);
    testsupport::TFaussePrincipale principale(std::move(saison));
    testsupport::TMessagesScriptes messages;
    Tf_Resultats* page = Ouvre(principale);
    ASSERT_NE(page, nullptr);
    // By date, only the picker changes the day. A score with one side typed makes the choice fail
    // with one message, and the picker goes back to 1 February with the half score still shown.
    ASSERT_TRUE(page->Journee()->ParDate());
    QTest::keyClicks(page->Ligne(0).Score[0], "2");
    page->bde_DateJour->setDate(QDate(2024, 2, 2));
    EXPECT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(page->bde_DateJour->date(), QDate(2024, 2, 1));
    EXPECT_EQ(page->Ligne(0).Score[0]->Text(), "2");
    QTest::keyClicks(page->Ligne(0).Score[1], "0");
    // With both sides now typed, the same choice commits day 1 and shows day 2, whose first home
    // team is Brest.
    page->bde_DateJour->setDate(QDate(2024, 2, 2));
    EXPECT_EQ(c->GetValeurMatch(1, 2), 2);
    EXPECT_EQ(page->Ligne(0).Cadre[0]->Text(), "Brest");
}

TEST_F(PageResultats, PlacingTeamsByTheListAndTheFrames)
{
    auto saison = SaisonQuatre();
    DateJours(*saison->GetChampionnat(1));
    testsupport::TFaussePrincipale principale(std::move(saison));
    principale.Fond.resize(800, 500);
    Tf_Resultats* page = Ouvre(principale);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->l_Equipe->Nb(), 4);

    // A score cannot be typed before both teams are placed.
    QTest::keyClicks(page->Ligne(0).Score[0], "4");
    // Both frames of row 0 are empty, so the keystroke is refused and the box stays blank.
    EXPECT_TRUE(page->Ligne(0).Score[0]->Text().empty());

    // Index 2 is Caen. A double-click places it in the first free frame (row 0, home) and takes it
    // out of the list, which drops from 4 to 3 with one change notice.
    page->l_Equipe->SetItemIndex(2);
    page->l_EquipeDblClick();
    EXPECT_EQ(page->Ligne(0).Cadre[0]->Text(), "Caen");
    EXPECT_EQ(page->l_Equipe->Nb(), 3);
    const int notices = principale.NbModifications;
    EXPECT_EQ(notices, 1);

    page->l_Equipe->SetItemIndex(0);
    // List index 0 is Arles, dropped on row 1's away frame. It is then dragged from that frame to
    // row 0's away frame, which leaves the frame it came from empty.
    page->CadreDragDrop(1, 1, page->l_Equipe);
    EXPECT_EQ(page->Ligne(1).Cadre[1]->Text(), "Arles");
    page->CadreDragDrop(0, 1, page->Ligne(1).Cadre[1]);
    EXPECT_EQ(page->Ligne(0).Cadre[1]->Text(), "Arles");
    EXPECT_TRUE(page->Ligne(1).Cadre[1]->Text().empty());

    // A double-click on a placed frame empties it, and Caen goes back to the list (3 again).
    // Dropping row 0's away frame on the list returns Arles too (4).
    page->CadreDblClick(0, 0);
    EXPECT_TRUE(page->Ligne(0).Cadre[0]->Text().empty());
    EXPECT_EQ(page->l_Equipe->Nb(), 3);
    page->l_EquipeDragDrop(page->Ligne(0).Cadre[1]);
    EXPECT_EQ(page->l_Equipe->Nb(), 4);

    // Two double-clicks on index 0 fill row 0 again, which leaves 2 teams in the list, as checked
    // further down.
    page->l_Equipe->SetItemIndex(0);
    page->l_EquipeDblClick();
    page->l_Equipe->SetItemIndex(0);
    page->l_EquipeDblClick();
    QTest::keyClicks(page->Ligne(0).Score[0], "1");
    QTest::keyClicks(page->Ligne(0).Score[1], "0");

    // A forfeit from the away frame gives 3 - 0 to the home side, in red.
    page->CadreMouseDown(0, 1, QPoint());
    EXPECT_EQ(page->LigneMenu(), 0);
    EXPECT_TRUE(page->mi_MatchNormal->isChecked());
    page->mi_ForfaitClick();
    EXPECT_EQ(page->Ligne(0).Score[0]->Text(), "3");
    EXPECT_EQ(page->Ligne(0).Score[1]->Text(), "0");
    EXPECT_EQ(page->Ligne(0).Cadre[0]->Modele(), Dessin()->BoutonCreuxRouge);
    page->ValideSaisieEnCours();
    const TDonneesChampionnat* c = principale.GetSaison()->GetChampionnat(1);
    // Once committed, the forfeit is kept as one penalty of the manual-result type.
    ASSERT_EQ(c->GetPenalites().Nombre(), 1);
    EXPECT_EQ(c->GetPenalites().Get(0)->Type, TPenalite::ResultatManuel);

    // Clearing the whole day asks first: No keeps every row, Yes empties them;
    // an empty day is cleared without a question.
    testsupport::TMessagesScriptes messages;
    // The first click, answered No, asks once with Yes and No buttons and leaves the rows, the
    // scores and the 2-team list untouched.
    messages.Repond(ReponseMessage::Non);
    page->BoutonCopie1Click();
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte, Traduit(3290));
    EXPECT_EQ(messages.Messages[0].Flags, BoutonsMessage::Oui | BoutonsMessage::Non);
    EXPECT_FALSE(page->Ligne(0).Cadre[0]->Text().empty());
    EXPECT_EQ(page->Ligne(0).Score[0]->Text(), "3");
    EXPECT_EQ(page->l_Equipe->Nb(), 2);
    messages.Repond(ReponseMessage::Oui);
    page->BoutonCopie1Click();
    EXPECT_EQ(page->l_Equipe->Nb(), 4);
    EXPECT_TRUE(page->Ligne(0).Score[0]->Text().empty());
    EXPECT_TRUE(page->Ligne(0).Cadre[0]->Text().empty());
    // The day is empty now, so this click asks nothing: the count of messages stays at 2.
    page->BoutonCopie1Click();
    EXPECT_EQ(messages.Messages.size(), 2u);
}

// The day's match sheets go with its pairings: the question names them; No
// keeps the day and its sheets, Yes clears both and the change is told at once.
TEST_F(PageResultats, ClearingADayNamesItsMatchSheets)
{
    auto saison = SaisonQuatre();
    TDonneesChampionnat* c = saison->GetChampionnat(1);
    DateJours(*c);
    // Match 1 carries a 1-0 score, a scorer event and an attendance of 900, so the clearing
    // question must name the match sheets.
    c->AjouteMatch(1, 0, 1, -1, 1, 0);
    c->AjouteMatch(1, 2, 3, -1, X, X);
    c->GetButeursJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(7, 0, 30));
    c->SetAffluence(1, 2, 900);
    testsupport::TFaussePrincipale principale(std::move(saison));
    principale.Fond.resize(800, 500);
    Tf_Resultats* page = Ouvre(principale);
    ASSERT_NE(page, nullptr);
    const int notices = principale.NbModifications;

    testsupport::TMessagesScriptes messages;
    messages.Repond(ReponseMessage::Non);
    page->BoutonCopie1Click();
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_NE(messages.Messages[0].Texte.find("feuilles de match"), std::string::npos) << messages.Messages[0].Texte;
    page->ValideSaisieEnCours();
    EXPECT_EQ(page->Ligne(0).Cadre[0]->Text(), "Arles");
    EXPECT_EQ(c->GetButeursJournee(1)->Nombre(), 1);
    EXPECT_EQ(c->GetAffluence(1, 2), 900);
    // After No and a commit, the sheets are still there and no change has been notified.
    EXPECT_EQ(principale.NbModifications, notices);

    messages.Repond(ReponseMessage::Oui);
    page->BoutonCopie1Click();
    // Yes notifies the change at once, before the commit that writes the emptied day back and
    // removes its scorers and its matches.
    EXPECT_EQ(principale.NbModifications, notices + 1) << "told before the day is written back";
    EXPECT_TRUE(page->Ligne(0).Cadre[0]->Text().empty());
    page->ValideSaisieEnCours();
    EXPECT_EQ(c->GetButeursJournee(1)->Nombre(), 0);
    EXPECT_EQ(c->GetJournee(1) != nullptr ? c->GetJournee(1)->NbMatch() : 0, 0);
}

TEST_F(PageResultats, CupLastDayShowsTheFinalCaptions)
{
    auto saison = SaisonQuatre(TDonneesChampionnat::TypeCoupe, 0);
    TDonneesChampionnat* c = saison->GetChampionnat(1);
    // Day 2 holds the final (0 v 2, 1-1, 5-4 on penalties) and the third-place match. The page
    // titles the day "Finale", puts its captions above the rows and shows the shoot-out in row 0's
    // info label.
    c->CreeToursCoupe({{2, 2, 1}, {1, 1, 1}});
    c->PetiteFinale = true;
    DateJours(*c);
    c->AjouteMatch(2, 0, 2, -1, 1, 1);
    c->AjoutePenaltys(2, 0, 2, 5, 4);
    c->AjouteMatch(2, 1, 3, -1, 2, 0);
    c->NbJournee = 2;
    testsupport::TFaussePrincipale principale(std::move(saison));
    principale.Fond.resize(800, 500);
    Tf_Resultats* page = Ouvre(principale);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->NbLignes(), 2);
    EXPECT_FALSE(page->l_Finale->isHidden());
    EXPECT_FALSE(page->l_PetiteFinale->isHidden());
    EXPECT_LT(page->l_Finale->y(), page->Ligne(0).Cadre[0]->y());
    EXPECT_EQ(page->Label1->text().toStdString(), "Finale");
    ASSERT_NE(page->Ligne(0).Info, nullptr);
    EXPECT_EQ(page->Ligne(0).Info->text().toStdString(), "(5 - 4 aux tirs au but)");
    testsupport::RendPng(*page, "ResultatsFinale");

    // The English program names the two matches in English.
    InstalleTraducteur(std::make_unique<TTraducteur>("texte/Texteen.txt"));
    page = Ouvre(principale);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->l_Finale->text().toStdString(), "Final");
    EXPECT_EQ(page->l_PetiteFinale->text().toStdString(), "Third-place match");
}

// A day of many matches leaves small gaps between its rows: the first row
// must still start inside the panel, wide or tightened.
TEST_F(PageResultats, ManyRowsStayInsideThePanel)
{
    auto saison = std::make_unique<TSaisonFootball>();
    auto c = saison->CreeChampionnat(TDonneesChampionnat::TypeChamp);
    // 32 teams in 16 matches on one day puts the most rows on the panel, and so the smallest gaps
    // between them.
    c->SetNbEquipe(32);
    for (int p = 0; p < 32; ++p)
        c->SetEquipe(p, static_cast<uint16_t>(saison->AjouteEquipe("Equipe " + std::to_string(p))));
    c->SetNbMatch(16);
    c->SetNbJour(1);
    for (int m = 0; m < 16; ++m)
        c->AjouteMatch(1, 2 * m, 2 * m + 1, -1, X, X);
    saison->AjouteChampionnat(std::move(c));
    DateJours(*saison->GetChampionnat(1));
    testsupport::TFaussePrincipale principale(std::move(saison));
    principale.Fond.resize(800, 500);
    Tf_Resultats* page = Ouvre(principale);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->NbLignes(), 16);
    for (const int largeur : {800, 460}) {
        principale.Fond.resize(largeur, 500);
        // Lets the page lay its rows out again after the resize, before their positions are read.
        QApplication::processEvents();
        for (int i = 0; i < page->NbLignes(); ++i) {
            const auto& l = page->Ligne(i);
            for (const QWidget* w : std::initializer_list<const QWidget*>{l.Date, l.Cadre[0], l.Cadre[1], l.Score[0],
                                                                          l.Score[1], l.Separateur})
                if (w != nullptr) {
                    EXPECT_GE(w->y(), 0) << largeur << " row " << i;
                }
            if (i > 0) {
                // bottom() is the last pixel row of the previous home frame, so a row may start on
                // that row but not above it.
                EXPECT_GE(l.Cadre[0]->y(), page->Ligne(i - 1).Cadre[0]->geometry().bottom()) << largeur << " row " << i;
            }
        }
        testsupport::RendPng(*page, "ResultatsNombreux_" + std::to_string(largeur));
    }
}

TEST_F(PageResultats, UneditedPageWritesNothingWhenDestroyed)
{
    auto saison = SaisonQuatre();
    TDonneesChampionnat* c = saison->GetChampionnat(1);
    DateJours(*c);
    c->AjouteMatch(1, 0, 1, -1, 1, 0);
    c->AjouteMatch(1, 2, 3, -1, 2, 2);
    testsupport::TFaussePrincipale principale(std::move(saison));
    Tf_Resultats* page = Ouvre(principale);
    ASSERT_NE(page, nullptr);
    // The model is changed behind the page's back and the page is then closed. Since nothing was
    // typed, its older copy of the day must not overwrite the 4, and no change is notified.
    c->GetMatch(1, 1)->SetScore(0, 4);
    principale.AfficheFenetre(TClassePage{typeid(void), nullptr});
    EXPECT_EQ(c->GetValeurMatch(1, 2), 4);
    EXPECT_EQ(principale.NbModifications, 0);
}

// A date typed with the caret left in its box is part of the entry the commit
// finishes, as leaving the box would; the box left afterwards (the progress
// form or a question taking the focus) changes the season no more.
TEST_F(PageResultats, DatesStillInTheirBoxAreTakenByTheCommitAndNotAgainWhenLeft)
{
    auto saison = SaisonQuatre();
    TDonneesChampionnat* c = saison->GetChampionnat(1);
    // With these options each match row gets its own date box, which starts with the day's date.
    c->SetOption(11, 1 | 4);
    DateJours(*c);
    c->AjouteMatch(1, 0, 1, -1, 1, 0);
    c->AjouteMatch(1, 2, 3, -1, X, X);
    testsupport::TFaussePrincipale principale(std::move(saison));
    principale.Fond.resize(800, 500);
    Tf_Resultats* page = Ouvre(principale);
    ASSERT_NE(page, nullptr);
    QLineEdit* date = page->Ligne(1).Date;
    ASSERT_NE(date, nullptr);
    ASSERT_EQ(date->text().toStdString(), "01/02/2024");

    // Home puts the caret at the start so the digits replace the shown date. The commit reads the
    // box as it stands, giving match 2 the 10th.
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, "10022024");
    page->ValideSaisieEnCours();
    EXPECT_EQ(c->GetDateMatch(1, 2), EncodeDateMatch(10, 2, 2024));
    // Shown again (a restore) with the picker's date not taken yet: kept.
    principale.Fond.show();
    // A date chosen in the picker but not yet committed must survive the page being hidden and
    // shown. The commit then moves the day and its first match to the 3rd.
    page->bde_DateJour->setDate(QDate(2024, 2, 3));
    page->hide();
    page->show();
    EXPECT_EQ(page->bde_DateJour->date(), QDate(2024, 2, 3));
    page->ValideSaisieEnCours();
    EXPECT_EQ(c->GetDateJournee(1), EncodeDateMatch(3, 2, 2024));
    EXPECT_EQ(c->GetDateMatch(1, 1), EncodeDateMatch(3, 2, 2024));

    const int notices = principale.NbModifications;
    // The exit handlers run after the commit must find nothing new: no notice and the same date.
    page->e_DateJourExit();
    page->DateMatchExit(1);
    EXPECT_EQ(principale.NbModifications, notices);
    EXPECT_EQ(c->GetDateJournee(1), EncodeDateMatch(3, 2, 2024));

    // A wheel over the picker or the slider, never entered, changes nothing; the picker's day retyped.
    ASSERT_TRUE(testsupport::MontreActive(principale.Fond));
    // The wheel turns over a picker and a slider that never had the focus, so neither may change.
    // Only a digit typed in the focused picker's day section starts an entry that the commit
    // stores as 2 February, with one notice.
    testsupport::TourneMolette(*page->bde_DateJour);
    ASSERT_EQ(page->bde_DateJour->date(), QDate(2024, 2, 3));
    testsupport::TourneMolette(*page->TrackBar1, 120);
    ASSERT_EQ(page->TrackBar1->value(), 1);
    page->bde_DateJour->setFocus();
    page->bde_DateJour->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(page->bde_DateJour, "2");
    EXPECT_TRUE(page->SaisieEnCours()) << "the auto-save waits";
    page->ValideSaisieEnCours();
    EXPECT_EQ(c->GetDateJournee(1), EncodeDateMatch(2, 2, 2024));
    EXPECT_EQ(principale.NbModifications, notices + 1);
}
