// The championship options dialog through the real main window.

#include "pages/options/w_Options.h"

#include "base/oTraducteur.h"
#include "controls/BoutonCoche.h"
#include "controls/ColorStringGrid.h"
#include "controls/ImageFond.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "model/infocomp.h"
#include "pages/vues/w_Classement.h"
#include "presentation/ModeleGrille.h"
#include "presentation/OptionsChampionnat.h"
#include "support/SaisonExemple.h"
#include "support_ui/FenetreSurArchive.h"
#include "support_ui/RenduPng.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Fixture whose season is the one SaisonArchivee builds; DemarreSurArchive opens it in the real
// main window, so each test drives the dialog through the window's commands rather than alone.
class OptionsFenetre : public testsupport::FenetreSurArchive {
protected:
    // The four-team league with its first day played: Arles and Caen won.
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override
    {
        auto s = testsupport::CreeLigueQuatreEquipes();
        TDonneesChampionnat* c = s->GetChampionnat(1);
        c->AjouteMatch(1, 0, 1, 0, 3, 1);
        c->AjouteMatch(1, 2, 3, 1, 2, 0);
        // Marks day 1 as played so the standings count it; the leader then reads 3 points, which
        // the first test lowers to 2.
        c->JourneeJouee = 1;
        return s;
    }

    // Reads column 2 of the first data row of the standings grid. When the current page is not a
    // Tf_ClassementEx it returns "no page", so a failed EXPECT_EQ shows that text instead of
    // dereferencing null.
    std::string PointsPremier()
    {
        auto* page = dynamic_cast<Tf_ClassementEx*>(Fenetre->GetPageCourante());
        return page ? page->sg_Classement->GetTexte(2, 1) : std::string("no page");
    }
};

TEST_F(OptionsFenetre, DeuxPointsParVictoireSeVoientAuClassement)
{
    DemarreSurArchive();
    ASSERT_FALSE(HasFatalFailure());
    // Command 40 makes the standings page current, which PointsPremier needs.
    Fenetre->ExecuteCommande(40);
    EXPECT_EQ(PointsPremier(), "3");
    // Zeroed so that the later count of 1 can only come from validating the dialog.
    CompteurModification = 0;

    // The handler runs when command 176 opens its modal dialog, so every check inside it sees the
    // form as the user would.
    Dialogues.Repond([](QDialog& d) {
        auto& f = dynamic_cast<Tf_Option&>(d);
        EXPECT_EQ(f.PageControl->count(), 6);
        EXPECT_EQ(f.Edit1->value(), 3);
        EXPECT_TRUE(f.FondPoint->isVisibleTo(&f));
        EXPECT_FALSE(f.cc_PetiteFinale->isVisibleTo(&f));
        EXPECT_EQ(f.ComboBox1->count(), 5);
        EXPECT_EQ(f.Edit12->text().toStdString(), "ac");
        EXPECT_EQ(f.clb_Classement->count(), TOptionsChampionnat::NbCriteres);
        testsupport::RendPng(f, "w_Options");
        f.PageControl->setCurrentIndex(4);
        testsupport::RendPng(f, "w_Options_criteres");
        // The wheel over a box never clicked must leave its value alone, so scrolling over the
        // form cannot change a setting.
        testsupport::TourneMolette(*f.Edit1);
        EXPECT_EQ(f.Edit1->value(), 3) << "a wheel over a box not entered";
        // The box a clicked tab hands the focus to was not entered.
        ASSERT_TRUE(testsupport::MontreActive(f));
        QTabBar& onglets = *f.PageControl->tabBar();
        // Reads the value of whatever has the focus: currentIndex for a combo box, the value
        // property for any other box, and an invalid QVariant when nothing has the focus, which
        // the ASSERT below catches.
        const auto valeur = [] {
            QWidget* w = QApplication::focusWidget();
            return w ? w->property(qobject_cast<QComboBox*>(w) ? "currentIndex" : "value") : QVariant();
        };
        // For tabs 1 and 3, Edit1 on tab 0 is clicked first so the focus is inside the form. The
        // tab switch then hands the focus to a box of the new tab, one never clicked, so the wheel
        // must not change it.
        for (const int onglet : {1, 3}) {
            QTest::mouseClick(&onglets, Qt::LeftButton, {}, onglets.tabRect(0).center());
            QTest::mouseClick(f.Edit1, Qt::LeftButton);
            QTest::mouseClick(&onglets, Qt::LeftButton, {}, onglets.tabRect(onglet).center());
            const QVariant avant = valeur();
            ASSERT_TRUE(avant.isValid()) << onglet;
            testsupport::TourneMolette(*QApplication::focusWidget());
            EXPECT_EQ(valeur(), avant) << onglet;
        }
        // A click enters the box a tab switch gave the focus to.
        QTest::mouseClick(&onglets, Qt::LeftButton, {}, onglets.tabRect(0).center());
        const QVariant avant = valeur();
        // A click on the focused box enters it; from then on the wheel changes its value, as the
        // NE check shows.
        QTest::mouseClick(QApplication::focusWidget(), Qt::LeftButton);
        testsupport::TourneMolette(*QApplication::focusWidget());
        EXPECT_NE(valeur(), avant);
        // The value is put back so the only change validated below is the points per win.
        QApplication::focusWidget()->setProperty("value", avant);
        f.PageControl->setCurrentIndex(0);
        f.Edit1->setValue(2);
        // Points per win set to 2 and validated; this click closes the form and lets command 176
        // return.
        f.b_Valider->Click();
    });
    Fenetre->ExecuteCommande(176);
    // Option 4 of the current championship holds what Edit1 held, and the leader drops from 3 to 2
    // points for the same single win.
    EXPECT_EQ(Fenetre->GetSaison()->GetChampCourant()->GetOption(4), 2);
    EXPECT_EQ(CompteurModification, 1);
    EXPECT_EQ(PointsPremier(), "2");

    // Cancel after changes: nothing of them stays.
    CompteurModification = 0;
    // Each change touches a different tab: the points, the ranking order, and a new group holding
    // team row 1. The cancel must drop all of them.
    Dialogues.Repond([](QDialog& d) {
        auto& f = dynamic_cast<Tf_Option&>(d);
        f.Edit1->setValue(5);
        f.Edit12->setText("gda");
        f.bc_AjouterClick();
        f.lb_Equipe->setCurrentRow(1);
        f.Button1Click();
        // The team is in the new group before the cancel, so the checks below prove the cancel
        // undid a real change.
        EXPECT_EQ(f.tv_Groupe->topLevelItem(0)->childCount(), 1);
        f.PageControl->setCurrentIndex(2);
        testsupport::RendPng(f, "w_Options_groupes");
        f.b_Annuler->Click();
    });
    Fenetre->ExecuteCommande(176);
    const TDonneesChampionnat* c = Fenetre->GetSaison()->GetChampCourant();
    // The values are those left by the validation above, with no group and no modification
    // counted.
    EXPECT_EQ(c->GetOption(4), 2);
    EXPECT_EQ(c->OrdreClassement, "ac");
    EXPECT_EQ(c->NbGroupe(), 0);
    EXPECT_EQ(CompteurModification, 0);
}

