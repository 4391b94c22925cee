/*
 * Writes a season through TChargeurXmp, reads the written document back into a new
 * TSaisonFootball, and compares the two championship by championship and day by day. Jour flattens
 * one day of one championship into text, so a plain string comparison finds any difference.
 * EcartsRelecture reports each day that differs, with both texts.
 */
#include "engine/ClassJoueur.h"
#include "files/ChargeurXmp.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "support/TestSupport.h"

#include <set>
#include <sstream>

namespace {

// Streams each value followed by a space, so Texte(1, "a") gives "1 a " and adjacent fields never
// run together.
std::string Texte(auto... valeurs)
{
    std::ostringstream s;
    ((s << valeurs << " "), ...);
    return s.str();
}

// Day n: the matches in order with their entered line-ups and ratings, then the events and
// shoot-outs as a sorted set (the file keeps no order among them); day 0: the player rankings.
std::string Jour(const TSaison& saison, const TDonneesChampionnat& c, int n)
{
    std::string s;
    for (int genre : {GenreClassement::Buteurs, GenreClassement::Avertis, GenreClassement::Passeurs}) {
        // Rankings are read only on day 0. Every other day gets an empty list of the same kind, so
        // the loop below adds nothing.
        const TListeClassement l =
            n ? TListeClassement(genre, {}) : TClassJoueur::CalculeChampionnats(&saison, {&c}, 65535, genre);
        for (int i = 0; i < l.Nombre(); ++i)
            s += Texte(genre, l.Get(i)->Joueur, l.Get(i)->Valeur);
    }
    // Day 0 has no matches. A day that GetJournee does not return is skipped by the check, which
    // is made again on each pass.
    for (int i = 0; n && c.GetJournee(n) && i < c.GetJournee(n)->NbMatch(); ++i) {
        const TInfoComp& m = *c.GetJournee(n)->GetMatch(i);
        // std::max folds any negative attendance to 0, so two different negative values compare
        // equal.
        s += Texte(m.GetEquipe(0), m.GetEquipe(1), m.GetScore(0), m.GetScore(1), std::max(0, m.GetAffluence()));
        // For each side, k from 1 to 20 reads the line-up slots and 21 to 35 reads ratings 1 to
        // 15. A side is skipped when slot 20 shifted right by 8 is zero.
        for (int cote = 0; cote < 2; ++cote)
            for (int k = 1; (m.GetCompoCote(cote, 20) >> 8) && k <= 35; ++k)
                s += Texte(k <= 20 ? m.GetCompoCote(cote, k) : m.GetNoteCote(cote, k - 20));
    }
    std::multiset<std::string> mots;
    // liste numbers the event lists from 1 in the order GetListesJournee gives them, so an event
    // that lands in another list changes its text.
    int liste = 0;
    for (const TListeDonnees* l : c.GetListesJournee(n))
        for (int i = 0, k = ++liste; i < l->Nombre(); ++i)
            mots.insert(Texte(k, l->Get(i)->GetEquipe(), l->Get(i)->GetJoueur(), l->Get(i)->GetMot()));
    // Unary plus promotes the goal counts to at least int, so a character-sized type prints as a
    // number.
    for (const TPenaltys& p : c.GetPenaltysJournee(n))
        mots.insert(Texte("tab", p.Equipe1, p.Equipe2, +p.But1, +p.But2));
    for (const std::string& m : mots)
        s += "| " + m;
    return s;
}

} // namespace

std::string testsupport::EcartsRelecture(const TSaison& saison)
{
    TProgression progression;
    TSaisonFootball relue;
    // A failed read or a different championship count ends the comparison with a single line,
    // because the indices used below would not line up.
    if (!TChargeurXmp::LitDocument(relue, TChargeurXmp::EcritDocument(saison, progression), progression) ||
        relue.NbChampionnat() != saison.NbChampionnat())
        return "not read back whole";
    std::string ecarts;
    for (int k = 1; k <= saison.NbChampionnat(); ++k) {
        const TDonneesChampionnat& a = *saison.GetChampionnat(k);
        // The rankings count up to the current day: the same days on both sides.
        relue.GetChampionnat(k)->NbJournee = a.NbJournee;
        // Day 0 carries the rankings, and days 1 to GetNbJour carry the matches. The day count
        // comes from the season in memory only.
        for (int n = 0; n <= a.GetNbJour(); ++n)
            if (const std::string ja = Jour(saison, a, n), jb = Jour(relue, *relue.GetChampionnat(k), n); ja != jb)
                ecarts += Texte("championship", k, "day", n, ":", ja, "\n  read back:", jb, "\n");
    }
    return ecarts;
}
