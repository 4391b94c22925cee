// A minute of a match sheet typed over in a real window, where the focus and
// the selection are the window system's: a double-click, Ctrl+A or the Tab
// key select the box's text, and what is typed next replaces it.

#include "fenetre/FenetreReelle.h"
#include "pages/saisie/uCadreExt.h"
#include "pages/saisie/w_Buteurs.h"
#include "support/SaisonExemple.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fenetretest;

// Wales 0-3 England on the World Cup at 800 x 600: Rashford's goal at 50'.
TEST_F(FenetreReelle, LaMinuteDUnButSeRetapeParDessusUneFoisSelectionnee)
{
    OuvreCoupeEn800x600();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(testsupport::MontreMatch(*Fenetre->GetSaison(), "Pays de Galles", "Angleterre").Jour, 0);
    ASSERT_TRUE(CliqueNoeud(14));
    auto* page = AttendPage<Tf_Buteurs>();
    ASSERT_NE(page, nullptr);
    TEditRond* minute = page->Minute(2, 0);
    ASSERT_NE(minute, nullptr);
    ASSERT_NE(page->Carton(2, 0)->Text().find("Rashford"), std::string::npos) << page->Carton(2, 0)->Text();
    ASSERT_EQ(minute->Text(), "50");
    ASSERT_TRUE(minute->isVisible());
    QWidget* fenetre = minute->window();

    QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {}, minute->mapTo(fenetre, minute->rect().center()));
    ASSERT_TRUE(Attend([&] { return minute->hasFocus(); }));
    EXPECT_TRUE(minute->TexteSelectionne()) << "double-click";
    Tape("51");
    EXPECT_EQ(minute->Text(), "51");

    Clique(*minute);
    EXPECT_FALSE(minute->TexteSelectionne()) << "a click leaves the caret at the end";
    Touche(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(minute->TexteSelectionne()) << "Ctrl+A";
    Tape("52");
    EXPECT_EQ(minute->Text(), "52");

    // Out by Tab and back by Shift+Tab, then the goal at its own minute again.
    Touche(Qt::Key_Tab);
    ASSERT_TRUE(Attend([&] { return !minute->hasFocus(); }));
    Touche(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(Attend([&] { return minute->hasFocus(); }));
    EXPECT_TRUE(minute->TexteSelectionne()) << "Shift+Tab";
    Tape("50");
    EXPECT_EQ(minute->Text(), "50");
    Touche(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(Attend([this] { return EtatDocument().empty(); }));
    ASSERT_TRUE(Attend([] { return QApplication::activeModalWidget() == nullptr; }));
}

} // namespace
