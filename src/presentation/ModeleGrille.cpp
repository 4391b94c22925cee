/*
 * Holds the data of a grid control: rows of cells, each with its text and an optional object that
 * carries colours, alignment, image, data and an alternate text, plus per-row and per-column
 * sizes, lines, bar colours and sort settings. Setters change the model and then call Repeint,
 * RepeintCellule or Redimensionne. Sorting exchanges whole rows and uses each row's fill order
 * (Ordre, copied into every cell object's OrdreInitial) to break ties and to restore the original
 * order. After a sort, the next write of content renumbers that order from the rows as they stand.
 * Each column caches the largest amount of its data rows and its longest texts for the bar
 * painting, updating them at once where it can and otherwise marking them for a lazy recount.
 */
#include "presentation/ModeleGrille.h"

#include "base/Contraste.h"
#include "base/Texte.h"
#include "files/Image.h"
#include "presentation/PageHtml.h"

#include <algorithm>
#include <cmath>
#include <set>

void CouleurLigne(int Ligne, TColor& Fond)
{
    // Odd rows get 0xFFFFFF and even rows the other stripe colour, so row 0 and row 2 share a
    // colour.
    Fond = Ligne % 2 != 0 ? 0xFFFFFF : 0xF8CD87;
}

void CouleurLigneSelection(int Ligne, TColor& Fond, TColor& Texte, bool Selection)
{
    // A selected cell ignores the stripes and takes a fixed pair of background and text colours.
    if (Selection) {
        Fond = 0x800000;
        Texte = 0xFFFFFF;
        return;
    }
    CouleurLigne(Ligne, Fond);
    // Outside the selection the text colour is always 0 whatever the row.
    Texte = 0;
}

// Reads a leading number from a cell text for the numeric sort, with ',' or '.' as the decimal
// mark. For example "-12,5 km" gives -12.5, and it stops at the space. An empty text or one that
// starts with a letter gives 0.
double ValeurNumerique(std::string_view Texte)
{
    size_t I = 0;
    bool Negatif = !Texte.empty() && Texte[0] == '-';
    if (Negatif)
        I = 1;
    double Entier = 0;
    double Fraction = 0;
    // Poids is the weight of the next decimal digit: 0.1, then 0.01, and so on.
    double Poids = 0; // 0 while in the integer part
    for (; I < Texte.size(); ++I) {
        char C = Texte[I];
        if (C == ',' || C == '.') {
            Poids = 0.1;
        } else if (C >= '0' && C <= '9') {
            if (Poids == 0) {
                Entier = Entier * 10 + (C - '0');
            } else {
                Fraction += (C - '0') * Poids;
                Poids /= 10;
            }
        } else {
            break;
        }
    }
    double Valeur = Entier + Fraction;
    return Negatif ? -Valeur : Valeur;
}

TCellObject::TCellObject() = default;
TCellObject::~TCellObject() = default;

namespace {

// GetTexte and GetTexteAlternatif return references, so the empty fallback needs static lifetime.
const std::string TexteVide;

std::string CouleurHtml(TColor Couleur)
{
    std::string Html;
    CouleurVersHtml(Couleur, Html);
    return Html;
}

// The amount that the bar painting compares, read by LitMontant.
int Montant(const std::string& Texte)
{
    return LitMontant(Texte, 0);
}

} // namespace

// --- Shape -------------------------------------------------------------------------

TModeleGrille::TModeleGrille()
{
    // A new grid starts with 5 columns and 5 rows. Columns come first, so the rows that
    // SetRowCount adds get 5 cells each.
    SetColCount(5);
    SetRowCount(5);
}

TModeleGrille::~TModeleGrille() = default;

bool TModeleGrille::Valide(int ACol, int ARow) const
{
    // Checks the indices against the current row and column counts. Every cell accessor runs this
    // before it indexes Rangees_.
    return ACol >= 0 && ARow >= 0 && ACol < GetColCount() && ARow < GetRowCount();
}

void TModeleGrille::SetRowCount(int N)
{
    N = std::max(N, 0);
    // The new rows number their Ordre from their position. The old rows must first be renumbered
    // the same way if a sort moved them.
    ReprendOrdreRemplissage();
    int Avant = GetRowCount();
    Lignes_.resize(static_cast<size_t>(N));
    Rangees_.resize(static_cast<size_t>(N));
    for (int R = Avant; R < N; ++R) {
        TLigneColonne& L = Lignes_[static_cast<size_t>(R)];
        L.Taille = L.TailleCourante = DefaultRowHeight_;
        // A new row takes its line flag from goHorzLine. Rows that already exist keep their own
        // flag.
        L.Trait = (Options_ & goHorzLine) != 0;
        Rangees_[static_cast<size_t>(R)].Cellules.resize(Colonnes_.size());
        Rangees_[static_cast<size_t>(R)].Ordre = R;
    }
    // Removed rows may have held a column's maximum or longest text, so every column recounts on
    // its next query.
    if (N < Avant)
        for (TLigneColonne& C : Colonnes_)
            C.MaxARecalculer = true;
    // Fixed rows, the current row and the sizes are clamped so that they never point past the new
    // count.
    FixedRows_ = std::min(FixedRows_, N);
    Row_ = std::clamp(Row_, 0, std::max(N - 1, 0));
    Redimensionne();
    Repeint();
}

void TModeleGrille::SetColCount(int N)
{
    // Unlike SetRowCount, this does not renumber the fill order, because adding or removing
    // columns leaves the row positions as they are.
    N = std::max(N, 0);
    int Avant = GetColCount();
    Colonnes_.resize(static_cast<size_t>(N));
    for (int C = Avant; C < N; ++C) {
        TLigneColonne& Col = Colonnes_[static_cast<size_t>(C)];
        Col.Taille = Col.TailleCourante = DefaultColWidth_;
        Col.Trait = (Options_ & goVertLine) != 0;
    }
    // Each row's cell vector follows the column count. New cells have no object until a setter
    // creates one.
    for (TRangee& R : Rangees_)
        R.Cellules.resize(static_cast<size_t>(N));
    FixedCols_ = std::min(FixedCols_, N);
    Col_ = std::clamp(Col_, 0, std::max(N - 1, 0));
    Redimensionne();
    Repeint();
}

