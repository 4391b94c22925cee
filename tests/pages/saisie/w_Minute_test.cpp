// The live scores page from the main window: command 23 on a season archive
// whose current day is under way, the plus button, the results page
// afterwards and the page's print and HTML forms.

#include "pages/saisie/w_Minute.h"

#include "base/oTraducteur.h"
#include "controls/ColorStringGrid.h"
#include "controls/ImageFond.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "model/infocomp.h"
#include "pagebase/Commande.h"
#include "pages/VingtClubs.h"
#include "pages/saisie/w_Penaltys.h"
#include "pages/saisie/w_Resultats.h"
#include "platform/Imprimante.h"
#include "support/SaisonExemple.h"
#include "support/TestSupport.h"
#include "support_ui/FenetreSurArchive.h"
#include "support_ui/RenduPng.h"
#include "support_ui/VerifieDisposition.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

constexpr uint16_t X = TInfoComp::Aucun;

// Four teams A-D: day 1 A-B 1-0 and C-D 0-0 saved, day 2 (current) A-C and
// B-D to play.
class MinutePrincipale : public testsupport::FenetreSurArchive {
protected:
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override
    {
        auto s = testsupport::CreeLigueABCD(2);
        TDonneesChampionnat* c = s->GetChampCourant();
        c->AjouteMatch(1, 0, 1, -1, 1, 0);
        c->AjouteMatch(1, 2, 3, -1, 0, 0);
        c->AjouteMatch(2, 0, 2, -1, X, X);
        c->AjouteMatch(2, 1, 3, -1, X, X);
        c->JourneeJouee = 1;
        c->NbJournee = 2;
        return s;
    }

    // The page on the current day, or on the day of dom - ext with that match selected.
    Tf_Minute* Ouvre(const char* dom = nullptr, const char* ext = nullptr)
    {
        DemarreSurArchive();
        if (HasFatalFailure())
            return nullptr;
        Fenetre->resize(800, 600);
        Fenetre->show();
        QApplication::processEvents(); // the first activation and its opening choice
        const int match = dom ? testsupport::MontreMatch(*Fenetre->GetSaison(), dom, ext).Match - 1 : 0;
        EXPECT_TRUE(Fenetre->ExecuteCommande(23));
        auto* page = dynamic_cast<Tf_Minute*>(Fenetre->GetPageCourante());
        if (page && dom)
            QTest::mouseClick(page->Listbox1->viewport(), Qt::LeftButton, {},
                              page->Listbox1->visualItemRect(page->Listbox1->item(match)).center());
        return page;
    }

    // Points of a team in the live standings grid, "" when not found.
    static std::string Points(const TColorStringGrid& g, const std::string& equipe)
    {
        for (int r = 0; r < g.GetRowCount(); ++r)
            for (int c = 0; c + 1 < g.GetColCount(); ++c)
                if (g.GetTexte(c, r) == equipe)
                    return g.GetTexte(c + 1, r);
        return "";
    }
};

TEST_F(MinutePrincipale, PlusWritesTheScoreThatTheResultsPageThenShows)
{
    Tf_Minute* page = Ouvre();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Listbox1->Nb(), 2);
    EXPECT_EQ(page->Listbox1->Texte(1).substr(6), "B - D");
    EXPECT_EQ(page->Cadre9->Text(), "A");
    EXPECT_EQ(page->EditRond1->Text(), "");
    // The side panel stands at the right, the standings fill the rest.
    EXPECT_EQ(page->FondCopie17->geometry().right(), page->width() - 1);
    EXPECT_GT(page->sg_Classement->width(), page->width() / 2);
    EXPECT_EQ(Points(*page->sg_Classement, "A"), "3");
    QApplication::processEvents();
    EXPECT_LE(page->sg_Classement->height(), page->height() - 10);
    testsupport::RendPng(*Fenetre, "minute");

    EXPECT_EQ(CompteurModification, 0);
    QTest::mouseClick(page->Bp1, Qt::LeftButton);
    EXPECT_EQ(page->EditRond1->Text(), "1");
    EXPECT_EQ(page->EditRond2->Text(), "0");
    EXPECT_EQ(Points(*page->sg_Classement, "A"), "6");
    EXPECT_EQ(CompteurModification, 1);
    EXPECT_EQ(Fenetre->Statut->TextePanneau(1), Traduit(18));
    const TDonneesChampionnat* c = Fenetre->GetSaison()->GetChampCourant();
    EXPECT_EQ(c->GetValeurMatch(2, 2), 1);
    EXPECT_EQ(c->GetValeurMatch(2, 4), 0);

    ASSERT_TRUE(Fenetre->ExecuteCommande(13));
    auto* resultats = dynamic_cast<Tf_Resultats*>(Fenetre->GetPageCourante());
    ASSERT_NE(resultats, nullptr);
    EXPECT_EQ(resultats->Ligne(0).Score[0]->Text(), "1");
    EXPECT_EQ(resultats->Ligne(0).Score[1]->Text(), "0");
}

