/*
 * Keeps a season's per-day event lists and the smaller lists built from them: playing time, player
 * ratings and shooting statistics. Each event carries a player, a team, a minute and a flag word.
 * Every list owns its entries through unique_ptr and hands out raw pointers. The Resultats and
 * ListePar methods copy no events; they fill TListeResultat views with pointers, and each view
 * carries a comparator that takes the new entry and an existing one. Player and team names come
 * from the season context through ChercheJoueur and NomEquipe, which yield nothing when no season
 * is attached.
 */
#include "model/ListeDonnees.h"

#include <algorithm>

#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "model/ContexteSaison.h"
#include "model/Joueurs.h"

// Yields null when the season is null or has no player registry, so callers must test the result
// before reading names.
const TJoueur* ChercheJoueur(const TContexteSaison* saison, int id, int equipe)
{
    const TJoueurs* joueurs = saison ? saison->GetJoueurs() : nullptr;
    return joueurs ? joueurs->ChercheId(id, equipe) : nullptr;
}

// Flags are tested in a fixed priority order, so a word with several flags gets the first match:
// own goal plus penalty gives 4, and penalty plus missed penalty gives 1. A word with none of the
// four flags gives 3.
int TDonneesEvt::GetGenre() const
{
    if (Mot & Evt::ContreCamp)
        return 4;
    if (Mot & Evt::Penalty)
        return 1;
    if (Mot & Evt::CoupFranc)
        return 2;
    if (Mot & Evt::PenaltyManque)
        return 5;
    return 3;
}

std::string LibelleTypeBut(uint16_t mot)
{
    // Penalty wins when both flags are set; a word with neither gives an empty string.
    if (mot & Evt::Penalty)
        return Traduit(532);
    if (mot & Evt::CoupFranc)
        return Traduit(533);
    return {};
}

std::string LibelleGenre(int genre)
{
    // Only the own-goal kind is bracketed; every other kind gets the short label unchanged.
    return genre == 4 ? "(" + Traduit(225) + ")" : LibelleGenreCourt(genre);
}

std::string LibelleGenreCourt(int genre)
{
    switch (genre) {
    case 1:
        return Traduit(314);
    case 2:
        return Traduit(315);
    case 4:
        return Traduit(225);
    // Kinds 3 and 5, and any unknown value, have no label.
    default:
        return {};
    }
}

// --- TListeDonnees ---

TDonneesEvt* TListeDonnees::Ajoute(std::unique_ptr<TDonneesEvt> evt)
{
    // A null event is refused without touching the list; the returned pointer stays owned by the
    // list.
    if (!evt)
        return nullptr;
    Items.push_back(std::move(evt));
    return Items.back().get();
}

TDonneesEvt* TListeDonnees::Insere(int i, std::unique_ptr<TDonneesEvt> evt)
{
    if (!evt)
        return nullptr;
    // An out-of-range position is pulled into range rather than refused: -3 inserts at the front,
    // and any value past the end appends.
    i = std::clamp(i, 0, Nombre());
    return Items.insert(Items.begin() + i, std::move(evt))->get();
}

std::unique_ptr<TDonneesEvt> TListeDonnees::Retire(int i)
{
    if (i < 0 || i >= Nombre())
        return nullptr;
    // Ownership passes to the caller, and later entries shift down by one.
    std::unique_ptr<TDonneesEvt> evt = std::move(Items[i]);
    Items.erase(Items.begin() + i);
    return evt;
}

std::string TListeDonnees::NomEquipe(uint16_t id) const
{
    return Saison ? Saison->GetNomEquipe(id) : std::string();
}

namespace {
// Positive when the existing event is later than the new one: a new minute of 30 against an
// existing 45 gives 15.
int ParMinute(const TDonneesEvt& nouveau, const TDonneesEvt& existant)
{
    return existant.GetMinute() - nouveau.GetMinute();
}

bool Contient(const std::vector<uint16_t>& equipes, uint16_t id)
{
    return std::find(equipes.begin(), equipes.end(), id) != equipes.end();
}
} // namespace

