// The running text of the places that do not fit in the grid, on the World
// Cup season, where dozens of scorers share one goal: every piece of it
// painted inside its report, readable on the report's ground and with no
// letter over the next, on every ranking that writes such a text, in the
// page sizes of the main window at 800 x 600 and 1280 x 800; and no figure of
// the grid over one of its bars.

#include "pages/vues/w_ClassJoueur.h"

#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "controls/CanevasQt.h"
#include "controls/ColorStringGrid.h"
#include "controls/Editeur.h"
#include "pages/Pages.h"
#include "support/SaisonExemple.h"
#include "support_ui/FaussePrincipale.h"
#include "support_ui/RenduPng.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Relative luminance of a $00BBGGRR colour.
double Luminance(TColor c)
{
    auto canal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c & 0xFF) + 0.7152 * canal((c >> 8) & 0xFF) + 0.0722 * canal((c >> 16) & 0xFF);
}

double Contraste(TColor a, TColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Forwards to the screen's canvas and keeps where each text went.
class TCanevasReleve : public TCanevas {
public:
    struct TTrace {
        int X, Y, Largeur, Hauteur;
        std::string Texte;
        TColor Couleur;
    };
    explicit TCanevasReleve(TCanevas& Vrai) : Vrai_(Vrai) {}
    void SetCrayon(TColor c, int e) override { Vrai_.SetCrayon(c, e); }
    void Ligne(int x1, int y1, int x2, int y2) override
    {
        Lignes.push_back(Rect(x1, y1, x2, y2));
        Vrai_.Ligne(x1, y1, x2, y2);
    }
    void Contour(const TRect& r) override { Vrai_.Contour(r); }
    void Remplit(const TRect& r, TColor c) override { Vrai_.Remplit(r, c); }
    void SetPolice(const TPolice& p) override { Vrai_.SetPolice(p); }
    TPolice GetPolice() const override { return Vrai_.GetPolice(); }
    void Texte(int x, int y, std::string_view t) override
    {
        Traces.push_back({x, y, Vrai_.LargeurTexte(t), Vrai_.HauteurTexte(t), std::string(t), GetPolice().Couleur});
        Vrai_.Texte(x, y, t);
    }
    void Image(const TImage& i, const TRect& r) override { Vrai_.Image(i, r); }
    void Decoupe(const TRect& r) override { Vrai_.Decoupe(r); }
    void FinDecoupe() override { Vrai_.FinDecoupe(); }
    int LargeurTexte(std::string_view t) override { return Vrai_.LargeurTexte(t); }
    int HauteurTexte(std::string_view t) override { return Vrai_.HauteurTexte(t); }

    std::vector<TTrace> Traces;
    std::vector<TRect> Lignes; // from (Left, Top) to (Right, Bottom)

private:
    TCanevas& Vrai_;
};

class RapportClassJoueur : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        InstalleTraducteur(std::make_unique<TTraducteur>(AppDir() + "texte/" + GetParam()));
        EnregistrePages();
        ASSERT_TRUE(Principale.ChargeSaisonLivree("coupe-du-monde-2022.xmc"));
    }
    void TearDown() override { InstalleTraducteur(nullptr); }

    // Every fault of one report as painted, at the top and scrolled to its
    // end: a piece past an edge, or one whose colour does not stand out from
    // the ground; and any text it had to leave out.
    static void Verifie(TEditeur& e, const std::string& ou, std::vector<std::string>& defauts)
    {
        if (!e.isVisible() || e.GetNbLigne() == 0)
            return;
        if (e.GetNbOmis() > 0)
            defauts.push_back(ou + ": " + std::to_string(e.GetNbOmis()) + " pieces left out of a report");
        QImage image(e.size(), QImage::Format_ARGB32);
        QPainter p(&image);
        TCanevasQt vrai(p, e.font());
        TCanevasReleve releve(vrai);
        e.Barre()->setValue(0);
        e.DessineEcran(releve);
        e.Barre()->setValue(e.Barre()->maximum());
        e.DessineEcran(releve);
        Serrees(releve, vrai, ou, defauts);
        for (const auto& t : releve.Traces) {
            const std::string quoi = ou + " \"" + t.Texte + "\" at " + std::to_string(t.X) + "," + std::to_string(t.Y);
            if (t.Texte == " ")
                continue;
            if (t.X < 0 || t.X + t.Largeur > e.width())
                defauts.push_back(quoi + ": past the side of a report " + std::to_string(e.width()) + " wide");
            if (t.Y < 0 || t.Y + t.Hauteur > e.height())
                defauts.push_back(quoi + ": past the bottom of a report " + std::to_string(e.height()) + " high");
            if (Contraste(t.Couleur, e.GetCouleur()) < 3.0)
                defauts.push_back(quoi + ": contrast " + std::to_string(Contraste(t.Couleur, e.GetCouleur())));
        }
    }

    // Two letters of a line drawn closer than the font sets them run into
    // each other; justification only moves them apart. Widths in whole
    // pixels differ by one from the letters' own.
    static void Serrees(const TCanevasReleve& releve, TCanevas& vrai, const std::string& ou,
                        std::vector<std::string>& defauts)
    {
        for (size_t i = 1; i < releve.Traces.size(); ++i) {
            const auto& a = releve.Traces[i - 1];
            const auto& b = releve.Traces[i];
            if (a.Y != b.Y || b.X < a.X)
                continue; // a new row
            const int ecart = vrai.LargeurTexte(a.Texte + b.Texte) - vrai.LargeurTexte(b.Texte);
            if (b.X - a.X < ecart - 1)
                defauts.push_back(ou + " \"" + a.Texte + b.Texte + "\" at " + std::to_string(a.X) + "," +
                                  std::to_string(a.Y) + ": " + std::to_string(b.X - a.X) + " pixels apart where the " +
                                  "font sets them " + std::to_string(ecart));
        }
    }

    // No bar of the grid runs under one of its texts.
    static void VerifieBarres(TColorStringGrid& g, const std::string& ou, std::vector<std::string>& defauts)
    {
        QImage image(g.size(), QImage::Format_ARGB32);
        QPainter p(&image);
        TCanevasQt vrai(p, g.font());
        for (int r = g.GetFixedRows(); r < g.GetRowCount(); ++r)
            for (int c = 0; c < g.GetColCount(); ++c) {
                const QRect q = g.RectCellule(c, r);
                const TRect cellule = Rect(q.left(), q.top(), q.left() + q.width(), q.top() + q.height());
                TCanevasReleve releve(vrai);
                g.DessineCellule(releve, c, r, cellule, false, false, false);
                for (const auto& t : releve.Traces)
                    for (const TRect& l : releve.Lignes) {
                        const bool dedans = l.Left > cellule.Left && l.Left < cellule.Right;
                        if (dedans && l.Left == l.Right && l.Left >= t.X && l.Left < t.X + t.Largeur &&
                            l.Top < t.Y + t.Hauteur && l.Bottom > t.Y) {
                            defauts.push_back(ou + " \"" + t.Texte + "\" at " + std::to_string(t.X) +
                                              ": a bar's line under it at " + std::to_string(l.Left));
                            break;
                        }
                    }
            }
    }

    testsupport::TFaussePrincipale Principale;
};

