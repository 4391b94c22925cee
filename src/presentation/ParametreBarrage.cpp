/*
 * Reads and writes the semicolon-separated place texts of a play-off definition, and runs the
 * dialog's model around them. Rows come either from the candidates for the chosen role (a new
 * play-off) or from the divisions of an edited definition, one row per division in index order.
 * Each typed text goes through ChangeRepartition, which refreshes that row's count label, and
 * Verifie relabels every row. Valide writes only once every text reads: into the edited
 * definition, or into a new one that PrendResultat then hands over.
 */
#include "presentation/ParametreBarrage.h"

#include "base/Texte.h"
#include "base/oTraducteur.h"

#include <algorithm>

namespace {

enum : int {
    TexteInvalide = 115,
    TexteEquipes = 118,
    TexteEquipe = 119,
    TexteAutreDivision = 269,
    TextePlaceAbsente = 3855,
};

enum : int { RoleDessus = 1, RoleDivision = 2, RoleDessous = 3 };

// A place: digits only, at least 1.
bool LitPlace(const std::string& texte, int& place)
{
    // After trimming, only digits pass, so signs and inner blanks are refused. "007" reads as 7,
    // and a number too large for an int fails in EssaieStrToInt.
    const std::string t = Trim(texte);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return EssaieStrToInt(t, place) && place >= 1;
}

} // namespace

bool LitRepartition(const std::string& texte, std::vector<TDonneesBarrage::TPlaces>& places)
{
    places.clear();
    std::size_t debut = 0;
    // "<=" lets the text after the last ";" be read too, and an empty text yields one empty item,
    // returning true with no places. Tracing "3-5; 1": the first item is "3-5" and debut becomes
    // 4; no ";" follows, so " 1" runs to the end, debut becomes 8 and the loop stops.
    while (debut <= texte.size()) {
        const std::size_t fin = std::min(texte.find(';', debut), texte.size());
        const std::string item = Trim(std::string_view(texte).substr(debut, fin - debut));
        debut = fin + 1;
        if (item.empty())
            continue;
        const std::size_t tiret = item.find('-');
        int a = 0;
        int b = 0;
        // Without a dash the single place fills both bounds. With one, the text on each side of
        // the first dash must be digits, so "3-4-5" and "-3" are invalid.
        const bool lu = tiret == std::string::npos
                            ? LitPlace(item, a) && LitPlace(item, b)
                            : LitPlace(item.substr(0, tiret), a) && LitPlace(item.substr(tiret + 1), b);
        if (!lu) {
            places.clear();
            return false;
        }
        places.push_back({std::min(a, b), std::max(a, b)});
    }
    return true;
}

std::string EcritRepartition(const std::vector<TDonneesBarrage::TPlaces>& places)
{
    std::string texte;
    for (const auto& p : places)
        texte += (p.Min == p.Max ? std::to_string(p.Min) : std::to_string(p.Min) + "-" + std::to_string(p.Max)) + ";";
    return texte;
}

int NbEquipesRepartition(const std::vector<TDonneesBarrage::TPlaces>& places)
{
    int n = 0;
    for (const auto& p : places)
        n += p.Max - p.Min + 1;
    return n;
}

TParametreBarrage::TParametreBarrage(std::vector<TCandidatBarrage> candidats) : FCandidats(std::move(candidats))
{
    ChoisitRole(true);
}

TParametreBarrage::TParametreBarrage(TDonneesBarrage& barrage, const std::function<std::string(int)>& nomSource)
    : FEdite(&barrage)
{
    Redemarrage =
        barrage.MoitiePoint <= ToutPoint ? static_cast<int>(barrage.MoitiePoint) : static_cast<int>(AucunPoint);
    Coupe = barrage.TypeGroupe <= 0;
    NbGroupe = Coupe ? 1 : std::clamp(barrage.TypeGroupe, 1, 99);
    for (int i = 0; i < barrage.NbDivision(); ++i) {
        const TDonneesBarrage::TDivision& d = *barrage.GetDivision(i);
        TLigne ligne;
        ligne.Code = d.Code;
        ligne.Nom = d.Code == 0 ? Traduit(TexteAutreDivision) : nomSource ? nomSource(d.Code) : std::string();
        // Code 3 on row 2 gives 3 * 256 + 2 = 770; a code-0 row gets its index alone.
        ligne.Tag = (d.Code << 8) + i;
        ligne.Repartition = EcritRepartition(d.Places);
        FLignes.push_back(std::move(ligne));
    }
    Verifie();
}

