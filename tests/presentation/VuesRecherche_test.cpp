/*
 * Tests TControleurRecherche, which fills a TModeleGrille with one row per player and acts on rows
 * by index. Prepare lays out the columns and a no-result row. Cherche and Verifie fill the grid,
 * and Supprime, Fusionne and Transfere change the season and then redo the search. Row 0 is the
 * title row. Each row keeps its player's id in the hidden ColonneId column, read back by IdLigne.
 * Messages scripts the answers to questions and records every message shown.
 */
#include "presentation/VuesRecherche.h"

#include "base/ServiceMessage.h"
#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "model/Championnat.h"
#include "model/ListeDonnees.h"
#include "model/SaisonFoot.h"
#include "presentation/ModeleGrille.h"
#include "support/MessagesScriptes.h"

#include <gtest/gtest.h>

using namespace VuesRecherche;

namespace {

// Teams 0 "Lens" and 1 "Metz" in a one-day league whose match has sheets.
class VuesRechercheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Grid titles and labels are compared with Traduit texts, so the translator is installed
        // before anything else.
        InstalleTraducteur(std::make_unique<TTraducteur>(AppDir() + "texte/Textefr.txt"));
        Saison.AjouteEquipe("Lens", 0);
        Saison.AjouteEquipe("Metz", 1);
        auto c = std::make_unique<TDonneesChampionnatFootball>(&Saison);
        c->AjouteEquipe(0);
        c->AjouteEquipe(1);
        c->SetNbMatch(1);
        c->SetNbJour(1);
        Saison.AjouteChampionnat(std::move(c));
        // The day-1 match is Lens 1, Metz 0, so match sheets can name the players added later.
        Champ().AjouteMatch(1, 0, 1, -1, 1, 0);
        Criteres.Postes = {0, 1, 2, 3, 4};
    }
    void TearDown() override { InstalleTraducteur(nullptr); }

    TDonneesChampionnatFootball& Champ()
    {
        return static_cast<TDonneesChampionnatFootball&>(*Saison.GetChampionnat(1));
    }
    TJoueur* Ajoute(int id, const char* nom, const char* prenom, uint16_t equipe)
    {
        return Saison.Joueurs().AjouteSimple(
            Saison.CreeJoueurComplet(nom, prenom, id, 80, 'D', 0, equipe, 65535, 0, 0, 0));
    }
    // The row of that player's id, -1 when none.
    int Ligne(int id) const
    {
        // Starts at 1 so the title row is never matched.
        for (int r = 1; r < Grille.GetRowCount(); ++r)
            if (IdLigne(Grille, r) == id)
                return r;
        return -1;
    }

    TSaisonFootball Saison;
    TModeleGrille Grille;
    TControleurRecherche Controleur{Saison, Grille};
    RechercheJoueurs::TCriteres Criteres;
    testsupport::TMessagesScriptes Messages;
};

// The grid holds the title row and one row with text 185 whose id is -1, the same value as
// AucunId.
void VerifieLigneAucun(const TModeleGrille& g)
{
    ASSERT_EQ(g.GetRowCount(), 2);
    EXPECT_EQ(g.GetTexte(1, 1), Traduit(185));
    EXPECT_EQ(g.GetTexte(ColonneId, 1), "-1");
    EXPECT_EQ(g.GetCouleurFond(1, 1), 0xFFFFFF);
    EXPECT_EQ(g.GetCouleurTexte(1, 1), 0x800000);
    EXPECT_EQ(IdLigne(g, 1), AucunId);
}

} // namespace

