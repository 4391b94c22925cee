// Import, merge and extraction of championships: the operations of the file
// dispatcher that move a championship and everything it refers to from one
// season into another.

#include "files/TraiteurFichier.h"

#include "files/Chargeur.h"
#include "files/ChargeurXmp.h"
#include "model/SaisonFoot.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

namespace {

// Used throughout as the 16-bit "no id": lookups that find nothing return it, and ids equal to it
// are never shifted.
constexpr uint16_t Aucun = 65535;

// Team ids of one season to those of another; an id not in the map is none.
class TCarteEquipes {
public:
    // A negative new id, which callers use for a team that could not be added, is stored as Aucun;
    // adding the same old id again overwrites the entry.
    void Ajoute(int ancien, int nouveau) { Carte[ancien] = nouveau < 0 ? Aucun : static_cast<uint16_t>(nouveau); }
    bool Contient(int ancien) const { return Carte.count(ancien) != 0; }
    uint16_t operator()(int ancien) const
    {
        auto it = Carte.find(ancien);
        // An unknown old id maps to Aucun rather than to itself, so a stale reference is cut
        // instead of pointing at an unrelated team of the target.
        return it == Carte.end() ? Aucun : it->second;
    }

private:
    std::map<int, uint16_t> Carte;
};

// Rebinds every team reference the championship holds outside its matches.
void RemappeEquipesChampionnat(TDonneesChampionnat& champ, const TCarteEquipes& carte)
{
    TPenalites& penalites = champ.GetPenalites();
    for (int i = 0; i < penalites.Nombre(); ++i) {
        TPenalite* p = penalites.Get(i);
        p->Equipe1 = carte(p->Equipe1);
        // A points adjustment (day 0) keeps 0 as its second team.
        if (p->Journee != 0)
            p->Equipe2 = carte(p->Equipe2);
    }
    // Groups are rebuilt with mapped ids, then the old ones are emptied out and the new ones added
    // back in the same order.
    std::vector<std::unique_ptr<TGroupeEquipe>> groupes;
    for (int g = 0; g < champ.NbGroupe(); ++g) {
        const TGroupeEquipe* ancien = champ.GetGroupe(g);
        auto groupe = std::make_unique<TGroupeEquipe>(ancien->NomGroupe);
        for (int i = 0; i < ancien->NbEquipe(); ++i)
            groupe->AjouteEquipe(carte(ancien->GetEquipe(i)));
        groupes.push_back(std::move(groupe));
    }
    champ.VideGroupes();
    for (auto& g : groupes)
        champ.AjouteGroupe(std::move(g));
    // Follow-up match references go through the same team map.
    champ.RenumeroteMatchsSuiv(carte);
}

uint16_t DecaleStade(uint16_t code, int decalage)
{
    // Example: with decalage 10, code 3 becomes 13 and Aucun stays Aucun; the sum is truncated to
    // 16 bits.
    return code == Aucun ? Aucun : static_cast<uint16_t>(code + decalage);
}

// The ids inside one merged championship's days, moved past the target's.
void RenumeroteChampionnat(TDonneesChampionnat& champ, const TCarteEquipes& equipes, uint16_t decalage,
                           int decalageArbitres, int decalageStades, const TListeRenumerotation& pairesJoueurs,
                           const TListeRenumerotation& pairesArbitres)
{
    const auto stade = [&](uint16_t code) { return DecaleStade(code, decalageStades); };
    // Matches, shoot-outs, events and line-ups.
    for (int n = 1; n <= champ.GetNbJour(); ++n) {
        const TInfoCompJour* jour = champ.GetJournee(n);
        // Shoot-outs are found by the source ids of their match, all of the day
        // before any is remapped, so that none is found and remapped twice.
        std::vector<TPenaltys*> tirs;
        for (int i = 0; jour && i < jour->NbMatch(); ++i) {
            const uint16_t dom = jour->GetMatch(i)->GetEquipe(0), ext = jour->GetMatch(i)->GetEquipe(1);
            // Each match is tried in both orientations, since a shoot-out may be stored either way
            // round.
            for (TPenaltys* tab : {champ.CherchePenaltys(n, dom, ext), champ.CherchePenaltys(n, ext, dom)})
                if (tab && std::find(tirs.begin(), tirs.end(), tab) == tirs.end())
                    tirs.push_back(tab);
        }
        for (TPenaltys* tab : tirs) {
            tab->Equipe1 = equipes(tab->Equipe1);
            tab->Equipe2 = equipes(tab->Equipe2);
        }
        if (jour)
            for (int i = 0; i < jour->NbMatch(); ++i) {
                TInfoComp* m = jour->GetMatch(i);
                const uint16_t dom = m->GetEquipe(0), ext = m->GetEquipe(1);
                m->SetEquipe(0, equipes(dom));
                m->SetEquipe(1, equipes(ext));
                // Referee slots 1 to 3; -1 means none and is left alone. The others move by the
                // same offset the referees got when moved into the target.
                for (int a = 1; a <= 3; ++a)
                    if (m->GetArbitre(a) != -1)
                        m->SetArbitre(a, m->GetArbitre(a) + decalageArbitres);
                m->SetStade(stade(m->GetStade()));
                // Slots 1 to 17 and 21 are treated as player ids, 0 meaning empty, and move by
                // decalage as the players did: with decalage 100, 7 becomes 107.
                for (int cote = 0; cote < 2; ++cote)
                    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21})
                        if (const uint16_t mot = m->GetCompoCote(cote, k); mot != 0)
                            m->SetCompoCote(cote, k, static_cast<uint16_t>(mot + decalage));
            }
        for (TListeDonnees* liste : champ.GetListesJournee(n))
            for (int i = 0; i < liste->Nombre(); ++i) {
                TDonneesEvt* e = liste->Get(i);
                // Event player 0 and Aucun mean no player and keep their value.
                if (e->GetJoueur() > 0 && e->GetJoueur() != Aucun)
                    e->SetJoueur(e->GetJoueur() + decalage);
                e->SetEquipe(equipes(e->GetEquipe()));
            }
    }
    // Runs after the days, with the same team map.
    RemappeEquipesChampionnat(champ, equipes);

    // The shifted ids then go through the pairs the target lists filled while adding players and
    // referees, so any id changed on insertion is followed too.
    champ.ConvertitJoueurs(pairesJoueurs);
    champ.ConvertitArbitres(pairesArbitres);
}

