// The "Championnat" element of the season document.

#include <algorithm>
#include <charconv>
#include <optional>

#include "model/ChampionnatXml.h"
#include "model/ClubStade.h"
#include "model/ContexteSaison.h"
#include "model/Joueurs.h"

namespace {
// Writes day/month/year with no zero padding, separated by slashes; LitDate parses exactly this
// form, and both callers here use it only when the day part is nonzero.
std::string TexteDate(TDateMatch d)
{
    return std::to_string(JourDateMatch(d)) + "/" + std::to_string(MoisDateMatch(d)) + "/" +
           std::to_string(AnneeDateMatch(d));
}

// Lenient parse used for attributes: only leading spaces are skipped, from_chars stops at the
// first non-digit so trailing text is ignored (" 12x" gives 12), a leading minus is accepted, and
// text that starts with no number, an empty attribute included, gives 0.
int Entier(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : 0;
}

// A whole number, blanks around it allowed.
std::optional<int> EntierStrict(std::string_view s)
{
    // Strips every byte at or below the space character from both ends, so tabs and line breaks
    // around the number are allowed as well.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Rejects empty text, any character left after the digits (ptr must reach the end, so "12x"
    // fails), overflow reported by from_chars, and negative values.
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || v < 0)
        return std::nullopt;
    return v;
}

// day/month/year as TexteDate writes it; nothing when the text is not three
// numbers or has no day, which no date written here has.
std::optional<TDateMatch> LitDate(std::string_view texte)
{
    // Finds the first two slashes; b stays npos when the first one is missing, so a single test
    // covers both cases.
    const std::size_t a = texte.find('/');
    const std::size_t b = a == std::string_view::npos ? a : texte.find('/', a + 1);
    if (b == std::string_view::npos)
        return std::nullopt;
    const auto jour = EntierStrict(texte.substr(0, a));
    const auto mois = EntierStrict(texte.substr(a + 1, b - a - 1));
    // The year takes everything after the second slash, so a third slash makes EntierStrict fail
    // on it.
    const auto annee = EntierStrict(texte.substr(b + 1));
    // Day must be 1..255 and month at most 255 before encoding; month 0 and any non-negative year
    // pass.
    if (!jour || !mois || !annee || *jour == 0 || *jour > 255 || *mois > 255)
        return std::nullopt;
    return EncodeDateMatch(*jour, *mois, *annee);
}

// Wraps FinXml: every child loop in this file runs until it reports the end of the element being
// read.
bool Fin(int genre)
{
    return FinXml(genre);
}
} // namespace

// --- Writing ---

void TDonneesChampionnat::EcritEvenementsXml(TXmlWriter& xml, const char* nom, const TListeDonnees* liste,
                                             const TInfoComp& m, uint16_t masque, uint16_t valeur,
                                             bool minuteSeule) const
{
    // A null event list writes nothing.
    if (!liste)
        return;
    // All events of side 0 are written before those of side 1, so the output is grouped by side
    // rather than in list order; Equipe holds cote+1, which the reader maps back.
    for (int cote = 0; cote < 2; ++cote)
        for (int i = 0; i < liste->Nombre(); ++i) {
            const TDonneesEvt* e = liste->Get(i);
            // Keeps events of this side's team whose word, masked, equals valeur: mask 0 with
            // value 0 takes them all, so goals pass unfiltered, while the cards list is split by
            // the ContreCamp bit into Averti (bit clear) and Exclus (bit set).
            if (e->GetEquipe() != m.GetEquipe(cote) || (e->GetMot() & masque) != valeur)
                continue;
            xml.OuvreElement(nom);
            xml.AjouteAttributInt("Equipe", cote + 1);
            xml.EcritElementInt("Joueur", e->GetJoueur());
            // A zero word writes no Minute, which the reader then treats as minute 0. With
            // minuteSeule the bare minute is written and LitEvenementXml adds the flag back from
            // its drapeau; otherwise the whole word goes out, so any flag bits it holds come back
            // as they are.
            if (e->GetMot() != 0)
                xml.EcritElementInt("Minute", minuteSeule ? e->GetMinute() : e->GetMot());
            xml.FermeElement(nom);
        }
}

