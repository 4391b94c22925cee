/*
 * Squad moves built on one registry step. ReclasseJoueur takes a player out of the season's
 * registry and lets a callback alter him. It then merges him into a namesake or puts him back,
 * carrying any renumbering into the season. TransfereJoueur archives the season with
 * AjouteLignesJoueur before reclassing. LibereJoueur and ArriveeJoueur only rewrite contract,
 * arrival and former-club fields inside the callback. IndexClub turns a team number into a
 * former-club index, or 65535 when the number is out of range.
 */
#include "engine/EffectifsEquipe.h"

#include <cstdint>
#include <memory>

#include "engine/RechercheJoueurs.h"
#include "model/Championnat.h"
#include "model/Joueurs.h"
#include "model/SaisonFoot.h"

namespace {

int IndexClub(TSaison& saison, int equipe)
{
    // Team numbers outside 0 to 65534 give 65535, which TransfereJoueur reads as no former club;
    // other numbers are looked up by the team's name.
    if (equipe < 0 || equipe >= 65535)
        return 65535;
    return saison.ChercheClubPrec(saison.GetNomEquipe(static_cast<uint16_t>(equipe)), true);
}

} // namespace

TJoueur* ReclasseJoueur(TSaison& saison, TJoueur& joueur, const std::function<void(TJoueur&)>& change)
{
    // He must leave the registry before `change` runs, so that Ajoute rebuilds his team lists and
    // name order from the new values. A null result means the registry did not hold him, and
    // nothing has been changed.
    std::unique_ptr<TJoueur> retire = saison.Joueurs().Retire(&joueur);
    if (!retire)
        return nullptr;
    change(*retire);
    // The duplicate check runs after the change, so a namesake is sought with his altered teams.
    // After the merge, `retire` still owns him and frees him on return.
    if (TJoueur* homonyme = saison.Joueurs().ChercheDoublon(retire.get(), retire->Nom, retire->Prenom)) {
        RechercheJoueurs::FusionneJoueurs(saison, *homonyme, retire.get());
        return homonyme;
    }
    TListeRenumerotation renum;
    // Ajoute may give him another id; AppliqueRenumJoueurs carries that id into the season's data.
    TJoueur* garde = saison.Joueurs().Ajoute(std::move(retire), &renum);
    saison.AppliqueRenumJoueurs(renum);
    return garde;
}

int AnneeSaison(const TSaison& saison)
{
    const TDonneesChampionnat* champ = saison.GetChampCourant();
    return champ ? champ->GetOption(8) : 0;
}

void AjouteLignesJoueur(int annee, int clubPrec, TSaison& saison, TJoueur& joueur)
{
    // The recount comes first, so the per-championship counts read below reflect the present match
    // data.
    saison.RecalculeJoueur(joueur.Numero, joueur.GetEquipe());
    for (int k = 1; k <= saison.NbChampionnat(); ++k) {
        const auto cle = static_cast<uint16_t>(k);
        const int matchs = joueur.GetNbMatch(cle);
        const int buts = joueur.GetNbBut(cle);
        if (matchs == 0 && buts == 0)
            continue;
        const TDonneesChampionnat& champ = *saison.GetChampionnat(k);
        TStatHistorique h;
        // `annee` is a year byte: 124 gives 2024.
        h.StatAnnee = annee + 1900;
        h.Equipe = clubPrec;
        h.Division = champ.Division;
        if (champ.Genre & TDonneesChampionnat::TypeNational) {
            h.StatMatch = matchs;
            h.StatBut = buts;
        } else {
            h.StatMatchInter = matchs;
            h.StatButInter = buts;
        }
        joueur.AjouteHistorique(h);
    }
}

TJoueur* TransfereJoueur(TSaison& saison, TJoueur& joueur, int ancienneEquipe, int nouvelleEquipe)
{
    const int annee = AnneeSaison(saison);
    const int club = IndexClub(saison, ancienneEquipe);
    joueur.Contrat = 99;
    joueur.Maillot = 0;
    // Duree holds the arrival year as the same year byte AnneeSaison returns.
    joueur.Duree = static_cast<uint8_t>(annee);
    // A player without a team keeps the former club he had.
    if (club != 65535)
        joueur.ClubPrec = static_cast<uint16_t>(club);
    // The archived lines use ClubPrec after it was set above, so they carry the old team, or the
    // kept former club for a player without a team.
    AjouteLignesJoueur(annee, joueur.ClubPrec, saison, joueur);
    return ReclasseJoueur(saison, joueur, [&](TJoueur& j) { j.SetEquipe(static_cast<uint16_t>(nouvelleEquipe)); });
}

TJoueur* LibereJoueur(TSaison& saison, TJoueur& joueur, int equipe)
{
    const int club = IndexClub(saison, equipe);
    return ReclasseJoueur(saison, joueur, [&](TJoueur& j) {
        j.Contrat = 100;
        j.Duree = static_cast<uint8_t>(AnneeSaison(saison));
        j.ClubPrec = static_cast<uint16_t>(club);
        j.SetEquipe(65535);
    });
}

TJoueur* ArriveeJoueur(TSaison& saison, TJoueur& joueur, int equipe)
{
    if (saison.ChampCourantInternational()) {
        // In an international championship only the national team changes; no reclassing happens
        // and the same player is returned.
        saison.Joueurs().SetEquipeNationale(&joueur, static_cast<uint16_t>(equipe));
        return &joueur;
    }
    // The former club is read from his present club before the callback overwrites EquipeClub.
    const int club = IndexClub(saison, joueur.EquipeClub);
    return ReclasseJoueur(saison, joueur, [&](TJoueur& j) {
        j.ClubPrec = static_cast<uint16_t>(club);
        j.EquipeClub = static_cast<uint16_t>(equipe);
        j.Duree = static_cast<uint8_t>(AnneeSaison(saison));
    });
}
