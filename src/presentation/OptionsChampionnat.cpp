/*
 * Backs the championship options dialog with plain values. Charge copies the season's current
 * championship into public fields, the ordered criteria list and a private copy of its groups, and
 * the dialog edits those. Refus reports the first value that cannot be kept, and Valide, which
 * asks Refus first, writes back only what differs and returns 1 when anything changed. Option and
 * referee bytes are compared after truncation to a byte, so a value storing the same byte counts
 * as unchanged. Charge should run first: Places and Refus compare against the place counts it
 * records.
 */
#include "presentation/OptionsChampionnat.h"

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "model/Championnat.h"
#include "model/LectureParametre.h"
#include "model/Penalites.h"
#include "model/SaisonFoot.h"
#include "model/infocomp.h"

#include <algorithm>

namespace {

constexpr int TexteReductionMatchs = 3850;
constexpr int TexteReductionResultats = 3851;
constexpr int TexteEquipeDejaGroupe = 3852;
constexpr int TexteEuropeens = 100, TexteMontees = 101, TexteRelegues = 827, TexteLigueChampions = 828,
              TexteBarragistes = 873, TextePromotion = 874, TexteCodeCriteres = 1213;
constexpr int TextePlacesEquipes = 3985, TextePlacesMax = 3986, TexteLettreInconnue = 3987, TexteLettreDouble = 3988;
constexpr int TexteCodePris = 3962;

// A typed number: 0 when the text is not one.
int Nombre(const std::string& texte)
{
    return StrToIntDef(Trim(texte), 0);
}

// Keeps the low byte only: -2 becomes 0xFE and 300 becomes 44.
uint8_t Octet(int valeur)
{
    return static_cast<uint8_t>(valeur & 0xFF);
}

} // namespace

TOptionsChampionnat::TOptionsChampionnat(TSaison& saison) : FSaison(saison)
{
    // The list starts in the order of Numeros with nothing checked; later orderings move its
    // entries rather than rebuild it.
    for (int numero : Numeros)
        FCriteres.push_back({numero, false});
}

TDonneesChampionnat* TOptionsChampionnat::Championnat() const
{
    return FSaison.GetChampCourant();
}

