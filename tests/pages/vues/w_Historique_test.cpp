// The history page through the main window: the archive chooser the first
// time, the views on one page afterwards, entry and saving.

#include "pages/vues/w_Historique.h"

#include "base/oTraducteur.h"
#include "controls/BoutonCoche.h"
#include "controls/ColorStringGrid.h"
#include "controls/ImageFond.h"
#include "files/Stats.h"
#include "pagebase/Commande.h"
#include "pages/VingtClubs.h"
#include "pages/vues/w_ChoixHistorique.h"
#include "pages/vues/w_EquipeHistorique.h"
#include "platform/Imprimante.h"
#include "support_ui/FenetreSurArchive.h"
#include "support_ui/PagesHtml.h"
#include "support_ui/RenduPng.h"
#include "support_ui/VerifieDisposition.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

#include <filesystem>
#include <tuple>

namespace {

namespace fs = std::filesystem;

class HistoriquePage : public testsupport::FenetreSurArchive {
protected:
    void SetUp() override
    {
        FenetreSurArchive::SetUp();
        // One archive of two seasons in the program folder's "stats/".
        fs::create_directories(Dossier / "stats");
        TStat archive;
        archive.SetId(9001);
        archive.SetNomFichier((Dossier / "stats" / "stat9001.txt").string());
        for (int annee : {122, 123}) {
            auto s = std::make_unique<TSaisonStat>(3, annee);
            for (const char* nom : {"Alpha", "Beta", "Gamma"})
                s->AjouteEquipe(archive.NumeroEquipe(nom));
            s->SetScore(0, 1, 2, 1);
            archive.AjouteSaison(std::move(s));
        }
        archive.Sauve();
    }

    // The chooser's next answer: the first archive, after a look at its form.
    void ChoisitPremiere(bool* creation = nullptr)
    {
        Dialogues.Repond([creation](QDialog& d) {
            auto& choix = dynamic_cast<Tf_ChoixHistorique&>(d);
            if (creation != nullptr)
                *creation = choix.Panel1->isVisibleTo(&choix);
            // The divisions offered are named as the user knows them, without their codes.
            for (int i = 0; i < choix.cb_Champ->count(); ++i)
                EXPECT_FALSE(choix.cb_Champ->itemText(i).endsWith(
                    QStringLiteral("(%1)").arg(choix.cb_Champ->itemData(i).toInt())))
                    << choix.cb_Champ->itemText(i).toStdString();
            ASSERT_TRUE(testsupport::MontreActive(choix));
            choix.lb_Choix->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(choix.lb_Choix->currentRow(), -1) << "no archive of the championship's code";
            choix.bc_ChoisirClick();
            EXPECT_TRUE(choix.isVisible()) << "nothing chosen yet";
            choix.lb_Choix->setCurrentRow(0);
            choix.bc_ChoisirClick();
        });
    }

    Tf_Historique* Page() const { return dynamic_cast<Tf_Historique*>(Fenetre->GetPageCourante()); }
    // The first archive opened on a view; null when the command fails.
    Tf_Historique* Ouvre(int commande)
    {
        ChoisitPremiere();
        return Fenetre->ExecuteCommande(commande, -1) ? Page() : nullptr;
    }
    fs::path Fichier() const { return Dossier / "stats" / "stat9001.txt"; }
    // "*123" on the entry grid: 12 - 3 in the first cell pair.
    static void Tape123(Tf_Historique& page)
    {
        for (char32_t c : {U'*', U'1', U'2', U'3'})
            page.csg_SaisieKeyPress(c);
    }
    // The first pairing's score as the archive file holds it.
    std::pair<int, int> ScoreEcrit() const
    {
        const auto relue = Relue();
        uint8_t a = 0, b = 0;
        if (relue->GetSaison(0) != nullptr)
            relue->GetSaison(0)->GetScore(0, 1, a, b);
        return {a, b};
    }
    std::unique_ptr<TStat> Relue() const
    {
        auto archive = std::make_unique<TStat>();
        EXPECT_TRUE(archive->Charge(Fichier().string()));
        return archive;
    }
    // The window shown first: its first activation empties the page area.
    void Montre()
    {
        DemarreSurArchive();
        Fenetre->resize(800, 600);
        Fenetre->show();
        QApplication::processEvents();
    }
    void Rend(const std::string& nom)
    {
        QApplication::processEvents();
        testsupport::RendPng(*Fenetre, nom);
    }
};

TEST_F(HistoriquePage, LeChoixDeLArchivePuisLesVuesSurUneMemePage)
{
    Montre();
    Tf_Principale& f = *Fenetre;
    const size_t formes = Dialogues.TitresFormes.size();

    bool creation = true;
    ChoisitPremiere(&creation);
    ASSERT_TRUE(f.ExecuteCommande(Commande::HistoriqueTableau, -1));
    EXPECT_FALSE(creation);
    Tf_Historique* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->VueCourante(), 1);
    EXPECT_EQ(page->cb_Saison->count(), 2);
    EXPECT_EQ(page->sg_recap->GetTexte(2, 1), "2 - 1");
    EXPECT_EQ(page->sg_recap->GetTexte(0, 1), "Alpha");

