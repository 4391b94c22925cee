/*
 * Round-trip tests for the championship XML format: Ecrit saves a TDonneesChampionnat into a
 * string and Lit reads one back, and most tests check that write, read and write again give the
 * same bytes. Crlf turns the hand-written samples into the CR LF text the writer emits, so loaded
 * values and exact output can both be compared. A FakeSaison supplies the players, teams, stadiums
 * and referee limit that the loaders and labels consult. Further tests cover older or short
 * documents, limits that make a load fail, rugby and basketball variants, and damaged input that
 * must not crash.
 */
#include <gtest/gtest.h>

#include "FakeSaison.h"
#include "base/ioXml.h"
#include "base/oTraducteur.h"
#include "model/Championnat.h"

namespace {
// Saves c as one XML document and returns the text. The writer lives in its own block so it is
// destroyed before flux is returned, and anything it emits on destruction is in the result.
std::string Ecrit(const TDonneesChampionnat& c)
{
    std::string flux;
    {
        TXmlMemoryStreamWriter xml(flux, false);
        c.SaveToXml(xml);
    }
    return flux;
}

// Reads a "Championnat" element into c; false when the reader refused it.
bool Lit(TDonneesChampionnat& c, const std::string& texte)
{
    // The first node must open a Championnat element; otherwise the function returns false without
    // calling LoadFromXml, so c is left untouched.
    TXmlStreamReader xml(texte);
    if (xml.LitNoeud() != XML_OUVRANT || xml.GetNom() != "Championnat")
        return false;
    return c.LoadFromXml(xml);
}

// Replaces each '\n' with "\r\n" and copies every other character. A text that already held "\r\n"
// would come out with "\r\r\n", so the samples are written with bare newlines only.
std::string Crlf(const std::string& lignes)
{
    std::string s;
    for (char ch : lignes)
        s += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return s;
}

// A football league written by hand with every child the element may hold.
const char* const LigueComplete = R"(<Championnat>
  <CodeChamp>3</CodeChamp>
  <Type TypeChamp="1" TypeNational="1">
  </Type>
  <NbEquipe>4</NbEquipe>
  <NbJour>2</NbJour>
  <NbMatch>2</NbMatch>
  <Conversion>10-11-12-13</Conversion>
  <Options>
    <Option>1</Option>
    <Option>0</Option>
    <Option>5</Option>
    <Option>3</Option>
    <Option>3</Option>
    <Option>1</Option>
    <Option>0</Option>
    <Option>1</Option>
    <Option>107</Option>
    <Option>8</Option>
    <Option>2</Option>
    <Option>1</Option>
    <Option>3</Option>
    <Option>0</Option>
    <Option>0</Option>
    <Option>0</Option>
    <Option>4</Option>
    <Option>2</Option>
    <Option>2</Option>
    <BonusBut>4</BonusBut>
    <PointBonusBut>1</PointBonusBut>
    <BonusEcart>7</BonusEcart>
    <PetiteFinale>0</PetiteFinale>
  </Options>
  <GroupeEquipe NomGroupe="Poule #1#A#2#">
    <Equipe>10</Equipe>
    <Equipe>12</Equipe>
  </GroupeEquipe>
  <OptionsArbitre>
    <Option>1</Option>
    <Option>1</Option>
    <Option>6</Option>
    <Option>6</Option>
    <Option>50</Option>
  </OptionsArbitre>
  <NbJournee>2</NbJournee>
  <Division>1001</Division>
  <CodePerso>0</CodePerso>
  <OrdreClassement>adc</OrdreClassement>
  <Journee Numero="1" Date="4/8/2007">
    <Match>
      <e1>10</e1>
      <e2>11</e2>
      <s1>2</s1>
      <s2>1</s2>
      <Affluence>35000</Affluence>
      <Comment>Match #1#tendu#2#</Comment>
      <NoteMatch>7</NoteMatch>
      <Arbitre>-1</Arbitre>
      <NoteArbitre>0</NoteArbitre>
      <Arbitre>4</Arbitre>
      <NoteArbitre>6</NoteArbitre>
      <Stade>0</Stade>
      <DateMatch>5/8/2007</DateMatch>
      <Buteur Equipe="1">
        <Joueur>1</Joueur>
        <Minute>268</Minute>
      </Buteur>
      <Buteur Equipe="1">
        <Joueur>2</Joueur>
        <Minute>80</Minute>
      </Buteur>
      <Buteur Equipe="2">
        <Joueur>5</Joueur>
        <Minute>51</Minute>
      </Buteur>
      <Averti Equipe="2">
        <Joueur>5</Joueur>
        <Minute>30</Minute>
      </Averti>
      <Exclus Equipe="1">
        <Joueur>2</Joueur>
        <Minute>30</Minute>
      </Exclus>
      <Passeur Equipe="1">
        <Joueur>3</Joueur>
        <Minute>12</Minute>
      </Passeur>
      <Compo Equipe="1">
        <Tit ID="1" Note="6">
        </Tit>
        <Tit ID="2">
        </Tit>
        <Rempl ID="3" IdRemp="1">
          <Note>5</Note>
          <Minute>60</Minute>
        </Rempl>
        <Capitaine>2</Capitaine>
      </Compo>
    </Match>
    <Match>
      <e1>12</e1>
      <e2>13</e2>
      <NoteMatch>0</NoteMatch>
      <DateMatch>4/8/2007</DateMatch>
    </Match>
  </Journee>
  <Journee Numero="2">
  </Journee>
  <Penalite>
    <e1>13</e1>
    <e2>0</e2>
    <s1>2</s1>
    <s2>0</s2>
    <Journee>0</Journee>
    <Type>3</Type>
  </Penalite>
  <Penalite>
    <e1>12</e1>
    <e2>13</e2>
    <s1>3</s1>
    <s2>0</s2>
    <Journee>1</Journee>
    <Type>1</Type>
  </Penalite>
</Championnat>
)";

