/*
 * Implements the season model: the team table, former clubs, championships, play-offs, a tree of
 * description lines, statistics filing, and the recount of player and referee statistics from the
 * championships' per-day lists. A team is stored in m_Equipes as a name plus a word that packs its
 * id in the low 16 bits and its logo in the high 16 bits, and is found through a lazily rebuilt
 * index. A description line packs its level in the low 4 bits and its value above them. Most
 * lookups address a championship by its 1-based number, which is also the key its statistics are
 * stored under. Changes that renumber players gather pairs in a TListeRenumerotation, which is
 * applied to every championship at the end. TSaisonFootball adds the football factories and the
 * count of assists.
 */
#include "model/SaisonFoot.h"

#include <algorithm>
#include <map>

#include "base/Texte.h"
#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "model/LectureParametre.h"

namespace {
// Marks no team, club or player; valid team ids lie below it.
constexpr int Aucune = 65535;

int Niveau(const TTexteObjet& ligne)
{
    return ligne.Objet & 0x0F;
}

int Valeur(const TTexteObjet& ligne)
{
    // The shift is done unsigned, so a word with the top bit set still yields a non-negative
    // value.
    return static_cast<int>(static_cast<uint32_t>(ligne.Objet) >> 4);
}

int ObjetDesc(int valeur, int niveau)
{
    // Inverse of Niveau and Valeur: value 12 at level 3 packs to 12 * 16 + 3 = 195. A level above
    // 15 loses its high bits.
    return static_cast<int>((static_cast<uint32_t>(valeur) << 4) | (static_cast<uint32_t>(niveau) & 0x0F));
}

// "#n" and "#n#text": the number n and, after a second "#", the text. False
// when the text does not begin with "#".
bool LitReferenceCatalogue(const std::string& texte, int& numero, std::string* suite)
{
    if (texte.empty() || texte[0] != '#')
        return false;
    // numero is set in both forms and is 0 when the digits do not parse. "#12#Cup" gives 12, the
    // text "Cup" and true; "#12" gives 12, an empty text and false.
    const std::size_t diese = texte.find('#', 1);
    numero =
        StrToIntDef(std::string_view(texte).substr(1, diese == std::string::npos ? std::string::npos : diese - 1), 0);
    if (suite) {
        if (diese == std::string::npos)
            suite->clear();
        else
            *suite = texte.substr(diese + 1);
    }
    return diese != std::string::npos;
}

// A player id that names nobody on purpose: events and line-up words holding
// it are kept by the recounts.
bool JoueurInconnu(int id)
{
    return id == -1 || id == Aucune;
}

bool JoueDans(const TJoueur& joueur, uint16_t equipe)
{
    // True when the team is either the player's club or his national team.
    return joueur.EquipeClub == equipe || joueur.EquipeNationale == equipe;
}

// Calls `compte` for every event of `liste` that `retenu` accepts and whose
// player is known. Without a given player the events that name a player the
// registry no longer holds are removed; with one, only that player's events of
// his own teams count.
template <class R, class C>
void ParcourtEvenements(const TJoueurs& registre, TListeDonnees& liste, TJoueur* joueur, R retenu, C compte)
{
    // i advances only when the event stays. Retire shifts the next event into slot i, so that
    // event is examined on the next pass, and the removed event is destroyed because the returned
    // pointer is dropped.
    for (int i = 0; i < liste.Nombre();) {
        TDonneesEvt* e = liste.Get(i);
        if (!retenu(*e)) {
            ++i;
            continue;
        }
        // With a given player, nothing is ever removed.
        if (joueur) {
            if (e->GetJoueur() == joueur->Numero && JoueDans(*joueur, e->GetEquipe()))
                compte(*joueur, *e);
            ++i;
            continue;
        }
        if (TJoueur* j = registre.ChercheId(e->GetJoueur(), e->GetEquipe())) {
            compte(*j, *e);
            ++i;
        } else if (JoueurInconnu(e->GetJoueur())) {
            ++i;
        } else {
            liste.Retire(i);
        }
    }
}

void Incremente(TPersonnelStat& p, uint16_t k, int i)
{
    // Adds one to stat i under key k.
    p.SetStat(k, i, p.GetStat(k, i) + 1);
}

} // namespace

// --- TProgression ---

TProgression::TProgression(TRappel rappel, int depart)
    : m_Rappel(std::move(rappel)), m_Valeur(std::clamp(depart, 0, 100))
{
}

void TProgression::Fixe(int valeur)
{
    // The value only moves forward: a lower value after clamping is dropped without a callback,
    // while an equal value still triggers one.
    valeur = std::clamp(valeur, 0, 100);
    if (valeur < m_Valeur)
        return;
    m_Valeur = valeur;
    if (m_Rappel)
        m_Rappel(m_Valeur);
}

void TProgression::AvancePartage(int total, int nombre)
{
    // Guards the division below.
    if (nombre < 1)
        nombre = 1;
    // The remainder carries to the next call, so nothing is lost over many calls. Starting with no
    // remainder, nombre 3 and total 7 on each call advance by 2, 2 and then 3.
    const int somme = m_Reste + total;
    m_Reste = somme % nombre;
    Avance(somme / nombre);
}

// --- TSaison ---

TSaison::TSaison() : m_Joueurs(std::make_unique<TJoueurs>(this))
{
    m_DerniereModif = Horloge().Maintenant();
}

TSaison::~TSaison()
{
    // Championships and players refer to the season through its context: free
    // them while the season is still whole.
    m_Championnats.clear();
    m_Joueurs.reset();
}

// --- Team table ---

void TSaison::IndexeEquipes() const
{
    // The index is rebuilt only after m_IndexEquipesValide has been cleared.
    if (m_IndexEquipesValide)
        return;
    m_IndexIds.clear();
    m_IndexNoms.clear();
    // The first line wins, as a scan of the table in order would find it.
    for (int i = 0; i < NbEquipe(); ++i) {
        // The id key is the low 16 bits of each line's word; names are folded by NormaliseNom, so
        // lookups fold the same way.
        m_IndexIds.emplace(m_Equipes[i].Objet & 0xFFFF, i);
        m_IndexNoms.emplace(NormaliseNom(m_Equipes[i].Texte), i);
    }
    m_IndexEquipesValide = true;
}

