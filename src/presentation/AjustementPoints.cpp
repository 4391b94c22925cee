/*
 * Reads and changes the points a team is given or docked outside its results, kept as day-0
 * records of the championship's penalties. It also fills the two-column grid showing each team's
 * net adjustment: RemplitTableau builds the whole grid and RemplitPoints rewrites only the
 * adjustment column, both colouring rows the same way.
 */
#include "presentation/AjustementPoints.h"

#include "base/oTraducteur.h"
#include "files/Image.h"
#include "model/Championnat.h"
#include "model/ContexteSaison.h"
#include "model/Penalites.h"
#include "presentation/ModeleGrille.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

enum : int { TexteEquipe = 176, TextePoints = 307 };

constexpr uint8_t Gauche = 0;
constexpr uint8_t Centre = 1;
constexpr uint8_t Milieu = 1;

// The row's colours: zebra, or highlighted for the followed team.
void CouleursRangee(const TDonneesChampionnat& Champ, int Ligne, TColor& Fond, TColor& Texte)
{
    // Row Ligne holds the team at position Ligne - 1, and that row is highlighted when the
    // position matches option 10 of the championship.
    CouleurLigneSelection(Ligne, Fond, Texte, Champ.GetOption(10) == Ligne - 1);
}

} // namespace

namespace AjustementPoints {

int Ajustement(const TPenalites& Penalites, uint16_t Equipe)
{
    // Every day-0 record of the team counts, as in the standings.
    int Total = 0;
    for (const TPenalite* p : Penalites.GetJournee(0)) {
        // Records of other teams, and of any type other than Ajout or Retrait, add nothing. For
        // example, an Ajout of 3 and a Retrait of 5 give -2.
        if (p->Equipe1 != Equipe)
            continue;
        if (p->Type == TPenalite::Ajout)
            Total += p->Valeur1;
        else if (p->Type == TPenalite::Retrait)
            Total -= p->Valeur1;
    }
    return Total;
}

bool AjoutePoints(TPenalites& Penalites, uint16_t Equipe, int Points)
{
    const int Avant = Ajustement(Penalites, Equipe);
    // The check is on the resulting total: with 250 already, adding 10 gives 260 and is refused.
    // The return compares totals after the call, so a record that leaves the total unchanged
    // counts as a failure.
    if (Points == 0 || std::abs(Avant + Points) > AjustementMax)
        return false;
    Penalites.AjoutePoints(Equipe, Points);
    return Ajustement(Penalites, Equipe) != Avant;
}

void RemplitTableau(const TContexteSaison& Saison, const TDonneesChampionnat& Champ, TModeleGrille& Grille)
{
    const int N = Champ.GetNbEquipe();
    Grille.SetColCount(2);
    Grille.SetRowCount(N + 1);
    Grille.SetFixedCols(0);
    Grille.SetFixedRows(1);
    Grille.SetLargeurColonne(0, LargeurEquipe);
    Grille.SetLargeurColonne(1, LargeurPoints);
    Grille.SetTexte(0, 0, Traduit(TexteEquipe));
    Grille.SetTexte(1, 0, Traduit(TextePoints));
    for (int Ligne = 1; Ligne <= N; ++Ligne) {
        TColor Fond = 0, Texte = 0;
        CouleursRangee(Champ, Ligne, Fond, Texte);
        const uint16_t Id = static_cast<uint16_t>(Champ.GetEquipe(Ligne - 1));
        Grille.SetCellule(0, Ligne, nullptr, false, Fond, Texte, Milieu, Gauche, Saison.GetNomEquipe(Id));
    }
    RemplitPoints(Champ, Grille);
}

void RemplitPoints(const TDonneesChampionnat& Champ, TModeleGrille& Grille)
{
    // Bounded by the grid's rows less the header, so a grid shorter than the championship is not
    // written past.
    const int N = std::min(Champ.GetNbEquipe(), Grille.GetRowCount() - 1);
    for (int Ligne = 1; Ligne <= N; ++Ligne) {
        TColor Fond = 0, Texte = 0;
        CouleursRangee(Champ, Ligne, Fond, Texte);
        const uint16_t Id = static_cast<uint16_t>(Champ.GetEquipe(Ligne - 1));
        Grille.SetCellule(1, Ligne, nullptr, false, Fond, Texte, Milieu, Centre,
                          std::to_string(Ajustement(Champ.GetPenalites(), Id)));
    }
}

} // namespace AjustementPoints