void TModeleGrille::SetFixedRows(int N)
{
    FixedRows_ = std::clamp(N, 0, GetRowCount());
    // The cached maxima only count rows below the fixed ones, so a change here makes every column
    // recount.
    for (TLigneColonne& C : Colonnes_)
        C.MaxARecalculer = true;
    Repeint();
}

void TModeleGrille::SetFixedCols(int N)
{
    FixedCols_ = std::clamp(N, 0, GetColCount());
    Repeint();
}

void TModeleGrille::SetOptions(uint32_t Options)
{
    // XOR keeps only the bits that changed. A row or column line flag set by SetTraitLigne or
    // SetTraitColonne survives a change to some other option.
    uint32_t Change = Options ^ Options_;
    Options_ = Options;
    if (Change & goHorzLine)
        for (TLigneColonne& L : Lignes_)
            L.Trait = (Options & goHorzLine) != 0;
    if (Change & goVertLine)
        for (TLigneColonne& C : Colonnes_)
            C.Trait = (Options & goVertLine) != 0;
    Repeint();
}

// --- Cells ---------------------------------------------------------------------------

const TCellObject* TModeleGrille::Objet(int ACol, int ARow) const
{
    if (!Valide(ACol, ARow))
        return nullptr;
    // Returns nullptr for a cell out of range or one that has no object yet. The getters then
    // return their defaults.
    return Rangees_[static_cast<size_t>(ARow)].Cellules[static_cast<size_t>(ACol)].Objet.get();
}

const TCellObject* TModeleGrille::GetCellObject(int ACol, int ARow) const
{
    return Objet(ACol, ARow);
}

// Does no bounds check. Every caller checks Valide first or passes indices that are already in
// range.
TCellObject& TModeleGrille::ObjetCree(int ACol, int ARow)
{
    TRangee& R = Rangees_[static_cast<size_t>(ARow)];
    auto& O = R.Cellules[static_cast<size_t>(ACol)].Objet;
    if (!O) {
        O = std::make_unique<TCellObject>();
        // The new object copies its row's fill order, so Ordre gives the same key whichever of the
        // two it reads.
        O->OrdreInitial = R.Ordre;
    }
    return *O;
}

// A sort moved the rows and the page now writes new content: the fill order and
// the sort states start again from the rows as they stand.
void TModeleGrille::ReprendOrdreRemplissage()
{
    // Runs once after each sort. LignesDeplacees_ is set only by Trie.
    if (!LignesDeplacees_)
        return;
    LignesDeplacees_ = false;
    // The primary texts go back into the cells before the texts are written, so a new "A|B" pair
    // lands the right way round.
    BasculeTexteAlternatif(false);
    for (TLigneColonne& C : Colonnes_)
        C.EtatTri = 0;
    for (size_t R = 0; R < Rangees_.size(); ++R) {
        Rangees_[R].Ordre = static_cast<int32_t>(R);
        for (TCellule& C : Rangees_[R].Cellules)
            if (C.Objet)
                C.Objet->OrdreInitial = static_cast<int32_t>(R);
    }
}

void TModeleGrille::SetCellule(int ACol, int ARow, std::unique_ptr<TImage> Image, bool Gras, TColor CouleurFond,
                               TColor CouleurTexte, uint8_t AlignementV, uint8_t AlignementH, std::string_view Texte)
{
    if (!Valide(ACol, ARow))
        return;
    // The text goes first because SetTexte may create the cell object and set its alternate text.
    // The formatting below then overwrites that object's other fields.
    SetTexte(ACol, ARow, Texte);
    TCellObject& O = ObjetCree(ACol, ARow);
    O.AlignementH = AlignementH;
    O.AlignementV = AlignementV;
    O.CouleurFond = CouleurFond;
    O.CouleurTexte = CouleurTexte;
    O.Gras = Gras;
    // A cell filled through this call loses any link flag and blason it had.
    O.Lien = false;
    O.Blason = 0;
    // SetImage also repaints the cell.
    SetImage(ACol, ARow, std::move(Image));
}

void TModeleGrille::AjusteMaxPourTexte(int ACol, int ARow, const std::string& Ancien, const std::string& Nouveau)
{
    // Fixed rows never take part in the column maxima.
    if (ARow < FixedRows_)
        return;
    TLigneColonne& C = Colonnes_[static_cast<size_t>(ACol)];
    int MontantNouveau = Montant(Nouveau);
    int MontantAncien = Montant(Ancien);
    // A higher amount can raise the maximum at once. When the old maximum is lowered, the true
    // maximum is unknown and the column recounts lazily.
    if (MontantNouveau > C.MaxBarre)
        C.MaxBarre = MontantNouveau;
    else if (MontantAncien == C.MaxBarre && MontantNouveau < MontantAncien)
        C.MaxARecalculer = true;
    // A text as long as the longest, or one of them going, changes them.
    const size_t Plus = C.TextesLongs.empty() ? 0 : LongueurCaracteres(*C.TextesLongs.begin());
    // Longest texts are tracked only for columns with a bar colour. For example, if the longest
    // texts have 5 characters, a new 5-character text joins them, and replacing one of them
    // removes it; either case triggers a recount.
    if (C.CouleurBarre1 != 0 && Ancien != Nouveau &&
        (LongueurCaracteres(Nouveau) >= Plus || C.TextesLongs.count(Ancien) != 0))
        C.MaxARecalculer = true;
}