int TSaison::IndexEquipeId(int id) const
{
    // Negative ids and ids of 65535 or more are answered without building the index. The result is
    // a position in m_Equipes, not an id.
    if (id < 0 || id >= Aucune)
        return -1;
    IndexeEquipes();
    const auto it = m_IndexIds.find(id);
    return it == m_IndexIds.end() ? -1 : it->second;
}

int TSaison::AjouteEquipe(const std::string& nom, int id, bool reutilise, int logo)
{
    // An empty name, or an id outside -1 to 65534, is refused with -1.
    if (nom.empty() || id < -1 || id >= Aucune)
        return -1;
    // With reutilise set, a team already known under the folded name is returned as is, with its
    // id and logo unchanged.
    if (reutilise)
        if (int existant = ChercheEquipe(nom); existant >= 0)
            return existant;
    // -1 asks for the next automatic id. An explicit id at or past the counter moves the counter
    // on, so later automatic ids do not reuse it: with the counter at 10, an explicit 14 sets the
    // counter to 15.
    if (id == -1) {
        if (m_ProchainIdEquipe >= Aucune)
            return -1;
        id = m_ProchainIdEquipe++;
    } else if (id >= m_ProchainIdEquipe) {
        m_ProchainIdEquipe = id + 1;
    }
    // Id 7 with logo 3 packs to 0x00030007.
    m_Equipes.push_back({nom, static_cast<int>(static_cast<uint32_t>(id) | (static_cast<uint32_t>(logo) << 16))});
    ModifieEquipes();
    // The player registry is told of the new team only after the line exists.
    m_Joueurs->AjouteEquipe(id);
    return id;
}

int TSaison::ChercheEquipe(const std::string& nom) const
{
    IndexeEquipes();
    const auto it = m_IndexNoms.find(NormaliseNom(nom));
    // Returns the team's id, not its position, or -1 when the name is not found.
    return it == m_IndexNoms.end() ? -1 : m_Equipes[it->second].Objet & 0xFFFF;
}

void TSaison::SupprimeEquipe(int id)
{
    if (int i = IndexEquipeId(id); i >= 0) {
        // Only the table line is removed; the team's players are left to the caller.
        m_Equipes.erase(m_Equipes.begin() + i);
        ModifieEquipes();
    }
}

void TSaison::VideEquipes()
{
    m_Equipes.clear();
    ModifieEquipes();
}

int TSaison::GetIdEquipe(int index) const
{
    return index >= 0 && index < NbEquipe() ? m_Equipes[index].Objet & 0xFFFF : -1;
}

std::string TSaison::GetNomEquipeIndex(int index) const
{
    return index >= 0 && index < NbEquipe() ? m_Equipes[index].Texte : std::string();
}

std::string TSaison::GetNomEquipe(uint16_t id) const
{
    const int i = IndexEquipeId(id);
    return i >= 0 ? m_Equipes[i].Texte : std::string();
}

void TSaison::SetNomEquipe(int id, const std::string& nom)
{
    if (int i = IndexEquipeId(id); i >= 0) {
        m_Equipes[i].Texte = nom;
        ModifieEquipes();
    }
}

int TSaison::GetLogoEquipe(int id) const
{
    const int i = IndexEquipeId(id);
    // An unknown id gives logo 0.
    return i >= 0 ? static_cast<int>(static_cast<uint32_t>(m_Equipes[i].Objet) >> 16) : 0;
}

void TSaison::SetLogoEquipe(int id, int logo)
{
    // Keeps the id bits. The index holds only ids and names, so a logo change leaves it valid.
    if (int i = IndexEquipeId(id); i >= 0)
        m_Equipes[i].Objet = static_cast<int>((static_cast<uint32_t>(m_Equipes[i].Objet) & 0xFFFF) |
                                              (static_cast<uint32_t>(logo) << 16));
}

std::string TSaison::GetNomEquipeChamp(int i) const
{
    const TDonneesChampionnat* c = GetChampCourant();
    // i is a position in the current championship; with no current championship or a negative id,
    // the name is empty.
    const int id = c ? c->GetEquipe(i) : -1;
    return id >= 0 ? GetNomEquipe(static_cast<uint16_t>(id)) : std::string();
}

int TSaison::GetLogoEquipeChamp(int i) const
{
    const TDonneesChampionnat* c = GetChampCourant();
    // A negative id from the championship gets logo 0 from GetLogoEquipe.
    return c ? GetLogoEquipe(c->GetEquipe(i)) : 0;
}

// --- Former clubs ---

int TSaison::AjouteClubPrec(const std::string& nom)
{
    // There is no duplicate check; the result is the new club's index.
    m_ClubPrec.push_back(nom);
    return NbClubPrec() - 1;
}

int TSaison::ChercheClubPrec(const std::string& nom, bool ajoute)
{
    // Index 0 is a real former club: an empty name must not be taken for it.
    if (nom.empty())
        return Aucune;
    // Folded on both sides: the cards store names folded, the name match the
    // team name as it is, and "Évian" and "EVIAN" must be one club.
    const std::string cle = NormaliseNom(nom);
    for (int i = 0; i < NbClubPrec(); ++i)
        if (NormaliseNom(m_ClubPrec[i]) == cle)
            return i;
    // A new club keeps its name as given, not folded.
    return ajoute ? AjouteClubPrec(nom) : -1;
}

std::string TSaison::GetClubPrec(int index) const
{
    return index >= 0 && index < NbClubPrec() ? m_ClubPrec[index] : std::string();
}

void TSaison::SetClubPrec(int index, const std::string& nom)
{
    if (index >= 0 && index < NbClubPrec())
        m_ClubPrec[index] = nom;
}

// --- Championships ---

