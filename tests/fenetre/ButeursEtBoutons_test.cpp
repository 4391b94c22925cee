// The scorers ranking and the team chooser of the World Cup in a real window
// of 800 x 600, in French and in English, as a new user meets them: the
// report of the one-goal scorers, taller than its room, scrolled to its end
// by the End key (its reopening at the top is the pages' test), and the
// chooser's narrow button. The pictures are left to be looked at.

#include "base/FichierIni.h"
#include "controls/BoutonCoche.h"
#include "controls/Editeur.h"
#include "fenetre/FenetreReelle.h"
#include "pagebase/DefType.h"
#include "pages/vues/w_ClassJoueur.h"
#include "support_ui/RenduPng.h"

#include <QApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fenetretest;

class ButeursEtBoutons : public FenetreReelle, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        FenetreReelle::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(TFichierIni(FichierIni()).WriteString("General", "Langue", GetParam()));
    }
    std::string Nom(const std::string& quoi) const { return "fenetre_" + quoi + "_" + GetParam(); }
    void Photo(QWidget& w, const std::string& quoi)
    {
        QApplication::processEvents();
        testsupport::SauvePng(w.grab().toImage(), Nom(quoi));
    }
};

// The last columns of a button as the screen shows it.
QImage BoutDroit(QWidget& bouton, int largeur)
{
    const QImage image = bouton.grab().toImage();
    return image.copy(image.width() - largeur, 0, largeur, image.height());
}

TEST_P(ButeursEtBoutons, LeRapportDefileJusquAuBoutEtLeBoutonDuChoixDEquipeASesDeuxBouts)
{
    OuvreCoupeEn800x600();
    ASSERT_FALSE(HasFatalFailure());
    auto* classement = OuvrePage<Tf_ClassJoueur>(Commande::ClassButeurs);
    ASSERT_NE(classement, nullptr);
    Photo(*Fenetre, "buteurs");
    TEditeur& rapport = *classement->Editeur2;
    ASSERT_TRUE(rapport.isVisible());
    ASSERT_TRUE(rapport.Barre()->isVisible()) << "the one-goal scorers outgrow the report";
    Clique(rapport);
    Touche(Qt::Key_End);
    ASSERT_EQ(rapport.Barre()->value(), rapport.Barre()->maximum());
    Photo(*Fenetre, "buteurs_fin");

    // The chooser's button is narrower than its skin; the end of its skin
    // shows as at the skin's own width.
    Surveilles.Traite([this](QWidget& modal) {
        auto* choix = qobject_cast<Tf_ChoixEquipe*>(&modal);
        ASSERT_NE(choix, nullptr) << modal.metaObject()->className();
        Photo(modal, "choixequipe");
        TBoutonCopie& valider = *choix->BoutonValider;
        const int largeur = valider.width();
        const int bout = valider.Modele()->MargeMotif().Right();
        const int naturelle = valider.Modele()->BitmapUp().width();
        ASSERT_LT(largeur, naturelle);
        const QImage etroit = BoutDroit(valider, bout);
        valider.resize(naturelle, valider.height());
        EXPECT_TRUE(etroit == BoutDroit(valider, bout)) << "the button's right end is cut";
        valider.resize(largeur, valider.height());
        Clique(*choix->Cases.front());
        Clique(valider);
    });
    ASSERT_TRUE(CliqueNoeud(121));
    ASSERT_TRUE(Attend([] { return QApplication::activeModalWidget() == nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(Langues, ButeursEtBoutons, ::testing::Values("fr", "en"));

} // namespace