TEST_F(MinutePrincipale, RightClickRemovesThatMatchOnly)
{
    Tf_Minute* page = Ouvre();
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->Bp1, Qt::LeftButton);
    page->Listbox1MouseDown(page->Listbox1->ItemHeight() + 2, QPoint(0, 0));
    EXPECT_EQ(page->Cadre9->Text(), "B");
    page->PopupMenu8->hide();
    page->mi_RetirerMatch->trigger();
    ASSERT_EQ(page->Listbox1->Nb(), 1);
    EXPECT_EQ(page->Listbox1->Texte(0)[5], '\x05');
    EXPECT_EQ(page->Cadre9->Text(), "");
    const TDonneesChampionnat* c = Fenetre->GetSaison()->GetChampCourant();
    EXPECT_EQ(c->GetValeurMatch(2, 2), 1);
    EXPECT_EQ(c->GetValeurMatch(2, 6), X);
    // Nothing selected: the buttons do nothing.
    QTest::mouseClick(page->bp2, Qt::LeftButton);
    EXPECT_EQ(c->GetValeurMatch(2, 8), X);
}

TEST_F(MinutePrincipale, PrintsAndExportsTheStandings)
{
    Tf_Minute* page = Ouvre();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Imprimable());
    const std::string pdf = (Dossier / "minute.pdf").string();
    {
        TImprimantePdf imprimante(pdf);
        page->Imprime();
    }
    EXPECT_EQ(testsupport::ReadWholeFile(pdf).substr(0, 4), "%PDF");
    const std::string html = (Dossier / "minute.htm").string();
    page->ExporteHtml(html);
    const std::string texte = testsupport::ReadWholeFile(html);
    EXPECT_NE(texte.find("<html>"), std::string::npos);
    EXPECT_NE(texte.find(">A<"), std::string::npos);
}

} // namespace

