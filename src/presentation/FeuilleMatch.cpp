/*
 * Reads one match of the current championship's current day into numbered tag lists, lets the user
 * edit them, and writes them back as events into that day's goal, card and assist lists.
 * TFeuilleMatch is the shared frame: ChargeMatch empties the sheet, reads the two team ids and
 * scores from the match table and builds one squad list per side. The sheet's AfficheMatch then
 * fills its lists through AjouteLue. Edits such as SetMinute, Depose, RendCarton and
 * DoubleClicEquipe go through Change, which packs a list and calls Edite, and then through Montre.
 * Enregistre rebuilds the events from the rows, and RemplaceEvenements swaps them in only when
 * they differ. State shared by every sheet lives in EtatFeuilles(): the Modifie flag, the current
 * match and the focus. The page's own Quittee flag decides whether leaving still writes. Before
 * switching match or day, PeutQuitterMatch is called first, then Enregistre(true), then
 * MatchCourant changes, then Affiche.
 */
#include "presentation/FeuilleMatch.h"

#include <algorithm>
#include <tuple>

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "model/Championnat.h"
#include "model/ClubStade.h"
#include "model/Joueurs.h"
#include "model/SaisonFoot.h"
#include "model/infocomp.h"

namespace {

// The uint16 value the code reads as "not set", for a team slot, a score or a ground of the match
// table.
constexpr uint16_t Aucun = 65535;
// Ids of translated texts, passed to Traduit or TraduitFmt.
constexpr int TexteInconnu = 84;
constexpr int TexteContreCamp = 225;
constexpr int TexteMinuteHorsChamp = 3142;
constexpr int TexteNoteHorsChamp = 3143;
constexpr int TexteCorrigerPourQuitter = 3500;
constexpr int TexteButGarde = 3501;
constexpr int TexteCartonGarde = 3502;
constexpr int TexteButNonEnregistre = 3503;
constexpr int TexteCartonNonEnregistre = 3504;
constexpr int TexteNoteGardee = 3505;
constexpr int TexteAucuneNoteGardee = 3506;
constexpr int TexteButSansJoueur = 3620;
constexpr int TexteCartonSansJoueur = 3621;
constexpr int TexteCorrigerPourQuitterPlusieurs = 3622;
constexpr int TexteScoreDAbord = 3810;
constexpr int TexteArbitreDAbord = 4040;
// What an empty row shows and what a row left without a player shows again.
const char* const MinuteVide = "0";

// Goal kind of an event (1 penalty, 2 free kick, 4 own goal) to the tag's flag.
uint32_t DrapeauGenre(int genre)
{
    // Any other kind, 0 and the placeholder kind 3 included, gives no flag.
    switch (genre) {
    case 1:
        return GenreCarton::Penalty;
    case 2:
        return GenreCarton::CoupFranc;
    case 4:
        return GenreCarton::ContreCamp;
    default:
        return 0;
    }
}

using TGardeEvt = std::function<bool(const TDonneesEvt&)>;

// Puts `nouveaux` in place of the events of the day list that `duMatch`
// picks. When the list holds the same ones already, in whatever order, it is
// left as it is, order included: false, so that a commit that changes nothing
// marks nothing.
bool RemplaceEvenements(TListeDonnees* liste, const TGardeEvt& duMatch, const std::vector<TDonneesEvt>& nouveaux)
{
    // With no championship, or no assist list outside football, there is nothing to replace and
    // nothing counts as changed.
    if (!liste)
        return false;
    // The event word is part of the key, so a row whose minute or goal kind changed counts as
    // different even with the same player and team.
    const auto cle = [](const TDonneesEvt& x) { return std::tuple(x.GetJoueur(), x.GetEquipe(), x.GetMot()); };
    std::vector<std::tuple<int, uint16_t, uint16_t>> avant, apres;
    for (int i = 0; i < liste->Nombre(); ++i)
        if (duMatch(*liste->Get(i)))
            avant.push_back(cle(*liste->Get(i)));
    for (const TDonneesEvt& x : nouveaux)
        apres.push_back(cle(x));
    // Both sides are sorted, so duplicates are compared as multisets: two identical goals of one
    // player are not taken for one.
    std::ranges::sort(avant);
    std::ranges::sort(apres);
    if (avant == apres)
        return false;
    // Removal runs from the end, so removing an item does not shift the ones still to be tested.
    for (int i = liste->Nombre() - 1; i >= 0; --i)
        if (duMatch(*liste->Get(i)))
            liste->Retire(i);
    // The new events are appended, so other matches' events keep their relative order and this
    // match's come last.
    for (const TDonneesEvt& x : nouveaux)
        liste->Ajoute(std::make_unique<TDonneesEvt>(x));
    return true;
}

// A minute typed on a row without a player, waiting for one.
bool MinuteEnAttente(const TEtatCarton& t)
{
    // A blank or "0" minute is not waiting, but an out-of-range text is, because LitEntierBorne
    // gives −1 for it and −1 is not 0.
    return t.Vide() && t.Joueur == 0 && t.AvecMinute && LitEntierBorne(t.Minute, MinuteMax) != 0;
}

// A tag's text: the player's name and the label of the goal kind.
std::string TexteCarton(const std::string& nom, int genre)
{
    // An empty name gives an empty text even with a kind, and a kind with no label leaves the bare
    // name.
    const std::string libelle = LibelleGenre(genre);
    return nom.empty() || libelle.empty() ? nom : nom + " " + libelle;
}

// The rating the season keeps while the one typed is refused.
std::string TexteNoteGarde(int note)
{
    // A kept rating of 0 means none is stored, and says so.
    return note != 0 ? TraduitFmt(TexteNoteGardee, {note}) : Traduit(TexteAucuneNoteGardee);
}

} // namespace

// The function-local static is created on first use and is the one state every sheet reads and
// writes.
TEtatFeuilles& EtatFeuilles()
{
    static TEtatFeuilles etat;
    return etat;
}

// After trimming, only pure digits count: "  42 " gives 42, while "-3", "4 2" or text that
// EssaieStrToInt cannot convert give 0.
int LitEntierSaisi(const std::string& texte)
{
    const std::string t = Trim(texte);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    int valeur = 0;
    return EssaieStrToInt(t, valeur) ? valeur : 0;
}

// Returns 0 for blank or non-digit text and −1 for a number above maximum, so callers treat any
// value >= 0 as accepted.
int LitEntierBorne(const std::string& texte, int maximum)
{
    const std::string t = Trim(texte);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    // debut is where the significant digits start; for "000" the search finds none and debut
    // becomes the length, so no digits count.
    const std::size_t debut = std::min(t.find_first_not_of('0'), t.size());
    int valeur = 0;
    // At most nine significant digits are allowed, so the conversion cannot overflow an int;
    // leading zeros don't count. With maximum 10, "0000000000012" gives 12, while "11" gives −1.
    if (t.size() - debut > 9 || !EssaieStrToInt(t, valeur) || valeur > maximum)
        return -1;
    return valeur;
}