void TOptionsChampionnat::Charge()
{
    const TDonneesChampionnat* c = Championnat();
    if (!c)
        return;
    // Ligue follows the championship-type bit of Genre; Valide never writes Ligue, Coupe or Niveau
    // back.
    Ligue = (c->Genre & TDonneesChampionnat::TypeChamp) != 0;
    Coupe = c->EstCoupe();
    International = c->EstInternational();
    Niveau = c->GetOption(7);

    Europeens = c->GetOption(2);
    Relegues = c->GetOption(3);
    LigueChampions = c->GetOption(12);
    Promotion = c->GetOption(13);
    Barragistes = c->GetOption(14);
    // Indexed by the enum value less one, Europeens at 0 to Barragistes at 4, so Refus can tell a
    // count the user changed from the one loaded.
    for (const TPlace& p : Places())
        FPlacesChargees[static_cast<int>(p.Champ) - 1] = p.Valeur;
    MatchsParJour = c->GetNbMatchCourant();
    NbJours = c->GetNbJour();
    const int portee = c->GetOption(0) & 0x0F;
    // Only the low four bits count, and any value other than 2 or 3 shows as 1.
    Portee = portee == 2 || portee == 3 ? portee : 1;
    const uint8_t dates = c->GetOption(11);
    SaisieDateJour = (dates & 1) != 0;
    TerrainsNeutres = (dates & 2) != 0;
    SaisieDateMatch = (dates & 4) != 0;
    SystemeDate = (dates & 8) != 0;
    Victoire = c->GetOption(4);
    Nul = c->GetOption(5);
    Defaite = c->GetOption(6);
    // Stored as the byte's two's complement.
    Forfait = static_cast<int8_t>(c->GetOption(15));
    const int second = c->GetOption(9) % 100;
    // Option 8 holds the first year less 1900 and option 9 the second year's last two digits: 101
    // and 2 give "2001/02".
    Annees = std::to_string(c->GetOption(8) + 1900) + "/" + (second < 10 ? "0" : "") + std::to_string(second);
    // The byte 255 means no followed team and shows as entry 0; any other byte n shows as entry n
    // + 1.
    EquipeSuivie = c->GetOption(10) < 255 ? c->GetOption(10) + 1 : 0;
    for (int i = 0; i < 3; ++i)
        Basket[i] = c->GetOption(16 + i);
    PourcentageArbitre = c->GetOptionArbitre(4);
    GestionArbitre = c->GetOptionArbitre(0) != 0;
    ArbitreMemeMatch = c->GetOptionArbitre(1) != 0;
    ArbitreMatchs = c->GetOptionArbitre(2) != 0;
    if (ArbitreMatchs)
        NbMatchsArbitre = c->GetOptionArbitre(2);
    ArbitreMois = c->GetOptionArbitre(3) != 0;
    if (ArbitreMois)
        NbMoisArbitre = c->GetOptionArbitre(3);

    Equipes.clear();
    for (int p = 0; p < c->GetNbEquipe(); ++p)
        Equipes.push_back({c->GetEquipe(p), FSaison.GetNomEquipe(static_cast<uint16_t>(c->GetEquipe(p)))});

    for (TCritere& k : FCriteres)
        k.Coche = false;
    // Every criterion is unchecked first, so only the stored letters end checked. The ordering
    // applies to the list as it already stands.
    AppliqueLettres(c->OrdreClassement);
    // Rebuilt from the list, so the box shows only letters that named an offered criterion.
    CodeCriteres = Lettres();

    BonusBut = std::to_string(c->BonusBut);
    PointBonusBut = std::to_string(c->PointBonusBut);
    BonusEcart = std::to_string(c->BonusEcart);
    PetiteFinale = c->PetiteFinale;

    FGroupes.clear();
    for (int g = 0; g < c->NbGroupe(); ++g) {
        const TGroupeEquipe* groupe = c->GetGroupe(g);
        // A copy: group edits stay here until Valide replaces the championship's groups.
        TGroupe copie{groupe->NomGroupe, {}};
        for (int i = 0; i < groupe->NbEquipe(); ++i)
            copie.Equipes.push_back(groupe->GetEquipe(i));
        FGroupes.push_back(std::move(copie));
    }
    FGroupesModifies = false;

    // The user's own championships first: the catalogue's entry 0 lists no division.
    Divisions.clear();
    const TLectureParam* catalogue = LectureParam();
    // Entry 0 always has code 0 and stands for a championship of the user's own, whose label is
    // the catalogue's group 0 name.
    Divisions.emplace_back(catalogue ? catalogue->GetNomGroupe(0) : std::string(), 0);
    if (catalogue)
        for (int i = 0; i < catalogue->NbCfg(); ++i) {
            const TCfgChampionnat* cfg = catalogue->GetCfg(i);
            for (int d = 0; cfg && d < cfg->NbDivisions(); ++d) {
                const TDivisionCfg* div = cfg->GetDivision(d);
                Divisions.emplace_back(cfg->nom + " : " + div->nom + "(" + std::to_string(div->Id) + ")", div->Id);
            }
        }
    IndexDivision = 0;
    // The search starts at 1, so a division code found in no catalogue entry leaves entry 0
    // selected.
    for (size_t i = 1; i < Divisions.size(); ++i)
        if (Divisions[i].second == c->Division) {
            IndexDivision = static_cast<int>(i);
            break;
        }
    // Cleared so that Valide writes the division code only after ChoisitDivision.
    FDivisionChoisie = false;
    CodePerso = std::to_string(c->CodePerso);
}

