// The team statistics page of England on the World Cup in a real window of
// 800 x 600, in French and in English: every tab laid out whole with the
// desktop's own fonts, and the route and standings printed readable.

#include "fenetre/FenetreReelle.h"

#include "pagebase/Commande.h"
#include "pages/vues/w_StatEquipe.h"
#include "platform/Imprimante.h"
#include "support_ui/RenduPng.h"
#include "support_ui/VerifieDessin.h"
#include "support_ui/VerifieDisposition.h"

#include <QLabel>

namespace fenetretest {
namespace {

class StatEquipeReelle : public FenetreReelle, public ::testing::WithParamInterface<const char*> {};

TEST_P(StatEquipeReelle, ChaqueOngletDeLAngleterreSeLitEn800x600)
{
    testsupport::WriteWholeFile(Dossier / "brevalune.ini",
                                std::string("[General]\nLangue=") + GetParam() + "\nShowAstuce=0\n");
    OuvreCoupeEn800x600();
    ASSERT_FALSE(HasFatalFailure());
    ChoisiraEquipe("Angleterre");
    auto* page = OuvrePage<Tf_StatEquipe>(Commande::StatEquipe);
    ASSERT_NE(page, nullptr);
    Active();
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
        testsupport::SauvePng(Fenetre->grab().toImage(), "fenetre_statequipe_" + langue + "_" + std::to_string(onglet));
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
}

INSTANTIATE_TEST_SUITE_P(Langues, StatEquipeReelle, ::testing::Values("fr", "en"));

} // namespace
} // namespace fenetretest
