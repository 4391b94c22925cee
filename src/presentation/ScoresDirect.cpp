/*
 * Holds the live scores page's state: the matches of the current day that have both teams, which
 * one is selected, and the goal steps written straight into the season. Remplit rebuilds the list
 * and selects its first item. Each selection is kept as the match's 0-based index in the day, and
 * the match is looked up again from the season each time it is needed. Plus, Moins and Retire
 * change that match, then fire OnModification. In a cup, a score goes through the cup decision
 * first. The standings are recomputed from the season on request.
 */
#include "presentation/ScoresDirect.h"

#include "base/ServiceMessage.h"
#include "base/oTraducteur.h"
#include "engine/CalculClassement.h"
#include "model/Championnat.h"
#include "model/ListeDonnees.h"
#include "model/SaisonFoot.h"
#include "model/infocomp.h"
#include "presentation/ModeleGrille.h"
#include "presentation/ResultatsCoupe.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int ScoreMax = 255;
constexpr int TexteMatchScore = 3761;
constexpr int TexteRetrait = 4000;
constexpr int TexteEvenement = 4001;
constexpr int TexteEvenements = 4002;

// The score of a side without the cup's qualified flag, -1 when unplayed.
int Valeur(const TInfoComp& match, int cote)
{
    // The whole stored value is compared with Aucun before the mask, so an unplayed side is never
    // mistaken for a score.
    const uint16_t s = match.GetScore(cote);
    return s == TInfoComp::Aucun ? -1 : (s & 0x7FFF);
}

// Builds the list text: the index on two digits padded to five characters, the colour code at
// offset 5, the names from offset 6. Example: match 3, code 5 gives "03   " followed by the char 5
// and "A - B".
std::string TexteElement(int match, int code, const std::string& noms)
{
    char index[16];
    std::snprintf(index, sizeof index, "%02d", match);
    std::string texte(index);
    texte.resize(5, ' ');
    texte += static_cast<char>(code);
    return texte + noms;
}

} // namespace

TScoresDirect::TScoresDirect(TSaison* saison) : Saison(saison) {}

TDonneesChampionnat* TScoresDirect::Championnat() const
{
    return Saison != nullptr ? Saison->GetChampCourant() : nullptr;
}

int TScoresDirect::Jour() const
{
    const TDonneesChampionnat* c = Championnat();
    // A championship with no day yet still reads day 1, so the day lookups never get 0.
    return c == nullptr ? 0 : std::max<int>(c->NbJournee, 1);
}

void TScoresDirect::Remplit()
{
    // The selection is cleared with the list, so no stale index survives a refill.
    Elements.clear();
    Selection = -1;
    const TDonneesChampionnat* c = Championnat();
    if (c == nullptr)
        return;
    const int jour = Jour();
    for (int m = 1; m <= c->GetNbMatchJournee(jour); ++m) {
        const TInfoComp* match = c->GetMatch(jour, m);
        // Slots with a missing team are skipped, so list positions and day indices can differ;
        // TElement::Match keeps the day index.
        if (match == nullptr || match->GetEquipe(0) == TInfoComp::Aucun || match->GetEquipe(1) == TInfoComp::Aucun)
            continue;
        const std::string noms =
            Saison->GetNomEquipe(match->GetEquipe(0)) + " - " + Saison->GetNomEquipe(match->GetEquipe(1));
        // NbMatchs() before the push is the new item's position, so the colours alternate along
        // the list and not along the day.
        Elements.push_back({m - 1, TexteElement(m - 1, CodeCouleur(NbMatchs()), noms)});
    }
    Selectionne(0);
}

const TScoresDirect::TElement* TScoresDirect::GetElement(int position) const
{
    return position >= 0 && position < NbMatchs() ? &Elements[position] : nullptr;
}

void TScoresDirect::Selectionne(int position)
{
    const TElement* e = GetElement(position);
    Selection = e != nullptr ? e->Match : -1;
}