int TSaison::AjouteChampionnat(std::unique_ptr<TDonneesChampionnat> champ)
{
    // A null championship gives -1. The value returned is the 0-based position, whereas
    // GetChampionnat and most lookups take a 1-based number.
    if (!champ)
        return -1;
    // The championship is bound to this season before it is stored. m_IdChampMax counts every
    // code, including those with bit 0x8000 that GetMaxIdChamp skips.
    champ->SetSaison(this);
    m_IdChampMax = std::max(m_IdChampMax, champ->CodeChamp);
    m_Championnats.push_back(std::move(champ));
    return NbChampionnat() - 1;
}

void TSaison::AttribueCodesPerso()
{
    // Each championship is checked only against those before it, so when two share a code the
    // earlier one keeps it and the later one gets a new code.
    for (std::size_t i = 0; i < m_Championnats.size(); ++i)
        AttribueCodePerso(*m_Championnats[i], static_cast<int>(i));
}

bool TSaison::AttribueCodePerso(TDonneesChampionnat& champ, int avant)
{
    // True when a championship other than champ, among the first jusqua, has division 0 and uses
    // code.
    const auto tient = [&](int code, int jusqua) {
        for (int n = 0; n < jusqua && n < NbChampionnat(); ++n) {
            const TDonneesChampionnat& c = *m_Championnats[static_cast<std::size_t>(n)];
            if (&c != &champ && c.Division == 0 && c.CodePerso == code)
                return true;
        }
        return false;
    };
    // Only division-0 championships get a code. A nonzero code is kept when no earlier
    // championship (within avant, or all of them when avant is negative) holds it; false then
    // means nothing changed.
    if (champ.Division != 0 || (champ.CodePerso != 0 && !tient(champ.CodePerso, avant < 0 ? NbChampionnat() : avant)))
        return false;
    // Otherwise the smallest code from 1 that no division-0 championship uses is taken: with codes
    // 1 and 2 in use, a clashing champ gets 3. Returns false only when every code is taken.
    for (int code = 1; code <= 0xFFFF; ++code)
        if (!tient(code, NbChampionnat())) {
            champ.CodePerso = static_cast<uint16_t>(code);
            return true;
        }
    return false;
}

TDonneesChampionnat* TSaison::GetChampionnat(int n) const
{
    // n is 1-based; 0 or a number past the end gives null.
    return n >= 1 && n <= NbChampionnat() ? m_Championnats[n - 1].get() : nullptr;
}

TDonneesChampionnat* TSaison::GetChampionnatId(int id) const
{
    return GetChampionnat(GetNumChampionnatId(id));
}

int TSaison::GetNumChampionnatId(int id) const
{
    // Matches on CodeChamp, whereas GetNumChampionnatCode matches on GetCode(). Both return a
    // 1-based number, or -1 when nothing matches.
    for (int i = 0; i < NbChampionnat(); ++i)
        if (m_Championnats[i]->CodeChamp == id)
            return i + 1;
    return -1;
}

int TSaison::GetNumChampionnatCode(int code) const
{
    for (int i = 0; i < NbChampionnat(); ++i)
        if (m_Championnats[i]->GetCode() == code)
            return i + 1;
    return -1;
}

int TSaison::ChercheNumChampCode(int code) const
{
    // A code below 1 and a code not found both give 0.
    return code < 1 ? 0 : std::max(GetNumChampionnatCode(code), 0);
}

TDonneesChampionnat* TSaison::GetChampCourant() const
{
    // m_ChampCourant is 0-based, hence the + 1.
    return GetChampionnat(m_ChampCourant + 1);
}

bool TSaison::SetNumChampCourant(int n)
{
    // n is 1-based; an out-of-range n leaves the current championship unchanged.
    if (n < 1 || n > NbChampionnat())
        return false;
    m_ChampCourant = n - 1;
    return true;
}

bool TSaison::SelectChampionnat(int id)
{
    // An unknown id gives -1, so the call fails and the current championship stays.
    return SetNumChampCourant(GetNumChampionnatId(id));
}

int TSaison::GetMaxIdChamp() const
{
    int maxi = 0;
    for (const auto& c : m_Championnats)
        if ((c->CodeChamp & 0x8000) == 0)
            maxi = std::max(maxi, c->CodeChamp);
    return maxi;
}

std::vector<int> TSaison::ListeChampEquipe(int equipe) const
{
    std::vector<int> numeros;
    for (int i = 0; i < NbChampionnat(); ++i)
        if (m_Championnats[i]->IndexEquipe(equipe) >= 0)
            numeros.push_back(i + 1);
    return numeros;
}

std::vector<int> TSaison::ListeGroupesEquipe(int equipe) const
{
    std::vector<int> codes = ListeChampEquipe(equipe);
    for (int& c : codes)
        c = GetChampionnat(c)->GetCode();
    return codes;
}

std::vector<std::unique_ptr<TDonneesChampionnat>> TSaison::VideChampionnats()
{
    // Ownership of every championship passes to the caller; clear makes the moved-from vector
    // surely empty.
    std::vector<std::unique_ptr<TDonneesChampionnat>> liste = std::move(m_Championnats);
    m_Championnats.clear();
    m_Multi = false;
    return liste;
}

std::unique_ptr<TDonneesChampionnat> TSaison::DetacheChampionnat(int n)
{
    if (n < 1 || n > NbChampionnat())
        return nullptr;
    std::unique_ptr<TDonneesChampionnat> c = std::move(m_Championnats[n - 1]);
    m_Championnats.erase(m_Championnats.begin() + (n - 1));
    // Keeps the current index in range. With three championships and current 2 (0-based), any
    // removal leaves two and the current becomes 1; with none left it becomes 0.
    if (m_ChampCourant >= NbChampionnat())
        m_ChampCourant = std::max(NbChampionnat() - 1, 0);
    return c;
}

