/*
 * Holds, for each side, 17 slots: 11 starters, then three substitution pairs, each an off slot and
 * an on slot. It also holds three minute texts and the captain's slot, and moves all of these to
 * and from the line-up words of the championship's current day. AfficheMatch fills the slots from
 * words 1 to 17, the captain from word 21 and the minutes from the low bytes of words 18 to 20.
 * Enregistre writes them back and sets the high byte of word 20 on any side that holds a player.
 * Between the two, the double-click, drop and typed-number handlers edit only the slots, except
 * that choosing or removing a captain, or dropping a player over him, writes word 21 at once. A
 * squad entry's Drapeau marks a player as already placed, so the squad handlers do not place him
 * twice.
 */
#include "presentation/CompositionMatch.h"

#include <algorithm>

#include "base/Texte.h"
#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "model/Championnat.h"
#include "model/Joueurs.h"
#include "model/SaisonFoot.h"

namespace {

// Mark added to the captain's name on his starter slot only; names copied into off slots go
// through SansCapitaine first.
const std::string Cap = " (cap.)";
// Ids of translated texts given to TraduitFmt: the note on the minute the season keeps, and the
// refusal of an unknown shirt number.
constexpr int TexteRemplacementGarde = 3507;
constexpr int TexteNumeroInconnu = 4021;
// The slots a player stands in; an off slot only names a starter.
constexpr std::initializer_list<int> PlacesJoueur = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17};

std::string SansCapitaine(const std::string& texte)
{
    // Cuts the name at its "(cap.)" and trims the space left before it, so "Name (cap.)" gives
    // "Name"; a name without the mark comes back whole.
    const size_t i = texte.find("(cap.)");
    return i == std::string::npos ? texte : Trim(texte.substr(0, i));
}

// The shirt a player wears in a championship: his national team's in an
// international one, as the squads page and the player card write it.
int Maillot(const TChoixJoueur& entree, const TDonneesChampionnat* c)
{
    const TJoueur* j = entree.GetJoueur();
    // An entry with no player gives 0, which never matches a typed number because ValideNumero
    // refuses numbers below 1.
    return !j ? 0 : c && c->EstInternational() ? j->MaillotNational : j->Maillot;
}

} // namespace

TCompositionMatch::TCompositionMatch(TSaison* saison) : TFeuilleMatch(saison) {}

bool TCompositionMatch::UnJoueurPlace() const
{
    // An unknown stored id counts as well as a named player, so a sheet holding only ids the
    // season lacks still has a player placed.
    for (const auto& cote : Places)
        for (const TPlace& p : cote)
            if (!p.Vide() || p.Inconnu != 0)
                return true;
    return false;
}

TCompositionMatch::TPlace* TCompositionMatch::GetPlace(int cote, int s)
{
    // Side 1 or 2 and slot 1..17 map to zero-based indices; side 0, slot 0 or slot 18 gives null,
    // which the handlers treat as a refused action.
    return (cote == 1 || cote == 2) && s >= 1 && s <= NbPlaces ? &Places[cote - 1][s - 1] : nullptr;
}

const TCompositionMatch::TPlace* TCompositionMatch::GetPlace(int cote, int s) const
{
    return (cote == 1 || cote == 2) && s >= 1 && s <= NbPlaces ? &Places[cote - 1][s - 1] : nullptr;
}

const std::string& TCompositionMatch::GetMinute(int cote, int k) const
{
    static const std::string vide;
    // An out-of-range side or pair gets a reference to this function-local static, so the returned
    // reference stays valid.
    return (cote == 1 || cote == 2) && k >= 1 && k <= 3 ? Minutes[cote - 1][k - 1] : vide;
}

int TCompositionMatch::Position(int cote) const
{
    const TDonneesChampionnat* c = GetChampionnat();
    // The team's index in the championship selects its line-up words; with no championship loaded
    // it is -1.
    return c ? c->IndexEquipe(GetIdEquipe(cote)) : -1;
}