TEST_P(RapportClassJoueur, ChaqueNomEtChaqueChiffreSeLisent)
{
    // Scorers, braces, hat-tricks, own goals, assists, cards and the referees.
    const int Commandes[] = {66, 69, 70, 33, 71, 67, 68, 116, 117, 118, 119};
    std::vector<std::string> defauts;
    int ecrits = 0, defilants = 0;
    // The window's two sizes, and a low one that sends most places to the text.
    for (const QSize taille : {QSize(524, 511), QSize(1004, 711), QSize(524, 200)}) {
        for (const int code : Commandes) {
            const TCommandePage* f = CommandePage(code);
            ASSERT_NE(f, nullptr) << code;
            (*f)(Principale, code, -1, 0);
            auto* page = dynamic_cast<Tf_ClassJoueur*>(Principale.GetPageCourante());
            ASSERT_NE(page, nullptr) << code;
            page->resize(taille);
            const std::string ou = std::to_string(code) + "_" + std::to_string(taille.width());
            for (TEditeur* e : {page->Editeur1, page->Editeur2}) {
                if (e->isVisible() && !e->GetLigne(1)->Texte.empty())
                    ++ecrits;
                if (e->isVisible() && !e->Barre()->isHidden())
                    ++defilants;
                Verifie(*e, "command " + ou, defauts);
            }
            VerifieBarres(*page->sg_Classjoueurs, "grid of command " + ou, defauts);
            if (code == 66)
                testsupport::RendPng(*page, "classjoueur_" + ou + "_" + GetParam());
        }
    }
    EXPECT_GE(ecrits, 6) << "the season has places that do not fit in the grid";
    EXPECT_GE(defilants, 1) << "the one-goal scorers outgrow the report beside the grid at 800 x 600";
    for (const std::string& d : defauts)
        ADD_FAILURE() << d;
}

// Scrolled to its end, the scorers' report gives way to the cautioned
// players' and comes back: it is read again from its first line.
TEST_P(RapportClassJoueur, UnRapportReecritSOuvreEnHaut)
{
    auto montre = [&](int code) {
        (*CommandePage(code))(Principale, code, -1, 0);
        auto* page = dynamic_cast<Tf_ClassJoueur*>(Principale.GetPageCourante());
        EXPECT_NE(page, nullptr);
        if (page != nullptr)
            page->resize(524, 511);
        return page;
    };
    Tf_ClassJoueur* page = montre(66);
    ASSERT_NE(page, nullptr);
    TEditeur* defilant = nullptr;
    for (TEditeur* e : {page->Editeur1, page->Editeur2})
        if (e->isVisible() && !e->Barre()->isHidden())
            defilant = e;
    ASSERT_NE(defilant, nullptr) << "the one-goal scorers outgrow their report at 800 x 600";
    QTest::keyClick(defilant, Qt::Key_End);
    ASSERT_GT(defilant->Barre()->value(), 0);
    montre(67);
    montre(66);
    EXPECT_EQ(defilant->Barre()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Langues, RapportClassJoueur, ::testing::Values("Textefr.txt", "Texteen.txt"));

} // namespace