// The championship itself stays in the list. Only its teams that no other championship lists are
// removed, together with their players.
void TSaison::RetireChampionnat(int id)
{
    const int n = GetNumChampionnatId(id);
    const TDonneesChampionnat* champ = GetChampionnat(n);
    if (!champ)
        return;
    TListeRenumerotation renum;
    for (int p = 0; p < champ->GetNbEquipe(); ++p) {
        const int equipe = champ->GetEquipe(p);
        if (equipe < 0 || equipe >= Aucune)
            continue;
        bool ailleurs = false;
        for (int i = 1; i <= NbChampionnat() && !ailleurs; ++i)
            ailleurs = i != n && GetChampionnat(i)->IndexEquipe(equipe) >= 0;
        if (ailleurs)
            continue;
        // Removing players records renumbering pairs in renum, which are applied to every
        // championship in one pass at the end.
        m_Joueurs->SupprimeEquipe(equipe, n, &renum);
        SupprimeEquipe(equipe);
    }
    AppliqueRenumJoueurs(renum);
}

// Gives the championship's teams the ids 0 to nb - 1 in position order and rewrites every
// reference to them: players, team lines, matches, shoot-outs, events, penalties, groups and next
// matches. Example: teams 12, 5 and 0 become 0, 1 and 2.
void TSaison::RenumeroteEquipesChamp(int n)
{
    TDonneesChampionnat* champ = GetChampionnat(n);
    if (!champ)
        return;
    const int nb = champ->GetNbEquipe();

    // The whole map first: applied team by team, a team whose new id is the old
    // id of a team not yet moved would merge into it.
    std::map<int, int> nouvelId;
    // Names and logos are read before any line is rewritten, because rewriting line p would hide
    // the old name of the team that used id p.
    std::vector<std::string> noms(nb);
    std::vector<int> logos(nb);
    for (int p = 0; p < nb; ++p) {
        const int ancien = champ->GetEquipe(p);
        noms[p] = ancien >= 0 ? GetNomEquipe(static_cast<uint16_t>(ancien)) : std::string();
        logos[p] = GetLogoEquipe(ancien);
        // Empty slots and 65535 stay out of the map, so convertit passes them through unchanged.
        if (ancien >= 0 && ancien < Aucune)
            nouvelId.emplace(ancien, p);
    }
    auto convertit = [&](int id) {
        auto it = nouvelId.find(id);
        return it == nouvelId.end() ? id : it->second;
    };

    // The registry must know ids 0 to nb - 1 before players are filed under them.
    for (int p = 0; p < nb; ++p)
        m_Joueurs->AjouteEquipe(p);
    TListeRenumerotation renum;
    // Every player is taken out and added back with converted teams; re-adding may renumber
    // players, and renum records those changes.
    for (std::unique_ptr<TJoueur>& j : m_Joueurs->Detache()) {
        j->EquipeClub = static_cast<uint16_t>(convertit(j->EquipeClub));
        j->EquipeNationale = static_cast<uint16_t>(convertit(j->EquipeNationale));
        m_Joueurs->Ajoute(std::move(j), &renum);
    }

    for (int p = 0; p < nb; ++p) {
        // A line that already holds id p is overwritten with the saved name and logo; otherwise a
        // new line is created with that id.
        if (IndexEquipeId(p) >= 0) {
            SetNomEquipe(p, noms[p]);
            SetLogoEquipe(p, logos[p]);
        } else {
            AjouteEquipe(noms[p], p, false, logos[p]);
        }
    }

    for (int jour = 1; jour <= champ->GetNbJour(); ++jour) {
        if (const TInfoCompJour* j = champ->GetJournee(jour))
            for (int i = 0; i < j->NbMatch(); ++i) {
                TInfoComp* m = j->GetMatch(i);
                // The shoot-out is found by the match's old ids, so it is converted before the
                // match's own sides.
                if (TPenaltys* tab = champ->CherchePenaltys(jour, m->GetEquipe(0), m->GetEquipe(1))) {
                    tab->Equipe1 = static_cast<uint16_t>(convertit(tab->Equipe1));
                    tab->Equipe2 = static_cast<uint16_t>(convertit(tab->Equipe2));
                }
                for (int cote = 0; cote < 2; ++cote)
                    m->SetEquipe(cote, static_cast<uint16_t>(convertit(m->GetEquipe(cote))));
            }
        for (TListeDonnees* liste : champ->GetListesJournee(jour))
            for (int i = 0; i < liste->Nombre(); ++i)
                liste->Get(i)->SetEquipe(static_cast<uint16_t>(convertit(liste->Get(i)->GetEquipe())));
    }
    TPenalites& penalites = champ->GetPenalites();
    for (int i = 0; i < penalites.Nombre(); ++i) {
        TPenalite* pen = penalites.Get(i);
        pen->Equipe1 = static_cast<uint16_t>(convertit(pen->Equipe1));
        // Equipe2 is converted only for penalties tied to a day.
        if (pen->Journee != 0)
            pen->Equipe2 = static_cast<uint16_t>(convertit(pen->Equipe2));
    }
    // Groups are rebuilt as new objects from converted ids; the old groups are emptied before the
    // new ones are added.
    std::vector<std::unique_ptr<TGroupeEquipe>> groupes;
    for (int g = 0; g < champ->NbGroupe(); ++g) {
        const TGroupeEquipe* ancien = champ->GetGroupe(g);
        auto groupe = std::make_unique<TGroupeEquipe>(ancien->NomGroupe);
        for (int i = 0; i < ancien->NbEquipe(); ++i)
            groupe->AjouteEquipe(convertit(ancien->GetEquipe(i)));
        groupes.push_back(std::move(groupe));
    }
    champ->VideGroupes();
    for (auto& g : groupes)
        champ->AjouteGroupe(std::move(g));
    champ->RenumeroteMatchsSuiv([&](uint16_t id) { return static_cast<uint16_t>(convertit(id)); });
    // The championship's own team list changes last, after every lookup that needed the old ids.
    for (int p = 0; p < nb; ++p)
        champ->SetEquipe(p, static_cast<uint16_t>(p));

    AppliqueRenumJoueurs(renum);
}

// --- Play-offs ---

