/*
 * Keeps chart series as points sorted by X, each with its own colours, and draws them as line or
 * stacked bar charts over a pair of axes, with graduations, labels and gradient fills. Every
 * setter that changes what is shown calls Repeint. DessineAxes sets the origin X0_, Y0_, the axis
 * ends XFin_, YFin_ and the Direction_ sign. CalculDimensions, the graduations, both subclasses'
 * Dessine and the hit tests PointA and BarreA all read those fields, so the axes must have been
 * drawn at the current size first. TLegendeRemplace maps a graduation value to a text that
 * replaces its number.
 */
#include "presentation/ModeleGraphe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Both colours equal: a bar filled with them shows a flat colour, not a gradient.
TCouleurs CouleursPoint(TColor Couleur)
{
    return TCouleurs{Couleur, Couleur};
}
TCouleurs CouleursPointEx(TColor Couleur1, TColor Couleur2)
{
    return TCouleurs{Couleur1, Couleur2};
}

// --- TCourbe ---------------------------------------------------------------------

int TCourbe::MaxX() const
{
    // SetPointEx inserts at the lower bound of X, so the last point holds the largest X; 0 for an
    // empty curve.
    return Points_.empty() ? 0 : Points_.back().X;
}

int TCourbe::MaxY() const
{
    if (Points_.empty())
        return 0;
    // Points made by SetCouleurs alone carry Y -1 and take part here too, so a curve of only such
    // points gives -1.
    int Max = Points_.front().Y;
    for (const TPointCourbe& P : Points_)
        Max = std::max(Max, P.Y);
    return Max;
}

const TPointCourbe* TCourbe::TrouvePoint(int X) const
{
    // The binary search needs the X order that SetPointEx keeps.
    auto It = std::lower_bound(Points_.begin(), Points_.end(), X, [](const TPointCourbe& P, int V) { return P.X < V; });
    return It != Points_.end() && It->X == X ? &*It : nullptr;
}

int TCourbe::GetY(int X) const
{
    const TPointCourbe* P = TrouvePoint(X);
    // -1 both for a missing X and for a point that only got colours.
    return P ? P->Y : -1;
}

TCouleurs TCourbe::GetCouleurs(int X) const
{
    const TPointCourbe* P = TrouvePoint(X);
    // A Couleur1 of 0 counts as no colour given, so a point coloured black in Couleur1 falls back
    // on the curve's default.
    return P && P->Couleurs.Couleur1 != 0 ? P->Couleurs : CouleursDefaut;
}

void TCourbe::SetPointEx(int X, int Y, TCouleurs Couleurs)
{
    auto It = std::lower_bound(Points_.begin(), Points_.end(), X, [](const TPointCourbe& P, int V) { return P.X < V; });
    // An existing X is merged: Y -1 keeps its Y, a Couleur1 of 0 keeps its colours, so a value and
    // a colour can be set by separate calls.
    if (It != Points_.end() && It->X == X) {
        if (Y != -1)
            It->Y = Y;
        if (Couleurs.Couleur1 != 0)
            It->Couleurs = Couleurs;
        return;
    }
    // A new X is inserted in place with what was given, even a Y of -1 or unset colours.
    Points_.insert(It, TPointCourbe{X, Y, Couleurs});
}

void TCourbe::SetPoint(int X, int Y)
{
    SetPointEx(X, Y, TCouleurs{});
}
void TCourbe::SetCouleurs(int X, TCouleurs Couleurs)
{
    // Y -1 leaves an existing value alone; on a new X it makes a point that the line chart skips
    // (Y < 0) and the bar chart skips (Y <= 0).
    SetPointEx(X, -1, Couleurs);
}
void TCourbe::SetPointCouleur(int X, int Y, TColor Couleur)
{
    SetPointEx(X, Y, CouleursPoint(Couleur));
}

// --- TLegendeRemplace ---------------------------------------------------------------

std::string TLegendeRemplace::GetLegende(int X) const
{
    auto It = std::lower_bound(Entrees_.begin(), Entrees_.end(), X,
                               [](const std::pair<int, std::string>& E, int V) { return E.first < V; });
    // An empty text means no replacement; LibelleGraduation then writes the number.
    return It != Entrees_.end() && It->first == X ? It->second : std::string();
}