// Writes one side's line-up. Slots used: 1..11 starters, 12/14/16 the replaced and 13/15/17 the
// entering players of substitutions 1..3, 18..20 their minutes in the low byte, the high byte of
// slot 20 the entered flag, 21 the captain; notes sit in 1..11 for starters and 12..14 for
// substitutes, 255 meaning none.
void TDonneesChampionnat::EcritCompoXml(TXmlWriter& xml, const TInfoComp& m, int cote,
                                        const std::vector<bool>& joueurs) const
{
    // An ID is written only when nonzero and present in the known-player set built by
    // JoueursConnus; other players are written without ID.
    auto connu = [&](uint16_t id) { return id != 0 && id < joueurs.size() && joueurs[id]; };
    xml.OuvreElement("Compo");
    xml.AjouteAttributInt("Equipe", cote + 1);
    // Readers place the k-th starter and the k-th substitution in slot k: an
    // empty slot before a filled one is still written, without an ID (read as
    // nobody), or the players after it would move up a slot.
    int dernier = 0;
    // dernier is the last starter slot holding any nonzero ID, known or not; empty slots after it
    // are omitted.
    for (int i = 1; i <= 11; ++i)
        if (m.GetCompoCote(cote, i) != 0)
            dernier = i;
    for (int i = 1; i <= dernier; ++i) {
        const uint16_t id = m.GetCompoCote(cote, i);
        xml.OuvreElement("Tit");
        if (connu(id))
            xml.AjouteAttributInt("ID", id);
        // A note is kept only for a filled slot; a nonzero but unknown ID still gets its note.
        if (id != 0 && m.GetNoteCote(cote, i) != 255)
            xml.AjouteAttributInt("Note", m.GetNoteCote(cote, i));
        xml.FermeElement("Tit");
    }
    int derniere = 0;
    // A substitution counts when either its entering or its replaced player is known; if only the
    // second one qualifies, derniere is 2 and the first is still written from its slots as they
    // are.
    for (int k = 1; k <= 3; ++k)
        if (connu(m.GetCompoCote(cote, 11 + 2 * k)) || connu(m.GetCompoCote(cote, 10 + 2 * k)))
            derniere = k;
    for (int k = 1; k <= derniere; ++k) {
        const uint16_t entrant = m.GetCompoCote(cote, 11 + 2 * k);
        xml.OuvreElement("Rempl");
        if (connu(entrant))
            xml.AjouteAttributInt("ID", entrant);
        // IdRemp is written raw even when zero or unknown, unlike ID.
        xml.AjouteAttributInt("IdRemp", m.GetCompoCote(cote, 10 + 2 * k));
        if (m.GetNoteCote(cote, 11 + k) != 255)
            xml.EcritElementInt("Note", m.GetNoteCote(cote, 11 + k));
        // The mask drops the entered flag that shares slot 20 with the third minute: 0xFF43 writes
        // 67.
        xml.EcritElementInt("Minute", m.GetCompoCote(cote, 17 + k) & 0xFF);
        xml.FermeElement("Rempl");
    }
    // The captain is written on every line-up, 0 included.
    xml.EcritElementInt("Capitaine", m.GetCompoCote(cote, 21));
    xml.FermeElement("Compo");
}