TDonneesBarrage* TSaison::GetBarrage(int i) const
{
    return i >= 0 && i < NbBarrage() ? m_Barrages[i].get() : nullptr;
}

TDonneesBarrage* TSaison::GetBarrageCode(int code) const
{
    // Bit 0x8000 of Code is ignored here and in GetMaxCodeBarrage.
    for (const auto& b : m_Barrages)
        if ((b->Code & 0x7FFF) == code)
            return b.get();
    return nullptr;
}

int TSaison::GetMaxCodeBarrage() const
{
    int maxi = 0;
    // Gives 0 when there are no play-offs.
    for (const auto& b : m_Barrages)
        maxi = std::max(maxi, b->Code & 0x7FFF);
    return maxi;
}

TDonneesBarrage* TSaison::AjouteBarrage(std::unique_ptr<TDonneesBarrage> barrage)
{
    if (!barrage)
        return nullptr;
    m_Barrages.push_back(std::move(barrage));
    return m_Barrages.back().get();
}

std::unique_ptr<TDonneesBarrage> TSaison::DetacheBarrage(int i)
{
    if (i < 0 || i >= NbBarrage())
        return nullptr;
    // Ownership passes to the caller, whereas SupprimeBarrage destroys the play-off.
    std::unique_ptr<TDonneesBarrage> b = std::move(m_Barrages[i]);
    m_Barrages.erase(m_Barrages.begin() + i);
    return b;
}

bool TSaison::SupprimeBarrage(int i)
{
    if (i < 0 || i >= NbBarrage())
        return false;
    m_Barrages.erase(m_Barrages.begin() + i);
    return true;
}

// --- Season tree ---

void TSaison::AjouteDesc(const std::string& texte, int niveau, int valeur)
{
    m_Desc.push_back({texte, ObjetDesc(valeur, niveau)});
}

void TSaison::InsereDesc(const std::string& texte, int niveau, int valeur, int apres)
{
    // Inserts after apres: -1 puts the line first, and any value past the end appends.
    const int position = std::clamp(apres + 1, 0, NbDesc());
    m_Desc.insert(m_Desc.begin() + position, {texte, ObjetDesc(valeur, niveau)});
}

void TSaison::ModifieDesc(int i, const std::string& texte, int valeur, int niveau)
{
    // Takes the value before the level, the reverse of AjouteDesc and InsereDesc. An out-of-range
    // index is ignored.
    if (i >= 0 && i < NbDesc())
        m_Desc[i] = {texte, ObjetDesc(valeur, niveau)};
}

TTexteObjet TSaison::GetDescBrut(int i) const
{
    // An out-of-range index gives an empty line.
    return i >= 0 && i < NbDesc() ? m_Desc[i] : TTexteObjet{};
}

TDesc TSaison::GetDesc(int i) const
{
    TDesc d;
    if (i < 0 || i >= NbDesc())
        return d;
    const TTexteObjet& ligne = m_Desc[i];
    d.Niveau = Niveau(ligne);
    d.Valeur = Valeur(ligne);
    d.Texte = ligne.Texte;
    int n = 0;
    std::string suite;
    // "#n#text" keeps its own text and records n as its catalogue number.
    if (LitReferenceCatalogue(ligne.Texte, n, &suite)) {
        d.NumeroCatalogue = n;
        d.Texte = suite;
        return d;
    }
    const TLectureParam* catalogue = LectureParam();
    // Without a catalogue, or for text not starting with "#", the raw text stands and no catalogue
    // number is set.
    if (!catalogue || ligne.Texte.empty() || ligne.Texte[0] != '#')
        return d;
    d.NumeroCatalogue = n;
    // A bare "#n" takes its text from the catalogue by level: 1 gives the group name, 2 the
    // division name, 3 the championship name, and other levels keep the text without its "#".
    switch (d.Niveau) {
    case 1:
        d.Texte = catalogue->GetNomGroupe(n);
        break;
    case 2:
        // For a division, n below 1 reads as a separator, and n with bit 0x8000 set gets no text.
        if (n < 1)
            d.Texte = "Separateur";
        else if (n & 0x8000)
            d.Texte.clear();
        else
            d.Texte = catalogue->GetNomDivision(n);
        break;
    case 3:
        d.Texte = catalogue->GetNom(n);
        break;
    default:
        d.Texte = ligne.Texte.substr(1);
    }
    return d;
}

int TSaison::NbDescNiveau3Suivants(int i) const
{
    int nombre = 0;
    // Counts the unbroken run of level-3 lines right after i and stops at the first line of
    // another level; a negative i counts nothing.
    for (int j = i + 1; j >= 1 && j < NbDesc() && Niveau(m_Desc[j]) == 3; ++j)
        ++nombre;
    return nombre;
}

int TSaison::ChercheDesc(int valeur, int niveau) const
{
    // Returns the last line at niveau seen before the first line at that level or deeper that
    // holds valeur, or -1. Example: with lines at levels 1, 2 and 3 where only the level-3 line
    // holds 40, ChercheDesc(40, 2) gives 1 and ChercheDesc(40, 3) gives 2.
    int dernier = -1;
    for (int i = 0; i < NbDesc(); ++i) {
        const int n = Niveau(m_Desc[i]);
        if (n == niveau)
            dernier = i;
        if (n >= niveau && Valeur(m_Desc[i]) == valeur)
            return dernier;
    }
    return -1;
}

int TSaison::GetTexteDescCode(int code, std::string& nom) const
{
    for (int i = 0; i < NbDesc(); ++i) {
        const TTexteObjet& ligne = m_Desc[i];
        int k = 0;
        std::string suite;
        // Only level-2 lines with value 0 in the form "#k#text" are considered.
        if (Niveau(ligne) != 2 || Valeur(ligne) != 0 || !LitReferenceCatalogue(ligne.Texte, k, &suite))
            continue;
        // The code matches with or without bit 0x8000. The result is the line index, with nom set
        // to the text after the second "#".
        if (k == code || k == (code | 0x8000)) {
            nom = suite;
            return i;
        }
    }
    nom.clear();
    return -1;
}