TChoixJoueur* TCompositionMatch::Entree(int cote, uint16_t joueur)
{
    TListeJoueur* liste = GetEquipe(cote);
    if (!liste || joueur == 0)
        return nullptr;
    if (TChoixJoueur* e = liste->ChercheNumero(joueur))
        return e;
    // A player who left the team still shows in the line-ups he played in.
    const TJoueur* j = ChercheJoueur(Saison, joueur, GetIdEquipe(cote));
    // The season's player of this team is appended to the squad list so later lookups by number
    // find him; an id the season does not know gives null, and PlaceJoueur keeps it as Inconnu.
    return j ? liste->Ajoute(std::make_unique<TChoixJoueur>(j, 0), false) : nullptr;
}

void TCompositionMatch::PlaceEntree(int cote, int s, TChoixJoueur* entree)
{
    // No range check here: callers pass side 1..2 and slot 1..17. The slot is reset first, so an
    // earlier Inconnu, shirt number or captain mark does not survive.
    TPlace& p = Places[cote - 1][s - 1];
    p = TPlace{};
    if (!entree)
        return;
    // Drapeau 1 marks the squad entry as placed; DoubleClicEquipe and DeposeEquipe refuse an entry
    // so marked, and Libere clears it.
    entree->Drapeau = 1;
    const TJoueur* j = entree->GetJoueur();
    p.Joueur = static_cast<uint16_t>(entree->GetNumero());
    p.Texte = CapitaliseNom(j ? j->Nom : entree->Libelle);
    const int maillot = Maillot(*entree, GetChampionnat());
    // An off slot repeats a starter, so it shows no shirt number; a shirt of 0 leaves the box
    // empty.
    if (!EstSortant(s) && maillot > 0)
        p.Boite = std::to_string(maillot);
}

void TCompositionMatch::PlaceJoueur(int cote, int s, uint16_t joueur, uint16_t capitaine)
{
    TChoixJoueur* entree = Entree(cote, joueur);
    PlaceEntree(cote, s, entree);
    TPlace& p = Places[cote - 1][s - 1];
    if (!entree) {
        // The id is kept so Enregistre writes it back unchanged; the slot still counts as Vide
        // because its Texte is empty.
        p.Inconnu = joueur;
        return;
    }
    // Only a starter carries the captain mark, so the same id found again in an off slot stays
    // unmarked.
    if (EstTitulaire(s) && capitaine != 0 && joueur == capitaine) {
        p.Texte += Cap;
        Capitaine[cote - 1] = s;
    }
}

void TCompositionMatch::AfficheMatch()
{
    // Everything is reset before loading, so a failed load shows an empty sheet rather than the
    // previous match.
    for (auto& equipe : Places)
        equipe.fill(TPlace{});
    for (auto& m : Minutes)
        m.fill(std::string());
    Capitaine = {0, 0};
    DernierSortant = 0;
    if (!ChargeMatch()) {
        Montre();
        return;
    }
    const TDonneesChampionnat* c = GetChampionnat();
    const int jour = c->NbJournee;
    for (int cote = 1; cote <= 2; ++cote) {
        const int p = Position(cote);
        // A line-up not entered yet is proposed from the team's latest entered one.
        int source = jour;
        // Walks back from the current day to the latest day this team's line-up was entered,
        // stopping at day 1 even when none was. For example, on day 5 with days 4 and 5 not
        // entered and day 3 entered, the starters come from day 3.
        while (source > 1 && !c->CompoSaisie(source, p))
            --source;
        // Word 21 is read from the same day as the starters, so the captain mark lands on one of
        // them.
        const uint16_t capitaine = c->GetCompoMatch(source, p, 21);
        for (int s = 1; s <= NbPlaces; ++s)
            PlaceJoueur(cote, s, c->GetCompoMatch(s <= 11 ? source : jour, p, s), capitaine);
        for (int k = 1; k <= 3; ++k)
            Minutes[cote - 1][k - 1] = std::to_string(c->GetCompoMatch(jour, p, 17 + k) & 0xFF);
    }
    Montre();
}