// Reads one file into a new season; its first championship comes back with
// the personal code it has in an XML file. Null when the file gives no championship, and
// then `cause`, when given, says why.
std::unique_ptr<TSaison> LitFichierTemporaire(const std::string& nomFichier, const std::string& dllDir,
                                              TDonneesChampionnat*& champ, TEchecChargement* cause = nullptr)
{
    // With no cause given, failures are written into this local, so the body can set echec
    // unconditionally.
    TEchecChargement sansCause;
    TEchecChargement& echec = cause != nullptr ? *cause : sansCause;
    auto temporaire = std::make_unique<TSaisonFootball>();
    champ = nullptr;
    // Default cause until a championship is actually found.
    echec = {TCauseChargement::PasUneSaison, 0};
    // Only ".xm" kinds take the archive reader here; ".df" goes the legacy way, unlike in
    // ChargeFichier.
    if (TTraiteurFichier::GenreFichier(nomFichier) == ".xm") {
        TChargeurXmp chargeur(nomFichier, dllDir);
        if (!chargeur.ChargeSaison(*temporaire)) {
            echec = chargeur.GetEchec();
            return nullptr;
        }
        // A readable archive without any championship keeps PasUneSaison.
        if (temporaire->NbChampionnat() < 1)
            return nullptr;
        // Its personal code stays: it names its archive in every season it
        // joins, unless the season holds it already (TSaison::AjouteChampionnat).
        champ = temporaire->GetChampionnat(1);
        echec = {};
        return temporaire;
    }
    std::unique_ptr<TDonneesChampionnat> lu;
    if (!TTraiteurFichier::ChargeAncien(nomFichier, *temporaire, lu, &echec))
        return nullptr;
    if (lu)
        temporaire->AjouteChampionnat(std::move(lu));
    // The legacy championship may come back through lu or already sit in the season; index 1
    // covers both.
    champ = temporaire->GetChampionnat(1);
    if (!champ) {
        echec = {TCauseChargement::PasUneSaison, 0};
        return nullptr;
    }
    // The older files keep team positions in their matches.
    for (int n = 1; n <= champ->GetNbJour(); ++n)
        champ->ConvertitPositionsJournee(n);
    // A second reader is opened only to ask for the division; a kind without a reader leaves
    // Division at 0. The personal code is set to 0, unlike on the archive path.
    std::unique_ptr<TChargeur> chargeur = TTraiteurFichier::CreeChargeur(nomFichier, 0);
    champ->Division = chargeur ? chargeur->Importe() : 0;
    champ->CodePerso = 0;
    return temporaire;
}