void TModeleGrille::SetTexte(int ACol, int ARow, std::string_view Texte)
{
    if (!Valide(ACol, ARow))
        return;
    ReprendOrdreRemplissage();
    TCellule& Cellule = Rangees_[static_cast<size_t>(ARow)].Cellules[static_cast<size_t>(ACol)];
    // This is a copy, because the old text is needed for the maximum adjustment after the cell is
    // overwritten.
    std::string Ancien = Cellule.Texte;
    // "A|B" stores a pair split at the first bar, so later bars stay in B. A is shown normally and
    // B while the alternate texts are shown.
    size_t Barre = Texte.find('|');
    if (Barre == std::string_view::npos) {
        Cellule.Texte = std::string(Texte);
        // A plain text ends any pair the cell held before.
        if (Cellule.Objet)
            Cellule.Objet->TexteAlternatif.clear();
    } else {
        std::string A(Texte.substr(0, Barre));
        std::string B(Texte.substr(Barre + 1));
        // A single space keeps the alternate text non-empty, because BasculeTexteAlternatif only
        // swaps cells whose alternate is non-empty.
        if (B.empty())
            B = " ";
        TCellObject& O = ObjetCree(ACol, ARow);
        if (AlternatifAffiche_) {
            Cellule.Texte = B;
            O.TexteAlternatif = A;
        } else {
            Cellule.Texte = A;
            O.TexteAlternatif = B;
        }
        // This mark lets BasculeTexteAlternatif visit the column. The flag is only cleared there
        // once no cell of the column holds a pair.
        Colonnes_[static_cast<size_t>(ACol)].ColonneAlternative = true;
    }
    AjusteMaxPourTexte(ACol, ARow, Ancien, Cellule.Texte);
    RepeintCellule(ACol, ARow);
}

const std::string& TModeleGrille::GetTexte(int ACol, int ARow) const
{
    if (!Valide(ACol, ARow))
        return TexteVide;
    return Rangees_[static_cast<size_t>(ARow)].Cellules[static_cast<size_t>(ACol)].Texte;
}

int32_t TModeleGrille::GetDonnee(int ACol, int ARow) const
{
    const TCellObject* O = Objet(ACol, ARow);
    // A cell without an object reads 0.
    return O ? O->Donnee : 0;
}

void TModeleGrille::SetDonnee(int ACol, int ARow, int32_t Donnee)
{
    if (Valide(ACol, ARow))
        ObjetCree(ACol, ARow).Donnee = Donnee;
}

TColor TModeleGrille::GetCouleurFond(int ACol, int ARow) const
{
    const TCellObject* O = Objet(ACol, ARow);
    // A cell without an object reads as white.
    return O ? O->CouleurFond : 0xFFFFFF;
}

void TModeleGrille::SetCouleurFond(int ACol, int ARow, TColor Couleur)
{
    if (!Valide(ACol, ARow))
        return;
    ObjetCree(ACol, ARow).CouleurFond = Couleur;
    RepeintCellule(ACol, ARow);
}

TColor TModeleGrille::GetCouleurTexte(int ACol, int ARow) const
{
    const TCellObject* O = Objet(ACol, ARow);
    // A cell without an object reads as text colour 0.
    return O ? O->CouleurTexte : 0;
}

void TModeleGrille::SetCouleurTexte(int ACol, int ARow, TColor Couleur)
{
    if (!Valide(ACol, ARow))
        return;
    ObjetCree(ACol, ARow).CouleurTexte = Couleur;
    RepeintCellule(ACol, ARow);
}

int32_t TModeleGrille::GetBlason(int ACol, int ARow) const
{
    const TCellObject* O = Objet(ACol, ARow);
    return O ? O->Blason : 0;
}

void TModeleGrille::SetBlason(int ACol, int ARow, int32_t Blason)
{
    if (Valide(ACol, ARow))
        ObjetCree(ACol, ARow).Blason = Blason;
}

const TImage* TModeleGrille::GetImage(int ACol, int ARow) const
{
    const TCellObject* O = Objet(ACol, ARow);
    return O ? O->Image.get() : nullptr;
}

void TModeleGrille::SetImage(int ACol, int ARow, std::unique_ptr<TImage> Image)
{
    if (!Valide(ACol, ARow))
        return;
    // The cell pictures' transparent colour is $FFFF99: those pixels are not drawn.
    if (Image)
        for (int Y = 0; Y < Image->Hauteur(); ++Y) {
            uint8_t* P = Image->Ligne(Y);
            for (int X = 0; X < Image->Largeur(); ++X, P += 4)
                if (P[0] == 0x99 && P[1] == 0xFF && P[2] == 0xFF)
                    P[3] = 0;
        }
    // A null image still creates the cell object and drops any image the cell had before.
    ObjetCree(ACol, ARow).Image = std::move(Image);
    RepeintCellule(ACol, ARow);
}

bool TModeleGrille::GetGras(int ACol, int ARow) const
{
    const TCellObject* O = Objet(ACol, ARow);
    return O && O->Gras;
}

void TModeleGrille::SetGras(int ACol, int ARow, bool Gras)
{
    if (!Valide(ACol, ARow))
        return;
    ObjetCree(ACol, ARow).Gras = Gras;
    RepeintCellule(ACol, ARow);
}

bool TModeleGrille::GetLien(int ACol, int ARow) const
{
    const TCellObject* O = Objet(ACol, ARow);
    return O && O->Lien;
}

void TModeleGrille::SetLien(int ACol, int ARow, bool Lien)
{
    if (Valide(ACol, ARow))
        ObjetCree(ACol, ARow).Lien = Lien;
}

uint8_t TModeleGrille::GetAlignementH(int ACol, int ARow) const
{
    const TCellObject* O = Objet(ACol, ARow);
    return O ? O->AlignementH : 0;
}

void TModeleGrille::SetAlignementH(int ACol, int ARow, uint8_t Alignement)
{
    if (!Valide(ACol, ARow))
        return;
    ObjetCree(ACol, ARow).AlignementH = Alignement;
    RepeintCellule(ACol, ARow);
}

uint8_t TModeleGrille::GetAlignementV(int ACol, int ARow) const
{
    const TCellObject* O = Objet(ACol, ARow);
    // A cell without an object reports vertical alignment 1, not 0.
    return O ? O->AlignementV : 1;
}

