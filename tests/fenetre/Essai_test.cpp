// The World Cup's match sheets in a real window of 800 x 600, read as the
// user reads them: a goal's kind shows whole on its tag, and every list of
// tags holds its rows without a sideways bar.

#include "fenetre/FenetreReelle.h"

#include "pages/saisie/w_Buteurs.h"
#include "pages/saisie/w_Passeurs.h"
#include "support/SaisonExemple.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fenetretest;

class FeuillesEn800x600 : public FenetreReelle {
protected:
    // The World Cup at 800 x 600, Wales - England the match its sheets show.
    void OuvreGallesAngleterre()
    {
        OuvreCoupeEn800x600();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(testsupport::MontreMatch(*Fenetre->GetSaison(), "Pays de Galles", "Angleterre").Jour, 0);
    }

    // Right click on the tag, then the entry of its kind menu.
    void ChoisitGenre(Tf_InfoMatchCadre& page, TCarton& tag, QAction* genre)
    {
        QTest::mouseClick(Fenetre->windowHandle(), Qt::RightButton, {}, tag.mapTo(Fenetre.get(), tag.rect().center()));
        ASSERT_TRUE(Attend([&page] { return page.pm_TypeBut->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.pm_TypeBut, Delai));
        CliqueArticle(*page.pm_TypeBut, genre);
    }
};

TEST_F(FeuillesEn800x600, UnButSurPenaltyLeDitEnEntierSurSonEtiquette)
{
    OuvreGallesAngleterre();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(CliqueNoeud(14));
    auto* page = AttendPage<Tf_Buteurs>();
    ASSERT_NE(page, nullptr);
    TCarton* rashford = page->Carton(2, 0);
    ASSERT_NE(rashford, nullptr);
    ChoisitGenre(*page, *rashford, page->mi_Penalty);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Attend([&] { return page->Carton(2, 0)->Text() == "Rashford (pen)"; }));
    // Too narrow for the whole of it, the tag draws it smaller, then shortens
    // the name and keeps the kind.
    const QString montre = page->Carton(2, 0)->TexteAffiche();
    EXPECT_TRUE(montre.startsWith(QStringLiteral("Rash")) && montre.endsWith(QStringLiteral(" (pen)")))
        << montre.toStdString() << ": the tag hides the goal's kind";
    EXPECT_EQ(page->Carton(2, 0)->toolTip().toStdString(), "Rashford (pen)");
    // Back to no kind: the season is the file's again, and the window closes without a question.
    ChoisitGenre(*page, *page->Carton(2, 0), page->mi_Aucun);
    ASSERT_TRUE(Attend([&] { return page->Carton(2, 0)->Text() == "Rashford"; }));
}

// The scorers', the assists' and the missed penalties' lists: each row in
// sight across its list, no list scrolled sideways.
TEST_F(FeuillesEn800x600, ChaqueListeDEtiquettesTientSesRangeesSansBarreEnTravers)
{
    OuvreGallesAngleterre();
    ASSERT_FALSE(HasFatalFailure());
    for (const int noeud : {14, 16}) {
        ASSERT_TRUE(CliqueNoeud(noeud));
        Tf_InfoMatchCadre* page = nullptr;
        ASSERT_TRUE(Attend([&] {
            page = dynamic_cast<Tf_InfoMatchCadre*>(Fenetre->GetPageCourante());
            return page != nullptr && page->isVisible() && page->Carton(2, 0) != nullptr;
        })) << noeud;
        QApplication::processEvents();
        const QList<TFondScroll*> listes = page->findChildren<TFondScroll*>();
        ASSERT_FALSE(listes.empty()) << noeud;
        for (TFondScroll* liste : listes)
            EXPECT_FALSE(liste->MyScrollh()->isVisible()) << noeud << ": " << liste->objectName().toStdString();
        for (int l = 1; l <= listes.size(); ++l) {
            const TCarton* tag = page->Carton(l, 0);
            if (tag == nullptr)
                continue;
            const QWidget* rangee = tag->parentWidget();
            const QWidget* vue = rangee->parentWidget()->parentWidget();
            const QRect dansVue(rangee->mapTo(vue, QPoint(0, 0)), rangee->size());
            EXPECT_LE(dansVue.right(), vue->rect().right()) << noeud << ": list " << l << "'s rows are cut";
        }
    }
}

} // namespace
