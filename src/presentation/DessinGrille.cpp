// The painting of the grid's cells, on screen and on paper, and the printed
// form spread over pages.

#include "presentation/ModeleGrille.h"

#include "base/Ajustement.h"
#include "base/Contraste.h"
#include "base/Texte.h"
#include "files/Image.h"
#include "presentation/ModeleGraphe.h"

#include <algorithm>
#include <cmath>

namespace {

struct TFraction {
    int Numerateur;
    int Denominateur;
};
// The room a cell keeps clear on each side of its text, as a fraction of
// the cell's side (its width, or its height): one thirtieth.
constexpr TFraction MargeSurCote{1, 30};
// Between a cell's picture and its text.
constexpr int EcartImage = 5;
// Between the end of a bar and the figures beside it.
constexpr int EcartBarre = 3;
// The least part of a cell the bars beside its figures keep.
constexpr TFraction PartBarresACote{1, 3};

int MargeCellule(int Cote)
{
    return Cote * MargeSurCote.Numerateur / MargeSurCote.Denominateur;
}

// On paper a row can be lower than the font (many rows on one sheet) and a
// column narrower than its text: the text gets smaller to hold in its cell,
// and when even the smallest readable size does not hold, it loses its end to
// an ellipsis rather than print over the next cell. Leaves the canvas in the
// size chosen; the text to print.
std::string AjusteAuCadre(TCanevas& Canevas, TPolice Police, const std::string& Texte, int Place, int Hauteur)
{
    auto Tient = [&](int Taille) {
        Police.Taille = Taille;
        Canevas.SetPolice(Police);
        return Canevas.LargeurTexte(Texte) <= Place && Canevas.HauteurTexte(Texte) <= Hauteur;
    };
    const TTailleAjustee Ajustee = AjusteTaille(Canevas.TaillePolice(), Tient);
    Tient(Ajustee.Taille);
    if (Ajustee.Tient)
        return Texte;
    return Abrege(Texte, Place, [&Canevas](std::string_view T) { return Canevas.LargeurTexte(T); });
}

// Paper shows no screen colours: grey under the titles, white elsewhere.
TColor FondImprime(bool Fixe)
{
    return Fixe ? 0xD0D0D0 : 0xFFFFFF;
}

// The sort arrows: a small black triangle pointing down (largest first) or up.
void DessineFleche(TCanevas& Canevas, int X, int Y, bool Bas)
{
    Canevas.SetCrayon(0);
    for (int I = 0; I < 4; ++I) {
        int Ligne = Bas ? Y + 2 + I : Y + 5 - I;
        Canevas.Ligne(X + I, Ligne, X + 8 - I, Ligne);
    }
}

} // namespace

void TModeleGrille::DessineCellule(TCanevas& Canevas, int ACol, int ARow, const TRect& R, bool Selectionne, bool Fixe,
                                   bool Impression)
{
    if (!Valide(ACol, ARow))
        return;
    const bool Choisie = !Impression && Selectionne && SelectionVisible_;
    const bool BarresACote = DessineFondEtBarre(Canevas, ACol, ARow, R, Choisie, Fixe, Impression);
    DessineTraits(Canevas, ACol, ARow, R);
    const int TailleBase = Canevas.GetPolice().Taille;
    DessineTexteEtImage(Canevas, ACol, ARow, R, Choisie, Fixe, Impression, BarresACote);
    const TLigneColonne& Col = Colonnes_[static_cast<size_t>(ACol)];
    if (Fixe && ARow == 0 && Col.EtatTri != 0)
        DessineFleche(Canevas, R.Right - 12, (R.Top + R.Bottom) / 2 - 4, Col.EtatTri == 1);
    // A text shrunk to hold on paper leaves the next cell the canvas's own size.
    if (TPolice Police = Canevas.GetPolice(); Police.Taille != TailleBase) {
        Police.Taille = TailleBase;
        Canevas.SetPolice(Police);
    }
}

