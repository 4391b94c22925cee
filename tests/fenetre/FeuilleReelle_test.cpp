// Rashford's goal at 50' on the World Cup's Wales 0-3 England sheet, in a real
// window of 800 x 600 where the focus, the selection and the window's state
// are the window system's: its minute typed over once selected and saved by
// Ctrl+S with the caret left in its box, then its kind chosen through the
// tag's own menu, shown whole on the tag, kept through a minimise and a
// restore, and saved; retyped 135, refused and typed over at once. On the
// way, the scorers' and the assists' lists of tags hold their rows without a
// sideways bar.

#include "controls/EditionFond.h"
#include "fenetre/FenetreReelle.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pages/saisie/uCadreExt.h"
#include "pages/saisie/w_Buteurs.h"
#include "pages/saisie/w_Passeurs.h"
#include "support/SaisonExemple.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fenetretest;

class FeuilleReelle : public FenetreReelle {
protected:
    // A double-click, Ctrl+A or Shift+Tab select the minute's text, and what
    // is typed next replaces it; a click alone leaves the caret at the end.
    void RetapeLaMinute(TEditRond& minute)
    {
        QWidget* fenetre = minute.window();
        QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {}, minute.mapTo(fenetre, minute.rect().center()));
        ASSERT_TRUE(Attend([&] { return minute.hasFocus(); }));
        EXPECT_TRUE(minute.TexteSelectionne()) << "double-click";
        Tape("51");
        EXPECT_EQ(minute.Text(), "51");

        Clique(minute);
        EXPECT_FALSE(minute.TexteSelectionne()) << "a click leaves the caret at the end";
        Touche(Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(minute.TexteSelectionne()) << "Ctrl+A";
        Tape("52");
        EXPECT_EQ(minute.Text(), "52");

        // Out by Tab and back by Shift+Tab; the caret is left in the box.
        Touche(Qt::Key_Tab);
        ASSERT_TRUE(Attend([&] { return !minute.hasFocus(); }));
        Touche(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(Attend([&] { return minute.hasFocus(); }));
        EXPECT_TRUE(minute.TexteSelectionne()) << "Shift+Tab";
        Tape("49");
        EXPECT_EQ(minute.Text(), "49");
    }

    // Each row in sight across its list, no list scrolled sideways.
    void ListesSansBarreEnTravers(Tf_InfoMatchCadre& page)
    {
        QApplication::processEvents();
        const QList<TFondScroll*> listes = page.findChildren<TFondScroll*>();
        ASSERT_FALSE(listes.empty());
        for (TFondScroll* liste : listes)
            EXPECT_FALSE(liste->MyScrollh()->isVisible()) << liste->objectName().toStdString();
        for (int l = 1; l <= listes.size(); ++l) {
            const TCarton* tag = page.Carton(l, 0);
            if (tag == nullptr)
                continue;
            const QWidget* rangee = tag->parentWidget();
            const QWidget* vue = rangee->parentWidget()->parentWidget();
            const QRect dansVue(rangee->mapTo(vue, QPoint(0, 0)), rangee->size());
            EXPECT_LE(dansVue.right(), vue->rect().right()) << "list " << l << "'s rows are cut";
        }
    }
};

TEST_F(FeuilleReelle, LaMinuteEtLeGenreDUnButSontEnregistresEtChaqueListeTientSesRangees)
{
    OuvreCoupeEn800x600();
    ASSERT_FALSE(HasFatalFailure());
    testsupport::TOuMatch ou;
    auto* page = OuvreFeuille("Pays de Galles", "Angleterre", &ou);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->c_EqExterieur->Text(), "Angleterre");
    TCarton* tag = page->Carton(2, 0);
    TEditRond* minute = page->Minute(2, 0);
    ASSERT_NE(tag, nullptr);
    ASSERT_NE(minute, nullptr);
    ASSERT_NE(tag->Text().find("Rashford"), std::string::npos) << tag->Text();
    ASSERT_EQ(minute->Text(), "50");
    ASSERT_TRUE(minute->isVisible());
    const int rashford = tag->Numero();
    {
        SCOPED_TRACE("scorers");
        ListesSansBarreEnTravers(*page);
    }
    // Rashford's goal as the file holds it: its minute and kind, 0 when absent.
    const auto dansLeFichier = [&] {
        const std::unique_ptr<TSaison> lue =
            TTraiteurFichier::ChargeAvecEtat(Fenetre->FichierCourant, Fenetre->GetAppDir() + "Dll/", FichierIni(), {});
        EXPECT_NE(lue, nullptr);
        const TListeDonnees* buts = lue ? lue->GetChampionnat(ou.Championnat)->GetButeursJournee(ou.Jour) : nullptr;
        for (int i = 0; buts != nullptr && i < buts->Nombre(); ++i)
            if (buts->Get(i)->GetJoueur() == rashford)
                return static_cast<int>(buts->Get(i)->GetMot());
        return 0;
    };

