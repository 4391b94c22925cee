/*
 * Tests the squad page of a season: the team list that heads it, one team's players grouped by
 * position in a grid, editing and committing rows, releases and transfers, the player card it
 * opens, quick entry and the HTML squad table. SetUp installs the French text table and builds
 * five teams, a national league, an international championship and six players. It then creates
 * the page over the grid model and counts each OnModifie call in Modifications. Most tests call
 * Remplit first and then drive the page as the window would: SetTexte on a cell, then ValideLigne
 * or a cursor move through Quitte to commit, then read the grid and the players back.
 */
#include "presentation/Effectifs.h"

#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "engine/StatFicheJoueur.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "presentation/ModeleGrille.h"
#include "support/MessagesScriptes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Effectifs;

namespace {

// Arles (0) and Brest (1) in the current league (division 101, season 2024),
// Brest first; Caen (2) and Dijon (3) in an international championship;
// Amiens (5) in none. Arles: a goalkeeper, two defenders, a midfielder and a
// forward; Brest: one player.
class EffectifsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The translator is installed first because column titles (row 0 reads "Nom") and the
        // table headings are looked up through it; TearDown installs nullptr so the next test
        // starts without one.
        InstalleTraducteur(std::make_unique<TTraducteur>(AppDir() + "texte/Textefr.txt"));
        Saison.AjouteEquipe("Arles", 0);
        Saison.AjouteEquipe("Brest", 1);
        Saison.AjouteEquipe("Caen", 2);
        Saison.AjouteEquipe("Dijon", 3);
        Saison.AjouteEquipe("Amiens", 5);
        // Brest joins the league before Arles, so Arles is position 1: Remplit(1, ...) shows
        // Arles, and the team list puts Brest first.
        auto ligue = Saison.CreeChampionnat(TDonneesChampionnat::TypeChamp | TDonneesChampionnat::TypeNational);
        ligue->CodeChamp = 1;
        ligue->Division = 101;
        ligue->AjouteEquipe(1);
        ligue->AjouteEquipe(0);
        ligue->SetNbJour(1);
        ligue->SetNbMatch(1);
        ligue->SetOption(8, 124);
        Saison.AjouteChampionnat(std::move(ligue));
        auto inter = Saison.CreeChampionnat(TDonneesChampionnat::TypeChamp | TDonneesChampionnat::TypeInternational);
        inter->CodeChamp = 2;
        inter->Division = 900;
        inter->AjouteEquipe(2);
        inter->AjouteEquipe(3);
        inter->SetNbJour(1);
        inter->SetNbMatch(1);
        Saison.AjouteChampionnat(std::move(inter));
        // Making the league current decides the team list's order and gives the page its
        // comparison championship 1.
        Saison.SetNumChampCourant(1);

        // The goalkeeper alone has every optional field set, so his row shows the conversions: Age
        // 90 as "1990", Duree 120 as "2020", and the record under division 101 as 50 matches.
        Gardien = Joueur("Gardien", "Gaston", 0, 'G');
        Gardien->Maillot = 1;
        Gardien->Age = 90;
        // NANTES becomes the season's only previous club; VisitingThePageChangesNothing checks
        // that NbClubPrec is still 1 after every cell is retyped.
        Gardien->ClubPrec = static_cast<uint16_t>(Saison.ChercheClubPrec("NANTES", true));
        Gardien->Duree = 120;
        Gardien->AjouteStatCarriere(101, 50, 0);
        // No pointer is kept to Defa; tests find him by surname, which sorts between "Aaron" and
        // "Defb".
        Joueur("Defa", "Denis", 0, 'D');
        Defb = Joueur("Defb", "David", 0, 'D');
        Milieu = Joueur("Milieu", "Marc", 0, 'M');
        Attaquant = Joueur("Attaquant", "Alain", 0, 'A');
        // Brest's only player, so team 1 shows a single row until a transfer or quick entry adds
        // one.
        Joueur("Breton", "Bruno", 1, 'M');