bool TModeleGrille::DessineFondEtBarre(TCanevas& Canevas, int ACol, int ARow, const TRect& R, bool Choisie, bool Fixe,
                                       bool Impression)
{
    if (!Fixe || Impression) {
        TColor Fond;
        if (Impression)
            Fond = FondImprime(Fixe);
        else
            Fond = Choisie ? CouleurSelection : GetCouleurFond(ACol, ARow);
        Canevas.Remplit(Rect(R.Left, R.Top, R.Right + 1, R.Bottom + 1), Fond);
    }

    // A figure drawn over a bar's end is half hidden: the figures of a column
    // of bars stand at the right end of its cells, and the bars grow in the
    // room they leave, while that room is wide enough to tell amounts apart;
    // figures wider than that leave the bars the whole cell, under them.
    const TLigneColonne& Col = Colonnes_[static_cast<size_t>(ACol)];
    if (Col.CouleurBarre1 == 0 || Fixe)
        return false;
    const int W = R.Width();
    const int Chiffres = MargeCellule(W) + LargeurChiffres(Canevas, ACol) + EcartBarre;
    const int MargeDroite = std::max(Col.MargesBarre[2], Chiffres);
    const bool BarresACote =
        (W - Col.MargesBarre[0] - MargeDroite) * PartBarresACote.Denominateur >= W * PartBarresACote.Numerateur;
    int Max = GetMaxBarre(ACol);
    int Valeur = LitMontant(GetTexte(ACol, ARow), 0);
    if (Max > 0 && Valeur > 0)
        DessineDegrade(Canevas, R,
                       {Col.MargesBarre[0], Col.MargesBarre[1], BarresACote ? MargeDroite : Col.MargesBarre[2],
                        Col.MargesBarre[3]},
                       false, Col.CouleurBarre2, Col.CouleurBarre1, Valeur, Max);
    return BarresACote;
}

void TModeleGrille::DessineTraits(TCanevas& Canevas, int ACol, int ARow, const TRect& R) const
{
    const TLigneColonne& Col = Colonnes_[static_cast<size_t>(ACol)];
    const TLigneColonne& Lig = Lignes_[static_cast<size_t>(ARow)];
    bool LignesNoires = AlternatifAffiche_ && !TriAfficheLigneCouleur;
    if (Lig.Trait || ARow == GetRowCount() - 1 || LignesNoires) {
        Canevas.SetCrayon(LignesNoires ? 0 : Lig.Couleur);
        Canevas.Ligne(R.Left, R.Bottom, R.Right + 1, R.Bottom);
    }
    if (ARow == 0) {
        Canevas.SetCrayon(0);
        Canevas.Ligne(R.Left, R.Top, R.Right + 1, R.Top);
    }
    if (Col.Trait || ACol == GetColCount() - 1) {
        Canevas.SetCrayon(Col.Couleur);
        Canevas.Ligne(R.Right, R.Top, R.Right, R.Bottom + 1);
    }
    if (ACol == 0) {
        Canevas.SetCrayon(0);
        Canevas.Ligne(R.Left, R.Top, R.Left, R.Bottom + 1);
    }
}

