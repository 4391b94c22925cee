// The World Cup in a real window of 800 x 600, in French and in English, as a
// new user meets it: the report of the one-goal scorers, taller than its
// room, scrolled to its end by the End key (its reopening at the top is the
// pages' test); the team chooser's narrow button; then England's statistics,
// every tab laid out whole with the desktop's own fonts, and the route and
// standings printed readable. The pictures are left to be looked at.

#include "controls/BoutonCoche.h"
#include "controls/Editeur.h"
#include "fenetre/FenetreReelle.h"
#include "pagebase/Commande.h"
#include "pages/vues/w_ClassJoueur.h"
#include "pages/vues/w_StatEquipe.h"
#include "platform/Imprimante.h"
#include "support_ui/FenetreSurArchive.h"
#include "support_ui/RenduPng.h"
#include "support_ui/VerifieDessin.h"
#include "support_ui/VerifieDisposition.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

namespace fenetretest {
namespace {

class StatEquipeReelle : public FenetreReelle, public ::testing::WithParamInterface<const char*> {
protected:
    void Photo(QWidget& w, const std::string& quoi)
    {
        QApplication::processEvents();
        testsupport::SauvePng(w.grab().toImage(), "fenetre_" + quoi + "_" + GetParam());
    }
};

// The last columns of a button as the screen shows it.
QImage BoutDroit(QWidget& bouton, int largeur)
{
    const QImage image = bouton.grab().toImage();
    return image.copy(image.width() - largeur, 0, largeur, image.height());
}

TEST_P(StatEquipeReelle, LeRapportDesButeursLeChoixDEquipeEtChaqueOngletDeLAngleterreSeLisentEn800x600)
{
    testsupport::WriteWholeFile(Dossier / "brevalune.ini",
                                std::string("[General]\nLangue=") + GetParam() + "\nShowAstuce=0\n");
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
        for (const std::string& d : testsupport::VerifieDisposition(modal))
            ADD_FAILURE() << GetParam() << " choix: " << d;
        TBoutonCopie& valider = *choix->BoutonValider;
        const int largeur = valider.width();
        const int bout = valider.Modele()->MargeMotif().Right();
        const int naturelle = valider.Modele()->BitmapUp().width();
        ASSERT_LT(largeur, naturelle);
        const QImage etroit = BoutDroit(valider, bout);
        valider.resize(naturelle, valider.height());
        EXPECT_TRUE(etroit == BoutDroit(valider, bout)) << "the button's right end is cut";
        valider.resize(largeur, valider.height());
        for (TCarreCoche* c : choix->Cases)
            if (c->Caption() == "Angleterre")
                Clique(*c);
        Clique(valider);
    });
    auto* page = OuvrePage<Tf_StatEquipe>(Commande::StatEquipe);
    ASSERT_NE(page, nullptr);
    AttendFinDesModaux();
    ASSERT_EQ(page->Label14->text(), "Angleterre");
    const std::string langue = GetParam();
    for (int onglet = 1; onglet <= Tf_StatEquipe::NbOnglets; ++onglet) {
        page->AfficheOnglet(onglet);
        ASSERT_TRUE(Attend([&] { return page->Onglets[static_cast<size_t>(onglet - 1)]->isVisible(); }));
        QApplication::processEvents();
        for (const std::string& d : testsupport::VerifieDisposition(*page))
            ADD_FAILURE() << langue << " onglet " << onglet << ": " << d;
        for (const std::string& d : testsupport::VerifieDessin(*page))
            ADD_FAILURE() << langue << " onglet " << onglet << ": " << d;
        Photo(*Fenetre, "statequipe_" + std::to_string(onglet));
    }
    for (int onglet : {1, 2}) {
        page->AfficheOnglet(onglet);
        testsupport::TReleveDessin releve;
        {
            TImprimantePdf imprimante(testsupport::DossierRendus() + "/fenetre_statequipe_" + langue + "_" +
                                      std::to_string(onglet) + ".pdf");
            Fenetre->ExecuteCommande(Commande::Imprimer, -1);
        }
        for (const std::string& d : testsupport::VerifiePapier(releve, page->TitreDocument()))
            ADD_FAILURE() << langue << " papier " << onglet << ": " << d;
    }

    // A wheel notch over the stadium box, never entered, scrolls the club tab; leaving writes nothing.
    page->AfficheOnglet(9);
    ASSERT_TRUE(Attend([&] { return page->cb_Stade->isVisible(); }));
    testsupport::TourneMolette(*page->cb_Stade);
    EXPECT_EQ(page->cb_Stade->currentIndex(), 0);
    EXPECT_LT(page->ClubContenu->y(), 0) << "the tab scrolls";
    // Entered by a click, its list closed, it takes the wheel; turned back, there is nothing to write.
    Clique(*page->cb_Stade);
    ASSERT_TRUE(Attend([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(Attend([] { return QApplication::activePopupWidget() == nullptr; }));
    testsupport::TourneMolette(*page->cb_Stade);
    EXPECT_EQ(page->cb_Stade->currentIndex(), 1);
    testsupport::TourneMolette(*page->cb_Stade, 120);
    Photo(*Fenetre, "statequipe_club_molette");
    ASSERT_NE(OuvrePage<Tf_Classement>(40), nullptr);
    EXPECT_TRUE(EtatDocument().empty()) << EtatDocument();
}

INSTANTIATE_TEST_SUITE_P(Langues, StatEquipeReelle, ::testing::Values("fr", "en"));

} // namespace
} // namespace fenetretest