int LitMinuteBut(const std::string& texte)
{
    // The minute has seven bits of the event word: a larger one would reach
    // the flags, and no other minute may stand for it.
    return LitEntierBorne(texte, MinuteMax);
}

// The message shows the trimmed text and the bound that refused it.
std::string TexteMinuteRefusee(const std::string& texte, int maximum)
{
    return TraduitFmt(TexteMinuteHorsChamp, {Trim(texte), maximum});
}

std::string TexteNoteRefusee(const std::string& texte)
{
    return TraduitFmt(TexteNoteHorsChamp, {Trim(texte), NoteMax});
}

// ---------------------------------------------------------------- tags

TEtatCarton& TListeCartons::Ajoute(int genre, const std::string& minute, const TJoueur* joueur)
{
    // The new row's number is 1-based and goes into the high half of the tag.
    TEtatCarton c;
    const int ligne = Nombre() + 1;
    if (joueur) {
        c.Texte = TexteCarton(joueur->Nom, genre);
        c.Joueur = static_cast<uint16_t>(joueur->Numero);
    }
    uint32_t drapeaux = 0;
    if (genre != 0) {
        c.MenuGenre = true;
        drapeaux = DrapeauGenre(genre);
    }
    // Tag layout: row number shifted by 16, kind flags, and the column in the low byte (Depose
    // reads it as Tag & 0xFF). For example, a third row in column 2 with no kind gives (3 << 16) +
    // 2 = 196610.
    c.Tag = (static_cast<uint32_t>(ligne) << 16) + drapeaux + static_cast<uint32_t>(Colonne);
    c.AvecMinute = AvecMinute;
    // Lists without a minute column, such as the assist lists, keep no minute text at all.
    if (AvecMinute)
        c.Minute = minute;
    Lignes.push_back(std::move(c));
    return Lignes.back();
}

void TListeCartons::Tasse()
{
    // Lists that do not grow, the goal lists sized by the score, keep every row in place, empty
    // ones included.
    if (!AutoGrow)
        return;
    // A minute waiting on the empty row stays there for its player.
    std::string attente = MinuteVide;
    // When several rows wait, the last one found gives the minute carried over.
    for (const TEtatCarton& c : Lignes)
        if (MinuteEnAttente(c))
            attente = c.Minute;
    // The waiting row is removed too; its minute survives in attente.
    std::erase_if(Lignes, [](const TEtatCarton& c) { return c.Vide(); });
    for (int i = 0; i < Nombre(); ++i)
        Lignes[i].Tag = static_cast<uint32_t>(Colonne) + (static_cast<uint32_t>(i + 1) << 16);
    // The list ends with a fresh empty entry row holding the waiting minute, or "0".
    Ajoute(0, attente, nullptr);
}

// ---------------------------------------------------------------- frame

TFeuilleMatch::TFeuilleMatch(TSaison* saison) : Saison(saison) {}

TFeuilleMatch::~TFeuilleMatch() = default;

TDonneesChampionnat* TFeuilleMatch::GetChampionnat() const
{
    // Without a season, every accessor below yields null, 0 or an empty text.
    return Saison ? Saison->GetChampCourant() : nullptr;
}

int TFeuilleMatch::GetJournee() const
{
    const TDonneesChampionnat* c = GetChampionnat();
    return c ? c->NbJournee : 0;
}

void TFeuilleMatch::Modifie()
{
    if (OnModification)
        OnModification();
}

// lignes marks the rows as needing a write; Quittee is cleared so that leaving writes again;
// OnModification fires only when ecrite says the season will take the edit.
void TFeuilleMatch::Edite(bool ecrite, bool lignes)
{
    if (lignes)
        EtatFeuilles().Modifie = true;
    Quittee = false;
    if (ecrite)
        Modifie();
}

void TFeuilleMatch::Montre()
{
    if (SurAffichage)
        SurAffichage();
}

std::string TFeuilleMatch::Nom(uint16_t id) const
{
    return Saison ? Saison->GetNomEquipe(id) : std::string();
}

// Both event lists are those of the championship's current day; the match's own events are picked
// out later by filters in Enregistre.
TListeDonnees* TFeuilleMatch::ListeButs() const
{
    const TDonneesChampionnat* c = GetChampionnat();
    return c ? c->GetButeursJournee(c->NbJournee) : nullptr;
}

TListeDonnees* TFeuilleMatch::ListeCartons() const
{
    const TDonneesChampionnat* c = GetChampionnat();
    return c ? c->GetCartonsJournee(c->NbJournee) : nullptr;
}

void TFeuilleMatch::ValideSaisieEnCours()
{
    // Everything is written but a refused value, for which the season keeps
    // what it held.
    Enregistre(false);
    // The refused value stays on the sheet for its correction: shown again,
    // the page must not be read back from the season, which lacks it.
    if (!SaisieRefusee().empty())
        return;
    // The season holds everything the sheet shows. Until the next edit
    // (Edite) there is nothing to write: left for another page and kept
    // hidden for back and forward, a later destruction must not write these
    // rows over what other pages changed since, and shown again it reads
    // the match back. Saved or printed with the page still shown, the next
    // edit makes it the page's to write again.
    Quittee = true;
}

// Leaving writes with the squad lists released, unless a commit already left the season holding
// everything.
void TFeuilleMatch::Quitte()
{
    if (!Quittee)
        Enregistre(true);
    Quittee = true;
}

// Only a page that was left is read back; a page still being edited keeps its rows.
void TFeuilleMatch::Rafraichit()
{
    if (!Quittee)
        return;
    Quittee = false;
    Affiche();
}

// MatchCourant is passed by reference, so the call may move it. The match counts as found only
// when the returned count does not exceed the day's number of matches.
bool TFeuilleMatch::AjusteMatchCourant()
{
    const TDonneesChampionnat* c = GetChampionnat();
    if (!c)
        return false;
    int& match = EtatFeuilles().MatchCourant;
    const int essais = ProchainMatchValide(*c, match);
    return essais <= c->GetNbMatchJournee(c->NbJournee);
}

void TFeuilleMatch::LibereListes()
{
    ListeDomicile.reset();
    ListeExterieur.reset();
}

// Releases the squads if asked, then returns the championship only while a match is shown; a null
// result stops both Enregistre overrides.
TDonneesChampionnat* TFeuilleMatch::DebutEnregistre(bool libereListes)
{
    if (libereListes)
        LibereListes();
    return MatchAffiche() ? GetChampionnat() : nullptr;
}

