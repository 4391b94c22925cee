/*
 * Builds and edits the grid lists of a season's referees or stadiums, optionally filtered by
 * country. RemplitGrille writes one row per registry entry using the column table from Colonnes.
 * It stores the referee's number or the stadium's code as column 0's data, which EntreeLigne,
 * ArbitreLigne and StadeLigne read back; a row with no entry holds AucuneEntree. An optional last
 * entry row takes typed referee names: TexteSaisi turns it into an ordinary row once it gets text,
 * and ValideLigne creates or renames the referee in the registry. The deletion helpers first look
 * for uses by scanning every match through PourChaqueMatch.
 */
#include "presentation/ListesPersonnes.h"

#include "base/Texte.h"
#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "files/Image.h"
#include "model/Championnat.h"
#include "model/ClubStade.h"
#include "model/Personnels.h"
#include "model/SaisonFoot.h"
#include "model/infocomp.h"
#include "presentation/ModeleGrille.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace ListesPersonnes {

namespace {

constexpr TColor FondSaisie = 0xCCFFFF;
constexpr TColor Blanc = 0xFFFFFF;
constexpr uint8_t Gauche = 0;
constexpr uint8_t Centre = 1;
constexpr int HauteurLigne = 20;

// A list column's width, the text id of its heading and its alignment.
struct TColonne {
    int Largeur;
    int Titre;
    uint8_t Alignement;
};

// The stadium headers name what their columns hold.
const std::vector<TColonne>& Colonnes(TGenre Genre)
{
    // Both tables are built once, on the first call, and shared by every grid.
    static const std::vector<TColonne> arbitres{{120, 71, Gauche}, {120, 72, Gauche}, {50, 67, Centre},
                                                {50, 302, Centre}, {50, 78, Centre},  {50, 79, Centre}};
    static const std::vector<TColonne> stades{
        {150, 1020, Gauche}, {100, 1021, Gauche}, {80, 1025, Centre}, {70, 1022, Centre}, {50, 1023, Centre}};
    return Genre == TGenre::Arbitres ? arbitres : stades;
}

int TexteTous(TGenre Genre)
{
    return Genre == TGenre::Arbitres ? 1190 : 1189;
}

bool PaysUtilise(const TSaison& Saison, TGenre Genre, uint16_t Code)
{
    // Asks the registry of the matching kind whether any of its entries uses this country code.
    return Genre == TGenre::Arbitres ? Saison.Arbitres().PaysUtilise(Code) : Saison.Stades().PaysUtilise(Code);
}

// Column 0 keeps the row's entry; a row without one keeps AucuneEntree.
void EcritLigne(TModeleGrille& Grille, TGenre Genre, int Ligne, const std::vector<std::string>& Textes, int Entree,
                TColor Fond)
{
    const auto& colonnes = Colonnes(Genre);
    // Every column of the kind is written. Columns beyond the supplied texts stay empty, which is
    // how the entry row gets blank cells.
    for (int c = 0; c < static_cast<int>(colonnes.size()); ++c)
        Grille.SetCellule(c, Ligne, nullptr, false, Fond, 0, 1, colonnes[c].Alignement,
                          c < static_cast<int>(Textes.size()) ? Textes[c] : std::string());
    Grille.SetDonnee(0, Ligne, Entree);
    Grille.SetTraitLigne(Ligne, true);
}

std::vector<std::string> TextesArbitre(const TPersonnelStat& A)
{
    return {A.Nom,
            A.Prenom,
            std::to_string(A.TotalMatchs()),
            std::to_string(A.TotalBut()),
            std::to_string(A.TotalAvertissements()),
            std::to_string(A.TotalExpulsions())};
}

std::vector<std::string> TextesStade(const TSaison& Saison, const TStade& S)
{
    // Capacity and construction date are shown as plain numbers.
    return {S.NomStade, S.Ville, S.GetNomPays(&Saison.Pays()), std::to_string(S.Capacite),
            std::to_string(S.DateConstruction)};
}

void PourChaqueMatch(const TSaison& Saison, const std::function<void(TInfoComp&)>& Action)
{
    // Championships and match days are numbered from 1 and matches from 0. A missing championship,
    // day or match is skipped, and Action may change the match.
    for (int k = 1; k <= Saison.NbChampionnat(); ++k) {
        const TDonneesChampionnat* champ = Saison.GetChampionnat(k);
        if (!champ)
            continue;
        const TJournees& journees = champ->GetJournees();
        for (int j = 1; j <= journees.NbJournees(); ++j) {
            const TInfoCompJour* jour = journees.GetJournee(j);
            for (int i = 0; jour && i < jour->NbMatch(); ++i)
                if (TInfoComp* match = jour->GetMatch(i))
                    Action(*match);
        }
    }
}

std::string Vide(const std::string& texte)
{
    // Callers compare the trimmed text, so a text holding only blanks counts as empty.
    return Trim(texte);
}

} // namespace

