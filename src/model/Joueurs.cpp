/*
 * Models players, the registry that owns them, and their XML form. TJoueur holds a club and a
 * national team and uses whichever the season's current championship selects; positions travel as
 * names from a fixed table and birth dates as day/month/year text converted from serial day
 * numbers. TJoueurs owns every player in m_Liste, sorted by folded surname, folded first name and
 * current team, and keeps per-team lists of non-owning pointers in m_Equipes, so each add or
 * remove updates both. Adding a key already present returns the existing player and records both
 * numbers for renumbering.
 */
#include "model/Joueurs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/ioXml.h"
#include "base/oTraducteur.h"
#include "model/ComparaisonNoms.h"
#include "model/ContexteSaison.h"
#include "model/LectureFeuilles.h"
#include "model/Numerotation.h"

namespace {

// Indexed by position code, so the order is the stored value: XML writes the name and CodePosteXml
// turns it back into the index. GetNumeroPoste splits the codes into the ranges 0..4, 5..14 and
// 15..21.
const char* const NomsPostes[NbPostes] = {"Gardien",         "Defenseur",
                                          "Milieu",          "Attaquant",
                                          "Remplacant",      "Talonneur",
                                          "Pilier",          "2Ligne",
                                          "3Ligne",          "Melee",
                                          "Ouverture",       "34centre",
                                          "34aile",          "Arriere",
                                          "RemplacantRugby", "Ailier",
                                          "ArriereB",        "AilierArriere",
                                          "Interieur",       "Meneur",
                                          "Pivot",           "RemplacementBasket"};

// Position letters for codes 0..4, in code order; 'R' is code 4.
const char LettresFootball[] = "GDMAR";

// Birth dates are day numbers counted from 30/12/1899, the origin of the dates
// the older files hold.
constexpr int JourOrigine = 25569; // 30/12/1899 .. 01/01/1970

// Days from the Unix epoch to a proleptic Gregorian date, for any year sign. Years run from March,
// so January and February count in the year before and the leap day ends the computed year; the
// date is split into 400-year eras of 146097 days with flooring division, and 719468 shifts the
// count so the epoch is 0.
int JoursDepuisCivil(int a, int m, int j)
{
    a -= m <= 2;
    const int ere = (a >= 0 ? a : a - 399) / 400;
    const int ade = a - ere * 400;
    // Day of the March-based year: month 3 maps to 0 and month 1 to 10, so day 1 of month 3 gives
    // 0 and day 1 of month 1 gives (153*10+2)/5 = 306.
    const int jda = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const int jde = ade * 365 + ade / 4 - ade / 100 + jda;
    return ere * 146097 + jde - 719468;
}

// Inverse of JoursDepuisCivil: recovers era, year of era and day of the March-based year, then
// month and day; months 1 and 2 move the year forward by one again.
void CivilDepuisJours(int z, int& a, int& m, int& j)
{
    z += 719468;
    const int ere = (z >= 0 ? z : z - 146096) / 146097;
    const int jde = z - ere * 146097;
    const int ade = (jde - jde / 1460 + jde / 36524 - jde / 146096) / 365;
    const int jda = jde - (365 * ade + ade / 4 - ade / 100);
    const int mp = (5 * jda + 2) / 153;
    j = jda - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    a = ade + ere * 400 + (m <= 2);
}

// Serial day number to zero-padded dd/mm/yyyy; serial 0 prints as the origin date.
std::string DateVersTexte(int serie)
{
    int a, m, j;
    CivilDepuisJours(serie - JourOrigine, a, m, j);
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d", j, m, a);
    return tampon;
}

// "dd/mm/yyyy"; 0 for a text that is not a real date.
int TexteVersDate(const std::string& texte)
{
    int j = 0, m = 0, a = 0;
    char fin = 0;
    // The trailing %c makes sscanf return 4 when anything follows the year, so only exactly three
    // numbers pass.
    if (std::sscanf(texte.c_str(), "%d/%d/%d%c", &j, &m, &a, &fin) != 3)
        return 0;
    if (a < 1 || a > 9999 || m < 1 || m > 12 || j < 1 || j > 31)
        return 0;
    // The round trip rejects days a month lacks: day 31 of month 2 comes back in month 3, so 0 is
    // returned.
    const int serie = JoursDepuisCivil(a, m, j) + JourOrigine;
    int a2, m2, j2;
    CivilDepuisJours(serie - JourOrigine, a2, m2, j2);
    return (a2 == a && m2 == m && j2 == j) ? serie : 0;
}

} // namespace

const char* NomPosteXml(int code)
{
    // Out-of-range codes give an empty name, which CodePosteXml maps to -1.
    return code >= 0 && code < NbPostes ? NomsPostes[code] : "";
}

// Returns -1 for a name not in the table; LitEnfantXml then keeps the current position.
int CodePosteXml(const std::string& nom)
{
    for (int i = 0; i < NbPostes; ++i)
        if (nom == NomsPostes[i])
            return i;
    return -1;
}

// --- TJoueur ---

TJoueur::TJoueur(const TContexteSaison* saison, std::string nom, std::string prenom, int id, uint8_t age, uint8_t poste,
                 uint8_t maillot, uint16_t equipeClub, uint16_t equipeNationale, uint16_t clubPrec, uint8_t duree,
                 uint8_t contrat)
    : TPersonnelStat(std::move(nom), std::move(prenom), age, id), Poste(poste), Duree(duree), Contrat(contrat),
      ClubPrec(clubPrec), Maillot(maillot), EquipeClub(equipeClub), EquipeNationale(equipeNationale), m_Saison(saison)
{
}