// Writes one match of day n. The reader creates the match when it meets e2, using the e1 read
// before it, so these two must stay first and in this order.
void TDonneesChampionnat::EcritMatchXml(TXmlWriter& xml, int n, const TInfoComp& m,
                                        const std::vector<bool>& joueurs) const
{
    const bool basket = EstBasket();
    xml.OuvreElement("Match");
    xml.EcritElementInt("e1", m.GetEquipe(0));
    xml.EcritElementInt("e2", m.GetEquipe(1));
    if (m.Joue()) {
        // Bit 15 of a score marks the side that went through; only the low 15 bits are the score,
        // and the flag goes out separately as Qualifie 1 or 2.
        xml.EcritElementInt("s1", m.GetScore(0) & 0x7FFF);
        xml.EcritElementInt("s2", m.GetScore(1) & 0x7FFF);
        // Older readers skip it; without it a reload would forget who went through.
        if (m.GetScore(0) & 0x8000)
            xml.EcritElementInt("Qualifie", 1);
        else if (m.GetScore(1) & 0x8000)
            xml.EcritElementInt("Qualifie", 2);
        // Attendance is written only when positive.
        if (m.GetAffluence() > 0)
            xml.EcritElementInt("Affluence", m.GetAffluence());
    }
    // Six period scores per side, read back only when EstBasket holds.
    if (basket)
        for (int cote = 0; cote < 2; ++cote) {
            const char* nom = cote == 0 ? "ScorePeriode1" : "ScorePeriode2";
            xml.OuvreElement(nom);
            for (int p = 1; p <= 6; ++p)
                xml.EcritElementInt("ItemPeriode", m.GetScorePeriode(cote, p));
            xml.FermeElement(nom);
        }
    xml.EcritElement("Comment", m.GetComment());
    xml.EcritElementInt("NoteMatch", m.GetNoteMatch());
    // Slots keep their places: an empty slot before a filled one is written as -1.
    int dernier = 0;
    // Example: referees in slots 1 and 3 only give dernier 3; slot 2 is written as Arbitre -1 with
    // NoteArbitre 0, and the reader, which counts Arbitre and NoteArbitre elements separately,
    // keeps slot 3 in place.
    for (int a = 1; a <= 3; ++a)
        if (m.GetArbitre(a) > 0)
            dernier = a;
    for (int a = 1; a <= dernier; ++a) {
        const bool present = m.GetArbitre(a) > 0;
        xml.EcritElementInt("Arbitre", present ? m.GetArbitre(a) : -1);
        xml.EcritElementInt("NoteArbitre", present ? m.GetNoteArbitreN(a) : 0);
    }
    // Stade and DateMatch are left out when unset (Aucun, or a day part of 0), so the reader has
    // nothing to apply for them.
    if (m.GetStade() != TInfoComp::Aucun)
        xml.EcritElementInt("Stade", m.GetStade());
    if (JourDateMatch(m.GetDate()) != 0)
        xml.EcritElement("DateMatch", TexteDate(m.GetDate()));
    EcritMatchExtraXml(xml, n, m);
    // With EstBasket only the sport-specific events are written; otherwise goals, cards and those
    // events go out only for a played match, while line-ups are written whatever the score.
    if (basket) {
        EcritEvenementsSportXml(xml, n, m);
    } else {
        if (m.Joue()) {
            EcritEvenementsXml(xml, "Buteur", GetButeursJournee(n), m, 0, 0, false);
            EcritEvenementsXml(xml, "Averti", GetCartonsJournee(n), m, Evt::ContreCamp, 0, false);
            EcritEvenementsXml(xml, "Exclus", GetCartonsJournee(n), m, Evt::ContreCamp, Evt::ContreCamp, true);
            EcritEvenementsSportXml(xml, n, m);
        }
        // A side's line-up is written only when the high byte of slot 20 is set, the flag
        // LitCompoXml adds after reading one.
        for (int cote = 0; cote < 2; ++cote)
            if (m.GetCompoCote(cote, 20) >> 8)
                EcritCompoXml(xml, m, cote, joueurs);
    }
    // A shootout is looked up by day and both teams, and only for a played cup match.
    if (m.Joue() && EstCoupe())
        if (const TPenaltys* p = CherchePenaltys(n, m.GetEquipe(0), m.GetEquipe(1))) {
            xml.OuvreElement("Penalty");
            xml.EcritElementInt("s1", p->But1);
            xml.EcritElementInt("s2", p->But2);
            xml.FermeElement("Penalty");
        }
    xml.FermeElement("Match");
}

// Builds a bitmap indexed by player number: ids 3 and 7 give a vector of size 8 with those two
// entries true. Numbers outside 1..65535 are skipped; with no season or no player registry the
// vector is empty and no line-up ID gets written.
std::vector<bool> TDonneesChampionnat::JoueursConnus(const TContexteSaison* saison)
{
    std::vector<bool> ids;
    if (const TJoueurs* joueurs = saison ? saison->GetJoueurs() : nullptr)
        for (int i = 0; i < joueurs->Nombre(); ++i) {
            const int id = joueurs->Get(i)->Numero;
            if (id <= 0 || id > 65535)
                continue;
            if (ids.size() <= static_cast<std::size_t>(id))
                ids.resize(static_cast<std::size_t>(id) + 1);
            ids[static_cast<std::size_t>(id)] = true;
        }
    return ids;
}

void TDonneesChampionnat::SaveToXml(TXmlWriter& xml) const
{
    // Builds the known-player set from the season once, then writes with it.
    SaveToXml(xml, JoueursConnus(Saison));
}