void TModeleGrille::SetAlignementV(int ACol, int ARow, uint8_t Alignement)
{
    if (!Valide(ACol, ARow))
        return;
    ObjetCree(ACol, ARow).AlignementV = Alignement;
    RepeintCellule(ACol, ARow);
}

const std::string& TModeleGrille::GetTexteAlternatif(int ACol, int ARow) const
{
    const TCellObject* O = Objet(ACol, ARow);
    return O ? O->TexteAlternatif : TexteVide;
}

void TModeleGrille::SetTexteAlternatif(int ACol, int ARow, std::string_view Texte)
{
    if (Valide(ACol, ARow))
        ObjetCree(ACol, ARow).TexteAlternatif = std::string(Texte);
}

void TModeleGrille::VideLigne(int ARow)
{
    // Goes through SetTexte so that each column's maxima and alternate pairs follow the cleared
    // texts.
    for (int C = 0; C < GetColCount(); ++C)
        SetTexte(C, ARow, "");
}

// --- Rows and columns ------------------------------------------------------------------

void TModeleGrille::SetCouleurLigne(int ARow, TColor Couleur)
{
    if (ARow < 0 || ARow >= GetRowCount())
        return;
    Lignes_[static_cast<size_t>(ARow)].Couleur = Couleur;
    // Giving a row a colour also turns its line on.
    Lignes_[static_cast<size_t>(ARow)].Trait = true;
    Repeint();
}

TColor TModeleGrille::GetCouleurLigne(int ARow) const
{
    return ARow >= 0 && ARow < GetRowCount() ? Lignes_[static_cast<size_t>(ARow)].Couleur : 0;
}

void TModeleGrille::SetTraitLigne(int ARow, bool Trait)
{
    if (ARow < 0 || ARow >= GetRowCount())
        return;
    Lignes_[static_cast<size_t>(ARow)].Trait = Trait;
    Repeint();
}

bool TModeleGrille::GetTraitLigne(int ARow) const
{
    // Out of range, the answer falls back to the grid-wide goHorzLine option.
    return ARow >= 0 && ARow < GetRowCount() ? Lignes_[static_cast<size_t>(ARow)].Trait : (Options_ & goHorzLine) != 0;
}

void TModeleGrille::SetTraitColonne(int ACol, bool Trait)
{
    if (ACol < 0 || ACol >= GetColCount())
        return;
    Colonnes_[static_cast<size_t>(ACol)].Trait = Trait;
    Repeint();
}

bool TModeleGrille::GetTraitColonne(int ACol) const
{
    return ACol >= 0 && ACol < GetColCount() ? Colonnes_[static_cast<size_t>(ACol)].Trait
                                             : (Options_ & goVertLine) != 0;
}

TColor TModeleGrille::GetCouleurColonne(int ACol) const
{
    return ACol >= 0 && ACol < GetColCount() ? Colonnes_[static_cast<size_t>(ACol)].Couleur : 0;
}

void TModeleGrille::SetCouleursBarre(int ACol, TColor Couleur1, TColor Couleur2)
{
    if (ACol < 0 || ACol >= GetColCount())
        return;
    TLigneColonne& C = Colonnes_[static_cast<size_t>(ACol)];
    C.CouleurBarre1 = Couleur1;
    C.CouleurBarre2 = Couleur2;
    // Whether longest texts are tracked depends on the first bar colour, so the column recounts.
    C.MaxARecalculer = true;
    Repeint();
}

void TModeleGrille::GetCouleursBarre(int ACol, TColor& Couleur1, TColor& Couleur2) const
{
    bool Ok = ACol >= 0 && ACol < GetColCount();
    Couleur1 = Ok ? Colonnes_[static_cast<size_t>(ACol)].CouleurBarre1 : 0;
    Couleur2 = Ok ? Colonnes_[static_cast<size_t>(ACol)].CouleurBarre2 : 0;
}

void TModeleGrille::ReinitColonnes()
{
    for (TLigneColonne& C : Colonnes_) {
        C.CouleurBarre1 = C.CouleurBarre2 = 0;
        C.MargesBarre = {2, 2, 2, 2};
        C.MaxBarre = 0;
        C.TextesLongs.clear();
        // With the flag cleared and the maximum at 0, GetMaxBarre reports 0 until a text change or
        // SetCouleursBarre updates the column.
        C.MaxARecalculer = false;
    }
    Repeint();
}

// Rebuilds the maximum amount and the set of longest texts over the data rows. For example, texts
// "7", "120" and "450" leave Plus at 3 and the set as {"120", "450"}.
void TModeleGrille::RecalculeMax(int ACol)
{
    TLigneColonne& C = Colonnes_[static_cast<size_t>(ACol)];
    C.MaxBarre = 0;
    C.TextesLongs.clear();
    size_t Plus = 0;
    for (int R = FixedRows_; R < GetRowCount(); ++R) {
        const std::string& Texte = GetTexte(ACol, R);
        C.MaxBarre = std::max(C.MaxBarre, Montant(Texte));
        if (C.CouleurBarre1 == 0)
            continue;
        const size_t Longueur = LongueurCaracteres(Texte);
        if (Longueur > Plus) {
            Plus = Longueur;
            // A longer text replaces the whole set, and equal lengths join it, so every member has
            // the same character count.
            C.TextesLongs.clear();
        }
        if (Longueur == Plus)
            C.TextesLongs.insert(Texte);
    }
    C.MaxARecalculer = false;
}

int TModeleGrille::LargeurChiffres(TCanevas& Canevas, int ACol)
{
    // Refreshes the set of longest texts before measuring them.
    GetMaxBarre(ACol);
    const TPolice Police = Canevas.GetPolice();
    TPolice Grasse = Police;
    Grasse.Gras = true;
    Canevas.SetPolice(Grasse);
    int Largeur = 0;
    // Every text tied on character count is measured in bold, because the same count can give
    // different pixel widths. The font of the canvas is restored afterwards.
    for (const std::string& Texte : Colonnes_[static_cast<size_t>(ACol)].TextesLongs)
        Largeur = std::max(Largeur, Canevas.LargeurTexte(Texte));
    Canevas.SetPolice(Police);
    return Largeur;
}