// Career lists are owned, so each is duplicated through Copie; the history vector is copied by
// value.
TJoueur::TJoueur(const TJoueur& autre)
    : TPersonnelStat(autre), Poste(autre.Poste), Duree(autre.Duree), Contrat(autre.Contrat), ClubPrec(autre.ClubPrec),
      Taille(autre.Taille), Poids(autre.Poids), SelectionNationale(autre.SelectionNationale),
      nSelectionNationale(autre.nSelectionNationale), DateNaissance(autre.DateNaissance), Maillot(autre.Maillot),
      MaillotNational(autre.MaillotNational), EquipeClub(autre.EquipeClub), EquipeNationale(autre.EquipeNationale),
      m_Saison(autre.m_Saison), m_Historique(autre.m_Historique)
{
    for (const auto& c : autre.m_Carriere)
        m_Carriere.push_back(c->Copie());
}

TJoueur::~TJoueur() = default;

uint16_t TJoueur::GetEquipe() const
{
    // Without a season the club team is always used.
    return m_Saison && m_Saison->ChampCourantInternational() ? EquipeNationale : EquipeClub;
}

void TJoueur::SetEquipe(uint16_t equipe)
{
    // Only the field changes; the registry's sorted lists are not updated here, which
    // TJoueurs::ChangeEquipe does by removing and re-adding the player.
    if (m_Saison && m_Saison->ChampCourantInternational())
        EquipeNationale = equipe;
    else
        EquipeClub = equipe;
}

std::string TJoueur::GetLibelleClubs() const
{
    // Without a season there are no names to look up, so the text is empty.
    if (!m_Saison)
        return {};
    std::string libelle;
    // 65535 means no team: club and national names are joined with ", " when both are set, and
    // Traduit(82) stands in when neither is.
    if (EquipeClub < 65535)
        libelle = m_Saison->GetNomEquipe(EquipeClub);
    if (EquipeNationale < 65535) {
        if (!libelle.empty())
            libelle += ", ";
        libelle += m_Saison->GetNomEquipe(EquipeNationale);
    }
    if (EquipeClub == 65535 && EquipeNationale == 65535)
        libelle = Traduit(82);
    return libelle;
}

int TJoueur::GetNumeroPoste() const
{
    // Numbers restart at 1 in each code range: code 2 gives 3, code 5 gives 1, code 15 gives 1.
    if (Poste <= 4)
        return Poste + 1;
    if (Poste <= 14)
        return Poste - 4;
    return Poste - 14;
}

void TJoueur::AjouteHistorique(const TStatHistorique& historique)
{
    // Inserts before the first entry of the same or a later year, keeping the history sorted by
    // year with the newest addition first among equal years.
    auto it = std::find_if(m_Historique.begin(), m_Historique.end(),
                           [&](const TStatHistorique& h) { return h.StatAnnee >= historique.StatAnnee; });
    m_Historique.insert(it, historique);
}

const TStatHistorique* TJoueur::GetHistorique(int i) const
{
    return i >= 0 && i < NbHistorique() ? &m_Historique[i] : nullptr;
}

int TJoueur::Correction(const TListeStat& record, int i)
{
    // Keeps the low 16 bits and reads them as signed, so a stored 65535 gives -1 and 65534 gives
    // -2.
    return static_cast<int16_t>(static_cast<uint16_t>(record.GetValeur(i)));
}

int TJoueur::GetNbMatchHist(int code, int i) const
{
    // The first career list with that key wins; no such list gives 0.
    for (const auto& c : m_Carriere)
        if (c->Cle == code)
            return Correction(*c, i);
    return 0;
}

void TJoueur::SetStatHist(int code, int i, int valeur)
{
    for (auto& c : m_Carriere)
        if (c->Cle == code) {
            c->SetValeur(i, valeur);
            return;
        }
    // A key not yet present gets a new list at the end.
    m_Carriere.push_back(CreeListeStat(static_cast<uint16_t>(code)));
    m_Carriere.back()->SetValeur(i, valeur);
}

void TJoueur::Reinitialise()
{
    TPersonnel::Reinitialise();
    Duree = 0;
    Contrat = 0;
    // 65535 is the no-team value used throughout this file.
    EquipeClub = 65535;
    EquipeNationale = 65535;
    ClubPrec = 65535;
    Maillot = 0;
    MaillotNational = 0;
    Taille = 0;
    Poids = 0;
    DateNaissance = 0;
}