std::vector<TPays> ListePays(const TSaison& Saison, TGenre Genre)
{
    std::vector<TPays> pays;
    const TListePays& liste = Saison.Pays();
    // Codes stop below SansPays. A country is listed only when it has a name and the registry of
    // that kind uses it.
    for (int code = 0; code < liste.Nombre() && code < SansPays; ++code)
        if (!liste.GetNom(code).empty() && PaysUtilise(Saison, Genre, static_cast<uint16_t>(code)))
            pays.push_back({code, liste.GetNom(code)});
    // A stable sort on normalised names keeps countries whose normalised names are equal in code
    // order.
    std::stable_sort(pays.begin(), pays.end(),
                     [](const TPays& a, const TPays& b) { return NormaliseNom(a.Nom) < NormaliseNom(b.Nom); });
    // The all-countries entry goes first and the no-country entry last, outside the sorted part.
    pays.insert(pays.begin(), TPays{TousLesPays, Traduit(TexteTous(Genre))});
    pays.push_back({SansPays, Traduit(1207)});
    return pays;
}

std::string TexteElementPays(const TPays& Pays)
{
    char code[16];
    // The code is padded to five digits and separated from the name by a \x05 byte, so
    // CodeElementPays can read it back from the first five characters. For example, code 42 gives
    // "00042".
    std::snprintf(code, sizeof code, "%05d", Pays.Code);
    return std::string(code) + '\x05' + Pays.Nom;
}

int CodeElementPays(const std::string& Texte)
{
    // A text shorter than five characters, or with a non-digit among its first five, gives -1;
    // otherwise those five digits are the code.
    if (Texte.size() < 5 || Texte.substr(0, 5).find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(Texte.substr(0, 5));
}

void RemplitGrille(const TSaison& Saison, TGenre Genre, int Pays, TModeleGrille& Grille, bool LigneSaisie)
{
    const auto& colonnes = Colonnes(Genre);
    // Each row pairs its cell texts with its entry: the referee's number or the stadium's code.
    std::vector<std::pair<std::vector<std::string>, int>> lignes;
    if (Genre == TGenre::Arbitres) {
        const auto personnes =
            Pays == TousLesPays ? Saison.Arbitres().Liste() : Saison.Arbitres().ListePays(static_cast<uint16_t>(Pays));
        for (const TPersonnel* p : personnes)
            if (const auto* a = dynamic_cast<const TPersonnelStat*>(p))
                lignes.push_back({TextesArbitre(*a), a->Numero});
    } else {
        const auto stades =
            Pays == TousLesPays ? Saison.Stades().Liste() : Saison.Stades().ListePays(static_cast<uint16_t>(Pays));
        for (const TStade* s : stades)
            lignes.push_back({TextesStade(Saison, *s), s->Code});
    }

    Grille.SetColCount(static_cast<int>(colonnes.size()));
    // One title row, one row per entry and, with LigneSaisie, a trailing entry row, which
    // FixedEndRow marks when present.
    Grille.SetRowCount(static_cast<int>(lignes.size()) + (LigneSaisie ? 2 : 1));
    Grille.SetFixedRows(1);
    Grille.FixedEndRow = LigneSaisie ? 1 : 0;
    Grille.TriCol = true;
    Grille.TriConserveFond = true;
    Grille.SetDefaultRowHeight(HauteurLigne);
    for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
        Grille.SetLargeurColonne(c, colonnes[c].Largeur);
        Grille.SetCellule(c, 0, nullptr, false, Blanc, 0, 1, Centre, Traduit(colonnes[c].Titre));
        // The two name columns get sort type 1 and the others 0. All sort states are reset before
        // column 0 is marked.
        Grille.SetTypeTri(c, c < 2 ? 1 : 0);
        Grille.SetEtatTri(c, 0);
    }
    // The registries are in name order: column 0 starts sorted.
    Grille.SetEtatTri(0, 2);
    for (int i = 0; i < static_cast<int>(lignes.size()); ++i) {
        TColor fond = Blanc;
        // CouleurLigne colours each row by its row number at the time it is written.
        CouleurLigne(i + 1, fond);
        EcritLigne(Grille, Genre, i + 1, lignes[i].first, lignes[i].second, fond);
    }
    if (LigneSaisie)
        EcritLigne(Grille, Genre, Grille.GetRowCount() - 1, {}, AucuneEntree, FondSaisie);
}