void TOptionsChampionnat::ChoisitDivision(int index)
{
    // An index outside the list is ignored and leaves the choice unmarked.
    if (index < 0 || index >= static_cast<int>(Divisions.size()))
        return;
    IndexDivision = index;
    FDivisionChoisie = true;
}

void TOptionsChampionnat::ChoisitSystemeDate(bool parDate)
{
    SystemeDate = parDate;
    if (parDate) {
        SaisieDateJour = false;
        SaisieDateMatch = false;
    }
}

// --- Criteria ---

void TOptionsChampionnat::AppliqueLettres(const std::string& lettres)
{
    const int n = static_cast<int>(FCriteres.size());
    for (int p = 0; p < static_cast<int>(lettres.size()) && p < n; ++p) {
        // Letter 'a' is criterion 1, 'c' is 3. The search starts at position p, so a criterion
        // already placed earlier is not found again, and an unknown or repeated letter leaves its
        // position unchanged.
        const int numero = static_cast<unsigned char>(lettres[p]) - 96;
        for (int j = p; j < n; ++j)
            if (FCriteres[j].Numero == numero) {
                TCritere k = FCriteres[j];
                FCriteres.erase(FCriteres.begin() + j);
                k.Coche = true;
                FCriteres.insert(FCriteres.begin() + p, k);
                break;
            }
    }
    // Criteria past the letter count are unchecked; the ones checked above all sit within the
    // first positions.
    for (int j = static_cast<int>(lettres.size()); j < n; ++j)
        FCriteres[j].Coche = false;
}

std::string TOptionsChampionnat::Lettres() const
{
    std::string lettres;
    for (const TCritere& k : FCriteres)
        if (k.Coche)
            lettres += static_cast<char>(96 + k.Numero);
    return lettres;
}

void TOptionsChampionnat::CocheCritere(int i, bool coche)
{
    // An out-of-range index does nothing.
    if (i >= 0 && i < static_cast<int>(FCriteres.size()))
        FCriteres[i].Coche = coche;
}

int TOptionsChampionnat::MonteCritere(int i)
{
    if (i <= 0 || i >= static_cast<int>(FCriteres.size()))
        return i;
    std::swap(FCriteres[i], FCriteres[i - 1]);
    return i - 1;
}

int TOptionsChampionnat::DescendCritere(int i)
{
    if (i < 0 || i + 1 >= static_cast<int>(FCriteres.size()))
        return i;
    std::swap(FCriteres[i], FCriteres[i + 1]);
    return i + 1;
}

// --- Groups ---

int TOptionsChampionnat::AjouteGroupe()
{
    FGroupesModifies = true;
    FGroupes.push_back({NomGroupeNouveau, {}});
    return static_cast<int>(FGroupes.size()) - 1;
}

void TOptionsChampionnat::RenommeGroupe(int g, const std::string& nom)
{
    // Renaming a group to its own name does not mark the groups as changed.
    if (g < 0 || g >= static_cast<int>(FGroupes.size()) || FGroupes[g].Nom == nom)
        return;
    FGroupes[g].Nom = nom;
    FGroupesModifies = true;
}

bool TOptionsChampionnat::RetireGroupe(int g)
{
    if (g < 0 || g >= static_cast<int>(FGroupes.size()))
        return false;
    FGroupes.erase(FGroupes.begin() + g);
    FGroupesModifies = true;
    return true;
}

bool TOptionsChampionnat::RetireEquipeGroupe(int g, int i)
{
    if (g < 0 || g >= static_cast<int>(FGroupes.size()) || i < 0 || i >= static_cast<int>(FGroupes[g].Equipes.size()))
        return false;
    FGroupes[g].Equipes.erase(FGroupes[g].Equipes.begin() + i);
    FGroupesModifies = true;
    return true;
}

