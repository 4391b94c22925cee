/*
 * Builds championships from the season's play-off definitions that are not yet created.
 * Selectionne turns the chosen definition's divisions into sources, one per division with places,
 * proposing for each place either a ranked team of that championship or a free name. Continue
 * checks the sources and flattens them into one chosen list, then either creates a single
 * championship or proposes groups for CreeGroupes to create one by one. CreeChampionnat makes a
 * league or a cup, adds the teams, places them into the first round from the definition's
 * pairings, may credit part of their earlier points, and inserts a description line after the
 * definition's. Termine sets BitCree on the definition so the constructor no longer lists it.
 */
#include "presentation/CreationBarrage.h"

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "engine/CalculClassement.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "model/infocomp.h"
#include "presentation/ComposeurSaison.h"

#include <algorithm>
#include <set>

namespace {

// Ids of translated texts passed to Traduit and TraduitFmt.
enum : int {
    TexteAutreDivision = 269,
    TexteIncomplet = 287,
    TexteGroupe = 288,
    TexteCree = 290,
};

// Marks a pair side with no team or no pairing; unplaced sides are reset to it before matches are
// added.
constexpr uint16_t Vide = 65535;
// Set on a definition once its championships exist, and part of each created championship's code.
constexpr int BitCree = 0x8000;

// One pair of the first round: per side its source number and its value (a
// place, then the team id once placed).
struct TPaire {
    uint16_t Source[2] = {Vide, Vide};
    uint16_t Valeur[2] = {Vide, Vide};
    bool Place[2] = {false, false};
    bool Ouverte = false; // a slot for one team: opened no further
};

// The team ids of a league in the order of its kind-1 standings over every
// day, with their points; a cup gives its teams in array order, no points.
std::vector<std::pair<int, int>> Classement(const TDonneesChampionnat& c, const TSaison& saison)
{
    std::vector<std::pair<int, int>> rangs;
    // Cups and championships without TypeChamp have no standings to rank by.
    if (c.EstCoupe() || !(c.Genre & TDonneesChampionnat::TypeChamp)) {
        for (int p = 0; p < c.GetNbEquipe(); ++p)
            rangs.emplace_back(c.GetEquipe(p), 0);
        return rangs;
    }
    TCalculClassement calcul(&c, &saison);
    // Standings run from day 1 to the last day, at least 1. Column 1 gives the team's index in the
    // championship and column 2 its points.
    calcul.Calcule(TCalculClassement::General, 1, nullptr, std::max(c.GetNbJour(), 1));
    for (int r = 0; r < calcul.GetNbEquipe(); ++r)
        rangs.emplace_back(c.GetEquipe(calcul.GetClassement(r, 1)), calcul.GetClassement(r, 2));
    return rangs;
}

bool EstLigue(const TDonneesChampionnat* c)
{
    return c && !c->EstCoupe() && (c->Genre & TDonneesChampionnat::TypeChamp);
}

// The first round's pairs, opened from the last round that has pairings down
// to the first round played. A value refers to a pairing of the round before
// only when it is one of that round's; any other value is a slot for one team
// (source number in the high byte, place in the low byte).
std::vector<TPaire> TableAppariements(const TDonneesBarrage& b)
{
    // Pairings are read from the last round that has matches, skipping empty later rounds; if no
    // round has any, the table is empty.
    int dernier = b.NbTour();
    while (dernier >= 1 && b.GetTour(dernier)->GetNbMatch() == 0)
        --dernier;
    std::vector<TPaire> table;
    if (dernier < 1)
        return table;
    auto paire = [](const TTourCoupe::TAppariement& a) {
        TPaire p;
        p.Source[0] = a.Premier;
        p.Source[1] = a.Second;
        p.Valeur[0] = a.Valeur3;
        p.Valeur[1] = a.Valeur4;
        return p;
    };
    for (const auto& a : b.GetTour(dernier)->GetMatchs())
        table.push_back(paire(a));
    // Each pass replaces every pair by two, one per side, so after the walk the table holds round
    // 1's pairs in bracket order, and its index k is the pair number later passed to
    // AjouteMatchSuiv.
    for (int r = dernier - 1; r >= 1; --r) {
        const auto& precedents = b.GetTour(r)->GetMatchs();
        std::vector<TPaire> ouverte;
        for (const TPaire& p : table) {
            if (p.Ouverte) {
                // Already a team's slot: it goes through this round on a bye.
                ouverte.push_back(p);
                // The empty companion keeps two entries per pair, so positions stay aligned round
                // after round.
                ouverte.push_back(TPaire{});
                continue;
            }
            for (int cote = 0; cote < 2; ++cote) {
                const uint16_t v = p.Valeur[cote];
                // A value from 1 to the earlier round's match count names that round's pairing v,
                // which is expanded in its place.
                if (v >= 1 && v - 1 < static_cast<int>(precedents.size())) {
                    ouverte.push_back(paire(precedents[v - 1]));
                } else if (v == Vide) {
                    ouverte.push_back(TPaire{});
                } else {
                    TPaire slot;
                    // Any other value encodes a team's slot: 0x0203 gives source 2 and place 3,
                    // and bit 15 is dropped from the source.
                    slot.Source[0] = static_cast<uint16_t>((v & 0x7F00) >> 8);
                    slot.Valeur[0] = static_cast<uint16_t>(v & 0xFF);
                    slot.Ouverte = true;
                    ouverte.push_back(slot);
                }
            }
        }
        table = std::move(ouverte);
    }
    return table;
}

} // namespace

