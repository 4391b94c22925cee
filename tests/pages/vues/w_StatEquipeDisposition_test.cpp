// The team statistics page on the shipped seasons, in the main window at
// the size it opens at and at a large one: every tab whole in English, the
// scores where they are read and unbroken in both languages.

#include "pages/vues/w_StatEquipe.h"

#include "controls/Graphe.h"
#include "controls/HotLabel.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "shell/w_Principale.h"
#include "support/TestSupport.h"
#include "support_ui/DossierProgramme.h"
#include "support_ui/FenetreSurArchive.h"
#include "support_ui/VerifieDessin.h"
#include "support_ui/VerifieDisposition.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using TCas = std::tuple<const char*, const char*>; // language, season file

class StatEquipeExpediee : public testsupport::FenetreSurArchive, public ::testing::WithParamInterface<TCas> {
protected:
    // The window on the season, in the language, showing the team statistics
    // of England on the World Cup, of Marseille on the sample.
    Tf_StatEquipe* Ouvre()
    {
        const auto [Langue, Saison] = GetParam();
        testsupport::WriteWholeFile(Dossier / "brevalune.ini",
                                    std::string("[General]\nLangue=") + Langue + "\nShowAstuce=0\n");
        DemarreSurArchive();
        if (HasFatalFailure() || !testsupport::MetSaisonDansFenetre(*Fenetre, Dossier.str() + "sauvegarde/" + Saison))
            return nullptr;
        TSaison* S = Fenetre->GetSaison();
        // Marseille's season has series enough to fill a low standings tab.
        const int Id = S->ChercheEquipe(std::string(Saison) == "exemple.xmc" ? "Olympique de Marseille" : "Angleterre");
        const int Position = Id >= 0 ? std::max(0, S->GetChampCourant()->IndexEquipe(static_cast<uint16_t>(Id))) : 0;
        Fenetre->show();
        Taille(800);
        if (!Fenetre->ExecuteCommande(121, Position))
            return nullptr;
        return dynamic_cast<Tf_StatEquipe*>(Fenetre->GetPageCourante());
    }
    void Taille(int Largeur)
    {
        Fenetre->resize(Largeur, Largeur == 800 ? 600 : 800);
        QApplication::processEvents();
    }
    std::string Ou(int Largeur, int Onglet) const
    {
        return std::string(std::get<0>(GetParam())) + " " + std::get<1>(GetParam()) + " " + std::to_string(Largeur) +
               " onglet " + std::to_string(Onglet);
    }
};

// The lines a word-wrapped label breaks its text into.
std::vector<QString> Lignes(const QLabel& L)
{
    QTextLayout Mise(L.text(), L.font());
    QTextOption Option;
    Option.setWrapMode(QTextOption::WordWrap);
    Mise.setTextOption(Option);
    std::vector<QString> R;
    Mise.beginLayout();
    for (QTextLine Ligne = Mise.createLine(); Ligne.isValid(); Ligne = Mise.createLine()) {
        Ligne.setLineWidth(L.contentsRect().width());
        R.push_back(L.text().mid(Ligne.textStart(), Ligne.textLength()));
    }
    Mise.endLayout();
    return R;
}

// The view walk of the main window lays out every tab in French; here in
// English, whose texts run to other lengths.
class StatEquipeAnglaise : public StatEquipeExpediee {};

TEST_P(StatEquipeAnglaise, ChaqueOngletMontreSesControlesEtSesTextesEntiers)
{
    Tf_StatEquipe* Page = Ouvre();
    ASSERT_NE(Page, nullptr);
    std::map<std::string, std::vector<std::string>> Defauts;
    for (int Largeur : {800, 1280}) {
        Taille(Largeur);
        for (int Onglet = 1; Onglet <= Tf_StatEquipe::NbOnglets; ++Onglet) {
            Page->AfficheOnglet(Onglet);
            QApplication::processEvents();
            for (const std::string& D : testsupport::VerifieDisposition(*Page))
                Defauts[D].push_back(Ou(Largeur, Onglet));
            for (const std::string& D : testsupport::VerifieDessin(*Page))
                Defauts[D].push_back(Ou(Largeur, Onglet));
        }
    }
    for (const auto& [D, Vues] : Defauts)
        ADD_FAILURE() << Vues.front() << " (" << Vues.size() << " vue(s)): " << D;
}

// What the lay-out checks cannot tell: a day's goals for and against stand
// either side of its label; a biggest score wraps where its label ends, never
// inside "a - b"; a match line keeps a margin after it, and a list narrower
// than its lines scrolls sideways.
TEST_P(StatEquipeExpediee, LesScoresSeLisentEntiersEtALeurPlace)
{
    Tf_StatEquipe* Page = Ouvre();
    ASSERT_NE(Page, nullptr);
    Page->AfficheOnglet(2);
    QApplication::processEvents();
    TGraphBarre& Scores = *Page->Graph4;
    const auto D = Scores.CalculDimensions();
    int Jours = 0;
    for (const testsupport::TTracePeint& T : testsupport::ReleveDessin(Scores)) {
        const int Jour = T.Libelle.toInt();
        if (!T.Texte || T.Controle != &Scores || T.Boite.top() < Scores.GetY0() || Jour < 1)
            continue;
        const int Milieu = Scores.GetX0() + D.Largeur * (3 * Jour) / D.MaxXr;
        EXPECT_NEAR(T.Boite.center().x(), Milieu, 2) << Jour;
        ++Jours;
    }
    EXPECT_GT(Jours, 0) << "no day under the scores chart";

    Page->AfficheOnglet(1);
    QApplication::processEvents();
    int Records = 0;
    for (const QLabel* Record : Page->LabelsRecord) {
        const QString Texte = Record->text();
        if (Texte.lastIndexOf(':') < 0)
            continue;
        ++Records;
        const qsizetype Score = Texte.lastIndexOf(':') + 2; // its first figure
        qsizetype Debut = 0;
        for (const QString& L : Lignes(*Record)) {
            EXPECT_FALSE(Debut > Score && Debut < Texte.size()) << Texte.toStdString();
            Debut += L.size();
        }
    }
    EXPECT_GT(Records, 0) << "no biggest score";
    EXPECT_FALSE(Page->LignesMatch.empty());
    for (const THotLabel* L : Page->LignesMatch) {
        const QWidget* Contenu = L->parentWidget();
        const auto* Vue = qobject_cast<const QScrollArea*>(Contenu->parentWidget()->parentWidget());
        ASSERT_NE(Vue, nullptr);
        EXPECT_GE(Contenu->width() - L->geometry().right(), 10) << L->text().toStdString();
        EXPECT_TRUE(Contenu->width() <= Vue->viewport()->width() || Vue->horizontalScrollBar()->isVisible())
            << L->text().toStdString();
    }
}

std::string NomCas(const ::testing::TestParamInfo<TCas>& Info)
{
    return std::string(std::get<0>(Info.param)) +
           (std::string(std::get<1>(Info.param)) == "exemple.xmc" ? "_Exemple" : "_Coupe");
}

const auto Saisons = ::testing::Values("coupe-du-monde-2022.xmc", "exemple.xmc");
INSTANTIATE_TEST_SUITE_P(Saisons, StatEquipeExpediee, ::testing::Combine(::testing::Values("fr", "en"), Saisons),
                         NomCas);
INSTANTIATE_TEST_SUITE_P(Saisons, StatEquipeAnglaise, ::testing::Combine(::testing::Values("en"), Saisons), NomCas);

} // namespace