void TFeuilleMatch::Vide()
{
    Match = 0;
    IdDomicile = IdExterieur = 0;
    NomDomicile.clear();
    NomExterieur.clear();
    ScoreDomicile.clear();
    ScoreExterieur.clear();
    // Scores reset to Aucun, so RefuseSansScore refuses events until a match with scores is
    // loaded.
    ScoreBrut[0] = ScoreBrut[1] = Aucun;
    LibereListes();
    for (TListeCartons& l : Listes)
        l.Lignes.clear();
}

bool TFeuilleMatch::ChargeMatch()
{
    Vide();
    Quittee = false;
    TDonneesChampionnat* c = GetChampionnat();
    if (!c)
        return false;
    // Day 0 is turned into day 1 in the championship itself before anything is read.
    if (c->NbJournee == 0)
        c->NbJournee = 1;
    if (!AjusteMatchCourant())
        return false;
    const int m = EtatFeuilles().MatchCourant;
    const int jour = c->NbJournee;
    Match = m;
    // Each match takes four values of the day: home id at 4m−3, home score at 4m−2, away id at
    // 4m−1, away score at 4m. Match 2, for example, reads slots 5 to 8.
    IdDomicile = c->GetValeurMatch(jour, 4 * m - 3);
    IdExterieur = c->GetValeurMatch(jour, 4 * m - 1);
    ScoreBrut[0] = c->GetValeurMatch(jour, 4 * m - 2);
    ScoreBrut[1] = c->GetValeurMatch(jour, 4 * m);
    NomDomicile = Nom(IdDomicile);
    NomExterieur = Nom(IdExterieur);
    // A missing score shows as an empty field, not as 0.
    ScoreDomicile = ScoreBrut[0] != Aucun ? std::to_string(ScoreBrut[0]) : std::string();
    ScoreExterieur = ScoreBrut[1] != Aucun ? std::to_string(ScoreBrut[1]) : std::string();
    // Side 1 fills ListeDomicile and side 2 ListeExterieur; a team the registry has no list for
    // gets an empty squad.
    for (int cote = 1; cote <= 2; ++cote) {
        const uint16_t id = GetIdEquipe(cote);
        auto liste = std::make_unique<TListeJoueur>(id, &Saison->Joueurs());
        if (const std::vector<TJoueur*>* joueurs = Saison->Joueurs().GetListeEquipe(id))
            for (const TJoueur* j : *joueurs)
                liste->Ajoute(std::make_unique<TChoixJoueur>(j, 0), false);
        (cote == 1 ? ListeDomicile : ListeExterieur) = std::move(liste);
    }
    return true;
}

bool TFeuilleMatch::ChangeMatch(int sens)
{
    const TDonneesChampionnat* c = GetChampionnat();
    if (!c || !MatchAffiche() || !PeutQuitterMatch())
        return false;
    const int jour = c->NbJournee;
    const int nb = c->GetNbMatchJournee(jour);
    int n = EtatFeuilles().MatchCourant;
    // At most nb−1 steps, wrapping at both ends, so the current match itself is never tried. For
    // example, with nb = 5, current 5 and sens +1, matches 1, 2, 3 and 4 are tried in turn.
    for (int pas = 0; pas < nb - 1; ++pas) {
        n += sens < 0 ? -1 : 1;
        if (n < 1)
            n = nb;
        if (n > nb)
            n = 1;
        if (MatchQualifie(jour, n)) {
            // The shown match is written, squads released, before MatchCourant moves.
            Enregistre(true);
            EtatFeuilles().MatchCourant = n;
            Affiche();
            return true;
        }
    }
    return false;
}

// A match qualifies as soon as both team slots are set; its scores may still be missing.
bool TFeuilleMatch::MatchQualifie(int jour, int n) const
{
    const TDonneesChampionnat* c = GetChampionnat();
    return c && c->GetValeurMatch(jour, 4 * n - 3) != Aucun && c->GetValeurMatch(jour, 4 * n - 1) != Aucun;
}

std::vector<std::pair<std::string, int>> TFeuilleMatch::ListeMatchs() const
{
    std::vector<std::pair<std::string, int>> items;
    const TDonneesChampionnat* c = GetChampionnat();
    if (!c)
        return items;
    const int jour = c->NbJournee;
    for (int i = 1; i <= c->GetNbMatchJournee(jour); ++i) {
        const uint16_t d = c->GetValeurMatch(jour, 4 * i - 3);
        const uint16_t e = c->GetValeurMatch(jour, 4 * i - 1);
        if (d != Aucun && e != Aucun)
            items.emplace_back(Capitalise(Nom(d)) + "-" + Capitalise(Nom(e)), i);
    }
    return items;
}

void TFeuilleMatch::ChoisitMatch(int numero)
{
    if (!PeutQuitterMatch())
        return;
    Enregistre(true);
    EtatFeuilles().MatchCourant = numero;
    Affiche();
}

void TFeuilleMatch::ChoisitJournee(int jour)
{
    if (!PeutQuitterMatch())
        return;
    Enregistre(true);
    TDonneesChampionnat* c = GetChampionnat();
    // An out-of-range day, or the same day, leaves day and match as they are; the page is read
    // again in every case.
    if (c && jour >= 1 && jour <= c->GetNbJour() && jour != c->NbJournee) {
        c->NbJournee = static_cast<uint8_t>(jour);
        EtatFeuilles().MatchCourant = 1;
    }
    Affiche();
}

int TFeuilleMatch::IdEquipeAjout(int cote) const
{
    const TDonneesChampionnat* c = GetChampionnat();
    if (!c || !MatchAffiche())
        return -1;
    const int m = EtatFeuilles().MatchCourant;
    // Side 2 reads the away slot and any other side the home slot; an empty slot gives −1.
    const uint16_t id = c->GetValeurMatch(c->NbJournee, cote == 2 ? 4 * m - 1 : 4 * m - 3);
    return id == Aucun ? -1 : id;
}

bool TFeuilleMatch::AjouteJoueur(int cote, const TJoueur* joueur)
{
    TListeJoueur* liste = GetEquipe(cote);
    if (!liste || !joueur)
        return false;
    // The card may have merged him into a namesake the squad already lists.
    if (liste->ChercheNumero(joueur->Numero))
        return false;
    liste->Ajoute(std::make_unique<TChoixJoueur>(joueur, 0), false);
    Montre();
    // The card wrote the player into the season.
    Modifie();
    return true;
}

// ---------------------------------------------------------------- tags of the page

TListeCartons* TFeuilleMatch::GetListe(int n)
{
    // Lists are numbered from 1; 0 or a number past the last gives null.
    return n >= 1 && n <= NbListes() ? &Listes[n - 1] : nullptr;
}

const TListeCartons* TFeuilleMatch::GetListe(int n) const
{
    return n >= 1 && n <= NbListes() ? &Listes[n - 1] : nullptr;
}

TEtatCarton* TFeuilleMatch::GetCarton(int liste, int ligne)
{
    TListeCartons* l = GetListe(liste);
    return l ? l->Get(ligne) : nullptr;
}

