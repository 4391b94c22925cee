#include "presentation/CreationCoupe.h"

#include "base/ServiceMessage.h"
#include "base/oTraducteur.h"

#include <algorithm>

namespace {

constexpr int TexteFinale = 271; // 271..276: the final to the round of 64
constexpr int TexteTour = 277;
constexpr int TexteTourTropGrand = 3853;
constexpr int TexteToursTropCourts = 3854;
constexpr int MaxTours = 16; // 2 to the power 15 matches: more than any cup holds

} // namespace

TCreationCoupe::TCreationCoupe()
{
    SetNbTours(1);
}

void TCreationCoupe::SetNbTours(int n)
{
    n = std::clamp(n, 0, MaxTours);
    while (NbTours() > n)
        FLignes.pop_back();
    while (NbTours() < n)
        FLignes.push_back({1 << NbTours(), TypePreset});
    FResultat.clear();
}

std::string TCreationCoupe::Libelle(int r) const
{
    // Counted from the rounds there are now, not when the row was made.
    return r <= 6 ? Traduit(TexteFinale + r - 1) : TraduitFmt(TexteTour, {NbTours() - r + 1});
}

std::string TCreationCoupe::RefusEquipes() const
{
    if (NbEquipes <= 0)
        return {};
    // Teams still in the cup before each round, from the first played.
    int restantes = NbEquipes;
    for (int r = NbTours(); r >= 1; --r) {
        const int matchs = std::clamp(Ligne(r).NbMatch, 0, 999);
        if (2 * matchs > restantes)
            return TraduitFmt(TexteTourTropGrand, {Libelle(r), matchs, restantes});
        restantes -= matchs;
    }
    if (restantes != 1)
        return TraduitFmt(TexteToursTropCourts, {NbEquipes, restantes});
    return {};
}

bool TCreationCoupe::Valide()
{
    FResultat.clear();
    if (const std::string refus = RefusEquipes(); !refus.empty()) {
        MessageUtil(refus, BoutonsMessage::Ok);
        return false;
    }
    if (FLignes.empty())
        return false;
    for (int r = 1; r <= NbTours(); ++r)
        FResultat.insert(FResultat.begin(),
                         TTourCoupeJour{static_cast<uint16_t>(r),
                                        static_cast<uint16_t>(std::clamp(Ligne(r).NbMatch, 0, 999)),
                                        static_cast<uint32_t>(std::clamp(Ligne(r).Type, 1, NbTypes))});
    return true;
}