    // Then the standings, without asking, on the same page.
    ASSERT_TRUE(f.ExecuteCommande(Commande::HistoriqueClassement, -1));
    EXPECT_EQ(Dialogues.TitresFormes.size(), formes + 1);
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(page->VueCourante(), 2);
    EXPECT_EQ(page->sg_Classement->GetTexte(1, 1), "Alpha");
    // The archive archived again from the main window: the standings follow it.
    page->GetArchive()->GetSaison(0)->SetScore(1, 0, 5, 0);
    page->GetArchive()->Sauve();
    EXPECT_TRUE(QTest::qWaitFor([page] { return page->sg_Classement->GetTexte(1, 1) == "Beta"; }, 3000));

    // The printed page is the results table.
    EXPECT_TRUE(page->Imprimable());
    ASSERT_TRUE(f.ExecuteCommande(Commande::HistoriqueTableau, -1));
    Rend("historique_tableau");
    ASSERT_TRUE(f.ExecuteCommande(Commande::HistoriqueConfrontations, -1));
    EXPECT_EQ(Page(), page);
    page->cb_Exterieur->setCurrentIndex(1);
    page->bc_ModifierClick();
    EXPECT_TRUE(page->sg_Resultat->isVisible());
    Rend("historique_confrontations");
}

TEST_F(HistoriquePage, UnChoixAnnuleNeMontreRienEtLaSaisieOffreLaCreation)
{
    const std::string abime = (Dossier / "stats" / "stat9002.txt").string();
    testsupport::WriteWholeFile(abime, "\xFF"); // a damaged archive: named, not offered
    Montre();
    Tf_Principale& f = *Fenetre;
    ASSERT_TRUE(f.ExecuteCommande(Commande::ClassementGeneral, -1));
    const size_t precedents = f.GetPrecedents().size();
    Dialogues.RepondResultat(ResultatModal::Annuler);
    EXPECT_FALSE(f.ExecuteCommande(Commande::HistoriqueConfrontations, -1));
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, TraduitFmt(3856, {"\n" + abime}));
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(f.GetPrecedents().size(), precedents);

    bool creation = false;
    ChoisitPremiere(&creation);
    ASSERT_TRUE(f.ExecuteCommande(Commande::HistoriqueSaisie, -1));
    EXPECT_TRUE(creation);
    Tf_Historique* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->VueCourante(), 3);

    // Typed scores reach the archive file at "Enregistrer".
    Tape123(*page);
    ASSERT_TRUE(page->bc_EnregistrerClick());
    EXPECT_EQ(ScoreEcrit(), std::make_pair(12, 3));
    Rend("historique_saisie");

    // A file that cannot be written: said, and what was typed stays.
    const std::string avant = testsupport::ReadWholeFile(Dossier / "stats" / "stat9001.txt");
    page->GetArchive()->SetNomFichier((Dossier / "absent" / "stat9001.txt").string());
    Messages.Messages.clear();
    EXPECT_FALSE(page->bc_EnregistrerClick());
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte,
              TraduitFmt(2620, {(Dossier / "absent" / "stat9001.txt").string(), Traduit(2624)}));
    EXPECT_EQ(page->csg_Saisie->GetTexte(3, 1), "12");
    EXPECT_EQ(testsupport::ReadWholeFile(Dossier / "stats" / "stat9001.txt"), avant);
}