// Players 1, 2 and 3 belong to team 10 and player 5 to team 11, matching the Buteur, Averti and
// Compo entries of the sample. The four team names give the match label checked below.
void Peuple(FakeSaison& saison)
{
    saison.AjouteJoueur(1, "Martin", "Paul", 10);
    saison.AjouteJoueur(2, "Durand", "Luc", 10);
    saison.AjouteJoueur(3, "Petit", "Jean", 10);
    saison.AjouteJoueur(5, "Roux", "Marc", 11);
    saison.AjouteStade("Beaujoire");
    saison.Equipes = {{10, "Nantes"}, {11, "Brest"}, {12, "Lens"}, {13, "Metz"}};
}
} // namespace

// The sample must load, each child must land in the expected field, and saving must reproduce the
// CR LF input byte for byte, including the empty Type and Tit element pairs and the two-space
// indentation.
TEST(ChampionnatXml, HandWrittenLeagueLoadsAndRewritesTheSameBytes)
{
    FakeSaison saison;
    Peuple(saison);
    TDonneesChampionnatFootball c(&saison);
    const std::string texte = Crlf(LigueComplete);
    ASSERT_TRUE(Lit(c, texte));

    EXPECT_EQ(c.CodeChamp, 3);
    // Both attributes of the Type element are set to 1, so Genre is expected to hold both flags.
    EXPECT_EQ(c.Genre, TDonneesChampionnat::TypeChamp | TDonneesChampionnat::TypeNational);
    EXPECT_EQ(c.GetNbEquipe(), 4);
    EXPECT_EQ(c.GetEquipe(3), 13);
    EXPECT_EQ(c.GetNbJour(), 2);
    EXPECT_EQ(c.GetOption(8), 107);
    EXPECT_EQ(c.BonusEcart, 7);
    EXPECT_EQ(c.GetOptionArbitre(4), 50);
    ASSERT_EQ(c.NbGroupe(), 1);
    EXPECT_EQ(c.GetGroupe(0)->NomGroupe, "Poule <A>");
    EXPECT_EQ(c.GetCode(), 1001);
    EXPECT_EQ(c.OrdreClassement, "adc");
    EXPECT_EQ(c.NbJournee, 2);
    // Day 1 holds a scored match and day 2 is empty, so one played day is expected.
    EXPECT_EQ(c.JourneeJouee, 1);

    EXPECT_EQ(c.GetDateJournee(1), EncodeDateMatch(4, 8, 2007));
    const TInfoComp* m = c.GetMatch(1, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetLibelle(saison), "Nantes - Brest : 2 - 1");
    EXPECT_EQ(m->GetAffluence(), 35000);
    EXPECT_EQ(m->GetComment(), "Match <tendu>");
    EXPECT_EQ(m->GetNoteMatch(), 7);
    // The first Arbitre element holds -1, and that slot is expected to stay -1 rather than shift
    // the second referee into it.
    EXPECT_EQ(m->GetArbitre(1), -1);
    EXPECT_EQ(m->GetArbitre(2), 4);
    EXPECT_EQ(m->GetNoteArbitreN(2), 6);
    EXPECT_EQ(m->GetStade(), 0);
    EXPECT_EQ(m->GetDate(), EncodeDateMatch(5, 8, 2007));
    ASSERT_EQ(c.GetButeursJournee(1)->Nombre(), 3);
    // The first scorer's Minute is 268, which equals 0x100 | 12, and the test expects the event
    // word to be that value.
    EXPECT_EQ(c.GetButeursJournee(1)->Get(0)->GetMot(), 0x100 | 12);
    // The third scorer has Equipe="2", and its team is expected to be 11, the e2 side of the
    // match.
    EXPECT_EQ(c.GetButeursJournee(1)->Get(2)->GetEquipe(), 11);
    ASSERT_EQ(c.GetCartonsJournee(1)->Nombre(), 2);
    // The second card comes from the Exclus element at minute 30, and its word is expected as 30
    // with 0x80 added.
    EXPECT_EQ(c.GetCartonsJournee(1)->Get(1)->GetMot(), 0x80 + 30);
    EXPECT_EQ(c.GetPasseursJournee(1)->Get(0)->GetJoueur(), 3);
    EXPECT_EQ(m->GetCompo(10, 1), 1);
    EXPECT_EQ(m->GetCompo(10, 12), 1);
    EXPECT_EQ(m->GetCompo(10, 13), 3);
    EXPECT_EQ(m->GetCompo(10, 18), 60); // minute of substitution 1
    EXPECT_EQ(m->GetCompo(10, 20), 0xFF00);
    EXPECT_EQ(m->GetCompo(10, 21), 2);
    EXPECT_EQ(m->GetNoteJoueur(10, 1), 6);
    // Player 2's Tit element has no Note attribute, and his note is expected as 255.
    EXPECT_EQ(m->GetNoteJoueur(10, 2), 255);
    EXPECT_EQ(m->GetNoteJoueur(10, 12), 5);
    EXPECT_EQ(m->GetNoteJoueur(10, 15), 1);
    // The second match of day 1 has no s1 or s2 element, so its first score is expected as 65535.
    EXPECT_EQ(c.GetMatch(1, 2)->GetScore(0), 65535);
    ASSERT_EQ(c.GetPenalites().Nombre(), 2);
    EXPECT_EQ(c.GetPenalites().Get(0)->Type, 3);
    EXPECT_EQ(c.GetPenalites().Get(1)->Equipe2, 13);

    const std::string ecrit = Ecrit(c);
    // Exact equality with the input shows the writer emits CR LF line ends; this is why the sample
    // goes through Crlf before loading.
    EXPECT_EQ(ecrit, texte);
    TDonneesChampionnatFootball relu(&saison);
    ASSERT_TRUE(Lit(relu, ecrit));
    EXPECT_EQ(Ecrit(relu), ecrit);
}