void TJoueur::SaveToXml(TXmlWriter& ecrivain, int id, const TContexteSaison* saison) const
{
    ecrivain.OuvreElement("Joueur");
    // 65535 leaves out the ID attribute; TJoueurs::SaveToXml always passes it.
    if (id != 65535)
        ecrivain.AjouteAttributInt("ID", id);
    EcritIdentiteXml(ecrivain, saison, false);
    ecrivain.EcritElement("Poste", NomPosteXml(Poste));
    if (Duree != 0)
        ecrivain.EcritElementInt("Duree", Duree);
    // Contract values 0 and 99 are not written.
    if (Contrat != 0 && Contrat != 99)
        ecrivain.EcritElementInt("Contrat", Contrat);
    ecrivain.EcritElementInt("ClubPrec", ClubPrec);
    if (Maillot != 0)
        ecrivain.EcritElementInt("Maillot", Maillot);
    // With a season the teams go out as names, which LitEnfantXml resolves back through
    // ChercheEquipe; without one, as raw numbers.
    if (saison) {
        ecrivain.EcritElement("ClubActuel2", saison->GetNomEquipe(EquipeClub));
        ecrivain.EcritElement("EquipeNational2", saison->GetNomEquipe(EquipeNationale));
    } else {
        ecrivain.EcritElementInt("ClubActuel", EquipeClub);
        ecrivain.EcritElementInt("EquipeNational", EquipeNationale);
    }
    if (MaillotNational != 0)
        ecrivain.EcritElementInt("MaillotNational", MaillotNational);
    if (Taille != 0)
        ecrivain.EcritElementInt("Taille", Taille);
    if (Poids != 0)
        ecrivain.EcritElementInt("Poids", Poids);
    ecrivain.EcritElement("SelectionNationale", SelectionNationale);
    if (nSelectionNationale != 0)
        ecrivain.EcritElementInt("nSelectionNationale", nSelectionNationale);
    const std::string date = DateVersTexte(DateNaissance);
    // An unset birth date (0) prints as the origin date and is not written; the other text skipped
    // is the one serial 2 prints.
    if (date != "01/01/1900" && date != "30/12/1899")
        ecrivain.EcritElement("DateNaissance", date);
    EcritStatCarriereXml(ecrivain);
    if (!m_Historique.empty()) {
        ecrivain.OuvreElement("StatHistoriques");
        for (const auto& h : m_Historique) {
            ecrivain.OuvreElement("StatHistorique");
            ecrivain.EcritElementInt("StatAnnee", h.StatAnnee);
            ecrivain.EcritElementInt("Division", h.Division);
            ecrivain.EcritElementInt("Equipe", h.Equipe);
            ecrivain.EcritElementInt("StatMatch", h.StatMatch);
            ecrivain.EcritElementInt("StatBut", h.StatBut);
            ecrivain.EcritElementInt("StatMatchInter", h.StatMatchInter);
            ecrivain.EcritElementInt("StatButInter", h.StatButInter);
            ecrivain.FermeElement("StatHistorique");
        }
        ecrivain.FermeElement("StatHistoriques");
    }
    // Image is written for every player.
    ecrivain.EcritElementInt("Image", Image);
    ecrivain.FermeElement("Joueur");
}

bool TJoueur::LitEnfantXml(TXmlReader& lecteur, int genre, const TContexteSaison* saison)
{
    // Returns true when this level handled the child; names it does not know go to TPersonnel.
    const std::string_view nom = lecteur.GetNomVue();
    if (nom == "Poste") {
        const int code = CodePosteXml(LitFeuilleTexte(lecteur, genre));
        // An unknown position name leaves Poste as it was.
        if (code >= 0)
            Poste = static_cast<uint8_t>(code);
    } else if (nom == "Duree")
        Duree = static_cast<uint8_t>(LitFeuilleEntier(lecteur, genre));
    else if (nom == "Contrat")
        Contrat = static_cast<uint8_t>(LitFeuilleEntier(lecteur, genre));
    else if (nom == "ClubPrec")
        ClubPrec = static_cast<uint16_t>(LitFeuilleEntier(lecteur, genre));
    else if (nom == "Maillot")
        Maillot = static_cast<uint8_t>(LitFeuilleEntier(lecteur, genre));
    else if (nom == "ClubActuel")
        EquipeClub = static_cast<uint16_t>(LitFeuilleEntier(lecteur, genre));
    else if (nom == "EquipeNational")
        EquipeNationale = static_cast<uint16_t>(LitFeuilleEntier(lecteur, genre));
    else if (nom == "ClubActuel2" || nom == "EquipeNational2") {
        const std::string texte = LitFeuilleTexte(lecteur, genre);
        // A name the season cannot resolve, or any name without a season, leaves the team
        // unchanged.
        const int equipe = saison ? saison->ChercheEquipe(texte) : -1;
        if (equipe >= 0)
            (nom == "ClubActuel2" ? EquipeClub : EquipeNationale) = static_cast<uint16_t>(equipe);
    } else if (nom == "MaillotNational")
        MaillotNational = static_cast<uint8_t>(LitFeuilleEntier(lecteur, genre));
    else if (nom == "Taille")
        Taille = static_cast<uint16_t>(LitFeuilleEntier(lecteur, genre));
    else if (nom == "Poids")
        Poids = static_cast<uint16_t>(LitFeuilleEntier(lecteur, genre));
    else if (nom == "SelectionNationale")
        SelectionNationale = LitFeuilleTexte(lecteur, genre);
    else if (nom == "nSelectionNationale")
        nSelectionNationale = static_cast<uint16_t>(LitFeuilleEntier(lecteur, genre));
    else if (nom == "DateNaissance")
        DateNaissance = TexteVersDate(LitFeuilleTexte(lecteur, genre));
    else if (nom == "StatCarriere") {
        // Only opening elements (genre 0) have children to read.
        if (genre == 0)
            LitStatCarriereXml(lecteur);
    } else if (nom == "StatHistoriques") {
        if (genre == 0)
            LitStatHistoriquesXml(lecteur);
    } else
        return TPersonnel::LitEnfantXml(lecteur, genre, saison);
    return true;
}