// Enter ends a new group's name, not the form; a team goes into a group once; fewer days name the
// fixtures they would delete.
TEST_F(OptionsFenetre, CeQuiEstTapeEstGardeOuRefuseAvecUnMot)
{
    DemarreSurArchive();
    ASSERT_FALSE(HasFatalFailure());
    // Every question the form asks is answered No; the fewer-days question then keeps the
    // fixtures.
    Messages.ReponseParDefaut = ReponseMessage::Non;
    Dialogues.Repond([](QDialog& d) {
        auto& f = dynamic_cast<Tf_Option&>(d);
        f.bc_Ajouter->Click();
        // bc_Ajouter opens an inline name editor inside the tree's viewport; the test finds it
        // there and types the name as a user would.
        auto* nom = f.tv_Groupe->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(nom, nullptr);
        nom->selectAll();
        QTest::keyClicks(nom, "Poule A");
        // Return ends the name edit; a result of 0 shows that it did not also accept the form.
        QTest::keyClick(nom, Qt::Key_Return);
        EXPECT_EQ(f.result(), 0) << "the form stays open";
        f.lb_Equipe->setCurrentRow(1);
        f.Button1->Click();
        // The second click puts the same team in the same group again and is refused with message
        // 3852, which names the team and the group.
        f.Button1->Click();
        f.Edit10->selectAll();
        // One day where the season has two: the form names the fixtures that would go (message
        // 3850) and asks, and the scripted No keeps them.
        QTest::keyClicks(f.Edit10, "1");
        f.b_Valider->Click();
    });
    Fenetre->ExecuteCommande(176);
    // Exactly two messages: the duplicate team, then the fixtures question.
    ASSERT_EQ(Messages.Messages.size(), 2u);
    EXPECT_EQ(Messages.Messages[0].Texte, TraduitFmt(3852, {"Brest", "Poule A"}));
    EXPECT_EQ(Messages.Messages[1].Texte, TraduitFmt(3850, {1, 2, 2, 2}));
    Fenetre->ExecuteCommande(7);
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
    const TDonneesChampionnat* c = Fenetre->GetSaison()->GetChampCourant();
    EXPECT_EQ(c->GetNbJour(), 2) << "No keeps the fixtures";
    ASSERT_EQ(c->NbGroupe(), 1);
    // The group's name followed by its team count reads "Poule A1", because the second click added
    // nothing.
    EXPECT_EQ(c->GetGroupe(0)->NomGroupe + std::to_string(c->GetGroupe(0)->NbEquipe()), "Poule A1");
}