// Builds a two-team cup in memory, saves it and reads it back. The reread copy must report the
// same qualified side, shoot-out score, rounds and following match, and must save to the same
// text.
TEST(ChampionnatXml, QualifiedSideAndShootOutSurviveARoundTrip)
{
    FakeSaison saison;
    TDonneesChampionnatFootball c(&saison, 0, TDonneesChampionnat::TypeCoupe | TDonneesChampionnat::TypeNational);
    c.AjouteEquipe(10);
    c.AjouteEquipe(11);
    c.CreeToursCoupe({{1, 1, 2}});
    c.AjouteMatchSuiv(2, 65535, 11);
    c.AjouteMatch(2, 10, 11, -1, 1, 1);
    c.SetQualifie(2, 10, 11, 1);
    c.AjoutePenaltys(2, 10, 11, 3, 4);
    const std::string texte = Ecrit(c);
    // The saved text must carry a Qualifie element with the value 2.
    EXPECT_NE(texte.find("<Qualifie>2</Qualifie>"), std::string::npos);

    TDonneesChampionnatFootball relu(&saison);
    ASSERT_TRUE(Lit(relu, texte));
    EXPECT_TRUE(relu.EstCoupe());
    EXPECT_EQ(relu.GetQualifie(2, 10, 11), 1);
    EXPECT_EQ(relu.GetValeurMatch(2, 4), 1);
    ASSERT_NE(relu.CherchePenaltys(2, 10, 11), nullptr);
    EXPECT_EQ(relu.CherchePenaltys(2, 10, 11)->But2, 4);
    ASSERT_EQ(relu.GetNbTourCoupe(), 2);
    EXPECT_EQ(relu.GetTourCoupe(1)->TypeMatch, 0x82u);
    EXPECT_EQ(relu.GetMatchSuiv(1), 11);
    EXPECT_EQ(Ecrit(relu), texte);
}