int32_t TModeleGrille::GetMaxBarre(int ACol)
{
    if (ACol < 0 || ACol >= GetColCount())
        return 0;
    // Recounts lazily, only when a change left the column marked.
    if (Colonnes_[static_cast<size_t>(ACol)].MaxARecalculer)
        RecalculeMax(ACol);
    return Colonnes_[static_cast<size_t>(ACol)].MaxBarre;
}

void TModeleGrille::SetTypeTri(int ACol, uint8_t Type)
{
    if (ACol < 0 || ACol >= GetColCount())
        return;
    ReprendOrdreRemplissage();
    Colonnes_[static_cast<size_t>(ACol)].TypeTri = Type;
    // A new sort type makes the sort state of every column meaningless, so they all restart at 0.
    for (TLigneColonne& C : Colonnes_)
        C.EtatTri = 0;
    Repeint();
}

uint8_t TModeleGrille::GetTypeTri(int ACol) const
{
    return ACol >= 0 && ACol < GetColCount() ? Colonnes_[static_cast<size_t>(ACol)].TypeTri : 0;
}

uint8_t TModeleGrille::GetEtatTri(int ACol) const
{
    return ACol >= 0 && ACol < GetColCount() ? Colonnes_[static_cast<size_t>(ACol)].EtatTri : 0;
}

void TModeleGrille::SetEtatTri(int ACol, uint8_t Etat)
{
    if (ACol < 0 || ACol >= GetColCount())
        return;
    ReprendOrdreRemplissage();
    Colonnes_[static_cast<size_t>(ACol)].EtatTri = Etat;
    Repeint();
}

void TModeleGrille::ReinitTri()
{
    ReprendOrdreRemplissage();
    for (TLigneColonne& C : Colonnes_)
        C.EtatTri = 0;
    Repeint();
}

void TModeleGrille::SetColonneAlternative(int ACol, bool Alternative)
{
    if (ACol >= 0 && ACol < GetColCount())
        Colonnes_[static_cast<size_t>(ACol)].ColonneAlternative = Alternative;
}

bool TModeleGrille::GetColonneAlternative(int ACol) const
{
    return ACol >= 0 && ACol < GetColCount() && Colonnes_[static_cast<size_t>(ACol)].ColonneAlternative;
}

void TModeleGrille::BasculeTexteAlternatif(bool Affiche)
{
    // Calling it again with the same value does nothing, so the texts are never swapped twice.
    if (Affiche == AlternatifAffiche_)
        return;
    AlternatifAffiche_ = Affiche;
    for (int C = 0; C < GetColCount(); ++C) {
        TLigneColonne& Col = Colonnes_[static_cast<size_t>(C)];
        if (!Col.ColonneAlternative)
            continue;
        bool Une = false;
        for (TRangee& R : Rangees_) {
            TCellule& Cellule = R.Cellules[static_cast<size_t>(C)];
            if (Cellule.Objet && !Cellule.Objet->TexteAlternatif.empty()) {
                // The swap works both ways: showing and then hiding the alternates puts each text
                // back where it was.
                std::swap(Cellule.Texte, Cellule.Objet->TexteAlternatif);
                Une = true;
            }
        }
        if (!Une)
            Col.ColonneAlternative = false;
        // The shown texts changed, so the column's amounts and longest texts change with them.
        Col.MaxARecalculer = true;
    }
    Repeint();
}

void TModeleGrille::SetLargeurColonne(int ACol, int Largeur)
{
    if (ACol < 0 || ACol >= GetColCount())
        return;
    // The base size and the current size are both set. Any enlargement applies only on the next
    // Redimensionne.
    Colonnes_[static_cast<size_t>(ACol)].Taille = Colonnes_[static_cast<size_t>(ACol)].TailleCourante = Largeur;
    Repeint();
}

void TModeleGrille::SetHauteurLigne(int ARow, int Hauteur)
{
    if (ARow < 0 || ARow >= GetRowCount())
        return;
    Lignes_[static_cast<size_t>(ARow)].Taille = Lignes_[static_cast<size_t>(ARow)].TailleCourante = Hauteur;
    Repeint();
}

void TModeleGrille::SetDefaultRowHeight(int Hauteur)
{
    DefaultRowHeight_ = Hauteur;
    // Overwrites the height of every existing row, including rows set one by one with
    // SetHauteurLigne.
    for (TLigneColonne& L : Lignes_)
        L.Taille = L.TailleCourante = Hauteur;
    Repeint();
}

void TModeleGrille::SetDefaultColWidth(int Largeur)
{
    DefaultColWidth_ = Largeur;
    for (TLigneColonne& C : Colonnes_)
        C.Taille = C.TailleCourante = Largeur;
    Repeint();
}

int TModeleGrille::GetLargeurColonne(int ACol) const
{
    return ACol >= 0 && ACol < GetColCount() ? Colonnes_[static_cast<size_t>(ACol)].TailleCourante : 0;
}

int TModeleGrille::GetHauteurLigne(int ARow) const
{
    return ARow >= 0 && ARow < GetRowCount() ? Lignes_[static_cast<size_t>(ARow)].TailleCourante : 0;
}

void TModeleGrille::SetAutoResize(bool AutoResize)
{
    AutoResize_ = AutoResize;
    Redimensionne();
}

void TModeleGrille::SetVisible(bool Visible)
{
    Visible_ = Visible;
    AppliqueVisible(Visible);
}

void TModeleGrille::SetPosition(int Gauche, int Haut)
{
    Gauche_ = Gauche;
    Haut_ = Haut;
    AppliquePosition(Gauche, Haut);
}

void TModeleGrille::SetSelectionVisible(bool Visible)
{
    SelectionVisible_ = Visible;
    // A hidden selection also hides the focus rectangle.
    if (!Visible)
        FocusRectVisible = false;
    Repeint();
}

// --- Selection and hot-tracking ---------------------------------------------------------

