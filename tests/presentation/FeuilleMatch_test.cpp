/*
 * Tests the match sheets of a day: TFeuilleButeurs for goals and cards and TFeuillePasseurs for
 * assists and missed penalties, each bound to a season and showing one match of its current
 * championship. SetUp resets the shared EtatFeuilles state, builds a four-team league and adds
 * five players. Ouvre creates a page, counts each OnModification in Notices and displays it. The
 * tests fill the page's numbered lists of rows by double clicks, drops, minutes, kinds and
 * ratings, then write with Enregistre or ValideSaisieEnCours. They compare the day's stored
 * events, read as player, team and word, with what was typed.
 */
#include "presentation/FeuilleMatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SaisonFeuilles.h"
#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "model/Championnat.h"
#include "model/ClubStade.h"
#include "model/Joueurs.h"
#include "model/SaisonFoot.h"
#include "support/MessagesScriptes.h"
#include "support/SaisonExemple.h"

namespace {

// Passed for the extra match fields, and to clear a stadium, when no value is wanted.
constexpr uint16_t X = TInfoComp::Aucun;

// Player, team and event word of one stored event; the defaulted == lets whole lists compare in
// one EXPECT_EQ.
struct TEvt {
    int Joueur;
    uint16_t Equipe;
    uint16_t Mot;
    bool operator==(const TEvt&) const = default;
};

// A null list reads as no events.
std::vector<TEvt> Evenements(const TListeDonnees* l)
{
    std::vector<TEvt> v;
    for (int i = 0; l && i < l->Nombre(); ++i)
        v.push_back({l->Get(i)->GetJoueur(), l->Get(i)->GetEquipe(), l->Get(i)->GetMot()});
    return v;
}

// Teams 0 Arles, 1 Brest, 2 Caen, 3 Dijon; two matches a day on ten days,
// Arles-Brest and Caen-Dijon on day 1; players 11-13 of Arles, 21-22 of Brest.
class FeuilleMatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalleTraducteur(std::make_unique<TTraducteur>("texte/Textefr.txt"));
        // EtatFeuilles() holds sheet state shared by every page, such as the current match, the
        // focus and the Modifie flag, and it outlives a test, so each test resets it.
        EtatFeuilles() = TEtatFeuilles{};
        Champ = testsupport::CreeLigueFeuilles(Saison, {"Arles", "Brest", "Caen", "Dijon"}, 10, 1);
        Joueur(11, "Martin", 0);
        Joueur(12, "Petit", 0);
        Joueur(13, "Durand", 0);
        Joueur(21, "Zidane", 1);
        Joueur(22, "Blanc", 1);
    }
    void TearDown() override { InstalleTraducteur(nullptr); }

    void Joueur(int id, const char* nom, uint16_t equipe)
    {
        Saison.Joueurs().AjouteSimple(Saison.CreeJoueur(nom, "Jean", id, equipe));
    }
    // m counts matches from 1 as the sheets do; the championship takes a 0-based index, with slot
    // 0 home and slot 1 away.
    void Score(int jour, int m, uint16_t s1, uint16_t s2)
    {
        Champ->SetScoreMatch(jour, m - 1, 0, s1);
        Champ->SetScoreMatch(jour, m - 1, 1, s2);
    }
    template <class F> std::unique_ptr<F> Ouvre()
    {
        auto f = std::make_unique<F>(&Saison);
        // Notices is hooked before Affiche, so any notice raised by the first display is counted
        // too.
        f->OnModification = [this] { ++Notices; };
        f->Affiche();
        return f;
    }

    TSaisonFootball Saison;
    TDonneesChampionnat* Champ = nullptr;
    int Notices = 0;
};

TEST_F(FeuilleMatchTest, UpDownSkipsIncompleteMatchesWrapsAndWritesFirst)
{
    // Day 2 gets three match slots but only two matches, the second with a score; NbJournee 2
    // makes it the day shown.
    Champ->SetNbMatch(3);
    Champ->AjouteMatch(2, 0, 1, -1, X, X);
    Champ->AjouteMatch(2, 2, 3, -1, X, X);
    Score(2, 2, 0, 0);
    Champ->NbJournee = 2;
    auto f = Ouvre<TFeuilleButeurs>();
    // Match 1 is shown first, with Arles at home.
    EXPECT_EQ(f->GetMatch(), 1);
    EXPECT_EQ(f->GetNomEquipe(1), "Arles");
    ASSERT_TRUE(f->ChangeMatch(1));
    EXPECT_EQ(f->GetMatch(), 2);
    // Moving down from match 2 skips the empty third slot and wraps to 1.
    ASSERT_TRUE(f->ChangeMatch(1));
    EXPECT_EQ(f->GetMatch(), 1) << "wraps past the last complete match";
    ASSERT_TRUE(f->ChangeMatch(-1));
    EXPECT_EQ(f->GetMatch(), 2);

    // A minute typed, then a move: the shown match is written first.
    f->DoubleClicEquipe(1, 0, "Caen");
    // In match 2 Caen is at home; with a 0-0 score player 0 takes the first yellow card row, and
    // the move writes it as {0, 2, 12} before leaving.
    f->SetMinute(3, 0, "12");
    ASSERT_TRUE(f->ChangeMatch(1));
    EXPECT_EQ(Evenements(Champ->GetCartonsJournee(2)), (std::vector<TEvt>{{0, 2, 12}}));

    // One complete match: nothing moves.
    Champ->SupprimeMatch(2, 2, 3);
    f->Affiche();
    // With Caen-Dijon removed, day 2 has one complete match, so neither direction moves.
    EXPECT_FALSE(f->ChangeMatch(1));
    EXPECT_FALSE(f->ChangeMatch(-1));
}