// An older document with a ToursCoupe block, an empty Type element, only 17 options and an empty
// ranking order must still load.
TEST(ChampionnatXml, OlderCupRoundsAndShortOptions)
{
    FakeSaison saison;
    TDonneesChampionnatFootball c(&saison);
    const std::string texte = Crlf(R"(<Championnat>
  <Type>
  </Type>
  <ToursCoupe>
    <TourCoupe>
      <nTour>1</nTour>
      <TypeMatch>66</TypeMatch>
      <NbMatch>4</NbMatch>
    </TourCoupe>
    <TourCoupe>
      <nTour>1</nTour>
      <TypeMatch>194</TypeMatch>
      <NbMatch>4</NbMatch>
    </TourCoupe>
    <TourCoupe>
      <nTour>0</nTour>
      <TypeMatch>1</TypeMatch>
    </TourCoupe>
  </ToursCoupe>
  <Options>
    <Option>1</Option>
    <Option>0</Option>
    <Option>5</Option>
    <Option>3</Option>
    <Option>3</Option>
    <Option>1</Option>
    <Option>0</Option>
    <Option>1</Option>
    <Option>107</Option>
    <Option>8</Option>
    <Option>2</Option>
    <Option>1</Option>
    <Option>3</Option>
    <Option>0</Option>
    <Option>0</Option>
    <Option>0</Option>
    <Option>9</Option>
  </Options>
  <OrdreClassement></OrdreClassement>
</Championnat>
)");
    // Option 17 is set to 77 before the load. It is expected back as 2, so a short Options list
    // does not keep values that were already there.
    c.SetOption(17, 77);
    ASSERT_TRUE(Lit(c, texte));
    EXPECT_EQ(c.Genre, 5); // neither attribute: a national league
    ASSERT_EQ(c.GetNbTourCoupe(), 2);
    // Of the three TourCoupe entries only two are expected, and the first keeps 66, which is 0x42.
    EXPECT_EQ(c.GetTourCoupe(0)->TypeMatch, 0x42u);
    // The second entry was written as 194, which is 0xC2, yet it is expected as 0x82.
    EXPECT_EQ(c.GetTourCoupe(1)->TypeMatch, 0x82u);
    EXPECT_EQ(c.GetOption(16), 9);
    EXPECT_EQ(c.GetOption(17), 2);
    EXPECT_EQ(c.GetOption(18), 2);
    // An empty OrdreClassement element is expected to give "ac".
    EXPECT_EQ(c.OrdreClassement, "ac");
}

TEST(ChampionnatXml, RefereeSlotsKeepTheirPlaces)
{
    FakeSaison saison;
    // The limit of 50 lets both referees, 40 and 45, survive the first reread.
    saison.MaxIdArbitre = 50;
    TDonneesChampionnatFootball c(&saison);
    c.AjouteEquipe(1);
    c.AjouteEquipe(2);
    c.SetNbJour(1);
    c.AjouteMatch(1, 1, 2, -1, 0, 0);
    c.SetArbitre(1, 1, 2, 40);
    c.SetNoteArbitre(1, 1, 2, 7);
    c.SetArbitre(1, 1, 3, 45);
    std::string texte = Ecrit(c);
    TDonneesChampionnatFootball relu(&saison);
    ASSERT_TRUE(Lit(relu, texte));
    // Slot 1 was never set and must read back as -1 while slots 2 and 3 keep their referees.
    EXPECT_EQ(relu.GetArbitre(1, 1, 1), -1);
    EXPECT_EQ(relu.GetArbitre(1, 1, 2), 40);
    EXPECT_EQ(relu.GetNoteArbitre(1, 1, 2), 7);
    EXPECT_EQ(relu.GetArbitre(1, 1, 3), 45);
    EXPECT_EQ(Ecrit(relu), texte);

    // A referee the registry does not hold is dropped; the next keeps its slot.
    saison.MaxIdArbitre = 42;
    TDonneesChampionnatFootball borne(&saison);
    ASSERT_TRUE(Lit(borne, texte));
    EXPECT_EQ(borne.GetArbitre(1, 1, 2), 40);
    EXPECT_EQ(borne.GetArbitre(1, 1, 3), -1);
}