// The view gets no comparator here, so events keep list order. Own goals are dropped only when
// sansContreCamp is set.
TListeResultat TListeDonnees::ResultatsJoueur(int joueur, bool sansContreCamp) const
{
    TListeResultat vue;
    for (const auto& evt : Items)
        if (evt->GetJoueur() == joueur && !(sansContreCamp && (evt->GetMot() & Evt::ContreCamp)))
            vue.Ajoute(evt.get());
    return vue;
}

TListeResultat TListeDonnees::ResultatsEquipe(uint16_t equipe, int genre, bool manquesSeuls) const
{
    const TContexteSaison* saison = Saison;
    // Compares the existing event's player with the new one's, surname first and then first name.
    // Falls back to minute order when either player is not found or both names tie.
    TListeResultat vue([saison](const TDonneesEvt& nouveau, const TDonneesEvt& existant) {
        const TJoueur* a = ChercheJoueur(saison, existant.GetJoueur(), existant.GetEquipe());
        const TJoueur* b = ChercheJoueur(saison, nouveau.GetJoueur(), nouveau.GetEquipe());
        if (a && b) {
            if (int c = AnsiCompareText(a->Nom, b->Nom); c != 0)
                return c;
            if (int c = AnsiCompareText(a->Prenom, b->Prenom); c != 0)
                return c;
        }
        return ParMinute(nouveau, existant);
    });
    // A genre outside 1 to 3 gives an empty view, not every event.
    if (genre < 1 || genre > 3)
        return vue;
    for (const auto& evt : Items) {
        if (evt->GetEquipe() != equipe)
            continue;
        const uint16_t mot = evt->GetMot();
        // Genre 1 takes every event of the team, or only missed penalties when manquesSeuls is
        // set; genre 2 takes all but own goals; genre 3 takes own goals only.
        const bool pris = genre == 1   ? (!manquesSeuls || (mot & Evt::PenaltyManque))
                          : genre == 2 ? !(mot & Evt::ContreCamp)
                                       : (mot & Evt::ContreCamp) != 0;
        if (pris)
            vue.Ajoute(evt.get());
    }
    return vue;
}

std::vector<TListeResultat> TListeDonnees::ResultatsEquipeParType(uint16_t dom, uint16_t ext, bool quatre,
                                                                  bool manques) const
{
    // Each view is copied from one minute-ordered prototype. Slots 0 and 1 are home and away; when
    // quatre is set, slots 2 and 3 are home and away own goals.
    std::vector<TListeResultat> vues(quatre ? 4 : 2, TListeResultat(ParMinute));
    for (const auto& evt : Items) {
        // An event of neither team is skipped; when dom equals ext, everything goes to the home
        // side.
        const int cote = evt->GetEquipe() == dom ? 0 : evt->GetEquipe() == ext ? 1 : -1;
        if (cote < 0)
            continue;
        const uint16_t mot = evt->GetMot();
        // With quatre, own goals go to their own slots whatever their other flags. Otherwise any
        // event, own goals included, lands in its side's slot only when its missed-penalty flag
        // matches manques.
        if (quatre && (mot & Evt::ContreCamp))
            vues[2 + cote].Ajoute(evt.get());
        else if (((mot & Evt::PenaltyManque) != 0) == manques)
            vues[cote].Ajoute(evt.get());
    }
    return vues;
}

template <class Garde> void TListeDonnees::SupprimeSi(Garde garde)
{
    // Removed events are destroyed with their unique_ptr; shrink_to_fit then releases the spare
    // capacity.
    std::erase_if(Items, [&](const std::unique_ptr<TDonneesEvt>& evt) { return garde(*evt); });
    Items.shrink_to_fit();
}