TEST_F(FeuilleMatchTest, MatchMenuListsEveryMatchOfABigCupDay)
{
    // A cup of 48 teams: the four league teams keep ids 0 to 3, the rest are added, and day 1
    // pairs them two by two into 24 matches.
    std::unique_ptr<TDonneesChampionnat> c = Saison.CreeChampionnat(TDonneesChampionnat::TypeCoupe);
    c->SetNbEquipe(48);
    for (int p = 0; p < 48; ++p) {
        const int id = p < 4 ? p : Saison.AjouteEquipe("equipe " + std::to_string(p));
        c->SetEquipe(p, static_cast<uint16_t>(id));
    }
    c->SetNbMatch(24);
    c->SetNbJour(1);
    c->AjouteTourCoupe(TTourCoupeJour{1, 24, 1});
    for (int m = 0; m < 24; ++m)
        c->AjouteMatch(1, c->GetEquipe(2 * m), c->GetEquipe(2 * m + 1), -1, X, X);
    Saison.AjouteChampionnat(std::move(c));
    // The cup is championship 2, made current so that the page shows it.
    ASSERT_TRUE(Saison.SetNumChampCourant(2));
    ASSERT_EQ(Saison.GetChampCourant()->GetNbMatchJournee(1), 24);
    auto f = Ouvre<TFeuilleButeurs>();
    const auto items = f->ListeMatchs();
    ASSERT_EQ(items.size(), 24u);
    EXPECT_EQ(items[0].first, "Arles-Brest");
    // Index 20 is match 21, teams 40 and 41; its menu text starts with a capital, while the sheet
    // shows the name as stored.
    EXPECT_EQ(items[20].first, "Equipe 40-Equipe 41");
    f->ChoisitMatch(21);
    EXPECT_EQ(f->GetMatch(), 21);
    EXPECT_EQ(f->GetNomEquipe(1), "equipe 40");
}

TEST_F(FeuilleMatchTest, DayChooserKeepsOrResetsTheMatchAndStaleNumbersAreCorrected)
{
    // Day 3 holds Brest-Arles and Dijon-Caen.
    Champ->AjouteMatch(3, 1, 0, -1, X, X);
    Champ->AjouteMatch(3, 3, 2, -1, X, X);
    EtatFeuilles().MatchCourant = 40; // left over from a bigger championship
    auto f = Ouvre<TFeuilleButeurs>();
    // A stored match number beyond the day's matches is brought back to 1.
    EXPECT_EQ(f->GetMatch(), 1);
    f->ChoisitMatch(2);
    // The day already shown keeps match 2; a new day starts again at match 1 and becomes the
    // championship's current day.
    f->ChoisitJournee(1);
    EXPECT_EQ(f->GetMatch(), 2) << "the same day keeps the match";
    f->ChoisitJournee(3);
    EXPECT_EQ(Champ->NbJournee, 3);
    EXPECT_EQ(f->GetMatch(), 1);
    EXPECT_EQ(f->GetNomEquipe(1), "Brest");
    // A day without a complete match empties the page and writes nothing.
    f->ChoisitJournee(5);
    EXPECT_FALSE(f->MatchAffiche());
    EXPECT_EQ(f->GetEquipe(1), nullptr);
    EXPECT_EQ(f->GetListe(1)->Nombre(), 0);
    f->Enregistre(true);
    EXPECT_EQ(Notices, 0);
}

TEST_F(FeuilleMatchTest, ClearingACardRowPacksTheRows)
{
    Score(1, 1, 0, 0);
    auto f = Ouvre<TFeuilleButeurs>();
    // The score is 0-0, so there is no goal row and each double click fills the next yellow card
    // row; the list keeps one empty row after the three cards, hence four.
    for (uint16_t j : {11, 12, 13})
        f->DoubleClicEquipe(1, j, std::to_string(j)); // no goal row: yellow cards
    TListeCartons& jaunes = *f->GetListe(3);
    ASSERT_EQ(jaunes.Nombre(), 4);
    // Clearing row 1, player 12, packs the rows: 11, 13, then an empty row.
    ASSERT_TRUE(f->RendCarton(1, 3, 1));
    ASSERT_EQ(jaunes.Nombre(), 3);
    EXPECT_EQ(jaunes.Lignes[0].Texte, "11");
    EXPECT_EQ(jaunes.Lignes[1].Texte, "13");
    EXPECT_TRUE(jaunes.Lignes[2].Vide());
    // The tag's high 16 bits carry the row number counted from 1, renumbered as the rows pack.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(jaunes.Lignes[i].Tag >> 16, static_cast<uint32_t>(i + 1));
}