// The player is looked up among the event team's players; the row keeps the read event in Lu,
// which EvtLigne falls back on while the row's minute is refused.
TEtatCarton& TFeuilleMatch::AjouteLue(int liste, const TDonneesEvt& e, uint16_t equipe, int genre)
{
    const TJoueur* j = ChercheJoueur(Saison, e.GetJoueur(), equipe);
    TEtatCarton& t = Listes[liste - 1].Ajoute(genre, std::to_string(e.GetMinute()), j);
    // A player the registry lacks (an older or imported file) shows as
    // unknown and keeps his id: the row is written back as it was read,
    // until the user takes it off.
    if (!j) {
        t.Texte = TexteCarton(Traduit(TexteInconnu), genre);
        t.Joueur = static_cast<uint16_t>(e.GetJoueur());
    }
    t.Lu = e;
    return t;
}

// Packs the list first, so an emptied row disappears before the edit is recorded.
void TFeuilleMatch::Change(int liste)
{
    if (TListeCartons* l = GetListe(liste))
        l->Tasse();
    Edite();
}

// A source list of 0 means a player dragged from the squad of side source.Cote; otherwise the
// source is a tag at source.Liste and source.Ligne. A tag dropped on itself is refused.
bool TFeuilleMatch::AccepteDepot(int liste, int ligne, const TSourceGlisse& source) const
{
    const TListeCartons* cible = GetListe(liste);
    if (!cible || !cible->Get(ligne) || !MatchAffiche())
        return false;
    const TEtatCarton* carton = nullptr;
    int colonne = source.Cote;
    if (source.Liste != 0) {
        const TListeCartons* l = GetListe(source.Liste);
        carton = l ? l->Get(source.Ligne) : nullptr;
        if (!carton || (source.Liste == liste && source.Ligne == ligne))
            return false;
        colonne = carton->Colonne();
    }
    // The target row's column can differ from its list's when it holds an own goal, whose column
    // was swapped.
    if (colonne != cible->Get(ligne)->Colonne()) {
        // Only a goal list takes the other side's player: an own goal.
        if (!cible->ListeBut || colonne == cible->Colonne)
            return false;
    }
    // Empty tags and own-goal tags cannot be dragged to another row.
    if (carton && (carton->Vide() || carton->EstContreCamp()))
        return false;
    return true;
}

bool TFeuilleMatch::RefuseSansScore() const
{
    // Passes silently once both scores are set; otherwise it shows the message and refuses.
    if (!MatchAffiche() || (ScoreBrut[0] != Aucun && ScoreBrut[1] != Aucun))
        return false;
    MessageUtil(Traduit(TexteScoreDAbord), BoutonsMessage::Ok);
    return true;
}

bool TFeuilleMatch::Depose(int liste, int ligne, const TSourceGlisse& source)
{
    if (!AccepteDepot(liste, ligne, source))
        return false;
    // A player brought from a squad makes an event: the match needs its score.
    if (source.Liste == 0 && RefuseSansScore())
        return false;
    // AccepteDepot already checked that this row exists.
    TEtatCarton& cible = *GetCarton(liste, ligne);
    if (source.Liste != 0) {
        // Two tags swap their players; the source's list packs first.
        TEtatCarton& autre = *GetCarton(source.Liste, source.Ligne);
        // Only player and text move; each row keeps its minute and its read event.
        std::swap(cible.Texte, autre.Texte);
        std::swap(cible.Joueur, autre.Joueur);
        // The target loses its kind flags, since the kind belonged to the other player's event.
        cible.Tag &= GenreCarton::SansGenre;
        // A row whose player went elsewhere shows what the save writes: no minute.
        if (autre.Vide() && autre.AvecMinute)
            autre.Minute = MinuteVide;
        // When both tags sit in the same list, that list is packed only once.
        Change(source.Liste);
        if (source.Liste != liste)
            Change(liste);
    } else {
        cible.Texte = source.Nom;
        cible.Joueur = source.Joueur;
        const TListeCartons* l = GetListe(liste);
        // A player from the other side's squad, with an id below 65533, dropped on this list makes
        // an own goal.
        if (source.Cote != l->Colonne && source.Joueur < 65533) {
            const TJoueur* j = ChercheJoueur(Saison, source.Joueur, 65535);
            cible.Texte = (j ? j->Nom : source.Nom) + "(" + Traduit(TexteContreCamp) + ")";
            const uint32_t colonne = cible.Tag & 0xFF;
            // The kind flags and the low byte are cleared, the own-goal flag is set, and 3 −
            // colonne swaps the column: 1 becomes 2 and 2 becomes 1.
            cible.Tag = ((cible.Tag & GenreCarton::SansGenre) & ~0xFFu) | GenreCarton::ContreCamp | (3u - colonne);
        } else {
            cible.Tag &= GenreCarton::SansGenre;
        }
        Change(liste);
    }
    Montre();
    return true;
}

bool TFeuilleMatch::AccepteRetour(int cote, int liste, int ligne) const
{
    const TListeCartons* l = GetListe(liste);
    const TEtatCarton* c = l ? l->Get(ligne) : nullptr;
    // A tag returns only to the squad of its own list's side, and only when it holds a player.
    return c && !c->Vide() && l->Colonne == cote;
}

bool TFeuilleMatch::RendCarton(int cote, int liste, int ligne)
{
    if (!AccepteRetour(cote, liste, ligne))
        return false;
    TListeCartons& l = *GetListe(liste);
    // AccepteRetour has checked this index through Get.
    TEtatCarton& c = l.Lignes[ligne];
    c.Texte.clear();
    c.Joueur = 0;
    // The emptied row writes nothing: it shows no minute, as an empty row.
    if (c.AvecMinute)
        c.Minute = MinuteVide;
    // An own goal's tag belongs to its list's side again.
    c.Tag = ((c.Tag & ~GenreCarton::ContreCamp) & ~0xFFu) | static_cast<uint32_t>(l.Colonne);
    Change(liste);
    Montre();
    return true;
}

bool TFeuilleMatch::SetMinute(int liste, int ligne, const std::string& texte)
{
    TEtatCarton* c = GetCarton(liste, ligne);
    // Retyping the same text changes nothing and is accepted.
    if (!c || c->Minute == texte)
        return true;
    c->Minute = texte;
    const std::string refus = RefusLigne(liste, ligne);
    // The edit counts as a write only when the row's minute is one the season takes.
    Edite(refus.empty());
    // A minute within range on a row without a player waits for the player:
    // no message at each digit.
    if (c->Vide() && LitMinuteBut(texte) >= 0)
        return true;
    return Admise(c->Vide() ? TexteMinuteRefusee(texte) : refus);
}

// Shows a non-empty refusal in a message and reports it as refused.
bool TFeuilleMatch::Admise(const std::string& refus)
{
    if (refus.empty())
        return true;
    MessageUtil(refus, BoutonsMessage::Ok);
    return false;
}

