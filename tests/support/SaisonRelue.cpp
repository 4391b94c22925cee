#include "support/SaisonRelue.h"

#include "engine/ClassJoueur.h"
#include "files/ChargeurXmp.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"

#include <algorithm>
#include <sstream>
#include <tuple>
#include <vector>

namespace testsupport {

namespace {

using TMot = std::tuple<int, int, int>;

// What a day holds, each part in a form two seasons can be compared by.
struct TJourVu {
    std::vector<std::tuple<int, int, int, int, int>> Matchs;
    std::vector<std::vector<TMot>> Evenements;
    std::vector<std::vector<int>> Compos;
    std::vector<TMot> Tirs;
    bool operator==(const TJourVu&) const = default;
};

TJourVu Vu(const TDonneesChampionnat& c, int n)
{
    TJourVu v;
    if (const TInfoCompJour* j = c.GetJournee(n))
        for (int i = 0; i < j->NbMatch(); ++i) {
            const TInfoComp& m = *j->GetMatch(i);
            v.Matchs.emplace_back(m.GetEquipe(0), m.GetEquipe(1), m.GetScore(0), m.GetScore(1),
                                  std::max(0, m.GetAffluence()));
            for (int cote = 0; cote < 2; ++cote) {
                // A line-up not entered is not written, nor what it holds.
                std::vector<int>& compo = v.Compos.emplace_back();
                if (m.GetCompoCote(cote, 20) >> 8) {
                    for (int k = 1; k <= 20; ++k)
                        compo.push_back(m.GetCompoCote(cote, k));
                    for (int k = 1; k <= 15; ++k)
                        compo.push_back(m.GetNoteCote(cote, k));
                }
            }
        }
    for (const TListeDonnees* l : c.GetListesJournee(n)) {
        std::vector<TMot>& mots = v.Evenements.emplace_back();
        for (int i = 0; i < l->Nombre(); ++i)
            mots.emplace_back(l->Get(i)->GetEquipe(), l->Get(i)->GetJoueur(), l->Get(i)->GetMot());
        std::ranges::sort(mots);
    }
    for (const TPenaltys& p : c.GetPenaltysJournee(n))
        v.Tirs.emplace_back(p.Equipe1 << 16 | p.Equipe2, p.But1, p.But2);
    std::ranges::sort(v.Tirs);
    return v;
}

std::string Texte(const TJourVu& v)
{
    std::ostringstream s;
    for (const auto& [e1, e2, s1, s2, a] : v.Matchs)
        s << " " << e1 << "-" << e2 << " " << s1 << ":" << s2 << " a" << a << ";";
    for (const auto& mots : v.Evenements) {
        s << " [";
        for (const auto& [e, j, m] : mots)
            s << e << "/" << j << "/" << m << " ";
        s << "]";
    }
    for (const auto& [p, b1, b2] : v.Tirs)
        s << " tab " << (p >> 16) << "-" << (p & 0xFFFF) << " " << b1 << ":" << b2;
    return s.str();
}

std::vector<std::tuple<int, int, int>> Classement(const TSaison& s, const TDonneesChampionnat& c, int genre)
{
    std::vector<std::tuple<int, int, int>> lignes;
    const TListeClassement l = TClassJoueur::CalculeChampionnats(&s, {&c}, 65535, genre);
    for (int i = 0; i < l.Nombre(); ++i)
        lignes.emplace_back(l.Get(i)->Joueur, l.Get(i)->Valeur, l.Get(i)->Second);
    std::ranges::sort(lignes);
    return lignes;
}

} // namespace

std::string EcartsRelecture(const TSaison& saison)
{
    TProgression progression;
    const std::string document = TChargeurXmp::EcritDocument(saison, progression);
    TSaisonFootball relue;
    if (!TChargeurXmp::LitDocument(relue, document, progression))
        return "the written season cannot be read back\n";
    std::ostringstream ecarts;
    if (relue.NbChampionnat() != saison.NbChampionnat())
        ecarts << "championships: " << saison.NbChampionnat() << " read back " << relue.NbChampionnat() << "\n";
    for (int k = 1; k <= std::min(saison.NbChampionnat(), relue.NbChampionnat()); ++k) {
        const TDonneesChampionnat& a = *saison.GetChampionnat(k);
        TDonneesChampionnat& b = *relue.GetChampionnat(k);
        // The rankings count up to the current day: the same days on both sides.
        b.NbJournee = a.NbJournee;
        for (int n = 1; n <= std::max(a.GetNbJour(), b.GetNbJour()); ++n) {
            const TJourVu va = Vu(a, n), vb = Vu(b, n);
            if (!(va == vb))
                ecarts << "championship " << k << " day " << n << (va.Compos != vb.Compos ? " (line-ups)" : "") << ":"
                       << Texte(va) << "\n  read back:" << Texte(vb) << "\n";
        }
        for (int genre :
             {GenreClassement::Buteurs, GenreClassement::Avertis, GenreClassement::Exclus, GenreClassement::Passeurs})
            if (const auto ca = Classement(saison, a, genre), cb = Classement(relue, b, genre); ca != cb) {
                ecarts << "championship " << k << " ranking " << genre << ":";
                for (const auto& l : {ca, cb}) {
                    for (const auto& [j, v, s] : l)
                        ecarts << " " << j << "=" << v << "/" << s;
                    ecarts << (&l == &ca ? "\n  read back:" : "\n");
                }
            }
    }
    return ecarts.str();
}

} // namespace testsupport