int TOptionsChampionnat::AjouteEquipeGroupe(int g, int id)
{
    // Only teams listed by Charge can be put into a group; any other id gives -1 without a
    // message.
    const auto equipe = std::find_if(Equipes.begin(), Equipes.end(), [&](const TEquipe& e) { return e.Id == id; });
    if (equipe == Equipes.end())
        return -1;
    if (FGroupes.empty())
        g = AjouteGroupe();
    else if (g < 0 || g >= static_cast<int>(FGroupes.size()))
        g = 0;
    // A team may stand in several groups, but once in each.
    TGroupe& groupe = FGroupes[g];
    if (std::find(groupe.Equipes.begin(), groupe.Equipes.end(), id) != groupe.Equipes.end()) {
        MessageUtil(TraduitFmt(TexteEquipeDejaGroupe, {equipe->Nom, groupe.Nom}), BoutonsMessage::Ok);
        return -1;
    }
    FGroupes[g].Equipes.push_back(id);
    FGroupesModifies = true;
    return g;
}

// --- Checks ---

std::vector<TOptionsChampionnat::TPlace> TOptionsChampionnat::Places() const
{
    // The first two boxes allow at most 9 and the others 100. The first box's label depends on
    // Niveau.
    std::vector<TPlace> places{{TChamp::Europeens, Europeens, 0, Niveau == 1 ? TexteEuropeens : TexteMontees, 9},
                               {TChamp::Relegues, Relegues, 0, TexteRelegues, 9},
                               {TChamp::LigueChampions, LigueChampions, 0, TexteLigueChampions, 100},
                               {TChamp::Promotion, Promotion, 0, TextePromotion, 100},
                               {TChamp::Barragistes, Barragistes, 0, TexteBarragistes, 100}};
    for (TPlace& p : places)
        p.Charge = FPlacesChargees[static_cast<int>(p.Champ) - 1];
    return places;
}

std::string TOptionsChampionnat::RefusLettres(const std::string& lettres) const
{
    std::string vues;
    for (const char lettre : lettres) {
        const int numero = static_cast<unsigned char>(lettre) - 96;
        // The letter must name an offered criterion: "ab" is refused at 'b', criterion 2, which
        // Numeros lacks, and "cc" is refused at the second 'c'.
        const auto offert = std::find(std::begin(Numeros), std::end(Numeros), numero) != std::end(Numeros);
        const std::string l(1, lettre);
        if (!offert)
            return TraduitFmt(TexteLettreInconnue, {Traduit(TexteCodeCriteres), lettres, l});
        if (vues.find(lettre) != std::string::npos)
            return TraduitFmt(TexteLettreDouble, {Traduit(TexteCodeCriteres), lettres, l});
        vues += lettre;
    }
    return {};
}

int TOptionsChampionnat::CodePersoTape() const
{
    if (!CodePersoVisible())
        return -1;
    const std::string t = Trim(CodePerso);
    // Only a 16-bit number: a wrapped one would name another championship's data.
    if (t.empty() || t.size() > 5 || !std::all_of(t.begin(), t.end(), [](char x) { return x >= '0' && x <= '9'; }))
        return -1;
    // At most five digits, so the value is at most 99999 and stoi cannot overflow; Valide still
    // keeps only values up to 65535.
    return std::stoi(t);
}