TCreationBarrage::TCreationBarrage(TSaison& saison) : FSaison(saison)
{
    for (int i = 0; i < saison.NbBarrage(); ++i) {
        const TDonneesBarrage* b = saison.GetBarrage(i);
        // Definitions already created are not offered again.
        if (b->Code & BitCree)
            continue;
        std::string nom;
        // The code is looked up without BitCree; a definition with no description line (ligne
        // below 0) is left out.
        const int ligne = saison.GetTexteDescCode(b->Code & 0x7FFF, nom);
        if (ligne >= 0)
            FEntrees.push_back({nom, i, ligne});
    }
}

bool TCreationBarrage::SansDefinition() const
{
    // True only when the season has no definition at all, created or not.
    return FSaison.NbBarrage() == 0;
}

std::string TCreationBarrage::TexteSansDefinition(TSaison& saison)
{
    enum : int {
        TexteSaison = 10,
        TexteComposer = 872,
        TexteBoutonBarrage = 883,
        TexteSansBarrage = 3260,
        TexteSansDivision = 3294,
    };
    const std::string saisonTexte = Traduit(TexteSaison), composer = Traduit(TexteComposer),
                      bouton = Traduit(TexteBoutonBarrage);
    // The composer opened on this season, as the menu entry opens it: the
    // button shows on one of its divisions, or on none.
    TComposeurSaison composeur(&saison);
    composeur.Mode = TComposeurSaison::ModeDescription | TComposeurSaison::ModeAjout;
    composeur.Initialise();
    // The message depends on whether the composer would offer the play-off button.
    if (!composeur.OffreBarrage())
        return TraduitFmt(TexteSansDivision, {bouton, saisonTexte, composer});
    return TraduitFmt(TexteSansBarrage, {saisonTexte, composer, bouton});
}

TDonneesBarrage* TCreationBarrage::Definition() const
{
    // Null when nothing is selected or the index is out of range.
    return FSelection >= 0 && FSelection < static_cast<int>(FEntrees.size())
               ? FSaison.GetBarrage(FEntrees[FSelection].Index)
               : nullptr;
}

