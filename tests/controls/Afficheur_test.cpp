/*
 * Exercises TAffichage, a row of digit cells: its width per cell, its zero padding, typing under
 * focus and edit mode, and the colours its rendered segments take. The typing steps depend on a
 * focus event arming a clear, which the next key that is not a shortcut performs.
 */
#include "controls/Afficheur.h"
#include "platform/Couleurs.h"
#include "support_ui/RenduPng.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

TEST(Affichage, ChiffresEtSaisie)
{
    TAffichage affichage;
    affichage.SetNbCase(3);
    // Each cell is 34 pixels wide, so three cells give 102.
    EXPECT_EQ(affichage.width(), 3 * 34);
    affichage.SetNombre("7");
    EXPECT_EQ(affichage.Chiffres(), "007");
    affichage.SetEdition(true);
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&affichage, &focus);
    // The first key clears "7" and types 1; once "123" fills the three cells, the 4 pushes out the
    // 1, leaving "234".
    QTest::keyClicks(&affichage, "1234");
    EXPECT_EQ(affichage.Nombre(), "234") << "leading digits beyond the cells drop";
    QTest::keyClick(&affichage, Qt::Key_Backspace);
    EXPECT_EQ(affichage.Nombre(), "23");
    QCoreApplication::sendEvent(&affichage, &focus);
    QTest::keyClick(&affichage, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(affichage.Nombre(), "23") << "a shortcut neither types nor clears";
    QTest::keyClicks(&affichage, "x");
    // Ctrl+Z did not use up the clear armed by the focus event sent before it.
    EXPECT_EQ(affichage.Nombre(), "") << "the first key after focusing empties it, digit or not";
    affichage.SetEdition(false);
    affichage.SetNombre("5");
    QTest::keyClicks(&affichage, "9");
    EXPECT_EQ(affichage.Nombre(), "5");
}

TEST(Affichage, SegmentsAllumesEtEteints)
{
    TAffichage affichage;
    affichage.SetNbCase(5);
    affichage.SetNombre("18");
    const QImage rouge = testsupport::RendPng(affichage, "afficheur_rouge");
    // Cell 4 shows 1: top segment unlit, upper right lit; cell 5 shows 8: all lit.
    const int x4 = 3 * 34 + 1;
    // Cell n starts at (n - 1) * 34 plus one pixel, so cell 4 starts at 103 and cell 5 at 137.
    const int x5 = 4 * 34 + 1;
    EXPECT_EQ(rouge.pixelColor(x4 + 7 + 9, 6), VersQColor(0x000060));
    EXPECT_EQ(rouge.pixelColor(x4 + 26, 7 + 9), VersQColor(0x0000FF));
    EXPECT_EQ(rouge.pixelColor(x5 + 7 + 9, 6), VersQColor(0x0000FF));
    EXPECT_EQ(rouge.pixelColor(x5 + 7 + 9, 44), VersQColor(0x0000FF));
    EXPECT_EQ(rouge.pixelColor(x5 + 16, 15), VersQColor(0x202020)) << "between the segments";
    affichage.SetCouleur(2);
    affichage.SetNombre("90");
    const QImage vert = testsupport::RendPng(affichage, "afficheur_vert");
    EXPECT_EQ(vert.pixelColor(x4 + 7 + 9, 25), VersQColor(0x00C000)) << "9 lights its middle";
    EXPECT_EQ(vert.pixelColor(x5 + 7 + 9, 25), VersQColor(0x004000)) << "0 does not";
}
