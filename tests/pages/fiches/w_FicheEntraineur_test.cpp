/*
 * Tests the coach card dialog with scripted replies: the fixture installs the French texts, builds
 * the sample season and takes its first coach, Dupont. Each test queues with Dialogues.Repond a
 * reply that fills the card's fields and clicks a button, then runs AfficheFicheEntraineur and
 * checks its result and what changed on the coach and in the season's list of former clubs. The
 * year-of-birth key filter e_AgeKeyPress is called directly, and the last test goes through the
 * registered page service with OuvreFicheEntraineur and its change flag.
 */
#include "pages/fiches/w_FicheEntraineur.h"

#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "controls/ImageFond.h"
#include "model/ClubStade.h"
#include "model/Personnels.h"
#include "pagebase/DefType.h"
#include "support/MessagesScriptes.h"
#include "support/SaisonExemple.h"
#include "support_ui/DialoguesScriptes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using testsupport::TDialoguesScriptes;

class FicheEntraineurTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalleTraducteur(std::make_unique<TTraducteur>(AppDir() + "texte/Textefr.txt"));
        Saison = testsupport::CreeSaisonComplete();
        // The cast gives null if entry 0 is not a TEntraineur; the tests rely on it being Dupont.
        Dupont = dynamic_cast<TEntraineur*>(Saison->Entraineurs().Get(0));
    }
    void TearDown() override { InstalleTraducteur(nullptr); }

    // Opens the card on the coach, types the year of birth and validates.
    bool ValideAge(const std::string& texte)
    {
        // A refused year leaves the dialog's result at 0, so the reply clicks Cancel to end it;
        // ValideAge then returns false and the coach keeps his old age.
        Dialogues.Repond([texte](QDialog& d) {
            auto& f = static_cast<Tf_FicheEntraineur&>(d);
            f.e_Age->setText(QString::fromStdString(texte));
            f.b_Valider->Click();
            if (f.result() == 0)
                f.b_Annuler->Click();
        });
        // Passed through a copy because the call takes the pointer by reference and may point it
        // at another coach, as the merge test shows.
        TEntraineur* e = Dupont;
        return AfficheFicheEntraineur(*Saison, e);
    }

    std::unique_ptr<TSaisonFootball> Saison;
    TEntraineur* Dupont = nullptr;
    TDialoguesScriptes Dialogues;
    testsupport::TMessagesScriptes Messages;
};

TEST_F(FicheEntraineurTest, ShowsTheCoachAndCancelChangesNothing)
{
    std::vector<std::string> champs;
    Dialogues.Repond([&](QDialog& d) {
        auto& f = static_cast<Tf_FicheEntraineur&>(d);
        champs = {f.windowTitle().toStdString(),    f.e_Nom->text().toStdString(),
                  f.e_Prenom->text().toStdString(), f.cb_Pays->currentText().toStdString(),
                  f.e_Age->text().toStdString(),    f.cb_ClubPrec->currentText().toStdString(),
                  f.Label3->text().toStdString()};
        f.e_Nom->setText("Durand");
        f.b_Annuler->Click();
    });
    TEntraineur* e = Dupont;
    EXPECT_FALSE(AfficheFicheEntraineur(*Saison, e));
    EXPECT_EQ(champs, (std::vector<std::string>{
                          TraduitFmt(83, {std::string("Jean"), std::string("Dupont"), std::string("Lyon")}), "Dupont",
                          "Jean", "", "1960", "Autre & Cie", Traduit(789)}));
    EXPECT_EQ(Dupont->Nom, "Dupont");
}

TEST_F(FicheEntraineurTest, TheYearOfBirthIsKeptFrom1900)
{
    EXPECT_TRUE(ValideAge("1962"));
    // The year is kept as year minus 1900: 1962 gives 62 and 2001 gives 101; a two-digit "62" is
    // refused here, and the unknown text stores 0.
    EXPECT_EQ(Dupont->Age, 62);
    EXPECT_FALSE(ValideAge("62"));
    EXPECT_EQ(Dupont->Age, 62);
    EXPECT_TRUE(ValideAge(Traduit(84)));
    EXPECT_EQ(Dupont->Age, 0);
    EXPECT_TRUE(ValideAge("2001"));
    EXPECT_EQ(Dupont->Age, 101);
    EXPECT_TRUE(Messages.Messages.empty());
    // A year that a byte cannot hold is refused rather than wrapped.
    EXPECT_FALSE(ValideAge("2300"));
    EXPECT_FALSE(ValideAge("700"));
    EXPECT_EQ(Dupont->Age, 101);
    ASSERT_EQ(Messages.Messages.size(), 2u);
    EXPECT_EQ(Messages.Messages[0].Texte, TraduitFmt(3837, {"2300"}));
}

TEST_F(FicheEntraineurTest, TheYearOfBirthAcceptsDigitsAndTheUnknownKey)
{
    const std::string inconnu = Traduit(84);
    std::string texte = inconnu;
    // With the unknown text in the field, a digit clears it and is accepted; a letter is refused
    // and leaves "19"; backspace passes; "i" is refused as a key but turns the text into the
    // unknown marker.
    EXPECT_TRUE(e_AgeKeyPress(texte, U'1'));
    EXPECT_EQ(texte, "");
    texte = "19";
    EXPECT_FALSE(e_AgeKeyPress(texte, U'a'));
    EXPECT_EQ(texte, "19");
    EXPECT_TRUE(e_AgeKeyPress(texte, U'\b'));
    EXPECT_FALSE(e_AgeKeyPress(texte, U'i'));
    EXPECT_EQ(texte, inconnu);
}