// Reads, merges and adds one file's championship; null on failure.
TDonneesChampionnat* ImporteDans(TSaison& cible, const std::string& nomFichier, const std::string& dllDir,
                                 uint16_t& decalage)
{
    // Exceptions while reading become null; those raised while merging are not caught here.
    TDonneesChampionnat* champ = nullptr;
    std::unique_ptr<TSaison> source;
    try {
        source = LitFichierTemporaire(nomFichier, dllDir, champ);
    } catch (...) {
        return nullptr;
    }
    if (!source)
        return nullptr;
    // The merge moves people, stadiums and club records out of source; what remains of source is
    // destroyed on return.
    TTraiteurFichier::FusionneChampionnat(cible, *source, decalage, *champ);
    // Ownership of the championship passes to the target; the returned pointer stays valid while
    // the target holds it.
    std::unique_ptr<TDonneesChampionnat> detache = source->DetacheChampionnat(1);
    TDonneesChampionnat* ajoute = detache.get();
    cible.AjouteChampionnat(std::move(detache));
    cible.AttribueCodesPerso();
    return ajoute;
}

// The file name of a championship line, before its first "|"; empty when none.
std::string NomFichierLigne(const std::string& texte, std::string& titre)
{
    const size_t barre = texte.find('|');
    // A '|' in first place means no file, so "|Title" is a title-only line. For "cup.xmc|Cup 2"
    // the result is "cup.xmc" and titre becomes "Cup 2"; titre is untouched when no file is found.
    if (barre == std::string::npos || barre == 0)
        return {};
    titre = texte.substr(barre + 1);
    return texte.substr(0, barre);
}

} // namespace

void TTraiteurFichier::FusionneChampionnat(TSaison& cible, TSaison& source, uint16_t& decalage,
                                           TDonneesChampionnat& champ)
{
    // The single-championship case of FusionneChampionnats.
    FusionneChampionnats(cible, source, decalage, {&champ});
}

void TTraiteurFichier::FusionneChampionnats(TSaison& cible, TSaison& source, uint16_t& decalage,
                                            const std::vector<TDonneesChampionnat*>& champs)
{
    // Former clubs and countries by name; a country the target lacks is added.
    std::vector<uint16_t> clubsPrec;
    // Former clubs are looked up by name in the target, with adding allowed, and recorded by
    // source index; an index outside the source list maps to Aucun.
    for (int i = 0; i < source.NbClubPrec(); ++i)
        clubsPrec.push_back(static_cast<uint16_t>(cible.ChercheClubPrec(source.GetClubPrec(i), true)));
    auto clubPrec = [&](int i) { return i >= 0 && i < static_cast<int>(clubsPrec.size()) ? clubsPrec[i] : Aucun; };
    std::vector<uint16_t> paysCarte;
    // paysCarte[i] holds what the target's Cherche returns for source country i; source country
    // codes are indices into it.
    for (int i = 0; i < source.Pays().Nombre(); ++i)
        paysCarte.push_back(static_cast<uint16_t>(cible.Pays().Cherche(source.Pays().GetNom(i))));
    auto pays = [&](int c) { return c >= 0 && c < static_cast<int>(paysCarte.size()) ? paysCarte[c] : Aucun; };

    // Teams: the team at each position is known by its id in the source.
    // A team several championships share is added once.
    TCarteEquipes equipes;
    for (TDonneesChampionnat* champ : champs)
        for (int p = 0; p < champ->GetNbEquipe(); ++p) {
            // Ids below 0 or at Aucun and beyond are no team and map to none without being added;
            // any other id is added to the target by name and logo.
            const int ancien = champ->GetEquipe(p);
            if (!equipes.Contient(ancien))
                equipes.Ajoute(ancien, ancien < 0 || ancien >= Aucun
                                           ? -1
                                           : cible.AjouteEquipe(source.GetNomEquipe(static_cast<uint16_t>(ancien)), -1,
                                                                true, source.GetLogoEquipe(ancien)));
            // Each position is rewritten at once, so the championship holds target ids from here
            // on, while its matches keep source ids until RenumeroteChampionnat.
            champ->SetEquipe(p, equipes(ancien));
        }

    // Referees.
    const int decalageArbitres = cible.Arbitres().GetMaxId() + 1;
    TListeRenumerotation pairesArbitres;
    // Referees are taken from the front until the source list is empty, so all of them move, not
    // only those of the merged championships.
    while (source.Arbitres().Nombre() > 0) {
        std::unique_ptr<TPersonnel> a = source.Arbitres().Retire(source.Arbitres().Get(0));
        if (a->Numero >= 0 && a->Numero != Aucun)
            a->Numero += decalageArbitres;
        if (a->CodePays != Aucun)
            a->CodePays = pays(a->CodePays);
        cible.Arbitres().Ajoute(std::move(a), &pairesArbitres);
    }

    // Players.
    const int maxJoueursSource = source.Joueurs().GetMaxId();
    TListeRenumerotation pairesJoueurs;
    for (std::unique_ptr<TJoueur>& j : source.Joueurs().Detache()) {
        // Player ids move by decalage, the same offset applied to line-ups and events.
        if (j->Numero != Aucun)
            j->Numero += decalage;
        j->EquipeClub = equipes(j->EquipeClub);
        j->EquipeNationale = equipes(j->EquipeNationale);
        j->ClubPrec = clubPrec(j->ClubPrec);
        if (j->CodePays != Aucun)
            j->CodePays = pays(j->CodePays);
        j->SetSaison(&cible);
        cible.Joueurs().Ajoute(std::move(j), &pairesJoueurs);
    }

    // Stadiums keep their codes, shifted past the target's.
    const int decalageStades = cible.Stades().GetMaxCode() + 1;
    const auto stade = [&](uint16_t code) { return DecaleStade(code, decalageStades); };
    for (std::unique_ptr<TStade>& s : source.Stades().Detache()) {
        s->Code = stade(s->Code);
        if (s->CodePays != Aucun)
            s->CodePays = pays(s->CodePays);
        cible.Stades().Ajoute(std::move(s), false);
    }

    // Club records, each with its coach; coaches get fresh ids.
    const int decalageRens = cible.RensClubs().GetMaxCode() + 1;
    for (std::unique_ptr<TRensClub>& r : source.RensClubs().Detache()) {
        if (r->Code != Aucun)
            r->Code = static_cast<uint16_t>(r->Code + decalageRens);
        const uint16_t club = equipes(r->Club);
        r->Club = club == Aucun ? -1 : club;
        r->CodeStade = stade(r->CodeStade);
        // The coach is found in the source list, taken out of it, given number -1, and the record
        // is relinked to it through its position in the target list rather than by number.
        TEntraineur* entraineur = r->GetEntraineur(&source.Entraineurs());
        r->NumeroEntraineur = -1;
        if (entraineur) {
            std::unique_ptr<TPersonnel> e = source.Entraineurs().Retire(entraineur);
            if (auto* coach = dynamic_cast<TEntraineur*>(e.get())) {
                coach->Numero = -1;
                coach->ClubActuel = equipes(coach->ClubActuel);
                coach->ClubPrec = clubPrec(coach->ClubPrec);
                if (coach->CodePays != Aucun)
                    coach->CodePays = pays(coach->CodePays);
            }
            const int position = cible.Entraineurs().Ajoute(std::move(e));
            r->SetEntraineur(cible.Entraineurs().Get(position));
        }
        cible.RensClubs().Ajoute(std::move(r));
    }

    // Only after every person has moved, so the pairs are complete when the days are converted.
    for (TDonneesChampionnat* champ : champs)
        RenumeroteChampionnat(*champ, equipes, decalage, decalageArbitres, decalageStades, pairesJoueurs,
                              pairesArbitres);
    // Example: decalage 100 and a source maximum player id of 40 give 140, so another file merged
    // with the same variable places its players after these; the sum is truncated to 16 bits.
    decalage = static_cast<uint16_t>(decalage + maxJoueursSource);
}