        // The page is built after the players so that its first Remplit sees them; OnModifie is
        // how the tests tell a commit that changed the season from one that did not.
        Page = std::make_unique<TEffectifs>(Saison, Grille);
        Page->OnModifie = [this] { ++Modifications; };
    }
    void TearDown() override { InstalleTraducteur(nullptr); }

    // The number is passed as -1, so tests read it back (Attaquant->Numero) rather than assume
    // one. ClubPrec 65535 shows as an empty club cell, and the HTML table must never print it.
    TJoueur* Joueur(const char* nom, const char* prenom, uint16_t equipe, char poste)
    {
        auto j = Saison.CreeJoueur(nom, prenom, -1, equipe);
        j->SetLettrePoste(poste);
        j->ClubPrec = 65535;
        return Saison.Joueurs().AjouteSimple(std::move(j));
    }
    // One string per column of row r, so a whole row compares with a vector in one EXPECT_EQ.
    std::vector<std::string> Ligne(int r) const
    {
        std::vector<std::string> t;
        for (int c = 0; c < Grille.GetColCount(); ++c)
            t.push_back(Grille.GetTexte(c, r));
        return t;
    }
    // The entry row is the grid's last row: Remplit appends it after the players, and typing a
    // surname into it appends a new one.
    int Saisie() const { return Grille.GetRowCount() - 1; }
    // The cursor leaves row `de` for row `vers`, as a click does; the row it lands on.
    int Quitte(int de, int vers)
    {
        Grille.SelectionneCellule(1, de);
        if (Page->SelectionneCellule(1, vers))
            Grille.SelectionneCellule(1, vers);
        return Grille.GetRow();
    }
    // Searches the surname column from row 1, past the title row; -1 when absent, which is how the
    // release and transfer checks see a player leave.
    int LigneDe(const std::string& nom) const
    {
        for (int r = 1; r < Grille.GetRowCount(); ++r)
            if (Grille.GetTexte(2, r) == nom)
                return r;
        return -1;
    }

    TSaisonFootball Saison;
    TModeleGrille Grille;
    std::unique_ptr<TEffectifs> Page;
    TJoueur* Gardien = nullptr;
    TJoueur* Defb = nullptr;
    TJoueur* Milieu = nullptr;
    TJoueur* Attaquant = nullptr;
    int Modifications = 0;
};

TEST_F(EffectifsTest, TeamListPutsTheCurrentChampionshipFirst)
{
    // Accented names sort among the others.
    Saison.AjouteEquipe("Uruguay", 60);
    // Équateur (61) and Uruguay (60) are in no championship, so they sort by name among the other
    // such teams, É before U.
    Saison.AjouteEquipe("Équateur", 61);
    const std::vector<TElementEquipe> liste = ListeEquipes(Saison);
    ASSERT_EQ(liste.size(), 7u);
    // Each text is five digits, a byte and the name. The digits are the team id times ten, plus
    // one for the two league teams: Brest, id 1, gives 00011, Amiens, id 5, gives 00050, Uruguay,
    // id 60, gives 00600.
    const std::vector<std::string> textes = {"00011\x01"
                                             "Brest",
                                             "00001\x01"
                                             "Arles",
                                             "00050\x04"
                                             "Amiens",
                                             "00020\x05"
                                             "Caen",
                                             "00030\x05"
                                             "Dijon",
                                             "00610\x04Équateur",
                                             "00600\x04Uruguay"};
    // Objet is 1 only for Caen and Dijon, the international championship's teams.
    const std::vector<int> objets = {0, 0, 0, 1, 1, 0, 0};
    for (size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste[i].Texte, textes[i]) << i;
        EXPECT_EQ(liste[i].Objet, objets[i]) << i;
    }
    EXPECT_EQ(IdElement(liste[2].Texte), 5);
    // A text without the five-digit prefix gives -1.
    EXPECT_EQ(IdElement("ab"), -1);
}