bool TModeleGrille::SelectionneCellule(int ACol, int ARow)
{
    // Fixed cells, invalid cells and a hidden selection are refused, and the current cell stays as
    // it was.
    if (!SelectionVisible_ || !Valide(ACol, ARow) || ACol < FixedCols_ || ARow < FixedRows_)
        return false;
    Col_ = ACol;
    Row_ = ARow;
    Selection_ = TGridRect{ACol, ARow, ACol, ARow};
    // In row-select mode the selection spans from the first non-fixed column to the last column.
    if (Options_ & goRowSelect)
        Selection_ = TGridRect{FixedCols_, ARow, GetColCount() - 1, ARow};
    Repeint();
    return true;
}

bool TModeleGrille::EstSelectionnee(int ACol, int ARow) const
{
    // Fixed cells never count as selected, even inside the rectangle.
    return ACol >= Selection_.Left && ACol <= Selection_.Right && ARow >= Selection_.Top && ARow <= Selection_.Bottom &&
           ACol >= FixedCols_ && ARow >= FixedRows_;
}

void TModeleGrille::SetCelluleChaude(int ACol, int ARow)
{
    // Only the cell that was hot and the cell that becomes hot are repainted. A negative column
    // means no cell.
    if (ACol == HotCol_ && ARow == HotRow_)
        return;
    int AncienneCol = HotCol_, AncienneLigne = HotRow_;
    HotCol_ = ACol;
    HotRow_ = ARow;
    if (AncienneCol >= 0)
        RepeintCellule(AncienneCol, AncienneLigne);
    if (ACol >= 0)
        RepeintCellule(ACol, ARow);
}

// --- Sorting -------------------------------------------------------------------------------

int TModeleGrille::Ordre(int ACol, int ARow) const
{
    const TCellObject* O = Objet(ACol, ARow);
    // The sort key for restoring the fill order: the cell object's copy if it has one, otherwise
    // the row's own Ordre.
    return O ? O->OrdreInitial : Rangees_[static_cast<size_t>(ARow)].Ordre;
}

double TModeleGrille::Compare(int ACol, int I, int J) const
{
    uint8_t Etat = Colonnes_[static_cast<size_t>(ACol)].EtatTri;
    if (Etat == 0)
        return Ordre(ACol, I) - Ordre(ACol, J);
    double D;
    // Sort type 0 compares leading numbers, so "9" comes before "10". Any other type compares the
    // texts without regard to case.
    if (Colonnes_[static_cast<size_t>(ACol)].TypeTri == 0)
        D = ValeurNumerique(GetTexte(ACol, I)) - ValeurNumerique(GetTexte(ACol, J));
    else
        D = AnsiCompareText(GetTexte(ACol, I), GetTexte(ACol, J));
    if (D == 0)
        D = Ordre(ACol, J) - Ordre(ACol, I);
    return Etat == 1 ? -D : D;
}

void TModeleGrille::EchangeLignes(int I, int J)
{
    // Moves the whole row: texts, cell objects and the row's Ordre, so each row keeps its sort
    // key.
    std::swap(Rangees_[static_cast<size_t>(I)], Rangees_[static_cast<size_t>(J)]);
    if (!TriConserveFond)
        return;
    // The colours stay with the positions: zebra stripes and zones do not move.
    for (int C = 0; C < GetColCount(); ++C) {
        // The colours are compared through the getters, which take defaults into account. Cell
        // objects are created only where the two rows actually differ.
        TColor FondI = GetCouleurFond(C, I), TexteI = GetCouleurTexte(C, I);
        TColor FondJ = GetCouleurFond(C, J), TexteJ = GetCouleurTexte(C, J);
        if (FondI != FondJ || TexteI != TexteJ) {
            TCellObject& OI = ObjetCree(C, I);
            TCellObject& OJ = ObjetCree(C, J);
            OI.CouleurFond = FondJ;
            OI.CouleurTexte = TexteJ;
            OJ.CouleurFond = FondI;
            OJ.CouleurTexte = TexteI;
        }
    }
}

void TModeleGrille::Trie(int ACol)
{
    if (ACol < 0 || ACol >= GetColCount())
        return;
    TLigneColonne& Col = Colonnes_[static_cast<size_t>(ACol)];
    // Sorting a column that is not yet sorted clears the arrows of all the other columns.
    if (Col.EtatTri == 0)
        for (TLigneColonne& C : Colonnes_)
            C.EtatTri = 0;
    // Each call moves the column through the cycle 0, 1, 2 and back to 0.
    uint8_t Etat = Col.EtatTri == 0 ? 1 : Col.EtatTri == 1 ? 2 : 0;
    // The alternate texts are put in place before the comparisons, so a sorted column orders and
    // shows its alternates. At state 0 the primary texts return.
    BasculeTexteAlternatif(Etat != 0);
    Col.EtatTri = Etat;

    int Premiere = FixedRows_;
    // The fixed rows at the top and FixedEndRow rows at the bottom stay in place.
    int Derniere = GetRowCount() - 1 - FixedEndRow;
    for (int I = Premiere; I < Derniere; ++I)
        for (int J = I + 1; J <= Derniere; ++J)
            if (Compare(ACol, I, J) > 0)
                EchangeLignes(I, J);
    // The next write of content renumbers the fill order from this arrangement.
    LignesDeplacees_ = true;
    Repeint();
}

// --- Sizing ----------------------------------------------------------------------------------

void TModeleGrille::SetTailleControle(int Largeur, int Hauteur)
{
    Largeur_ = Largeur;
    Hauteur_ = Hauteur;
    // Without the automatic enlargement the control still takes the size.
    if (!AutoResize_)
        AppliqueTailleControle(Largeur, Hauteur);
    // With automatic enlargement on, the size is applied from the stretched content size instead.
    Redimensionne();
}