void TJoueur::LitStatCarriereXml(TXmlReader& lecteur)
{
    // Fields missing from the element stay 0; one entry is added per element even then, and
    // entries with key 0 are skipped again when writing.
    int code = 0, matchs = 0, buts = 0;
    for (;;) {
        const int genre = lecteur.LitNoeud();
        // Genre 1 or 3 ends the element being read.
        if (genre == 1 || genre == 3)
            break;
        const std::string_view nom = lecteur.GetNomVue();
        if (nom == "StatChamp")
            code = LitFeuilleEntier(lecteur, genre);
        else if (nom == "StatMatch")
            matchs = LitFeuilleEntier(lecteur, genre);
        else if (nom == "StatBut")
            buts = LitFeuilleEntier(lecteur, genre);
        else
            lecteur.SauteElement(genre);
    }
    AjouteStatCarriere(code, matchs, buts);
}

void TJoueur::LitStatHistoriquesXml(TXmlReader& lecteur)
{
    for (;;) {
        const int genre = lecteur.LitNoeud();
        if (genre == 1 || genre == 3)
            return;
        if (lecteur.GetNom() != "StatHistorique" || genre != 0) {
            lecteur.SauteElement(genre);
            continue;
        }
        TStatHistorique h;
        for (;;) {
            const int g = lecteur.LitNoeud();
            if (g == 1 || g == 3)
                break;
            const std::string_view nom = lecteur.GetNomVue();
            // Maps each known child name to its field; unknown ones are skipped, missing ones keep
            // the TStatHistorique default.
            int* champ = nom == "StatAnnee"        ? &h.StatAnnee
                         : nom == "Division"       ? &h.Division
                         : nom == "Equipe"         ? &h.Equipe
                         : nom == "StatMatch"      ? &h.StatMatch
                         : nom == "StatBut"        ? &h.StatBut
                         : nom == "StatMatchInter" ? &h.StatMatchInter
                         : nom == "StatButInter"   ? &h.StatButInter
                                                   : nullptr;
            if (champ)
                *champ = LitFeuilleEntier(lecteur, g);
            else
                lecteur.SauteElement(g);
        }
        // Inserted through AjouteHistorique, so the year order holds whatever order the file uses.
        AjouteHistorique(h);
    }
}

// --- TJoueurFootball ---

TJoueurFootball::TJoueurFootball(const TContexteSaison* saison, std::string nom, std::string prenom, int id,
                                 uint8_t age, char lettrePoste, uint8_t maillot, uint16_t equipeClub,
                                 uint16_t equipeNationale, uint16_t clubPrec, uint8_t duree, uint8_t contrat)
    : TJoueur(saison, std::move(nom), std::move(prenom), id, age, 0, maillot, equipeClub, equipeNationale, clubPrec,
              duree, contrat)
{
    // ' ' keeps the position code 0 given to the base constructor.
    if (lettrePoste != ' ')
        TJoueurFootball::SetLettrePoste(lettrePoste);
}

std::unique_ptr<TPersonnel> TJoueurFootball::CreeCopie() const
{
    // ' ' keeps the constructor from setting a position, so Poste is copied just after; stats and
    // career lists are duplicated through Copie.
    auto copie = std::make_unique<TJoueurFootball>(m_Saison, Nom, Prenom, Numero, Age, ' ', Maillot, GetEquipe(),
                                                   EquipeNationale, ClubPrec, Duree, Contrat);
    copie->CodePays = CodePays;
    copie->Poste = Poste;
    copie->m_Cartons = m_Cartons;
    for (const auto& s : m_Stats)
        copie->m_Stats.push_back(s->Copie());
    for (const auto& c : m_Carriere)
        copie->m_Carriere.push_back(c->Copie());
    return copie;
}

char TJoueurFootball::GetLettrePoste() const
{
    // Codes above 4 all show as 'R'.
    return Poste <= 4 ? LettresFootball[Poste] : 'R';
}

void TJoueurFootball::SetLettrePoste(char lettre)
{
    // A zero letter is excluded because strchr would match the terminator. An unknown letter gives
    // 0, which SetNumeroPoste turns into code 4; 'M' gives index 2, number 3, code 2.
    const char* p = lettre ? std::strchr(LettresFootball, lettre) : nullptr;
    SetNumeroPoste(p ? static_cast<int>(p - LettresFootball) + 1 : 0);
}

void TJoueurFootball::SetNumeroPoste(int numero)
{
    // Numbers 1..5 map to codes 0..4; anything else to 4.
    Poste = static_cast<uint8_t>(numero >= 1 && numero <= 5 ? numero - 1 : 4);
}

void TJoueurFootball::EcritStatCarriereXml(TXmlWriter& ecrivain) const
{
    for (const auto& c : m_Carriere) {
        // Entries with key 0 are left out; values go out raw, without Correction.
        if (c->Cle == 0)
            continue;
        ecrivain.OuvreElement("StatCarriere");
        ecrivain.EcritElementInt("StatChamp", c->Cle);
        ecrivain.EcritElementInt("StatMatch", c->GetValeur(0));
        ecrivain.EcritElementInt("StatBut", c->GetValeur(1));
        ecrivain.FermeElement("StatCarriere");
    }
}

