/*
 * Searches the season's player registry and merges duplicates. Cherche tests each registry player
 * against the name pattern, the positions and a TFiltreAge built once. It inserts each match into
 * a list kept in folded-surname order. Doublons walks the registry in its own order and collects
 * runs of equal folded names. JoueurUtilise, MatchsCommuns and FusionneJoueurs walk the match data
 * per championship, day and match side. FusionneJoueurs fills A from B, renames B's references to
 * A, drops repeats from each line-up, removes B and recounts A.
 */
#include "engine/RechercheJoueurs.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "base/Horloge.h"
#include "base/Texte.h"
#include "base/Utilities.h"
#include "engine/EffectifsEquipe.h"
#include "model/Championnat.h"
#include "model/Joueurs.h"
#include "model/ListeDonnees.h"
#include "model/SaisonFoot.h"
#include "model/infocomp.h"

namespace RechercheJoueurs {

namespace {

constexpr int SansId = 65535;

// A birth date field: the number typed, -1 (any) when it is none.
int ChampDate(const std::string& Texte)
{
    // The text is trimmed first; an empty or non-numeric field gives -1.
    return StrToIntDef(Trim(Texte), -1);
}

// Days 0 (30/12/1899) and 2 (01/01/1900) are the two ways a birth date was left empty.
bool SansDateNaissance(int Date)
{
    return Date == 0 || Date == 2;
}

// The age criterion, worked out once for the whole search.
class TFiltreAge {
public:
    TFiltreAge(const TSaison& Saison, const TCriteres& C) : FGenre(C.Age)
    {
        if (FGenre == TCritereAge::Entre) {
            // Non-numbers count as 0, and the swap lets the ages come in either order.
            int a = StrToIntDef(Trim(C.AgeDe), 0), b = StrToIntDef(Trim(C.AgeA), 0);
            if (a > b)
                std::swap(a, b);
            const int y = AnneeSaison(Saison);
            // The bounds are the season's year byte minus each age, so J.Age is compared in those
            // units. With year 124 and ages 18 to 24, FMin is 100 and FMax is 106; an upper age
            // reaching the year clamps FMin to 1.
            FMin = y <= b ? 1 : y - b;
            FMax = y - a;
        } else if (FGenre == TCritereAge::Naissance) {
            FJour = ChampDate(C.Jour);
            FMois = ChampDate(C.Mois);
            FAnnee = ChampDate(C.Annee);
            // Two-digit years 0 to 99 become 1900 to 1999; -1 (any) is left alone.
            if (FAnnee >= 0 && FAnnee < 100)
                FAnnee += 1900;
        }
    }