TOptionsChampionnat::TRefus TOptionsChampionnat::Refus() const
{
    const TDonneesChampionnat* c = Championnat();
    if (!c)
        return {};
    // The place counts are a league's, and only a count the user changed is
    // checked: a file's own values stay as they were.
    const int equipes = c->GetNbEquipe();
    // Cups and other non-league kinds skip the place checks. The Champions League count is checked
    // only at Niveau 1, the only level at which Valide writes it.
    for (const TPlace& p : Ligue ? Places() : std::vector<TPlace>{}) {
        if (p.Valeur == p.Charge || (p.Champ == TChamp::LigueChampions && Niveau != 1))
            continue;
        if (p.Valeur > p.Max)
            return {p.Champ, TraduitFmt(TextePlacesMax, {Traduit(p.Texte), p.Valeur, p.Max})};
        // A championship with no teams yet skips the team-count check.
        if (equipes > 0 && p.Valeur > equipes)
            return {p.Champ, TraduitFmt(TextePlacesEquipes, {Traduit(p.Texte), p.Valeur, equipes})};
    }
    if (std::string texte = RefusLettres(Trim(CodeCriteres)); !texte.empty())
        return {TChamp::Criteres, std::move(texte)};
    // Each championship of the user's own has an archive of its own: a code
    // another one holds would mix their archives.
    for (int n = 1, code = CodePersoTape(); n <= FSaison.NbChampionnat() && code > 0; ++n)
        if (const TDonneesChampionnat* x = FSaison.GetChampionnat(n);
            x != c && x->Division == 0 && x->CodePerso == code)
            return {TChamp::CodePerso, TraduitFmt(TexteCodePris, {code, FSaison.GetNomCompletChamp(x->CodeChamp)})};
    return {};
}

// --- Write-back ---

int TOptionsChampionnat::MatchsApres(int apres, int& premier, int& premierResultat) const
{
    const TDonneesChampionnat* c = Championnat();
    int nb = 0;
    premier = premierResultat = 0;
    // With no championship the loop does not run and the counts stay 0.
    for (int n = apres + 1; c && n <= c->GetNbJour(); ++n)
        for (int m = 1; m <= c->GetNbMatchJournee(n); ++m) {
            const TInfoComp* match = c->GetMatch(n, m);
            if (!match)
                continue;
            ++nb;
            if (premier == 0)
                premier = n;
            // A result means either score is set; premierResultat is the first day after apres
            // holding one.
            if (premierResultat == 0 &&
                (match->GetScore(0) != TInfoComp::Aucun || match->GetScore(1) != TInfoComp::Aucun))
                premierResultat = n;
        }
    return nb;
}