void TCompositionMatch::Enregistre(bool libereListes)
{
    TDonneesChampionnat* c = DebutEnregistre(libereListes);
    if (!c)
        return;
    const int jour = c->NbJournee;
    bool change = false;
    for (int cote = 1; cote <= 2; ++cote) {
        const int p = Position(cote);
        for (int s = 1; s <= NbPlaces; ++s) {
            const TPlace& place = Places[cote - 1][s - 1];
            // An empty slot writes its unknown id, or 0 when it has none, so an id the season
            // lacks survives a save unchanged.
            const uint16_t v = place.Vide() ? place.Inconnu : place.Joueur;
            // Only differing words are written, and change records whether any was.
            if (v != c->GetCompoMatch(jour, p, s)) {
                c->SetCompoMatch(jour, p, s, v);
                change = true;
            }
        }
        for (int k = 1; k <= 3; ++k) {
            // These words are read after the slot words above were written, so a pair emptied on
            // screen gets minute 0 whatever its box holds.
            const bool paireVide =
                c->GetCompoMatch(jour, p, 10 + 2 * k) == 0 && c->GetCompoMatch(jour, p, 11 + 2 * k) == 0;
            // The minute has the low byte: the high one of word 20 flags the
            // entered line-up. One beyond it stays on screen, written nowhere.
            const int minute = paireVide ? 0 : LitEntierBorne(Minutes[cote - 1][k - 1], MinuteRemplacementMax);
            // A minute that LitEntierBorne rejects leaves the season's word as it was; RefusPaire
            // reports it.
            if (minute < 0)
                continue;
            const uint16_t mot = c->GetCompoMatch(jour, p, 17 + k);
            if (minute != (mot & 0xFF)) {
                // The high byte is kept: word 20 holding 0xFF00 with minute 60 becomes 0xFF3C.
                c->SetCompoMatch(jour, p, 17 + k, static_cast<uint16_t>((mot & 0xFF00) | minute));
                change = true;
            }
        }
    }
    // When nothing was written, no entered flag, captain word or modified mark is set either.
    if (!change)
        return;
    for (int cote = 1; cote <= 2; ++cote) {
        const int p = Position(cote);
        // Only a line-up with a player in it counts as entered.
        bool joueur = false;
        for (int s = 1; s <= NbPlaces; ++s)
            joueur = joueur || c->GetCompoMatch(jour, p, s) != 0;
        if (!joueur)
            continue;
        // Setting the high byte of word 20 marks this side's line-up as entered for the current
        // day.
        c->SetCompoMatch(jour, p, 20, c->GetCompoMatch(jour, p, 20) | 0xFF00);
        const int cap = Capitaine[cote - 1];
        // The captain's slot gives his id; with no captain, word 21 gets 0.
        const uint16_t id = cap != 0 ? Places[cote - 1][cap - 1].Joueur : 0;
        if (c->GetCompoMatch(jour, p, 21) != id)
            c->SetCompoMatch(jour, p, 21, id);
    }
    Modifie();
}

bool TCompositionMatch::SetMinute(int cote, int k, const std::string& texte)
{
    // An out-of-range side or pair is accepted without storing anything.
    if ((cote != 1 && cote != 2) || k < 1 || k > 3)
        return true;
    // Only named players count here, unlike PaireVide, which also counts unknown ids.
    const bool paireVide = Places[cote - 1][10 + 2 * k - 1].Vide() && Places[cote - 1][11 + 2 * k - 1].Vide();
    std::string& minute = Minutes[cote - 1][k - 1];
    const std::string garde = paireVide ? "0" : texte;
    // Retyping the same text changes nothing; the call only reports whether the text is still
    // within the bound.
    if (minute == garde)
        return LitEntierBorne(minute, MinuteRemplacementMax) >= 0;
    minute = garde;
    const std::string refus = RefusPaire(cote, k);
    // The sheet is marked edited either way, and Edite is told whether the new minute is
    // acceptable.
    Edite(refus.empty());
    return Admise(refus);
}

std::string TCompositionMatch::RefusPaire(int cote, int k) const
{
    const std::string& minute = Minutes[cote - 1][k - 1];
    // A minute that LitEntierBorne reads within the bound has nothing to refuse.
    if (LitEntierBorne(minute, MinuteRemplacementMax) >= 0)
        return {};
    const std::string refus = TexteMinuteRefusee(minute, MinuteRemplacementMax);
    const TDonneesChampionnat* c = GetChampionnat();
    if (!c || !MatchAffiche())
        return refus;
    // The line-up is written all the same, with the minute the season held.
    const int garde = c->GetCompoMatch(c->NbJournee, Position(cote), 17 + k) & 0xFF;
    return refus + " " + TraduitFmt(TexteRemplacementGarde, {garde});
}