TEST_F(HistoriquePage, CeQuiEstTapeEstEcritEnQuittantLaPage)
{
    Montre();
    Tf_Principale& f = *Fenetre;
    Tf_Historique* page = Ouvre(Commande::HistoriqueSaisie);
    ASSERT_NE(page, nullptr);
    // A "*" alone holds nothing yet: the auto-save tick writes what was typed
    // before it. In the middle of a two-digit score it writes nothing.
    for (char32_t c : {U'4', U'*'})
        page->csg_SaisieKeyPress(c);
    f.OnAutoSave();
    EXPECT_EQ(ScoreEcrit(), std::make_pair(4, 1));
    page->csg_SaisieKeyPress(U'1');
    f.OnAutoSave();
    EXPECT_EQ(ScoreEcrit(), std::make_pair(4, 1));
    page->csg_SaisieKeyPress(U'2');

    // Another page: the typed score reaches the archive file without "Enregistrer".
    ASSERT_TRUE(f.ExecuteCommande(Commande::ClassementGeneral, -1));
    EXPECT_EQ(ScoreEcrit(), std::make_pair(4, 12));

    // Nothing typed since: leaving again writes nothing.
    ASSERT_NE(Ouvre(Commande::HistoriqueSaisie), nullptr);
    const auto avant = fs::last_write_time(Fichier());
    ASSERT_TRUE(f.ExecuteCommande(Commande::ClassementGeneral, -1));
    EXPECT_EQ(fs::last_write_time(Fichier()), avant);
}

TEST_F(HistoriquePage, UneSaisonAjouteeOuEffaceeApresUneQuestionEstEcriteEnQuittantLaPage)
{
    Montre();
    Tf_Principale& f = *Fenetre;
    Tf_Historique* page = Ouvre(Commande::HistoriqueSaisie);
    ASSERT_NE(page, nullptr);
    // 2023 is archived with its result: No keeps it, Yes gives it way to the memo's teams.
    for (uint16_t reponse : {ReponseMessage::Non, ReponseMessage::Oui}) {
        Dialogues.Repond([](QDialog& d) {
            auto& equipes = dynamic_cast<Tf_EquipeHistorique&>(d);
            EXPECT_EQ(equipes.lb_Equipe->count(), 3);
            equipes.ud_Annee->setValue(2023);
            equipes.lb_Equipe->setCurrentRow(1);
            equipes.lb_EquipeDblClick();
            equipes.m_Equipe->appendPlainText("Delta\n\nAlpha\n");
            // A trailing empty line is no team.
            EXPECT_EQ(equipes.Label1->text().toStdString(), TraduitFmt(640, {4}));
            equipes.b_Valider->Click();
        });
        Messages.Messages.clear();
        Messages.Repond(reponse);
        QTest::mouseClick(page->bc_Ajouter, Qt::LeftButton);
        ASSERT_EQ(Messages.Messages.size(), 1u);
        EXPECT_EQ(Messages.Messages[0].Texte, TraduitFmt(3971, {TraduitFmt(3970, {2023, 3, 1})}));
        const TSaisonStat& s = *page->GetArchive()->GetSaison(0);
        EXPECT_EQ(page->GetArchive()->NomEquipe(s.GetEquipe(1)), reponse == ReponseMessage::Oui ? "Delta" : "Beta");
    }
    ASSERT_TRUE(f.ExecuteCommande(Commande::ClassementGeneral, -1));
    const auto archive = Relue();
    ASSERT_EQ(archive->NbSaisons(), 2);
    EXPECT_EQ(archive->NomEquipe(archive->GetSaison(0)->GetEquipe(1)), "Delta");

    // Removal asks too, and reaches the file as the page's other changes do.
    page = Ouvre(Commande::HistoriqueSaisie);
    ASSERT_NE(page, nullptr);
    for (auto [reponse, annee, resultats] :
         {std::tuple{ReponseMessage::Non, 2023, 0}, std::tuple{ReponseMessage::Oui, 2023, 0},
          std::tuple{ReponseMessage::Oui, 2022, 1}}) {
        Messages.Messages.clear();
        Messages.Repond(reponse);
        QTest::mouseClick(page->bc_Retirer, Qt::LeftButton);
        ASSERT_EQ(Messages.Messages.size(), 1u);
        EXPECT_EQ(Messages.Messages[0].Texte, TraduitFmt(3972, {TraduitFmt(3970, {annee, 3, resultats})}));
    }
    EXPECT_EQ(page->GetArchive()->NbSaisons(), 0);

    // Without a season nothing is written, and that is said.
    const fs::path html = Dossier / "historique.html";
    Dialogues.RepondFichier(html.string());
    Messages.Messages.clear();
    f.ExecuteCommande(Commande::ExportePageHtml, -1);
    EXPECT_FALSE(fs::exists(html));
    f.ExecuteCommande(Commande::Imprimer, -1);
    ASSERT_EQ(Messages.Messages.size(), 2u);
    EXPECT_EQ(Messages.Messages[0].Texte, TraduitFmt(3003, {html.string()}));
    EXPECT_EQ(Messages.Messages[1].Texte, TraduitFmt(3973, {"9001"}));
    ASSERT_TRUE(f.ExecuteCommande(Commande::ClassementGeneral, -1));
    EXPECT_EQ(Relue()->NbSaisons(), 0);
}