std::string TFeuilleMatch::RefusLigne(int liste, int ligne) const
{
    const TListeCartons* l = GetListe(liste);
    const TEtatCarton* t = l ? l->Get(ligne) : nullptr;
    // A list without minutes, or a missing row, never refuses.
    if (!t || !t->AvecMinute)
        return {};
    // An empty row writes nothing: a minute typed on it waits for its player
    // (the row the page builds shows 0, which is no minute).
    if (t->Vide())
        return !MinuteEnAttente(*t)
                   ? std::string()
                   : TraduitFmt(l->ListeBut ? TexteButSansJoueur : TexteCartonSansJoueur, {Trim(t->Minute)});
    if (LitMinuteBut(t->Minute) >= 0)
        return {};
    const std::string refus = TexteMinuteRefusee(t->Minute);
    // A row never read from or written to the season is not saved at all; otherwise the message
    // names the player and minute the season keeps, taken from Lu.
    if (!t->Lu)
        return refus + " " + Traduit(l->ListeBut ? TexteButNonEnregistre : TexteCartonNonEnregistre);
    const TJoueur* j = ChercheJoueur(Saison, t->Lu->GetJoueur(), Aucun);
    return refus + " " +
           TraduitFmt(l->ListeBut ? TexteButGarde : TexteCartonGarde, {j ? j->Nom : t->Texte, t->Lu->GetMinute()});
}

// Collects the refusals list by list, row by row, in display order.
std::vector<std::string> TFeuilleMatch::Refus() const
{
    std::vector<std::string> refus;
    for (int n = 1; n <= NbListes(); ++n)
        for (int i = 0; i < GetListe(n)->Nombre(); ++i)
            if (std::string r = RefusLigne(n, i); !r.empty())
                refus.push_back(std::move(r));
    return refus;
}

std::string TFeuilleMatch::SaisieRefusee() const
{
    return NommeRefus(Refus());
}

// Shows the refusals, worded for one or for several, and blocks leaving until they are corrected.
bool TFeuilleMatch::PeutQuitterMatch()
{
    const std::string refus = SaisieRefusee();
    if (refus.empty())
        return true;
    MessageUtil(ConclutRefus(refus, TexteCorrigerPourQuitter, TexteCorrigerPourQuitterPlusieurs), BoutonsMessage::Ok);
    return false;
}

// ---------------------------------------------------------------- scorers and cards

TFeuilleButeurs::TFeuilleButeurs(TSaison* saison) : TFeuilleMatch(saison)
{
    // Six lists: odd numbers are the home side (column 1), even numbers the away side. Lists 1–2
    // are goals with a fixed number of rows; lists 3–6 are cards and grow.
    for (int n = 1; n <= 6; ++n) {
        TListeCartons l;
        l.Numero = n;
        l.Colonne = n % 2 == 1 ? 1 : 2;
        l.ListeBut = n <= 2;
        l.Look = n <= 2 ? 0 : n <= 4 ? 1 : 2;
        l.AutoGrow = n > 2;
        Listes.push_back(std::move(l));
    }
}

void TFeuilleButeurs::AfficheMatch()
{
    // The sheet state is reset first, so a failed load shows an empty sheet with no pending write.
    EtatFeuilles().Modifie = false;
    EtatFeuilles().FocusListe = 0;
    Arbitres.clear();
    Stades.clear();
    ArbitreChoisi = StadeChoisi = -1;
    NoteArbitre.clear();
    NoteMatch.clear();
    Affluence = "0";
    if (!ChargeMatch()) {
        Montre();
        return;
    }
    const TDonneesChampionnat* c = GetChampionnat();
    const int jour = c->NbJournee;
    // A negative stored attendance shows as 0.
    Affluence = std::to_string(std::max(0, c->GetAffluence(jour, Match)));
    RemplitArbitresStades();
    ChargeButs();
    ChargeCartons();
    Montre();
}

void TFeuilleButeurs::RemplitArbitresStades()
{
    const TDonneesChampionnat* c = GetChampionnat();
    const int jour = c->NbJournee;
    // The shown index is found while the list is built, so it matches the referee's position in
    // Arbitres.
    const int arbitre = c->GetArbitrePrincipal(jour, Match);
    const TPersonnels& arbitres = Saison->Arbitres();
    for (int i = 0; i < arbitres.Nombre(); ++i)
        if (const TPersonnel* p = arbitres.Get(i)) {
            if (p->Numero == arbitre)
                ArbitreChoisi = static_cast<int>(Arbitres.size());
            Arbitres.emplace_back(p->GetLibelle(&Saison->Pays()), p->Numero);
        }
    // A stored rating of 0 leaves the field empty.
    if (const uint8_t note = c->GetNoteArbitrePrincipal(jour, Match))
        NoteArbitre = std::to_string(note);
    if (const uint8_t note = c->GetNoteMatch(jour, Match))
        NoteMatch = std::to_string(note);

    int stade = c->GetStadeMatch(jour, Match);
    if (stade == Aucun && !(c->GetOption(11) & 2)) {
        // Unless grounds are neutral, the home club's ground is proposed and
        // written at the next save.
        const TRensClub* club = Saison->RensClubs().ChercheEquipe(IdDomicile);
        if (const TStade* s = club ? club->GetStade(&Saison->Stades()) : nullptr) {
            stade = s->Code;
            EtatFeuilles().Modifie = true;
        }
    }
    const TStades& stades = Saison->Stades();
    for (int i = 0; i < stades.Nombre(); ++i)
        if (const TStade* s = stades.Get(i)) {
            if (s->Code == stade)
                StadeChoisi = static_cast<int>(Stades.size());
            // Each ground is listed as "Ground (Town)" with its code.
            Stades.emplace_back(s->NomStade + " (" + s->Ville + ")", s->Code);
        }
}

void TFeuilleButeurs::ChargeButs()
{
    const TListeDonnees* buts = ListeButs();
    if (!buts)
        return;
    const std::vector<TListeResultat> vues = buts->ResultatsEquipeParType(IdDomicile, IdExterieur, false, false);
    for (int cote = 0; cote < 2; ++cote) {
        const uint16_t score = ScoreBrut[cote];
        if (score == Aucun)
            continue;
        // More events than goals: the excess goes at the next write.
        if (vues[cote].Nombre() > score)
            EtatFeuilles().Modifie = true;
        const uint16_t equipe = GetIdEquipe(cote + 1);
        const uint16_t adverse = GetIdEquipe(2 - cote);
        // One row for each goal of the score, capped at 255. A goal without an event gets a
        // placeholder row of kind 3 with minute "0" and no player, which offers the kind menu. An
        // own goal's scorer is looked up among the opponents.
        for (int i = 0; i < score && i < 255; ++i) {
            if (const TDonneesEvt* e = vues[cote].Get(i))
                AjouteLue(cote + 1, *e, (e->GetMot() & Evt::ContreCamp) ? adverse : equipe, e->GetGenre());
            else
                Listes[cote].Ajoute(3, "0", nullptr);
        }
    }
}

