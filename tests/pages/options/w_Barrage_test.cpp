// The play-off definition dialog, alone and from the season composer of the
// real main window.

#include "pages/options/w_Barrage.h"

#include "base/oTraducteur.h"
#include "controls/BoutonCoche.h"
#include "controls/ImageFond.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pages/options/w_CreationCoupe.h"
#include "pages/options/w_CreationSaison.h"
#include "presentation/ComposeurSaison.h"
#include "support/SaisonExemple.h"
#include "support_ui/FenetreSurArchive.h"
#include "support_ui/RenduPng.h"
#include "support_ui/VerifieDisposition.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Installs the French text file for each test and removes it afterwards.
class DialogueBarrage : public ::testing::Test {
protected:
    void SetUp() override { InstalleTraducteur(std::make_unique<TTraducteur>(AppDir() + "texte/Textefr.txt")); }
    void TearDown() override { InstalleTraducteur(nullptr); }
};

TEST_F(DialogueBarrage, LignesComptesEtValidation)
{
    Tf_Barrage f;
    // Each pair is a name and a code, and two pairs give two rows. In the default promotion mode
    // the second name is text 269, not "Ligue 2". The height grows by 26 per row: 2 × 26 + 218 =
    // 270.
    f.Nouveau({{"Ligue 1", (1 << 4) + 2}, {"Ligue 2", (2 << 4) + 3}});
    ASSERT_EQ(f.Repartitions.size(), 2u);
    EXPECT_EQ(f.Noms[1]->text().toStdString(), Traduit(269));
    EXPECT_EQ(f.height(), 26 * 2 + 218);
    EXPECT_EQ(f.Repartitions[0]->property("Tag").toInt(), 1 << 8);
    EXPECT_FALSE(f.e_nGroupe->isEnabled());

    // "3 - 5; 1" counts four places: 3, 4, 5 and 1. "2;0" in the second row is refused, so
    // validating leaves the result Aucun and that row's count shows text 115.
    f.Repartitions[0]->setText("3 - 5; 1");
    EXPECT_EQ(f.Comptes[0]->text().toStdString(), TraduitFmt(118, {4}));
    f.Repartitions[1]->setText("2;0");
    f.b_Valider->Click();
    EXPECT_EQ(f.ModalResult(), ResultatModal::Aucun);
    EXPECT_EQ(f.Comptes[1]->text().toStdString(), Traduit(115));

    // Relegation: the division below replaces the filler row.
    f.rc_Relegation->SetChecked(true);
    f.rc_PromotionClick();
    ASSERT_EQ(f.Repartitions.size(), 2u);
    EXPECT_EQ(f.Noms[1]->text().toStdString(), "Ligue 2");
    EXPECT_FALSE(f.Promotion());

    // Only the championship mode enables the group count. With 2 groups, the half-point option,
    // and valid places in both rows, validation gives Ok.
    f.rc_Championnat->SetChecked(true);
    f.rc_CoupeClick();
    EXPECT_TRUE(f.e_nGroupe->isEnabled());
    f.e_nGroupe->setValue(2);
    f.rc_MoitiePoint->SetChecked(true);
    f.Repartitions[0]->setText("1-2");
    f.Repartitions[1]->setText("17;18");
    testsupport::RendPng(f, "w_Barrage");
    f.b_Valider->Click();
    EXPECT_EQ(f.ModalResult(), ResultatModal::Ok);
    // The result keeps the group type and half-point choice. Division 1 has code 2 and two places,
    // from "17;18".
    auto b = f.PrendResultat();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->TypeGroupe, 2);
    EXPECT_EQ(b->MoitiePoint, 1);
    ASSERT_EQ(b->NbDivision(), 2);
    EXPECT_EQ(b->GetDivision(1)->Code, 2);
    EXPECT_EQ(b->GetDivision(1)->Places.size(), 2u);

    // Whole in both languages: the rounds and their units, each group of a play-off, a refused place.
    for (const char* langue : {"fr", "en"}) {
        InstalleTraducteur(std::make_unique<TTraducteur>(AppDir() + "texte/Texte" + langue + ".txt"));
        Tf_CreationCoupe tours;
        tours.e_nTour->setValue(7);
        tours.show();
        EXPECT_EQ(testsupport::VerifieDisposition(tours), std::vector<std::string>{}) << langue;
        Tf_Barrage g;
        // Every source division reports six teams, whatever its index. The "9" typed into the
        // first row is the refused place checked with b_Verification.
        g.NbEquipesSource = [](int) { return 6; };
        g.Nouveau({{"Play-off (2 groups) - 1", (32769 << 4) + (1 << 20) + 1}, {"Play-off (2 groups) - 2", 32769 << 4}});
        QTest::keyClicks(g.Repartitions[0], "9");
        g.b_Verification->Click();
        g.show();
        // The predicate picks out TFondCopie widgets and is passed to VerifieDisposition along
        // with the dialog.
        const auto fond = [](const QWidget& w, const QWidget&) {
            return qobject_cast<const TFondCopie*>(&w) != nullptr;
        };
        EXPECT_EQ(testsupport::VerifieDisposition(g, {fond}), std::vector<std::string>{}) << langue;
    }
}