// A minute on a row without a player is written nowhere (its roads are
// walked through the main window): cleared, it is no longer named; it waits
// on its row while the list packs, until a player takes it. A tag moved onto
// another row leaves its own row without a minute; a stored goal of a player
// the season lacks shows unknown, nothing typed, and is written back as it was.
TEST_F(FeuilleMatchTest, MinuteWithoutAPlayerWaitsOnItsRowAndAMovedTagLeavesNone)
{
    Score(1, 1, 2, 0);
    testsupport::TMessagesScriptes messages;
    auto f = Ouvre<TFeuilleButeurs>();
    EXPECT_TRUE(f->SaisieRefusee().empty()) << "the empty rows show 0: no minute";
    // A minute on an empty home card row is reported as refused until it is cleared.
    f->SetMinute(4, 0, "30");
    EXPECT_EQ(f->SaisieRefusee(),
              "Minute 30 sans joueur : placez un joueur sur la ligne de ce carton, ou effacez la minute.");
    f->SetMinute(4, 0, "");
    EXPECT_TRUE(f->SaisieRefusee().empty()) << "cleared";
    // At 2-0 the away side has no goal row, so player 22 takes the first away yellow card row, and
    // the minute is typed on the empty row below.
    ASSERT_TRUE(f->DoubleClicEquipe(2, 22, "Blanc"));
    f->SetMinute(4, 1, "30");
    // Clearing player 22's row packs the list to one row, so the waiting minute 30 is now on row
    // 0.
    ASSERT_TRUE(f->RendCarton(2, 4, 0));
    ASSERT_EQ(f->GetListe(4)->Nombre(), 1);
    EXPECT_EQ(f->GetCarton(4, 0)->Minute, "30");
    ASSERT_TRUE(f->DoubleClicEquipe(2, 21, "Zidane"));
    EXPECT_TRUE(f->SaisieRefusee().empty()) << "the player takes the row and its minute";

    f->DoubleClicEquipe(1, 12, "Petit");
    f->SetMinute(1, 0, "60");
    // Player 12's goal tag is dropped on row 1: row 0 loses it and its minute reads "0", and the
    // 61 then typed on row 1 is what gets written.
    ASSERT_TRUE(f->Depose(1, 1, TSourceGlisse::Carton(1, 0)));
    EXPECT_EQ(f->GetCarton(1, 0)->Minute, "0");
    f->SetMinute(1, 1, "61");
    f->Enregistre(false);
    EXPECT_EQ(Evenements(Champ->GetButeursJournee(1)), (std::vector<TEvt>{{12, 0, 61}}));
    EXPECT_EQ(Evenements(Champ->GetCartonsJournee(1)), (std::vector<TEvt>{{21, 1, 30}}));

    // Player 99 is unknown to the season; his penalty at 70 shows as unknown and is written back
    // after player 12's goal, unchanged, when that goal's minute becomes 62.
    Champ->GetButeursJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(99, 0, Evt::Penalty | 70));
    f->Affiche();
    EXPECT_EQ(f->GetCarton(1, 1)->Texte, "Inconnu " + Traduit(314));
    EXPECT_EQ(f->GetCarton(1, 1)->Minute, "70");
    EXPECT_TRUE(f->SaisieRefusee().empty());
    f->SetMinute(1, 0, "62");
    f->Enregistre(false);
    EXPECT_EQ(Evenements(Champ->GetButeursJournee(1)), (std::vector<TEvt>{{12, 0, 62}, {99, 0, Evt::Penalty | 70}}));
}

// At most MaxRefusNommes refused values are named, then "…"; none of them is
// marked as a change of the season nor written.
TEST_F(FeuilleMatchTest, RefusedValuesBeyondTheNamedOnesEndInAnEllipsisAndWriteNothing)
{
    Score(1, 1, 3, 2);
    testsupport::TMessagesScriptes messages;
    auto f = Ouvre<TFeuilleButeurs>();
    // 300 does not fit the rating's byte and is refused.
    EXPECT_FALSE(f->SetNoteMatch("300"));
    // Minute 135 is beyond 127; the others are typed on rows without a scorer.
    for (int ligne : {0, 1, 2})
        f->SetMinute(1, ligne, std::to_string(ligne == 0 ? 135 : 10 + ligne));
    for (int ligne : {0, 1})
        f->SetMinute(2, ligne, std::to_string(20 + ligne));
    const std::string tous = f->SaisieRefusee();
    std::vector<std::string> lignes;
    // Each pass appends an empty line for getline to fill; the last, failed read leaves one empty
    // line, which pop_back drops.
    for (std::istringstream flux(tous); std::getline(flux, lignes.emplace_back());)
        ;
    lignes.pop_back();
    ASSERT_EQ(static_cast<int>(lignes.size()), MaxRefusNommes + 1) << tous;
    EXPECT_EQ(lignes.back(), "…");
    EXPECT_EQ(lignes[4], "Minute 21 sans buteur : placez un joueur sur la ligne de ce but, ou effacez la minute.");

    Notices = 0;
    // Refused values are never written, so nothing changes and no notice is raised.
    f->Enregistre(false);
    EXPECT_EQ(Notices, 0) << "nothing of it is written";
    EXPECT_TRUE(Evenements(Champ->GetButeursJournee(1)).empty());
    EXPECT_EQ(Champ->GetNoteMatch(1, 1), 0);
}

TEST_F(FeuilleMatchTest, OwnGoalDropAndTheDragRules)
{
    Score(1, 1, 0, 1);
    auto f = Ouvre<TFeuilleButeurs>();
    // At 0-1 there is one away goal row and none at home.
    ASSERT_EQ(f->GetListe(2)->Nombre(), 1);
    const TSourceGlisse martin = TSourceGlisse::Equipe(1, 11, "Martin");
    EXPECT_FALSE(f->AccepteDepot(4, 0, martin)) << "a home player on an away card row";
    // Dropped on the away goal row, a home player's goal becomes an own goal: labelled "(csc)",
    // flagged ContreCamp in its tag and placed in column 1.
    ASSERT_TRUE(f->Depose(2, 0, martin));
    const TEtatCarton& csc = *f->GetCarton(2, 0);
    EXPECT_EQ(csc.Texte, "Martin(csc)");
    EXPECT_EQ(csc.Tag & GenreCarton::ContreCamp, GenreCarton::ContreCamp);
    EXPECT_EQ(csc.Colonne(), 1);
    // The own goal's tag goes to no other tag; the credited side's squad takes it.
    f->DoubleClicEquipe(2, 21, "Zidane");
    EXPECT_FALSE(f->AccepteDepot(4, 1, TSourceGlisse::Carton(2, 0)));
    EXPECT_FALSE(f->AccepteRetour(1, 2, 0));
    EXPECT_TRUE(f->AccepteRetour(2, 2, 0));
    EXPECT_FALSE(f->AccepteRetour(2, 4, 1)) << "an empty tag";

    f->Enregistre(false);
    // The own goal is written for team 1, the side credited, with word 0x80; player 21's double
    // click became an away yellow card.
    EXPECT_EQ(Evenements(Champ->GetButeursJournee(1)), (std::vector<TEvt>{{11, 1, 0x80}}));
    EXPECT_EQ(Evenements(Champ->GetCartonsJournee(1)), (std::vector<TEvt>{{21, 1, 0}}));
}

