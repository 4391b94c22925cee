#include "controls/MoletteVisee.h"

#include "support_ui/Molette.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <gtest/gtest.h>

// Not entered, a spin box or a slider (added after the rule) leaves the wheel
// to the area, which scrolls, and takes no focus from it; entered, it takes it.
TEST(MoletteVisee, UneBoiteNonEntreeLaisseLaMoletteALaZone)
{
    QScrollArea Zone;
    Zone.resize(200, 100);
    Zone.setWidget(new QWidget);
    Zone.widget()->resize(180, 600);
    auto* Nombre = new QSpinBox(Zone.widget());
    MoletteAuxBoitesVisees(Zone);
    auto* Curseur = new QSlider(Qt::Horizontal, Zone.widget());
    Zone.show();
    const auto Valeurs = [&] { return std::pair(Nombre->value(), Curseur->value()); };
    for (QWidget* Boite : std::initializer_list<QWidget*>{Nombre, Curseur}) {
        const auto Avant = Valeurs();
        Zone.setFocus();
        Zone.verticalScrollBar()->setValue(100);
        testsupport::TourneMolette(*Boite, 120);
        EXPECT_EQ(Valeurs(), Avant) << Boite->metaObject()->className();
        EXPECT_LT(Zone.verticalScrollBar()->value(), 100) << "the area scrolls";
        Boite->setFocus();
        testsupport::TourneMolette(*Boite, 120);
        EXPECT_NE(Valeurs(), Avant) << "entered, the box takes the wheel";
    }
}