namespace {

// The ratio only enlarges and never shrinks. It is capped at Max, or at 1 when Max is below 1. For
// example, a target of 300 for 200 gives 1.5, which a Max of 1.2 caps to 1.2. A total of 0 gives
// 1.
double Ratio(int Cible, int Total, double Max)
{
    double R = Total > 0 && Cible > Total ? static_cast<double>(Cible) / Total : 1.0;
    return std::min(R, std::max(Max, 1.0));
}

// The enlargement of a list of rows or columns for a target size.
double RatioListe(const std::vector<TLigneColonne>& Liste, int Cible, double Max)
{
    int Somme = 0;
    // Each line adds 1 pixel for the grid line that follows it.
    for (const TLigneColonne& L : Liste)
        Somme += L.Taille + 1;
    return Ratio(Cible, Somme, Max);
}

// What the list takes once enlarged by R, each line between two included.
int TailleEtiree(const std::vector<TLigneColonne>& Liste, double R)
{
    int Total = 0;
    for (const TLigneColonne& L : Liste)
        Total += static_cast<int>(L.Taille * R) + 1;
    return Total;
}

} // namespace

void TModeleGrille::Redimensionne()
{
    // EnRedimension_ blocks re-entry, so a call made while AppliqueTailleControle runs returns at
    // once.
    if (!AutoResize_ || EnRedimension_)
        return;
    EnRedimension_ = true;
    auto Etire = [this](std::vector<TLigneColonne>& Liste, int Cible) {
        // For example, 10 rows of 20 give a sum of 210. A target of 315 gives a ratio of 1.5; with
        // a cap of 1.2 each row becomes 24, for a height of 250.
        const double R = RatioListe(Liste, Cible, MaxAgrandissement_);
        for (TLigneColonne& L : Liste)
            L.TailleCourante = static_cast<int>(L.Taille * R);
        return TailleEtiree(Liste, R);
    };
    // The targets are read before Hauteur_ and Largeur_ are replaced by the stretched content
    // size.
    int Hauteur = GetHauteur(), Largeur = GetLargeur();
    Hauteur_ = Etire(Lignes_, Hauteur);
    Largeur_ = Etire(Colonnes_, Largeur);
    AppliqueTailleControle(Largeur_, Hauteur_);
    EnRedimension_ = false;
    Repeint();
}

int TModeleGrille::CalculEchelle(const std::vector<int>& Tailles, int Total, int Cible) const
{
    // Like Ratio but clamped, and it ends with 1 more pixel for the closing line. For example,
    // sizes {50, 50} with a total of 100, a target of 150 and a cap of 2 give 76 + 76 + 1 = 153.
    double R = Total == 0 ? 1.0 : static_cast<double>(Cible) / Total;
    R = std::clamp(R, 1.0, std::max(MaxAgrandissement_, 1.0));
    int Resultat = 0;
    for (int T : Tailles)
        Resultat += static_cast<int>(T * R) + 1;
    return Resultat + 1;
}

void TModeleGrille::CalculTaille(int Largeur, int Hauteur, int& H, int& W) const
{
    // Exactly what Redimensionne would make, so a page can size the room it
    // gives the grid before the grid fills it.
    H = TailleEtiree(Lignes_, RatioListe(Lignes_, Hauteur, MaxAgrandissement_));
    W = TailleEtiree(Colonnes_, RatioListe(Colonnes_, Largeur, MaxAgrandissement_));
}

void TModeleGrille::AjusteColonnesAuTexte(TMesureTexte& Normale, TMesureTexte& Grasse, int Marge, bool Retrecit)
{
    for (int C = 0; C < GetColCount(); ++C) {
        // A column of no width hides the data it carries.
        if (Colonnes_[static_cast<size_t>(C)].Taille == 0)
            continue;
        int Largeur = 0;
        // Fixed rows are measured as well, so titles also widen their column.
        for (int R = 0; R < GetRowCount(); ++R) {
            const std::string& Texte = GetTexte(C, R);
            if (Texte.empty())
                continue;
            int L = (GetGras(C, R) ? Grasse : Normale).LargeurTexte(Texte);
            if (GetImage(C, R) != nullptr)
                L += GetHauteurLigne(R) + 5;
            Largeur = std::max(Largeur, L + Marge);
        }
        TLigneColonne& Col = Colonnes_[static_cast<size_t>(C)];
        // Without Retrecit a column only grows. A column whose texts are all empty keeps its width
        // either way.
        if (Largeur > Col.Taille || (Retrecit && Largeur > 0))
            Col.Taille = Col.TailleCourante = Largeur;
    }
    Redimensionne();
    Repeint();
}

int TModeleGrille::LargeurContenu() const
{
    int Largeur = 0;
    // Sums the current widths plus 1 per column for the grid lines.
    for (int C = 0; C < GetColCount(); ++C)
        Largeur += GetLargeurColonne(C) + 1;
    return Largeur;
}

int TModeleGrille::HauteurContenu() const
{
    int Hauteur = 0;
    for (int R = 0; R < GetRowCount(); ++R)
        Hauteur += GetHauteurLigne(R) + 1;
    return Hauteur;
}

// --- HTML --------------------------------------------------------------------------------------

namespace {

const char* const FinLigne = "\r\n";

const char* Alignement(uint8_t A)
{
    // 1 means center and 2 means right. Every other value, including 0, gives left.
    return A == 1 ? "align=\"center\" " : A == 2 ? "align=\"right\" " : "align=\"left\" ";
}

std::string TexteCellule(const std::string& Texte)
{
    // An empty cell gets a non-breaking space so that the browser still draws its borders.
    return Texte.empty() ? "&nbsp;" : EchappeHtml(Texte);
}

} // namespace

void TModeleGrille::ExporteCellule(std::string& Html, int ACol, int ARow) const
{
    bool Fixe = ARow < FixedRows_ || ACol < FixedCols_;
    bool Gras = GetGras(ACol, ARow);
    // Fixed cells use the grid's fixed colour, not their own background.
    const TColor Fond = Fixe ? FixedColor : GetCouleurFond(ACol, ARow);
    Html += "        <td bgcolor=\"" + CouleurHtml(Fond) + "\" ";
    Html += Alignement(GetAlignementH(ACol, ARow));
    Html += "width=" + std::to_string(GetLargeurColonne(ACol)) + ">";
    if (Gras)
        Html += "<b>";
    // The text colour passes through EncreLisible against the background that is actually written.
    Html += "<font color=\"" + CouleurHtml(EncreLisible(GetCouleurTexte(ACol, ARow), Fond)) + "\">";
    Html += TexteCellule(GetTexte(ACol, ARow));
    Html += "</font>";
    if (Gras)
        Html += "</b>";
    Html += "</td>";
    Html += FinLigne;
}

