/*
 * Drives the results page of the season's current championship. It keeps one row per match of the
 * shown day, holding the team names, score, date, qualifier, shoot-out and result kind as the user
 * types them. CreerLignes and AfficherJournee fill the rows from the championship, and the edit
 * methods change only the rows and set Modifiee. EnregistrerJournee writes the rows back by
 * pairing: it reclaims each existing match and drops those no row claims. Changing the day or the
 * date first finishes the entry under way, then saves, then reloads the rows. Engagee keeps an
 * edit that is left after a save from acting again, and the On/Sur hooks tell the view and the cup
 * layer of each change.
 */
#include "presentation/ResultatsJournee.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "base/Horloge.h"
#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "engine/CalculClassement.h"
#include "engine/DecisionCoupe.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"

namespace {

constexpr uint16_t Aucun = TInfoComp::Aucun;
constexpr int TexteEquipeInconnue = 2210;
constexpr int TexteEffacerJournee = 3290;
constexpr int TexteEffacerJourneeEtFeuilles = 3550;
constexpr int TexteScoreIncomplet = 3811;
constexpr int TexteScoreAutreJour = 3814, TexteScoresAutreJour = 3815;
constexpr int TexteScoreCompletion = 3938, TexteScoresCompletion = 3939;
constexpr int TexteDateImpossible = 4020;

// Returns 0 for a start past the end, an empty piece or any non-digit. So "12/03/2024", read at
// 0,2 then 3,2 then 6,4, gives 12, 3 and 2024, while an empty date gives 0, 0 and 0.
int LitNombre(const std::string& texte, size_t debut, size_t longueur)
{
    if (debut >= texte.size())
        return 0;
    const std::string morceau = Trim(texte.substr(debut, longueur));
    if (morceau.empty() || !std::all_of(morceau.begin(), morceau.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    // Digits only: the one failure left is a number too large for an int.
    int valeur = 0;
    return EssaieStrToInt(morceau, valeur) ? valeur : std::numeric_limits<int>::max();
}

using TRecord = std::tuple<uint16_t, uint16_t, uint8_t, uint8_t, uint8_t>;

// Sorted, so two snapshots compare equal whatever order the records are kept in.
std::vector<TRecord> RecordsJour(const TDonneesChampionnat& c, int jour)
{
    std::vector<TRecord> records;
    for (const TPenalite* p : c.GetPenalites().GetJournee(jour))
        records.emplace_back(p->Equipe1, p->Equipe2, p->Valeur1, p->Valeur2, p->Type);
    std::sort(records.begin(), records.end());
    return records;
}

// Comparing two such lists tells whether the same match objects stand in the same order.
std::vector<const TInfoComp*> MatchsJour(const TDonneesChampionnat& c, int jour)
{
    std::vector<const TInfoComp*> matchs;
    if (const TInfoCompJour* j = c.GetJournee(jour))
        for (int i = 0; i < j->NbMatch(); ++i)
            matchs.push_back(j->GetMatch(i));
    return matchs;
}

// Bit 15 of a side's stored score marks the qualified side: 0 for home, 1 for away, 2 for neither.
// Aucun is ruled out first, so an unplayed side never reads as qualified.
int QualifieBrut(const TInfoComp& m)
{
    if (m.GetScore(0) != Aucun && (m.GetScore(0) & 0x8000))
        return 0;
    if (m.GetScore(1) != Aucun && (m.GetScore(1) & 0x8000))
        return 1;
    return 2;
}

// What a match sheet records on the match itself, beside its events and line-ups.
bool DetailSaisi(const TInfoComp& m)
{
    if (m.GetAffluence() > 0 || m.GetStade() != Aucun || m.GetNoteMatch() != 0 || !m.GetComment().empty())
        return true;
    // Referees are numbered 1 to 3; an unset referee is -1, as the writes below store it.
    for (int a = 1; a <= 3; ++a)
        if (m.GetArbitre(a) >= 0 || m.GetNoteArbitreN(a) != 0)
            return true;
    return false;
}

void SupprimeEquipes(const std::vector<TListeDonnees*>& listes, uint16_t id)
{
    for (TListeDonnees* l : listes)
        if (l)
            l->SupprimeEquipes({id});
}

} // namespace

// A sheet counts as filled by the match's own details, by any entry of the day's lists for either
// team, or by a line-up or ratings entered for either team's position. A team outside the
// championship skips that last check.
bool FeuilleRemplie(const TDonneesChampionnat& c, int jour, const TInfoComp& m)
{
    if (DetailSaisi(m))
        return true;
    for (int cote = 0; cote < 2; ++cote) {
        const uint16_t id = m.GetEquipe(cote);
        for (const TListeDonnees* l : c.GetListesJournee(jour))
            for (int i = 0; i < l->Nombre(); ++i)
                if (l->Get(i)->GetEquipe() == id)
                    return true;
        if (const int p = c.IndexEquipe(id); p >= 0 && (c.CompoSaisie(jour, p) || c.NotesSaisies(jour, p)))
            return true;
    }
    return false;
}

// Day, month and year sit at positions 0, 3 and 6, so any separator is accepted. An unreadable
// part gives 0, and callers check the result with DateMatchToDateTime.
TDateMatch LitDateSaisie(const std::string& texte)
{
    return EncodeDateMatch(LitNombre(texte, 0, 2), LitNombre(texte, 3, 2), LitNombre(texte, 6, 4));
}

// A text that is not a number reads as 0, and one too large for an int ends capped at 32766.
int LitScoreSaisi(const std::string& texte)
{
    // A stored score keeps bit 15 for the qualified side, and 32767 with that
    // bit set would read as "not played".
    return std::min(LitNombre(texte, 0, texte.size()), 0x7FFE);
}

void TLigneResultat::SetTirsAuBut(int buts1, int buts2)
{
    // Each side is kept in a byte, the home side in bits 16 to 23 and the away side in the low
    // bits, so 5 and 4 pack to 0x50004. With 0 and 0, Info is left empty.
    buts1 = std::clamp(buts1, 0, 255);
    buts2 = std::clamp(buts2, 0, 255);
    TirsAuBut = (static_cast<uint32_t>(buts1) << 16) + static_cast<uint32_t>(buts2);
    Info = TirsAuBut == 0 ? std::string() : TraduitFmt(286, {buts1, buts2});
}

TResultatsJournee::TResultatsJournee(TSaison* saison, const THorloge* horloge) : Saison(saison), Horloge(horloge) {}

TResultatsJournee::~TResultatsJournee() = default;

// ---------------------------------------------------------------- state

TDonneesChampionnat* TResultatsJournee::ChampionnatValide() const
{
    // The rows belong to one championship: it may have left the season since.
    if (!Saison || !Champ)
        return nullptr;
    for (int n = 1; n <= Saison->NbChampionnat(); ++n)
        if (Saison->GetChampionnat(n) == Champ)
            return Champ;
    return nullptr;
}

bool TResultatsJournee::DatesParMatch() const
{
    // DatesParMatch, DateJourVisible and ModeParDate each read their own bit of option 11: 4, 1
    // and 8.
    return Champ && (Champ->GetOption(11) & 4);
}

bool TResultatsJournee::EstCoupe() const
{
    return Champ && Champ->EstCoupe();
}

bool TResultatsJournee::DateJourVisible() const
{
    return ModeParDate || (Champ && (Champ->GetOption(11) & 1));
}

int TResultatsJournee::MaxPiste() const
{
    // In date mode the track runs to 999 rather than to the number of days.
    if (ModeParDate)
        return 999;
    return Champ ? Champ->GetNbJour() : 0;
}

int TResultatsJournee::PositionPiste() const
{
    return Champ ? std::min<int>(Champ->NbJournee, Champ->GetNbJour()) : 0;
}

bool TResultatsJournee::FinalesVisibles() const
{
    return Champ && NbLignes() == 2 && Jour == Champ->GetNbJour() && Champ->PetiteFinale;
}

bool TResultatsJournee::PlacementManuel() const
{
    if (!Champ)
        return false;
    if (!Champ->EstCoupe())
        return true;
    // A league always allows manual placement. A cup allows it only on days whose type, with the
    // low four bits masked off, is 0x00, 0x10 or 0x40.
    const int jambes = DecisionCoupe::TypeJour(*Champ, Jour) & 0xF0;
    return jambes == 0x00 || jambes == 0x10 || jambes == 0x40;
}

bool TResultatsJournee::GlissementPermis() const
{
    // Dragging a team is also allowed on a cup day of type 0xC0, where manual placement is not.
    return PlacementManuel() || (Champ && (DecisionCoupe::TypeJour(*Champ, Jour) & 0xF0) == 0xC0);
}

TDateMatch TResultatsJournee::Aujourdhui() const
{
    // Without an injected clock, the system clock gives today.
    const TDateHeure d = Horloge ? Horloge->Aujourdhui() : ::Horloge().Aujourdhui();
    return EncodeDateMatch(d.Jour, d.Mois, d.Annee);
}

int TResultatsJournee::IdEquipe(const std::string& nom) const
{
    // The same lookup as the cup decision, so a row never resolves one way
    // when its score is left and another when the day is saved.
    if (!Champ || !Saison || nom.empty())
        return -1;
    return DecisionCoupe::IdEquipeNom(*Champ, *Saison, nom);
}

void TResultatsJournee::Modifie()
{
    if (OnModification)
        OnModification();
}

void TResultatsJournee::Affiche()
{
    if (SurAffichage)
        SurAffichage();
}

void TResultatsJournee::Message(const std::string& nom) const
{
    MessageUtil(TraduitFmt(TexteEquipeInconnue, {nom}), BoutonsMessage::Ok);
}

// ---------------------------------------------------------------- life of the page

void TResultatsJournee::Initialiser()
{
    // A stored current day of 0 is raised to 1 in the championship itself, and a league day
    // already played is shown in ranking order.
    ChangementPicker = false;
    Champ = Saison ? Saison->GetChampCourant() : nullptr;
    if (!Champ)
        return;
    ModeParDate = (Champ->GetOption(11) & 8) != 0;
    if (Champ->NbJournee == 0)
        Champ->NbJournee = 1;
    Jour = Champ->NbJournee;
    if (!Champ->EstCoupe() && Champ->NbJournee <= Champ->JourneeJouee)
        TrierMatchsSelonClassement();
}

int TResultatsJournee::NbLignesJournee() const
{
    // Champ is used without a check, so callers set and check it first.
    const TInfoCompJour* j = Champ->GetJournee(Jour);
    // Never fewer rows than stored matches: a match without a row would be lost at the save.
    return std::max(Champ->GetNbMatchJournee(Jour), j ? j->NbMatch() : 0);
}

void TResultatsJournee::NouvelleLigne()
{
    auto ligne = std::make_unique<TLigneResultat>();
    // Rows get date edits only when the championship dates each match, and shoot-out info only for
    // a cup.
    ligne->AvecDate = DatesParMatch();
    ligne->AvecInfo = EstCoupe();
    Lignes.push_back(std::move(ligne));
}

void TResultatsJournee::CreerLignes()
{
    VideLignes();
    Champ = Saison ? Saison->GetChampCourant() : nullptr;
    if (Champ) {
        ModeParDate = (Champ->GetOption(11) & 8) != 0;
        Jour = std::max<int>(Champ->NbJournee, 1);
        const int n = NbLignesJournee();
        for (int i = 0; i < n; ++i)
            NouvelleLigne();
        // In date mode one extra empty row lets a new match be entered; AjouterLigneSiDerniere
        // adds another once it is used.
        if (ModeParDate)
            NouvelleLigne();
    } else {
        Jour = 0;
    }
    if (SurLignesCreees)
        SurLignesCreees();
    AfficherJournee(false);
}

void TResultatsJournee::AfficherJournee(bool depuisCompletion)
{
    TDonneesChampionnat* c = ChampionnatValide();
    Libres.clear();
    if (!c) {
        Affiche();
        return;
    }
    Jour = std::max<int>(c->NbJournee, 1);

    // When the picker drove the change, its date is kept rather than the stored one.
    if (ChangementPicker) {
        DateJour = DatePicker;
    } else {
        const TDateMatch stockee = c->GetDateJournee(Jour);
        if (c->GetOption(11) & 1)
            DatePicker = JourDateMatch(stockee) != 0 ? stockee : Aujourdhui();
        // A day without a stored date takes today's date. Outside date mode, ValideDateJour stores
        // it as the day's date and reports a modification.
        if (JourDateMatch(stockee) != 0) {
            DatePicker = DateJour = stockee;
        } else {
            DatePicker = DateJour = Aujourdhui();
            ValideDateJour(DatePicker);
        }
    }

    bool score = false;
    for (int i = 0; i < NbLignes(); ++i) {
        TLigneResultat& l = *Lignes[i];
        const int base = 4 * i;
        // A row whose match has no date shows the picker's date. ValideDateMatch then moves the
        // match to that date, but only when the match exists and its date differs.
        if (l.AvecDate) {
            const TDateMatch d = c->GetDateMatch(Jour, i + 1);
            if (JourDateMatch(d) != 0) {
                l.Date = DateMatchToStr(d);
            } else {
                l.Date = DateMatchToStr(DatePicker);
                ValideDateMatch(i);
            }
        }
        // Each match takes four values from 4 * row + 1: home team, home score, away team, away
        // score. Row 2 reads values 9 to 12.
        const uint16_t id[2] = {c->GetValeurMatch(Jour, base + 1), c->GetValeurMatch(Jour, base + 3)};
        for (int cote = 0; cote < 2; ++cote) {
            l.Equipe[cote] = id[cote] != Aucun ? Saison->GetNomEquipe(id[cote]) : std::string();
            // Every score the edit takes is shown back: an edit left empty would
            // make the next save erase the match.
            const uint16_t s = c->GetValeurMatch(Jour, base + 2 + 2 * cote);
            l.Score[cote] = s != Aucun ? std::to_string(s) : std::string();
            score = score || s != Aucun;
        }
        DecisionDuMatch(l, id[0], id[1]);
        // Only a record of this very day marks the row.
        const TPenalite* p = c->GetPenalites().Cherche(id[0], id[1], Jour);
        // Of the record found, only a manual or awarded result sets the row's kind; any other
        // leaves the row Normal.
        l.TypeResultat = p && (p->Type == TPenalite::ResultatManuel || p->Type == TPenalite::ResultatAttribue)
                             ? p->Type
                             : TLigneResultat::Normal;
        l.ScoreDecide.reset();
        l.ScoreEnCours = false;
    }

    // A cup day with no score yet asks for automatic completion. The completion reloads the page
    // with depuisCompletion set, which keeps this from running again.
    if (c->EstCoupe() && !score && !depuisCompletion && SurCompletion)
        SurCompletion(true);

    Libres.clear();
    // The free list holds every team of the championship that no row names, kept sorted by
    // AjouteLibre.
    if (PlacementManuel()) {
        std::vector<bool> utilise(c->GetNbEquipe(), false);
        for (const auto& l : Lignes)
            for (const std::string& nom : l->Equipe)
                if (const int p = c->IndexEquipe(IdEquipe(nom)); p >= 0)
                    utilise[p] = true;
        for (int p = 0; p < c->GetNbEquipe(); ++p) {
            const int id = c->GetEquipe(p);
            if (!utilise[p] && id >= 0 && id != Aucun)
                AjouteLibre(Saison->GetNomEquipe(static_cast<uint16_t>(id)));
        }
    }
    // After a reload nothing is pending, and the rows stand for what the season holds.
    DateJourEnCours = false;
    Modifiee = false;
    Affiche();
}

// retires holds one flag per team position, so a team's day lists are purged at most once per
// save. Line-ups are cleared on every call that asks for them, and a team outside the championship
// is left alone.
void TResultatsJournee::RetirerEvenementsEquipe(int id, bool avecCompo, std::vector<uint8_t>& retires)
{
    const int p = Champ->IndexEquipe(id);
    if (p < 0)
        return;
    if (p < static_cast<int>(retires.size()) && !retires[p]) {
        retires[p] = 1;
        SupprimeEquipes(Champ->GetListesJournee(Jour), static_cast<uint16_t>(id));
    }
    if (avecCompo)
        Champ->VideCompos(Jour, {p});
}

void TResultatsJournee::EnregistrerJournee()
{
    TDonneesChampionnat* c = ChampionnatValide();
    // Without a championship, only the modified flag drops.
    if (!c || Jour < 1) {
        Modifiee = false;
        return;
    }
    const int d = Jour;
    TJournees& calendrier = c->GetJournees();
    // These snapshots of the matches, records and date before the rewrite tell at the end whether
    // anything changed.
    const std::vector<const TInfoComp*> avant = MatchsJour(*c, d);
    const std::vector<TRecord> recordsAvant = RecordsJour(*c, d);
    const TDateMatch dateAvant = c->GetDateJournee(d);

    // The day's matches wait here, in their order, until a row claims them.
    TInfoCompJour attente(true);
    // Every match of the day leaves the calendar and waits in its original order. Rows put back
    // the ones they match, and the rest are dropped after the loop.
    for (auto& m : calendrier.RetireMatchsJournee(d)) {
        const int ordinal = attente.NbMatch();
        attente.InsereMatch(m.release(), ordinal);
    }
    std::vector<uint8_t> retires(c->GetNbEquipe(), 0);
    // The day's records are rebuilt from the rows' result kinds below, so a row set back to Normal
    // loses its record.
    c->GetPenalites().SupprimeJournee(d);
    bool change = false;

    for (const auto& ligne : Lignes) {
        const TLigneResultat& l = *ligne;
        // An incomplete row, like one naming an unknown team below, claims no match. Unless
        // another row names the same pair, its match is then dropped with its pairing after the
        // loop.
        if (!l.Complete())
            continue;
        const int id1 = IdEquipe(l.Equipe[0]);
        const int id2 = IdEquipe(l.Equipe[1]);
        if (id1 < 0 || id2 < 0) {
            Message(id1 < 0 ? l.Equipe[0] : l.Equipe[1]);
            continue;
        }
        const uint16_t e1 = static_cast<uint16_t>(id1), e2 = static_cast<uint16_t>(id2);
        // Without a date edit the day's date: an undated match would take the day's date away.
        const TDateMatch saisie = l.AvecDate ? LitDateSaisie(l.Date) : 0;
        // A typed date counts only when it is a real calendar date; otherwise the day's date is
        // used.
        const TDateMatch date = DateMatchToDateTime(saisie) ? saisie : DateJour;

        TInfoComp* m = nullptr;
        int qualifieAvant = 2;
        // A pairing already in the day keeps its match object, its ordinal and everything recorded
        // on it. Its qualifier is noted so that a change can be detected.
        if (const int k = attente.IndexEquipes(e1, e2); k >= 0) {
            m = attente.RetireMatchIndex(k);
            qualifieAvant = QualifieBrut(*m);
            calendrier.AjouteMatch(d, std::unique_ptr<TInfoComp>(m), date, m->GetOrdinal());
        } else {
            // A new pairing starts with an empty sheet: both teams lose their day events and
            // line-ups. A match of the same pair that an earlier row already put back loses its
            // attendance, referees and stadium.
            RetirerEvenementsEquipe(id1, true, retires);
            RetirerEvenementsEquipe(id2, true, retires);
            if (TInfoComp* deja = c->GetJournee(d) ? c->GetJournee(d)->GetMatchEquipes(e1, e2) : nullptr) {
                deja->SetAffluence(0);
                for (int a = 1; a <= 3; ++a)
                    deja->SetArbitre(a, -1);
                deja->SetStade(Aucun);
            }
            // When no match comes back, the row is skipped, with the change already counted.
            m = c->ChercheMatchEquipesDate(d, e1, e2, true, date);
            change = true;
            if (!m)
                continue;
        }

        // Both scores are needed; a row with only one side filled is written as unplayed.
        const bool joue = !l.Score[0].empty() && !l.Score[1].empty();
        if (!joue) {
            if (m->GetScore(0) != Aucun || m->GetScore(1) != Aucun || m->GetAffluence() > 0)
                change = true;
            m->SetScore(0, Aucun);
            m->SetScore(1, Aucun);
            // A match without a score keeps no attendance, as its file does not.
            if (m->GetAffluence() > 0)
                m->SetAffluence(0);
            // Clearing the score also purges both teams' events of the day, but keeps their
            // line-ups.
            RetirerEvenementsEquipe(id1, false, retires);
            RetirerEvenementsEquipe(id2, false, retires);
        } else {
            for (int cote = 0; cote < 2; ++cote) {
                // Stored scores are compared without the qualified bit. A stored 0x8002 with "2"
                // typed is left as it is, bit kept. Typing "3" writes 3 and drops the bit, since
                // the value read is at most 0x7FFE.
                const uint16_t stocke = m->GetScore(cote);
                const int v = LitScoreSaisi(l.Score[cote]);
                if (stocke == Aucun) {
                    m->SetScore(cote, static_cast<uint16_t>(v));
                    change = true;
                    continue;
                }
                const int s = stocke & 0x7FFF;
                // Fewer goals than recorded: which scorers to keep is not known.
                if (s > v)
                    if (TListeDonnees* buteurs = c->GetButeursJournee(d))
                        buteurs->SupprimeEquipes({cote == 0 ? e1 : e2});
                if (s != v) {
                    m->SetScore(cote, static_cast<uint16_t>(v));
                    change = true;
                }
            }
        }

        // The record holds a byte per side and tells the loser by comparing
        // them: a larger score stops at 255 rather than wrap past the other.
        const auto octet = [](uint16_t score) { return static_cast<uint8_t>(std::min(score & 0x7FFF, 255)); };
        // A score of 300 would go into the record as 255.
        const uint8_t v1 = octet(m->GetScore(0));
        const uint8_t v2 = octet(m->GetScore(1));
        // A Normal row writes no record, and its old one stays removed.
        if (l.TypeResultat == TLigneResultat::TapisVert)
            c->GetPenalites().Ajoute(e1, e2, v1, v2, static_cast<uint8_t>(d), TPenalite::ResultatAttribue);
        else if (l.TypeResultat == TLigneResultat::Forfait)
            c->GetPenalites().AjouteMatch(e1, e2, v1, v2, static_cast<uint8_t>(d));

        // A match without a score holds no shoot-out.
        if (DecisionCoupe::EcritTirsAuBut(*c, d, e1, e2, joue && l.AvecInfo ? l.TirsAuBut : 0))
            change = true;

        // Only a row naming a side (0 or 1) sets the qualifier; with 2, nothing is written here.
        if (l.Qualifie == 0 || l.Qualifie == 1)
            c->SetQualifie(d, e1, e2, l.Qualifie);
        if (QualifieBrut(*m) != qualifieAvant)
            change = true;
    }

    // A pairing no longer entered goes with its sheet: its shoot-out, and the
    // day's events of a team it leaves without a match.
    for (int k = 0; k < attente.NbMatch(); ++k)
        c->RetirePaire(d, attente.GetMatch(k)->GetEquipe(0), attente.GetMatch(k)->GetEquipe(1));

    // Pairings no longer entered, a new order, other records or another date
    // are changes too.
    change = change || attente.NbMatch() > 0 || MatchsJour(*c, d) != avant || RecordsJour(*c, d) != recordsAvant ||
             c->GetDateJournee(d) != dateAvant;

    if (change) {
        Modifie();
        // Every day is scanned, so jouee ends as the last day holding any score; the break only
        // leaves that day's inner loop. The result is stored in a byte, capped at 255.
        int jouee = 0;
        for (int n = 1; n <= c->GetNbJour(); ++n)
            for (const TInfoComp* m : MatchsJour(*c, n))
                if (m->GetScore(0) != Aucun || m->GetScore(1) != Aucun) {
                    jouee = n;
                    break;
                }
        c->JourneeJouee = static_cast<uint8_t>(std::min(jouee, 255));
        // Teams left unplaced lose their events and line-ups of the day.
        for (const std::string& nom : Libres)
            if (const int id = IdEquipe(nom); id >= 0)
                RetirerEvenementsEquipe(id, true, retires);
    }
    Modifiee = false;
    // `attente` frees the matches no row claimed, with everything recorded on them.
}

void TResultatsJournee::FinitSaisie()
{
    // Only the edit holding the caret can have something not taken yet: its
    // work is done as leaving it would do it, before any write of the rows.
    if (Engagee)
        return;
    if (DateJourEnCours)
        ValideDateJour(DatePicker);
    for (int i = 0; i < NbLignes(); ++i) {
        if (Lignes[i]->DateEnCours)
            ValideDateMatch(i);
        if (Lignes[i]->ScoreEnCours)
            SortieScore(i, 1);
    }
}

void TResultatsJournee::ValideSaisieEnCours()
{
    FinitSaisie();
    // The rows are saved only when they changed since the last load or save.
    if (Modifiee)
        EnregistrerJournee();
    // From here the season holds the rows: an edit left now (the progress
    // form or a question taking the focus) would change it behind the save.
    Engagee = true;
}

bool TResultatsJournee::SaisieEnCours() const
{
    // After a save, nothing counts as pending, whatever the row flags say.
    if (Engagee)
        return false;
    return DateJourEnCours ||
           std::any_of(Lignes.begin(), Lignes.end(), [](const auto& l) { return l->ScoreEnCours || l->DateEnCours; });
}

void TResultatsJournee::LacheSaison()
{
    Saison = nullptr;
    Champ = nullptr;
    Modifiee = false;
    // Engagee makes late edit exits do nothing, and clearing Modifiee keeps Quitte from writing to
    // a season the page no longer holds.
    Engagee = true;
}

void TResultatsJournee::Quitte()
{
    // Leaving writes any pending rows, then reorders an already played league day for the next
    // visit.
    if (Modifiee) {
        EnregistrerJournee();
        TDonneesChampionnat* c = ChampionnatValide();
        if (c && !c->EstCoupe() && c->NbJournee <= c->JourneeJouee)
            TrierMatchsSelonClassement();
    }
    VideLignes();
    Libres.clear();
}

void TResultatsJournee::Rafraichit()
{
    // A day date picked and not taken yet is an entry too.
    if (!Modifiee && !DateJourEnCours)
        CreerLignes();
}

void TResultatsJournee::TrierMatchsSelonClassement()
{
    TDonneesChampionnat* c = ChampionnatValide();
    if (!c || c->EstCoupe())
        return;
    const int jour = c->NbJournee;
    TInfoCompJour* j = c->GetJournee(jour);
    if (!j)
        return;
    TCalculClassement calcul(c, Saison);
    calcul.Calcule(TCalculClassement::General, 1, nullptr, jour);
    // Only the order in which the day is shown changes: showing a page never
    // marks the document, so no modification notice here.
    int place = 0;
    // For each team from the top, its first match not yet placed moves to the next slot. With
    // ranking A, B, C, D and matches [C-D, B-A], A brings B-A to the front, B is already placed,
    // and C keeps C-D second.
    for (int r = 0; r < calcul.GetNbEquipe() && place < j->NbMatch(); ++r) {
        // GetClassement gives a position in the championship, turned into a team id here; an empty
        // position is skipped.
        const int id = c->GetEquipe(calcul.GetClassement(r, 1));
        if (id < 0)
            continue;
        for (int i = place; i < j->NbMatch(); ++i) {
            const TInfoComp* m = j->GetMatch(i);
            if (m->GetEquipe(0) == id || m->GetEquipe(1) == id) {
                if (i != place)
                    j->DeplaceMatch(i, place);
                ++place;
                break;
            }
        }
    }
}

std::string TResultatsJournee::GetTitreJournee(const TSaison& saison)
{
    const TDonneesChampionnat* c = saison.GetChampCourant();
    if (!c)
        return {};
    const int jour = c->NbJournee;
    if (!c->EstCoupe())
        return TraduitFmt(151, {jour});
    // The cup round of day n is round entry n - 1, and its low six bits give the round number.
    const TTourCoupeJour* t = c->GetTourCoupe(jour - 1);
    const TTourCoupeJour* premier = c->GetTourCoupe(0);
    const int tour = t ? t->nTour & 0x3F : 0;
    std::string titre;
    // Rounds 1 to 6 have their own texts. Others are counted from the first round, so a first
    // round numbered 9 and a current round numbered 8 give 2.
    if (tour >= 1 && tour <= 6)
        titre = Traduit(270 + tour);
    else
        titre = TraduitFmt(277, {(premier ? premier->nTour & 0x3F : 0) - tour + 1});
    const uint32_t type = t ? t->TypeMatch : 0;
    // Bit 4 of the type adds a numbered part, (type >> 5) + 1. Otherwise bits 6 and 7 choose one
    // of three suffixes, or none.
    if (type & 0x10)
        return titre + " - " + TraduitFmt(621, {static_cast<int>(type >> 5) + 1});
    switch ((type >> 6) & 3) {
    case 1:
        return titre + " - " + Traduit(283);
    case 2:
        return titre + " - " + Traduit(285);
    case 3:
        return titre + " - " + Traduit(284);
    default:
        return titre;
    }
}

// ---------------------------------------------------------------- rows and dates

void TResultatsJournee::SetEquipe(int ligne, int cote, const std::string& nom)
{
    // A team name marks the rows modified but, unlike a score or a date, does not clear Engagee.
    if (TLigneResultat* l = GetLigne(ligne); l && (cote == 0 || cote == 1)) {
        l->Equipe[cote] = nom;
        Modifiee = true;
    }
}

void TResultatsJournee::SetScore(int ligne, int cote, const std::string& texte)
{
    // Only a real change counts. The score stays pending until its edit is left, and Engagee is
    // cleared so that leaving the edit runs the hook.
    if (TLigneResultat* l = GetLigne(ligne); l && (cote == 0 || cote == 1) && l->Score[cote] != texte) {
        l->Score[cote] = texte;
        l->ScoreEnCours = true;
        Modifiee = true;
        Engagee = false;
    }
}

void TResultatsJournee::SetDate(int ligne, const std::string& texte)
{
    if (TLigneResultat* l = GetLigne(ligne); l && l->Date != texte) {
        l->Date = texte;
        l->DateEnCours = true;
        Modifiee = true;
        Engagee = false;
    }
}

void TResultatsJournee::SortieScore(int ligne, int cote)
{
    TLigneResultat* l = GetLigne(ligne);
    // After a save (Engagee), leaving the edit changes nothing.
    if (!l || Engagee)
        return;
    l->ScoreEnCours = false;
    if (SurSortieScore)
        SurSortieScore(ligne, cote);
}

bool TResultatsJournee::SortieDate(int ligne, const std::string& texte)
{
    SetDate(ligne, texte);
    if (Engagee)
        return true;
    ValideDateMatch(ligne);
    // Refused, the row shows the match's date again.
    const TLigneResultat* l = GetLigne(ligne);
    // True when the typed text stands: the row is gone, validation kept the text, or it reads as a
    // real date.
    return !l || l->Date == texte || DateMatchToDateTime(LitDateSaisie(texte)).has_value();
}

void TResultatsJournee::SortieDateJour(TDateMatch date)
{
    if (!Engagee)
        ValideDateJour(date);
}

bool TResultatsJournee::ScoreEditable(int ligne) const
{
    const TLigneResultat* l = GetLigne(ligne);
    return l && l->Complete();
}

bool TResultatsJournee::ValideDateMatch(int ligne)
{
    TDonneesChampionnat* c = ChampionnatValide();
    TLigneResultat* l = GetLigne(ligne);
    if (!c || !l || !l->AvecDate)
        return false;
    l->DateEnCours = false;
    // The row's match is match ligne + 1 of the day.
    TInfoComp* m = c->GetMatch(Jour, ligne + 1);
    if (!m)
        return false;
    const TDateMatch lue = LitDateSaisie(l->Date);
    // A date that is not in the calendar (31/02, a blank edit) is not taken,
    // and the user is told so: the edit shows the match's date again.
    if (!DateMatchToDateTime(lue)) {
        const std::string tapee = l->Date, garde = DateMatchToStr(m->GetDate());
        l->Date = garde;
        Affiche();
        MessageUtil(TraduitFmt(TexteDateImpossible, {tapee, garde}), BoutonsMessage::Ok);
        return false;
    }
    // With the same date, nothing moves and the result is false.
    if (lue == m->GetDate())
        return false;
    c->GetJournees().DeplaceMatchDate(m, lue);
    Modifie();
    return true;
}

void TResultatsJournee::ValideDateJour(TDateMatch date)
{
    // The picker always takes the date. It is stored as the day's date and copied to each row's
    // date edit only outside date mode, with a valid day and a new date.
    DatePicker = date;
    DateJourEnCours = false;
    TDonneesChampionnat* c = ChampionnatValide();
    if (ModeParDate || !c || Jour < 1 || date == c->GetDateJournee(Jour))
        return;
    c->SetDateJournee(Jour, date);
    DateJour = date;
    Modifie();
    for (const auto& l : Lignes)
        if (l->AvecDate)
            l->Date = DateMatchToStr(date);
    Affiche();
}

void TResultatsJournee::ChangeDateJour(TDateMatch date)
{
    // In date mode, moving to another date is refused while a row has a one-sided score.
    if (ModeParDate && Champ && date != Champ->GetDateJournee(Jour) &&
        RetientScoresIncomplets(TexteScoreAutreJour, TexteScoresAutreJour))
        return;
    // ChangementPicker tells AfficherJournee, reached through CreerLignes, to keep the picked
    // date; the flag is cleared before returning.
    ChangementPicker = true;
    DatePicker = date;
    TDonneesChampionnat* c = ChampionnatValide();
    if (!ModeParDate) {
        // Outside date mode a different date only waits, to be stored when the picker is left or
        // the entry is finished.
        DateJourEnCours = c && Jour >= 1 && date != c->GetDateJournee(Jour);
        Engagee = false;
    }
    if (ModeParDate && c && date != c->GetDateJournee(Jour)) {
        FinitSaisie();
        EnregistrerJournee();
        // In date mode the page moves to the day holding that date; a day number past 255 leaves
        // the rows as they are, already saved.
        const int jour = c->GetJournees().NumeroJourneeDate(date);
        // The current day is a byte.
        if (jour <= 255) {
            c->NbJournee = static_cast<uint8_t>(jour);
            CreerLignes();
            Modifie();
        }
    }
    ChangementPicker = false;
}

void TResultatsJournee::ChangeJournee(int jour)
{
    TDonneesChampionnat* c = ChampionnatValide();
    if (!c || jour < 1 || jour > 255 || jour == c->NbJournee ||
        RetientScoresIncomplets(TexteScoreAutreJour, TexteScoresAutreJour))
        return;
    // The rows are saved while Jour still names the day they belong to, and only then does Jour
    // change.
    FinitSaisie();
    EnregistrerJournee();
    c->NbJournee = static_cast<uint8_t>(jour);
    if (!c->EstCoupe() && jour <= c->JourneeJouee)
        TrierMatchsSelonClassement();
    const int avant = NbLignes();
    Jour = jour;
    // The rows are rebuilt whenever their number may change: always for a cup or in date mode, and
    // otherwise when the new day needs another count.
    if (c->EstCoupe() || ModeParDate || NbLignesJournee() != avant)
        CreerLignes();
    else
        AfficherJournee(false);
}

// ---------------------------------------------------------------- placing teams

void TResultatsJournee::AjouteLibre(const std::string& nom)
{
    if (nom.empty())
        return;
    // The name is inserted before the first name that sorts after it, accents ignored, so the list
    // stays sorted. A name already listed is not checked for.
    auto it = std::find_if(Libres.begin(), Libres.end(),
                           [&nom](const std::string& x) { return CompareTexteSansAccent(x, nom) > 0; });
    Libres.insert(it, nom);
}

void TResultatsJournee::RetireLibre(const std::string& nom)
{
    // Only an exact match is removed, and only its first occurrence.
    if (auto it = std::find(Libres.begin(), Libres.end(), nom); it != Libres.end())
        Libres.erase(it);
}

bool TResultatsJournee::PlaceDans(const std::string& nom, int ligne, int cote)
{
    TLigneResultat* l = GetLigne(ligne);
    if (!l || (cote != 0 && cote != 1))
        return false;
    // The slot's former team, if any, goes back to the free list, and the row's qualifier and
    // shoot-out are reloaded for the new pairing.
    AjouteLibre(l->Equipe[cote]);
    l->Equipe[cote] = nom;
    RetireLibre(nom);
    DecisionSelonSaison(ligne);
    Modifiee = true;
    return true;
}

void TResultatsJournee::DecisionSelonSaison(int ligne)
{
    TLigneResultat* l = GetLigne(ligne);
    if (!l || !ChampionnatValide())
        return;
    const int id0 = IdEquipe(l->Equipe[0]), id1 = IdEquipe(l->Equipe[1]);
    const bool connus = id0 >= 0 && id1 >= 0;
    // When either team is unknown, both ids are Aucun.
    DecisionDuMatch(*l, connus ? static_cast<uint16_t>(id0) : Aucun, connus ? static_cast<uint16_t>(id1) : Aucun);
}

void TResultatsJournee::DecisionDuMatch(TLigneResultat& l, uint16_t id0, uint16_t id1)
{
    l.Qualifie = static_cast<uint8_t>(Champ->GetQualifie(Jour, id0, id1));
    // Shoot-outs are looked up only for rows with info, that is, for a cup.
    const TPenaltys* t = l.AvecInfo ? Champ->CherchePenaltys(Jour, id0, id1) : nullptr;
    l.SetTirsAuBut(t ? t->But1 : 0, t ? t->But2 : 0);
}

bool TResultatsJournee::PlaceEquipe(const std::string& nom)
{
    if (!PlacementManuel())
        return false;
    if (!nom.empty() && IdEquipe(nom) < 0) {
        Message(nom);
        return false;
    }
    if (!nom.empty()) {
        bool place = false;
        // The team takes the first empty slot, rows in order and home before away. With no slot
        // free, or with an empty name, nothing is placed, yet the page is still notified.
        for (int i = 0; i < NbLignes() && !place; ++i)
            for (int cote = 0; cote < 2 && !place; ++cote)
                if (Lignes[i]->Equipe[cote].empty()) {
                    PlaceDans(nom, i, cote);
                    AjouterLigneSiDerniere(i);
                    place = true;
                }
    }
    Modifie();
    Affiche();
    return true;
}

void TResultatsJournee::RendEquipe(int ligne, int cote)
{
    TLigneResultat* l = GetLigne(ligne);
    if (!l || (cote != 0 && cote != 1) || l->Equipe[cote].empty())
        return;
    AjouteLibre(l->Equipe[cote]);
    l->Equipe[cote].clear();
    DecisionSelonSaison(ligne);
    Modifiee = true;
    Affiche();
}

void TResultatsJournee::DeposeEquipe(const std::string& nom, int ligne, int cote)
{
    if (!GlissementPermis() || !GetLigne(ligne))
        return;
    if (IdEquipe(nom) < 0) {
        Message(nom);
        return;
    }
    PlaceDans(nom, ligne, cote);
    Modifie();
    AjouterLigneSiDerniere(ligne);
    Affiche();
}

void TResultatsJournee::EchangeEquipes(int ligne1, int cote1, int ligne2, int cote2)
{
    TLigneResultat* source = GetLigne(ligne1);
    TLigneResultat* cible = GetLigne(ligne2);
    // Sides must be 0 or 1 and the two slots different; the slots may be in different rows.
    if (!source || !cible || cote1 < 0 || cote1 > 1 || cote2 < 0 || cote2 > 1 || (ligne1 == ligne2 && cote1 == cote2))
        return;
    std::swap(source->Equipe[cote1], cible->Equipe[cote2]);
    DecisionSelonSaison(ligne1);
    DecisionSelonSaison(ligne2);
    Modifiee = true;
    Modifie();
    AjouterLigneSiDerniere(ligne2);
    Affiche();
}

void TResultatsJournee::RendEquipeDeposee(int ligne, int cote)
{
    if (!PlacementManuel())
        return;
    RendEquipe(ligne, cote);
    Modifie();
}

void TResultatsJournee::AjouterLigneSiDerniere(int ligne)
{
    // A row is added only in date mode, when the last row gets a team.
    if (!ModeParDate || ligne != NbLignes() - 1)
        return;
    NouvelleLigne();
    if (SurLigneAjoutee)
        SurLigneAjoutee();
}

void TResultatsJournee::ToutEffacer()
{
    // The rows show what the day will hold: no match, so no shoot-out, no
    // result kind, and on a row's date the day's, as the file gives it back.
    for (const auto& l : Lignes) {
        for (int cote = 0; cote < 2; ++cote) {
            AjouteLibre(l->Equipe[cote]);
            l->Equipe[cote].clear();
            l->Score[cote].clear();
        }
        l->SetTirsAuBut(0, 0);
        l->Qualifie = 2;
        l->TypeResultat = TLigneResultat::Normal;
        l->ScoreDecide.reset();
        l->ScoreEnCours = false;
        if (l->AvecDate) {
            l->Date = DateMatchToStr(DatePicker);
            l->DateEnCours = false;
        }
    }
    // Engagee is cleared so that the next edit exits act again.
    Engagee = false;
    Modifiee = true;
    Affiche();
}

bool TResultatsJournee::JourneeVide() const
{
    for (const auto& l : Lignes)
        for (int cote = 0; cote < 2; ++cote)
            if (!l->Equipe[cote].empty() || !l->Score[cote].empty())
                return false;
    return true;
}

bool TResultatsJournee::FeuillesRemplies() const
{
    // Unlike FeuilleRemplie, the whole day is checked: any list entry, any match detail, and any
    // line-up or ratings of any position.
    const TDonneesChampionnat* c = ChampionnatValide();
    if (!c || Jour < 1)
        return false;
    for (const TListeDonnees* l : c->GetListesJournee(Jour))
        if (l->Nombre() > 0)
            return true;
    for (const TInfoComp* m : MatchsJour(*c, Jour))
        if (DetailSaisi(*m))
            return true;
    for (int p = 0; p < c->GetNbEquipe(); ++p)
        if (c->CompoSaisie(Jour, p) || c->NotesSaisies(Jour, p))
            return true;
    return false;
}

bool TResultatsJournee::EffaceJourneeSiConfirme()
{
    // A page with no team and no score is cleared without asking.
    if (JourneeVide()) {
        ToutEffacer();
        return true;
    }
    // The day's match sheets go with its pairings: the question says so when they hold something.
    const int question = FeuillesRemplies() ? TexteEffacerJourneeEtFeuilles : TexteEffacerJournee;
    if (MessageUtil(Traduit(question), BoutonsMessage::Oui | BoutonsMessage::Non) != ReponseMessage::Oui)
        return false;
    ToutEffacer();
    // Told at once, as every other row edit is, rather than when the day is written back.
    Modifie();
    return true;
}

bool TResultatsJournee::ScoreIncomplet(int ligne) const
{
    const TLigneResultat* l = GetLigne(ligne);
    // True when both teams are named and exactly one score is filled.
    return l && l->Complete() && l->Score[0].empty() != l->Score[1].empty();
}

std::vector<std::string> TResultatsJournee::ScoresIncomplets() const
{
    std::vector<std::string> lignes;
    for (int i = 0; i < NbLignes(); ++i)
        if (ScoreIncomplet(i)) {
            const TLigneResultat& l = *Lignes[i];
            // This is the score that was typed, whichever side it is on.
            const std::string& tape = l.Score[0].empty() ? l.Score[1] : l.Score[0];
            lignes.push_back(TraduitFmt(TexteScoreIncomplet, {l.Equipe[0], l.Equipe[1], tape}));
        }
    return lignes;
}

bool TResultatsJournee::RetientScoresIncomplets(int texteUn, int textePlusieurs)
{
    // A non-empty refusal is shown and true is returned, telling the caller to stop.
    const std::string refus = NommeRefus(ScoresIncomplets());
    if (refus.empty())
        return false;
    MessageUtil(ConclutRefus(refus, texteUn, textePlusieurs), BoutonsMessage::Ok);
    // The day selectors go back to the day the rows stand for.
    Affiche();
    if (SurScoreIncomplet)
        SurScoreIncomplet();
    return true;
}

// ---------------------------------------------------------------- result kind

void TResultatsJournee::RetireEvenementsMatch(uint16_t id1, uint16_t id2)
{
    TDonneesChampionnat* c = ChampionnatValide();
    if (!c)
        return;
    // A forfeit wipes the match's sheet: both teams' day events, the attendance and referees of
    // the pair's match, and their line-ups and ratings.
    const std::vector<TListeDonnees*> listes = c->GetListesJournee(Jour);
    SupprimeEquipes(listes, id1);
    SupprimeEquipes(listes, id2);
    // The match of these two teams, wherever its row stands in the day.
    if (TInfoComp* m = c->GetJournee(Jour) ? c->GetJournee(Jour)->GetMatchEquipes(id1, id2) : nullptr) {
        m->SetAffluence(0);
        for (int a = 1; a <= 3; ++a)
            m->SetArbitre(a, -1);
    }
    const std::vector<int> positions = {c->IndexEquipe(id1), c->IndexEquipe(id2)};
    c->VideCompos(Jour, positions);
    c->VideNotes(Jour, positions);
}

void TResultatsJournee::Forfait(int ligne)
{
    TLigneResultat* l = GetLigne(ligne);
    if (!l)
        return;
    // The 3-0 is written at the save, where AjouteMatch adds the record.
    l->TypeResultat = TLigneResultat::Forfait;
    // The home side is the winner whichever frame was clicked.
    l->Score = {"3", "0"};
    Modifiee = true;
    const int id1 = IdEquipe(l->Equipe[0]), id2 = IdEquipe(l->Equipe[1]);
    if (id1 >= 0 && id2 >= 0)
        RetireEvenementsMatch(static_cast<uint16_t>(id1), static_cast<uint16_t>(id2));
    Affiche();
}

void TResultatsJournee::TapisVert(int ligne)
{
    if (TLigneResultat* l = GetLigne(ligne)) {
        // Only the kind changes here; the record follows at the next save.
        l->TypeResultat = TLigneResultat::TapisVert;
        Modifiee = true;
        Affiche();
    }
}

void TResultatsJournee::MatchNormal(int ligne)
{
    if (TLigneResultat* l = GetLigne(ligne)) {
        l->TypeResultat = TLigneResultat::Normal;
        Modifiee = true;
        Affiche();
    }
}

void TResultatsJournee::Completer()
{
    // The rows written first are those Save would write: the entry under
    // way decided, its questions asked.
    FinitSaisie();
    // Completion is refused while a row has a one-sided score.
    if (RetientScoresIncomplets(TexteScoreCompletion, TexteScoresCompletion))
        return;
    if (SurCompletion)
        SurCompletion(false);
}

void TResultatsJournee::Verifier()
{
    FinitSaisie();
    if (SurVerification)
        SurVerification();
}

// ---------------------------------------------------------------- teams added to a cup

std::vector<std::pair<std::string, int>> TResultatsJournee::CandidatsCoupe() const
{
    std::vector<std::pair<std::string, int>> candidats;
    if (!Saison || !Champ)
        return candidats;
    for (int i = 0; i < Saison->NbEquipe(); ++i) {
        const int id = Saison->GetIdEquipe(i);
        // These are the season teams with a valid id that the championship does not hold yet, each
        // with its id.
        if (id >= 0 && Champ->IndexEquipe(id) < 0)
            candidats.emplace_back(Saison->GetNomEquipeIndex(i), id);
    }
    return candidats;
}

std::vector<std::string> TResultatsJournee::EquipesPresentes() const
{
    std::vector<std::string> noms;
    if (!Saison || !Champ)
        return noms;
    for (int p = 0; p < Champ->GetNbEquipe(); ++p)
        if (const int id = Champ->GetEquipe(p); id >= 0 && id != Aucun)
            noms.push_back(Saison->GetNomEquipe(static_cast<uint16_t>(id)));
    return noms;
}

int TResultatsJournee::AjouteEquipesCoupe(const std::vector<std::pair<std::string, int>>& choisies)
{
    TDonneesChampionnat* c = ChampionnatValide();
    if (!c)
        return 0;
    int ajoutees = 0;
    for (const auto& [nom, objet] : choisies) {
        if (Trim(nom).empty())
            continue;
        // A non-negative object is an existing team id. Otherwise a team is created in the season
        // from the trimmed name.
        const int id = objet >= 0 ? objet : Saison->AjouteEquipe(Trim(nom), -1, true);
        // Blank names, failed creations, Aucun and teams already present are skipped, as is any
        // team AjouteEquipe refuses.
        if (id < 0 || id == Aucun || c->IndexEquipe(id) >= 0)
            continue;
        if (!c->AjouteEquipe(static_cast<uint16_t>(id)))
            continue;
        // Each added team goes to the free list, ready to be placed.
        AjouteLibre(Saison->GetNomEquipe(static_cast<uint16_t>(id)));
        ++ajoutees;
    }
    if (ajoutees > 0) {
        Modifie();
        Affiche();
    }
    return ajoutees;
}