bool TCompositionMatch::PaireVide(int cote, int k) const
{
    // Pair k uses off slot 10+2k and on slot 11+2k: pair 1 is slots 12 and 13, pair 3 is slots 16
    // and 17.
    const TPlace& sortant = Places[cote - 1][10 + 2 * k - 1];
    const TPlace& entrant = Places[cote - 1][11 + 2 * k - 1];
    return sortant.Vide() && sortant.Inconnu == 0 && entrant.Vide() && entrant.Inconnu == 0;
}

std::vector<std::string> TCompositionMatch::Refus() const
{
    std::vector<std::string> refus;
    // A pair emptied after its minute was typed drops that minute.
    for (int cote = 1; cote <= 2; ++cote)
        for (int k = 1; k <= 3; ++k)
            if (!PaireVide(cote, k))
                if (std::string r = RefusPaire(cote, k); !r.empty())
                    refus.push_back(std::move(r));
    return refus;
}

// ---------------------------------------------------------------- placing

int TCompositionMatch::PremiereLibre(int cote, std::initializer_list<int> places) const
{
    // Slots are tried in the given order, so the list sets the preference; 0 means all are taken.
    for (int s : places)
        if (Places[cote - 1][s - 1].Vide())
            return s;
    return 0;
}

void TCompositionMatch::Libere(int cote, int s)
{
    TPlace& p = Places[cote - 1][s - 1];
    // An off slot names a starter, who keeps his own slot.
    if (!EstSortant(s) && !p.Vide())
        if (TListeJoueur* l = GetEquipe(cote))
            if (TChoixJoueur* e = l->ChercheNumero(p.Joueur))
                e->Drapeau = 0;
    // The captain index is dropped with its slot; word 21 in the model is left to Enregistre or
    // the caller.
    if (Capitaine[cote - 1] == s)
        Capitaine[cote - 1] = 0;
    p = TPlace{};
}

bool TCompositionMatch::DoubleClicEquipe(int cote, uint16_t joueur)
{
    if (!MatchAffiche() || (cote != 1 && cote != 2))
        return false;
    TChoixJoueur* e = Entree(cote, joueur);
    // An unknown id, or a player already placed, is refused.
    if (!e || e->Drapeau != 0)
        return false;
    // Starters 1..11 come first, then on slots 13, 15 and 17, as PlacesJoueur lists them.
    const int s = PremiereLibre(cote, PlacesJoueur);
    if (s == 0)
        return false;
    PlaceEntree(cote, s, e);
    Montre();
    Edite();
    return true;
}

bool TCompositionMatch::DoubleClicPlace(int cote, int s)
{
    const TPlace* p = GetPlace(cote, s);
    // Only a named starter can be sent off.
    if (!p || p->Vide() || !EstTitulaire(s))
        return false;
    // Off slots are tried in pair order: 12, then 14, then 16.
    const int sortant = PremiereLibre(cote, {12, 14, 16});
    if (sortant == 0)
        return false;
    TPlace& cible = Places[cote - 1][sortant - 1];
    cible = TPlace{};
    cible.Joueur = p->Joueur;
    // The off slot gets only the id and the bare name: no shirt box and no captain mark, and the
    // squad entry's Drapeau is left alone.
    cible.Texte = SansCapitaine(p->Texte);
    DernierSortant = sortant;
    Montre();
    Edite();
    return true;
}

void TCompositionMatch::VidePlace(int cote, int s)
{
    // Only off slots are emptied this way, since they hold no squad entry to release.
    if (!GetPlace(cote, s) || !EstSortant(s))
        return;
    Places[cote - 1][s - 1] = TPlace{};
    Montre();
    Edite();
}