void TListeDonnees::SupprimePenaltysManques(const std::vector<uint16_t>& equipes)
{
    // Compares the whole word with ==, so a missed penalty that also carries any other flag is
    // kept.
    SupprimeSi(
        [&](const TDonneesEvt& e) { return e.GetMot() == Evt::PenaltyManque && Contient(equipes, e.GetEquipe()); });
}

void TListeDonnees::SupprimeEquipes(const std::vector<uint16_t>& equipes)
{
    SupprimeSi([&](const TDonneesEvt& e) { return Contient(equipes, e.GetEquipe()); });
}

TListeResultat TListeDonnees::ListeParJoueur() const
{
    TListeResultat vue([this](const TDonneesEvt& nouveau, const TDonneesEvt& existant) {
        // Team names are compared existing first, then player ids; the name is looked up again on
        // every comparison.
        if (int c = AnsiCompareText(NomEquipe(existant.GetEquipe()), NomEquipe(nouveau.GetEquipe())); c != 0)
            return c;
        return nouveau.GetJoueur() - existant.GetJoueur();
    });
    for (const auto& evt : Items)
        vue.Ajoute(evt.get());
    return vue;
}

TListeResultat TListeDonnees::ListeParMinute() const
{
    TListeResultat vue([this](const TDonneesEvt& nouveau, const TDonneesEvt& existant) {
        // Same grouping by team as ListeParJoueur, but in minute order within each team.
        if (int c = AnsiCompareText(NomEquipe(existant.GetEquipe()), NomEquipe(nouveau.GetEquipe())); c != 0)
            return c;
        return ParMinute(nouveau, existant);
    });
    for (const auto& evt : Items)
        vue.Ajoute(evt.get());
    return vue;
}

// --- TListeTemps ---

TTempsJoueur* TListeTemps::Ajoute(std::unique_ptr<TTempsJoueur> temps)
{
    if (!temps)
        return nullptr;
    Items.push_back(std::move(temps));
    return Items.back().get();
}

TTempsJoueur* TListeTemps::ChercheNumero(int id) const
{
    // The first entry with that number wins; gives null when none matches.
    for (const auto& t : Items)
        if (t->GetNumero() == id)
            return t.get();
    return nullptr;
}

void TListeTemps::VideEntrees()
{
    for (auto& t : Items)
        t->MinuteEntree = 0;
}

void TListeTemps::Trie()
{
    // Most minutes first, then most matches; stable_sort keeps the current order of full ties.
    std::stable_sort(Items.begin(), Items.end(), [](const auto& a, const auto& b) {
        if (a->Minutes != b->Minutes)
            return a->Minutes > b->Minutes;
        return a->Matchs > b->Matchs;
    });
}

// --- TListeNotes ---

void TListeNotes::AjouteNote(int joueur, int note, int filtre)
{
    // Items is kept in ascending player id order, so this finds either the player's entry or the
    // position a new entry needs to keep that order. Trie replaces that order, so all notes should
    // be added before sorting.
    auto it = std::find_if(Items.begin(), Items.end(), [joueur](const auto& n) { return n->Joueur >= joueur; });
    if (it != Items.end() && (*it)->Joueur == joueur) {
        ++(*it)->Nombre;
        (*it)->Somme += note;
        return;
    }
    // The filter applies only when an entry is created: 0 keeps only players whose GetPoste is 0,
    // 1 keeps only the others, and any other value keeps all. An unknown player gets no entry.
    const TJoueur* j = ChercheJoueur(Saison, joueur, 65535);
    if (!j)
        return;
    if ((filtre == 0 && j->GetPoste() != 0) || (filtre == 1 && j->GetPoste() == 0))
        return;
    auto entree = std::make_unique<TNoteJoueur>();
    entree->Joueur = joueur;
    entree->Nombre = 1;
    entree->Somme = note;
    // Example: with ids 3, 7 and 9 and a new player 5, it points at 7 and 5 goes before it.
    Items.insert(it, std::move(entree));
}