    // Ctrl+S with the caret left in the minute's box: the save takes it.
    RetapeLaMinute(*minute);
    ASSERT_FALSE(HasFatalFailure());
    Enregistre();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(dansLeFichier(), 49);

    // Right click on the tag, "Penalty" in its menu.
    QTest::mouseClick(Fenetre->windowHandle(), Qt::RightButton, {}, tag->mapTo(Fenetre.get(), tag->rect().center()));
    ASSERT_TRUE(Attend([page] { return page->pm_TypeBut->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page->pm_TypeBut, Delai));
    CliqueArticle(*page->pm_TypeBut, page->mi_Penalty);
    ASSERT_TRUE(Attend([&] { return page->Carton(2, 0)->Text() == "Rashford (pen)"; })) << page->Carton(2, 0)->Text();
    // Too narrow for the whole of it, the tag draws it smaller, then shortens
    // the name and keeps the kind.
    const QString montre = page->Carton(2, 0)->TexteAffiche();
    EXPECT_TRUE(montre.startsWith(QStringLiteral("Rash")) && montre.endsWith(QStringLiteral(" (pen)")))
        << montre.toStdString() << ": the tag hides the goal's kind";
    EXPECT_EQ(page->Carton(2, 0)->toolTip().toStdString(), "Rashford (pen)");
    EXPECT_FALSE(EtatDocument().empty()) << "the season shows changed at once";

    Fenetre->showMinimized();
    ASSERT_TRUE(Attend([this] { return Fenetre->isMinimized(); })) << "not minimised: nothing to restore";
    Fenetre->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Fenetre.get(), Delai));
    Active();
    EXPECT_EQ(page->Carton(2, 0)->Text(), "Rashford (pen)");

    Enregistre();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(dansLeFichier(), Evt::Penalty | 49) << "Rashford's goal at 49' saved as a penalty";

    // 135 typed over it is refused; once answered, the keys typed next replace it.
    minute = page->Minute(2, 0);
    Surveilles.Traite([](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Return); });
    QTest::mouseDClick(Fenetre->windowHandle(), Qt::LeftButton, {},
                       minute->mapTo(Fenetre.get(), minute->rect().center()));
    Tape("135");
    AttendFinDesModaux();
    ASSERT_TRUE(minute->hasFocus());
    Tape("48");
    EXPECT_EQ(minute->Text(), "48");
    Enregistre();
    ASSERT_FALSE(HasFatalFailure());

    auto* passeurs = OuvrePage<Tf_Passeurs>(Commande::Passeurs);
    ASSERT_NE(passeurs, nullptr);
    ASSERT_TRUE(Attend([passeurs] { return passeurs->Carton(2, 0) != nullptr; }));
    {
        SCOPED_TRACE("assists");
        ListesSansBarreEnTravers(*passeurs);
    }
    // The close box asks nothing: a question would keep the window open.
    Ferme();
}

} // namespace