// A match with both scores at 65535 must write no Buteur even though a scorer event was added for
// its day. Day 3 has no match and must still keep its date.
TEST(ChampionnatXml, UnplayedMatchesWriteNoEventsAndEmptyDaysKeepTheirDate)
{
    FakeSaison saison;
    TDonneesChampionnatFootball c(&saison);
    c.AjouteEquipe(1);
    c.AjouteEquipe(2);
    c.SetNbJour(3);
    c.AjouteMatch(1, 1, 2, -1, 65535, 65535);
    c.GetButeursJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(9, 1, 10));
    c.SetDateJournee(3, EncodeDateMatch(9, 12, 2026));
    const std::string texte = Ecrit(c);
    EXPECT_EQ(texte.find("Buteur"), std::string::npos);
    TDonneesChampionnatFootball relu(&saison);
    ASSERT_TRUE(Lit(relu, texte));
    EXPECT_EQ(relu.GetDateJournee(3), EncodeDateMatch(9, 12, 2026));
    EXPECT_EQ(relu.GetMatch(1, 1)->GetScore(0), 65535);
    // The only match has no score, so no day is counted as played after the reread.
    EXPECT_EQ(relu.JourneeJouee, 0);
}

// What the reader cannot give back is not kept either: the blanks before a
// comment, a CR LF inside it, a dated day's match without the day's date.
// Written, read and written again, the document stays the same.
TEST(ChampionnatXml, CommentsAndMatchesAddedLaterReadBackAsTheyAreKept)
{
    FakeSaison saison;
    TDonneesChampionnatFootball c(&saison);
    c.AjouteEquipe(1);
    c.AjouteEquipe(2);
    c.SetNbJour(2);
    c.SetDateJournee(2, EncodeDateMatch(9, 12, 2026));
    // The second score is 300, and the reread expects GetValeurMatch(1, 4) to give it back.
    c.AjouteMatch(1, 1, 2, -1, 3, 300);
    c.AjouteMatch(2, 2, 1, -1, 65535, 65535);
    // Day 2 was dated before its match was added, so the match takes the day's date.
    EXPECT_EQ(c.GetMatch(2, 1)->GetDate(), EncodeDateMatch(9, 12, 2026));
    EXPECT_EQ(c.GetMatch(1, 1)->GetDate(), 0u) << "an undated day adds undated matches";
    // The stored comment is expected with the leading blanks and CR LF removed, the inner CR LF
    // turned into one space, and the bare newline and trailing blanks kept.
    c.SetCommentaireMatch(1, 1, 2, " \t\r\n  Match <tendu>\r\nà revoir\n  ");
    EXPECT_EQ(c.GetCommentaireMatch(1, 1, 2), "Match <tendu> à revoir\n  ");
    // A comment made only of blanks is expected to be stored as an empty string.
    c.SetCommentaireMatch(2, 2, 1, "   ");
    EXPECT_EQ(c.GetCommentaireMatch(2, 2, 1), "");

    const std::string texte = Ecrit(c);
    TDonneesChampionnatFootball relu(&saison);
    ASSERT_TRUE(Lit(relu, texte));
    EXPECT_EQ(relu.GetCommentaireMatch(1, 1, 2), c.GetCommentaireMatch(1, 1, 2));
    EXPECT_EQ(relu.GetMatch(2, 1)->GetDate(), c.GetMatch(2, 1)->GetDate());
    EXPECT_EQ(relu.GetValeurMatch(1, 4), 300);
    EXPECT_EQ(Ecrit(relu), texte);
}