TDonneesChampionnat* TTraiteurFichier::ImporteFichier(TSaison& saison, const std::string& nomFichier,
                                                      const std::string& dllDir)
{
    // Each import starts its player offset at the target's current highest player id.
    uint16_t decalage = static_cast<uint16_t>(saison.Joueurs().GetMaxId());
    return ImporteDans(saison, nomFichier, dllDir, decalage);
}

std::vector<TDonneesChampionnat*> TTraiteurFichier::FusionneFichier(TSaison& saison, const std::string& nomFichier,
                                                                    const std::string& dllDir, bool premierSeulement,
                                                                    TEchecChargement* echec)
{
    TDonneesChampionnat* premier = nullptr;
    std::unique_ptr<TSaison> source;
    TEchecChargement cause;
    try {
        // On success cause comes back empty; it is copied to echec either way.
        source = LitFichierTemporaire(nomFichier, dllDir, premier, &cause);
    } catch (...) {
        source.reset();
        cause = EchecDeException(std::current_exception());
    }
    if (echec != nullptr)
        *echec = cause;
    if (!source)
        return {};
    // The source holds at least one championship here, since LitFichierTemporaire returns null
    // without one.
    const int nb = premierSeulement ? 1 : source->NbChampionnat();
    std::vector<TDonneesChampionnat*> champs;
    std::vector<std::string> titres;
    for (int n = 1; n <= nb; ++n) {
        TDonneesChampionnat* c = source->GetChampionnat(n);
        champs.push_back(c);
        // Named as the file names it, before its id changes.
        titres.push_back(source->GetNomCompletChamp(c->CodeChamp));
    }
    // Without a description only the current championship could be reached:
    // every one gets its line before the newcomers.
    if (saison.NbDesc() == 0)
        for (int n = 1; n <= saison.NbChampionnat(); ++n) {
            const TDonneesChampionnat* c = saison.GetChampionnat(n);
            saison.AjouteDesc(saison.GetNomCompletChamp(c->CodeChamp), 3, c->CodeChamp);
        }
    uint16_t decalage = static_cast<uint16_t>(saison.Joueurs().GetMaxId());
    FusionneChampionnats(saison, *source, decalage, champs);
    for (size_t i = 0; i < champs.size(); ++i) {
        // A new id one past the largest of the season's recorded maximum and every current
        // championship code, recomputed each turn because the previous newcomer raised it: codes
        // 1, 2 and 5 give 6, then 7.
        int id = saison.GetIdChampMax();
        for (int n = 1; n <= saison.NbChampionnat(); ++n)
            id = std::max(id, saison.GetChampionnat(n)->CodeChamp);
        // Always the first championship still in the source.
        std::unique_ptr<TDonneesChampionnat> c = source->DetacheChampionnat(1);
        c->CodeChamp = id + 1;
        // An untitled championship is listed under its new id written as text.
        saison.AjouteDesc(titres[i].empty() ? std::to_string(id + 1) : titres[i], 3, id + 1);
        saison.AjouteChampionnat(std::move(c));
    }
    // Personal codes and the player and referee tallies are recomputed once, after all newcomers
    // are in.
    saison.AttribueCodesPerso();
    saison.RecalculeJoueurs();
    saison.RecalculeArbitres();
    // Pointers into championships now owned by saison.
    return champs;
}