TInfoComp* TScoresDirect::MatchSelectionne() const
{
    const TDonneesChampionnat* c = Championnat();
    // Selection is 0-based while GetMatch takes 1-based match numbers, hence the +1.
    return c != nullptr && Selection >= 0 ? c->GetMatch(Jour(), Selection + 1) : nullptr;
}

std::string TScoresDirect::NomEquipe(int cote) const
{
    const TInfoComp* m = MatchSelectionne();
    return m != nullptr ? Saison->GetNomEquipe(m->GetEquipe(cote)) : std::string();
}

std::string TScoresDirect::TexteScore(int cote) const
{
    const TInfoComp* m = MatchSelectionne();
    const int v = m != nullptr ? Valeur(*m, cote) : -1;
    return v < 0 ? std::string() : std::to_string(v);
}

bool TScoresDirect::Ecrit(int score0, int score1)
{
    TDonneesChampionnat* c = Championnat();
    TInfoComp* m = MatchSelectionne();
    if (m == nullptr)
        return false;
    const int jour = Jour();
    const uint16_t e0 = m->GetEquipe(0), e1 = m->GetEquipe(1);
    DecisionCoupe::TLigneCoupe l;
    // The cup path is taken only when both scores are set; clearing a score (-1) writes it
    // directly.
    const bool coupe = c->EstCoupe() && c->NbJournee == jour && score0 >= 0 && score1 >= 0;
    if (coupe) {
        l.Equipe1 = Saison->GetNomEquipe(e0), l.Equipe2 = Saison->GetNomEquipe(e1);
        l.Score1 = std::to_string(score0), l.Score2 = std::to_string(score1);
        const TPenaltys* t = c->CherchePenaltys(jour, e0, e1);
        // Both shoot-out tallies are packed into one value: But1 in the high 16 bits, But2 in the
        // low. For example, 4 and 3 give 4*65536+3 = 262147.
        l.TirsAuBut = t ? (t->But1 << 16) + t->But2 : 0;
        l.Qualifie = c->GetQualifie(jour, e0, e1);
        bool calendrier = false;
        // The decision may ask the user through DemandeTirsAuBut and fill l; a false result leaves
        // the season's score untouched.
        if (!DecideScoreCoupe(*Saison, *c, Selection, l, DemandeTirsAuBut, {}, calendrier))
            return false;
        // The decision changes the following days only, yet the match is looked up again.
        if ((m = MatchSelectionne()) == nullptr)
            return false;
    }
    m->SetScore(0, score0 < 0 ? TInfoComp::Aucun : static_cast<uint16_t>(score0));
    m->SetScore(1, score1 < 0 ? TInfoComp::Aucun : static_cast<uint16_t>(score1));
    if (coupe) {
        // Only a decided side (0 or 1) is stored; any other value keeps the stored qualification.
        if (l.Qualifie == 0 || l.Qualifie == 1)
            c->SetQualifie(jour, e0, e1, l.Qualifie);
        DecisionCoupe::EcritTirsAuBut(*c, jour, e0, e1, static_cast<uint32_t>(l.TirsAuBut));
    }
    if (OnModification)
        OnModification();
    return true;
}

bool TScoresDirect::Plus(int cote)
{
    TInfoComp* m = MatchSelectionne();
    if (m == nullptr || (cote != 0 && cote != 1))
        return false;
    int v[2] = {Valeur(*m, 0), Valeur(*m, 1)};
    // The score is capped at 255; the click is refused beyond it.
    if (v[cote] >= ScoreMax)
        return false;
    // An unplayed side goes straight to 1. Example: Plus(1) on an unplayed match writes 0-1.
    v[cote] = v[cote] < 0 ? 1 : v[cote] + 1;
    // A match under way has two scores.
    if (v[1 - cote] < 0)
        v[1 - cote] = 0;
    return Ecrit(v[0], v[1]);
}