// A match date that cannot be read leaves the match on its day's date at the
// first reading already, where a save and the next reading would put it.
TEST(ChampionnatXml, AnUnreadableMatchDateGivesTheDaysDate)
{
    FakeSaison saison;
    TDonneesChampionnatFootball c(&saison);
    c.AjouteEquipe(1);
    c.AjouteEquipe(2);
    c.SetNbJour(1);
    c.SetDateJournee(1, EncodeDateMatch(4, 8, 2007));
    c.AjouteMatch(1, 1, 2, -1, 65535, 65535);
    // Moves the match away from its day's date, so the saved text carries a DateMatch element of
    // its own.
    c.DeplaceMatchDate(1, 1, EncodeDateMatch(15, 8, 2007));
    const std::string texte = Ecrit(c);
    ASSERT_NE(texte.find("<DateMatch>15/8/2007</DateMatch>"), std::string::npos);

    // Each variant replaces the valid date with text that is not a full day/month/year. Each must
    // still load, fall back to the day's date 4/8/2007, and save stably across a second read.
    for (const char* date : {"15 août", "abc/8/2007", "0/8/2007", "15/8", "15/8/20x7", ""}) {
        std::string abime = texte;
        // The count of 9 is the length of "15/8/2007", so exactly that date is replaced.
        abime.replace(abime.find("15/8/2007"), 9, date);
        TDonneesChampionnatFootball relu(&saison);
        ASSERT_TRUE(Lit(relu, abime)) << date;
        EXPECT_EQ(relu.GetMatch(1, 1)->GetDate(), EncodeDateMatch(4, 8, 2007)) << date;
        TDonneesChampionnatFootball encore(&saison);
        ASSERT_TRUE(Lit(encore, Ecrit(relu))) << date;
        EXPECT_EQ(Ecrit(encore), Ecrit(relu)) << date;
    }
    // Blanks around the figures are read as the writer's own dates are.
    std::string blancs = texte;
    // Blanks around the slashes and after the year are accepted, and the match keeps 15/8/2007.
    blancs.replace(blancs.find("15/8/2007"), 9, "15 / 8 / 2007 ");
    TDonneesChampionnatFootball relu(&saison);
    ASSERT_TRUE(Lit(relu, blancs));
    EXPECT_EQ(relu.GetMatch(1, 1)->GetDate(), EncodeDateMatch(15, 8, 2007));
}

// Each bad count or day number must make LoadFromXml return false. Even then the number of days
// must not exceed MaxJours.
TEST(ChampionnatXml, ImpossibleCountsFailTheLoad)
{
    FakeSaison saison;
    for (const char* mauvais : {"<NbJour>2000000</NbJour>", "<NbJour>-1</NbJour>", "<NbEquipe>300</NbEquipe>",
                                "<Journee Numero=\"5000000\">\r\n</Journee>", "<NbMatch>999</NbMatch>"}) {
        TDonneesChampionnatFootball c(&saison);
        EXPECT_FALSE(Lit(c, std::string("<Championnat>\r\n") + mauvais + "\r\n</Championnat>\r\n")) << mauvais;
        EXPECT_LE(c.GetNbJour(), TDonneesChampionnat::MaxJours);
    }
    // Cut short: what was read stays, nothing crashes.
    TDonneesChampionnatFootball c(&saison);
    std::string texte = Crlf(LigueComplete);
    // The first half of the sample stops inside an element. The read is still expected to succeed,
    // keeping what it had read.
    EXPECT_TRUE(Lit(c, texte.substr(0, texte.size() / 2)));
}

// A rugby day with one 13-point match is checked by ControleJournee, then saved and reread with
// its try, conversion, penalty and drop lists.
TEST(ChampionnatXml, RugbyDayCheckAndRoundTrip)
{
    FakeSaison saison;
    TDonneesChampionnatRugby c(&saison);
    c.AjouteEquipe(1);
    c.AjouteEquipe(2);
    c.SetNbMatch(1);
    c.SetNbJour(1);
    c.AjouteMatch(1, 1, 2, -1, 13, 0);
    c.GetButeursJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(4, 1, 10)); // try
    c.GetTransfosJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(5, 1, 11));
    c.GetPenalitesJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(5, 1, 30));
    c.GetPenalitesJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(5, 1, 70));
    int nombre = 0;
    // The check fills nombre with 1 for the single match. Entries 1 and 2 of the returned vector
    // are expected as 1 while the events add up to the score.
    std::vector<uint8_t> f = c.ControleJournee(1, nombre);
    EXPECT_EQ(nombre, 1);
    EXPECT_EQ(f[1], 1); // 5 + 2 + 3 + 3
    EXPECT_EQ(f[2], 1);
    // With a drop added, the events no longer add up to 13, and both entries go from 1 to 0.
    c.GetDropsJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(6, 1, 0));
    f = c.ControleJournee(1, nombre);
    EXPECT_EQ(f[1], 0);
    EXPECT_EQ(f[2], 0);

    const std::string texte = Ecrit(c);
    TDonneesChampionnatRugby relu(&saison);
    ASSERT_TRUE(Lit(relu, texte));
    EXPECT_EQ(relu.GetPenalitesJournee(1)->Nombre(), 2);
    EXPECT_EQ(relu.GetDropsJournee(1)->Nombre(), 1);
    EXPECT_EQ(relu.GetTransfosJournee(1)->Get(0)->GetMot(), 11);
    EXPECT_EQ(Ecrit(relu), texte);
    // Replaces player 5 with player 8 in the reread copy, and the second penalty event, which was
    // player 5's, must then name player 8.
    relu.ConvertitJoueurs({{5, 8}});
    EXPECT_EQ(relu.GetPenalitesJournee(1)->Get(1)->GetJoueur(), 8);
}