std::string TSaison::GetNomChampDesc(int id) const
{
    for (int i = 0; i < NbDesc(); ++i)
        if (Niveau(m_Desc[i]) == 3 && Valeur(m_Desc[i]) == id)
            return GetDesc(i).Texte;
    return {};
}

TNomsChamp TSaison::GetNomsChamp(int id) const
{
    TNomsChamp noms;
    const TLectureParam* catalogue = LectureParam();
    for (int i = 0; i < NbDesc(); ++i) {
        if (Niveau(m_Desc[i]) != 3 || Valeur(m_Desc[i]) != id)
            continue;
        int n = 0;
        const std::string& texte = m_Desc[i].Texte;
        // A bare "#n" line takes both the championship's name and its group from the catalogue.
        if (catalogue && !texte.empty() && texte[0] == '#' && !LitReferenceCatalogue(texte, n, nullptr)) {
            noms.Nom = catalogue->GetNom(n);
            noms.Groupe = catalogue->GetNomCfg(n);
            return noms;
        }
        // Otherwise the line's own text is the name, and the nearest level-1 line above it gives
        // the group.
        noms.Nom = GetDesc(i).Texte;
        for (int j = i - 1; j >= 0; --j)
            if (Niveau(m_Desc[j]) == 1) {
                noms.Groupe = GetDesc(j).Texte;
                break;
            }
        return noms;
    }
    // With no line for the id, the names come from the catalogue entry of the championship's
    // Division; without that either, both stay empty.
    if (const TDonneesChampionnat* c = GetChampionnatId(id); c && catalogue) {
        noms.Nom = catalogue->GetNom(c->Division);
        noms.Groupe = catalogue->GetNomCfg(c->Division);
    }
    return noms;
}

std::string TSaison::GetNomCompletChamp(int id) const
{
    const TNomsChamp noms = GetNomsChamp(id);
    // Gives "Group : Name", or just the group when there is no name.
    return noms.Nom.empty() ? noms.Groupe : noms.Groupe + " : " + noms.Nom;
}

// --- Statistics filing ---

void TSaison::AjouteStatChamp(const std::string& nom, int id)
{
    const TLectureParam* catalogue = LectureParam();
    // The high 16 bits hold the catalogue's GetNbGroupe for the id, or 0 without a catalogue; the
    // low 16 bits hold the id.
    const uint32_t champ = catalogue ? static_cast<uint32_t>(catalogue->GetNbGroupe(id & 0xFFFF)) : 0;
    m_StatChamps.push_back({nom, static_cast<int>(static_cast<uint32_t>(id) | (champ << 16))});
}

std::string TSaison::GetNomStatChamp(int id) const
{
    // Tries entry id - 1 first and falls back to a full scan when that entry holds another id.
    if (id >= 1 && id <= NbStatChamp() && (m_StatChamps[id - 1].Objet & 0xFFFF) == id)
        return m_StatChamps[id - 1].Texte;
    for (const TTexteObjet& s : m_StatChamps)
        if ((s.Objet & 0xFFFF) == id)
            return s.Texte;
    return {};
}

const TTexteObjet* TSaison::GetStatChamp(int i) const
{
    return i >= 0 && i < NbStatChamp() ? &m_StatChamps[i] : nullptr;
}

// Finds the key under which a championship's statistics are filed, and files a new entry when the
// key is absent. By default the key is the code itself.
int TSaison::GetIdStatChamp(int code, int nommeApres)
{
    int cle = code;
    std::string entete;
    const TDonneesChampionnat* champ = GetChampionnat(GetNumChampionnatCode(code));
    // The low 4 bits of option 0 set the sharing scope: above 1, the championships under one
    // heading share the key of the first of them.
    const int portee = champ ? champ->GetOption(0) & 0x0F : 0;
    if (champ && portee > 1) {
        const int ligne = ChercheDesc(champ->CodeChamp, 3);
        if (ligne >= 0) {
            int premier = Valeur(m_Desc[ligne]);
            // Scope 2 looks for a level-2 heading, and scope 3 for a level-1 heading.
            const int niveauEntete = 4 - portee;
            // Walks upward: each level-3 line met becomes the candidate, so the topmost line of
            // the run wins. Any line at or above the heading level ends the walk, and its text is
            // kept only when it is at exactly that level. Example, scope 2, lines L2 "Pool A", L3
            // 10, L3 11, L3 12 (this championship): the walk from 12 ends at 10 with heading "Pool
            // A", and the key becomes the code of championship 10.
            for (int i = ligne - 1; i >= 0; --i) {
                const int n = Niveau(m_Desc[i]);
                if (n == 3) {
                    premier = Valeur(m_Desc[i]);
                } else if (n <= niveauEntete) {
                    // A heading above the wanted level also closes the walk.
                    if (n == niveauEntete)
                        entete = m_Desc[i].Texte;
                    break;
                }
            }
            if (const TDonneesChampionnat* c = GetChampionnatId(premier))
                cle = c->GetCode();
        }
    }
    const TLectureParam* catalogue = LectureParam();
    // Without a catalogue, nothing is filed and 0 is returned, even when a key was found.
    if (!catalogue)
        return 0;
    cle &= 0xFFFF;
    // A key that is already filed is returned without renaming it.
    for (const TTexteObjet& s : m_StatChamps)
        if ((s.Objet & 0xFFFF) == cle)
            return cle;
    std::string nom;
    // A plain heading names the entry. A missing heading, or one that is a "#" reference, falls
    // back to the catalogue's full name, or to the full name of championship nommeApres when that
    // is not negative.
    if (entete.empty() || entete[0] == '#')
        nom = nommeApres < 0 ? catalogue->GetNomComplet(cle) : GetNomCompletChamp(nommeApres);
    else
        nom = entete;
    AjouteStatChamp(nom, cle);
    return cle;
}

// --- Save options ---