bool TCompositionMatch::AccepteEquipe(int cote, int s, int coteEquipe) const
{
    // Drops are allowed only onto the team's own slots and never onto an off slot, which is filled
    // from starters instead.
    return MatchAffiche() && GetPlace(cote, s) && cote == coteEquipe && !EstSortant(s);
}

void TCompositionMatch::OteCapitaine(int cote)
{
    const int cap = Capitaine[cote - 1];
    if (cap == 0)
        return;
    TPlace& p = Places[cote - 1][cap - 1];
    p.Texte = SansCapitaine(p.Texte);
    Capitaine[cote - 1] = 0;
}

void TCompositionMatch::EcritCapitaine(int cote, uint16_t joueur)
{
    // Writes straight into the current day's words without waiting for Enregistre, and marks the
    // line-up entered as well; a championship must be loaded.
    TDonneesChampionnat* c = GetChampionnat();
    const int jour = c->NbJournee;
    const int p = Position(cote);
    c->SetCompoMatch(jour, p, 20, c->GetCompoMatch(jour, p, 20) | 0xFF00);
    c->SetCompoMatch(jour, p, 21, joueur);
}

bool TCompositionMatch::DeposeEquipe(int cote, int s, int coteEquipe, uint16_t joueur)
{
    if (!AccepteEquipe(cote, s, coteEquipe))
        return false;
    TChoixJoueur* e = Entree(cote, joueur);
    if (!e || e->Drapeau != 0)
        return false;
    if (EstTitulaire(s) && Capitaine[cote - 1] == s) {
        // The captain left the pitch: the model hears of it at once.
        Capitaine[cote - 1] = 0;
        TDonneesChampionnat* c = GetChampionnat();
        c->SetCompoMatch(c->NbJournee, Position(cote), 21, 0);
    }
    // Libere frees the replaced player's squad entry before the new one is marked placed.
    Libere(cote, s);
    PlaceEntree(cote, s, e);
    Montre();
    Edite();
    return true;
}

bool TCompositionMatch::AccepteEchange(int cote, int s, int coteSource, int source) const
{
    const TPlace* cible = GetPlace(cote, s);
    const TPlace* depart = GetPlace(coteSource, source);
    // Refused when no match is shown, a slot is out of range, the source slot is empty, the sides
    // differ or a slot is dropped on itself.
    if (!MatchAffiche() || !cible || !depart || depart->Vide() || cote != coteSource || s == source)
        return false;
    // A starter slot swaps only with another starter.
    if (EstTitulaire(s))
        return EstTitulaire(source);
    if (EstSortant(s))
        return EstTitulaire(source) || (EstEntrant(source) && source != s + 1);
    return false;
}

bool TCompositionMatch::Echange(int cote, int s, int coteSource, int source)
{
    if (!AccepteEchange(cote, s, coteSource, source))
        return false;
    TPlace& cible = Places[cote - 1][s - 1];
    TPlace& depart = Places[cote - 1][source - 1];
    if (EstSortant(s)) {
        // The off slot names him; he keeps his own slot.
        cible = TPlace{};
        cible.Joueur = depart.Joueur;
        cible.Texte = SansCapitaine(depart.Texte);
    } else {
        // The captain's label follows its player.
        int& cap = Capitaine[cote - 1];
        const bool capCible = cap == s, capDepart = cap == source;
        // Whole slots swap, shirt boxes and marks included; the captain index moves with them so
        // it still points at the marked name.
        std::swap(cible, depart);
        if (capCible)
            cap = source;
        else if (capDepart)
            cap = s;
    }
    Montre();
    Edite();
    return true;
}

bool TCompositionMatch::AccepteRetourPlace(int coteEquipe, int cote, int s) const
{
    const TPlace* p = GetPlace(cote, s);
    // Any named slot of the dragged side may go back to its squad.
    return MatchAffiche() && p && !p->Vide() && cote == coteEquipe;
}

bool TCompositionMatch::RendPlace(int coteEquipe, int cote, int s)
{
    if (!AccepteRetourPlace(coteEquipe, cote, s))
        return false;
    // Libere releases the squad entry, except on an off slot, whose player keeps his own slot.
    Libere(cote, s);
    Montre();
    Edite();
    return true;
}