void TFeuilleButeurs::ChargeCartons()
{
    if (const TListeDonnees* cartons = ListeCartons()) {
        const std::vector<TListeResultat> vues = cartons->ResultatsEquipeParType(IdDomicile, IdExterieur, true, false);
        // Views 0-1 yellow cards, 2-3 red ones; lists 3-4 and 5-6.
        for (int v = 0; v < 4; ++v) {
            // Each card list's team follows its column, so views 0–3 map to lists 3–6 side by
            // side.
            const uint16_t equipe = GetIdEquipe(Listes[2 + v].Colonne);
            for (int i = 0; i < vues[v].Nombre(); ++i)
                AjouteLue(3 + v, *vues[v].Get(i), equipe);
        }
    }
    // Every card list ends with an empty entry row; the goal lists get none, since their size is
    // the score.
    for (int n = 3; n <= 6; ++n)
        Listes[n - 1].Ajoute(0, "0", nullptr);
}

std::optional<TDonneesEvt> TFeuilleButeurs::EvtLigne(const TListeCartons& l, const TEtatCarton& t) const
{
    // A row without a player writes no event.
    if (t.Vide())
        return std::nullopt;
    const int minute = LitMinuteBut(t.Minute);
    // A refused minute leaves the season as it was for this row: the event
    // it was read from, or none for a row filled on the sheet.
    if (minute < 0)
        return t.Lu;
    // The minute takes the low bits of the word. Rows of lists 5 and 6 always carry the
    // Evt::ContreCamp bit; on other rows the kind bits follow the tag, penalty first.
    uint16_t mot = static_cast<uint16_t>(minute);
    if (l.Numero >= 5)
        mot |= Evt::ContreCamp;
    if (t.Tag & GenreCarton::Penalty)
        mot |= Evt::Penalty;
    else if (t.Tag & GenreCarton::CoupFranc)
        mot |= Evt::CoupFranc;
    else if (t.Tag & GenreCarton::ContreCamp)
        mot |= Evt::ContreCamp;
    // The team comes from the list's column, not from the tag's, so an own goal is filed under the
    // list's side.
    return TDonneesEvt(t.Joueur, l.Colonne == 1 ? IdDomicile : IdExterieur, mot);
}

void TFeuilleButeurs::Enregistre(bool libereListes)
{
    // Nothing is written while no match is shown or while nothing was edited since the last write.
    TDonneesChampionnat* c = DebutEnregistre(libereListes);
    if (!c || !EtatFeuilles().Modifie)
        return;
    const int jour = c->NbJournee;
    const uint16_t d = IdDomicile, e = IdExterieur;
    std::vector<TDonneesEvt> buts, cartons;
    for (TListeCartons& l : Listes)
        for (TEtatCarton& t : l.Lignes) {
            // Written, the event is what the season holds for the row: a
            // minute refused later keeps it.
            t.Lu = EvtLigne(l, t);
            if (t.Lu)
                (l.Numero <= 2 ? buts : cartons).push_back(*t.Lu);
        }
    // Missed penalties belong to the assists page: they stay.
    bool change = RemplaceEvenements(
        ListeButs(),
        [d, e](const TDonneesEvt& x) {
            // Only this match's goals are replaced; missed penalties are filtered out so the
            // assists page keeps them.
            return (x.GetEquipe() == d || x.GetEquipe() == e) && !(x.GetMot() & Evt::PenaltyManque);
        },
        buts);
    change |= RemplaceEvenements(
        ListeCartons(), [d, e](const TDonneesEvt& x) { return x.GetEquipe() == d || x.GetEquipe() == e; }, cartons);

    // The five match values are snapshot before and after writing, so a change to them fires
    // Modifie even when the events are unchanged.
    const auto valeurs = [c, jour, m = Match] {
        return std::tuple(c->GetAffluence(jour, m), c->GetNoteMatch(jour, m), c->GetArbitrePrincipal(jour, m),
                          c->GetNoteArbitrePrincipal(jour, m), c->GetStadeMatch(jour, m));
    };
    const auto avant = valeurs();
    // An attendance never entered is shown as 0: left untouched, it stays so.
    if (const int affluence = LitEntierSaisi(Affluence); affluence != std::max(0, c->GetAffluence(jour, Match)))
        c->SetAffluence(jour, Match, affluence);
    // A refused rating (−1) keeps the stored one; a blank field writes 0.
    if (const int note = LitEntierBorne(NoteMatch, NoteMax); note >= 0)
        c->SetNoteMatch(jour, Match, static_cast<uint8_t>(note));
    // With no referee shown, the referee is cleared to −1 and the rating to 0.
    if (ArbitreAffiche()) {
        c->SetArbitrePrincipal(jour, Match, Arbitres[ArbitreChoisi].second);
        if (const int note = LitEntierBorne(NoteArbitre, NoteMax); note >= 0)
            c->SetNoteArbitrePrincipal(jour, Match, static_cast<uint8_t>(note));
    } else {
        c->SetArbitrePrincipal(jour, Match, -1);
        c->SetNoteArbitrePrincipal(jour, Match, 0);
    }
    // An index outside the ground list writes no ground (Aucun).
    if (StadeChoisi >= 0 && StadeChoisi < static_cast<int>(Stades.size()))
        c->SetStadeMatch(jour, Match, static_cast<uint16_t>(Stades[StadeChoisi].second));
    else
        c->SetStadeMatch(jour, Match, Aucun);
    change |= valeurs() != avant;
    // The season holds the rows now, a refused value excepted, for which it
    // keeps what it held: until the user changes something again, a commit
    // has nothing to write.
    EtatFeuilles().Modifie = false;
    if (change)
        Modifie();
}

bool TFeuilleButeurs::DoubleClicEquipe(int cote, uint16_t joueur, const std::string& nom)
{
    if (!MatchAffiche() || (cote != 1 && cote != 2) || RefuseSansScore())
        return false;
    // Tries the side's goal list, then its two card lists. A card list that already holds this
    // player is skipped, while the goal list may take him again. The first empty row found is
    // filled and gets the focus.
    for (int n : {cote, cote + 2, cote + 4}) {
        TListeCartons& l = Listes[n - 1];
        if (n > 2 && std::any_of(l.Lignes.begin(), l.Lignes.end(),
                                 [joueur](const TEtatCarton& t) { return !t.Vide() && t.Joueur == joueur; }))
            continue;
        for (int i = 0; i < l.Nombre(); ++i) {
            if (!l.Lignes[i].Vide())
                continue;
            l.Lignes[i].Texte = nom;
            l.Lignes[i].Joueur = joueur;
            Change(n);
            EtatFeuilles().FocusListe = n;
            EtatFeuilles().FocusLigne = i;
            Montre();
            return true;
        }
    }
    return false;
}