TEST_F(FeuilleMatchTest, ScorersWriteKeepsShownGoalsAndMissedPenalties)
{
    Score(1, 1, 2, 0);
    TListeDonnees* buts = Champ->GetButeursJournee(1);
    // Three stored goals of player 11, a missed penalty of player 12 and a goal of another match,
    // while the score allows two home goals.
    for (int minute : {10, 20, 30})
        buts->Ajoute(std::make_unique<TDonneesEvt>(11, 0, minute));
    buts->Ajoute(std::make_unique<TDonneesEvt>(12, 0, Evt::PenaltyManque));
    buts->Ajoute(std::make_unique<TDonneesEvt>(31, 2, 5)); // another match
    auto f = Ouvre<TFeuilleButeurs>();
    // Only two goal rows are shown, at 10 and 20; the third goal is dropped on opening, which
    // marks the sheet modified.
    ASSERT_EQ(f->GetListe(1)->Nombre(), 2);
    EXPECT_EQ(f->GetCarton(1, 1)->Minute, "20");
    EXPECT_TRUE(EtatFeuilles().Modifie);
    f->Enregistre(false);
    // The missed penalty and the other match's goal come first, then the goals rewritten from the
    // sheet; the goal at 30 is gone.
    EXPECT_EQ(Evenements(buts), (std::vector<TEvt>{{12, 0, 0x800}, {31, 2, 5}, {11, 0, 10}, {11, 0, 20}}));
    EXPECT_EQ(Notices, 1);
}

TEST_F(FeuilleMatchTest, UnplayedMatchWriteLeavesOnlyMissedPenalties)
{
    TListeDonnees* buts = Champ->GetButeursJournee(1);
    buts->Ajoute(std::make_unique<TDonneesEvt>(11, 0, 10));
    buts->Ajoute(std::make_unique<TDonneesEvt>(21, 1, Evt::PenaltyManque));
    auto f = Ouvre<TFeuilleButeurs>();
    // Without a score no goal row is shown, so opening drops nothing and marks nothing.
    EXPECT_EQ(f->GetListe(1)->Nombre(), 0);
    EXPECT_FALSE(EtatFeuilles().Modifie);
    // The file keeps no attendance of a match without a score.
    EXPECT_FALSE(f->SetAffluence("1234"));
    EXPECT_EQ(f->Affluence, "0");
    f->SetNoteMatch("5");
    f->Enregistre(false);
    // The write removes the goal at 10 but keeps the missed penalty, word 0x800.
    EXPECT_EQ(Evenements(buts), (std::vector<TEvt>{{21, 1, 0x800}}));
    EXPECT_LE(Champ->GetAffluence(1, 1), 0);
}

TEST_F(FeuilleMatchTest, GoalKindsAndMinutes)
{
    Score(1, 1, 3, 0);
    auto f = Ouvre<TFeuilleButeurs>();
    // At 3-0 the three double clicks fill the three home goal rows with players 11, 12 and 13.
    for (uint16_t j : {11, 12, 13})
        f->DoubleClicEquipe(1, j, "x");
    f->SetMinute(1, 0, "10");
    // Kind 1 adds " (pen)" to the label and writes minute 10 as 0x100 + 10 = 0x10A.
    f->ChoisitGenre(1, 0, 1);
    EXPECT_EQ(f->GetCarton(1, 0)->Texte, "Martin (pen)");
    EXPECT_EQ(f->GenreCoche(1, 0), 1);
    f->SetMinute(1, 1, "127");
    // Kind 2 sets 0x200, here with minute 127.
    f->ChoisitGenre(1, 1, 2);
    // "x" reads as minute 0, and kind 0 leaves the word at 0.
    f->SetMinute(1, 2, "x");
    f->ChoisitGenre(1, 2, 0);
    EXPECT_EQ(f->GetCarton(1, 2)->Texte, "Durand");
    f->DoubleClicEquipe(1, 11, "Martin"); // a yellow card: no goal row is free
    // List 5 takes red cards; minute 77 is written with 0x80 set, 0x80 + 77.
    ASSERT_TRUE(f->Depose(5, 0, TSourceGlisse::Equipe(1, 12, "Petit")));
    f->SetMinute(5, 0, "77");
    f->Enregistre(false);
    EXPECT_EQ(Evenements(Champ->GetButeursJournee(1)),
              (std::vector<TEvt>{{11, 0, 0x10A}, {12, 0, 0x200 + 127}, {13, 0, 0}}));
    EXPECT_EQ(Evenements(Champ->GetCartonsJournee(1)), (std::vector<TEvt>{{11, 0, 0}, {12, 0, 0x80 + 77}}));
}