TStatCarriere TJoueurFootball::GetStatCarriere(int i) const
{
    // An out-of-range index gives an empty value.
    if (i < 0 || i >= NbStatHist())
        return {};
    const TListeStat& c = *m_Carriere[i];
    return {c.Cle, Correction(c, 0), Correction(c, 1)};
}

int TJoueurFootball::ChercheStatCarriere(int code, TStatCarriere* stat) const
{
    for (int i = 0; i < NbStatHist(); ++i)
        if (m_Carriere[i]->Cle == code) {
            if (stat)
                *stat = GetStatCarriere(i);
            return i;
        }
    if (stat)
        *stat = {};
    // 65535 means not found, with *stat cleared.
    return 65535;
}

void TJoueurFootball::SetStatCarriere(int i, int code, int matchs, int buts)
{
    // A negative index is ignored; one at or past the end appends a new entry.
    if (i < 0)
        return;
    if (i >= NbStatHist()) {
        AjouteStatCarriere(code, matchs, buts);
        return;
    }
    TListeStat& c = *m_Carriere[i];
    c.Cle = static_cast<uint16_t>(code);
    c.SetValeur(0, matchs);
    c.SetValeur(1, buts);
}

void TJoueurFootball::AjouteStatCarriere(int code, int matchs, int buts)
{
    m_Carriere.push_back(CreeListeStat(static_cast<uint16_t>(code)));
    m_Carriere.back()->SetValeur(0, matchs);
    m_Carriere.back()->SetValeur(1, buts);
}

bool TJoueurFootball::StatsUniquementChamp(uint16_t cle) const
{
    // True when the figures under this key are at least every total, that is, no matches, goals,
    // cards or passes elsewhere; SupprimeEquipe uses it to decide whether a player can be dropped.
    return GetMatchs(cle) >= TotalMatchs() && GetStat(cle, 1) >= TotalStat(1) &&
           GetAvertissements(cle) >= TotalAvertissements() && GetExpulsions(cle) >= TotalExpulsions() &&
           GetPasses(cle) >= TotalPasses();
}

int TJoueurFootball::GetPasses(uint16_t cle) const
{
    const TCartonsStat* c = ChercheCartons(cle);
    return c ? c->Passes : 0;
}

void TJoueurFootball::SetPasses(uint16_t cle, int valeur)
{
    // Stored as 16 bits.
    CartonsPour(cle).Passes = static_cast<uint16_t>(valeur);
}

int TJoueurFootball::TotalPasses() const
{
    return TotalCartons(&TCartonsStat::Passes);
}

// --- TChoixJoueur, TListeJoueur ---

TChoixJoueur::TChoixJoueur(const TJoueur* joueur, uint8_t drapeau) : Drapeau(drapeau)
{
    // A null player leaves every field at its default.
    if (!joueur)
        return;
    m_Numero = joueur->Numero;
    m_Equipe = joueur->GetEquipe();
    m_Nom = joueur->Nom;
    m_Prenom = joueur->Prenom;
    m_NumeroPoste = joueur->GetNumeroPoste();
    Libelle = joueur->Nom;
}

TJoueur* TChoixJoueur::GetJoueur() const
{
    // Resolved on each call from the number and team captured at construction; no registry (set by
    // TListeJoueur::Ajoute) or number 0 gives null.
    return m_Registre && m_Numero != 0 ? m_Registre->ChercheId(m_Numero, m_Equipe) : nullptr;
}

int TChoixJoueur::GetMaillot() const
{
    const TJoueur* joueur = GetJoueur();
    return joueur ? joueur->Maillot : 0;
}

TListeJoueur::TListeJoueur(int equipe, const TJoueurs* joueurs) : m_Equipe(equipe), m_Joueurs(joueurs) {}

TChoixJoueur* TListeJoueur::Get(int i) const
{
    // An out-of-range index gives null.
    return i >= 0 && i < Nombre() ? m_Liste[i].get() : nullptr;
}

namespace {

// Leading characters two first names share, case aside.
size_t LettresCommunes(std::string_view a, std::string_view b)
{
    // Counts leading characters that match after MinusculeCaractere, stopping at the first
    // mismatch; "Abc" and "Abd" give 2.
    size_t pa = 0, pb = 0, n = 0;
    while (pa < a.size() && pb < b.size()) {
        if (MinusculeCaractere(LitCaractere(a, pa)) != MinusculeCaractere(LitCaractere(b, pb)))
            break;
        ++n;
    }
    return n;
}

std::string LibelleAbrege(const std::string& nom, const std::string& prenom, size_t n)
{
    // Surname, two spaces, the first n characters of the first name and a period.
    return nom + "  " + PremiersCaracteres(prenom, n) + ".";
}

} // namespace