TEST_F(VuesRechercheTest, LaGrilleSePrepareSurLaLigneSansResultat)
{
    Ajoute(1, "Dupont", "Jean", 0);
    Controleur.Prepare();
    EXPECT_EQ(Controleur.DerniereAction(), TControleurRecherche::TAction::Aucune);
    // Eight columns, seven with titles and widths; the last is the id column, hidden with width 0.
    ASSERT_EQ(Grille.GetColCount(), 8);
    EXPECT_EQ(Grille.GetFixedRows(), 1);
    const std::vector<std::pair<int, int>> titres{{74, 40},   {71, 100}, {72, 100}, {293, 40},
                                                  {187, 150}, {67, 40},  {68, 40}};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(Grille.GetTexte(c, 0), Traduit(titres[c].first)) << c;
        EXPECT_EQ(Grille.GetLargeurColonne(c), titres[c].second) << c;
        EXPECT_EQ(Grille.GetCouleurFond(c, 0), 0x804080);
        EXPECT_EQ(Grille.GetAlignementH(c, 0), c == 1 || c == 2 ? 0 : 1) << c;
        EXPECT_EQ(Grille.GetTypeTri(c), c == 0 || c == 1 || c == 2 || c == 4 ? 1 : 0) << c;
    }
    EXPECT_EQ(Grille.GetLargeurColonne(ColonneId), 0) << "the id stays hidden";
    EXPECT_NE(Grille.GetEtatTri(1), 0);
    VerifieLigneAucun(Grille);
    // Two rows of 21 each give 42.
    EXPECT_EQ(HauteurGrille(Grille), 2 * 21);
}

TEST_F(VuesRechercheTest, UneRechercheRemplitUneLigneZebreeParJoueur)
{
    Ajoute(1, "Dupont", "Jean", 0)->Age = 0;
    Ajoute(2, "Dupré", "Luc", 65535);
    Ajoute(3, "Martin", "Paul", 1);
    Champ().GetButeursJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(1, 0, 10));
    Champ().SetCompoMatch(1, 0, 1, 1);
    Controleur.Prepare();
    // The pattern is matched without regard to case, so "dup*" finds Dupont and Dupré but not
    // Martin.
    Criteres.Motif = "dup*";
    Controleur.Cherche(Criteres);
    EXPECT_EQ(Controleur.DerniereAction(), TControleurRecherche::TAction::Recherche);
    ASSERT_EQ(Grille.GetRowCount(), 3);
    EXPECT_EQ(Grille.GetTexte(0, 1), "D");
    EXPECT_EQ(Grille.GetTexte(1, 1), "Dupont");
    EXPECT_EQ(Grille.GetTexte(2, 1), "Jean");
    // Age 0 shows "-" where a year would go.
    EXPECT_EQ(Grille.GetTexte(3, 1), "-") << "no year of birth";
    EXPECT_EQ(Grille.GetTexte(4, 1), "Lens");
    EXPECT_EQ(Grille.GetTexte(5, 1), "1");
    // The goal and the composition set above show as 1 in columns 5 and 6.
    EXPECT_EQ(Grille.GetTexte(6, 1), "1");
    EXPECT_EQ(Grille.GetTexte(ColonneId, 1), "1");
    EXPECT_EQ(Grille.GetTexte(3, 2), "80");
    EXPECT_EQ(Grille.GetTexte(4, 2), Traduit(186)) << "no team";
    EXPECT_EQ(Grille.GetCouleurFond(1, 1), 0xFFFFFF);
    // Row backgrounds alternate from one row to the next.
    EXPECT_EQ(Grille.GetCouleurFond(1, 2), 0xF8CD87);
    EXPECT_EQ(Controleur.JoueurLigne(2)->Numero, 2);

    Criteres.Motif = "Zorro";
    Controleur.Cherche(Criteres);
    VerifieLigneAucun(Grille);
    // With no match the grid falls back to the no-result row, which maps to no player.
    EXPECT_EQ(Controleur.JoueurLigne(1), nullptr);
}

TEST_F(VuesRechercheTest, LesDoublonsAlternentLeurCouleurEtRienNeLaissePasLesResultats)
{
    Ajoute(1, "Dupont", "Jean", 0);
    Ajoute(2, "Dupont", "Jean", 1);
    Ajoute(3, "Martin", "Luc", 0);
    Ajoute(4, "Martin", "Luc", 1);
    Ajoute(5, "Zidane", "Zinedine", 0);
    Controleur.Prepare();
    Controleur.Verifie();
    EXPECT_EQ(Controleur.DerniereAction(), TControleurRecherche::TAction::Verification);
    // The two Dupont and the two Martin are listed. Zidane has no duplicate and is left out.
    ASSERT_EQ(Grille.GetRowCount(), 5);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(Grille.GetCouleurFond(1, r), 0xFFFFFF) << r;
        // Backgrounds stay the same while the text colour changes from one pair of duplicates to
        // the next.
        EXPECT_EQ(Grille.GetCouleurTexte(1, r), r <= 2 ? 0x808000 : 0x800000) << r;
    }
    EXPECT_EQ(Grille.GetTexte(1, 3), "Martin");

    // Without duplicates the search's rows must not stay to read as such.
    Criteres.Motif = "";
    Controleur.Cherche(Criteres);
    Saison.Joueurs().Retire(Saison.Joueurs().ChercheId(2));
    Saison.Joueurs().Retire(Saison.Joueurs().ChercheId(4));
    Controleur.Verifie();
    VerifieLigneAucun(Grille);
}