std::string TParametreBarrage::Compte(int equipes)
{
    // "0 teams" as "2 teams": only one takes the singular.
    return TraduitFmt(equipes == 1 ? TexteEquipe : TexteEquipes, {equipes});
}

void TParametreBarrage::ChoisitRole(bool promotion)
{
    if (Edition())
        return;
    FPromotion = promotion;
    // A promotion leaves out the candidates below the division, a relegation those above.
    const int exclu = promotion ? RoleDessous : RoleDessus;
    FLignes.clear();
    bool presents[4] = {};
    for (const TCandidatBarrage& c : FCandidats) {
        if (c.Role() >= 1 && c.Role() <= 3)
            presents[c.Role()] = true;
        if (c.Role() == exclu)
            continue;
        const int rang = static_cast<int>(FLignes.size());
        FLignes.push_back({c.Texte, c.Code(), (c.Code() << 8) + rang, {}, Compte(0)});
    }
    // One row with code 0 stands for every role, other than the excluded one, that no candidate
    // fills.
    bool manque = false;
    for (int role : {RoleDessus, RoleDivision, RoleDessous})
        manque = manque || (role != exclu && !presents[role]);
    if (manque) {
        const int rang = static_cast<int>(FLignes.size());
        FLignes.push_back({Traduit(TexteAutreDivision), 0, rang, {}, Compte(0)});
    }
}

bool TParametreBarrage::LitLigne(const TLigne& ligne, std::vector<TDonneesBarrage::TPlaces>& places,
                                 std::string& compte) const
{
    if (!LitRepartition(ligne.Repartition, places)) {
        compte = Traduit(TexteInvalide);
        return false;
    }
    // No upper bound is checked without NbEquipesSource, for a code-0 row, or when the source
    // reports 0 teams. With 10 teams, "9-12" is refused with 12 and 10 in the label.
    const int equipes = NbEquipesSource && ligne.Code != 0 ? NbEquipesSource(ligne.Code) : 0;
    for (const auto& p : places)
        if (equipes > 0 && p.Max > equipes) {
            compte = TraduitFmt(TextePlaceAbsente, {p.Max, equipes});
            return false;
        }
    compte = Compte(NbEquipesRepartition(places));
    return true;
}

void TParametreBarrage::ChangeRepartition(int i, const std::string& texte)
{
    if (i < 0 || i >= static_cast<int>(FLignes.size()))
        return;
    FLignes[i].Repartition = texte;
    std::vector<TDonneesBarrage::TPlaces> places;
    // LitRepartition leaves compte alone, so when the places only overflow, the label is the one
    // LitLigne wrote.
    std::string compte;
    // Out-of-range places are named as they are typed; a text not read yet keeps the label.
    if (LitLigne(FLignes[i], places, compte) || LitRepartition(texte, places))
        FLignes[i].Compte = compte;
}

bool TParametreBarrage::Verifie()
{
    bool valide = true;
    for (TLigne& ligne : FLignes) {
        std::vector<TDonneesBarrage::TPlaces> places;
        // LitLigne comes first so that every row is relabelled even after an invalid one.
        valide = LitLigne(ligne, places, ligne.Compte) && valide;
    }
    return valide;
}

bool TParametreBarrage::Valide()
{
    // Every text is read before anything is written: an invalid one leaves
    // the definition as it was.
    if (!Verifie())
        return false;
    auto nouveau = Edition() ? nullptr : std::make_unique<TDonneesBarrage>();
    TDonneesBarrage& b = Edition() ? *FEdite : *nouveau;
    b.MoitiePoint = static_cast<uint16_t>(std::clamp(Redemarrage, 0, 2));
    for (size_t i = 0; i < FLignes.size(); ++i) {
        std::vector<TDonneesBarrage::TPlaces> places;
        LitRepartition(FLignes[i].Repartition, places);
        if (Edition()) {
            // An emptied row empties its source: its old places must not come back.
            if (TDonneesBarrage::TDivision* d = b.GetDivision(static_cast<int>(i)))
                d->Places = std::move(places);
        } else if (!places.empty()) {
            // A new definition takes only the rows that place someone.
            b.AjouteDivision(std::move(places), FLignes[i].Code);
        }
    }
    b.TypeGroupe = Coupe ? 0 : std::clamp(NbGroupe, 1, 99);
    // Only a new definition is kept for PrendResultat; an edit has already been written in place.
    if (nouveau)
        FResultat = std::move(nouveau);
    return true;
}