    bool Accepte(const TJoueur& J) const
    {
        switch (FGenre) {
        case TCritereAge::Tous:
            return true;
        case TCritereAge::Entre:
            // An Age of 0 counts as unknown and passes no range.
            return J.Age != 0 && J.Age >= FMin && J.Age <= FMax;
        case TCritereAge::Naissance: {
            // A player with an empty birth date never fits a birth-date criterion.
            if (SansDateNaissance(J.DateNaissance))
                return false;
            const TDateHeure d = DateDuNumero(J.DateNaissance);
            return DateCorrespond(FJour, FMois, FAnnee,
                                  std::chrono::sys_days{std::chrono::year{d.Annee} / d.Mois / d.Jour});
        }
        }
        return false;
    }

private:
    TCritereAge FGenre;
    int FMin = 0, FMax = -1;
    int FJour = -1, FMois = -1, FAnnee = -1;
};

// A found player with the keys its place is chosen by.
struct TTrouve {
    TJoueur* Joueur;
    std::string Nom;
    std::string Prenom;
};

// Before the first entry whose surname is not smaller, unless that entry is
// a namesake of the same first name and team: those stay together.
void InsereTrouve(std::vector<TTrouve>& Liste, TTrouve T)
{
    const uint16_t equipe = T.Joueur->GetEquipe();
    // Entries with an equal surname, first name and team are stepped over, so the new one lands
    // right after them. An equal surname with another first name or team gets the new one placed
    // before it.
    auto it = std::find_if(Liste.begin(), Liste.end(), [&](const TTrouve& e) {
        return e.Nom >= T.Nom && !(e.Prenom == T.Prenom && e.Joueur->GetEquipe() == equipe);
    });
    Liste.insert(it, std::move(T));
}

// Whether a line-up word of the match names the player.
bool CompoNomme(const TInfoComp& M, int Id)
{
    // Words 18 to 20 are not compared: GardeUneFois and the playing-time count read a substitution
    // minute from their low byte.
    for (int cote = 0; cote < 2; ++cote)
        for (int i = 1; i <= 21; ++i)
            if ((i <= 17 || i == 21) && M.GetCompoCote(cote, i) == Id)
                return true;
    return false;
}

bool Present(const TInfoComp& M, int Cote, int Id)
{
    for (int i : TInfoComp::MotsPresence)
        if (M.GetCompoCote(Cote, i) == Id)
            return true;
    return false;
}

// Calls F on each side of each match of the season.
template <class F> void PourChaqueCote(const TSaison& Saison, F&& f)
{
    // Championships and days are counted from 1; a day without match data is skipped.
    for (int k = 1; k <= Saison.NbChampionnat(); ++k) {
        const TDonneesChampionnat& c = *Saison.GetChampionnat(k);
        for (int n = 1; n <= c.GetNbJour(); ++n)
            if (TInfoCompJour* jour = c.GetJournee(n))
                for (int m = 0; m < jour->NbMatch(); ++m)
                    for (int cote = 0; cote < 2; ++cote)
                        f(*jour->GetMatch(m), cote);
    }
}

// A player twice in a line-up leaves his second starting place empty (with
// its rating); a substitution that brings him on again goes, with its
// minute and rating.
void GardeUneFois(TInfoComp& M, int Cote, int Id)
{
    constexpr uint8_t SansNote = 255;
    bool present = false;
    // The first appearance stays. Starters 1 to 11 are scanned before substitutions, so a starter
    // keeps his place and a later entry of his goes.
    for (int i = 1; i <= 11; ++i)
        if (M.GetCompoCote(Cote, i) == Id) {
            if (present) {
                M.SetCompoCote(Cote, i, 0);
                M.SetNoteCote(Cote, i, SansNote);
            }
            present = true;
        }
    for (int s = 1; s <= 3; ++s)
        if (M.GetCompoCote(Cote, 11 + 2 * s) == Id) {
            if (present) {
                M.SetCompoCote(Cote, 10 + 2 * s, 0);
                M.SetCompoCote(Cote, 11 + 2 * s, 0);
                M.SetCompoCote(Cote, 17 + s, M.GetCompoCote(Cote, 17 + s) & 0xFF00);
                M.SetNoteCote(Cote, 11 + s, SansNote);
            }
            present = true;
        }
}

// A takes what B holds where he holds nothing.
void CompleteValeurs(TJoueur& A, const TJoueur& B)
{
    auto complete = [](auto& champ, const auto& autre, int vide) {
        // `vide` is the field's empty value; comparing through int covers fields of different
        // widths.
        if (static_cast<int>(champ) == vide)
            champ = autre;
    };
    complete(A.Age, B.Age, 0);
    complete(A.Duree, B.Duree, 0);
    complete(A.Maillot, B.Maillot, 0);
    complete(A.MaillotNational, B.MaillotNational, 0);
    complete(A.Taille, B.Taille, 0);
    complete(A.Poids, B.Poids, 0);
    complete(A.nSelectionNationale, B.nSelectionNationale, 0);
    complete(A.Image, B.Image, 0);
    complete(A.CodePays, B.CodePays, 65535);
    complete(A.ClubPrec, B.ClubPrec, 65535);
    // Contract 0 and 99 are both unknown; birth dates 0 and 2 both none.
    if ((A.Contrat == 0 || A.Contrat == 99) && B.Contrat != 0 && B.Contrat != 99)
        A.Contrat = B.Contrat;
    if ((A.DateNaissance == 0 || A.DateNaissance == 2) && B.DateNaissance != 0 && B.DateNaissance != 2)
        A.DateNaissance = B.DateNaissance;
    if (A.SelectionNationale.empty())
        A.SelectionNationale = B.SelectionNationale;
    std::vector<TStatHistorique> lignes;
    // A's lines are copied before any of B's are added, so each of B's lines is compared with A's
    // own lines only.
    for (int i = 0; i < A.NbHistorique(); ++i)
        lignes.push_back(*A.GetHistorique(i));
    for (int i = 0; i < B.NbHistorique(); ++i)
        if (std::find(lignes.begin(), lignes.end(), *B.GetHistorique(i)) == lignes.end())
            A.AjouteHistorique(*B.GetHistorique(i));
}

} // namespace

bool NomCorrespond(const std::string& Motif, const std::string& Nom)
{
    // An empty pattern becomes "*", which matches every name.
    std::string motif = Motif.empty() ? "*" : Motif;
    const bool prefixe = motif.back() == '*';
    if (prefixe)
        motif.pop_back();
    // Both pattern and name go through the same NormaliseNom fold before comparing.
    const std::string cle = NormaliseNom(motif), nom = NormaliseNom(Nom);
    // Folded texts are plain ASCII, one byte per character of the name.
    return prefixe ? nom.compare(0, cle.size(), cle) == 0 && nom.size() >= cle.size() : nom == cle;
}

std::vector<TJoueur*> Cherche(const TSaison& Saison, const TCriteres& Criteres)
{
    const TFiltreAge age(Saison, Criteres);
    std::vector<TTrouve> trouves;
    const TJoueurs& registre = Saison.Joueurs();
    for (int i = 0; i < registre.Nombre(); ++i) {
        TJoueur* j = registre.Get(i);
        // Players of id 65535 are skipped, and the position must appear in Postes, so an empty
        // Postes finds nobody.
        if (j->Numero == SansId || !NomCorrespond(Criteres.Motif, j->Nom) || !age.Accepte(*j) ||
            std::find(Criteres.Postes.begin(), Criteres.Postes.end(), j->GetPoste()) == Criteres.Postes.end())
            continue;
        // The folded keys are stored so that InsereTrouve orders by folded names.
        InsereTrouve(trouves, {j, NormaliseNom(j->Nom), NormaliseNom(j->Prenom)});
    }
    std::vector<TJoueur*> joueurs;
    joueurs.reserve(trouves.size());
    for (const TTrouve& t : trouves)
        joueurs.push_back(t.Joueur);
    return joueurs;
}

std::vector<std::vector<TJoueur*>> Doublons(const TSaison& Saison)
{
    std::vector<std::vector<TJoueur*>> series;
    const TJoueurs& registre = Saison.Joueurs();
    std::vector<TJoueur*> serie;
    std::string nom, prenom;
    // The extra pass at i equal to Nombre() relies on Get giving null there, which closes the last
    // run.
    for (int i = 0; i <= registre.Nombre(); ++i) {
        TJoueur* j = registre.Get(i);
        std::string n = j ? NormaliseNom(j->Nom) : std::string(), p = j ? NormaliseNom(j->Prenom) : std::string();
        // Only neighbours in registry order are compared, so namesakes apart in the registry form
        // separate runs. A run is kept only with two or more players.
        if (j && !serie.empty() && n == nom && p == prenom) {
            serie.push_back(j);
            continue;
        }
        if (serie.size() > 1)
            series.push_back(std::move(serie));
        serie.clear();
        if (j)
            serie.push_back(j);
        nom = std::move(n);
        prenom = std::move(p);
    }
    return series;
}

bool JoueurUtilise(const TSaison& Saison, int Id)
{
    for (int k = 1; k <= Saison.NbChampionnat(); ++k) {
        const TDonneesChampionnat& c = *Saison.GetChampionnat(k);
        for (int n = 1; n <= c.GetNbJour(); ++n) {
            for (const TListeDonnees* liste : c.GetListesJournee(n))
                for (int e = 0; e < liste->Nombre(); ++e)
                    if (liste->Get(e)->GetJoueur() == Id)
                        return true;
            if (const TInfoCompJour* jour = c.GetJournee(n))
                for (int m = 0; m < jour->NbMatch(); ++m)
                    if (CompoNomme(*jour->GetMatch(m), Id))
                        return true;
        }
    }
    return false;
}

bool SupprimeJoueur(TSaison& Saison, const TJoueur* Joueur)
{
    // A null player, or one still named in match data, gives false and leaves the registry
    // untouched.
    if (!Joueur || JoueurUtilise(Saison, Joueur->Numero))
        return false;
    // The unique_ptr Retire returns is destroyed at the end of this statement, which frees the
    // player.
    return Saison.Joueurs().Retire(Joueur) != nullptr;
}

int MatchsCommuns(const TSaison& Saison, int IdA, int IdB)
{
    int nombre = 0;
    PourChaqueCote(Saison, [&](const TInfoComp& M, int Cote) {
        // Equal ids give 0. Sides are counted, so two players on the same side of a match count
        // once for that match.
        if (IdA != IdB && Present(M, Cote, IdA) && Present(M, Cote, IdB))
            ++nombre;
    });
    return nombre;
}

void FusionneJoueurs(TSaison& Saison, TJoueur& A, const TJoueur* B)
{
    // A null B or A itself is a no-op.
    if (!B || B == &A)
        return;
    CompleteValeurs(A, *B);
    // Both sides are signed corrections: B's lowered total must not pass for a
    // large one and overwrite A's.
    for (int i = 0; i < B->NbStatHist(); ++i) {
        const TStatCarriere s = B->GetStatCarriere(i);
        // Slot 1 of the career figures is compared with goals and slot 0 with matches. Each is
        // raised only where A's value is lower.
        if (A.GetNbMatchHist(s.Code, 1) < s.Buts)
            A.SetStatHist(s.Code, 1, s.Buts);
        if (A.GetNbMatchHist(s.Code, 0) < s.Matchs)
            A.SetStatHist(s.Code, 0, s.Matchs);
    }
    TListeRenumerotation renum{{B->Numero, A.Numero}};
    // From here every reference to B's id in the season names A.
    Saison.AppliqueRenumJoueurs(renum);
    // After renaming, A may stand twice on one side; each side keeps only his first place.
    PourChaqueCote(Saison, [&](TInfoComp& M, int Cote) { GardeUneFois(M, Cote, A.Numero); });
    // Removal comes after renaming, so nothing still names B when he is freed.
    Saison.Joueurs().Retire(B);
    // His season figures now count B's matches too.
    Saison.RecalculeJoueur(A.Numero, A.GetEquipe());
}

} // namespace RechercheJoueurs