TEST(ChampionnatXml, BasketBoxScoresChecksAndRoundTrip)
{
    // The check messages compared below are French text, so a translator is installed from the
    // French text file and removed at the end of the test.
    InstalleTraducteur(std::make_unique<TTraducteur>("texte/Textefr.txt"));
    FakeSaison saison;
    saison.Equipes = {{1, "Asvel"}, {2, "Pau"}};
    saison.AjouteJoueur(7, "Parker", "Tony", 1);
    TDonneesChampionnatBasket c(&saison);
    c.AjouteEquipe(1);
    c.AjouteEquipe(2);
    c.SetNbMatch(1);
    c.SetNbJour(1);
    c.AjouteMatch(1, 1, 2, -1, 12, 0);
    c.SetAffluence(1, 1, 4000);
    c.SetScorePeriode(1, 1, 0, 1, 12);
    // Adds one event for player 7 on side 1 to stat list k, with v as its word. Shot stats pack
    // the made count in the high byte and the attempts in the low byte.
    auto stat = [&](int k, uint16_t v) { c.GetStatJournee(1, k)->Ajoute(std::make_unique<TDonneesEvt>(7, 1, v)); };
    stat(1, 12);           // points
    stat(2, (5 << 8) | 9); // 2-point shots: 5 of 9
    stat(4, (2 << 8) | 2); // free throws: 2 of 2
    stat(5, (3 << 8) | 4); // rebounds
    stat(11, 1);           // fouls drawn
    c.SetOptionSaisie(3, 0);
    c.SetValeurEval(12, -2);
    int nombre = 0;
    // With consistent stats and a non-zero attendance, the check reports no problem and counts one
    // match.
    EXPECT_TRUE(c.VerifieJournee(1, nombre).empty());
    EXPECT_EQ(nombre, 1);
    TListeStatTir tir(&saison);
    tir.Calcule(1, c, 1, 2);
    ASSERT_EQ(tir.Nombre(), 1);
    // Valeurs[2] and Valeurs[3] come from the two bytes of (5 << 8) | 9: 5 made and 9 attempted.
    EXPECT_EQ(tir.Get(0)->Valeurs[2], 5);
    EXPECT_EQ(tir.Get(0)->Valeurs[3], 9);
    EXPECT_EQ(tir.Get(0)->Valeurs[15], 1);
    // 2*5 - 1*4 + 1*2 + 1*3 + 1*4
    EXPECT_EQ(c.Evaluation(*tir.Get(0)), 15);

    const std::string texte = Ecrit(c);
    // The writer prints the packed two-point value as made/attempted, and the basketball format
    // writes no Buteur element.
    EXPECT_NE(texte.find("<Tir2Pts>5/9</Tir2Pts>"), std::string::npos);
    EXPECT_EQ(texte.find("<Buteur"), std::string::npos);
    TDonneesChampionnatBasket relu(&saison);
    ASSERT_TRUE(Lit(relu, texte));
    EXPECT_EQ(relu.GetStatJournee(1, 2)->Get(0)->GetMot(), (5 << 8) | 9);
    EXPECT_EQ(relu.GetStatJournee(1, 0)->Nombre(), 0); // a value of 0 adds no event
    EXPECT_EQ(relu.GetScorePeriode(1, 1, 0, 1), 12);
    // No period score was set for team 2, so it reads back as -1.
    EXPECT_EQ(relu.GetScorePeriode(1, 2, 0, 1), -1);
    EXPECT_EQ(relu.GetOptionSaisie(3), 0);
    // Only option 3 was changed; option 4 is expected as 1 and options 0 and 12 as 0 after the
    // reread.
    EXPECT_EQ(relu.GetOptionSaisie(4), 1);
    EXPECT_EQ(relu.GetOptionSaisie(0), 0);
    EXPECT_EQ(relu.GetOptionSaisie(12), 0);
    EXPECT_EQ(relu.GetValeurEval(12), -2);
    EXPECT_EQ(Ecrit(relu), texte);

    // Points that do not add up, more made than attempted, a wrong team total.
    c.GetStatJournee(1, 1)->Get(0)->SetMot(14);
    // Sets 3 made free throws out of 2 attempted.
    c.GetStatJournee(1, 4)->Get(0)->SetMot((3 << 8) | 2);
    c.SetAffluence(1, 1, 0);
    const auto problemes = c.VerifieJournee(1, nombre);
    // Four problems are expected. The first is the empty attendance message with the match label,
    // the second names the player, and the fourth names team Asvel.
    ASSERT_EQ(problemes.size(), 4u);
    EXPECT_EQ(problemes[0], "Asvel - Pau : Affluence non renseignée");
    EXPECT_NE(problemes[1].find("Parker Tony"), std::string::npos);
    EXPECT_NE(problemes[3].find("Asvel"), std::string::npos);

    // Once this penalty entry is added to the day's list, the check reports nothing and counts no
    // match.
    c.GetPenalites().AjouteMatch(1, 2, 20, 0, 1);
    EXPECT_TRUE(c.VerifieJournee(1, nombre).empty());
    EXPECT_EQ(nombre, 0);
    InstalleTraducteur(nullptr);
}