void TLegendeRemplace::SetLegende(int X, const std::string& Legende)
{
    auto It = std::lower_bound(Entrees_.begin(), Entrees_.end(), X,
                               [](const std::pair<int, std::string>& E, int V) { return E.first < V; });
    if (It != Entrees_.end() && It->first == X)
        It->second = Legende;
    else
        Entrees_.insert(It, {X, Legende});
}

// --- DessineDegrade -------------------------------------------------------------------

namespace {

int Canal(TColor C, int Decalage)
{
    // Shift 0 reads the low byte, matching how the gradient rebuilds a colour with channel 0
    // lowest.
    return static_cast<int>((C >> Decalage) & 0xFF);
}

// One channel walking from its start toward its target by error diffusion over
// Pas lines, so the last line lands on (or next to) the target.
struct TCanalDegrade {
    // Valeur is the channel drawn now, Cible where it heads, Ecart the whole distance to cover,
    // Cumul the remainder carried between lines.
    int Valeur;
    int Cible;
    int Ecart;
    int Cumul = 0;

    void Avance(int Pas)
    {
        Cumul += Ecart;
        // Example: 0 toward 255 over 100 lines: the first step gives Cumul 255, so Valeur moves 2
        // and Cumul is 55; the next gives 310, a move of 3 and 10 left. A Cumul exactly equal to
        // Pas waits one more line.
        if (Cumul > Pas) {
            int Delta = Cumul / Pas;
            Cumul %= Pas;
            Valeur += Cible > Valeur ? Delta : -Delta;
            Valeur = std::clamp(Valeur, 0, 255);
        }
    }
};

} // namespace

void DessineDegrade(TCanevas& Canevas, const TRect& R, const std::array<int, 4>& Marges, bool Vertical, TColor CouleurA,
                    TColor CouleurB, int Valeur, int Maximum)
{
    // A zero or negative value or maximum draws nothing.
    if (Maximum <= 0 || Valeur <= 0)
        return;
    // A rectangle given upside down is walked from its lower edge all the same.
    TRect Zone{std::min(R.Left, R.Right) + Marges[0], std::min(R.Top, R.Bottom) + Marges[1],
               std::max(R.Left, R.Right) - Marges[2], std::max(R.Top, R.Bottom) - Marges[3]};
    // Marges are taken inward as left, top, right, bottom; an empty zone left after them draws
    // nothing.
    if (Zone.Width() <= 0 || Zone.Height() <= 0)
        return;
    int64_t Etendue = Vertical ? Zone.Height() : Zone.Width();
    // The lines drawn are the share Valeur / Maximum of the extent, capped at all of it; e.g.
    // height 200, Valeur 3, Maximum 4 gives 150 lines. The 64-bit product keeps large extents from
    // overflowing.
    int Nombre = static_cast<int>(Etendue * std::min(Valeur, Maximum) / Maximum);
    if (Nombre <= 0)
        return;
    TCanalDegrade Canaux[3];
    for (int I = 0; I < 3; ++I) {
        // The walk starts at CouleurB and heads for CouleurA.
        int Debut = Canal(CouleurB, 8 * I);
        int Fin = Canal(CouleurA, 8 * I);
        Canaux[I] = TCanalDegrade{Debut, Fin, std::abs(Fin - Debut)};
    }
    for (int N = 0; N < Nombre; ++N) {
        TColor Couleur = static_cast<TColor>(Canaux[0].Valeur | (Canaux[1].Valeur << 8) | (Canaux[2].Valeur << 16));
        Canevas.SetCrayon(Couleur);
        if (Vertical) {
            // Vertical fills start on the zone's bottom line and rise; horizontal ones start at
            // the left.
            int Y = Zone.Bottom - 1 - N;
            Canevas.Ligne(Zone.Left, Y, Zone.Right, Y);
        } else {
            int X = Zone.Left + N;
            Canevas.Ligne(X, Zone.Top, X, Zone.Bottom);
        }
        // The walk spans the lines actually drawn, not the whole zone, so a partial fill still
        // ends on CouleurA.
        for (TCanalDegrade& C : Canaux)
            C.Avance(Nombre);
    }
}

// --- TModeleGraphe -----------------------------------------------------------------------

TModeleGraphe::TModeleGraphe() = default;
TModeleGraphe::~TModeleGraphe() = default;