void TDonneesChampionnat::SaveToXml(TXmlWriter& xml, const std::vector<bool>& joueurs) const
{
    xml.OuvreElement("Championnat");
    xml.EcritElementInt("CodeChamp", CodeChamp);
    xml.OuvreElement("Type");
    // Each set genre bit becomes an attribute; the reader rebuilds Genre from TypeCoupe and
    // TypeInternational only, taking TypeChamp and TypeNational when they are absent.
    if (Genre & TypeChamp)
        xml.AjouteAttribut("TypeChamp", "1");
    if (Genre & TypeCoupe)
        xml.AjouteAttribut("TypeCoupe", "1");
    if (Genre & TypeNational)
        xml.AjouteAttribut("TypeNational", "1");
    if (Genre & TypeInternational)
        xml.AjouteAttribut("TypeInternational", "1");
    xml.FermeElement("Type");
    // Cup rounds and the next-match list are written only for cups.
    if (EstCoupe()) {
        xml.OuvreElement("ToursCoupe");
        for (const TTourCoupeJour& t : ToursCoupe) {
            xml.OuvreElement("TourCoupe");
            xml.EcritElementInt("nTour", t.nTour);
            xml.EcritElementInt("TypeMatch", t.TypeMatch);
            xml.EcritElementInt("NbMatch", t.NbMatch);
            xml.FermeElement("TourCoupe");
        }
        xml.FermeElement("ToursCoupe");
        xml.OuvreElement("MatchsSuiv");
        for (int e : MatchsSuiv)
            xml.EcritElementInt("Match", e);
        xml.FermeElement("MatchsSuiv");
    }
    xml.EcritElementInt("NbEquipe", NbEquipe);
    xml.EcritElementInt("NbJour", NbJour);
    xml.EcritElementInt("NbMatch", NbMatch);
    std::string conversion;
    // Team numbers joined by '-': teams 4, 9, 2 give "4-9-2"; an empty list gives an empty text.
    for (std::size_t p = 0; p < Equipes.size(); ++p)
        conversion += (p ? "-" : "") + std::to_string(Equipes[p]);
    xml.EcritElement("Conversion", conversion);
    xml.OuvreElement("Options");
    for (uint8_t o : Options)
        xml.EcritElementInt("Option", o);
    xml.EcritElementInt("BonusBut", BonusBut);
    xml.EcritElementInt("PointBonusBut", PointBonusBut);
    xml.EcritElementInt("BonusEcart", BonusEcart);
    xml.EcritElementBool("PetiteFinale", PetiteFinale);
    xml.FermeElement("Options");
    // Each group carries its name as an attribute and one Equipe element per team; the reader
    // drops groups with no team.
    for (const auto& g : Groupes) {
        xml.OuvreElement("GroupeEquipe");
        xml.AjouteAttribut("NomGroupe", g->NomGroupe);
        for (int i = 0; i < g->NbEquipe(); ++i)
            xml.EcritElementInt("Equipe", g->GetEquipe(i));
        xml.FermeElement("GroupeEquipe");
    }
    xml.OuvreElement("OptionsArbitre");
    for (uint8_t o : OptionsArbitre)
        xml.EcritElementInt("Option", o);
    xml.FermeElement("OptionsArbitre");
    xml.EcritElementInt("NbJournee", NbJournee);
    xml.EcritElementInt("Division", Division);
    xml.EcritElementInt("CodePerso", CodePerso);
    xml.EcritElement("OrdreClassement", OrdreClassement);
    EcritOptionsSaisieXml(xml);
    // Every day 1..NbJour is written, empty or not, with its Date attribute only when the day part
    // is nonzero.
    for (int n = 1; n <= NbJour; ++n) {
        xml.OuvreElement("Journee");
        xml.AjouteAttributInt("Numero", n);
        if (JourDateMatch(GetDateJournee(n)) != 0)
            xml.AjouteAttribut("Date", TexteDate(GetDateJournee(n)));
        if (const TInfoCompJour* j = GetJournee(n))
            for (int i = 0; i < j->NbMatch(); ++i) {
                const TInfoComp* m = j->GetMatch(i);
                // Matches with a missing team are not written.
                if (m->GetEquipe(0) != TInfoComp::Aucun && m->GetEquipe(1) != TInfoComp::Aucun)
                    EcritMatchXml(xml, n, *m, joueurs);
            }
        xml.FermeElement("Journee");
    }
    // Penalties go out in list order, and the reader appends them in that same order.
    for (int i = 0; i < Penalites.Nombre(); ++i) {
        const TPenalite* p = Penalites.Get(i);
        xml.OuvreElement("Penalite");
        xml.EcritElementInt("e1", p->Equipe1);
        xml.EcritElementInt("e2", p->Equipe2);
        xml.EcritElementInt("s1", p->Valeur1);
        xml.EcritElementInt("s2", p->Valeur2);
        xml.EcritElementInt("Journee", p->Journee);
        xml.EcritElementInt("Type", p->Type);
        xml.FermeElement("Penalite");
    }
    xml.FermeElement("Championnat");
}

// --- Reading ---