TEST(ChampionnatXml, LineUpSlotsKeepTheirPlacesAndTheThirdMinuteSitsUnderTheEnteredFlag)
{
    FakeSaison saison;
    for (int id = 1; id <= 6; ++id)
        saison.AjouteJoueur(id, "J" + std::to_string(id), "", 1);
    TDonneesChampionnatFootball c(&saison);
    c.AjouteEquipe(1);
    c.AjouteEquipe(2);
    c.SetNbJour(1);
    c.AjouteMatch(1, 1, 2, -1, 0, 0);
    // Slot 7 alone, an empty first pair, a third player off with nobody on: every slot keeps its place.
    c.SetCompoMatch(1, 0, 7, 4);
    for (int k = 2; k <= 3; ++k) {
        c.SetCompoMatch(1, 0, 10 + 2 * k, static_cast<uint16_t>(k));
        c.SetCompoMatch(1, 0, 11 + 2 * k, static_cast<uint16_t>(3 + k));
        c.SetCompoMatch(1, 0, 17 + k, static_cast<uint16_t>(60 + k));
    }
    c.SetCompoMatch(1, 0, 17, 0);
    c.SetCompoMatch(1, 0, 20, 0xFF00 | 63);
    TDonneesChampionnatFootball relu(&saison);
    ASSERT_TRUE(Lit(relu, Ecrit(c)));
    // Every slot from 1 to 20 must read back unchanged, so no empty slot lets a later one move up.
    for (int mot = 1; mot <= 20; ++mot)
        EXPECT_EQ(relu.GetCompoMatch(1, 0, mot), c.GetCompoMatch(1, 0, mot)) << mot;
    EXPECT_TRUE(relu.CompoSaisie(1, 0));
    // Only side 0 was given a line-up, so side 1 must not report one.
    EXPECT_FALSE(relu.CompoSaisie(1, 1));
}

// For every seventh length, a cut-off copy is read by a basketball championship. A copy with one
// character replaced is read and then written by a football one. The test only requires that none
// of these calls crash.
TEST(ChampionnatXml, DamagedDocumentsNeverCrash)
{
    FakeSaison saison;
    Peuple(saison);
    const std::string texte = Crlf(LigueComplete);
    for (std::size_t n = 0; n < texte.size(); n += 7) {
        TDonneesChampionnatBasket c(&saison); // reads the football children too, through its own hooks
        Lit(c, texte.substr(0, n));
        TDonneesChampionnatFootball f(&saison);
        std::string abime = texte;
        // Character n is replaced by one of six characters chosen by n % 6. n is always below the
        // text size, so the index is in range.
        abime[n] = "<>/\"9-"[n % 6];
        Lit(f, abime);
        Ecrit(f);
    }
}
