// The live scores page of the World Cup in a real window of 800 x 600: every
// followed match and both team names whole, a score of three digits too.

#include "controls/EditionFond.h"
#include "fenetre/FenetreReelle.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pages/saisie/w_Minute.h"
#include "support_ui/RenduPng.h"
#include "support_ui/VerifieDisposition.h"

#include <QToolButton>

namespace fenetretest {

// Runs on the cup in the shared 800 x 600 window and checks each of its two championships in turn.
TEST_F(FenetreReelle, LesScoresEnDirectSeLisentEntiersEn800x600)
{
    OuvreCoupeEn800x600();
    ASSERT_FALSE(HasFatalFailure());
    // Championships 1 and 2 are each made current before the page opens, so the page shows that
    // championship's matches.
    for (int champ : {1, 2}) {
        ASSERT_TRUE(Fenetre->ud_ChampChangingEx(champ));
        TInfoComp* m =
            Fenetre->GetSaison()->GetChampCourant()->GetMatch(Fenetre->GetSaison()->GetChampCourant()->NbJournee, 1);
        ASSERT_NE(m, nullptr);
        // Side 0 of the first match of the last day is set to 254, so the click on Bp1 below
        // brings it to 255, three digits the edit must show whole.
        m->SetScore(0, 254);
        auto* page = OuvrePage<Tf_Minute>(Commande::Minute);
        ASSERT_NE(page, nullptr);
        Clique(*page->Bp1);
        QApplication::processEvents();
        testsupport::SauvePng(Fenetre->grab().toImage(), "fenetre_minute_" + std::to_string(champ));
        EXPECT_EQ(page->EditRond1->TexteAffiche().toStdString(), "255");
        const QFontMetrics mesure(page->Listbox1->font());
        // A list line may hold several names separated by newlines; each one must fit the
        // viewport's width in the list's own font.
        for (int i = 0; i < page->Listbox1->Nb(); ++i) {
            for (const QString& nom : QString::fromStdString(LitElementListe(page->Listbox1->Texte(i)).Nom).split('\n'))
                EXPECT_LE(mesure.horizontalAdvance(nom), page->Listbox1->viewport()->width()) << nom.toStdString();
        }
        // Layout faults are reported with the championship's number, and the loop goes on.
        for (const std::string& d : testsupport::VerifieDisposition(*page))
            ADD_FAILURE() << champ << ": " << d;
    }
    Enregistre();
}

} // namespace fenetretest