void TDonneesChampionnat::LitEvenementXml(TXmlReader& xml, int genre, TListeDonnees* liste, const TInfoComp& m,
                                          uint16_t drapeau)
{
    // Any Equipe value other than "2" reads as side 0.
    const int cote = xml.GetAttribut("Equipe") == "2" ? 1 : 0;
    bool avecJoueur = false;
    int joueur = 0, minute = 0;
    // Children are read only for an opening element; an empty one adds nothing, having no Joueur.
    if (genre == XML_OUVRANT)
        for (int g = xml.LitNoeud(); !Fin(g); g = xml.LitNoeud()) {
            if (xml.GetNomVue() == "Joueur") {
                joueur = xml.GetTexteInt();
                avecJoueur = true;
            } else if (xml.GetNomVue() == "Minute") {
                minute = xml.GetTexteInt();
            } else {
                xml.SauteElement(g);
            }
        }
    // An event needs a Joueur child and a list; the stored word is minute plus drapeau, so an
    // Exclus at minute 67 stores 67 + ContreCamp and EcritEvenementsXml splits the two again.
    if (avecJoueur && liste)
        liste->Ajoute(
            std::make_unique<TDonneesEvt>(joueur, m.GetEquipe(cote), static_cast<uint16_t>(minute + drapeau)));
}

// Reads one side's line-up into the slots EcritCompoXml writes from, then sets the entered flag.
// An empty Compo returns before the flag is set, so that line-up is not written back.
void TDonneesChampionnat::LitCompoXml(TXmlReader& xml, TInfoComp& m, int genre)
{
    const int cote = xml.GetAttribut("Equipe") == "2" ? 1 : 0;
    if (genre != XML_OUVRANT)
        return;
    int titulaire = 0, remplacant = 0;
    for (int g = xml.LitNoeud(); !Fin(g); g = xml.LitNoeud()) {
        const std::string_view nom = xml.GetNomVue();
        if (nom == "Tit") {
            // Starters fill slots 1..11 in the order met; later ones are read past and dropped,
            // and a missing ID stores 0.
            ++titulaire;
            const std::string note = xml.GetAttribut("Note");
            if (titulaire <= 11) {
                m.SetCompoCote(cote, titulaire, static_cast<uint16_t>(Entier(xml.GetAttribut("ID"))));
                // A non-empty, non-negative note is stored and note slot 15 is set to 1, marking
                // that notes were entered.
                if (!note.empty() && Entier(note) >= 0) {
                    m.SetNoteCote(cote, titulaire, static_cast<uint8_t>(Entier(note)));
                    m.SetNoteCote(cote, 15, 1);
                }
            }
            xml.SauteElement(g);
        } else if (nom == "Rempl") {
            // Substitution k fills slots 13/15/17 with the entering and 12/14/16 with the replaced
            // player; a fourth or later one is read past.
            const int k = ++remplacant;
            if (k <= 3) {
                m.SetCompoCote(cote, 11 + 2 * k, static_cast<uint16_t>(Entier(xml.GetAttribut("ID"))));
                m.SetCompoCote(cote, 10 + 2 * k, static_cast<uint16_t>(Entier(xml.GetAttribut("IdRemp"))));
                // Cleared first so a Rempl with no Minute child leaves 0; for k = 3 this is slot
                // 20, whose high byte gets the entered flag added after the loop, so minute 67
                // ends as 0xFF43.
                m.SetCompoCote(cote, 17 + k, 0);
            }
            if (g == XML_OUVRANT)
                for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
                    if (k <= 3 && xml.GetNom() == "Minute") {
                        m.SetCompoCote(cote, 17 + k, static_cast<uint16_t>(xml.GetTexteInt()));
                    } else if (k <= 3 && xml.GetNom() == "Note") {
                        m.SetNoteCote(cote, 11 + k, static_cast<uint8_t>(xml.GetTexteInt()));
                        m.SetNoteCote(cote, 15, 1);
                    } else {
                        xml.SauteElement(h);
                    }
                }
        } else if (nom == "Capitaine") {
            m.SetCompoCote(cote, 21, static_cast<uint16_t>(xml.GetTexteInt()));
        } else {
            xml.SauteElement(g);
        }
    }
    // Flags the line-up as entered.
    m.SetCompoCote(cote, 20, static_cast<uint16_t>(m.GetCompoCote(cote, 20) + 0xFF00));
}