// Two leagues of one section, with their description.
class ComposeurBarrageFenetre : public testsupport::FenetreSurArchive {
protected:
    // The archived season holds two divisions, built with the argument 6.
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override { return testsupport::CreeDeuxDivisions(6); }

    // Command 193 with the composer handled by `reponse`.
    void Composeur(std::function<void(Tf_CreationSaison&)> reponse)
    {
        // The handler is queued before the command so that it answers the composer when it opens.
        // A dynamic_cast to a reference throws if another dialog opens instead.
        Dialogues.Repond([reponse](QDialog& d) { reponse(dynamic_cast<Tf_CreationSaison&>(d)); });
        Fenetre->ExecuteCommande(193);
    }

    // Division i is the i-th child of the first section under the composer's root. at() throws if
    // either index is missing.
    static TNoeudComposeur* Division(Tf_CreationSaison& f, int i)
    {
        auto& section = *f.Composeur().Racine().Enfants.at(0);
        return section.Enfants.at(static_cast<size_t>(i)).get();
    }
};

TEST_F(ComposeurBarrageFenetre, UnBarrageDefiniDansLeComposeurRejointLaSaison)
{
    DemarreSurArchive();
    ASSERT_FALSE(HasFatalFailure());
    // Reset so that only the change made in this composer is counted.
    CompteurModification = 0;
    std::string nomNoeud;
    Composeur([&](Tf_CreationSaison& f) {
        // Not on a section, nor on a separator.
        f.Selectionne(&f.Composeur().Racine());
        EXPECT_FALSE(f.bc_Barrage->isVisible());
        f.Selectionne(Division(f, 1));
        EXPECT_TRUE(f.bc_Barrage->isVisible());
        Dialogues.Repond([](QDialog& d) {
            auto& b = dynamic_cast<Tf_Barrage&>(d);
            ASSERT_EQ(b.Repartitions.size(), 2u);
            EXPECT_EQ(b.Noms[0]->text().toStdString(), "Ligue 1");
            EXPECT_EQ(b.Noms[1]->text().toStdString(), "Ligue 2");
            // Places beyond the four teams of the first division are refused there.
            QTest::keyClicks(b.Repartitions[0], "3-9");
            b.b_Valider->Click();
            EXPECT_NE(b.ModalResult(), ResultatModal::Ok);
            EXPECT_EQ(b.Comptes[0]->text().toStdString(), TraduitFmt(3855, {9, 4}));
            b.Repartitions[0]->selectAll();
            QTest::keyClicks(b.Repartitions[0], "3-4");
            b.Repartitions[1]->setText("1;2");
            b.b_Valider->Click();
        });
        f.bc_BarrageClick();
        // Its name typed in place, Enter ends the name and leaves the composer open.
        auto* nom = f.tv_Saison->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(nom, nullptr);
        nom->end(false);
        QTest::keyClicks(nom, " bas");
        QTest::keyClick(nom, Qt::Key_Return);
        // After the dialog, position 1 of the section holds the play-off node. Its name is text
        // 263, then text 266 in brackets, then " bas".
        TNoeudComposeur* barrage = Division(f, 1);
        ASSERT_TRUE(barrage->EstBarrage());
        nomNoeud = barrage->Texte;
        EXPECT_EQ(nomNoeud, Traduit(263) + " (" + Traduit(266) + ") bas");
        f.b_ValiderClick();
    });
    // Validating the composer adds one play-off with code 1 and two divisions to the season. Its
    // description row for code 1 has the raw text "#32769#" followed by the node name.
    TSaison* s = Fenetre->GetSaison();
    ASSERT_EQ(s->NbBarrage(), 1);
    EXPECT_EQ(s->GetBarrage(0)->Code, 1);
    ASSERT_EQ(s->GetBarrage(0)->NbDivision(), 2);
    EXPECT_EQ(s->GetBarrage(0)->GetDivision(0)->Code, 1);
    std::string nom;
    const int ligne = s->GetTexteDescCode(1, nom);
    ASSERT_GE(ligne, 0);
    EXPECT_EQ(s->GetDescBrut(ligne).Texte, "#32769#" + nomNoeud);
    EXPECT_EQ(CompteurModification, 1);

    // Saved and opened again, the play-off is still there, in the composer too.
    Fenetre->ExecuteCommande(7);
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
    s = Fenetre->GetSaison();
    ASSERT_EQ(s->NbBarrage(), 1);
    EXPECT_GE(s->GetTexteDescCode(1, nom), 0);
    EXPECT_EQ(Fenetre->GetTitresChampionnats().size(), 2u);

    // Edited and the composer cancelled: the definition is as it was.
    auto edite = [&](bool valide) {
        Composeur([&](Tf_CreationSaison& f) {
            TNoeudComposeur* barrage = Division(f, 1);
            ASSERT_TRUE(barrage->EstBarrage());
            EXPECT_EQ(barrage->Texte, nomNoeud);
            f.Selectionne(barrage);
            Dialogues.Repond([](QDialog& d) {
                auto& b = dynamic_cast<Tf_Barrage&>(d);
                EXPECT_FALSE(b.rc_Promotion->isEnabled());
                ASSERT_EQ(b.Repartitions.size(), 2u);
                EXPECT_EQ(b.Repartitions[0]->text().toStdString(), "3-4;");
                EXPECT_EQ(b.Noms[1]->text().toStdString(), "Ligue 2");
                b.Repartitions[0]->setText("");
                b.b_Valider->Click();
            });
            f.tv_SaisonDblClick();
            if (valide)
                f.b_ValiderClick();
            else
                f.b_Annuler->Click();
        });
    };
    CompteurModification = 0;
    // Cancelling keeps the first division's single place entry and counts no modification.
    edite(false);
    s = Fenetre->GetSaison();
    ASSERT_EQ(s->NbBarrage(), 1);
    EXPECT_EQ(s->GetBarrage(0)->GetDivision(0)->Places.size(), 1u);
    EXPECT_EQ(CompteurModification, 0);
    // Validating empties the first division's places, keeps the second division's two, and counts
    // one modification.
    edite(true);
    ASSERT_EQ(s->NbBarrage(), 1);
    EXPECT_TRUE(s->GetBarrage(0)->GetDivision(0)->Places.empty());
    EXPECT_EQ(s->GetBarrage(0)->GetDivision(1)->Places.size(), 2u);
    EXPECT_EQ(CompteurModification, 1);
}

} // namespace