TEST_F(VuesRechercheTest, UnJoueurNommeParLesMatchsResteEtLesAutresPartent)
{
    // Player 1 passes the goal and player 2 is in a line-up. Player 3 appears in no match.
    Ajoute(1, "Passeur", "", 0);
    Ajoute(2, "Capitaine", "", 0);
    Ajoute(3, "Libre", "", 0);
    Champ().GetPasseursJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(1, 0, 10));
    Champ().SetCompoMatch(1, 1, 21, 2);
    Controleur.Prepare();
    Controleur.Cherche(Criteres);
    ASSERT_EQ(Grille.GetRowCount(), 4);
    for (int id : {1, 2}) {
        Messages.Messages.clear();
        EXPECT_FALSE(Controleur.Supprime(Ligne(id)));
        ASSERT_EQ(Messages.Messages.size(), 1u);
        // Each refusal shows text 298 with only an Ok button, and nobody is removed.
        EXPECT_EQ(Messages.Messages[0].Texte, Traduit(298));
        EXPECT_EQ(Messages.Messages[0].Flags, BoutonsMessage::Ok);
    }
    EXPECT_EQ(Saison.Joueurs().Nombre(), 3);
    Messages.Messages.clear();
    EXPECT_TRUE(Controleur.Supprime(Ligne(3)));
    EXPECT_TRUE(Messages.Messages.empty()) << "no confirmation";
    EXPECT_EQ(Saison.Joueurs().ChercheId(3), nullptr);
    EXPECT_EQ(Grille.GetRowCount(), 3) << "the search was redone";
    EXPECT_EQ(Ligne(3), -1);
    // Row 0 is the title row and maps to no player.
    EXPECT_FALSE(Controleur.Supprime(0)) << "the title row";
}

TEST_F(VuesRechercheTest, LaFusionDemandeConfirmationPuisOuvreLaFicheDuJoueurGarde)
{
    Ajoute(1, "Dupont", "Jean", 0);
    Ajoute(2, "Dupond", "Jean", 0);
    Champ().GetButeursJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(2, 0, 10));
    Controleur.Prepare();
    Controleur.Cherche(Criteres);
    std::vector<int> fiches;
    const auto ouvre = [&](int id) { fiches.push_back(id); };

    Messages.Repond(ReponseMessage::Non);
    // Row 1's player is kept and row 2's is absorbed. The question lists both names and names the
    // one kept.
    EXPECT_FALSE(Controleur.Fusionne(Ligne(1), Ligne(2), ouvre));
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, TraduitFmt(297, {"Jean Dupont", "Jean Dupond", "Jean Dupont"}));
    EXPECT_EQ(Messages.Messages[0].Flags, BoutonsMessage::Oui | BoutonsMessage::Non);
    EXPECT_EQ(Saison.Joueurs().Nombre(), 2);
    EXPECT_EQ(Champ().GetButeursJournee(1)->Get(0)->GetJoueur(), 2);
    EXPECT_TRUE(fiches.empty());

    // Dropping a row on itself is refused before any question is asked.
    EXPECT_FALSE(Controleur.Fusionne(Ligne(1), Ligne(1), ouvre)) << "a row dropped on itself";
    EXPECT_EQ(Messages.Messages.size(), 1u);

    Messages.Repond(ReponseMessage::Oui);
    EXPECT_TRUE(Controleur.Fusionne(Ligne(1), Ligne(2), ouvre));
    EXPECT_EQ(fiches, std::vector<int>{1});
    EXPECT_EQ(Saison.Joueurs().Nombre(), 1);
    // The goal scored by player 2 now names player 1, and the sheet callback opens player 1.
    EXPECT_EQ(Champ().GetButeursJournee(1)->Get(0)->GetJoueur(), 1);
    ASSERT_EQ(Grille.GetRowCount(), 2) << "the search was redone";
    EXPECT_EQ(Grille.GetTexte(6, 1), "1") << "with B's goal";
}