// Reads one Match element of day n. Until e2 is met there is no match: elements before it, or all
// of them when AjouteMatchDate returns a negative index, are skipped. The match is created at the
// day's date, so the Journee date must be set before its matches are read.
void TDonneesChampionnat::LitMatchXml(TXmlReader& xml, int n)
{
    int e1 = -1, index = -1, arbitres = 0, notes = 0, qualifie = 0;
    TInfoComp* m = nullptr;
    for (int g = xml.LitNoeud(); !Fin(g); g = xml.LitNoeud()) {
        const std::string_view nom = xml.GetNomVue();
        if (nom == "e1") {
            e1 = xml.GetTexteInt();
            continue;
        }
        if (nom == "e2") {
            index =
                AjouteMatchDate(n, e1, xml.GetTexteInt(), GetDateJournee(n), -1, TInfoComp::Aucun, TInfoComp::Aucun);
            m = index >= 0 ? GetJournee(n)->GetMatch(index) : nullptr;
            continue;
        }
        if (!m) {
            xml.SauteElement(g);
            continue;
        }
        if (nom == "s1" || nom == "s2") {
            // The score is stored as read; the qualified bit is applied after the loop from
            // Qualifie.
            m->SetScore(nom == "s1" ? 0 : 1, static_cast<uint16_t>(xml.GetTexteInt()));
        } else if (nom == "Qualifie") {
            qualifie = xml.GetTexteInt();
        } else if (nom == "Affluence") {
            m->SetAffluence(xml.GetTexteInt());
        } else if (nom == "NoteMatch") {
            m->SetNoteMatch(static_cast<uint8_t>(xml.GetTexteInt()));
        } else if (nom == "Comment") {
            m->SetComment(xml.GetTexte());
        } else if (nom == "Arbitre") {
            // A referee the registry does not hold is dropped, but keeps its slot.
            const int id = xml.GetTexteInt();
            // arbitres counts every Arbitre element, so the k-th one targets slot k; beyond 3 they
            // are ignored, and with no season any id is accepted.
            ++arbitres;
            if (arbitres <= 3 && (!Saison || id <= Saison->GetMaxIdArbitre()))
                m->SetArbitre(arbitres, id);
        } else if (nom == "NoteArbitre") {
            // Referee notes have their own counter and go to slots in the order met, matching the
            // writer, which pairs each Arbitre with one NoteArbitre.
            ++notes;
            m->SetNoteArbitreN(notes, static_cast<uint8_t>(xml.GetTexteInt()));
        } else if ((nom == "ScorePeriode1" || nom == "ScorePeriode2") && g == XML_OUVRANT) {
            // Period scores are stored only when EstBasket holds, counting from period 1;
            // otherwise the items are read past.
            const bool basket = EstBasket();
            const int cote = nom == "ScorePeriode1" ? 0 : 1;
            int p = 0;
            for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
                if (xml.GetNom() == "ItemPeriode" && basket)
                    m->SetScorePeriode(cote, ++p, static_cast<uint8_t>(xml.GetTexteInt()));
                else
                    xml.SauteElement(h);
            }
        } else if (nom == "Stade") {
            const int code = xml.GetTexteInt();
            const TStades* stades = Saison ? Saison->GetStades() : nullptr;
            // A stadium code unknown to the season, or any code with no season, is stored as
            // Aucun.
            m->SetStade(stades && stades->ChercheCode(code) ? static_cast<uint16_t>(code) : TInfoComp::Aucun);
        } else if (nom == "DateMatch") {
            // A date that cannot be read leaves the match on its day's date,
            // where the next reading of the saved file would put it anyway.
            if (const auto date = LitDate(xml.GetTexte()))
                Calendrier.DeplaceMatchDate(m, *date);
        } else if (nom == "Buteur") {
            LitEvenementXml(xml, g, GetButeursJournee(n), *m, 0);
        } else if (nom == "Averti") {
            LitEvenementXml(xml, g, GetCartonsJournee(n), *m, 0);
        } else if (nom == "Exclus") {
            LitEvenementXml(xml, g, GetCartonsJournee(n), *m, Evt::ContreCamp);
        } else if (nom == "Compo") {
            LitCompoXml(xml, *m, g);
        } else if (nom == "Penalty" && g == XML_OUVRANT) {
            TPenaltys p{m->GetEquipe(0), m->GetEquipe(1), 0, 0};
            for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
                if (xml.GetNom() == "s1")
                    p.But1 = static_cast<uint8_t>(xml.GetTexteInt());
                else if (xml.GetNom() == "s2")
                    p.But2 = static_cast<uint8_t>(xml.GetTexteInt());
                else
                    xml.SauteElement(h);
            }
            // Goals default to 0 when s1 or s2 is missing; the teams come from the match.
            AjoutePenaltysRecord(n, p);
        } else if (!LitEvenementSportXml(xml, g, n, *m)) {
            // Only what LitEvenementSportXml does not take is skipped.
            xml.SauteElement(g);
        }
    }
    // Qualifie is applied last, once both scores are in, and only to a played match with value 1
    // or 2; the side passed is 0 or 1.
    if (m && m->Joue() && (qualifie == 1 || qualifie == 2))
        SetQualifie(n, m->GetEquipe(0), m->GetEquipe(1), qualifie - 1);
}