std::string TTraiteurFichier::NomChampionnatFichier(const std::string& nomFichier, const std::string& dllDir)
{
    TDonneesChampionnat* champ = nullptr;
    try {
        const std::unique_ptr<TSaison> source = LitFichierTemporaire(nomFichier, dllDir, champ);
        // The name is looked up by the championship's code in the temporary season, which is
        // destroyed on return.
        return source ? source->GetNomsChamp(champ->CodeChamp).Nom : std::string();
    } catch (...) {
        return {};
    }
}

bool TTraiteurFichier::ConstruitSaison(TSaison& saison, const TLignesComposeur& lignes, const std::string& dllDir,
                                       std::vector<std::string>* echecs)
{
    bool resultat = true;
    // One running offset for the whole build, starting at 0 and advanced by each merged file, so
    // players of successive files get distinct ids.
    uint16_t decalage = 0;
    for (const TLigneComposeur& ligne : lignes) {
        if (!ligne.Texte.empty() && ligne.Texte[0] == '$') {
            // Headings keep their text without the "$" and carry no championship code.
            saison.AjouteDesc(ligne.Texte.substr(1), ligne.Niveau, 0);
            continue;
        }
        std::string titre;
        const std::string nom = NomFichierLigne(ligne.Texte, titre);
        if (nom.empty()) {
            // Title-only line: listed with the line's code, and no file is read.
            saison.AjouteDesc(ligne.Texte, 3, ligne.CodeChamp);
            continue;
        }
        TDonneesChampionnat* champ = ImporteDans(saison, nom, dllDir, decalage);
        if (!champ) {
            resultat = false; // the line is dropped
            if (echecs)
                echecs->push_back(nom);
            continue;
        }
        // The imported championship takes the code the line gives, and its title goes into the
        // description.
        champ->CodeChamp = ligne.CodeChamp;
        saison.AjouteDesc(titre, 3, ligne.CodeChamp);
    }
    saison.SetNumChampCourant(1);
    saison.RecalculeJoueurs();
    saison.RecalculeArbitres();
    return resultat;
}