int HauteurGrille(const TModeleGrille& Grille)
{
    // Allows two rows beyond the row count at the fixed row height, so 10 rows give 240.
    return (Grille.GetRowCount() + 2) * HauteurLigne;
}

int EntreeLigne(const TModeleGrille& Grille, int Ligne)
{
    // Rows outside the body, and rows whose column 0 has no cell object, have no entry.
    if (Ligne < 1 || Ligne >= Grille.GetRowCount() || Grille.GetCellObject(0, Ligne) == nullptr)
        return AucuneEntree;
    return Grille.GetDonnee(0, Ligne);
}

int LigneEntree(const TModeleGrille& Grille, int Entree)
{
    // Searching for AucuneEntree finds nothing, so the entry row is never returned. The result is
    // -1 when no row holds the entry.
    for (int r = 1; Entree != AucuneEntree && r < Grille.GetRowCount(); ++r)
        if (EntreeLigne(Grille, r) == Entree)
            return r;
    return -1;
}

TPersonnelStat* ArbitreLigne(const TSaison& Saison, const TModeleGrille& Grille, int Ligne)
{
    const int id = EntreeLigne(Grille, Ligne);
    return id == AucuneEntree ? nullptr : dynamic_cast<TPersonnelStat*>(Saison.Arbitres().ChercheId(id));
}

TStade* StadeLigne(const TSaison& Saison, const TModeleGrille& Grille, int Ligne)
{
    const int code = EntreeLigne(Grille, Ligne);
    return code == AucuneEntree ? nullptr : Saison.Stades().ChercheCode(code);
}

bool ArbitreNomme(const TSaison& Saison, int Id)
{
    // Ids of 0 or below never name a referee. Each match is checked in its three referee slots,
    // and the scan covers every match even after a hit.
    if (Id <= 0)
        return false;
    bool nomme = false;
    PourChaqueMatch(Saison, [&](TInfoComp& m) {
        for (int i = 1; i <= 3; ++i)
            if (m.GetArbitre(i) == Id)
                nomme = true;
    });
    return nomme;
}

bool SupprimeArbitre(TSaison& Saison, const TPersonnelStat* Arbitre)
{
    // A referee still named in any match is kept. The result is true only when the registry gives
    // back the removed entry.
    if (!Arbitre || ArbitreNomme(Saison, Arbitre->Numero))
        return false;
    return Saison.Arbitres().Retire(Arbitre) != nullptr;
}

TUsageStade UsageStade(const TSaison& Saison, const TStade* Stade)
{
    TUsageStade usage;
    if (!Stade)
        return usage;
    const uint16_t code = Stade->Code;
    // Matches are counted by stadium code, and clubs using the stadium are listed by name.
    PourChaqueMatch(Saison, [&](TInfoComp& m) { usage.Matchs += m.GetStade() == code ? 1 : 0; });
    for (int i = 0; i < Saison.RensClubs().Nombre(); ++i)
        if (const TRensClub* club = Saison.RensClubs().Get(i); club && club->CodeStade == code)
            usage.Clubs.push_back(Saison.GetNomEquipe(static_cast<uint16_t>(club->Club)));
    return usage;
}

void SupprimeStade(TSaison& Saison, const TStade* Stade)
{
    if (!Stade)
        return;
    const uint16_t code = Stade->Code;
    // Matches played at the stadium get code 65535 and clubs using it lose their stadium before it
    // leaves the registry, so no match or club still refers to it.
    PourChaqueMatch(Saison, [code](TInfoComp& m) {
        if (m.GetStade() == code)
            m.SetStade(65535);
    });
    for (int i = 0; i < Saison.RensClubs().Nombre(); ++i)
        if (TRensClub* club = Saison.RensClubs().Get(i); club && club->CodeStade == code)
            club->SetStade(nullptr);
    Saison.Stades().Retire(Stade);
}

bool TexteSaisi(TModeleGrille& Grille, int Col, int Ligne, const std::string& Texte)
{
    // Only the surname and first-name columns of body rows take text.
    if (Col < 0 || Col > 1 || Ligne < 1 || Ligne >= Grille.GetRowCount())
        return false;
    Grille.SetTexte(Col, Ligne, Texte);
    // Only non-blank text typed on the last row, the entry row, extends the list; any other edit
    // returns false.
    if (Ligne != Grille.GetRowCount() - 1 || Vide(Texte).empty())
        return false;
    // The typed row becomes an ordinary row and a new entry row follows it.
    TColor fond = Blanc;
    CouleurLigne(Ligne, fond);
    for (int c = 0; c < Grille.GetColCount(); ++c)
        Grille.SetCouleurFond(c, Ligne, fond);
    Grille.SetRowCount(Ligne + 2);
    // The new entry row is laid out with the referee columns.
    EcritLigne(Grille, TGenre::Arbitres, Ligne + 1, {}, AucuneEntree, FondSaisie);
    return true;
}