void TListeNotes::CalculeMoyennes()
{
    for (auto& n : Items)
        n->Moyenne = n->Nombre > 0 ? static_cast<double>(n->Somme) / n->Nombre : 0.0;
}

void TListeNotes::Trie()
{
    // The sort reads Moyenne, so the averages are refreshed first.
    CalculeMoyennes();
    struct Cle {
        std::string Equipe;
        std::string Nom;
    };
    // Team and surname are looked up once per entry, not on each comparison; an unknown player
    // gets empty strings.
    auto cle = [this](const TNoteJoueur& n) {
        if (const TJoueur* j = ChercheJoueur(Saison, n.Joueur, 65535))
            return Cle{Saison->GetNomEquipe(j->GetEquipe()), j->Nom};
        return Cle{};
    };
    std::vector<std::pair<Cle, std::unique_ptr<TNoteJoueur>>> tri;
    for (auto& n : Items)
        tri.emplace_back(cle(*n), std::move(n));
    // Highest average first, then team name, then surname, both compared without accents. The sort
    // is stable, so full ties keep their order.
    std::stable_sort(tri.begin(), tri.end(), [](const auto& a, const auto& b) {
        if (a.second->Moyenne != b.second->Moyenne)
            return a.second->Moyenne > b.second->Moyenne;
        if (const int c = CompareTexteSansAccent(a.first.Equipe, b.first.Equipe); c != 0)
            return c < 0;
        return CompareTexteSansAccent(a.first.Nom, b.first.Nom) < 0;
    });
    // The entries were moved into tri, which leaves null pointers in Items, so Items is cleared
    // before it is refilled in sorted order.
    Items.clear();
    for (auto& [c, n] : tri)
        Items.push_back(std::move(n));
}

std::unique_ptr<TNoteJoueur> TListeNotes::Supprime(int i)
{
    if (i < 0 || i >= Nombre())
        return nullptr;
    std::unique_ptr<TNoteJoueur> n = std::move(Items[i]);
    Items.erase(Items.begin() + i);
    return n;
}

// --- TListeStatTir ---

TStatTir& TListeStatTir::Entree(int joueur, uint16_t equipe)
{
    // Matched by player only; the team argument is used only for the name lookup when a new entry
    // is made.
    for (auto& e : Items)
        if (e->Joueur == joueur)
            return *e;
    auto e = std::make_unique<TStatTir>();
    e->Joueur = joueur;
    if (const TJoueur* j = ChercheJoueur(Saison, joueur, equipe))
        e->NomComplet = j->GetNomComplet();
    // New entries are placed in full-name order, with ties broken by player id, so the list stays
    // sorted as it grows. A player who is not found gets an empty name and goes first.
    auto it = std::find_if(Items.begin(), Items.end(), [&](const auto& x) {
        return x->NomComplet > e->NomComplet || (x->NomComplet == e->NomComplet && x->Joueur > joueur);
    });
    // The returned reference stays owned by the list.
    return **Items.insert(it, std::move(e));
}

void TListeStatTir::Stocke(int joueur, uint16_t equipe, int genre, uint16_t mot)
{
    // Kinds outside 0 to 11 are ignored before any entry is created.
    if (genre < 0 || genre > 11)
        return;
    TStatTir& e = Entree(joueur, equipe);
    // Kinds 0 and 1 fill slots 0 and 1. Kinds 2 to 5 each split the word into high and low byte
    // over two slots, covering slots 2 to 9. Kinds 6 to 11 fill slots 10 to 15. Example: kind 3
    // with word 0x0A05 writes 10 to slot 4 and 5 to slot 5.
    if (genre <= 1) {
        e.Valeurs[genre] = mot;
    } else if (genre <= 5) {
        e.Valeurs[2 * genre - 2] = mot >> 8;
        e.Valeurs[2 * genre - 1] = mot & 0xFF;
    } else {
        e.Valeurs[genre + 4] = mot;
    }
}
