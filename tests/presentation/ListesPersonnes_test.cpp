/*
 * Checks the country lists, the person grids and the HTML tables built from a football season's
 * referees and stadiums. Each test starts from a fixture that installs the French translator,
 * builds the complete sample season, adds three referees spread over two countries and calls
 * RecalculeArbitres. Grids are filled by RemplitGrille for one country code, for TousLesPays or
 * for SansPays. They are then edited with TexteSaisi and written back to the season with
 * ValideLigne or ValideLignes. Deletions are checked in memory and, for stadiums, again after the
 * season is saved to a file and reloaded.
 */
#include "presentation/ListesPersonnes.h"

#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "model/infocomp.h"
#include "presentation/ModeleGrille.h"
#include "support/SaisonExemple.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace ListesPersonnes;

namespace {

// The complete season plus countries and referees: Italie (1) used by two
// referees, Allemagne (2) by one, Espagne (3) by nobody; Paul Arbitre has no
// country and refereed the league's first match.
class ListesPersonnesTest : public ::testing::Test {
protected:
    // The translator goes in first because header texts and every Traduit value expected below
    // come from it; RecalculeArbitres runs last so the added referees' counts reflect the season's
    // matches.
    void SetUp() override
    {
        InstalleTraducteur(std::make_unique<TTraducteur>(AppDir() + "texte/Textefr.txt"));
        Saison = testsupport::CreeSaisonComplete();
        Saison->Pays().Ajoute("Allemagne");
        Saison->Pays().Ajoute("Espagne");
        Ajoute("Rossi", "Marco", 1);
        Ajoute("Bianchi", "Luca", 1);
        Ajoute("Müller", "Hans", 2);
        Saison->RecalculeArbitres();
    }
    // Removing the translator keeps the French texts of this fixture from leaking into later
    // tests.
    void TearDown() override { InstalleTraducteur(nullptr); }