bool TModeleGrille::ExporteHtml(const std::string& NomFichier, bool Creer, const std::string& Titre) const
{
    std::string Html;
    // With Creer the table is wrapped in a full page. Without it only the table is written, and
    // Creer also goes to EcritHtml.
    if (Creer)
        Html = DebutPageHtml(Titre, "#80CCFE");
    Html += std::string("    <table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">") + FinLigne;
    for (int R = 0; R < GetRowCount(); ++R) {
        Html += std::string("      <tr>") + FinLigne;
        for (int C = 0; C < GetColCount(); ++C)
            if (GetLargeurColonne(C) > 0)
                ExporteCellule(Html, C, R);
        Html += std::string("      </tr>") + FinLigne;
    }
    Html += std::string("    </table>") + FinLigne;
    if (Creer)
        Html += FinPageHtml();
    return EcritHtml(NomFichier, Html, Creer);
}

// Rows Premiere..Derniere (data rows) after the fixed rows, as one table.
void TModeleGrille::TableHtml(std::string& Html, const std::vector<std::string>& Couleurs, int Premiere, int Derniere,
                              const std::string& Ouverture) const
{
    // Couleurs holds, by index: 0 the title background, 1 odd data rows, 2 even data rows, 3 title
    // text, and 4 data text. A missing entry gives "#FFFFFF".
    auto Couleur = [&Couleurs](size_t I) { return I < Couleurs.size() ? Couleurs[I] : std::string("#FFFFFF"); };
    Html += Ouverture + FinLigne;
    auto Rangee = [&](int R) {
        bool Titre = R < FixedRows_;
        // Data rows are counted from 1, so the first data row takes Couleurs[1].
        int Rang = R - FixedRows_ + 1;
        std::string Fond = Titre ? Couleur(0) : Rang % 2 != 0 ? Couleur(1) : Couleur(2);
        Html += "<tr bgcolor=\"" + Fond + "\">" + FinLigne;
        for (int C = 0; C < GetColCount(); ++C) {
            if (GetLargeurColonne(C) <= 0)
                continue;
            Html += "<td ";
            std::string FondCellule = CouleurHtml(GetCouleurFond(C, R));
            // A cell sets its own background only in data rows, and only when it differs from
            // white.
            if (!Titre && FondCellule != "#FFFFFF")
                Html += "bgcolor=\"" + FondCellule + "\" ";
            Html += Alignement(GetAlignementH(C, R));
            // Replaces the trailing space of the align attribute to close the td tag.
            Html.back() = '>';
            bool Gras = Titre || GetGras(C, R);
            if (Gras)
                Html += "<b>";
            std::string Police = Titre ? Couleur(3) : Couleur(4);
            // An explicit text colour is made legible against the cell's own background, or
            // against the row's when the cell is white.
            if (!Titre && GetCouleurTexte(C, R) != 0)
                Police =
                    EncreLisibleHtml(CouleurHtml(GetCouleurTexte(C, R)), FondCellule != "#FFFFFF" ? FondCellule : Fond);
            Html += "<font color=\"" + Police + "\">" + TexteCellule(GetTexte(C, R)) + "</font>";
            if (Gras)
                Html += "</b>";
            Html += std::string("</td>") + FinLigne;
        }
        Html += std::string("</tr>") + FinLigne;
    };
    // The fixed rows head every table, including each column of GetTableHtmlColonnes.
    for (int R = 0; R < std::min(FixedRows_, GetRowCount()); ++R)
        Rangee(R);
    for (int R = Premiere; R <= Derniere; ++R)
        Rangee(R);
    Html += std::string("</table>") + FinLigne;
}

std::string TModeleGrille::GetTableHtml(const std::vector<std::string>& Couleurs, int Largeur) const
{
    std::string Ouverture = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"";
    // A width of 0 leaves the table without a width attribute.
    if (Largeur != 0)
        Ouverture += " width=\"" + std::to_string(Largeur) + "\"";
    Ouverture += ">";
    std::string Html;
    TableHtml(Html, Couleurs, FixedRows_, GetRowCount() - 1, Ouverture);
    return Html;
}

std::string TModeleGrille::GetTableHtmlColonnes(const std::vector<std::string>& Couleurs, int NbColonnes) const
{
    NbColonnes = std::max(NbColonnes, 1);
    int Donnees = std::max(GetRowCount() - FixedRows_, 0);
    // Data rows are split into NbColonnes side-by-side tables, rounding up. For example, 10 data
    // rows in 3 columns give 4, 4 and 2.
    int ParColonne = (Donnees + NbColonnes - 1) / NbColonnes;
    std::string Html = std::string("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">") + FinLigne;
    Html += std::string("<tr>") + FinLigne;
    for (int K = 0; K < NbColonnes; ++K) {
        int Premiere = FixedRows_ + K * ParColonne;
        // For example, with 1 fixed row and 11 rows in all, the third column covers rows 9 to 10,
        // since min(13, 11) - 1 = 10.
        int Derniere = std::min(Premiere + ParColonne, GetRowCount()) - 1;
        Html += std::string("<td valign=\"top\">") + FinLigne;
        // A column left without rows, such as the third when 2 data rows are split in 3, gets a
        // non-breaking space instead of a table.
        if (Premiere <= Derniere)
            TableHtml(Html, Couleurs, Premiere, Derniere, "<table cellspacing=\"0\" cellpadding=\"3\">");
        else
            Html += "&nbsp;";
        Html += std::string("</td>") + FinLigne;
    }
    Html += std::string("</tr>") + FinLigne + "</table>" + FinLigne;
    return Html;
}