TChoixJoueur* TListeJoueur::Ajoute(std::unique_ptr<TChoixJoueur> choix, bool parPoste)
{
    if (!choix)
        return nullptr;
    // The entry gets the registry here, so GetJoueur works only once it is added.
    choix->m_Registre = m_Joueurs;
    choix->Libelle = choix->m_Nom;
    const std::string nom = Trim(choix->m_Nom);
    // n is one more than the longest first-name prefix shared with any entry of the same surname:
    // adding "Abd" beside "Abc" gives n = 3, so the labels end in "Abc." and "Abd.".
    size_t n = 0;
    for (const auto& autre : m_Liste)
        if (autre->m_Nom == nom)
            n = std::max(n, LettresCommunes(autre->m_Prenom, choix->m_Prenom) + 1);
    if (n > 0) {
        choix->Libelle = LibelleAbrege(choix->m_Nom, choix->m_Prenom, n);
        for (auto& autre : m_Liste) {
            if (autre->m_Nom != nom)
                continue;
            std::string libelle = LibelleAbrege(autre->m_Nom, autre->m_Prenom, n);
            // Other same-surname labels only grow: replaced when still the bare surname or when
            // the new abbreviation is longer.
            if (autre->Libelle == autre->m_Nom || libelle.size() > autre->Libelle.size())
                autre->Libelle = std::move(libelle);
        }
    }
    // Inserts before the first entry that sorts at or after the new one, by surname, or by
    // position number then surname when parPoste; with equal keys the new entry goes first.
    auto it = std::find_if(m_Liste.begin(), m_Liste.end(), [&](const std::unique_ptr<TChoixJoueur>& e) {
        if (parPoste)
            return e->m_NumeroPoste > choix->m_NumeroPoste ||
                   (e->m_NumeroPoste == choix->m_NumeroPoste && e->m_Nom >= choix->m_Nom);
        return e->m_Nom >= choix->m_Nom;
    });
    return m_Liste.insert(it, std::move(choix))->get();
}

TChoixJoueur* TListeJoueur::ChercheMaillot(int maillot) const
{
    // An entry whose player cannot be found reports 0, so a search for 0 can return it.
    for (const auto& e : m_Liste)
        if (e->GetMaillot() == maillot)
            return e.get();
    return nullptr;
}

TChoixJoueur* TListeJoueur::ChercheNumero(int numero) const
{
    for (const auto& e : m_Liste)
        if (e->GetNumero() == numero)
            return e.get();
    return nullptr;
}

// --- TJoueurs ---

namespace {

// Folded surname, folded first name, current team: the duplicate key. The raw
// names settle what the key leaves equal.
int CompareCle(const TJoueur& a, const std::string& nom, const std::string& prenom, uint16_t equipe)
{
    // Names compare through CompareNomsPlies; the team compared is GetEquipe, so club or national
    // depending on the season.
    int c = CompareNomsPlies(a.Nom, nom);
    if (c == 0)
        c = CompareNomsPlies(a.Prenom, prenom);
    if (c == 0)
        c = (a.GetEquipe() > equipe) - (a.GetEquipe() < equipe);
    return c;
}

bool AvantJoueur(const TJoueur& a, const TJoueur& b)
{
    // Same key, then raw surname and first name break ties; m_Liste and the team lists are kept in
    // this order.
    int c = CompareCle(a, b.Nom, b.Prenom, b.GetEquipe());
    if (c == 0)
        c = a.Nom.compare(b.Nom);
    if (c == 0)
        c = a.Prenom.compare(b.Prenom);
    return c < 0;
}

} // namespace

TJoueurs::TJoueurs(const TContexteSaison* saison) : m_Saison(saison)
{
    // The list for team 65535, the no-team value, exists from the start.
    m_Equipes.push_back({65535, {}});
}

TJoueurs::~TJoueurs() = default;

// Destroys all players and empties the team lists but keeps the team entries.
void TJoueurs::Vide()
{
    for (auto& e : m_Equipes)
        e.Joueurs.clear();
    m_Liste.clear();
}

std::vector<std::unique_ptr<TJoueur>> TJoueurs::Detache()
{
    // Hands ownership to the caller and empties the team lists, which would otherwise point at the
    // returned players.
    for (auto& e : m_Equipes)
        e.Joueurs.clear();
    return std::move(m_Liste);
}

TJoueur* TJoueurs::Get(int i) const
{
    return i >= 0 && i < Nombre() ? m_Liste[i].get() : nullptr;
}

std::vector<TJoueur*>* TJoueurs::ListePour(int equipe)
{
    // Mutable access through the const lookup; null when the team has no list.
    return const_cast<std::vector<TJoueur*>*>(GetListeEquipe(equipe));
}

void TJoueurs::InsereDansListe(std::vector<TJoueur*>& liste, TJoueur* joueur)
{
    // A file lists the players in this order: most go at the end.
    if (liste.empty() || !AvantJoueur(*joueur, *liste.back())) {
        liste.push_back(joueur);
        return;
    }
    // upper_bound places the player after any that compare equal.
    auto it = std::upper_bound(liste.begin(), liste.end(), joueur,
                               [](const TJoueur* n, const TJoueur* p) { return AvantJoueur(*n, *p); });
    liste.insert(it, joueur);
}