void TModeleGraphe::AjouteCourbes(int N)
{
    // New curves are appended: existing indexes stay valid.
    for (int I = 0; I < N; ++I)
        Courbes_.push_back(std::make_unique<TCourbe>());
    Repeint();
}

void TModeleGraphe::SetNbCourbes(int N)
{
    // Every curve and its points are dropped before the new ones are made.
    Courbes_.clear();
    AjouteCourbes(std::max(N, 0));
}

TCourbe* TModeleGraphe::GetCourbe(int I)
{
    // An index out of range gives null; every per-curve setter below then does nothing.
    return I >= 0 && I < NbCourbes() ? Courbes_[static_cast<size_t>(I)].get() : nullptr;
}

const TCourbe* TModeleGraphe::GetCourbe(int I) const
{
    return I >= 0 && I < NbCourbes() ? Courbes_[static_cast<size_t>(I)].get() : nullptr;
}

void TModeleGraphe::VideCourbe(int I)
{
    if (TCourbe* C = GetCourbe(I)) {
        C->Vide();
        Repeint();
    }
}

void TModeleGraphe::VideCourbes()
{
    for (auto& C : Courbes_)
        C->Vide();
    Repeint();
}

void TModeleGraphe::SetCourbeVisible(int I, bool Visible)
{
    if (TCourbe* C = GetCourbe(I)) {
        C->Visible = Visible;
        Repeint();
    }
}

void TModeleGraphe::SetPoint(int I, int X, int Y)
{
    if (TCourbe* C = GetCourbe(I)) {
        C->SetPoint(X, Y);
        Repeint();
    }
}

int TModeleGraphe::GetPoint(int I, int X) const
{
    const TCourbe* C = GetCourbe(I);
    return C ? C->GetY(X) : -1;
}

void TModeleGraphe::SetCouleursPoint(int I, int X, TCouleurs Couleurs)
{
    if (TCourbe* C = GetCourbe(I)) {
        C->SetCouleurs(X, Couleurs);
        Repeint();
    }
}

TColor TModeleGraphe::GetCouleurPoint(int I, int X) const
{
    const TCourbe* C = GetCourbe(I);
    // Without a point colour, the curve's default Couleur1; 0 for an unknown curve.
    return C ? C->GetCouleurs(X).Couleur1 : 0;
}

void TModeleGraphe::SetCouleurCourbe(int I, TColor Couleur)
{
    if (TCourbe* C = GetCourbe(I)) {
        C->CouleursDefaut = CouleursPoint(Couleur);
        Repeint();
    }
}

int TModeleGraphe::MaxX() const
{
    // Hidden curves do not widen the scale.
    int Max = 0;
    for (const auto& C : Courbes_)
        if (C->Visible)
            Max = std::max(Max, C->MaxX());
    return Max;
}

int TModeleGraphe::MaxY() const
{
    int Max = 0;
    for (const auto& C : Courbes_)
        if (C->Visible)
            Max = std::max(Max, C->MaxY());
    return Max;
}