int TFeuilleButeurs::GenreCoche(int liste, int ligne) const
{
    const TListeCartons* l = GetListe(liste);
    const TEtatCarton* t = l ? l->Get(ligne) : nullptr;
    if (!t)
        return 0;
    // 1 for a penalty and 2 for a free kick; an own goal or no kind gives 0.
    return (t->Tag & GenreCarton::Penalty) ? 1 : (t->Tag & GenreCarton::CoupFranc) ? 2 : 0;
}

void TFeuilleButeurs::ChoisitGenre(int liste, int ligne, int genre)
{
    TEtatCarton* t = GetCarton(liste, ligne);
    if (!t || !t->MenuGenre)
        return;
    // A new kind replaces the old one; any genre other than 1 or 2 leaves none.
    t->Tag &= GenreCarton::SansGenre;
    if (genre == 1)
        t->Tag |= GenreCarton::Penalty;
    else if (genre == 2)
        t->Tag |= GenreCarton::CoupFranc;
    // An empty row stays empty: its id 0 names no player.
    if (!t->Vide()) {
        const TJoueur* j = ChercheJoueur(Saison, t->Joueur, 65535);
        // The label is rebuilt from the registry name, or from the unknown-player text when the id
        // is not found.
        t->Texte = TexteCarton(j ? j->Nom : Traduit(TexteInconnu), genre == 1 || genre == 2 ? genre : 0);
    }
    // A kind on a row whose minute is refused is not written either.
    Edite(RefusLigne(liste, ligne).empty());
    Montre();
}

void TFeuilleButeurs::ChangeValeur(bool ecrite)
{
    // Edits made while no match is shown are not recorded.
    if (MatchAffiche())
        Edite(ecrite);
}

bool TFeuilleButeurs::SetAffluence(const std::string& texte)
{
    // A positive attendance needs both scores; when they are missing, the field goes back to "0".
    // A blank or 0 value is taken as is.
    if (LitEntierSaisi(texte) > 0 && RefuseSansScore()) {
        Affluence = "0";
        return false;
    }
    Affluence = texte;
    ChangeValeur(true);
    return true;
}

bool TFeuilleButeurs::SetNoteArbitre(const std::string& texte)
{
    NoteArbitre = texte;
    const std::string refus = RefusNoteArbitre();
    ChangeValeur(refus.empty());
    return Admise(refus);
}

bool TFeuilleButeurs::SetNoteMatch(const std::string& texte)
{
    NoteMatch = texte;
    const std::string refus = RefusNoteMatch();
    ChangeValeur(refus.empty());
    return Admise(refus);
}

std::string TFeuilleButeurs::RefusNoteArbitre() const
{
    const TDonneesChampionnat* c = GetChampionnat();
    // A rating is written only with its referee: one typed without him is
    // refused until he is chosen (one the file held is not the user's).
    if (const int note = LitEntierBorne(NoteArbitre, NoteMax); note >= 0)
        return note > 0 && c && MatchAffiche() && !ArbitreAffiche() &&
                       note != c->GetNoteArbitrePrincipal(c->NbJournee, Match)
                   ? Traduit(TexteArbitreDAbord)
                   : std::string();
    const std::string refus = TexteNoteRefusee(NoteArbitre);
    // Without a referee no rating is written at all.
    if (!c || !MatchAffiche() || !ArbitreAffiche())
        return refus;
    // With a referee, the message also tells which rating the season keeps.
    return refus + " " + TexteNoteGarde(c->GetNoteArbitrePrincipal(c->NbJournee, Match));
}

std::string TFeuilleButeurs::RefusNoteMatch() const
{
    if (LitEntierBorne(NoteMatch, NoteMax) >= 0)
        return {};
    const TDonneesChampionnat* c = GetChampionnat();
    const std::string refus = TexteNoteRefusee(NoteMatch);
    return c && MatchAffiche() ? refus + " " + TexteNoteGarde(c->GetNoteMatch(c->NbJournee, Match)) : refus;
}

std::vector<std::string> TFeuilleButeurs::Refus() const
{
    std::vector<std::string> refus = TFeuilleMatch::Refus();
    for (std::string r : {RefusNoteArbitre(), RefusNoteMatch()})
        if (!r.empty())
            refus.push_back(std::move(r));
    return refus;
}

void TFeuilleButeurs::ChoisitArbitre(int index)
{
    // An index outside the list clears the referee.
    ArbitreChoisi = index >= 0 && index < static_cast<int>(Arbitres.size()) ? index : -1;
    ChangeValeur(true);
    const std::string message = AvertissementArbitre();
    if (!message.empty())
        MessageUtil(message, BoutonsMessage::Ok);
}

void TFeuilleButeurs::ChoisitStade(int index)
{
    StadeChoisi = index >= 0 && index < static_cast<int>(Stades.size()) ? index : -1;
    ChangeValeur(true);
    // Changing the ground runs the same referee check and warning.
    const std::string message = AvertissementArbitre();
    if (!message.empty())
        MessageUtil(message, BoutonsMessage::Ok);
}

void TFeuilleButeurs::AjouteArbitre(const TPersonnelStat* arbitre)
{
    if (!arbitre)
        return;
    // A referee already listed is selected rather than added a second time.
    const auto it = std::find_if(Arbitres.begin(), Arbitres.end(),
                                 [arbitre](const auto& a) { return a.second == arbitre->Numero; });
    if (it != Arbitres.end()) {
        ArbitreChoisi = static_cast<int>(it - Arbitres.begin());
    } else {
        ArbitreChoisi = static_cast<int>(Arbitres.size());
        Arbitres.emplace_back(arbitre->GetLibelle(&Saison->Pays()), arbitre->Numero);
    }
    Montre();
    Edite();
}