void TCreationBarrage::Selectionne(int i)
{
    FSources.clear();
    // An out-of-range index clears the selection and leaves no sources.
    FSelection = i >= 0 && i < static_cast<int>(FEntrees.size()) ? i : -1;
    const TDonneesBarrage* b = Definition();
    for (int d = 0; b && d < b->NbDivision(); ++d) {
        const TDonneesBarrage::TDivision& div = *b->GetDivision(d);
        TSource s;
        s.Code = div.Code;
        for (const auto& p : div.Places)
            for (int place = p.Min; place <= p.Max && s.Places.size() < 255; ++place)
                s.Places.push_back(place);
        // A division with no places gives no source.
        if (s.Places.empty())
            continue;
        s.Nom = FSaison.GetNomChampDesc(div.Code);
        // A championship created by an earlier play-off has no description name of its own, so the
        // definition's text is used with the group number from bits 16 to 23, as in "Name - 2".
        if (s.Nom.empty() && (div.Code & BitCree)) {
            FSaison.GetTexteDescCode(div.Code & 0x7FFF, s.Nom);
            if (const int k = (div.Code >> 16) & 0xFF)
                s.Nom += " - " + std::to_string(k);
        }
        // Code 0 stands for teams from another division, named freely and with no championship.
        if (div.Code == 0)
            s.Nom = Traduit(TexteAutreDivision);
        s.Championnat = div.Code != 0 ? FSaison.GetChampionnatId(div.Code) : nullptr;
        if (s.Championnat) {
            const auto rangs = Classement(*s.Championnat, FSaison);
            const bool ligue = EstLigue(s.Championnat);
            for (int place : s.Places) {
                // In a league the team ranked at the place is proposed, so place 3 gives rangs[2];
                // a cup proposes its first team for every place. A place beyond the team count
                // proposes -1, which VerifieSources refuses.
                const int rang = ligue ? place - 1 : 0;
                s.Choix.push_back(rang < static_cast<int>(rangs.size()) ? rangs[rang].first : -1);
            }
        } else {
            // One free-text name per place, blank until typed.
            s.Textes.assign(s.Places.size(), std::string());
        }
        FSources.push_back(std::move(s));
    }
}

bool TCreationBarrage::VerifieSources() const
{
    for (const TSource& s : FSources) {
        if (s.Championnat) {
            std::set<int> vus;
            for (int id : s.Choix)
                if (id < 0 || s.Championnat->IndexEquipe(id) < 0 || !vus.insert(id).second)
                    return false;
        } else if (std::any_of(s.Textes.begin(), s.Textes.end(), [](auto& t) { return Trim(t).empty(); })) {
            return false;
        }
    }
    return true;
}

TCreationBarrage::TEtape TCreationBarrage::Continue()
{
    if (!VerifieSources()) {
        MessageUtil(Traduit(TexteIncomplet), BoutonsMessage::Ok);
        return TEtape::Erreur;
    }
    TDonneesBarrage* b = Definition();
    if (!b)
        return TEtape::Annule;
    FChoisis.clear();
    for (const TSource& s : FSources)
        for (size_t k = 0; k < s.Places.size(); ++k) {
            TChoisi c;
            c.Source = s.Code;
            // Picker is the team's position in its source's place list, counted from 0;
            // CreeChampionnat matches Picker plus 1 against a pairing slot's place.
            c.Picker = static_cast<int>(k);
            if (s.Championnat) {
                c.Id = s.Choix[k];
                // A championship choice takes the team's season name; a free choice takes its
                // trimmed text.
                c.Nom = FSaison.GetNomEquipe(static_cast<uint16_t>(c.Id));
            } else {
                c.Nom = Trim(s.Textes[k]);
            }
            FChoisis.push_back(std::move(c));
        }
    FSources.clear();
    // TypeGroupe 0 or 1 gives one championship of all the chosen teams, created at once.
    if (b->TypeGroupe < 2) {
        std::vector<int> tous(FChoisis.size());
        for (size_t i = 0; i < tous.size(); ++i)
            tous[i] = static_cast<int>(i);
        if (!CreeChampionnat(tous, FEntrees[FSelection].Nom, 0))
            return TEtape::Annule;
        Termine();
        return TEtape::Cree;
    }
    const int n = static_cast<int>(FChoisis.size());
    const int groupes = b->TypeGroupe;
    FGroupes.clear();
    int suivant = 0;
    for (int g = 0; g < groupes; ++g) {
        // Groups get n / groupes members each, and the last one takes the remainder: 7 teams in 3
        // groups give 2, 2 and 3.
        const int taille = g + 1 < groupes ? n / groupes : n - (n / groupes) * (groupes - 1);
        TGroupe groupe{TraduitFmt(TexteGroupe, {g + 1}), {}};
        // Proposed in the order chosen; the user may pick others.
        for (int k = 0; k < taille; ++k)
            groupe.Membres.push_back(suivant < n ? suivant++ : -1);
        FGroupes.push_back(std::move(groupe));
    }
    return TEtape::Groupes;
}