bool TScoresDirect::Moins(int cote)
{
    TInfoComp* m = MatchSelectionne();
    if (m == nullptr || (cote != 0 && cote != 1))
        return false;
    int v[2] = {Valeur(*m, 0), Valeur(*m, 1)};
    // A side already at 0 or still unplayed is refused, so Moins never turns a played match back
    // to unplayed.
    if (v[cote] <= 0)
        return false;
    --v[cote];
    return Ecrit(v[0], v[1]);
}

// Called only with a selected match, so Championnat() is not null here.
bool TScoresDirect::RetraitAccepte(const TInfoComp& m) const
{
    const TDonneesChampionnat* c = Championnat();
    int evenements = 0;
    // Counts the day's list entries (sheet events) that belong to either team of the match.
    for (const TListeDonnees* l : c->GetListesJournee(Jour()))
        for (int i = 0; i < l->Nombre(); ++i)
            if (l->Get(i)->GetEquipe() == m.GetEquipe(0) || l->Get(i)->GetEquipe() == m.GetEquipe(1))
                ++evenements;
    // An unplayed match with an empty sheet leaves without a question.
    if (!m.Joue() && evenements == 0)
        return true;
    std::string match = Saison->GetNomEquipe(m.GetEquipe(0)) + " - " + Saison->GetNomEquipe(m.GetEquipe(1));
    if (m.Joue())
        match = TraduitFmt(TexteMatchScore, {Saison->GetNomEquipe(m.GetEquipe(0)), Saison->GetNomEquipe(m.GetEquipe(1)),
                                             Valeur(m, 0), Valeur(m, 1)});
    const std::string feuille =
        evenements == 0 ? std::string()
                        : " " + TraduitFmt(evenements == 1 ? TexteEvenement : TexteEvenements, {evenements});
    return MessageUtil(TraduitFmt(TexteRetrait, {match, feuille}), BoutonsMessage::Oui | BoutonsMessage::Non) ==
           ReponseMessage::Oui;
}

bool TScoresDirect::Retire()
{
    TInfoComp* m = MatchSelectionne();
    if (m == nullptr || !RetraitAccepte(*m))
        return false;
    const int match = Selection;
    // Every item of that day index is removed, and the remaining items are then recoloured so the
    // alternation has no gap.
    Elements.erase(
        std::remove_if(Elements.begin(), Elements.end(), [match](const TElement& e) { return e.Match == match; }),
        Elements.end());
    Recolore();
    // An unplayed match keeps no events, shoot-out nor attendance, as its file does not.
    TDonneesChampionnat* c = Championnat();
    for (int cote = 0; cote < 2; ++cote) {
        // Each team's sheet entries for the day are cleared before its score is reset to Aucun.
        c->RetireFeuilleEquipe(Jour(), m->GetEquipe(cote));
        m->SetScore(cote, TInfoComp::Aucun);
    }
    m->SetAffluence(0);
    // No item is selected after a removal; the page has to call Selectionne again.
    Selection = -1;
    if (OnModification)
        OnModification();
    return true;
}

void TScoresDirect::Recolore()
{
    for (int i = 0; i < NbMatchs(); ++i)
        if (Elements[i].Texte.size() >= 6)
            Elements[i].Texte[5] = static_cast<char>(CodeCouleur(i));
}

int TScoresDirect::DernierJourClassement() const
{
    const TDonneesChampionnat* c = Championnat();
    return c == nullptr ? 0 : std::max<int>(Jour(), c->JourneeJouee);
}

void TScoresDirect::AfficheClassement(TModeleGrille& grille) const
{
    const TDonneesChampionnat* c = Championnat();
    if (c == nullptr) {
        grille.SetRowCount(0);
        return;
    }
    TCalculClassement calcul(c, Saison);
    // The standings run from day 1 to DernierJourClassement(), so scores typed on a later day than
    // the current one still count.
    calcul.Affiche(TCalculClassement::General, grille, nullptr, nullptr, false, DernierJourClassement(), 1);
}