void TTraiteurFichier::ImporteListe(TSaison& saison, const TLignesComposeur& lignes, const std::string& dllDir,
                                    std::string& barrages, std::vector<std::string>* echecs)
{
    // The description is rebuilt from the lines alone; championships are filtered at the end.
    barrages.clear();
    saison.VideDesc();
    std::vector<const TDonneesChampionnat*> gardes;
    for (const TLigneComposeur& ligne : lignes) {
        if (!ligne.Texte.empty() && ligne.Texte[0] == '$') {
            const std::string texte = ligne.Texte.substr(1);
            // Example: "$#32771#Playoff" at level 2 leaves texte "#32771#Playoff" and n = 32771;
            // bit 15 is set, so "3-" is appended. Text that stoi cannot read throws and is caught.
            const size_t second = texte.find('#', 1);
            if (ligne.Niveau == 2 && second != std::string::npos) {
                try {
                    const int n = std::stoi(texte.substr(1, second - 1));
                    if (n & 0x8000)
                        barrages += std::to_string(n & 0x7FFF) + "-";
                } catch (...) {
                    // Not a numbered entry: a plain heading.
                }
            }
            saison.AjouteDesc(texte, ligne.Niveau, 0);
            continue;
        }
        // A championship already in the season is kept when found by the line's code; otherwise
        // only its line stays, with code 0.
        if (ligne.IdSaison != -1) {
            if (const TDonneesChampionnat* c = saison.GetChampionnatId(ligne.CodeChamp)) {
                gardes.push_back(c);
                saison.AjouteDesc(ligne.Texte, 3, ligne.CodeChamp);
            } else {
                saison.AjouteDesc(ligne.Texte, 3, 0);
            }
            continue;
        }
        std::string titre;
        const std::string nom = NomFichierLigne(ligne.Texte, titre);
        // ImporteFichier recomputes the player offset from the season on each call, unlike
        // ConstruitSaison.
        TDonneesChampionnat* champ = nom.empty() ? nullptr : ImporteFichier(saison, nom, dllDir);
        if (!champ) {
            // The line is dropped; the caller tells the user.
            if (echecs && !nom.empty())
                echecs->push_back(nom);
            continue;
        }
        champ->CodeChamp = ligne.CodeChamp;
        gardes.push_back(champ);
        saison.AjouteDesc(titre, 3, ligne.CodeChamp);
    }
    // Every championship is taken out, and only those in gardes go back, in line order; the others
    // are destroyed with tous. A pointer listed twice is added once, since its entry was already
    // moved from.
    std::vector<std::unique_ptr<TDonneesChampionnat>> tous = saison.VideChampionnats();
    for (const TDonneesChampionnat* g : gardes)
        for (auto& c : tous)
            if (c.get() == g) {
                saison.AjouteChampionnat(std::move(c));
                break;
            }
    saison.SetNumChampCourant(1);
    saison.RecalculeJoueurs();
    saison.RecalculeArbitres();
}

std::unique_ptr<TSaison> TTraiteurFichier::CreeSaisonSimple(int nbEquipe, int code, uint8_t typeChamp, uint8_t sport)
{
    auto saison = std::make_unique<TSaisonFootball>();
    std::unique_ptr<TDonneesChampionnat> champ = saison->CreeChampionnat(typeChamp, sport);
    champ->SetCode(code);
    champ->SetNbEquipe(nbEquipe);
    champ->SetNbMatch(nbEquipe / 2);
    // Days for a double round: 6 or 5 teams give (6 - 1) * 2 = 10 and 1 team gives 2; 0 teams
    // gives -2, clamped to 0. Matches per day are nbEquipe / 2, rounded down.
    const int jours = (2 * ((nbEquipe + 1) / 2) - 1) * 2;
    champ->SetNbJour(jours < 1 ? 0 : jours);
    saison->AjouteChampionnat(std::move(champ));
    return saison;
}

TStade* TTraiteurFichier::CopieStade(TSaison& saison, const TStade* stade)
{
    if (!stade)
        return nullptr;
    // A stadium with the same code already in the season is returned instead of a copy, whatever
    // its contents.
    if (TStade* ici = saison.Stades().ChercheCode(stade->Code))
        return ici;
    std::unique_ptr<TStade> copie = stade->CreeCopie();
    // The copy keeps the source code, so it can be found again by code on later calls.
    copie->Code = stade->Code;
    return saison.Stades().Get(saison.Stades().Ajoute(std::move(copie), false));
}