void TModeleGrille::DessineTexteEtImage(TCanevas& Canevas, int ACol, int ARow, const TRect& R, bool Choisie, bool Fixe,
                                        bool Impression, bool BarresACote) const
{
    const TCellObject* O = Objet(ACol, ARow);
    const std::string& Texte = GetTexte(ACol, ARow);
    const int W = R.Width();
    const int H = R.Height();

    TColor CouleurTexte = GetCouleurTexte(ACol, ARow);
    if (Choisie)
        CouleurTexte = CouleurTexteSelection;
    else if (Impression && CouleurTexte == 0xFFFFFF)
        CouleurTexte = 0;
    // Ink chosen for a coloured screen ground may vanish on the paper's.
    if (Impression)
        CouleurTexte = EncreLisible(CouleurTexte, FondImprime(Fixe));
    bool Chaude = ACol == HotCol_ && ARow == HotRow_;
    TPolice Police = Canevas.GetPolice();
    Police.Gras = O && O->Gras;
    Police.Souligne = Chaude;
    Police.Couleur = CouleurTexte;
    Canevas.SetPolice(Police);

    std::string Affiche = Chaude ? Trim(Texte) : Texte;
    int DecalageBlancs = 0;
    if (Chaude) {
        size_t Blancs = Texte.find_first_not_of(' ');
        DecalageBlancs = Canevas.LargeurTexte(Texte.substr(0, Blancs == std::string::npos ? Texte.size() : Blancs));
    }
    int Tw = Affiche.empty() ? 0 : Canevas.LargeurTexte(Affiche);
    int Th = Affiche.empty() ? 0 : Canevas.HauteurTexte(Affiche);

    // The picture: shrunk to the cell, never enlarged.
    const TImage* Image = O ? O->Image.get() : nullptr;
    int Sw = 0, Sh = 0, DecalageImage = 0;
    if (Image && !Image->Vide()) {
        double Echelle =
            std::min(static_cast<double>(W - 4) / Image->Largeur(), static_cast<double>(H - 4) / Image->Hauteur());
        Echelle = std::clamp(Echelle, 0.0, 1.0);
        Sw = static_cast<int>(std::lround(Image->Largeur() * Echelle));
        Sh = static_cast<int>(std::lround(Image->Hauteur() * Echelle));
        DecalageImage = Sw + EcartImage;
    }

    const int MargeX = MargeCellule(W), MargeY = MargeCellule(H);
    if (Impression && !Affiche.empty()) {
        const int Place = W - 2 * MargeX - DecalageImage;
        if (Tw > Place || Th > H) {
            Affiche = AjusteAuCadre(Canevas, Police, Affiche, Place, H);
            Police = Canevas.GetPolice();
            Tw = Canevas.LargeurTexte(Affiche);
            Th = Canevas.HauteurTexte(Affiche);
        }
    }

    uint8_t AlignH = BarresACote ? 2 : O ? O->AlignementH : 0;
    uint8_t AlignV = O ? O->AlignementV : 1;
    int Xt;
    if (AlignH == 1)
        Xt = (W - Tw + DecalageImage) / 2;
    else if (AlignH == 2)
        Xt = W - MargeX - Tw;
    else
        Xt = MargeX + DecalageImage;
    int Yt;
    if (AlignV == 0)
        Yt = MargeY;
    else if (AlignV == 2)
        Yt = H - MargeY - Th;
    else
        Yt = (H - Th) / 2;

    if (Sw > 0 && Sh > 0) {
        int Yi;
        if (AlignV == 0)
            Yi = MargeY;
        else if (AlignV == 2)
            Yi = H - MargeY - Sh;
        else
            Yi = (H - Sh) / 2 + 1;
        int Xi = Xt - DecalageImage;
        Canevas.Image(*Image, Rect(R.Left + Xi, R.Top + Yi, R.Left + Xi + Sw, R.Top + Yi + Sh));
    }
    if (!Affiche.empty())
        Canevas.Texte(R.Left + Xt + DecalageBlancs, R.Top + Yt, Affiche);
}