namespace {

// A first division of twenty clubs under way: day 1 saved, day 2 being played.
class MinuteVingtEquipes : public MinutePrincipale {
protected:
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override
    {
        auto s = std::make_unique<TSaisonFootball>();
        for (const char* nom : testsupport::VingtClubs)
            s->AjouteEquipe(nom);
        auto c = s->CreeChampionnat(TDonneesChampionnat::TypeChamp | TDonneesChampionnat::TypeNational);
        c->SetNbEquipe(20);
        for (int p = 0; p < 20; ++p)
            c->SetEquipe(p, static_cast<uint16_t>(p));
        c->SetNbMatch(10);
        c->SetNbJour(38);
        c->SetOption(4, 3);
        c->SetOption(5, 1);
        for (int m = 0; m < 10; ++m) {
            c->AjouteMatch(1, 2 * m, 2 * m + 1, -1, static_cast<uint16_t>(m % 4), static_cast<uint16_t>(m % 3));
            c->AjouteMatch(2, 2 * m + 1, (2 * m + 2) % 20, -1, X, X);
        }
        c->JourneeJouee = 1;
        c->NbJournee = 2;
        s->AjouteChampionnat(std::move(c));
        s->SetNumChampCourant(1);
        return s;
    }
};

TEST_F(MinuteVingtEquipes, LeClassementSeLitEntierSansDefilerDeCote)
{
    Tf_Minute* page = Ouvre();
    ASSERT_NE(page, nullptr);
    QApplication::processEvents();
    const TColorStringGrid& g = *page->sg_Classement;
    // Every column whole in the grid's width, every name and figure whole in its column.
    EXPECT_LE(g.LargeurContenu(), g.viewport()->width());
    EXPECT_EQ(g.horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(g.GetRowCount(), 21);
    for (const std::string& d : testsupport::VerifieDisposition(*page))
        ADD_FAILURE() << d;
    // The panel gave up its room but keeps a score and its two buttons side by side, each match whole.
    EXPECT_LT(page->FondCopie17->width(), 224);
    const QFontMetrics police(page->Listbox1->font());
    for (int i = 0; i < page->Listbox1->Nb(); ++i)
        for (const QString& l : QString::fromStdString(page->Listbox1->Texte(i).substr(6)).split('\n'))
            EXPECT_LE(police.horizontalAdvance(l), page->Listbox1->viewport()->width()) << l.toStdString();
    EXPECT_EQ(page->Cadre10->TexteAffiche(), "Olympique de Marseille");
    EXPECT_EQ(page->EditRond1->y(), page->Bm1->y());
    EXPECT_GT(page->EditRond1->y(), page->Cadre9->geometry().bottom());
    testsupport::RendPng(*Fenetre, "minute_vingt_800");

    // A goal more changes the figures, not the fit; the most a score goes to shows whole.
    QTest::mouseClick(page->Bp1, Qt::LeftButton);
    EXPECT_EQ(g.horizontalScrollBar()->maximum(), 0);
    Fenetre->GetSaison()->GetChampCourant()->GetMatch(2, 1)->SetScore(0, 254);
    QTest::mouseClick(page->Bp1, Qt::LeftButton);
    EXPECT_EQ(page->EditRond1->TexteAffiche(), "255");

    // Wide, the panel shows every match whole on one line per side, and the standings fill the rest.
    Fenetre->resize(1600, 1000);
    QApplication::processEvents();
    const int panneau = page->FondCopie17->width();
    EXPECT_GT(panneau, 224);
    const QFontMetrics mesure(page->Listbox1->font());
    for (int i = 0; i < page->Listbox1->Nb(); ++i)
        EXPECT_LE(mesure.horizontalAdvance(QString::fromStdString(page->Listbox1->Texte(i).substr(6))),
                  page->Listbox1->viewport()->width());
    EXPECT_EQ(page->EditRond1->y(), page->Cadre9->y() - 2);
    EXPECT_EQ(g.width(), page->width() - panneau - 12);
    EXPECT_EQ(g.horizontalScrollBar()->maximum(), 0);
    for (const std::string& d : testsupport::VerifieDisposition(*page))
        ADD_FAILURE() << d;
    testsupport::RendPng(*Fenetre, "minute_vingt_1600");
}

class MinuteCoupeDuMonde : public MinutePrincipale {
protected:
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override
    {
        auto s = testsupport::ChargeParDispatcheur(AppDir() + "sauvegarde/coupe-du-monde-2022.xmc");
        return std::unique_ptr<TSaisonFootball>(dynamic_cast<TSaisonFootball*>(s.release()));
    }
    // The current day, or the next: "Home-Away 3-3 (4-2) q0 | ..." with each
    // match's score, shoot-out and qualified side.
    std::string Jour(int apres = 0) const
    {
        const TSaison& s = *Fenetre->GetSaison();
        const TDonneesChampionnat& c = *s.GetChampCourant();
        const int d = c.NbJournee + apres;
        std::string t;
        for (int i = 0; i < c.GetJournee(d)->NbMatch(); ++i) {
            const TInfoComp& m = *c.GetJournee(d)->GetMatch(i);
            const uint16_t a = m.GetEquipe(0), b = m.GetEquipe(1), q = c.GetQualifie(d, a, b);
            const TPenaltys* p = c.CherchePenaltys(d, a, b);
            t += (i ? " | " : "") + s.GetNomEquipe(a) + "-" + s.GetNomEquipe(b) +
                 (m.Joue() ? " " + std::to_string(m.GetScore(0) & 0x7FFF) + "-" + std::to_string(m.GetScore(1) & 0x7FFF)
                           : "") +
                 (p ? " (" + std::to_string(p->But1) + "-" + std::to_string(p->But2) + ")" : "") +
                 (q < 2 ? " q" + std::to_string(q) : "");
        }
        return t;
    }
    void Tirs(const char* a, const char* b)
    {
        Dialogues.Repond([a, b](QDialog& f) {
            auto& p = static_cast<Tf_Penaltys&>(f);
            p.EditRond1->SetText(a), p.EditRond2->SetText(b);
            p.bc_Valider->Click();
        });
    }
};

// Argentina 3 - 0 Croatia followed live up to 3 - 4, decided as on the results page: the level
// score asks its shoot-out, the played final is named before it goes, No and Escape keep the score.
TEST_F(MinuteCoupeDuMonde, AScoreChangedLiveIsDecidedAsOnTheResultsPage)
{
    Tf_Minute* page = Ouvre("Argentine", "Croatie");
    ASSERT_NE(page, nullptr);
    const std::string finale = Jour(1);
    Tirs("2", "4");
    Messages.Repond(ReponseMessage::Non);
    for (int i = 0; i < 4; ++i) // 3-1, 3-2, 3-3 No, 3-3 Escape
        QTest::mouseClick(page->bp2, Qt::LeftButton);
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_NE(Messages.Messages[0].Texte.find("Argentine - France 3 - 3"), std::string::npos);
    EXPECT_EQ(Jour(), "Argentine-Croatie 3-2 q0 | France-Maroc 2-0 q0");
    EXPECT_EQ(Jour(1), finale);
    Tirs("2", "4");
    Messages.Repond(ReponseMessage::Oui);
    QTest::mouseClick(page->bp2, Qt::LeftButton);
    EXPECT_EQ(Jour(), "Argentine-Croatie 3-3 (2-4) q1 | France-Maroc 2-0 q0");
    EXPECT_EQ(Jour(1), "Croatie-France");
    QTest::mouseClick(page->bp2, Qt::LeftButton);
    EXPECT_EQ(Jour(), "Argentine-Croatie 3-4 q1 | France-Maroc 2-0 q0");
    EXPECT_EQ(Dialogues.TitresFormes.size(), 4u) << "the opening choice and three shoot-outs";
    Fenetre->ExecuteCommande(Commande::Enregistrer);
    EXPECT_EQ(testsupport::EcartsRelecture(*Fenetre->GetSaison()), "");
}

// Wales 0 - 3 England taken off the list: its result and its three scorers
// are named first; No keeps them, yes erases them in the file too.
TEST_F(MinuteCoupeDuMonde, RemovingAPlayedMatchAsksFirst)
{
    Tf_Minute* page = Ouvre("Pays de Galles", "Angleterre");
    ASSERT_NE(page, nullptr);
    const std::string avant = Jour();
    Messages.Repond(ReponseMessage::Non);
    page->mi_RetirerMatch->trigger();
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_NE(Messages.Messages[0].Texte.find("Pays de Galles - Angleterre 0 - 3 et les 3 événements"),
              std::string::npos);
    EXPECT_EQ(Jour(), avant);
    Messages.Repond(ReponseMessage::Oui);
    page->mi_RetirerMatch->trigger();
    EXPECT_NE(Jour().find("Pays de Galles-Angleterre |"), std::string::npos);
    Fenetre->ExecuteCommande(Commande::Enregistrer);
    EXPECT_EQ(testsupport::EcartsRelecture(*Fenetre->GetSaison()), "");
}

} // namespace