int TModeleGraphe::CalculPas(int Range, int N)
{
    // The step per graduation is the ceiling of Range / N (Range itself when N <= 0), then rounded
    // up to a single digit times a power of ten. Example: 437 over 10 gives 44, then 5 with K 10,
    // so 50; 1000 over 4 gives 250, 25, then 3 with K 100, so 300.
    int64_t Q = N <= 0 ? Range : (static_cast<int64_t>(Range) + N - 1) / N;
    // Anything under 2, zero and negatives included, gives 1, so the step is never 0.
    if (Q < 2)
        return 1;
    if (Q < 10)
        return static_cast<int>(Q);
    int64_t K = 1;
    while (Q >= 10) {
        Q = (Q + 9) / 10;
        K *= 10;
    }
    // Capped so the int result cannot overflow.
    return static_cast<int>(std::min<int64_t>(Q * K, 1'000'000'000));
}

TModeleGraphe::TDimensions TModeleGraphe::CalculDimensions() const
{
    TDimensions D;
    // The drawable size comes from the axis ends DessineAxes set; without a grid 10 pixels are
    // kept for the arrow heads.
    D.Largeur = XFin_ - X0_;
    D.Hauteur = std::abs(Y0_ - YFin_);
    if (!Grille_) {
        D.Largeur -= 10;
        D.Hauteur -= 10;
    }
    // The value at the last graduation: a step of 50 over 10 graduations gives 500. CalculPas
    // never returns 0, so this is 0 or less only when there are no graduations.
    D.MaxYr = CalculPas(MaxY(), NbPointY_) * NbPointY_;
    D.MaxXr = CalculPas(MaxX(), NbPointX_) * NbPointX_;
    return D;
}

void TModeleGraphe::SetTaille(int Largeur, int Hauteur)
{
    Largeur_ = Largeur;
    Hauteur_ = Hauteur;
    Repeint();
}

TLegendeRemplace& TModeleGraphe::LegendeRemplaceX()
{
    // Made on first use; until then LibelleGraduation gets a null table and writes plain numbers.
    if (!RemplaceX_)
        RemplaceX_ = std::make_unique<TLegendeRemplace>();
    return *RemplaceX_;
}

TLegendeRemplace& TModeleGraphe::LegendeRemplaceY()
{
    if (!RemplaceY_)
        RemplaceY_ = std::make_unique<TLegendeRemplace>();
    return *RemplaceY_;
}

std::string TModeleGraphe::LibelleGraduation(const TLegendeRemplace* Table, int K, double Echelle, int Pas) const
{
    // K is the graduation index; divided by the scale it gives the value looked up in the table,
    // else written times the step. Example: K 6, Echelle 2, Pas 50 gives 3, so "150" unless 3 has
    // a replacement.
    long Valeur = Echelle != 0 ? std::lround(K / Echelle) : K;
    if (Table) {
        std::string Libelle = Table->GetLegende(static_cast<int>(Valeur));
        if (!Libelle.empty())
            return Libelle;
    }
    return std::to_string(static_cast<long long>(Valeur) * Pas);
}

namespace {

// The labels stand one every Tous graduations (Espace scaled), or further
// apart when the N graduations share too little room (Place pixels) for
// labels Taille pixels long along the axis: a few times as far when that
// still ends on the last graduation (80 steps: 10, 20, 40 or 80), else 2,
// 5, 10, 20 ... times as far. The last
// graduation is labelled too when it falls on a whole value of the scale
// (the labels count whole days, minutes ...) and stands clear of the label
// before it.
TModeleGraphe::TLibelles LibellesAxe(int N, int Espace, double Echelle, int Place, int Taille)
{
    TModeleGraphe::TLibelles L;
    L.N = N;
    // The base spacing is Espace scaled and rounded, never below one graduation.
    L.Tous = std::max(1L, std::lround(Espace * Echelle));
    if (N <= 0)
        return L;
    const auto Assez = [&](long Ecart) {
        // Ecart graduations give Place * Ecart / N pixels, which must hold Taille; an unknown room
        // (Place <= 0) accepts any spacing.
        return Place <= 0 || static_cast<int64_t>(Place) * Ecart >= static_cast<int64_t>(Taille) * N;
    };
    const long Base = L.Tous;
    bool Trouve = Assez(Base);
    // Only multiples of the base that divide N are tried here, so the labels still end on the last
    // graduation.
    if (N % Base == 0)
        for (long F = 2; !Trouve && F * Base <= N; ++F)
            if ((N / Base) % F == 0 && Assez(Base * F)) {
                L.Tous = Base * F;
                Trouve = true;
            }
    // Then 1, 2 and 5 times powers of ten of the base, while the spacing stays below N.
    for (long Dizaine = 1; !Trouve && Dizaine * Base < N; Dizaine *= 10)
        for (long F : {1L, 2L, 5L})
            if (!Trouve && Assez(Base * F * Dizaine)) {
                L.Tous = Base * F * Dizaine;
                Trouve = true;
            }
    if (!Trouve)
        L.Tous = std::max<long>(N, 1);
    const double Valeur = Echelle != 0 ? N / Echelle : N;
    // The labelled graduation before the last; e.g. N 80 with labels every 30 gives 60, and the
    // last is labelled only if the 20 graduations between fit a label.
    const long Precedente = N % L.Tous == 0 ? N - L.Tous : N - N % L.Tous;
    L.Derniere = std::abs(Valeur - std::round(Valeur)) < 1e-6 && (Precedente <= 0 || Assez(N - Precedente));
    return L;
}

// Room kept between two labels, in pixels: digits side by side need more air
// than lines one over the other.
constexpr int EcartLibellesX = 6;
constexpr int EcartLibellesY = 2;

} // namespace

TModeleGraphe::TLibelles TModeleGraphe::LibellesY(TCanevas& Canevas, int Place) const
{
    // One line height plus 2 pixels of air per label.
    return LibellesAxe(NbPointY_, EspaceGraduerY_, EchelleY_, Place, Canevas.HauteurTexte("0") + EcartLibellesY);
}

TModeleGraphe::TLibelles TModeleGraphe::LibellesX(TCanevas& Canevas, int Place) const
{
    // The widest label the axis could write tells how far apart they must stand.
    const long Tous = std::max(1L, std::lround(EspaceGraduerX_ * EchelleX_));
    // Every label the base spacing could write, and the last one, are measured, since replaced
    // texts can be much wider than digits.
    const int Pas = CalculPas(MaxX(), NbPointX_);
    int Largeur = 0;
    for (long K = Tous; K <= NbPointX_; K += Tous)
        Largeur = std::max(
            Largeur, Canevas.LargeurTexte(LibelleGraduation(RemplaceX_.get(), static_cast<int>(K), EchelleX_, Pas)));
    if (NbPointX_ > 0)
        Largeur =
            std::max(Largeur, Canevas.LargeurTexte(LibelleGraduation(RemplaceX_.get(), NbPointX_, EchelleX_, Pas)));
    return LibellesAxe(NbPointX_, EspaceGraduerX_, EchelleX_, Place, Largeur + EcartLibellesX);
}

bool TModeleGraphe::DessineAxes(TCanevas& Canevas)
{
    int Largeur = GetLargeur(), Hauteur = GetHauteur();
    // Too small to hold the axes: nothing is drawn and false stops the subclasses too.
    if (Hauteur < 31 || Largeur < 36)
        return false;
    // One graduation per unit of the largest visible Y.
    if (AutoGraduationY_)
        NbPointY_ = MaxY();

    TPolice Police{8, false, false, CouleurContours_};
    Canevas.SetPolice(Police);
    // The left margin takes the widest Y label, so large values are not cut off.
    int Th = Canevas.HauteurTexte("1") + 8;
    // Inverse_ puts the origin at the top; Direction_ is the sign every vertical offset is
    // multiplied by.
    if (Inverse_) {
        Y0_ = Th;
        YFin_ = Hauteur - Th;
        Direction_ = 1;
    } else {
        Y0_ = Hauteur - Th;
        YFin_ = Th;
        Direction_ = -1;
    }
    int PasY = CalculPas(MaxY(), NbPointY_);
    int LargeurLibelles = Canevas.LargeurTexte(std::to_string(PasY));
    if (EcrireY_ && EspaceGraduerY_ > 0) {
        // Only the height is used here, and Y0_ and YFin_ are already set for this draw; X0_ is
        // not, since it depends on these widths.
        const TLibelles Libelles = LibellesY(Canevas, CalculDimensions().Hauteur);
        for (int K = 1; K <= NbPointY_; ++K)
            if (Libelles.Ecrite(K))
                LargeurLibelles = std::max(
                    LargeurLibelles, Canevas.LargeurTexte(LibelleGraduation(RemplaceY_.get(), K, EchelleY_, PasY)));
    }
    X0_ = LargeurLibelles + 12;
    // The X legend stands past the arrow, on the axis line: under it, the
    // last graduations would run into it.
    const int LargeurLegendeX = LegendeX_.empty() ? 0 : Canevas.LargeurTexte(LegendeX_) + 6;
    // The X axis keeps at least 20 pixels even when its legend is wide.
    XFin_ = std::max(X0_ + 20, Largeur - 8 - LargeurLegendeX);

    Canevas.SetCrayon(CouleurContours_);
    Canevas.Ligne(X0_, Y0_, XFin_, Y0_);
    if (!Grille_) {
        Canevas.Ligne(XFin_, Y0_, XFin_ - 5, Y0_ - 4);
        Canevas.Ligne(XFin_, Y0_, XFin_ - 5, Y0_ + 4);
    }
    Canevas.Ligne(X0_, Y0_, X0_, YFin_);
    if (!Grille_) {
        Canevas.Ligne(X0_, YFin_, X0_ - 4, YFin_ - Direction_ * 5);
        Canevas.Ligne(X0_, YFin_, X0_ + 4, YFin_ - Direction_ * 5);
    }

    int HauteurZero = Canevas.HauteurTexte("0");
    // The origin's "0" goes under the axis, or above it when inverted.
    Canevas.Texte(X0_ - 4 - Canevas.LargeurTexte("0"), Inverse_ ? Y0_ - 2 - HauteurZero : Y0_ + 2, "0");

    Police.Couleur = EcritureContours_;
    Canevas.SetPolice(Police);
    // The X legend is centred on the axis line, past the arrow.
    if (!LegendeX_.empty())
        Canevas.Texte(XFin_ + 6, Y0_ - Canevas.HauteurTexte(LegendeX_) / 2, LegendeX_);
    if (!LegendeY_.empty())
        Canevas.Texte(3, YFin_ - 13, LegendeY_);

    // The graduations read X0_, XFin_, Y0_ and Direction_, so they come after those are set.
    if (EcrireY_)
        GraduationsY(Canevas);
    if (EcrireX_)
        GraduationsX(Canevas);
    return true;
}

void TModeleGraphe::Dessine(TCanevas& Canevas)
{
    // The base chart has no series to draw: axes only.
    DessineAxes(Canevas);
}

void TModeleGraphe::GraduationsY(TCanevas& Canevas)
{
    if (NbPointY_ <= 0)
        return;
    int L = CalculDimensions().Hauteur;
    int Pas = CalculPas(MaxY(), NbPointY_);
    const TLibelles Libelles = LibellesY(Canevas, L);
    for (int K = 1; K <= NbPointY_; ++K) {
        // Graduation K sits at K / N of the height from the origin, the last on YFin_; the 64-bit
        // product keeps it from overflowing.
        int Y = Y0_ + Direction_ * static_cast<int>(static_cast<int64_t>(L) * K / NbPointY_);
        if (Grille_) {
            // The last grid line takes the contour colour and closes the frame.
            Canevas.SetCrayon(K == NbPointY_ ? CouleurContours_ : CouleurGrille);
            Canevas.Ligne(X0_ + 1, Y, XFin_, Y);
        } else {
            Canevas.SetCrayon(CouleurContours_);
            Canevas.Ligne(X0_ + 1, Y, X0_ + 3, Y);
        }
        if (EspaceGraduerY_ > 0 && Libelles.Ecrite(K)) {
            std::string Texte = LibelleGraduation(RemplaceY_.get(), K, EchelleY_, Pas);
            Canevas.Texte(X0_ - 2 - Canevas.LargeurTexte(Texte), Y - Canevas.HauteurTexte(Texte) / 2, Texte);
        }
    }
}

void TModeleGraphe::GraduationsX(TCanevas& Canevas)
{
    if (NbPointX_ <= 0)
        return;
    int L = CalculDimensions().Largeur;
    int Pas = CalculPas(MaxX(), NbPointX_);
    const TLibelles Libelles = LibellesX(Canevas, L);
    for (int K = 1; K <= NbPointX_; ++K) {
        // Same spacing along X, the last graduation on XFin_.
        int X = X0_ + static_cast<int>(static_cast<int64_t>(L) * K / NbPointX_);
        if (Grille_) {
            Canevas.SetCrayon(K == NbPointX_ ? CouleurContours_ : CouleurGrille);
            Canevas.Ligne(X, Y0_ + Direction_, X, YFin_);
        } else {
            Canevas.SetCrayon(CouleurContours_);
            Canevas.Ligne(X, Y0_ + Direction_, X, Y0_ + 3 * Direction_);
        }
        if (EspaceGraduerX_ >= 1 && Libelles.Ecrite(K)) {
            std::string Texte = LibelleGraduation(RemplaceX_.get(), K, EchelleX_, Pas);
            int Tw = Canevas.LargeurTexte(Texte);
            // Centred labels stand half a step before their graduation, in the middle of the span
            // a bar fills.
            int Xt = LegendeCentree_ ? X - (Tw + L / NbPointX_) / 2 : X - Tw / 2;
            int Yt = Inverse_ ? Y0_ - (Canevas.HauteurTexte(Texte) + 2) : Y0_ + 2;
            Canevas.Texte(Xt, Yt, Texte);
        }
    }
}

// --- Line chart -------------------------------------------------------------------------

void TModeleGraphLigne::SetOptionCourbe(int I, bool Relie)
{
    if (TCourbe* C = GetCourbe(I)) {
        C->Relie = Relie;
        Repeint();
    }
}

void TModeleGraphLigne::Dessine(TCanevas& Canevas)
{
    if (!DessineAxes(Canevas))
        return;
    TDimensions D = CalculDimensions();
    // MaxXr or MaxYr is 0 or less only without graduations; the guard keeps the divisions below
    // from dividing by zero.
    if (D.MaxXr <= 0 || D.MaxYr <= 0)
        return;
    for (int I = 0; I < NbCourbes(); ++I) {
        const TCourbe& C = *GetCourbe(I);
        if (!C.Visible)
            continue;
        bool Premier = true;
        int Xp = 0, Yp = 0;
        for (const TPointCourbe& P : C.Points()) {
            // A skipped point leaves Xp, Yp on the previous drawn one, so the line joins across
            // it.
            if (P.X < 0 || P.Y < 0)
                continue;
            int Px = static_cast<int>(static_cast<int64_t>(D.Largeur) * P.X / D.MaxXr);
            int Py = static_cast<int>(static_cast<int64_t>(D.Hauteur) * P.Y / D.MaxYr);
            int X = GetX0() + Px;
            int Y = GetY0() + GetDirection() * Py;
            // Squares take each point's colour; the segments between them take the curve's
            // default.
            if (Carre || GetGrille())
                Canevas.Remplit(Rect(X - 2, Y - 2, X + 3, Y + 3), C.GetCouleurs(P.X).Couleur1);
            if (C.Relie) {
                if (!Premier) {
                    Canevas.SetCrayon(C.CouleursDefaut.Couleur1);
                    Canevas.Ligne(Xp, Yp, X, Y);
                }
                Xp = X;
                Yp = Y;
            }
            Premier = false;
        }
    }
}

const TPointCourbe* TModeleGraphLigne::PointA(int X, int Y, int& Serie) const
{
    TDimensions D = CalculDimensions();
    if (D.Largeur <= 0 || D.MaxXr <= 0 || D.MaxYr <= 0)
        return nullptr;
    // Mouse position into plot pixels, the vertical measured away from the axis whatever the
    // direction.
    int Mx = X - GetX0() + 1;
    int My = (Y - GetY0()) * GetDirection();
    int Premiere = 0, Derniere = NbCourbes() - 1;
    // A valid Serie restricts the search to that curve; otherwise all are searched, and the curve
    // hit is passed back through Serie.
    if (Serie >= 0 && Serie < NbCourbes())
        Premiere = Derniere = Serie;
    for (int I = Premiere; I <= Derniere; ++I) {
        const TCourbe& C = *GetCourbe(I);
        if (!C.Visible)
            continue;
        // The truncated X value under the mouse; Vx + 1 is tried too, since truncation can fall
        // just before the point. A hit lies within 3 pixels on both axes.
        int Vx = static_cast<int>(static_cast<int64_t>(Mx) * D.MaxXr / D.Largeur);
        for (int V = Vx; V <= Vx + 1; ++V) {
            const TPointCourbe* P = C.TrouvePoint(V);
            if (!P || P->Y < 0)
                continue;
            int Px = static_cast<int>(static_cast<int64_t>(D.Largeur) * P->X / D.MaxXr);
            int Py = static_cast<int>(static_cast<int64_t>(D.Hauteur) * P->Y / D.MaxYr);
            if (std::abs(Px - Mx) <= 3 && std::abs(Py - My) <= 3) {
                Serie = I;
                return P;
            }
        }
    }
    return nullptr;
}

// --- Bar chart ----------------------------------------------------------------------------

TModeleGraphBarre::TModeleGraphBarre()
{
    // Bar labels stand in the middle of the span a bar fills, and the contours take colour 0.
    SetLegendeCentree(true);
    SetCouleurContours(0);
}

void TModeleGraphBarre::Dessine(TCanevas& Canevas)
{
    if (!DessineAxes(Canevas))
        return;
    TDimensions D = CalculDimensions();
    if (D.MaxXr <= 0 || D.MaxYr <= 0)
        return;
    int X0 = GetX0(), Y0 = GetY0(), Dir = GetDirection();
    // Bar X fills the span from value X - 1 to X.
    for (int X = 1; X <= MaxX(); ++X) {
        int Gauche = static_cast<int>(static_cast<int64_t>(D.Largeur) * (X - 1) / D.MaxXr);
        int Droite = static_cast<int>(static_cast<int64_t>(D.Largeur) * X / D.MaxXr);
        int64_t Total = 0;
        // Visible curves stack in index order, each bar starting on the running total of those
        // before it; zero and negative values add nothing.
        for (int I = 0; I < NbCourbes(); ++I) {
            const TCourbe& C = *GetCourbe(I);
            if (!C.Visible)
                continue;
            int Y = C.GetY(X);
            if (Y <= 0)
                continue;
            int Base = static_cast<int>(D.Hauteur * Total / D.MaxYr);
            int Haut = static_cast<int>(D.Hauteur * (Total + Y) / D.MaxYr);
            TCouleurs Couleurs = C.GetCouleurs(X);
            // Valeur and Maximum 1 fill the whole bar. DessineDegrade normalises the rectangle and
            // starts from its screen bottom with Couleur1, so with the axis at the bottom Couleur1
            // is at the bar's base and Couleur2 at its top; inverted, the order flips.
            DessineDegrade(Canevas, Rect(X0 + Gauche + 1, Y0 + Dir * Base, X0 + Droite, Y0 + Dir * Haut), {0, 0, 0, 0},
                           true, Couleurs.Couleur2, Couleurs.Couleur1, 1, 1);
            Canevas.SetCrayon(ContoursBarre);
            // The first bar's left edge would lie on the Y axis.
            if (X != 1)
                Canevas.Ligne(X0 + Gauche, Y0 + Dir * Base, X0 + Gauche, Y0 + Dir * Haut);
            Canevas.Ligne(X0 + Gauche, Y0 + Dir * Haut, X0 + Droite, Y0 + Dir * Haut);
            Canevas.Ligne(X0 + Droite, Y0 + Dir * Haut, X0 + Droite, Y0 + Dir * Base);
            if (Textin) {
                std::string Texte = std::to_string(Y);
                const int Ht = Canevas.HauteurTexte(Texte);
                // A bar lower than its value would show it half on the
                // chart's ground in the bar's ink: it goes past the bar's end,
                // in the labels' ink, which reads on that ground.
                const bool Dedans = Haut - Base >= Ht;
                TPolice Police = Canevas.GetPolice();
                Police.Couleur = Dedans ? CouleurText : GetEcritureContours();
                Canevas.SetPolice(Police);
                // The text is centred on one graduation's width, not on the bar.
                int Largeur = GetNbPointX() > 0 ? D.Largeur / GetNbPointX() : 0;
                int Xt = X0 + Gauche + (Largeur - Canevas.LargeurTexte(Texte)) / 2;
                // Inside, the text sits mid-bar; outside, it stands just past the bar's top, above
                // it when the axis grows upward.
                int Yt = Dedans ? Y0 + Dir * (Base + Haut) / 2 - Ht / 2 : Y0 + Dir * Haut + (Dir < 0 ? -Ht - 1 : 1);
                Canevas.Texte(Xt, Yt, Texte);
            }
            Total += Y;
        }
    }
}

const TPointCourbe* TModeleGraphBarre::BarreA(int X, int Y, int Serie) const
{
    TDimensions D = CalculDimensions();
    const TCourbe* C = GetCourbe(Serie);
    if (!C || D.Largeur <= 0 || D.MaxXr <= 0 || D.MaxYr <= 0)
        return nullptr;
    int Mx = X - GetX0() + 1;
    int My = (Y - GetY0()) * GetDirection();
    // Left of the axis or on its wrong side there is no bar.
    if (Mx < 1 || My < 1)
        return nullptr;
    // Plus one because bar X covers the values from X - 1 to X.
    int Vx = static_cast<int>(static_cast<int64_t>(Mx) * D.MaxXr / D.Largeur) + 1;
    const TPointCourbe* P = C->TrouvePoint(Vx);
    if (!P)
        return nullptr;
    int Hauteur = static_cast<int>(static_cast<int64_t>(D.Hauteur) * P->Y / D.MaxYr);
    // The height is that of the point's own value measured from the axis, without the bars stacked
    // under it.
    return Hauteur >= My ? P : nullptr;
}