// Types into a box as the user does: a click into it, its text selected, the keys.
void Tape(QWidget* boite, const char* texte)
{
    // When the box is a spin box, its text lives in a child QLineEdit; clicking that child puts
    // the caret where a user's click would.
    QLineEdit* edit = boite->findChild<QLineEdit*>();
    QTest::mouseClick(edit ? edit : boite, Qt::LeftButton);
    // Ctrl+A selects the whole text so the typed keys replace it rather than add to it.
    QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(boite, texte);
}

// What the form cannot keep is named at OK, the user back on its box, and what he types then is kept. A cup's
// days and matches per day follow its rounds: their boxes take no typing.
TEST_F(OptionsFenetre, UneValeurImpossibleEstRefuseeSurSaBoite)
{
    DemarreSurArchive();
    ASSERT_FALSE(HasFatalFailure());
    // A cup with custom code 7 is added, so typing 7 into e_CodePerso collides with a code already
    // in use and is refused with message 3962.
    auto autre = Fenetre->GetSaison()->CreeChampionnat(TDonneesChampionnat::TypeCoupe);
    autre->CodePerso = 7;
    Fenetre->GetSaison()->AjouteChampionnat(std::move(autre));
    // Each case is the text typed, the refusal expected at OK, and the correction typed
    // afterwards; case i uses box i and page i of the arrays below.
    const std::tuple<const char*, std::string, const char*> cas[] = {
        {"99", TraduitFmt(3985, {Traduit(873), 99, 4}), "2"},
        {"99", TraduitFmt(3986, {Traduit(827), 99, 9}), "1"},
        {"cNorth", TraduitFmt(3987, {Traduit(1213), "cNorth", "N"}), "ca"},
        {"7", TraduitFmt(3962, {7, Fenetre->GetSaison()->GetNomCompletChamp(0)}), "8"}};
    for (size_t i = 0; i < std::size(cas); ++i) {
        Messages.Messages.clear();
        Dialogues.Repond([&](QDialog& d) {
            auto& f = dynamic_cast<Tf_Option&>(d);
            const auto& [tape, refus, corrige] = cas[i];
            QWidget* boite = std::array<QWidget*, 4>{f.Edit8, f.Edit5, f.Edit12, f.e_CodePerso}[i];
            f.PageControl->setCurrentWidget(std::array{f.ts_General, f.ts_General, f.ts_Criteres, f.ts_Avance}[i]);
            Tape(boite, tape);
            // The form is left on tab 2 before OK, so the check below shows that the refusal
            // brings the user back to the box's own page.
            f.PageControl->setCurrentIndex(2);
            f.b_Valider->Click();
            EXPECT_EQ(Messages.Messages.empty() ? "" : Messages.Messages.back().Texte, refus);
            // The form stays open, with the focus on the box or on its inner line edit.
            EXPECT_TRUE(f.result() == 0 && (boite == f.focusWidget() || boite->isAncestorOf(f.focusWidget())));
            Tape(boite, corrige);
            f.b_Valider->Click();
        });
        Fenetre->ExecuteCommande(176);
    }
    Fenetre->ExecuteCommande(7);
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
    TDonneesChampionnat* c = Fenetre->GetSaison()->GetChampCourant();
    // Both corrections are checked at once: option 14 at 2 and option 3 at 1 give 2 + 1 × 10 = 12.
    EXPECT_EQ(c->GetOption(14) + c->GetOption(3) * 10, 12) << "play-off places 2, relegated 1";
    EXPECT_EQ(c->OrdreClassement, "ca");

    // The current championship becomes a national cup; the boxes for its days and matches per day
    // then refuse typed values.
    c->Genre = TDonneesChampionnat::TypeCoupe | TDonneesChampionnat::TypeNational;
    Dialogues.Repond([](QDialog& d) {
        auto& f = dynamic_cast<Tf_Option&>(d);
        for (QSpinBox* boite : {f.Edit9, f.Edit10}) {
            // Typing 3 into either box leaves a value other than 3.
            Tape(boite, "3");
            EXPECT_NE(boite->value(), 3);
        }
    });
    Fenetre->ExecuteCommande(176);
}

} // namespace