void TCreationBarrage::SetTailleGroupe(int g, int taille)
{
    if (g >= 0 && g < static_cast<int>(FGroupes.size()))
        FGroupes[g].Membres.resize(static_cast<size_t>(std::clamp(taille, 0, 255)), -1);
}

TCreationBarrage::TEtape TCreationBarrage::CreeGroupes()
{
    std::set<int> utilises;
    bool complet = true;
    for (const TGroupe& g : FGroupes)
        for (int m : g.Membres)
            complet = complet && m >= 0 && m < static_cast<int>(FChoisis.size()) && utilises.insert(m).second;
    // With the size check, every chosen team must sit in exactly one group.
    if (!complet || utilises.size() != FChoisis.size()) {
        MessageUtil(Traduit(TexteIncomplet), BoutonsMessage::Ok);
        return TEtape::Erreur;
    }
    // From the last group: each line goes right after the play-off's, so they end in group order.
    for (int g = static_cast<int>(FGroupes.size()) - 1; g >= 0; --g)
        CreeChampionnat(FGroupes[g].Membres, FGroupes[g].Nom, g + 1);
    Termine();
    return TEtape::Cree;
}

void TCreationBarrage::Termine()
{
    // Marking the definition keeps it out of the list the constructor builds next time.
    if (TDonneesBarrage* b = Definition())
        b->Code |= BitCree;
    MessageUtil(Traduit(TexteCree), BoutonsMessage::Ok);
}