namespace {

// The width a cell needs to print a text Tw wide between its two margins,
// W - 2 * MargeCellule(W) >= Tw, that is W >= Tw * d / (d - 2 n) for a
// margin of n / d of the side, with a few pixels for the printer's rounding.
int LargeurPourTexte(int Tw)
{
    constexpr int JeuArrondi = 8;
    const int n = MargeSurCote.Numerateur;
    const int d = MargeSurCote.Denominateur;
    return Tw * d / (d - 2 * n) + JeuArrondi;
}

// What each printed column needs for its widest text in the canvas's font, a
// picture as wide as the row is high (Hauteur) beside it. The widths shown on
// screen, scaled, say nothing of the printer's font: a column a name fitted on
// screen may cut it on paper while the sheet has room.
std::vector<int> BesoinsColonnes(const TModeleGrille& Grille, TCanevas& Canevas, const std::vector<int>& Largeurs,
                                 int Hauteur)
{
    const TPolice Base = Canevas.GetPolice();
    std::vector<int> Besoins(Largeurs.size(), 0);
    for (size_t C = 0; C < Largeurs.size(); ++C) {
        if (Largeurs[C] <= 0)
            continue;
        const int Col = static_cast<int>(C);
        for (int Ligne = 0; Ligne < Grille.GetRowCount(); ++Ligne) {
            const std::string& Texte = Grille.GetTexte(Col, Ligne);
            if (Texte.empty())
                continue;
            TPolice Police = Base;
            Police.Gras = Grille.GetGras(Col, Ligne);
            Canevas.SetPolice(Police);
            const TImage* Image = Grille.GetImage(Col, Ligne);
            const int PlaceImage = Image != nullptr && !Image->Vide() ? Hauteur + EcartImage : 0;
            Besoins[C] = std::max(Besoins[C], LargeurPourTexte(Canevas.LargeurTexte(Texte)) + PlaceImage);
        }
    }
    Canevas.SetPolice(Base);
    return Besoins;
}

// What the wide columns have beyond their texts goes to those short of room.
void CedeSurplus(std::vector<int>& Largeurs, const std::vector<int>& Besoins, int64_t Reste)
{
    int64_t Surplus = 0;
    for (size_t C = 0; C < Largeurs.size(); ++C)
        Surplus += std::max(0, Largeurs[C] - Besoins[C]);
    for (size_t C = 0; C < Largeurs.size(); ++C)
        if (Largeurs[C] > 0)
            Largeurs[C] = Besoins[C] +
                          static_cast<int>(Surplus > 0 ? Reste * std::max(0, Largeurs[C] - Besoins[C]) / Surplus : 0);
}

// No room for every text: all columns give up room alike, rather than the
// long ones alone; their texts get smaller or cut in the cells.
void ReduitAuProrata(std::vector<int>& Largeurs, const std::vector<int>& Besoins, int Page)
{
    constexpr int LargeurMinimale = 8;
    int64_t Demandes = 0;
    for (size_t C = 0; C < Largeurs.size(); ++C)
        if (Largeurs[C] > 0)
            Demandes += std::max(Besoins[C], LargeurMinimale);
    for (size_t C = 0; C < Largeurs.size(); ++C)
        if (Largeurs[C] > 0)
            Largeurs[C] =
                std::max(1, static_cast<int>(std::max(Besoins[C], LargeurMinimale) * int64_t{Page} / Demandes));
}

// Printed column widths (scaled from the screen's) widened so that each
// column holds its widest text in the canvas's font, within Page pixels when
// the texts fit there; Hauteur is the printed row height.
void LargeursImprimees(const TModeleGrille& Grille, TCanevas& Canevas, std::vector<int>& Largeurs, int Page,
                       int Hauteur)
{
    const std::vector<int> Besoins = BesoinsColonnes(Grille, Canevas, Largeurs, Hauteur);
    int64_t Larges = 0, TotalBesoins = 0;
    for (size_t C = 0; C < Largeurs.size(); ++C) {
        Larges += std::max(Largeurs[C], Besoins[C]);
        TotalBesoins += Besoins[C];
    }
    if (Larges <= Page) {
        for (size_t C = 0; C < Largeurs.size(); ++C)
            Largeurs[C] = std::max(Largeurs[C], Besoins[C]);
    } else if (TotalBesoins <= Page) {
        CedeSurplus(Largeurs, Besoins, Page - TotalBesoins);
    } else {
        ReduitAuProrata(Largeurs, Besoins, Page);
    }
}

// The height of a row whose text is at the readable floor.
int HauteurRangeePlancher(TCanevas& Canevas)
{
    const TPolice Base = Canevas.GetPolice();
    TPolice Plancher = Base;
    Plancher.Taille = PlancherLisible;
    Canevas.SetPolice(Plancher);
    const int Hauteur = HauteurRangeeLisible(Canevas);
    Canevas.SetPolice(Base);
    return Hauteur;
}

} // namespace

void TModeleGrille::DessineSurCanvas(TCanevas& Canevas, const TRect& R)
{
    const int NbLignes = GetRowCount();
    const int Titres = std::min(FixedRows_, NbLignes);
    const int Hauteur = R.Height() / (NbLignes + 2);
    const int Plancher = HauteurRangeePlancher(Canevas);
    if (Hauteur >= Plancher || NbLignes == Titres) {
        DessineRangees(Canevas, R, Titres, NbLignes, Hauteur);
        return;
    }
    // Rows too low for any readable text: the first rows at the lowest
    // readable height, and under them an ellipsis telling that more follow.
    const int Tiennent = std::max(1, R.Height() / Plancher - 2 - Titres);
    DessineRangees(Canevas, R, Titres, Titres + Tiennent, Plancher);
    TPolice Police = Canevas.GetPolice();
    Police.Couleur = 0;
    Canevas.SetPolice(Police);
    Canevas.Texte(R.Left, R.Top + (Titres + Tiennent) * Plancher + 1, "\u2026");
}