TEST_F(HistoriquePage, ImpressionEtExportEcriventLeTableauDeLaSaisonVue)
{
    Montre();
    Tf_Principale& f = *Fenetre;
    Tf_Historique* page = Ouvre(Commande::HistoriqueTableau);
    ASSERT_NE(page, nullptr);
    page->GetArchive()->GetSaison(1)->SetScore(2, 0, 4, 4);
    const fs::path html = Dossier / "historique.html";
    const fs::path pdf = Dossier / "historique.pdf";
    // Each view prints and exports the results table of the season it shows (2022 the second).
    for (auto [commande, saison] : {std::pair{Commande::HistoriqueClassement, 1},
                                    {Commande::HistoriqueConfrontations, 0},
                                    {Commande::HistoriqueSaisie, 1}}) {
        ASSERT_NE(Ouvre(commande), nullptr);
        (commande == Commande::HistoriqueSaisie ? page->cb_Saison3 : page->cb_Saison2)->setCurrentIndex(saison);
        const std::string titre = "9001 - " + Traduit(1032) + (saison == 1 ? " - 2022" : " - 2023");
        Dialogues.RepondFichier(html.string());
        Messages.Messages.clear();
        f.ExecuteCommande(Commande::ExportePageHtml, -1);
        ASSERT_EQ(Messages.Messages.size(), 1u);
        EXPECT_EQ(Messages.Messages[0].Texte, TraduitFmt(3002, {html.string()}));
        const std::string ecrit = testsupport::ReadWholeFile(html);
        for (const std::string& texte : {titre, std::string(saison == 1 ? "4 - 4" : "2 - 1")})
            EXPECT_NE(ecrit.find(texte), std::string::npos) << texte;
        {
            TImprimantePdf imprimante(pdf.string());
            f.ExecuteCommande(Commande::Imprimer, -1);
        }
        EXPECT_EQ(testsupport::TitrePdf(pdf.string()), NomDocument(titre));
    }
}

} // namespace