bool TCreationBarrage::CreeChampionnat(const std::vector<int>& membres, const std::string& nom, int groupe)
{
    TDonneesBarrage& b = *Definition();
    // TypeGroupe 1 and above gives leagues; 0 gives a cup.
    const bool ligue = b.TypeGroupe >= 1;
    std::vector<TTourCoupeJour> tours;
    std::string nomCoupe = nom;
    // A cup from a definition without rounds asks DemandeTours for its rounds and name, given the
    // team count. No callback, a refusal or no rounds aborts before anything is created.
    if (!ligue && b.NbTour() == 0 &&
        (!DemandeTours || !DemandeTours(static_cast<int>(membres.size()), tours, nomCoupe) || tours.empty()))
        return false;
    // A blank name from the callback falls back to the given one.
    if (Trim(nomCoupe).empty())
        nomCoupe = nom;

    auto c = FSaison.CreeChampionnat(ligue ? TDonneesChampionnat::TypeChamp | TDonneesChampionnat::TypeNational
                                           : TDonneesChampionnat::TypeCoupe | TDonneesChampionnat::TypeNational);
    bool sansOptions = true;
    for (int i = 0; i < TDonneesBarrage::NbOptions; ++i)
        sansOptions = sansOptions && b.GetOption(i) == 0;
    // All options at zero count as none defined.
    if (sansOptions) {
        // A definition without options of its own: a new championship's, in the sources' season.
        for (const TChoisi& m : FChoisis)
            if (const TDonneesChampionnat* source = FSaison.GetChampionnatId(m.Source); source && m.Source != 0) {
                c->SetOption(8, source->GetOption(8));
                c->SetOption(9, source->GetOption(9));
                break;
            }
    } else {
        for (int i = 0; i < TDonneesBarrage::NbOptions; ++i)
            c->SetOption(i, b.GetOption(i));
    }

    const int n = static_cast<int>(membres.size());
    std::vector<TPaire> table;
    if (ligue) {
        c->SetNbMatch(n / 2);
        // A double round robin: 6 teams give (2*3-1)*2 = 10 days, and so do 5 teams.
        c->SetNbJour((2 * ((n + 1) / 2) - 1) * 2);
    } else if (b.NbTour() > 0) {
        const int nt = b.NbTour();
        for (int r = 1; r <= nt; ++r) {
            const TTourCoupe* t = b.GetTour(r);
            // Rounds are numbered downward: with 3 rounds the first gets 3 and the last 1.
            tours.push_back({static_cast<uint16_t>(nt - r + 1), static_cast<uint16_t>(t->GetNbMatch()),
                             static_cast<uint32_t>(t->GetType())});
        }
        table = TableAppariements(b);
    }
    if (!ligue) {
        c->CreeToursCoupe(tours);
        // Option 1 holds the cup's round count.
        c->SetOption(1, static_cast<uint8_t>(tours.size()));
    }

    for (int m : membres) {
        const TChoisi& choisi = FChoisis[m];
        // The team is added to the season by name; a negative id skips it.
        const int id = FSaison.AjouteEquipe(choisi.Nom, -1, true);
        if (id < 0)
            continue;
        c->AjouteEquipe(static_cast<uint16_t>(id));
        // Only a side still waiting for its team takes one.
        bool place = false;
        for (TPaire& p : table)
            for (int cote = 0; cote < 2 && !place; ++cote)
                if (!p.Place[cote] && p.Source[cote] == (choisi.Source & 0xFF) && p.Valeur[cote] == choisi.Picker + 1) {
                    p.Place[cote] = true;
                    p.Source[cote] = 0;
                    p.Valeur[cote] = static_cast<uint16_t>(id);
                    place = true;
                }
    }
    for (size_t k = 0; k < table.size(); ++k) {
        TPaire& p = table[k];
        for (int cote = 0; cote < 2; ++cote)
            if (!p.Place[cote])
                p.Valeur[cote] = Vide;
        // Two teams make a first-round match; one team waits in pair k for its opponent; an empty
        // pair adds nothing.
        if (p.Valeur[0] != Vide && p.Valeur[1] != Vide)
            c->AjouteMatch(1, p.Valeur[0], p.Valeur[1], -1, TInfoComp::Aucun, TInfoComp::Aucun);
        else if (p.Valeur[0] != Vide || p.Valeur[1] != Vide)
            c->AjouteMatchSuiv(static_cast<int>(k), p.Valeur[0], p.Valeur[1]);
    }

    // MoitiePoint 1 credits half the points the team had in its league source and 2 credits all of
    // them, with integer division: 45 points give 22 or 45.
    if (ligue && (b.MoitiePoint == 1 || b.MoitiePoint == 2)) {
        for (int m : membres) {
            const TChoisi& choisi = FChoisis[m];
            const TDonneesChampionnat* source = choisi.Source != 0 ? FSaison.GetChampionnatId(choisi.Source) : nullptr;
            if (!EstLigue(source) || choisi.Id < 0)
                continue;
            for (const auto& [id, points] : Classement(*source, FSaison))
                if (id == choisi.Id) {
                    const int equipe = FSaison.ChercheEquipe(choisi.Nom);
                    // The team is found again by name in the season, and a zero credit is not
                    // written.
                    if (equipe >= 0 && points / (3 - b.MoitiePoint) != 0)
                        c->GetPenalites().AjoutePoints(static_cast<uint16_t>(equipe), points / (3 - b.MoitiePoint));
                }
        }
    }

    // The code keeps the definition's low 15 bits, sets BitCree and puts the group in bits 16 and
    // up: definition 0x12 in group 2 gives 0x28012.
    const int code = (b.Code & 0x7FFF) + BitCree + (groupe << 16);
    c->CodeChamp = code;
    c->CodePerso = b.CodePerso;
    FSaison.AjouteChampionnat(std::move(c));
    FSaison.AttribueCodesPerso();
    FCrees.push_back(code);
    // The description line goes right after the definition's line, which is why CreeGroupes
    // creates from the last group.
    FSaison.InsereDesc(Trim(nomCoupe), 3, code, FEntrees[FSelection].Ligne);
    return true;
}