bool TCompositionMatch::ValideNumero(int cote, int s, const std::string& texte)
{
    TPlace* p = GetPlace(cote, s);
    // Off slots have no number box, and with no match shown nothing is checked.
    if (!p || !MatchAffiche() || EstSortant(s))
        return true;
    const int numero = LitEntierSaisi(texte);
    // The number already shown: nothing to do but redraw.
    if (numero == LitEntierSaisi(p->Boite)) {
        Montre();
        return true;
    }
    TListeJoueur* liste = GetEquipe(cote);
    TChoixJoueur* e = nullptr;
    // Takes the first squad member wearing that shirt, national or club as Maillot picks.
    for (int i = 0; liste && !e && i < liste->Nombre(); ++i)
        if (Maillot(*liste->Get(i), GetChampionnat()) == numero)
            e = liste->Get(i);
    if (numero <= 0 || !e) {
        const std::string tape = Trim(texte); // the box's own text, which Montre rewrites
        Montre();                             // the old number comes back
        // An emptied box only gives the old number back.
        return tape.empty() || Admise(TraduitFmt(TexteNumeroInconnu, {GetNomEquipe(cote), tape}));
    }
    // A number worn by someone already placed moves him rather than placing him twice.
    if (e->Drapeau != 0) {
        // With slot 0, PlaceDe returns 0 when he stands on no starter or on slot.
        const int autre = PlaceDe(cote, 0, static_cast<uint16_t>(e->GetNumero()));
        if (autre != 0 && autre != s) {
            // The player moves here; whoever was here goes there.
            int& cap = Capitaine[cote - 1];
            const bool capIci = cap == s, capLa = cap == autre;
            // The same swap as Echange: whole slots change places and the captain index follows
            // its name.
            std::swap(Places[cote - 1][s - 1], Places[cote - 1][autre - 1]);
            if (capIci)
                cap = autre;
            else if (capLa)
                cap = s;
            Edite();
        }
        Montre();
        return true;
    }
    // A free player goes through the drop path, which frees the slot's old player and releases the
    // captain if he stood there.
    DeposeEquipe(cote, s, cote, static_cast<uint16_t>(e->GetNumero()));
    return true;
}

bool TCompositionMatch::ValideNumeroEntree(int cote, int s, const std::string& texte)
{
    // Only a starter's box sends the player off afterwards; other slots are accepted without a
    // check.
    if (!EstTitulaire(s))
        return true;
    if (!ValideNumero(cote, s, texte))
        return false;
    const TPlace* p = GetPlace(cote, s);
    // An empty box after validation means no one stands here to send off.
    if (p && !p->Boite.empty())
        DoubleClicPlace(cote, s);
    return true;
}

int TCompositionMatch::PlaceDe(int cote, int s, uint16_t joueur) const
{
    // An off slot, id 0 or a bad side returns s unchanged.
    if (joueur == 0 || EstSortant(s) || (cote != 1 && cote != 2))
        return s;
    for (int place : PlacesJoueur)
        if (!Places[cote - 1][place - 1].Vide() && Places[cote - 1][place - 1].Joueur == joueur)
            return place;
    return s;
}

// ---------------------------------------------------------------- captain

void TCompositionMatch::ChoisitCapitaine(int cote, int s)
{
    TPlace* p = GetPlace(cote, s);
    // Ignored on an empty or non-starter slot, and when s is already the captain, so the mark is
    // never added twice.
    if (!p || p->Vide() || !EstTitulaire(s) || Capitaine[cote - 1] == s)
        return;
    OteCapitaine(cote);
    p->Texte += Cap;
    Capitaine[cote - 1] = s;
    // Written to the model at once; Enregistre later rewrites word 21 from Capitaine only when it
    // differs.
    EcritCapitaine(cote, p->Joueur);
    Montre();
    Edite();
}

void TCompositionMatch::AucunCapitaine(int cote, int s)
{
    // Only the current captain's slot can clear the captain.
    if (!GetPlace(cote, s) || Capitaine[cote - 1] != s)
        return;
    OteCapitaine(cote);
    EcritCapitaine(cote, 0);
    Montre();
    Edite();
}