TJoueur* TJoueurs::Ajoute(std::unique_ptr<TJoueur> joueur, TListeRenumerotation* renum)
{
    if (!joueur)
        return nullptr;
    // Numbers 0, -1 and any at or above LimiteIds get a fresh one from NouvelId; others are
    // recorded in m_MaxId through NoteId, before the duplicate check.
    if (joueur->Numero == 0 || joueur->Numero == -1 || joueur->Numero >= LimiteIds)
        joueur->Numero = NouvelId(m_MaxId, LimiteIds, 1, m_Liste, [](const auto& j) { return j->Numero; });
    else
        NoteId(m_MaxId, joueur->Numero, LimiteIds);

    const uint16_t equipe = joueur->GetEquipe();
    // A file lists the players in this order: past the last key, the player is
    // new and goes at the end.
    if (m_Liste.empty() || CompareCle(*m_Liste.back(), joueur->Nom, joueur->Prenom, equipe) < 0) {
        TJoueur* ajoute = joueur.get();
        m_Liste.push_back(std::move(joueur));
        AjouteAuxListes(ajoute);
        return ajoute;
    }
    auto premier = std::lower_bound(m_Liste.begin(), m_Liste.end(), joueur.get(),
                                    [equipe](const std::unique_ptr<TJoueur>& p, const TJoueur* n) {
                                        return CompareCle(*p, n->Nom, n->Prenom, equipe) < 0;
                                    });
    // Same key already owned: the existing player is returned, the pair (new number, existing
    // number) is pushed to renum, and the passed player is destroyed on return.
    if (premier != m_Liste.end() && CompareCle(**premier, joueur->Nom, joueur->Prenom, equipe) == 0) {
        if (renum)
            renum->push_back({joueur->Numero, (*premier)->Numero});
        return premier->get();
    }

    TJoueur* ajoute = joueur.get();
    // A key not yet present goes to its place in the full order, and only then into the team
    // lists.
    auto it = std::upper_bound(m_Liste.begin(), m_Liste.end(), ajoute,
                               [](const TJoueur* n, const std::unique_ptr<TJoueur>& p) { return AvantJoueur(*n, *p); });
    m_Liste.insert(it, std::move(joueur));
    AjouteAuxListes(ajoute);
    return ajoute;
}

void TJoueurs::AjouteAuxListes(TJoueur* joueur)
{
    if (auto* liste = ListePour(joueur->EquipeClub))
        InsereDansListe(*liste, joueur);
    // The national list gets the player only when it is set and differs from the club, so no list
    // holds it twice; teams with no list are skipped.
    if (joueur->EquipeNationale < 65535 && joueur->EquipeNationale != joueur->EquipeClub)
        if (auto* liste = ListePour(joueur->EquipeNationale))
            InsereDansListe(*liste, joueur);
}

void TJoueurs::RetireDesListes(const TJoueur* joueur)
{
    // Every list is scanned: the team fields may have changed since the player
    // was sorted in, and a list must never keep a player it does not hold.
    for (auto& e : m_Equipes)
        std::erase(e.Joueurs, joueur);
}

std::unique_ptr<TJoueur> TJoueurs::Retire(const TJoueur* joueur)
{
    auto it = std::find_if(m_Liste.begin(), m_Liste.end(), [joueur](const auto& p) { return p.get() == joueur; });
    if (it == m_Liste.end())
        return nullptr;
    // Ownership moves to the caller; null when the registry does not own this player.
    std::unique_ptr<TJoueur> retire = std::move(*it);
    m_Liste.erase(it);
    RetireDesListes(joueur);
    return retire;
}

TJoueur* TJoueurs::ChangeEquipe(TJoueur* joueur, TListeRenumerotation* renum)
{
    // Re-sorts a player after its team fields changed. If the re-add meets a duplicate key, the
    // moved player is destroyed and the existing one returned, so the caller must use the result,
    // not joueur.
    std::unique_ptr<TJoueur> retire = Retire(joueur);
    return retire ? Ajoute(std::move(retire), renum) : nullptr;
}

void TJoueurs::SetEquipeNationale(TJoueur* joueur, uint16_t equipe)
{
    if (!joueur)
        return;
    // Leaves the old national list (held only when it differed from the club) before joining the
    // new one, the same rule AjouteAuxListes follows.
    if (joueur->EquipeNationale < 65535 && joueur->EquipeNationale != joueur->EquipeClub)
        if (auto* liste = ListePour(joueur->EquipeNationale))
            std::erase(*liste, joueur);
    joueur->EquipeNationale = equipe;
    if (equipe < 65535 && equipe != joueur->EquipeClub)
        if (auto* liste = ListePour(equipe))
            InsereDansListe(*liste, joueur);
}

void TJoueurs::AjouteEquipe(int equipe)
{
    // m_Equipes stays sorted by team id for the binary searches in GetListeEquipe; an id already
    // present is ignored.
    auto it = std::upper_bound(m_Equipes.begin(), m_Equipes.end(), equipe,
                               [](int id, const TListJoueurEquipe& e) { return id < e.Equipe; });
    if (it != m_Equipes.begin() && std::prev(it)->Equipe == equipe)
        return;
    m_Equipes.insert(it, TListJoueurEquipe{equipe, {}});
}

const std::vector<TJoueur*>* TJoueurs::GetListeEquipe(int equipe) const
{
    // Negative ids never have a list.
    if (equipe < 0)
        return nullptr;
    auto it = std::lower_bound(m_Equipes.begin(), m_Equipes.end(), equipe,
                               [](const TListJoueurEquipe& e, int id) { return e.Equipe < id; });
    return it != m_Equipes.end() && it->Equipe == equipe ? &it->Joueurs : nullptr;
}

TJoueur* TJoueurs::ChercheId(int id, int equipe) const
{
    if (id == 0)
        return nullptr;
    // A team in 0..65534 is searched first; the full list is the fallback, so a player whose
    // number matches under another team is still found.
    if (equipe >= 0 && equipe < 65535)
        if (const auto* liste = GetListeEquipe(equipe))
            for (TJoueur* j : *liste)
                if (j->Numero == id)
                    return j;
    for (const auto& j : m_Liste)
        if (j->Numero == id)
            return j.get();
    return nullptr;
}