uint8_t TSaison::GetOptionSauvegarde(int i) const
{
    // Reading out of range gives 0, and writing out of range is ignored.
    return i >= 0 && i < NbOptionsSauvegarde ? m_OptionsSauvegarde[i] : 0;
}

void TSaison::SetOptionSauvegarde(int i, uint8_t v)
{
    if (i >= 0 && i < NbOptionsSauvegarde)
        m_OptionsSauvegarde[i] = v;
}

// --- Context of the season's parts ---

int TSaison::ImporteStade(const TContexteSaison& origine, int code)
{
    // origine may have no stadium list; a missing stadium gives 65535.
    const TStade* s = origine.GetStades() ? origine.GetStades()->ChercheCode(code) : nullptr;
    if (!s)
        return Aucune;
    // A stadium with the same name and city already in this season is reused, so importing twice
    // adds only one copy.
    if (const TStade* ici = m_Stades.ChercheNomVille(s->NomStade, s->Ville))
        return ici->Code;
    // Otherwise a copy is added, and the code returned is the copy's code in this season's list.
    const int position = m_Stades.Ajoute(s->CreeCopie(), true);
    const TStade* ajoute = m_Stades.Get(position);
    return ajoute ? ajoute->Code : Aucune;
}

bool TSaison::ChampCourantInternational() const
{
    const TDonneesChampionnat* c = GetChampCourant();
    return c && c->EstInternational();
}

// --- Recounts ---

void TSaison::CompteEvenementsJoueurs(TListeDonnees& liste, int genre, TJoueur* joueur, int k)
{
    ParcourtEvenements(
        *m_Joueurs, liste, joueur,
        [](const TDonneesEvt& e) { return (e.GetMot() & (Evt::ContreCamp | Evt::PenaltyManque)) == 0; },
        [&](TJoueur& j, const TDonneesEvt&) { Incremente(j, static_cast<uint16_t>(k), genre); });
}

void TSaison::ComptePresences(TDonneesChampionnat& champ, int k, int jour, TJoueur* joueur)
{
    for (int p = 0; p < champ.GetNbEquipe(); ++p) {
        const int equipe = champ.GetEquipe(p);
        TInfoComp* m = champ.GetMatchPosition(jour, p);
        // Skips a team with no match that day or that is not playing in it, and any team that is
        // not the given player's.
        const int cote = m ? m->CoteEquipe(static_cast<uint16_t>(equipe)) : -1;
        if (cote < 0 || (joueur && !JoueDans(*joueur, static_cast<uint16_t>(equipe))))
            continue;
        for (int w : TInfoComp::MotsPresence) {
            const uint16_t id = m->GetCompoCote(cote, w);
            // Empty line-up words are skipped.
            if (id == 0)
                continue;
            // For one player, only his id counts. Without one, known players are counted, and any
            // id the registry lacks other than -1 and 65535 is wiped from the line-up.
            if (joueur) {
                if (id == joueur->Numero)
                    Incremente(*joueur, static_cast<uint16_t>(k), 0);
            } else if (TJoueur* j = m_Joueurs->ChercheId(id, equipe)) {
                Incremente(*j, static_cast<uint16_t>(k), 0);
            } else if (!JoueurInconnu(id)) {
                m->SetCompoCote(cote, w, 0);
            }
        }
    }
}

void TSaison::RecalculeJour(TDonneesChampionnat& champ, int k, int jour, TJoueur* joueur)
{
    const auto cle = static_cast<uint16_t>(k);
    // Scored goals count as stat 1; presences, counted further down, count as stat 0.
    if (TListeDonnees* buteurs = champ.GetButeursJournee(jour))
        CompteEvenementsJoueurs(*buteurs, 1, joueur, k);
    if (TListeDonnees* cartons = champ.GetCartonsJournee(jour))
        ParcourtEvenements(
            *m_Joueurs, *cartons, joueur, [](const TDonneesEvt&) { return true; },
            [cle](TJoueur& j, const TDonneesEvt& e) {
                // A word below the own-goal flag's value counts as a caution; every other word
                // counts as a sending-off.
                if (e.GetMot() < Evt::ContreCamp)
                    j.SetAvertissements(cle, j.GetAvertissements(cle) + 1);
                else
                    j.SetExpulsions(cle, j.GetExpulsions(cle) + 1);
            });
    ComptePresences(champ, k, jour, joueur);
    // The sport-specific counts come last, through the virtual hook.
    RecalculeJourSport(champ, k, jour, joueur);
}

void TSaison::RecalculeJoueurs()
{
    // All stats are cleared first, because the recount only adds. k is the 1-based championship
    // number, used as the stat key.
    m_Joueurs->VideStats(true);
    for (int k = 1; k <= NbChampionnat(); ++k) {
        TDonneesChampionnat& champ = *GetChampionnat(k);
        for (int jour = champ.GetNbJour(); jour >= 1; --jour)
            RecalculeJour(champ, k, jour, nullptr);
    }
}

void TSaison::RecalculeJoueur(int id, int equipe)
{
    TJoueur* joueur = m_Joueurs->ChercheId(id, equipe);
    if (!joueur)
        return;
    joueur->VideStats(true);
    for (int k = 1; k <= NbChampionnat(); ++k) {
        TDonneesChampionnat& champ = *GetChampionnat(k);
        // Only championships that list the given team are recounted; the player's stats from any
        // other championship stay cleared.
        if (champ.IndexEquipe(equipe) < 0)
            continue;
        for (int jour = champ.GetNbJour(); jour >= 1; --jour)
            RecalculeJour(champ, k, jour, joueur);
    }
}