TEST_F(FeuilleMatchTest, MinutesBeyondTheEventWordAreRefusedAndKeptAsTyped)
{
    Score(1, 1, 3, 0);
    Champ->AjouteMatch(1, 2, 3, -1, X, X);
    TListeDonnees* buts = Champ->GetButeursJournee(1);
    // The stored goal at 5 fills row 0, so rows 0 to 2 hold players 11, 12 and 13.
    buts->Ajoute(std::make_unique<TDonneesEvt>(11, 0, 5));
    testsupport::TMessagesScriptes messages;
    auto f = Ouvre<TFeuilleButeurs>();
    f->DoubleClicEquipe(1, 12, "Petit");
    f->DoubleClicEquipe(1, 13, "Durand");
    // Each is above 127 and refused, with one message that quotes it and the range.
    const char* refusees[] = {"128", "255", "353"};
    for (int i = 0; i < 3; ++i) {
        messages.Messages.clear();
        EXPECT_FALSE(f->SetMinute(1, i, refusees[i])) << refusees[i];
        EXPECT_EQ(f->GetCarton(1, i)->Minute, refusees[i]) << "the text stays for correction";
        ASSERT_EQ(messages.Messages.size(), 1u) << refusees[i];
        EXPECT_NE(messages.Messages[0].Texte.find(refusees[i]), std::string::npos);
        EXPECT_NE(messages.Messages[0].Texte.find("de 0 à 127"), std::string::npos) << messages.Messages[0].Texte;
    }

    // A write takes every entry but the refused minutes, silently: they stay
    // on screen, and the page stays on the match until they are corrected.
    EXPECT_TRUE(f->SetMinute(1, 0, "60"));
    f->SetAffluence("12000");
    messages.Messages.clear();
    // Written twice, both times silently: row 0 at 60 and the attendance are stored, the refused
    // rows are left out.
    f->Enregistre(false);
    f->Enregistre(false);
    EXPECT_EQ(Evenements(buts), (std::vector<TEvt>{{11, 0, 60}}));
    EXPECT_EQ(Champ->GetAffluence(1, 1), 12000);
    EXPECT_TRUE(messages.Messages.empty());
    // With refused minutes on screen the page keeps its match and day: ChangeMatch, ChoisitMatch
    // and ChoisitJournee all stay put, giving three messages, the first naming minute 255.
    EXPECT_FALSE(f->ChangeMatch(1));
    f->ChoisitMatch(2);
    f->ChoisitJournee(2);
    EXPECT_EQ(f->GetMatch(), 1);
    EXPECT_EQ(Champ->NbJournee, 1);
    EXPECT_EQ(f->GetCarton(1, 2)->Minute, "353");
    ASSERT_EQ(messages.Messages.size(), 3u);
    EXPECT_NE(messages.Messages[0].Texte.find("Minute 255"), std::string::npos) << messages.Messages[0].Texte;
    EXPECT_NE(messages.Messages[0].Texte.find("pour quitter"), std::string::npos);

    // Corrected, every minute is written as typed, 127 the last that fits.
    EXPECT_TRUE(f->SetMinute(1, 0, "127"));
    EXPECT_TRUE(f->SetMinute(1, 1, "0"));
    f->SetMinute(1, 2, "90");
    // An empty row's minute is never written: it holds nothing back.
    f->SetMinute(3, 0, "999");
    messages.Messages.clear();
    f->Enregistre(false);
    EXPECT_TRUE(messages.Messages.empty());
    // All three rows are written as typed; the 999 on the empty card row gives no card.
    EXPECT_EQ(Evenements(buts), (std::vector<TEvt>{{11, 0, 127}, {12, 0, 0}, {13, 0, 90}}));
    EXPECT_TRUE(Evenements(Champ->GetCartonsJournee(1)).empty());
}

// The shipped World Cup on Wales 0-3 England (Rashford 50', Foden 51',
// Rashford 68'), with a yellow card for Foden at 30' stored beside it: a
// refused minute typed over a stored goal or card keeps that event in the
// season as it was, a new row with a refused minute writes nothing, and a
// commit that changes nothing marks nothing.
TEST_F(FeuilleMatchTest, RefusedMinuteKeepsTheStoredGoalAndCardOfTheWorldCup)
{
    // Loads the shipped cup save through the dispatcher and makes Wales-England the match shown.
    const std::unique_ptr<TSaison> coupe =
        testsupport::ChargeParDispatcheur(AppDir() + "sauvegarde/coupe-du-monde-2022.xmc");
    auto* saison = dynamic_cast<TSaisonFootball*>(coupe.get());
    ASSERT_NE(saison, nullptr);
    ASSERT_NE(testsupport::MontreMatch(*saison, "Pays de Galles", "Angleterre").Jour, 0);
    TDonneesChampionnat* c = saison->GetChampCourant();
    ASSERT_NE(c, nullptr);
    TListeDonnees* buts = c->GetButeursJournee(c->NbJournee);
    TListeDonnees* cartons = c->GetCartonsJournee(c->NbJournee);
    auto f = std::make_unique<TFeuilleButeurs>(saison);
    f->OnModification = [this] { ++Notices; };
    f->Affiche();
    ASSERT_EQ(f->GetListe(2)->Nombre(), 3);
    ASSERT_EQ(f->GetCarton(2, 0)->Minute, "50");
    // The away side and its first two scorers are read from the sheet rather than written into the
    // test.
    const uint16_t angleterre = f->GetIdEquipe(2);
    const uint16_t rashford = f->GetCarton(2, 0)->Joueur, foden = f->GetCarton(2, 1)->Joueur;
    // A yellow card at 30 is stored for the second scorer, and the page is displayed again to show
    // it.
    cartons->Ajoute(std::make_unique<TDonneesEvt>(foden, angleterre, 30));
    f->Affiche();
    // The stored goals and cards as loaded, to check that refused rows leave them untouched.
    const std::vector<TEvt> butsLus = Evenements(buts), cartonsLus = Evenements(cartons);

    testsupport::TMessagesScriptes messages;
    // Minutes 135 and 200 are refused, the first two over a stored goal and a stored card, the
    // last on a new card row; each message says what stays stored.
    EXPECT_FALSE(f->SetMinute(2, 0, "135"));
    f->ChoisitGenre(2, 0, 1); // a kind chosen on the refused row is not written either
    EXPECT_FALSE(f->SetMinute(4, 0, "135"));
    ASSERT_TRUE(f->DoubleClicEquipe(2, rashford, "Rashford")); // a new yellow card
    EXPECT_FALSE(f->SetMinute(4, 1, "200"));
    ASSERT_EQ(messages.Messages.size(), 3u);
    EXPECT_NE(messages.Messages[0].Texte.find("Minute 135"), std::string::npos);
    EXPECT_NE(messages.Messages[0].Texte.find("Le but de Rashford reste enregistré à la minute 50"), std::string::npos)
        << messages.Messages[0].Texte;
    EXPECT_NE(messages.Messages[1].Texte.find("Le carton de Foden reste enregistré à la minute 30"), std::string::npos)
        << messages.Messages[1].Texte;
    EXPECT_NE(messages.Messages[2].Texte.find("Ce carton n'est pas enregistré"), std::string::npos)
        << messages.Messages[2].Texte;
    EXPECT_NE(f->SaisieRefusee().find("minute 50"), std::string::npos) << f->SaisieRefusee();

    // The attendance is still written and gives one notice, while the goals and cards stay as
    // read.
    f->SetAffluence("45000");
    Notices = 0;
    f->Enregistre(false);
    EXPECT_EQ(Evenements(buts), butsLus);
    EXPECT_EQ(Evenements(cartons), cartonsLus);
    EXPECT_EQ(c->GetAffluence(c->NbJournee, f->GetMatch()), 45000);
    EXPECT_EQ(Notices, 1);
    // Committed again, with the refused minute retyped to another refused
    // one: the season is as it was, and nothing is marked.
    f->SetMinute(2, 0, "136");
    Notices = 0;
    f->ValideSaisieEnCours();
    f->Enregistre(false);
    EXPECT_EQ(Evenements(buts), butsLus);
    EXPECT_EQ(Notices, 0);

    // Corrected, the rows are written as typed.
    EXPECT_TRUE(f->SetMinute(2, 0, "52"));
    EXPECT_TRUE(f->SetMinute(4, 0, "31"));
    EXPECT_TRUE(f->SetMinute(4, 1, "80"));
    EXPECT_TRUE(f->SaisieRefusee().empty());
    Notices = 0;
    f->ValideSaisieEnCours();
    EXPECT_EQ(Notices, 1);
    // Corrected to 52, the goal now carries the kind chosen on the refused row, Evt::Penalty + 52,
    // and the number of goals is unchanged.
    const TEvt rashford52{rashford, angleterre, static_cast<uint16_t>(Evt::Penalty + 52)};
    const std::vector<TEvt> butsEcrits = Evenements(buts);
    EXPECT_EQ(butsEcrits.size(), butsLus.size());
    EXPECT_NE(std::ranges::find(butsEcrits, rashford52), butsEcrits.end());
    const std::vector<TEvt> cartonsEcrits = Evenements(cartons);
    // The two cards come last, at 31 and 80.
    EXPECT_EQ(std::vector<TEvt>(cartonsEcrits.end() - 2, cartonsEcrits.end()),
              (std::vector<TEvt>{{foden, angleterre, 31}, {rashford, angleterre, 80}}));
}