int TModeleGrille::RangeesParPage(TCanevas& Canevas, const TRect& R) const
{
    const int NbLignes = GetRowCount();
    // A row lower than its text prints its names over each other and over the lines.
    const int Lisible = HauteurRangeeLisible(Canevas);
    if (NbLignes == 0 || R.Height() / (NbLignes + 2) >= Lisible)
        return 0;
    // The same margin under the table as on a page of the whole grid.
    return std::max(1, R.Height() / Lisible - 2 - std::min(FixedRows_, NbLignes));
}

int TModeleGrille::NbPagesImpression(TCanevas& Canevas, const TRect& R) const
{
    const int ParPage = RangeesParPage(Canevas, R);
    if (ParPage == 0)
        return 1;
    const int Donnees = std::max(GetRowCount() - FixedRows_, 1);
    return (Donnees + ParPage - 1) / ParPage;
}

void TModeleGrille::DessinePageImpression(TCanevas& Canevas, const TRect& R, int Numero)
{
    const int ParPage = RangeesParPage(Canevas, R);
    if (ParPage == 0) {
        if (Numero == 0)
            DessineSurCanvas(Canevas, R);
        return;
    }
    const int Titres = std::min(FixedRows_, GetRowCount());
    const int Debut = Titres + Numero * ParPage;
    if (Debut >= GetRowCount() && Numero > 0)
        return;
    DessineRangees(Canevas, R, Debut, std::min(Debut + ParPage, GetRowCount()), R.Height() / (Titres + ParPage + 2));
}

void TModeleGrille::DessineRangees(TCanevas& Canevas, const TRect& R, int Debut, int Fin, int HauteurRangee)
{
    int NbLignes = GetRowCount();
    int Somme = 0;
    for (const TLigneColonne& C : Colonnes_)
        Somme += std::max(C.TailleCourante, 0);
    if (NbLignes == 0 || Somme == 0)
        return;
    Canevas.SetCrayon(GetCouleurLigne(0), 1);
    int64_t K = Somme > 250 ? static_cast<int64_t>(R.Width()) * 8 / Somme : static_cast<int64_t>(R.Width()) * 4 / Somme;
    std::vector<int> Largeurs;
    for (const TLigneColonne& C : Colonnes_)
        Largeurs.push_back(C.TailleCourante > 0 ? static_cast<int>(C.TailleCourante * K / 8) : 0);
    LargeursImprimees(*this, Canevas, Largeurs, R.Width(), HauteurRangee);
    int Total = 0;
    for (int L : Largeurs)
        Total += L;
    std::vector<int> Rangees;
    for (int Ligne = 0; Ligne < std::min(FixedRows_, NbLignes); ++Ligne)
        Rangees.push_back(Ligne);
    for (int Ligne = Debut; Ligne < Fin; ++Ligne)
        Rangees.push_back(Ligne);
    const int NbRangees = static_cast<int>(Rangees.size());
    Canevas.Contour(Rect(R.Left, R.Top, R.Left + Total + 1, R.Top + NbRangees * HauteurRangee + 1));
    for (int Place = 0; Place < NbRangees; ++Place) {
        const int Ligne = Rangees[static_cast<size_t>(Place)];
        int Cumul = 0;
        for (int C = 0; C < GetColCount(); ++C) {
            int L = Largeurs[static_cast<size_t>(C)];
            if (L <= 0)
                continue;
            TRect Cellule = Rect(R.Left + Cumul + 1, R.Top + Place * HauteurRangee + 1, R.Left + Cumul + L,
                                 R.Top + (Place + 1) * HauteurRangee);
            Cumul += L;
            bool Fixe = Ligne < FixedRows_ || C < FixedCols_;
            Canevas.Decoupe(Rect(Cellule.Left, Cellule.Top, Cellule.Right + 1, Cellule.Bottom + 1));
            DessineCellule(Canevas, C, Ligne, Cellule, false, Fixe, true);
            Canevas.FinDecoupe();
        }
    }
}