int TOptionsChampionnat::Valide()
{
    TDonneesChampionnat* c = Championnat();
    // Nothing is written while a value is refused, so the dialog can point at that box and keep
    // itself open.
    if (!c || Refus().Champ != TChamp::Aucun)
        return 0;
    bool change = false;
    auto option = [&](int i, int valeur) {
        if (c->GetOption(i) != Octet(valeur)) {
            c->SetOption(i, Octet(valeur));
            change = true;
        }
    };
    auto arbitre = [&](int i, int valeur) {
        if (c->GetOptionArbitre(i) != Octet(valeur)) {
            c->SetOptionArbitre(i, Octet(valeur));
            change = true;
        }
    };
    auto entier = [&](int& champ, const std::string& texte) {
        const int valeur = Nombre(texte);
        if (champ != valeur) {
            champ = valeur;
            change = true;
        }
    };

    option(2, Europeens);
    option(13, Promotion);
    option(3, Relegues);
    option(14, Barragistes);
    if (Niveau == 1)
        option(12, LigueChampions);
    // One byte of four flags: day date 1, neutral grounds 2, match date 4, date system 8; all four
    // give 15.
    option(11,
           (SaisieDateJour ? 1 : 0) + (TerrainsNeutres ? 2 : 0) + (SaisieDateMatch ? 4 : 0) + (SystemeDate ? 8 : 0));
    option(0, std::clamp(Portee, 1, 3));
    option(4, Victoire);
    option(5, Nul);
    option(6, Defaite);
    // Stored as a byte after clamping: -2 becomes 0xFE, which Charge reads back as -2.
    option(15, std::clamp(Forfait, -9, 9));

    // Match and day counts are left alone for cups.
    if (!c->EstCoupe()) {
        const int matchs = std::clamp(MatchsParJour, 0, 99);
        if (matchs != c->GetNbMatch()) {
            c->SetNbMatch(matchs);
            change = true;
        }
        const int jours = std::clamp(NbJours, 0, TDonneesChampionnat::MaxJours);
        int premier = 0, resultat = 0;
        // Dropped days take their fixtures, results and events with them: asked first.
        const int nbMatchs = jours < c->GetNbJour() ? MatchsApres(jours, premier, resultat) : 0;
        const std::string question = resultat > 0
                                         ? TraduitFmt(TexteReductionResultats, {jours, nbMatchs, resultat})
                                         : TraduitFmt(TexteReductionMatchs, {jours, nbMatchs, premier, c->GetNbJour()});
        // The days are kept only when dropping them would lose matches and the user declines;
        // ConfirmeReduction, when set, stands in for the message box.
        const bool garde =
            nbMatchs > 0 && !(ConfirmeReduction ? ConfirmeReduction(premier)
                                                : MessageUtil(question, BoutonsMessage::Oui | BoutonsMessage::Non) ==
                                                      ReponseMessage::Oui);
        if (jours != c->GetNbJour() && !garde) {
            c->SetNbJour(jours);
            change = true;
        }
    }

    // "yyyy/yy": the first year less 1900, then the second year's two digits.
    const std::string annees = Annees + "       ";
    option(8, (StrToIntDef(Trim(annees.substr(0, 4)), 1900) - 1900) % 256);
    option(9, StrToIntDef(Trim(annees.substr(5, 2)), 0));
    // Entry n of the list is stored as n - 1, and entry 0 as 255.
    option(10, EquipeSuivie > 0 ? EquipeSuivie - 1 : 255);

    // Exactly one of the national and international bits ends set, and the other Genre bits are
    // kept.
    const uint8_t genre =
        International ? (c->Genre | TDonneesChampionnat::TypeInternational) & ~TDonneesChampionnat::TypeNational
                      : (c->Genre | TDonneesChampionnat::TypeNational) & ~TDonneesChampionnat::TypeInternational;
    if (genre != c->Genre) {
        c->Genre = genre;
        change = true;
    }

    // -1 from CodePersoTape, a hidden or bad code, leaves the stored code unchanged.
    if (const int code = CodePersoTape(); code >= 0 && code <= 65535 && code != c->CodePerso) {
        c->CodePerso = static_cast<uint16_t>(code);
        change = true;
    }
    if (FDivisionChoisie && IndexDivision >= 0 && IndexDivision < static_cast<int>(Divisions.size()) &&
        Divisions[IndexDivision].second != c->Division) {
        c->Division = Divisions[IndexDivision].second;
        change = true;
    }

    arbitre(4, PourcentageArbitre);
    for (int i = 0; i < 3; ++i)
        option(16 + i, Basket[i]);
    arbitre(0, GestionArbitre ? 1 : 0);
    arbitre(1, ArbitreMemeMatch ? 1 : 0);
    arbitre(3, ArbitreMois ? NbMoisArbitre : 0);
    arbitre(2, ArbitreMatchs ? NbMatchsArbitre : 0);

    const std::string lettres = Lettres();
    if (lettres != c->OrdreClassement) {
        c->OrdreClassement = lettres;
        change = true;
    }
    entier(c->BonusBut, BonusBut);
    entier(c->PointBonusBut, PointBonusBut);
    entier(c->BonusEcart, BonusEcart);
    if (PetiteFinale != c->PetiteFinale) {
        c->PetiteFinale = PetiteFinale;
        change = true;
    }

    // Groups are always rebuilt from the copy, even when unchanged; FGroupesModifies alone decides
    // whether that counts as a change.
    c->VideGroupes();
    for (const TGroupe& g : FGroupes) {
        auto groupe = std::make_unique<TGroupeEquipe>(g.Nom);
        for (int id : g.Equipes)
            groupe->AjouteEquipe(id);
        c->AjouteGroupe(std::move(groupe));
    }
    // A championship of the user's own without a code (or made one) gets a free one.
    change = FSaison.AttribueCodePerso(*c) || change;
    return change || FGroupesModifies ? 1 : 0;
}