// Reads the elements SaveToXml writes, in any order. A count out of range or a Journee number
// outside 1..MaxJours returns false at once, leaving what was read before it in place; otherwise
// it ends by recomputing JourneeJouee.
bool TDonneesChampionnat::LoadFromXml(TXmlReader& xml)
{
    // Default ranking order, kept when OrdreClassement is absent or empty.
    OrdreClassement = "ac";
    for (int g = xml.LitNoeud(); !Fin(g); g = xml.LitNoeud()) {
        const std::string nom = xml.GetNom();
        if (nom == "CodeChamp") {
            CodeChamp = xml.GetTexteInt();
        } else if (nom == "NbJournee") {
            NbJournee = static_cast<uint8_t>(xml.GetTexteInt());
        } else if (nom == "Division") {
            Division = xml.GetTexteInt();
        } else if (nom == "CodePerso") {
            CodePerso = static_cast<uint16_t>(xml.GetTexteInt());
        } else if (nom == "NbEquipe") {
            const int v = xml.GetTexteInt();
            // Counts are checked before their setters run, against MaxEquipes, MaxJours and 255
            // for matches.
            if (v < 0 || v > MaxEquipes)
                return false;
            SetNbEquipe(v);
        } else if (nom == "NbJour") {
            const int v = xml.GetTexteInt();
            if (v < 0 || v > MaxJours)
                return false;
            SetNbJour(v);
        } else if (nom == "NbMatch") {
            const int v = xml.GetTexteInt();
            if (v < 0 || v > 255)
                return false;
            SetNbMatch(v);
        } else if (nom == "OrdreClassement") {
            if (const std::string o = xml.GetTexte(); !o.empty())
                OrdreClassement = o;
        } else if (nom == "Type") {
            // Only TypeCoupe and TypeInternational are looked at; the element's children are
            // skipped.
            Genre = xml.GetAttribut("TypeCoupe") == "1" ? TypeCoupe : TypeChamp;
            Genre |= xml.GetAttribut("TypeInternational") == "1" ? TypeInternational : TypeNational;
            xml.SauteElement(g);
        } else if (nom == "ToursCoupe" && g == XML_OUVRANT) {
            for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
                // Only opening TourCoupe elements are read; a round with nTour 0 or missing is
                // dropped, and its other fields default when absent.
                if (xml.GetNom() != "TourCoupe" || h != XML_OUVRANT) {
                    xml.SauteElement(h);
                    continue;
                }
                TTourCoupeJour t;
                int numero = 0;
                for (int k = xml.LitNoeud(); !Fin(k); k = xml.LitNoeud()) {
                    if (xml.GetNom() == "nTour")
                        numero = xml.GetTexteInt();
                    else if (xml.GetNom() == "TypeMatch")
                        t.TypeMatch = static_cast<uint32_t>(xml.GetTexteInt());
                    else if (xml.GetNom() == "NbMatch")
                        t.NbMatch = static_cast<uint16_t>(xml.GetTexteInt());
                    else
                        xml.SauteElement(k);
                }
                t.nTour = static_cast<uint16_t>(numero);
                if (numero > 0)
                    AjouteTourCoupe(t);
            }
        } else if (nom == "MatchsSuiv" && g == XML_OUVRANT) {
            MatchsSuiv.clear();
            // Replaces any previous list; each Match child adds one entry.
            LitEnfantsInt(xml, g, "Match", [this](int v) { MatchsSuiv.push_back(v); });
        } else if (nom == "Conversion") {
            const std::string texte = xml.GetTexte();
            std::size_t debut = 0;
            // Splits on '-', giving team p its number: "4-9-2" sets team 0 to 4, 1 to 9 and 2 to
            // 2. The loop runs while debut is at most the size, so an empty text still sets team 0
            // to 0 and a trailing '-' sets one more team to 0.
            for (int p = 0; debut <= texte.size(); ++p) {
                std::size_t fin = texte.find('-', debut);
                if (fin == std::string::npos)
                    fin = texte.size();
                SetEquipe(p, static_cast<uint16_t>(Entier(std::string_view(texte).substr(debut, fin - debut))));
                debut = fin + 1;
            }
        } else if (nom == "Options") {
            // Defaults for option slots 16..18, overwritten when the file has that many Option
            // children.
            Options[16] = 4;
            Options[17] = 2;
            Options[18] = 2;
            int i = 0;
            if (g == XML_OUVRANT)
                for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
                    const std::string& n = xml.GetNom();
                    if (n == "Option") {
                        // Options fill slots in order; any beyond the last slot all land in slot
                        // NbOptions-1, so the final one read wins.
                        Options[std::min(i++, NbOptions - 1)] = static_cast<uint8_t>(xml.GetTexteInt());
                    } else if (n == "BonusBut") {
                        BonusBut = xml.GetTexteInt();
                    } else if (n == "PointBonusBut") {
                        PointBonusBut = xml.GetTexteInt();
                    } else if (n == "BonusEcart") {
                        BonusEcart = xml.GetTexteInt();
                    } else if (n == "PetiteFinale") {
                        PetiteFinale = xml.GetTexteInt() == 1;
                    } else {
                        xml.SauteElement(h);
                    }
                }
        } else if (nom == "OptionsArbitre" && g == XML_OUVRANT) {
            int i = 0;
            LitEnfantsInt(xml, g, "Option", [&](int v) {
                // Same rule as Options: extra entries pile into the last slot.
                OptionsArbitre[std::min(i++, NbOptionsArbitre - 1)] = static_cast<uint8_t>(v);
            });
        } else if (nom == "GroupeEquipe") {
            auto groupe = std::make_unique<TGroupeEquipe>(xml.GetAttribut("NomGroupe"));
            LitEnfantsInt(xml, g, "Equipe", [&](int v) { groupe->AjouteEquipe(v); });
            if (groupe->NbEquipe() > 0)
                AjouteGroupe(std::move(groupe));
        } else if (nom == "Journee") {
            const std::string numero = xml.GetAttribut("Numero");
            // A missing Numero reads as day 1; an unreadable one gives Entier's 0 and fails the
            // check.
            const int n = numero.empty() ? 1 : Entier(numero);
            if (n < 1 || n > MaxJours)
                return false;
            const std::string date = xml.GetAttribut("Date");
            // An absent or unreadable date sets the day's date to 0; it is set before the matches
            // because LitMatchXml creates them at this date.
            SetDateJournee(n, LitDate(date).value_or(0));
            if (g == XML_OUVRANT)
                for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
                    if (xml.GetNom() == "Match" && h == XML_OUVRANT)
                        LitMatchXml(xml, n);
                    else
                        xml.SauteElement(h);
                }
        } else if (nom == "Penalite") {
            // Fields missing from the file keep TPenalite's defaults; the penalty is appended even
            // when the element is empty.
            TPenalite p;
            if (g == XML_OUVRANT)
                for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
                    const std::string& n = xml.GetNom();
                    const int v = xml.GetTexteInt();
                    if (n == "e1")
                        p.Equipe1 = static_cast<uint16_t>(v);
                    else if (n == "e2")
                        p.Equipe2 = static_cast<uint16_t>(v);
                    else if (n == "s1")
                        p.Valeur1 = static_cast<uint8_t>(v);
                    else if (n == "s2")
                        p.Valeur2 = static_cast<uint8_t>(v);
                    else if (n == "Journee")
                        p.Journee = static_cast<uint8_t>(v);
                    else if (n == "Type")
                        p.Type = static_cast<uint8_t>(v);
                    else
                        xml.SauteElement(h);
                }
            // Written in list order, which is already by day: appending keeps it.
            Penalites.AjouteFin(p);
        } else if (!LitOptionsSaisieXml(xml, g)) {
            xml.SauteElement(g);
        }
    }
    // The break leaves only the team loop, so later days overwrite the value: JourneeJouee ends as
    // the last day with any match value, capped at 255, or 0 when none. code takes the even values
    // 2..2*NbEquipe; values on days 1 to 3 only give 3.
    JourneeJouee = 0;
    for (int n = 1; n <= NbJour; ++n)
        for (int code = 2; code <= 2 * NbEquipe; code += 2)
            if (GetValeurMatch(n, code) != TInfoComp::Aucun) {
                JourneeJouee = static_cast<uint8_t>(std::min(n, 255));
                break;
            }
    return true;
}