std::string TFeuilleButeurs::AvertissementArbitre() const
{
    const TDonneesChampionnat* c = GetChampionnat();
    // The checks run only when referee option 0 is 1 and a referee is chosen.
    if (!c || !MatchAffiche() || c->GetOptionArbitre(0) != 1)
        return {};
    if (ArbitreChoisi < 0 || ArbitreChoisi >= static_cast<int>(Arbitres.size()))
        return {};
    const int courant = c->NbJournee;
    TDateMatch date = c->GetDateMatch(courant, Match);
    // A match without its own date falls back on the day's date.
    if (JourDateMatch(date) == 0)
        date = c->GetDateJournee(courant);
    const int arbitre = Arbitres[ArbitreChoisi].second;
    const int matchs = c->GetOptionArbitre(2);
    const int mois = c->GetOptionArbitre(3);
    int jour = courant;
    // Walks back through earlier matches of this referee involving either team; the messages use
    // jour as the day of the match found.
    while (const TInfoComp* m = c->ChercheArbitrePrecedent(arbitre, IdDomicile, IdExterieur, jour)) {
        const uint16_t e0 = m->GetEquipe(0), e1 = m->GetEquipe(1);
        // With option 1 set to 1, a repeat of the same pairing, in either order, is reported
        // first.
        if (c->GetOptionArbitre(1) == 1 &&
            ((e0 == IdDomicile && e1 == IdExterieur) || (e0 == IdExterieur && e1 == IdDomicile)))
            return "Cet arbitre a déjà arbitré ces deux équipes lors d'un match cette saison";
        const bool domicile = e0 == IdDomicile || e1 == IdDomicile;
        const std::string equipe = Nom(domicile ? IdDomicile : IdExterieur);
        // For example, on day 10 with a limit of 3 matches, a previous match on day 8 gives 3 + 8
        // = 11 > 10, so a warning.
        if (matchs + jour > courant)
            return "Cet arbitre a déjà arbitré l'équipe de " + equipe + " il y a moins de " + std::to_string(matchs) +
                   " Matchs (journée " + std::to_string(jour) + ")";
        if (JourDateMatch(date) != 0 && MoisDateMatch(date) != 0) {
            TDateMatch avant = m->GetDate();
            if (JourDateMatch(avant) == 0)
                avant = c->GetDateJournee(jour);
            // Whole months between the two dates: 3 March against 15 January gives 2 months, minus
            // 1 because 3 < 15, so 1.
            int ecart =
                (MoisDateMatch(date) - MoisDateMatch(avant)) + 12 * (AnneeDateMatch(date) - AnneeDateMatch(avant));
            if (JourDateMatch(date) < JourDateMatch(avant))
                --ecart;
            if (ecart < mois)
                return "Cet arbitre a déjà arbitré l'équipe de " + equipe + " il y a moins de " + std::to_string(mois) +
                       " Mois (journée " + std::to_string(jour) + ")";
        }
    }
    return {};
}

// ---------------------------------------------------------------- assists

TFeuillePasseurs::TFeuillePasseurs(TSaison* saison) : TFeuilleMatch(saison)
{
    // Four growing lists without minutes: 1–2 are assists, 3–4 missed penalties; odd numbers are
    // the home side.
    for (int n = 1; n <= 4; ++n) {
        TListeCartons l;
        l.Numero = n;
        l.Colonne = n % 2 == 1 ? 1 : 2;
        l.Look = 1;
        l.AutoGrow = true;
        l.AvecMinute = false;
        Listes.push_back(std::move(l));
    }
}

TListeDonnees* TFeuillePasseurs::ListePasseurs() const
{
    // Only football keeps assists.
    const auto* c = dynamic_cast<const TDonneesChampionnatFootball*>(GetChampionnat());
    return c ? c->GetPasseursJournee(c->NbJournee) : nullptr;
}

void TFeuillePasseurs::AfficheMatch()
{
    EtatFeuilles().Modifie = false;
    Commentaire.clear();
    if (!ChargeMatch()) {
        Montre();
        return;
    }
    if (const TListeDonnees* passes = ListePasseurs()) {
        const std::vector<TListeResultat> vues = passes->ResultatsEquipeParType(IdDomicile, IdExterieur, false, false);
        for (int cote = 0; cote < 2; ++cote)
            for (int i = 0; i < vues[cote].Nombre(); ++i)
                AjouteLue(cote + 1, *vues[cote].Get(i), GetIdEquipe(cote + 1));
    }
    if (const TListeDonnees* buts = ListeButs()) {
        for (int i = 0; i < buts->Nombre(); ++i) {
            const TDonneesEvt* e = buts->Get(i);
            // Only events whose word is exactly PenaltyManque are read here; the scorers' goals
            // stay on the other sheet.
            if (e->GetMot() != Evt::PenaltyManque)
                continue;
            const int cote = e->GetEquipe() == IdDomicile ? 1 : e->GetEquipe() == IdExterieur ? 2 : 0;
            if (cote == 0)
                continue;
            // A missed penalty goes to list 3 or 4, on its team's side.
            AjouteLue(cote + 2, *e, e->GetEquipe());
        }
    }
    // Each list gets its empty entry row, with an empty minute text.
    for (TListeCartons& l : Listes)
        l.Ajoute(0, "", nullptr);
    const TDonneesChampionnat* c = GetChampionnat();
    // ChargeMatch succeeded, so the championship is there.
    Commentaire = c->GetCommentaireMatch(c->NbJournee, IdDomicile, IdExterieur);
    Montre();
}

void TFeuillePasseurs::Enregistre(bool libereListes)
{
    TDonneesChampionnat* c = DebutEnregistre(libereListes);
    if (!c)
        return;
    const int jour = c->NbJournee;
    const uint16_t d = IdDomicile, e = IdExterieur;
    bool change = false;
    // Compared as it is kept, or a comment typed after blanks would be a change at every commit.
    if (c->GetCommentaireMatch(jour, d, e) != TInfoComp::TexteCommentaire(Commentaire)) {
        c->SetCommentaireMatch(jour, d, e, Commentaire);
        change = true;
    }
    // The comment is compared at every commit; the events are rebuilt only after a row was edited.
    if (EtatFeuilles().Modifie) {
        std::vector<TDonneesEvt> passes, manques;
        for (const TListeCartons& l : Listes)
            for (const TEtatCarton& t : l.Lignes)
                if (!t.Vide())
                    (l.Numero <= 2 ? passes : manques)
                        .emplace_back(t.Joueur, l.Colonne == 1 ? d : e, l.Numero <= 2 ? 0 : Evt::PenaltyManque);
        change |= RemplaceEvenements(
            ListePasseurs(), [d, e](const TDonneesEvt& x) { return x.GetEquipe() == d || x.GetEquipe() == e; }, passes);
        change |= RemplaceEvenements(
            ListeButs(),
            [d, e](const TDonneesEvt& x) {
                // Only this match's missed penalties are replaced in the goal list, so the scorers
                // written by the other sheet stay.
                return (x.GetEquipe() == d || x.GetEquipe() == e) && x.GetMot() == Evt::PenaltyManque;
            },
            manques);
        EtatFeuilles().Modifie = false;
    }
    if (change)
        Modifie();
}

bool TFeuillePasseurs::DoubleClicEquipe(int cote, uint16_t joueur, const std::string& nom)
{
    TListeCartons* l = MatchAffiche() ? GetListe(cote) : nullptr;
    if (!l || RefuseSansScore())
        return false;
    // Fills the first empty row of the side's assist list; the list grows, so its entry row is
    // there, and a player may appear more than once.
    for (TEtatCarton& t : l->Lignes)
        if (t.Vide()) {
            t.Texte = nom;
            t.Joueur = joueur;
            Change(cote);
            Montre();
            return true;
        }
    return false;
}