TResultatSaisie ValideLigne(TSaison& Saison, int Pays, TModeleGrille& Grille, int Ligne)
{
    TResultatSaisie resultat;
    if (Ligne < 1 || Ligne >= Grille.GetRowCount())
        return resultat;
    const std::string nom = Vide(Grille.GetTexte(0, Ligne)), prenom = Vide(Grille.GetTexte(1, Ligne));
    TPersonnels& registre = Saison.Arbitres();
    TPersonnelStat* arbitre = ArbitreLigne(Saison, Grille, Ligne);
    if (nom.empty()) {
        // A referee keeps his surname: his row shows it again.
        resultat.Rafraichir = arbitre != nullptr;
        return resultat;
    }
    std::unique_ptr<TPersonnel> pris;
    // A name typed on a row with no entry becomes a new referee with the filtered country, or with
    // no country when all countries are shown.
    if (!arbitre) {
        auto nouveau = std::make_unique<TPersonnelStat>(nom, prenom, 0, -1);
        nouveau->CodePays = static_cast<uint16_t>(Pays == TousLesPays ? SansPays : Pays);
        pris = std::move(nouveau);
    } else {
        // A name that is unchanged once normalised changes nothing. Otherwise the referee is
        // renamed and taken out, so that Ajoute places it again.
        if (NormaliseNom(arbitre->Nom) == NormaliseNom(nom) && NormaliseNom(arbitre->Prenom) == NormaliseNom(prenom))
            return resultat;
        arbitre->Nom = nom;
        arbitre->Prenom = prenom;
        pris = registre.Retire(arbitre);
    }
    // A name already held merges into its owner, as the card does.
    TListeRenumerotation renum;
    const int position = registre.Ajoute(std::move(pris), &renum);
    // When Ajoute renumbers, the season's references to referees are remapped and then
    // recalculated.
    if (!renum.empty()) {
        Saison.AppliqueRenumArbitres(renum);
        Saison.RecalculeArbitres();
    }
    if (const TPersonnel* garde = registre.Get(position))
        Grille.SetDonnee(0, Ligne, garde->Numero);
    resultat.Change = resultat.Rafraichir = true;
    return resultat;
}

TResultatSaisie ValideLignes(TSaison& Saison, int Pays, TModeleGrille& Grille)
{
    TResultatSaisie total;
    for (int ligne = 1; ligne < Grille.GetRowCount(); ++ligne) {
        // Every body row is validated, the entry row included, and the flags are or-ed together.
        const TResultatSaisie r = ValideLigne(Saison, Pays, Grille, ligne);
        total.Change = total.Change || r.Change;
        total.Rafraichir = total.Rafraichir || r.Rafraichir;
    }
    return total;
}

bool LigneSansNom(const TModeleGrille& Grille, int Ligne)
{
    // A row is refused when it has no entry and no surname but does have a first name. The last
    // row, the entry row, is never checked.
    if (Ligne < 1 || Ligne >= Grille.GetRowCount() - 1 || EntreeLigne(Grille, Ligne) != AucuneEntree)
        return false;
    return Vide(Grille.GetTexte(0, Ligne)).empty() && !Vide(Grille.GetTexte(1, Ligne)).empty();
}

std::vector<std::string> Refus(const TModeleGrille& Grille)
{
    std::vector<std::string> refus;
    for (int r = 1; r < Grille.GetRowCount(); ++r)
        if (LigneSansNom(Grille, r))
            refus.push_back(TraduitFmt(TexteLigneSansNom, {r}));
    return refus;
}

std::string TableHtml(const TSaison& Saison, TGenre Genre, const std::string& NomPays,
                      const std::vector<std::string>& Couleurs)
{
    const int code = NomPays.empty() ? SansPays : Saison.Pays().IndexNom(NomPays);
    // Only codes below SansPays filter. An empty name gives SansPays, and an unknown name gives a
    // negative code, so both fall back to every country.
    const int pays = code >= 0 && code < SansPays ? code : TousLesPays;
    TModeleGrille grille;
    // A local grid is filled without an entry row, only to produce its HTML with the given
    // colours.
    RemplitGrille(Saison, Genre, pays, grille, false);
    return grille.GetTableHtml(Couleurs);
}

} // namespace ListesPersonnes