TEST_F(FeuilleMatchTest, RatingsBeyondTheirByteAreRefusedAndKeptAsTyped)
{
    // Referee id 4 is the list's first entry, index 0 for ChoisitArbitre.
    Saison.Arbitres().Ajoute(std::make_unique<TPersonnelStat>("Collina", "Pierluigi", 0, 4));
    testsupport::TMessagesScriptes messages;
    auto f = Ouvre<TFeuilleButeurs>();
    f->ChoisitArbitre(0);
    // Ratings run from 0 to 255; both refusals quote that range, and the typed text stays on
    // screen.
    EXPECT_FALSE(f->SetNoteMatch("256"));
    EXPECT_FALSE(f->SetNoteArbitre("999"));
    ASSERT_EQ(messages.Messages.size(), 2u);
    for (const auto& m : messages.Messages)
        EXPECT_NE(m.Texte.find("de 0 à 255"), std::string::npos) << m.Texte;
    EXPECT_EQ(f->NoteMatch, "256");
    // The match rating is stored directly in the championship, so the refusal text can name it:
    // with a referee chosen it says no referee rating is recorded, and without one it names the
    // stored 7.
    Champ->SetNoteMatch(1, 1, 7);
    EXPECT_NE(f->SaisieRefusee().find("Aucune note n'est enregistrée"), std::string::npos) << "none for the referee";
    f->ChoisitArbitre(-1);
    EXPECT_NE(f->SaisieRefusee().find("La note 7 reste enregistrée"), std::string::npos) << f->SaisieRefusee();
    f->ChoisitArbitre(0);
    // The refused match rating leaves 7, but the referee himself is written, with rating 0.
    f->Enregistre(false);
    EXPECT_EQ(Champ->GetNoteMatch(1, 1), 7) << "not written as 255 nor as anything else";
    EXPECT_EQ(Champ->GetArbitrePrincipal(1, 1), 4) << "the referee is written all the same";
    EXPECT_EQ(Champ->GetNoteArbitrePrincipal(1, 1), 0);

    EXPECT_TRUE(f->SetNoteMatch("255"));
    f->Enregistre(false);
    EXPECT_EQ(Champ->GetNoteMatch(1, 1), 255);
    // Once the match rating is corrected, only the referee's 999 is still refused.
    EXPECT_NE(f->SaisieRefusee().find("999"), std::string::npos) << "the referee's rating is still refused";
    EXPECT_TRUE(f->SetNoteArbitre("17"));
    f->Enregistre(false);
    EXPECT_EQ(Champ->GetNoteMatch(1, 1), 255);
    EXPECT_EQ(Champ->GetArbitrePrincipal(1, 1), 4);
    EXPECT_EQ(Champ->GetNoteArbitrePrincipal(1, 1), 17);
    f->ChoisitArbitre(-1); // without a referee, a rating waits for him
    // Without a referee the rating is refused with text 4040 and waits; it is written as 9 once a
    // referee is chosen.
    EXPECT_FALSE(f->SetNoteArbitre("9"));
    EXPECT_NE(f->SaisieRefusee().find(Traduit(4040)), std::string::npos);
    f->ChoisitArbitre(0);
    f->Enregistre(false);
    EXPECT_EQ(Champ->GetNoteArbitrePrincipal(1, 1), 9);
}

TEST_F(FeuilleMatchTest, NumbersReadWithinTheirRange)
{
    // Non-numbers and empty text read as minute 0, spaces and leading zeros are allowed, and 128,
    // beyond 127, reads as -1.
    EXPECT_EQ(LitMinuteBut("x"), 0);
    EXPECT_EQ(LitMinuteBut(""), 0);
    EXPECT_EQ(LitMinuteBut(" 0127"), 127);
    EXPECT_EQ(LitMinuteBut("128"), -1);
    EXPECT_EQ(LitEntierBorne("99999999999", 255), -1) << "too long for an int: beyond, not 0";
    // Leading zeros do not count against the length.
    EXPECT_EQ(LitEntierBorne("000000000000255", 255), 255);
}