TEST_F(VuesRechercheTest, UnTransfertArchiveLaSaisonEtChangeDeClub)
{
    // Byte 8 at 103 gives the archived season year 1900 + 103 = 2003, and it is also stored as
    // Duree.
    Champ().SetOption(8, 103);
    Saison.AjouteClubPrec("Ancien");
    TJoueur* dupont = Ajoute(1, "Dupont", "Jean", 0);
    dupont->Maillot = 9;
    dupont->Contrat = 3;
    Ajoute(2, "Libre", "Leo", 65535)->ClubPrec = 0;
    Champ().GetButeursJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(1, 0, 10));
    Champ().SetCompoMatch(1, 0, 1, 1);
    Controleur.Prepare();
    Controleur.Cherche(Criteres);

    EXPECT_FALSE(Controleur.Transfere(Ligne(1), "Lens")) << "his own team";
    // Moving a player to his own team or to an unknown name is refused, and his contract is left
    // as it was.
    EXPECT_FALSE(Controleur.Transfere(Ligne(1), "Inconnu"));
    EXPECT_EQ(dupont->Contrat, 3);

    // The team name is matched without regard to case. The move sets contract 99 and shirt 0, and
    // it archives the season under his former team, Lens, with his one match and one goal.
    ASSERT_TRUE(Controleur.Transfere(Ligne(1), "metz"));
    const TJoueur* j = Saison.Joueurs().ChercheId(1);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->GetEquipe(), 1);
    EXPECT_EQ(j->Contrat, 99);
    EXPECT_EQ(j->Maillot, 0);
    EXPECT_EQ(j->Duree, 103);
    EXPECT_EQ(Saison.GetClubPrec(j->ClubPrec), "Lens");
    ASSERT_EQ(j->NbHistorique(), 1);
    EXPECT_EQ(j->GetHistorique(0)->StatAnnee, 2003);
    EXPECT_EQ(j->GetHistorique(0)->Equipe, j->ClubPrec);
    EXPECT_EQ(j->GetHistorique(0)->StatMatch, 1);
    EXPECT_EQ(j->GetHistorique(0)->StatBut, 1);
    EXPECT_EQ(Grille.GetTexte(4, Ligne(1)), "Metz") << "the search was redone";

    // A player without a team keeps the former club he had.
    ASSERT_TRUE(Controleur.Transfere(Ligne(2), "Lens"));
    EXPECT_EQ(Saison.GetClubPrec(Saison.Joueurs().ChercheId(2)->ClubPrec), "Ancien");
}

// Metz already has a Jean Dupont, so the transfer merges player 1 into player 2. His goal and his
// line-up place move to player 2.
TEST_F(VuesRechercheTest, UnTransfertVersUnHomonymeLuiLaisseLesButsDuJoueurAbsorbe)
{
    Ajoute(1, "Dupont", "Jean", 0);
    Ajoute(2, "Dupont", "Jean", 1);
    Champ().GetButeursJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(1, 0, 10));
    Champ().SetCompoMatch(1, 0, 21, 1);
    Controleur.Prepare();
    Controleur.Cherche(Criteres);
    ASSERT_TRUE(Controleur.Transfere(Ligne(1), "Metz"));
    EXPECT_EQ(Saison.Joueurs().Nombre(), 1);
    EXPECT_EQ(Champ().GetButeursJournee(1)->Get(0)->GetJoueur(), 2);
    EXPECT_EQ(Champ().GetCompoMatch(1, 0, 21), 2);
    Saison.RecalculeJoueurs();
    EXPECT_EQ(Champ().GetButeursJournee(1)->Nombre(), 1) << "the goal still names somebody";
}