namespace {

// A first division of twenty clubs with a season of two-digit scores here and
// there, as an archive of real seasons holds them.
class HistoriqueVingtEquipes : public HistoriquePage {
protected:
    void SetUp() override
    {
        FenetreSurArchive::SetUp();
        fs::create_directories(Dossier / "stats");
        TStat archive;
        archive.SetId(9001);
        archive.SetNomFichier((Dossier / "stats" / "stat9001.txt").string());
        auto s = std::make_unique<TSaisonStat>(20, 123);
        for (const char* nom : testsupport::VingtClubs)
            s->AjouteEquipe(archive.NumeroEquipe(nom));
        for (int i = 0; i < 20; ++i)
            for (int j = 0; j < 20; ++j)
                if (i != j)
                    s->SetScore(i, j, static_cast<uint8_t>((i * 7 + j) % 5), static_cast<uint8_t>((i + j * 3) % 4));
        s->SetScore(1, 2, 10, 0);
        s->SetScore(3, 4, 255, 255);
        archive.AjouteSaison(std::move(s));
        archive.Sauve();
    }
};

TEST_F(HistoriqueVingtEquipes, LaGrilleDeSaisieSeLitEntiere)
{
    Montre();
    Tf_Historique* page = Ouvre(Commande::HistoriqueSaisie);
    ASSERT_NE(page, nullptr);
    QApplication::processEvents();
    TColorStringGrid& g = *page->csg_Saisie;
    ASSERT_EQ(g.GetColCount(), 41);
    // Each pair of columns is headed by its team as the results table heads it.
    EXPECT_EQ(g.GetTexte(1, 0), "Oly.");
    EXPECT_EQ(g.GetTexte(3, 0), "Par.");
    EXPECT_EQ(g.GetTexte(39, 0), "Ang.");
    EXPECT_EQ(g.GetTexte(5, 2), "10");
    // Every name, heading and score whole; the grid stays within the page, above its buttons.
    Rend("historique_saisie_800");
    for (const std::string& d : testsupport::VerifieDisposition(*page))
        ADD_FAILURE() << d;

    // A two-digit score typed fits its column, and the cursor stays in sight
    // to the end of the row and on the next.
    for (char32_t c : {U'*', U'1', U'2'})
        page->csg_SaisieKeyPress(c);
    EXPECT_EQ(g.GetTexte(3, 1), "12");
    for (int k = 0; k < 37; ++k)
        page->csg_SaisieKeyPress(U'1');
    EXPECT_EQ(g.GetRow(), 2);
    for (int k = 0; k < 3; ++k)
        page->csg_SaisieKeyPress(U'2');
    EXPECT_EQ(g.GetCol(), 6);
    EXPECT_TRUE(g.viewport()->rect().contains(g.RectCellule(g.GetCol(), g.GetRow())));
    for (int k = 0; k < 34; ++k)
        page->csg_SaisieKeyPress(U'2');
    EXPECT_EQ(g.GetCol(), 40);
    EXPECT_TRUE(g.viewport()->rect().contains(g.RectCellule(g.GetCol(), g.GetRow())));
    for (const std::string& d : testsupport::VerifieDisposition(*page))
        ADD_FAILURE() << d;
    Rend("historique_saisie_800_fin");
}

// Brings a cell into sight as the user would, by the grid's scroll bars and
// the view's around it; true when it then shows whole in the window.
bool Atteint(TColorStringGrid& g, int col, int row)
{
    g.MontreCellule(col, row);
    const QRect cellule = g.RectCellule(col, row);
    for (QWidget* w = g.parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* zone = qobject_cast<QScrollArea*>(w)) {
            const QPoint centre = g.viewport()->mapTo(zone->widget(), cellule.center());
            zone->ensureVisible(centre.x(), centre.y(), cellule.width() / 2 + 1, cellule.height() / 2 + 1);
        }
    QRect vu = cellule;
    for (const QWidget* w = g.viewport(); w != nullptr && !w->isWindow(); w = w->parentWidget())
        vu = vu.intersected(w->rect()).translated(w->pos());
    return vu.size() == cellule.size();
}

TEST_F(HistoriqueVingtEquipes, ChaqueLigneEtChaqueColonneSAtteint)
{
    Montre();
    ChoisitPremiere();
    for (const QSize taille : {QSize(800, 600), QSize(1280, 800)})
        for (int commande : {Commande::HistoriqueConfrontations, Commande::HistoriqueTableau,
                             Commande::HistoriqueClassement, Commande::HistoriqueSaisie}) {
            SCOPED_TRACE(std::to_string(taille.width()) + " " + std::to_string(commande));
            Fenetre->resize(taille);
            ASSERT_TRUE(Fenetre->ExecuteCommande(commande, -1));
            Tf_Historique* page = Page();
            if (commande == Commande::HistoriqueConfrontations) {
                page->cb_Exterieur->setCurrentIndex(1);
                QTest::mouseClick(page->rb_Match, Qt::LeftButton);
            }
            QApplication::processEvents();
            for (const std::string& d : testsupport::VerifieDisposition(*page))
                ADD_FAILURE() << d;
            for (TColorStringGrid* g : {page->sg_Resultat, page->sg_recap, page->sg_Classement, page->csg_Saisie}) {
                if (!g->isVisible())
                    continue;
                for (int r = 0; r < g->GetRowCount(); ++r)
                    EXPECT_TRUE(Atteint(*g, g->GetColCount() - 1, r)) << "row " << r;
                for (int c = 0; c < g->GetColCount(); ++c)
                    EXPECT_TRUE(Atteint(*g, c, g->GetRowCount() - 1)) << "column " << c;
            }
        }
}

} // namespace