TEST_F(FeuilleMatchTest, DoubleClicksFillGoalThenYellowThenRedThenNothing)
{
    // At 1-0 there is one home goal row.
    Score(1, 1, 1, 0);
    auto f = Ouvre<TFeuilleButeurs>();
    const int attendues[] = {1, 3, 5};
    // Successive double clicks fill the goal row, then yellow list 3, then red list 5, each at row
    // 0 with the focus moved there; a fourth has nowhere to go.
    for (int liste : attendues) {
        ASSERT_TRUE(f->DoubleClicEquipe(1, 11, "Martin"));
        EXPECT_EQ(EtatFeuilles().FocusListe, liste);
        EXPECT_EQ(EtatFeuilles().FocusLigne, 0);
    }
    EXPECT_FALSE(f->DoubleClicEquipe(1, 11, "Martin"));
}

TEST_F(FeuilleMatchTest, AttendanceRefereeAndStadiumShownWithoutNotice)
{
    // A stored attendance of -1 shows as "0".
    Champ->SetAffluence(1, 1, -1);
    auto arbitre = std::make_unique<TPersonnelStat>("Collina", "Pierluigi", 0, 4);
    Saison.Arbitres().Ajoute(std::move(arbitre));
    Champ->SetArbitrePrincipal(1, 1, 4);
    Champ->SetNoteArbitrePrincipal(1, 1, 7);
    Saison.Stades().Ajoute(std::make_unique<TStade>("Parc", 0, "Arles"), false);
    Saison.Stades().Ajoute(std::make_unique<TStade>("Moulin", 0, "Brest"), false);
    const TStade* moulin = Saison.Stades().ChercheNomVille("Moulin", "Brest");
    // Club 0, Arles, gets Moulin as its stadium, so the page proposes Moulin although Parc is in
    // Arles.
    Saison.RensClubs().Cree(0)->SetStade(moulin);
    testsupport::TMessagesScriptes messages;
    auto f = Ouvre<TFeuilleButeurs>();
    EXPECT_EQ(f->Affluence, "0");
    ASSERT_EQ(f->ArbitreChoisi, 0);
    EXPECT_EQ(f->NoteArbitre, "7");
    EXPECT_EQ(f->NoteMatch, "");
    EXPECT_EQ(f->Stades[f->StadeChoisi].first, "Moulin (Brest)");
    // Showing these stored values raises neither a notice nor a message.
    EXPECT_EQ(Notices, 0);
    EXPECT_TRUE(messages.Messages.empty());
    f->Enregistre(false);
    EXPECT_EQ(Champ->GetStadeMatch(1, 1), moulin->Code);
    // Another stadium, then the first again: an edit shown at once, but the
    // season does not change.
    const int choisi = f->StadeChoisi;
    Notices = 0;
    // Each choice is reported at once, but choosing the first stadium again leaves the season as
    // it was, so the write raises no notice.
    f->ChoisitStade(1 - choisi);
    f->ChoisitStade(choisi);
    EXPECT_EQ(Notices, 2);
    Notices = 0;
    f->Enregistre(false);
    EXPECT_EQ(Notices, 0);
    EXPECT_EQ(Champ->GetStadeMatch(1, 1), moulin->Code);

    // Neutral grounds: nothing proposed.
    Champ->SetStadeMatch(1, 1, X);
    Champ->SetOption(11, 2);
    f->Affiche();
    // With the stadium cleared and this option set, no stadium is selected.
    EXPECT_EQ(f->StadeChoisi, -1);
}

// Referee 4 is added, warnings are switched on by option 0, and Arles-Brest is dated on day 10,
// the day shown; Avertit opens a page and chooses that referee.
class AvertissementArbitreTest : public FeuilleMatchTest {
protected:
    void SetUp() override
    {
        FeuilleMatchTest::SetUp();
        Saison.Arbitres().Ajoute(std::make_unique<TPersonnelStat>("Collina", "Pierluigi", 0, 4));
        Champ->SetOptionArbitre(0, 1);
        Champ->NbJournee = 10;
        Champ->AjouteMatch(10, 0, 1, -1, X, X);
        Champ->SetDateJournee(10, EncodeDateMatch(15, 10, 2024));
    }
    std::string Avertit()
    {
        auto f = Ouvre<TFeuilleButeurs>();
        f->ChoisitArbitre(0);
        return f->AvertissementArbitre();
    }
    // Adds a match on `jour` and gives referee 4 match 1 of that day.
    void Arbitre(int jour, uint16_t e1, uint16_t e2)
    {
        Champ->AjouteMatch(jour, e1, e2, -1, X, X);
        Champ->SetArbitrePrincipal(jour, 1, 4);
    }
};

TEST_F(AvertissementArbitreTest, SamePair)
{
    // Option 1 warns when the referee meets the same two teams again; the earlier Brest-Arles
    // counts although home and away are swapped.
    Champ->SetOptionArbitre(1, 1);
    Arbitre(3, 1, 0);
    EXPECT_EQ(Avertit(), "Cet arbitre a déjà arbitré ces deux équipes lors d'un match cette saison");
}

TEST_F(AvertissementArbitreTest, TooFewMatchDays)
{
    // Option 2 at 3 warns within 3 match days: Arles had him on day 9, one day before day 10.
    Champ->SetOptionArbitre(2, 3);
    Arbitre(9, 0, 2);
    EXPECT_EQ(Avertit(), "Cet arbitre a déjà arbitré l'équipe de Arles il y a moins de 3 Matchs (journée 9)");
}