TJoueur* TJoueurs::ChercheNom(const std::string& nom, const std::string& prenom) const
{
    // Binary search on folded surname then folded first name, the leading fields of m_Liste's
    // order; the first match, of any team, is returned.
    auto it = std::lower_bound(m_Liste.begin(), m_Liste.end(), 0, [&](const std::unique_ptr<TJoueur>& p, int) {
        const int c = CompareNomsPlies(p->Nom, nom);
        return c < 0 || (c == 0 && CompareNomsPlies(p->Prenom, prenom) < 0);
    });
    if (it != m_Liste.end() && CompareNomsPlies((*it)->Nom, nom) == 0 && CompareNomsPlies((*it)->Prenom, prenom) == 0)
        return it->get();
    return nullptr;
}

TJoueur* TJoueurs::ChercheDoublon(const TJoueur* joueur, const std::string& nom, const std::string& prenom) const
{
    if (!joueur)
        return nullptr;
    const uint16_t equipe = joueur->GetEquipe();
    auto it = std::lower_bound(m_Liste.begin(), m_Liste.end(), 0, [&](const std::unique_ptr<TJoueur>& p, int) {
        return CompareCle(*p, nom, prenom, equipe) < 0;
    });
    // Walks the run of players with that key and joueur's team, returning the first that is not
    // joueur itself.
    for (; it != m_Liste.end() && CompareCle(**it, nom, prenom, equipe) == 0; ++it)
        if (it->get() != joueur)
            return it->get();
    return nullptr;
}

std::vector<TJoueur*> TJoueurs::GetListeEquipeParPoste(int equipe) const
{
    std::vector<TJoueur*> liste;
    if (const auto* joueurs = GetListeEquipe(equipe))
        liste = *joueurs;
    // The stable sort keeps the registry's name order within each position number.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TJoueur* a, const TJoueur* b) { return a->GetNumeroPoste() < b->GetNumeroPoste(); });
    return liste;
}

void TJoueurs::VideStats(bool tout)
{
    for (auto& j : m_Liste)
        j->VideStats(tout);
}

int TJoueurs::NbJoueursPays(uint16_t code) const
{
    return static_cast<int>(
        std::count_if(m_Liste.begin(), m_Liste.end(), [code](const auto& j) { return j->CodePays == code; }));
}

void TJoueurs::RemplacePays(uint16_t nouveau, uint16_t ancien)
{
    for (auto& j : m_Liste)
        if (j->CodePays == ancien)
            j->CodePays = nouveau;
}

void TJoueurs::SupprimeJoueursEquipe(int equipe)
{
    // Drops every player of the team, keeping none.
    SupprimeEquipe(equipe, -1, nullptr);
}

void TJoueurs::SupprimeEquipe(int equipe, int cle, TListeRenumerotation* renum)
{
    // Players are collected first because Retire changes m_Liste, which could not be walked
    // meanwhile.
    std::vector<TJoueur*> concernes;
    for (const auto& j : m_Liste)
        if (j->GetEquipe() == equipe)
            concernes.push_back(j.get());
    for (TJoueur* j : concernes) {
        std::unique_ptr<TJoueur> retire = Retire(j);
        // With a key, a player with stats outside that competition is kept: moved to team 65535
        // and re-added, where it may merge into an existing no-team player and be logged in renum.
        if (cle >= 0 && !retire->StatsUniquementChamp(static_cast<uint16_t>(cle))) {
            retire->SetEquipe(65535);
            Ajoute(std::move(retire), renum);
        }
    }
    // The team's list is emptied but its entry stays.
    if (auto* liste = ListePour(equipe))
        liste->clear();
}

std::unique_ptr<TJoueur> TJoueurs::CreeJoueur() const
{
    // With no season, a football player is the default.
    if (m_Saison)
        return m_Saison->CreeJoueur("", "", -1, 65535);
    return std::make_unique<TJoueurFootball>(nullptr, "", "", -1);
}

void TJoueurs::SaveToXml(TXmlWriter& ecrivain, const TContexteSaison* saison, int premier, int dernier) const
{
    int debut = 0, fin = Nombre() - 1;
    // A range is used only when both bounds are given; dernier is clipped to the last player, so
    // with 4 players, 2 and 9 write players 2 and 3.
    if (premier >= 0 && dernier > -1) {
        debut = premier;
        fin = std::min(dernier, Nombre() - 1);
    }
    ecrivain.OuvreElement("Joueurs");
    for (int i = debut; i <= fin; ++i)
        m_Liste[i]->SaveToXml(ecrivain, 65535, saison);
    ecrivain.FermeElement("Joueurs");
}

TListeRenumerotation TJoueurs::LoadFromXml(TXmlReader& lecteur, const TContexteSaison* saison)
{
    TListeRenumerotation renum;
    for (;;) {
        const int genre = lecteur.LitNoeud();
        if (genre == 1 || genre == 3)
            break;
        if (lecteur.GetNomVue() != "Joueur" || genre != 0) {
            lecteur.SauteElement(genre);
            continue;
        }
        std::unique_ptr<TJoueur> joueur = CreeJoueur();
        joueur->LoadFromXml(lecteur, saison);
        // Players with no surname or a number below 1 are dropped; duplicates merge in Ajoute, and
        // the returned list maps their file numbers to the kept ones.
        if (!joueur->Nom.empty() && joueur->Numero > 0)
            Ajoute(std::move(joueur), &renum);
    }
    return renum;
}