void TSaison::RecalculeArbitres()
{
    m_Arbitres.VideStats(true);
    for (int k = 1; k <= NbChampionnat(); ++k) {
        const TDonneesChampionnat& champ = *GetChampionnat(k);
        const auto cle = static_cast<uint16_t>(k);
        const int nb = champ.GetNbEquipe();
        for (int jour = 1; jour <= champ.GetNbJour(); ++jour) {
            // Per day and per team position, counts penalties (scored or missed), yellow cards and
            // red cards.
            std::vector<int> penaltys(nb), jaunes(nb), rouges(nb);
            if (const TListeDonnees* l = champ.GetButeursJournee(jour))
                for (int i = 0; i < l->Nombre(); ++i) {
                    const int p = champ.IndexEquipe(l->Get(i)->GetEquipe());
                    if (p >= 0 && (l->Get(i)->GetMot() & (Evt::Penalty | Evt::PenaltyManque)))
                        ++penaltys[p];
                }
            if (const TListeDonnees* l = champ.GetCartonsJournee(jour))
                for (int i = 0; i < l->Nombre(); ++i) {
                    const int p = champ.IndexEquipe(l->Get(i)->GetEquipe());
                    if (p >= 0)
                        ++(l->Get(i)->GetMot() < Evt::ContreCamp ? jaunes : rouges)[p];
                }
            const TInfoCompJour* j = champ.GetJournee(jour);
            for (int m = 0; j && m < j->NbMatch(); ++m) {
                const TInfoComp* match = j->GetMatch(m);
                for (int a = 1; a <= 3; ++a) {
                    auto* arbitre = dynamic_cast<TPersonnelStat*>(m_Arbitres.ChercheId(match->GetArbitre(a)));
                    // A slot with no referee, meaning an id of 0 or below or no TPersonnelStat
                    // found, is skipped.
                    if (!arbitre || match->GetArbitre(a) <= 0)
                        continue;
                    // Each of the three slots credits its referee with the match and with both
                    // sides' counts for that day; a referee's stat 1 holds penalties.
                    arbitre->SetMatchs(cle, arbitre->GetMatchs(cle) + 1);
                    for (int cote = 0; cote < 2; ++cote) {
                        const int p = champ.IndexEquipe(match->GetEquipe(cote));
                        if (p < 0)
                            continue;
                        arbitre->SetStat(cle, 1, arbitre->GetStat(cle, 1) + penaltys[p]);
                        arbitre->SetAvertissements(cle, arbitre->GetAvertissements(cle) + jaunes[p]);
                        arbitre->SetExpulsions(cle, arbitre->GetExpulsions(cle) + rouges[p]);
                    }
                }
            }
        }
    }
}

void TSaison::AppliqueRenumJoueurs(TListeRenumerotation& paires)
{
    // The pairs are applied to every championship at once and then cleared so the list can be
    // reused; the other two Applique methods follow the same pattern.
    if (!paires.empty())
        for (auto& c : m_Championnats)
            c->ConvertitJoueurs(paires);
    paires.clear();
}

void TSaison::AppliqueRenumArbitres(TListeRenumerotation& paires)
{
    if (!paires.empty())
        for (auto& c : m_Championnats)
            c->ConvertitArbitres(paires);
    paires.clear();
}

void TSaison::AppliqueRenumEntraineurs(TListeRenumerotation& paires)
{
    if (!paires.empty())
        m_RensClubs.ConvertitEntraineurs(paires);
    paires.clear();
}

// --- TSaisonFootball ---

std::unique_ptr<TDonneesChampionnat> TSaisonFootball::CreeChampionnat(uint8_t genre, uint8_t sport)
{
    return std::make_unique<TDonneesChampionnatFootball>(this, sport, genre);
}

std::unique_ptr<TJoueur> TSaisonFootball::CreeJoueur(const std::string& nom, const std::string& prenom, int id,
                                                     uint16_t equipe) const
{
    // Creates a bare player with age 0, position letter 'M' and shirt 0.
    return std::make_unique<TJoueurFootball>(this, nom, prenom, id, 0, 'M', 0, equipe);
}

std::unique_ptr<TJoueur> TSaisonFootball::CreeJoueurCopie(const TJoueur& joueur) const
{
    // The virtual copy may be another kind of personnel; in that case null is returned and copie
    // frees the copy.
    std::unique_ptr<TPersonnel> copie = joueur.CreeCopie();
    auto* j = dynamic_cast<TJoueur*>(copie.get());
    if (!j)
        return nullptr;
    // Ownership moves from copie to resultat without a second delete, and the copy is then bound
    // to this season.
    copie.release();
    std::unique_ptr<TJoueur> resultat(j);
    resultat->SetSaison(this);
    return resultat;
}

std::unique_ptr<TJoueur> TSaisonFootball::CreeJoueurComplet(const std::string& nom, const std::string& prenom, int id,
                                                            uint8_t age, char lettrePoste, uint8_t maillot,
                                                            uint16_t equipeClub, uint16_t equipeNationale,
                                                            uint16_t clubPrec, uint8_t duree, uint8_t contrat) const
{
    return std::make_unique<TJoueurFootball>(this, nom, prenom, id, age, lettrePoste, maillot, equipeClub,
                                             equipeNationale, clubPrec, duree, contrat);
}

TListeTextes TSaisonFootball::ListePostes() const
{
    TListeTextes postes;
    // Four positions with values 0 to 3, labelled by consecutive translated texts.
    for (int i = 0; i < 4; ++i)
        postes.push_back({Traduit(791 + i), i});
    return postes;
}

void TSaisonFootball::RecalculeJourSport(TDonneesChampionnat& champ, int k, int jour, TJoueur* joueur)
{
    // Only football championships keep assist lists; another kind of championship, or a day
    // without such a list, adds nothing.
    auto* foot = dynamic_cast<TDonneesChampionnatFootball*>(&champ);
    TListeDonnees* passeurs = foot ? foot->GetPasseursJournee(jour) : nullptr;
    if (!passeurs)
        return;
    const auto cle = static_cast<uint16_t>(k);
    ParcourtEvenements(
        Joueurs(), *passeurs, joueur, [](const TDonneesEvt&) { return true; },
        [cle](TJoueur& j, const TDonneesEvt&) {
            // Each assist adds one to the player's passes under key k. A player of another kind is
            // skipped, but his event is kept.
            if (auto* f = dynamic_cast<TJoueurFootball*>(&j))
                f->SetPasses(cle, f->GetPasses(cle) + 1);
        });
}