    // Builds a referee with the given country code and hands ownership to the season's list; the
    // index returned by Ajoute is turned back into the stored object, cast to the TPersonnelStat
    // type just created.
    TPersonnelStat* Ajoute(const std::string& Nom, const std::string& Prenom, uint16_t Pays)
    {
        auto a = std::make_unique<TPersonnelStat>(Nom, Prenom, 0, -1);
        a->CodePays = Pays;
        TPersonnels& r = Saison->Arbitres();
        return dynamic_cast<TPersonnelStat*>(r.Get(r.Ajoute(std::move(a))));
    }
    // Returns the first referee whose surname matches exactly, or nullptr; the tests rely on the
    // null result to see that a deletion or a rename took effect.
    TPersonnelStat* Arbitre(const std::string& Nom) const
    {
        for (TPersonnel* p : Saison->Arbitres().Liste())
            if (p->Nom == Nom)
                return dynamic_cast<TPersonnelStat*>(p);
        return nullptr;
    }
    // Gathers row R's text from every column, so a whole row is compared in one assertion.
    static std::vector<std::string> Ligne(const TModeleGrille& G, int R)
    {
        std::vector<std::string> t;
        for (int c = 0; c < G.GetColCount(); ++c)
            t.push_back(G.GetTexte(c, R));
        return t;
    }
    // Owned by the fixture and rebuilt in each SetUp, so one test's edits never reach another.
    std::unique_ptr<TSaisonFootball> Saison;
};

TEST_F(ListesPersonnesTest, ListeDesPaysUtilises)
{
    // Allemagne (code 2) comes before Italie (code 1), so the list follows names rather than
    // codes. It is framed by the all-countries entry first and the no-country entry last, and
    // countries without a referee are left out.
    const std::vector<TPays> pays = ListePays(*Saison, TGenre::Arbitres);
    std::vector<std::pair<int, std::string>> vus;
    for (const TPays& p : pays)
        vus.push_back({p.Code, p.Nom});
    const std::vector<std::pair<int, std::string>> attendus{
        {TousLesPays, Traduit(1190)}, {2, "Allemagne"}, {1, "Italie"}, {SansPays, Traduit(1207)}};
    EXPECT_EQ(vus, attendus) << "France and Espagne have no referee";

    // Stadiums use their own all-countries text (1189 instead of 1190); the only stadium's
    // country, France, follows it.
    const std::vector<TPays> stades = ListePays(*Saison, TGenre::Stades);
    ASSERT_EQ(stades.size(), 3u);
    EXPECT_EQ(stades[0].Nom, Traduit(1189));
    EXPECT_EQ(stades[1].Nom, "France");

    // The element text is the code padded to five digits, a 0x05 separator and the name;
    // CodeElementPays reads the code back and gives -1 for text it cannot parse, such as "x".
    const std::string texte = TexteElementPays(pays[1]);
    EXPECT_EQ(texte, std::string("00002\x05") + "Allemagne");
    EXPECT_EQ(CodeElementPays(texte), 2);
    EXPECT_EQ(CodeElementPays(TexteElementPays(pays[0])), TousLesPays);
    EXPECT_EQ(CodeElementPays("x"), -1);
}

TEST_F(ListesPersonnesTest, GrilleDesArbitresDunPays)
{
    TPersonnelStat* rossi = Arbitre("Rossi");
    // Figures of two championships add up: 4 matches, 1 penalty, 3 and 2 cards.
    rossi->SetMatchs(1, 3);
    // Matches of championships 1 and 2 are summed in the grid: 3 + 1 gives the 4 shown on Rossi's
    // row.
    rossi->SetMatchs(2, 1);
    rossi->SetStat(1, 1, 1);
    rossi->SetAvertissements(1, 3);
    rossi->SetExpulsions(2, 2);
    TModeleGrille g;
    // For country 1 the grid holds a header, Bianchi and Rossi in surname order, then an empty
    // entry row: four rows.
    RemplitGrille(*Saison, TGenre::Arbitres, 1, g);
    ASSERT_EQ(g.GetRowCount(), 4);
    EXPECT_EQ(Ligne(g, 0),
              (std::vector<std::string>{"Nom", "Prénom", "Matchs", "Penaltys", "Cartons jaunes", "Cartons rouges"}));
    EXPECT_EQ(Ligne(g, 1), (std::vector<std::string>{"Bianchi", "Luca", "0", "0", "0", "0"}));
    EXPECT_EQ(Ligne(g, 2), (std::vector<std::string>{"Rossi", "Marco", "4", "1", "3", "2"}));
    EXPECT_EQ(Ligne(g, 3), (std::vector<std::string>(6, "")));
    // EntreeLigne maps a data row to its referee's Numero; the header and the entry row have no
    // referee behind them.
    EXPECT_EQ(EntreeLigne(g, 2), rossi->Numero);
    EXPECT_EQ(ArbitreLigne(*Saison, g, 2), rossi);
    EXPECT_EQ(EntreeLigne(g, 3), AucuneEntree) << "the entry row";
    EXPECT_EQ(EntreeLigne(g, 0), AucuneEntree);
    // The header and first data row are white, the second data row 0xF8CD87, and the entry row
    // 0xCCFFFF.
    EXPECT_EQ(g.GetCouleurFond(0, 0), 0xFFFFFFu);
    EXPECT_EQ(g.GetCouleurFond(0, 1), 0xFFFFFFu);
    EXPECT_EQ(g.GetCouleurFond(0, 2), 0xF8CD87u);
    EXPECT_EQ(g.GetCouleurFond(3, 3), 0xCCFFFFu);
    // The surname column is aligned 0 and the matches column 1.
    EXPECT_EQ(g.GetAlignementH(0, 1), 0);
    EXPECT_EQ(g.GetAlignementH(2, 1), 1);
    EXPECT_EQ(HauteurGrille(g), 6 * 20);

    // All countries: header, the three added referees plus Paul Arbitre, and the entry row make
    // six.
    RemplitGrille(*Saison, TGenre::Arbitres, TousLesPays, g);
    EXPECT_EQ(g.GetRowCount(), 1 + 4 + 1);
    // No country: only Paul Arbitre, whose surname "Arbitre" sits between the header and the entry
    // row.
    RemplitGrille(*Saison, TGenre::Arbitres, SansPays, g);
    ASSERT_EQ(g.GetRowCount(), 3);
    EXPECT_EQ(g.GetTexte(0, 1), "Arbitre");

    // Column 0 starts sorted ascending; the next clicks give the fill order,
    // then descending, and the entry row stays last.
    RemplitGrille(*Saison, TGenre::Arbitres, 1, g);
    // State 2 is the ascending order set by the fill; after two clicks Rossi precedes Bianchi.
    EXPECT_EQ(g.GetEtatTri(0), 2);
    g.Trie(0);
    g.Trie(0);
    EXPECT_EQ(g.GetTexte(0, 1), "Rossi");
    EXPECT_EQ(g.GetTexte(0, 3), "");
}

TEST_F(ListesPersonnesTest, UnArbitreDesigneNePeutPasEtreSupprime)
{
    // Bianchi is the third official of a match; his recount is stale.
    TPersonnelStat* bianchi = Arbitre("Bianchi");
    // Naming Bianchi on a match does not recount, so TotalMatchs stays 0; ArbitreNomme still sees
    // him through the match itself, and SupprimeArbitre refuses on that basis, leaving him in the
    // list.
    Saison->GetChampionnat(1)->SetArbitre(2, 1, 3, bianchi->Numero);
    EXPECT_EQ(bianchi->TotalMatchs(), 0);
    EXPECT_TRUE(ArbitreNomme(*Saison, bianchi->Numero));
    EXPECT_FALSE(SupprimeArbitre(*Saison, bianchi));
    EXPECT_EQ(Arbitre("Bianchi"), bianchi);

    const int avant = Saison->Arbitres().Nombre();
    // Rossi officiates no match, so his deletion succeeds and the list shrinks by exactly one.
    EXPECT_TRUE(SupprimeArbitre(*Saison, Arbitre("Rossi")));
    EXPECT_EQ(Saison->Arbitres().Nombre(), avant - 1);
    EXPECT_EQ(Arbitre("Rossi"), nullptr);
}

TEST_F(ListesPersonnesTest, UnStadeSupprimeQuitteMatchsEtClubs)
{
    // Gerland is the season's only stadium, since one deletion leaves zero.
    TStade* gerland = Saison->Stades().Get(0);
    const uint16_t code = gerland->Code;
    // A second match at the same stadium checks that every match using it is cleared, not just the
    // first.
    Saison->GetChampionnat(1)->SetStadeMatch(2, 1, code); // a second match there
    SupprimeStade(*Saison, gerland);
    EXPECT_EQ(Saison->Stades().Nombre(), 0);

    testsupport::TempDir dossier;
    const std::string fichier = (dossier / "s.xmc").string();
    // Saving and reloading through the dispatcher checks that the cleared references persist: each
    // league match and the first club read back 65535, the value a referee without country also
    // gets.
    ASSERT_TRUE(TTraiteurFichier::SauveAvecEtat(fichier, *Saison, true, "", "", nullptr, {}, false));
    auto relue = testsupport::ChargeParDispatcheur(fichier);
    ASSERT_NE(relue, nullptr);
    const TDonneesChampionnat* ligue = relue->GetChampionnat(1);
    for (int j = 1; j <= ligue->GetNbJour(); ++j)
        for (int m = 0; m < ligue->GetJournee(j)->NbMatch(); ++m)
            EXPECT_EQ(ligue->GetJournee(j)->GetMatch(m)->GetStade(), 65535) << "day " << j << " match " << m;
    ASSERT_GT(relue->RensClubs().Nombre(), 0);
    EXPECT_EQ(relue->RensClubs().Get(0)->CodeStade, 65535);
}

TEST_F(ListesPersonnesTest, ArbitresSaisisDansLaGrille)
{
    TModeleGrille g;
    // Country 2 holds only Müller, so row 1 is his and row 2 is the entry row.
    RemplitGrille(*Saison, TGenre::Arbitres, 2, g); // Müller, then the entry row
    ASSERT_EQ(g.GetRowCount(), 3);
    // Typing into the entry row appends a fresh entry row and returns true; typing the first name
    // into the same row adds none and returns false.
    EXPECT_TRUE(TexteSaisi(g, 0, 2, "Schmidt"));
    EXPECT_EQ(g.GetRowCount(), 4) << "a new entry row";
    EXPECT_FALSE(TexteSaisi(g, 1, 2, "Karl"));
    EXPECT_EQ(g.GetCouleurFond(0, 3), 0xCCFFFFu);
    // Validation creates Schmidt in the shown country 2 and binds the row to his Numero, which is
    // why a second validation of that row changes nothing.
    const TResultatSaisie r = ValideLigne(*Saison, 2, g, 2);
    EXPECT_TRUE(r.Change);
    EXPECT_TRUE(r.Rafraichir);
    const TPersonnelStat* schmidt = Arbitre("Schmidt");
    ASSERT_NE(schmidt, nullptr);
    EXPECT_EQ(schmidt->Prenom, "Karl");
    EXPECT_EQ(schmidt->CodePays, 2);
    EXPECT_EQ(EntreeLigne(g, 2), schmidt->Numero);
    EXPECT_FALSE(ValideLigne(*Saison, 2, g, 2).Change) << "written once";

    // A surname alone, while all countries are shown: no country.
    RemplitGrille(*Saison, TGenre::Arbitres, TousLesPays, g);
    const int entree = g.GetRowCount() - 1;
    TexteSaisi(g, 0, entree, "Solo");
    EXPECT_TRUE(ValideLignes(*Saison, TousLesPays, g).Change);
    ASSERT_NE(Arbitre("Solo"), nullptr);
    EXPECT_EQ(Arbitre("Solo")->CodePays, 65535);

    // A first name alone creates nobody.
    const int avant = Saison->Arbitres().Nombre();
    RemplitGrille(*Saison, TGenre::Arbitres, 2, g);
    TexteSaisi(g, 1, g.GetRowCount() - 1, "Personne");
    EXPECT_FALSE(ValideLignes(*Saison, 2, g).Change);
    EXPECT_EQ(Saison->Arbitres().Nombre(), avant);
    EXPECT_EQ(Refus(g).size(), 1u) << "named, not dropped unsaid";

    // A referee's surname rubbed out: he keeps it, and his row shows it again.
    RemplitGrille(*Saison, TGenre::Arbitres, 2, g);
    TexteSaisi(g, 0, 1, "");
    EXPECT_TRUE(ValideLigne(*Saison, 2, g, 1).Rafraichir);
    // Restoring the stored surname is not treated as a refusal.
    EXPECT_TRUE(Refus(g).empty());

    // A renamed row renames its referee.
    RemplitGrille(*Saison, TGenre::Arbitres, 2, g);
    TexteSaisi(g, 0, 1, "Mueller");
    EXPECT_TRUE(ValideLigne(*Saison, 2, g, 1).Rafraichir);
    // After validation the old surname no longer matches any referee.
    EXPECT_NE(Arbitre("Mueller"), nullptr);
    EXPECT_EQ(Arbitre("Müller"), nullptr);
}

TEST_F(ListesPersonnesTest, MotsCles)
{
    const std::vector<std::string> couleurs{"#000080", "#C0C0C0", "#FFFFFF", "#F0E020", "#000000"};
    const std::string italie = TableHtml(*Saison, TGenre::Arbitres, "Italie", couleurs);
    TModeleGrille g;
    // The trailing false leaves out the entry row, so the table has no 0xCCFFFF colour and Rossi's
    // row closes it.
    RemplitGrille(*Saison, TGenre::Arbitres, 1, g, false);
    // TableHtml resolves "Italie" to code 1 and must produce exactly the HTML of a grid filled for
    // that code.
    EXPECT_EQ(italie, g.GetTableHtml(couleurs));
    EXPECT_NE(italie.find("Bianchi"), std::string::npos);
    EXPECT_NE(italie.find("Rossi"), std::string::npos);
    EXPECT_EQ(italie.find("Müller"), std::string::npos);
    EXPECT_LT(italie.find("Bianchi"), italie.find("Rossi"));
    EXPECT_EQ(italie.find("CCFFFF"), std::string::npos) << "no entry row";
    EXPECT_EQ(italie.find("<tr", italie.find("Rossi")), std::string::npos) << "Rossi's row is the last";

    const int pays = Saison->Pays().Nombre();
    // A name missing from the country list falls back to every referee, Müller and Paul Arbitre
    // included, without adding the name.
    const std::string tous = TableHtml(*Saison, TGenre::Arbitres, "Nowhere", couleurs);
    EXPECT_EQ(Saison->Pays().Nombre(), pays) << "an unknown name is not added";
    EXPECT_NE(tous.find("Müller"), std::string::npos);
    EXPECT_NE(tous.find("Arbitre"), std::string::npos);

    // Stadium tables carry the stadium's name and its figure 40000 for France.
    const std::string stades = TableHtml(*Saison, TGenre::Stades, "France", couleurs);
    EXPECT_NE(stades.find("Stade de Gerland"), std::string::npos);
    EXPECT_NE(stades.find("40000"), std::string::npos);
}

} // namespace