TEST_F(AvertissementArbitreTest, TooFewMonthsAndShownOnChoice)
{
    // With option 2 off, option 3 at 2 warns within 2 months: day 5 is dated about six weeks
    // before day 10. The same text also appears as a message when the referee is chosen.
    Champ->SetOptionArbitre(2, 0);
    Champ->SetOptionArbitre(3, 2);
    Arbitre(5, 3, 1);
    Champ->SetDateJournee(5, EncodeDateMatch(1, 9, 2024));
    testsupport::TMessagesScriptes messages;
    const std::string texte = "Cet arbitre a déjà arbitré l'équipe de Brest il y a moins de 2 Mois (journée 5)";
    EXPECT_EQ(Avertit(), texte);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte, texte);
}

TEST_F(AvertissementArbitreTest, NoWarningWhenOffOrNoEarlierMatch)
{
    Champ->SetOptionArbitre(2, 3);
    EXPECT_EQ(Avertit(), "");
    Arbitre(9, 0, 2);
    // Option 0 at 0 turns warnings off, even with the day 9 match.
    Champ->SetOptionArbitre(0, 0);
    EXPECT_EQ(Avertit(), "");
}

TEST_F(FeuilleMatchTest, AddedPlayerJoinsTheSquadOnce)
{
    auto f = Ouvre<TFeuilleButeurs>();
    // The away side of match 1 is Brest, id 1.
    EXPECT_EQ(f->IdEquipeAjout(2), 1);
    Joueur(23, "Abidal", 1);
    const TJoueur* j = Saison.Joueurs().ChercheId(23);
    ASSERT_TRUE(f->AjouteJoueur(2, j));
    // The new player sorts before the other two; adding him again is refused and leaves three
    // players.
    EXPECT_EQ(f->GetEquipe(2)->Get(0)->GetNumero(), 23) << "at his sorted place";
    EXPECT_EQ(Notices, 1);
    EXPECT_FALSE(f->AjouteJoueur(2, j));
    EXPECT_EQ(f->GetEquipe(2)->Nombre(), 3);
}

TEST_F(FeuilleMatchTest, AssistsAndMissedPenalties)
{
    Score(1, 1, 1, 0);
    TListeDonnees* buts = Champ->GetButeursJournee(1);
    buts->Ajoute(std::make_unique<TDonneesEvt>(11, 0, Evt::Penalty + 5));
    // A missed penalty that also carries the Penalty bit.
    buts->Ajoute(std::make_unique<TDonneesEvt>(12, 0, Evt::PenaltyManque + Evt::Penalty));
    // An assist of a player the season lacks shows unknown and is written back as it was.
    const auto* c = static_cast<TDonneesChampionnatFootball*>(Champ);
    c->GetPasseursJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(99, 0, 0));
    auto f = Ouvre<TFeuillePasseurs>();
    // List 3 shows home missed penalties; the one with the extra bit is left off it but kept.
    ASSERT_EQ(f->GetListe(3)->Nombre(), 1) << "a missed penalty with other bits is not shown";
    // Two assists for player 11, then one for player 21.
    f->DoubleClicEquipe(1, 11, "Martin");
    f->DoubleClicEquipe(1, 11, "Martin");
    f->DoubleClicEquipe(2, 21, "Zidane");
    // Dropped on list 4, player 22 gets an away missed penalty, written as 0x800 for team 1; a
    // home player is refused there.
    ASSERT_TRUE(f->Depose(4, 0, TSourceGlisse::Equipe(2, 22, "Blanc")));
    EXPECT_FALSE(f->AccepteDepot(4, 1, TSourceGlisse::Equipe(1, 12, "Petit")));
    f->Commentaire = "Match fermé";
    f->Enregistre(false);
    // Player 99's assist, unknown to the season, stays first, and the new assists follow with word
    // 0.
    EXPECT_EQ(Evenements(c->GetPasseursJournee(1)),
              (std::vector<TEvt>{{99, 0, 0}, {11, 0, 0}, {11, 0, 0}, {21, 1, 0}}));
    // The stored goal and missed penalty keep their words, 0x105 and 0x900.
    EXPECT_EQ(Evenements(buts), (std::vector<TEvt>{{11, 0, 0x105}, {12, 0, 0x900}, {22, 1, 0x800}}));
    EXPECT_EQ(Champ->GetCommentaireMatch(1, 0, 1), "Match fermé");

    Notices = 0;
    f->Affiche();
    EXPECT_EQ(f->GetListe(4)->Lignes[0].Texte, "Blanc");
    // Displayed again and written unchanged, the sheet raises no notice; a new comment raises one.
    f->Enregistre(true);
    EXPECT_EQ(Notices, 0) << "nothing changed";
    f->Affiche();
    f->Commentaire = "Autre";
    f->Enregistre(true);
    EXPECT_EQ(Notices, 1);
}

TEST_F(FeuilleMatchTest, KeptPageWritesNothingWhenDestroyed)
{
    Score(1, 1, 1, 0);
    auto f = Ouvre<TFeuilleButeurs>();
    f->DoubleClicEquipe(1, 11, "Martin");
    // The goal is committed here, so the page has nothing pending.
    f->ValideSaisieEnCours();
    EXPECT_EQ(Evenements(Champ->GetButeursJournee(1)).size(), 1u);
    // Another page changes the day's events meanwhile.
    Champ->GetButeursJournee(1)->Vide();
    EtatFeuilles().Modifie = true;
    // Leaving after another page emptied the list writes nothing back over it.
    f->Quitte();
    EXPECT_TRUE(Evenements(Champ->GetButeursJournee(1)).empty());
}

TEST_F(FeuilleMatchTest, ShownAgainReloadsOnlyAPageThatWasLeft)
{
    Score(1, 1, 1, 0);
    auto f = Ouvre<TFeuillePasseurs>();
    f->SetCommentaire("Tapé");
    f->Rafraichit(); // the window shown again, the page never left
    EXPECT_EQ(f->Commentaire, "Tapé");
    f->ValideSaisieEnCours();
    Champ->SetCommentaireMatch(1, 0, 1, "Changé ailleurs");
    // Once committed, a refresh reloads the comment that was changed elsewhere.
    f->Rafraichit();
    EXPECT_EQ(f->Commentaire, "Changé ailleurs");
}

} // namespace