TEST_F(EffectifsTest, GridOfATeamCellByCell)
{
    Page->Remplit(1, false);
    // Remplit takes a position in the league, not a team id.
    EXPECT_EQ(Page->Equipe(), 0) << "position 1 of the league is Arles";
    EXPECT_EQ(Page->IndexEquipe(), 1);
    // The title row, Arles's five players and the entry row.
    ASSERT_EQ(Grille.GetRowCount(), 7);
    EXPECT_EQ(Ligne(1), (std::vector<std::string>{"G", "1", "Gardien", "Gaston", "1990", "NANTES", "2020", "50", "0",
                                                  "0", "0", "0", "0"}));
    // As data, the career column holds the division of the record it shows; Milieu has no record
    // and holds 0.
    EXPECT_EQ(Grille.GetDonnee(7, 1), 101) << "the record shown";
    EXPECT_EQ(Ligne(4),
              (std::vector<std::string>{"M", "-", "Milieu", "Marc", "-", "", "-", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Grille.GetDonnee(7, 4), 0);
    EXPECT_EQ(Grille.GetDonnee(7, 0), 101) << "the career championship's division";
    // Column 0 holds the player's number as data, which ties a sorted row back to its player.
    EXPECT_EQ(Grille.GetDonnee(0, 5), Attaquant->Numero);
    EXPECT_EQ(Grille.GetTexte(2, 0), "Nom");

    // A red line closes each position group, the entry row last.
    EXPECT_EQ(Grille.GetCouleurLigne(1), 0x0000FFu);
    EXPECT_EQ(Grille.GetCouleurLigne(2), 0u);
    for (int r : {3, 4, 5})
        EXPECT_EQ(Grille.GetCouleurLigne(r), 0x0000FFu) << r;
    EXPECT_EQ(Ligne(6), std::vector<std::string>(13));
    for (int c = 0; c < 13; ++c)
        EXPECT_EQ(Grille.GetCouleurFond(c, 6), 0xCCFFFFu) << c;

    // Remplit(1, false) gives column 9 a width of 50; with true it gets 0, and
    // LargeurGrille(false) is 200 narrower than LargeurGrille(true).
    EXPECT_EQ(Grille.GetLargeurColonne(9), 50);
    EXPECT_EQ(LargeurGrille(true), 835);
    EXPECT_EQ(HauteurGrille(Grille), 9 * 20);
    Page->Remplit(1, true);
    EXPECT_EQ(Grille.GetLargeurColonne(9), 0);
    EXPECT_EQ(LargeurGrille(false), 635);
}

TEST_F(EffectifsTest, SeasonFiguresBesideTheTotals)
{
    // Championship 1 gets 10 matches, 3 goals and a yellow card, championship 2 gets 2 matches and
    // 2 goals: totals 12 and 5.
    Attaquant->SetMatchs(1, 10);
    Attaquant->SetMatchs(2, 2);
    Attaquant->SetStat(1, 1, 3);
    Attaquant->SetStat(2, 1, 2);
    Attaquant->SetAvertissements(1, 1);
    bool recalcul = false;
    RemplitTableau(true, 0, 1, recalcul, Saison, Grille, 1);
    const int r = LigneDe("Attaquant");
    // Compared with championship 1, the column shows its 10 and then the total 12 in brackets;
    // goals show "3(5)" with no space.
    EXPECT_EQ(Grille.GetTexte(9, r), "10 (12)");
    EXPECT_EQ(Grille.GetTexte(10, r), "3(5)");
    EXPECT_EQ(Grille.GetTexte(11, r), "1") << "the total alone when it is the figure";
    // Without a comparison championship the totals alone.
    RemplitTableau(true, 0, 1, recalcul, Saison, Grille, -1);
    EXPECT_EQ(Grille.GetTexte(9, r), "12");
    EXPECT_EQ(Grille.GetTexte(10, r), "5");
    // A pending recount is done once, from the match sheets (there are none).
    recalcul = true;
    RemplitTableau(true, 0, 1, recalcul, Saison, Grille, 1);
    // The flag is cleared by the recount, so a later fill does not recount again.
    EXPECT_FALSE(recalcul);
    EXPECT_EQ(Grille.GetTexte(9, r), "0");
}

// The card keeps a total typed below the season's figures as a negative
// correction; the career columns show that correction beside the season's
// figures, so that the two add up to the card's total, and keep it on commit.
TEST_F(EffectifsTest, ATotalLoweredOnTheCardKeepsItsSignOnThePage)
{
    Page->Remplit(1, false); // the page's one recount, before the season's figures are set
    // Three matches and a goal in championship 1, set after the recount so that they survive it.
    Attaquant->SetMatchs(1, 3);
    Attaquant->SetStat(1, 1, 1);
    // An empty record under division 101 gives the card an entry to edit.
    Attaquant->AjouteStatCarriere(101, 0, 0);
    std::vector<StatFicheJoueur::TEntreeCarriere> carte = StatFicheJoueur::EntreesCarriere(Saison, *Attaquant);
    ASSERT_EQ(carte.size(), 1u);
    // Card totals of 2 matches and 0 goals against the season's 3 and 1 are stored as corrections
    // of 2 - 3 = -1 and 0 - 1 = -1.
    carte[0].Matchs = 2;
    carte[0].Buts = 0;
    ASSERT_TRUE(StatFicheJoueur::EnregistreCarriere(Saison, *Attaquant, carte));

    Page->Remplit(1, false);
    const int r = LigneDe("Attaquant");
    EXPECT_EQ(Grille.GetTexte(7, r), "-1");
    EXPECT_EQ(Grille.GetTexte(8, r), "-1");
    EXPECT_EQ(std::stoi(Grille.GetTexte(7, r)) + std::stoi(Grille.GetTexte(9, r)), 2) << "the card's total";
    EXPECT_EQ(std::stoi(Grille.GetTexte(8, r)) + std::stoi(Grille.GetTexte(10, r)), 0);

    // The shown -1 is retyped and committed; it must not be read as a new total that shifts the
    // correction again.
    Page->SetTexte(7, r, Grille.GetTexte(7, r));
    Page->ValideLigne(r);
    EXPECT_EQ(Modifications, 0) << "a row committed as shown changes nothing";
    EXPECT_EQ(StatFicheJoueur::EntreesCarriere(Saison, *Attaquant)[0].Matchs, 2);
    EXPECT_EQ(StatFicheJoueur::EntreesCarriere(Saison, *Attaquant)[0].Buts, 0);

    // The HTML table prints the same signed correction and never the 65535 of an empty previous
    // club.
    const std::string table = EffectifEquipe(Saison, "Arles", {});
    EXPECT_NE(table.find(">-1<"), std::string::npos);
    EXPECT_EQ(table.find("65535"), std::string::npos);
}

TEST_F(EffectifsTest, TypingASurnameInTheEntryRowCreatesAPlayer)
{
    Page->Remplit(1, false);
    const int entree = Saisie();
    // The new player takes the number after the largest in use, so he can be found by it.
    const int prochain = Saison.Joueurs().GetMaxId() + 1;
    // A surname alone is enough to start a player, and a fresh entry row is appended at once.
    EXPECT_TRUE(Page->SetTexte(2, entree, "Nouveau"));
    EXPECT_EQ(Saisie(), entree + 1) << "a new entry row follows";
    // A lower-case position letter is accepted: 'd' gives 'D'.
    Page->SetTexte(0, entree, "d");
    // Stored as Duree 105, the same offset that shows the goalkeeper's 120 as 2020.
    Page->SetTexte(6, entree, "2005");
    // The click on Milieu's row lands on him, wherever the new defender sorts.
    EXPECT_EQ(Grille.GetTexte(2, Quitte(entree, LigneDe("Milieu"))), "Milieu");
    const TJoueur* j = Saison.Joueurs().ChercheId(prochain);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->Nom, "Nouveau");
    EXPECT_EQ(j->EquipeClub, 0);
    EXPECT_EQ(j->GetLettrePoste(), 'D');
    EXPECT_EQ(j->Duree, 105);
    EXPECT_EQ(Modifications, 1);
    // Title, Gardien, Defa, Defb, Nouveau, Milieu, Attaquant and the entry row: Nouveau sorts
    // after Defb, hence row 4.
    EXPECT_EQ(Grille.GetRowCount(), 8) << "refilled: the player among the defenders, one entry row";
    EXPECT_EQ(Grille.GetTexte(2, 4), "Nouveau");

    // A first name alone is no player.
    const int avant = Saison.Joueurs().Nombre();
    // Only a first name is typed, then the cursor leaves for row 1.
    Page->SetTexte(3, Saisie(), "Jean");
    Quitte(Saisie() - 1, 1);
    EXPECT_EQ(Saison.Joueurs().Nombre(), avant);
    EXPECT_EQ(Modifications, 1);
    // The refused row is reported with one message; no player and no modification is recorded.
    EXPECT_EQ(Page->LigneRefusee(), Saisie() - 1) << "named, not dropped unsaid";
    EXPECT_EQ(Page->Refus().size(), 1u);
}

TEST_F(EffectifsTest, ArrivalYearsAndSurnames)
{
    Page->Remplit(1, false);
    int r = LigneDe("Milieu");
    // "-" is what the grid shows for no year, so committing it keeps Duree 0 and raises no change.
    Page->SetTexte(6, r, "-");
    Page->ValideLigne(r);
    EXPECT_EQ(Milieu->Duree, 0);
    EXPECT_EQ(Modifications, 0) << "nothing differed";
    Page->SetTexte(6, r, "2005");
    Page->SetTexte(1, r, "8");
    // A previous club typed in lower case is stored upper case, "LYON".
    Page->SetTexte(5, r, "lyon");
    Page->ValideLigne(r);
    EXPECT_EQ(Milieu->Duree, 105);
    EXPECT_EQ(Milieu->Maillot, 8);
    EXPECT_EQ(Saison.GetClubPrec(Milieu->ClubPrec), "LYON");
    EXPECT_EQ(Modifications, 1);
    r = LigneDe("Milieu");
    // An empty year sets Duree back to 0.
    Page->SetTexte(6, r, "");
    Page->ValideLigne(r);
    EXPECT_EQ(Milieu->Duree, 0);
    Page->SetTexte(6, r, "2005");
    Page->ValideLigne(r);
    // 1850 is refused at once, and the cell goes back to the year the player holds.
    Page->SetTexte(6, r, "1850");
    EXPECT_EQ(Grille.GetTexte(6, r), "2005") << "the cell shows what the player holds";
    // An empty surname is refused, and the cell shows the old one again.
    Page->SetTexte(2, r, "");
    Page->ValideLigne(r);
    EXPECT_EQ(Grille.GetTexte(2, r), "Milieu");

    // A new surname sorts the player again within his group.
    ASSERT_EQ(LigneDe("Defb"), 3);
    // Renamed "Aaron", Defb now sorts before Defa, so the two swap rows 2 and 3.
    Page->SetTexte(2, 3, "Aaron");
    Page->ValideLigne(3);
    EXPECT_EQ(Defb->Nom, "Aaron");
    EXPECT_EQ(LigneDe("Aaron"), 2);
    EXPECT_EQ(LigneDe("Defa"), 3);

    // Renamed as a teammate, a player is merged into him only on Yes.
    testsupport::TMessagesScriptes messages;
    const int lignes = Grille.GetRowCount();
    // Each rename to the forward's full name asks to merge: No keeps Milieu's row, Yes merges him
    // into the forward, leaving two questions and one row fewer.
    for (const uint16_t reponse : {ReponseMessage::Non, ReponseMessage::Oui}) {
        messages.Repond(reponse);
        r = LigneDe("Milieu");
        Page->SetTexte(2, r, "Attaquant");
        Page->SetTexte(3, r, "Alain");
        Page->ValideLigne(r);
        EXPECT_EQ(LigneDe("Milieu") > 0, reponse == ReponseMessage::Non) << reponse;
    }
    EXPECT_EQ(messages.Messages.size(), 2u);
    EXPECT_EQ(Grille.GetRowCount(), lignes - 1) << "one row for the merged player";
}

TEST_F(EffectifsTest, CareerFiguresAreWrittenOnlyWhenTyped)
{
    Page->Remplit(1, false);
    // Milieu has no record, so the typed 12 and 3 must create one; ChercheStatCarriere returns
    // 65535 when none matches.
    const int r = LigneDe("Milieu");
    Page->SetTexte(7, r, "12");
    Page->SetTexte(8, r, "3");
    Page->ValideLigne(r);
    TStatCarriere stat;
    ASSERT_NE(Milieu->ChercheStatCarriere(101, &stat), 65535) << "created under the championship's division";
    EXPECT_EQ(stat.Matchs, 12);
    EXPECT_EQ(stat.Buts, 3);
    const int g = LigneDe("Gardien");
    // The goalkeeper's record is updated in place: 51 matches, still one record.
    Page->SetTexte(7, g, "51");
    Page->ValideLigne(g);
    EXPECT_EQ(Gardien->GetStatCarriere(0).Matchs, 51);
    EXPECT_EQ(Gardien->NbStatHist(), 1);
}

TEST_F(EffectifsTest, VisitingThePageChangesNothing)
{
    Page->Remplit(1, false);
    // Columns 0 to 8 of every row, the entry row included, are retyped with their own text.
    for (int r = 1; r < Grille.GetRowCount(); ++r)
        for (int c = 0; c < 9; ++c)
            Page->SetTexte(c, r, Grille.GetTexte(c, r));
    // The cursor then walks down every row, committing each in turn, and ValideTout commits what
    // is left.
    for (int r = 1; r + 1 < Grille.GetRowCount(); ++r)
        Quitte(r, r + 1);
    Page->ValideTout();
    EXPECT_EQ(Modifications, 0);
    // Only the goalkeeper has a record, so retyping a shown "0" in a career column creates none.
    for (const TJoueur* j : Saison.Joueurs().GetListeEquipeParPoste(0))
        EXPECT_EQ(j->NbStatHist(), j == Gardien ? 1 : 0) << j->Nom;
    EXPECT_EQ(Saison.NbClubPrec(), 1);
    int ligne = 1;
    EXPECT_FALSE(Page->SelectionneCellule(9, ligne)) << "the season's figures cannot be selected";
}

TEST_F(EffectifsTest, ReleaseAndTransfer)
{
    Page->Remplit(1, false);
    // The entry row has no player to release.
    EXPECT_FALSE(Page->Libere(Saisie()));
    ASSERT_TRUE(Page->Libere(LigneDe("Milieu")));
    // The released player stays in the season with no club (65535), contract 100, Duree 124 and
    // Arles as his previous club.
    EXPECT_EQ(Milieu->EquipeClub, 65535);
    EXPECT_EQ(Milieu->Contrat, 100);
    EXPECT_EQ(Milieu->Duree, 124);
    EXPECT_EQ(Saison.GetClubPrec(Milieu->ClubPrec), "Arles");
    EXPECT_NE(Saison.Joueurs().ChercheId(Milieu->Numero), nullptr) << "he stays in the season";
    EXPECT_EQ(Modifications, 1);
    EXPECT_EQ(LigneDe("Milieu"), -1);

    // The team list is Brest and then Arles, so index 1 is the page's own team and refuses the
    // drop; index 0 is Brest.
    EXPECT_FALSE(Page->AccepteDepot(1)) << "his own team";
    EXPECT_TRUE(Page->AccepteDepot(0));
    ASSERT_TRUE(Page->Transfere(LigneDe("Attaquant"), 0));
    EXPECT_EQ(Attaquant->EquipeClub, 1);
    // As with a release, the previous club becomes Arles, but the contract becomes 99.
    EXPECT_EQ(Attaquant->Contrat, 99);
    EXPECT_EQ(Saison.GetClubPrec(Attaquant->ClubPrec), "Arles");
    EXPECT_EQ(Modifications, 2);
    EXPECT_EQ(LigneDe("Attaquant"), -1);

    // Another team: its figures compare with nothing outside the league.
    EXPECT_TRUE(Page->ChangeEquipe(3));
    EXPECT_EQ(Page->Equipe(), 2 | BitNational);
    EXPECT_EQ(Page->ChampComparaison(), -1);
    // Choosing the team already shown is refused.
    EXPECT_FALSE(Page->ChangeEquipe(3));
    EXPECT_TRUE(Page->ChangeEquipe(0));
    EXPECT_EQ(Page->ChampComparaison(), 1);
    // Brest now shows Breton, a midfielder, on row 1 and then Attaquant.
    EXPECT_EQ(LigneDe("Attaquant"), 2) << "among Brest's players";
}

TEST_F(EffectifsTest, TheCardOpensInItsModes)
{
    Page->Remplit(1, false);
    int vu = -1;
    int mode = 0, champ = 0, poste = -1;
    bool change = false;
    // The card records the number, championship, mode and position it was opened with, reports a
    // change through its last argument and returns the number, or 1 for a new player.
    const TFiche fiche = [&](int id, int n, int m, int p, bool* c) {
        vu = id;
        champ = n;
        mode = m;
        poste = p;
        *c = change;
        return id > 0 ? id : 1;
    };
    Page->Edite(LigneDe("Attaquant"), fiche);
    EXPECT_EQ(vu, Attaquant->Numero);
    // A listed player's card opens in mode 0x10000 with the league's code 1.
    EXPECT_EQ(mode, 0x10000);
    EXPECT_EQ(champ, 1);
    EXPECT_EQ(Modifications, 0) << "an untouched card";
    change = true;
    // On the entry row the card opens for a new player, number 0, with the position of the row
    // above: the forward's 3.
    Page->Edite(Saisie(), fiche);
    EXPECT_EQ(vu, 0);
    EXPECT_EQ(poste, 3) << "the forward above";
    // A card that reports a change raises one modification.
    EXPECT_EQ(Modifications, 1);
    // Inserting at Defa's row proposes his position, 1 for a defender.
    Page->Insere(LigneDe("Defa"), fiche);
    EXPECT_EQ(poste, 1);
    // After Remplit with true, the card opens in mode 0.
    Page->Remplit(1, true);
    Page->Insere(1, fiche);
    EXPECT_EQ(mode, 0);
}

TEST_F(EffectifsTest, QuickEntry)
{
    // Quick entry works on one team and lists its players as "surname first names (team)".
    TSaisieRapide rapide(Saison);
    rapide.SetEquipe(1);
    EXPECT_EQ(rapide.Presents(), std::vector<std::string>{"Breton Bruno (Brest)"});
    int cartes = 0;
    bool accepte = true;
    const TJoueur* montre = nullptr;
    // Every card here opens in mode 0x10001; returning 0 cancels it.
    const TFiche fiche = [&](int id, int, int m, int, bool*) {
        ++cartes;
        montre = Saison.Joueurs().ChercheId(id);
        EXPECT_EQ(m, 0x10001);
        return accepte ? id : 0;
    };
    // A text of spaces is refused before any card opens.
    EXPECT_FALSE(rapide.Ajoute("  ", true, fiche));
    EXPECT_EQ(cartes, 0);

    const int avant = Saison.Joueurs().Nombre();
    accepte = false;
    // The first word is the surname and the rest the first names; cancelling the card adds nobody.
    EXPECT_FALSE(rapide.Ajoute("Neuf Jean Pierre", false, fiche));
    EXPECT_EQ(Saison.Joueurs().Nombre(), avant) << "a cancelled card adds nobody";
    accepte = true;
    EXPECT_TRUE(rapide.Ajoute("Neuf Jean Pierre", false, fiche));
    // Two cards have been opened, one per attempt, and the accepted one adds the player to Brest
    // and lists him last.
    EXPECT_EQ(cartes, 2);
    const TJoueur* neuf = Saison.Joueurs().ChercheNom("Neuf", "Jean Pierre");
    ASSERT_NE(neuf, nullptr);
    EXPECT_EQ(neuf, montre);
    EXPECT_EQ(neuf->EquipeClub, 1);
    EXPECT_EQ(rapide.Presents().back(), "Neuf Jean Pierre (Brest)");

    // A known player moves, and stays moved when his card is cancelled.
    accepte = false;
    // An existing player named with his team is moved to Brest, with Arles as previous club and
    // Duree 124, before his card opens; cancelling the card keeps the move but leaves him off the
    // list.
    EXPECT_TRUE(rapide.Ajoute("Gardien Gaston (Arles)", true, fiche));
    EXPECT_EQ(montre, Gardien);
    EXPECT_EQ(Gardien->EquipeClub, 1);
    EXPECT_EQ(Saison.GetClubPrec(Gardien->ClubPrec), "Arles");
    EXPECT_EQ(Gardien->Duree, 124);
    EXPECT_EQ(rapide.Presents().size(), 2u) << "not listed after a cancelled card";
    // Change reports that the season was altered.
    EXPECT_TRUE(rapide.Change());
}

TEST_F(EffectifsTest, KeywordTable)
{
    const std::vector<std::string> couleurs{"#000080", "#C0C0C0", "#FFFFFF", "#F0E020", "#000000"};
    // An unknown team name gives a one-line message instead of a table.
    EXPECT_EQ(EffectifEquipe(Saison, "Zzz", couleurs), "Equipe \"Zzz\" inconnue<br/>");

    // Brest gets a goalkeeper with number 16 and Duree 110 ("2010") and a forward with Age 72
    // ("1972"), around Breton.
    TJoueur* abel = Joueur("Abel", "Paul", 1, 'G');
    abel->Maillot = 16;
    abel->Duree = 110;
    Joueur("Zidane", "Yves", 1, 'A')->Age = 72;
    // The even rows keep the grid's own zebra colour over the row colour.
    auto cellule = [](const char* alignement, const std::string& texte, bool titre = false, bool zebre = false) {
        const std::string t = texte.empty() ? "&nbsp;" : texte;
        return std::string("<td ") + (zebre ? "bgcolor=\"#87CDF8\" " : "") + "align=\"" + alignement + "\">" +
               (titre ? "<b><font color=\"#F0E020\">" + t + "</font></b>"
                      : "<font color=\"#000000\">" + t + "</font>") +
               "</td>\r\n";
    };
    // The first colour is the title row's background.
    std::string attendu = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\r\n<tr bgcolor=\"#000080\">\r\n";
    const char* titres[] = {"Poste",          "N°",     "Nom",  "Prénom", "Age",  "Club précédent",
                            "Au club depuis", "Matchs", "Buts", "Matchs", "Buts", "Cartons jaunes",
                            "Cartons rouges"};
    // Titles align left in columns 1 and 2, while player cells align left in columns 2, 3 and 5.
    for (int c = 0; c < 13; ++c)
        attendu += cellule(c == 1 || c == 2 ? "left" : "center", titres[c], true);
    attendu += "</tr>\r\n";
    const std::vector<std::vector<std::string>> lignes{
        {"G", "16", "Abel", "Paul", "-", "", "2010", "0", "0", "0", "0", "0", "0"},
        {"M", "-", "Breton", "Bruno", "-", "", "-", "0", "0", "0", "0", "0", "0"},
        {"A", "-", "Zidane", "Yves", "1972", "", "-", "0", "0", "0", "0", "0", "0"}};
    for (size_t r = 0; r < lignes.size(); ++r) {
        // Rows alternate the second and third colours; every cell of the second row, index 1, also
        // carries the zebra colour.
        attendu += std::string("<tr bgcolor=\"") + (r % 2 == 0 ? "#C0C0C0" : "#FFFFFF") + "\">\r\n";
        for (int c = 0; c < 13; ++c)
            attendu += cellule(c == 2 || c == 3 || c == 5 ? "left" : "center", lignes[r][static_cast<size_t>(c)], false,
                               r == 1);
        attendu += "</tr>\r\n";
    }
    attendu += "</table>\r\n";
    // The team is found without regard to case, and its players come out as goalkeeper,
    // midfielder, forward.
    EXPECT_EQ(EffectifEquipe(Saison, "brest", couleurs), attendu);
}

} // namespace