TEST_F(FicheEntraineurTest, OkWritesTheChangedFieldsAndAddsANewFormerClub)
{
    Dialogues.Repond([](QDialog& d) {
        auto& f = static_cast<Tf_FicheEntraineur&>(d);
        f.cb_Pays->setEditText("Italie");
        f.cb_ClubPrec->setEditText("Nouveau Club");
        f.b_Valider->Click();
    });
    TEntraineur* e = Dupont;
    EXPECT_TRUE(AfficheFicheEntraineur(*Saison, e));
    EXPECT_EQ(e, Dupont);
    // "Italie" is country 1; the typed former club is appended as index 2, raising the count from
    // 2 to 3, while untouched fields such as the age 60 stay as they were.
    EXPECT_EQ(Dupont->CodePays, 1);
    ASSERT_EQ(Saison->NbClubPrec(), 3);
    EXPECT_EQ(Dupont->ClubPrec, 2);
    EXPECT_EQ(Saison->GetClubPrec(2), "Nouveau Club");
    EXPECT_EQ(Dupont->Age, 60);
    EXPECT_EQ(Dupont->Nom, "Dupont");
    EXPECT_EQ(Dupont->ClubActuel, 0);
}

TEST_F(FicheEntraineurTest, ANewCoachIsAddedOnlyOnOk)
{
    std::string titre, age;
    Dialogues.Repond([&](QDialog& d) {
        auto& f = static_cast<Tf_FicheEntraineur&>(d);
        titre = f.windowTitle().toStdString();
        age = f.e_Age->text().toStdString();
        f.e_Nom->setText("Blanc");
        f.b_Annuler->Click();
    });
    // A null pointer asks for a new coach; Cancel creates neither the coach nor a former club.
    TEntraineur* e = nullptr;
    EXPECT_FALSE(AfficheFicheEntraineur(*Saison, e));
    EXPECT_EQ(titre, Traduit(345));
    EXPECT_EQ(age, Traduit(84));
    EXPECT_EQ(Saison->Entraineurs().Nombre(), 1);
    EXPECT_EQ(Saison->NbClubPrec(), 2);

    Dialogues.Repond([](QDialog& d) {
        auto& f = static_cast<Tf_FicheEntraineur&>(d);
        f.e_Nom->setText("Blanc");
        f.e_Prenom->setText("Laurent");
        f.b_Valider->Click();
    });
    EXPECT_TRUE(AfficheFicheEntraineur(*Saison, e));
    ASSERT_NE(e, nullptr);
    // After OK the pointer names the new coach: number 2, age 0 from the unknown year, and 65535
    // as former club since none was typed.
    EXPECT_EQ(Saison->Entraineurs().Get(0), e);
    EXPECT_EQ(e->Numero, 2);
    EXPECT_EQ(e->Age, 0);
    EXPECT_EQ(e->ClubPrec, 65535);
    EXPECT_EQ(Saison->NbClubPrec(), 2);
}

TEST_F(FicheEntraineurTest, ACoachRenamedAfterAnotherMergesAndTheClubFollows)
{
    // A second coach is added so that renaming Dupont with his exact names triggers the merge: one
    // coach is left, the pointer moves to Zidane, and club 0's coach number follows him.
    Saison->Entraineurs().Ajoute(std::make_unique<TEntraineur>("Zidane", "Zinedine", 72, -1));
    const int zidane = Saison->Entraineurs().Get(1)->Numero;
    Dialogues.Repond([](QDialog& d) {
        auto& f = static_cast<Tf_FicheEntraineur&>(d);
        f.e_Nom->setText("Zidane");
        f.e_Prenom->setText("Zinedine");
        f.b_Valider->Click();
    });
    TEntraineur* e = Dupont;
    EXPECT_TRUE(AfficheFicheEntraineur(*Saison, e));
    ASSERT_EQ(Saison->Entraineurs().Nombre(), 1);
    EXPECT_EQ(e->Numero, zidane);
    EXPECT_EQ(Saison->RensClubs().ChercheEquipe(0)->NumeroEntraineur, zidane);
}

} // namespace

TEST_F(FicheEntraineurTest, ANewCoachWithoutSurnameIsNotCreated)
{
    Dialogues.Repond([](QDialog& d) {
        auto& f = static_cast<Tf_FicheEntraineur&>(d);
        f.cb_Pays->setEditText("France");
        f.b_Valider->Click();
    });
    // The card is reached through the registered page service here; it is unregistered right after
    // the call so later tests do not find it.
    EnregistrePagesFicheEntraineur();
    TEntraineur* e = nullptr;
    bool change = true;
    EXPECT_TRUE(OuvreFicheEntraineur(*Saison, e, &change));
    EnregistreFicheEntraineur(nullptr);
    // OK was clicked, so the call returns true, but without a surname no coach is created and
    // nothing is reported as changed.
    EXPECT_FALSE(change);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(Saison->Entraineurs().Nombre(), 1);
    EXPECT_EQ(Saison->NbClubPrec(), 2);
}