bool TTraiteurFichier::ExtraitChampionnat(const std::string& nomFichier, TSaison& saison, bool sansResultats,
                                          const std::string& dllDir, const std::string& fichierIni,
                                          TBarreEtat* barreEtat, const TRappelFichier& onFichierRecent,
                                          bool avecMessages)
{
    const TDonneesChampionnat* c = saison.GetChampCourant();
    if (!c)
        return false;
    // Counts are refreshed first, because players and referees are chosen below by their matches
    // in this championship.
    saison.RecalculeJoueurs();
    saison.RecalculeArbitres();
    // The current championship's index is the key for match counts per championship.
    const auto cle = static_cast<uint16_t>(saison.GetNumChampCourant());
    const int nb = c->GetNbEquipe();

    std::unique_ptr<TSaison> nouvelle = CreeSaisonSimple(nb, c->GetCode(), c->Genre, c->Sport);
    TDonneesChampionnat& d = *nouvelle->GetChampionnat(1);
    // As they stand: through the code, a personal code would become a division.
    d.Division = c->Division;
    d.CodePerso = c->CodePerso;
    d.CodeChamp = c->CodeChamp;
    // A championship of the user's own has no name in the catalogue: the file keeps it.
    if (const TNomsChamp noms = saison.GetNomsChamp(c->CodeChamp); c->Division == 0 && !noms.Nom.empty()) {
        if (!noms.Groupe.empty())
            nouvelle->AjouteDesc(noms.Groupe, 1, 0);
        nouvelle->AjouteDesc(noms.Nom, 3, d.CodeChamp);
    }
    d.SetNbJour(c->GetNbJour());
    d.SetNbMatch(c->GetNbMatch());
    for (int i = 0; i < TDonneesChampionnat::NbOptions; ++i)
        d.SetOption(i, c->GetOption(i));
    for (int i = 0; i < TDonneesChampionnat::NbOptionsArbitre; ++i)
        d.SetOptionArbitre(i, c->GetOptionArbitre(i));
    d.OrdreClassement = c->OrdreClassement;
    d.BonusBut = c->BonusBut;
    d.PointBonusBut = c->PointBonusBut;
    d.BonusEcart = c->BonusEcart;
    d.PetiteFinale = c->PetiteFinale;
    for (int i = 0; i < c->GetNbTourCoupe(); ++i)
        d.AjouteTourCoupe(*c->GetTourCoupe(i));

    // Countries first and in order, so that every country code stays valid.
    for (int i = 0; i < saison.Pays().Nombre(); ++i)
        nouvelle->Pays().Ajoute(saison.Pays().GetNom(i).empty() ? std::string("?") : saison.Pays().GetNom(i));

    TCarteEquipes equipes;
    // Teams are added in position order and the map keeps old to new ids; an empty name becomes
    // "?".
    for (int p = 0; p < nb; ++p) {
        const int id = c->GetEquipe(p);
        const std::string nom = saison.GetNomEquipe(static_cast<uint16_t>(id));
        const int nouveau =
            nouvelle->AjouteEquipe(nom.empty() ? std::string("?") : nom, -1, false, saison.GetLogoEquipe(id));
        d.SetEquipe(p, static_cast<uint16_t>(nouveau));
        equipes.Ajoute(id, nouveau);
    }
    // Former clubs beyond the source list become Aucun.
    auto clubPrec = [&](uint16_t i) {
        return i < saison.NbClubPrec() ? static_cast<uint16_t>(nouvelle->ChercheClubPrec(saison.GetClubPrec(i), true))
                                       : Aucun;
    };

    TListeRenumerotation pairesJoueurs, pairesArbitres;
    for (int i = 0; i < saison.Joueurs().Nombre(); ++i) {
        const TJoueur* j = saison.Joueurs().Get(i);
        // A player is copied when he played in this championship or his club is one of its teams.
        if (j->GetNbMatch(cle) == 0 && c->IndexEquipe(j->EquipeClub) < 0)
            continue;
        std::unique_ptr<TJoueur> copie = nouvelle->CreeJoueurCopie(*j);
        if (!copie)
            continue;
        copie->EquipeClub = equipes(j->EquipeClub);
        copie->EquipeNationale = equipes(j->EquipeNationale);
        copie->ClubPrec = clubPrec(j->ClubPrec);
        for (int k = 0; k < copie->NbStatHist(); ++k) {
            const int code = copie->GetStatCarriere(k).Code;
            // Career statistics name championships by code; a name the new season lacks is carried
            // over under the same code.
            if (nouvelle->GetNomStatChamp(code).empty() && !saison.GetNomStatChamp(code).empty())
                nouvelle->AjouteStatChamp(saison.GetNomStatChamp(code), code);
        }
        nouvelle->Joueurs().Ajoute(std::move(copie), &pairesJoueurs);
    }
    for (int i = 0; i < saison.Arbitres().Nombre(); ++i) {
        const auto* a = dynamic_cast<const TPersonnelStat*>(saison.Arbitres().Get(i));
        // Only referees with at least one match here; entries that are not TPersonnelStat are
        // skipped.
        if (a && a->GetNbMatch(cle) > 0)
            nouvelle->Arbitres().Ajoute(a->CreeCopie(), &pairesArbitres);
    }
    for (int i = 0; i < saison.Entraineurs().Nombre(); ++i) {
        const auto* e = dynamic_cast<const TEntraineur*>(saison.Entraineurs().Get(i));
        // Only coaches whose current club is a team of this championship.
        if (!e || c->IndexEquipe(e->ClubActuel) < 0)
            continue;
        std::unique_ptr<TPersonnel> copie = e->CreeCopie();
        if (auto* coach = dynamic_cast<TEntraineur*>(copie.get())) {
            coach->ClubActuel = equipes(e->ClubActuel);
            coach->ClubPrec = clubPrec(e->ClubPrec);
        }
        nouvelle->Entraineurs().Ajoute(std::move(copie));
    }
    for (int i = 0; i < saison.RensClubs().Nombre(); ++i) {
        const TRensClub* r = saison.RensClubs().Get(i);
        if (c->IndexEquipe(r->Club) < 0)
            continue;
        std::unique_ptr<TRensClub> copie = r->CreeCopie();
        copie->Club = equipes(r->Club);
        // Stadiums come across only through club records, shared by code through CopieStade; the
        // coach is found by the record's coach number among the copies made above.
        copie->SetStade(CopieStade(*nouvelle, r->GetStade(&saison.Stades())));
        copie->SetEntraineur(nouvelle->Entraineurs().ChercheId(r->NumeroEntraineur));
        nouvelle->RensClubs().Ajoute(std::move(copie));
    }

    // Team references outside the matches.
    for (int g = 0; g < c->NbGroupe(); ++g) {
        auto groupe = std::make_unique<TGroupeEquipe>(c->GetGroupe(g)->NomGroupe);
        for (int i = 0; i < c->GetGroupe(g)->NbEquipe(); ++i)
            groupe->AjouteEquipe(equipes(c->GetGroupe(g)->GetEquipe(i)));
        d.AjouteGroupe(std::move(groupe));
    }
    for (int e : c->GetMatchsSuiv())
        d.AjouteMatchSuiv((e & 0xFF) << 1, equipes(e >> 8), Aucun);
    for (int i = 0; i < c->GetPenalites().Nombre(); ++i) {
        TPenalite p = *c->GetPenalites().Get(i);
        // Without results, only points adjustments (day 0) are kept.
        if (sansResultats && p.Journee != 0)
            continue;
        p.Equipe1 = equipes(p.Equipe1);
        if (p.Journee != 0)
            p.Equipe2 = equipes(p.Equipe2);
        d.GetPenalites().AjouteFin(p);
    }

    if (!sansResultats) {
        d.CopieResultats(*c);
        d.JourneeJouee = c->JourneeJouee;
        // What the copy of the results leaves: ratings, captains, shoot-outs.
        for (int n = 1; n <= c->GetNbJour(); ++n) {
            const TInfoCompJour* jour = c->GetJournee(n);
            for (int i = 0; jour && i < jour->NbMatch(); ++i) {
                const TInfoComp* m = jour->GetMatch(i);
                const uint16_t dom = equipes(m->GetEquipe(0)), ext = equipes(m->GetEquipe(1));
                // The copied match is found by its new team ids; one that is not found is skipped.
                TInfoComp* copie = d.GetJournee(n) ? d.GetJournee(n)->GetMatchEquipes(dom, ext) : nullptr;
                if (!copie)
                    continue;
                for (int a = 1; a <= 3; ++a)
                    copie->SetNoteArbitreN(a, m->GetNoteArbitreN(a));
                copie->SetNoteMatch(m->GetNoteMatch());
                for (int cote = 0; cote < 2; ++cote)
                    copie->SetCompoCote(cote, 21, m->GetCompoCote(cote, 21));
                // The shoot-out keeps the orientation it has in the source.
                if (const TPenaltys* t = c->CherchePenaltys(n, m->GetEquipe(0), m->GetEquipe(1)))
                    d.AjoutePenaltys(n, dom, ext, t->But1, t->But2);
                else if (const TPenaltys* r = c->CherchePenaltys(n, m->GetEquipe(1), m->GetEquipe(0)))
                    d.AjoutePenaltys(n, ext, dom, r->But1, r->But2);
            }
        }
        // Only with results: the copied days hold the source's player and referee ids until
        // converted with the pairs the copies produced.
        d.ConvertitJoueurs(pairesJoueurs);
        d.ConvertitArbitres(pairesArbitres);
    }
    // remetAZero is false because the open season is not the one saved, so its modification
    // counter stays.
    return SauveAvecEtat(nomFichier, *nouvelle, false, dllDir, fichierIni, barreEtat, onFichierRecent, avecMessages);
}

bool TTraiteurFichier::CopieRepertoire(const std::string& source, const std::string& cible)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Same or equivalent folders: nothing is copied, and the result is true.
    if (source == cible || fs::equivalent(source, cible, ec))
        return true;
    fs::create_directories(cible, ec);
    // Regular files already in the target are removed first; a failed removal sets the shared ec
    // and ends this loop.
    for (fs::directory_iterator it(cible, ec), fin; !ec && it != fin; it.increment(ec))
        if (it->is_regular_file(ec))
            fs::remove(it->path(), ec);
    // Each copy has its own error code, so one failed file does not stop the rest; subfolders are
    // not copied.
    for (fs::directory_iterator it(source, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code ecCopie;
        if (it->is_regular_file(ecCopie))
            fs::copy_file(it->path(), fs::path(cible) / it->path().filename(), fs::copy_options::overwrite_existing,
                          ecCopie);
    }
    // True whenever the end is reached; errors along the way are not reported.
    return true;
}
