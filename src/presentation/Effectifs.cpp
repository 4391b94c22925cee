/*
 * Builds and edits the squad grid of one team for a season: the list of teams, the grid of players
 * with their career and season figures, the input masks, and the commit of typed rows back into
 * the season's players. The free functions fill a TModeleGrille from a TSaison. TEffectifs keeps
 * the chosen team, its championships and a per-row edited flag; it fills the grid through
 * RemplitTableau, writes edited rows back through ValideLigne, then refills the grid so that rows
 * follow the team's order. Column 0 of each player row carries the player's number, which is how
 * rows map back to players. TSaisieRapide adds players to a team by their label, and creates a
 * player in the registry when the text matches none.
 */
#include "presentation/Effectifs.h"

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "engine/EffectifsEquipe.h"
#include "files/Image.h"
#include "model/AnneeSaisie.h"
#include "model/Championnat.h"
#include "model/Joueurs.h"
#include "model/SaisonFoot.h"
#include "presentation/ListesPersonnes.h"
#include "presentation/ModeleGrille.h"
#include "presentation/VuesRecherche.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>
#include <memory>

namespace Effectifs {

namespace {

constexpr TColor Blanc = 0xFFFFFF;
// Background of the blank entry row; SetTexte repaints it with the row's own colour once something
// is typed there.
constexpr TColor FondSaisie = 0xCCFFFF;
// Line colour set on the last row of each position group, so the groups are drawn apart.
constexpr TColor TraitGroupe = 0x0000FF;
constexpr uint8_t Gauche = 0;
constexpr uint8_t Centre = 1;
// Height of every row, and also the unit that HauteurGrille counts in.
constexpr int HauteurLigne = 20;
// Width of each of the four season columns when statistics are shown; the table itself gives these
// columns a width of 0.
constexpr int LargeurStat = 50;

// One grid column: Titre is the text id passed to Traduit for the header, Largeur is the width of
// a column before the season columns, and Alignement applies to the data cells.
struct TColonne {
    int Titre;
    int Largeur;
    uint8_t Alignement;
    uint8_t TypeTri; // 1 text, 0 number
};

// Position, shirt, surname, first name, birth year, former club, arrival,
// the career matches and goals, then the season's matches, goals and cards.
const TColonne Colonnes[NbColonnes] = {
    {74, 35, Centre, 1},  {70, 30, Centre, 0}, {71, 120, Gauche, 1}, {72, 120, Gauche, 1}, {293, 40, Centre, 0},
    {76, 130, Gauche, 0}, {75, 50, Centre, 1}, {67, 50, Centre, 0},  {68, 50, Centre, 0},  {67, 0, Centre, 0},
    {68, 0, Centre, 0},   {78, 0, Centre, 0},  {79, 0, Centre, 0},
};

std::string Tiret(int Valeur)
{
    // Example: 0 gives "-" and 7 gives "7".
    return Valeur == 0 ? std::string("-") : std::to_string(Valeur);
}

// A number cell as the player keeps it: "-", blank or not a number give 0, and
// so does a value the byte cannot hold.
int NombreCellule(const std::string& Texte, int Max = 255, int Min = 0)
{
    // Example: " 12 " gives 12; "300" gives 0 because it is above Max 255; "abc" gives 0 through
    // the default of StrToIntDef.
    const std::string t = Trim(Texte);
    const int v = t == "-" ? 0 : StrToIntDef(t, 0);
    return v >= Min && v <= Max ? v : 0;
}

// A career cell holds the signed correction the card stored: a negative one
// shown on the row must come back as it was when the row is committed.
int CorrectionCellule(const std::string& Texte)
{
    // Accepts -32768 to 32767, so a negative correction survives the round trip; anything outside
    // that range gives 0.
    return NombreCellule(Texte, std::numeric_limits<int16_t>::max(), std::numeric_limits<int16_t>::min());
}

// The figure of one championship beside the season's total when they differ.
std::string Figure(int Valeur, int Total, bool Compare, const char* Separateur)
{
    // Example: Valeur 3 and Total 5 with the separator " " give "3 (5)", and with "" give "3(5)";
    // when there is no comparison, only the total is shown.
    if (!Compare || Valeur == Total)
        return std::to_string(Total);
    return std::to_string(Valeur) + Separateur + "(" + std::to_string(Total) + ")";
}

// The player's first career record of a championship filed like the career
// championship; -1 when none.
int RecordCarriere(const TSaison& Saison, const TJoueur& Joueur, const TDonneesChampionnat* Carriere)
{
    if (!Carriere)
        return -1;
    // Walks the player's career records in order, so the first match wins.
    for (int i = 0; i < Joueur.NbStatHist(); ++i) {
        const int code = Joueur.GetStatCarriere(i).Code;
        const TDonneesChampionnat* champ = nullptr;
        // Championships are numbered from 1; this looks up the championship whose code the record
        // carries.
        for (int k = 1; k <= Saison.NbChampionnat() && !champ; ++k)
            if (Saison.GetChampionnat(k)->GetCode() == code)
                champ = Saison.GetChampionnat(k);
        // The record matches either the career championship itself or another championship of the
        // same division; division 0 never matches by division.
        if (champ && (champ == Carriere || (champ->Division != 0 && champ->Division == Carriere->Division)))
            return i;
    }
    return -1;
}

void EcritCellule(TModeleGrille& Grille, int Col, int Ligne, TColor Fond, const std::string& Texte)
{
    // Data cells take their column's alignment and carry no object.
    Grille.SetCellule(Col, Ligne, nullptr, false, Fond, 0, 1, Colonnes[Col].Alignement, Texte);
}

void EcritLigneSaisie(TModeleGrille& Grille, int Ligne)
{
    // Every cell of the entry row is blank and painted FondSaisie, with no group line under it.
    for (int c = 0; c < NbColonnes; ++c)
        EcritCellule(Grille, c, Ligne, FondSaisie, std::string());
    Grille.SetCouleurLigne(Ligne, 0);
}

std::string Element(int Id, bool Courant, char Signe, const std::string& Nom)
{
    char id[16];
    // Example: Id 42 with Courant true gives "0042", then '1', then the sign, then the name.
    // IdElement reads the four digits back, and ChangeEquipe reads the fifth character.
    std::snprintf(id, sizeof id, "%04d", Id);
    return std::string(id) + (Courant ? '1' : '0') + Signe + Nom;
}

} // namespace

std::vector<TElementEquipe> ListeEquipes(const TSaison& Saison)
{
    std::vector<TElementEquipe> liste;
    const TDonneesChampionnat* courant = Saison.GetChampCourant();
    // Teams of the current championship come first, in the championship's own order, marked
    // current; Objet is 1 when that championship is international.
    if (courant)
        for (int p = 0; p < courant->GetNbEquipe(); ++p) {
            const int id = courant->GetEquipe(p);
            // 65535 is kept out, since it serves elsewhere as the value for no team.
            if (id >= 0 && id < 65535)
                liste.push_back({Element(id, true, '\x01', Saison.GetNomEquipe(static_cast<uint16_t>(id))),
                                 courant->EstInternational() ? 1 : 0});
        }
    struct TAutre {
        std::string Nom;
        TElementEquipe Element;
    };
    std::vector<TAutre> autres;
    for (int i = 0; i < Saison.NbEquipe(); ++i) {
        const int id = Saison.GetIdEquipe(i);
        // Skips invalid ids and the teams already listed from the current championship.
        if (id < 0 || id >= 65535 || (courant && courant->IndexEquipe(id) >= 0))
            continue;
        const TDonneesChampionnat* champ = nullptr;
        // The first championship, numbered from 1, that holds the team decides the sign and the
        // international flag; a team in no championship gets '\x04'.
        for (int k = 1; k <= Saison.NbChampionnat() && !champ; ++k)
            if (Saison.GetChampionnat(k)->IndexEquipe(id) >= 0)
                champ = Saison.GetChampionnat(k);
        const std::string nom = Saison.GetNomEquipe(static_cast<uint16_t>(id));
        autres.push_back({nom, {Element(id, false, champ ? '\x05' : '\x04', nom), champ && champ->EstInternational()}});
    }
    // The remaining teams are sorted by name and follow the current ones.
    TrieParNom(autres, [](const TAutre& a) -> const std::string& { return a.Nom; });
    for (const TAutre& a : autres)
        liste.push_back(a.Element);
    return liste;
}

int IdElement(const std::string& Texte)
{
    // Anything whose first four characters are not all digits gives -1.
    if (Texte.size() < 4 || Texte.substr(0, 4).find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(Texte.substr(0, 4));
}

void RemplitTableau(bool Statistiques, int Equipe, int ChampCarriere, bool& Recalcul, TSaison& Saison,
                    TModeleGrille& Grille, int ChampComparaison)
{
    // The season figures are recomputed only when they are shown, and the flag is cleared so the
    // next fill skips the recomputation.
    if (Statistiques && Recalcul) {
        Saison.RecalculeJoueurs();
        Recalcul = false;
    }
    // Equipe packs the team id in its low 16 bits plus BitNational, which selects the national
    // shirt number; a negative Equipe gives an empty grid.
    const bool national = (Equipe & BitNational) != 0;
    const std::vector<TJoueur*> joueurs =
        Equipe < 0 ? std::vector<TJoueur*>() : Saison.Joueurs().GetListeEquipeParPoste(Equipe & 0xFFFF);
    const TDonneesChampionnat* carriere = Saison.GetChampionnat(ChampCarriere);
    // Season cells show a championship's figure beside the total only when ChampComparaison names
    // an existing championship; otherwise cle falls back to 0.
    const bool compare = Saison.GetChampionnat(ChampComparaison) != nullptr;
    const auto cle = static_cast<uint16_t>(std::max(ChampComparaison, 0));

    Grille.SetColCount(NbColonnes);
    // Row 0 is the header, rows 1 to n hold the players, and the last row is the entry row; for 10
    // players that makes 12 rows.
    Grille.SetRowCount(static_cast<int>(joueurs.size()) + 2);
    Grille.SetFixedRows(1);
    Grille.SetFixedCols(0);
    Grille.SetOptions(OptionsGrilleDefaut | goEditing);
    Grille.FixedEndRow = 1;
    Grille.TriCol = true;
    Grille.TriConserveFond = true;
    Grille.SetDefaultRowHeight(HauteurLigne);
    for (int c = 0; c < NbColonnes; ++c) {
        // The season columns get LargeurStat when statistics are shown and 0 otherwise, which
        // hides them.
        const int largeur = c >= PremiereColonneStat ? (Statistiques ? LargeurStat : 0) : Colonnes[c].Largeur;
        Grille.SetLargeurColonne(c, largeur);
        // The header alignment is fixed here: columns 1 and 2 are left-aligned and the rest
        // centred, whatever the data cells use.
        Grille.SetCellule(c, 0, nullptr, false, Blanc, 0, 1, c == 1 || c == 2 ? Gauche : Centre,
                          Traduit(Colonnes[c].Titre));
        Grille.SetTypeTri(c, Colonnes[c].TypeTri);
        Grille.SetEtatTri(c, 0);
    }
    // The grid starts with sort state 2 on column 0, the position, and state 0 on every other
    // column.
    Grille.SetEtatTri(0, 2);
    // Row 0 of column 7 keeps the division of the career championship; ValideLigne falls back to
    // this value when a row has no code of its own.
    Grille.SetDonnee(7, 0, carriere ? carriere->Division : 0);

    for (int i = 0; i < static_cast<int>(joueurs.size()); ++i) {
        const TJoueur& j = *joueurs[i];
        const int ligne = i + 1;
        TColor fond = Blanc;
        // The row starts white and CouleurLigne may give it another background.
        CouleurLigne(ligne, fond);
        const int record = RecordCarriere(Saison, j, carriere);
        // A player with no matching record shows 0 matches and 0 goals in the career cells.
        const TStatCarriere stat = record >= 0 ? j.GetStatCarriere(record) : TStatCarriere{};
        const std::string textes[PremiereColonneStat] = {std::string(1, j.GetLettrePoste()),
                                                         Tiret(national ? j.MaillotNational : j.Maillot),
                                                         j.Nom,
                                                         j.Prenom,
                                                         TexteAnnee(j.Age, "-"),
                                                         Saison.GetClubPrec(j.ClubPrec),
                                                         TexteAnnee(j.Duree, "-"),
                                                         std::to_string(stat.Matchs),
                                                         std::to_string(stat.Buts)};
        for (int c = 0; c < PremiereColonneStat; ++c)
            EcritCellule(Grille, c, ligne, fond, textes[c]);
        if (Statistiques) {
            // Matches use " " as separator and the other figures use "", for example "3 (5)"
            // against "1(2)".
            EcritCellule(Grille, 9, ligne, fond, Figure(j.GetNbMatch(cle), j.GetNbMatchTotal(), compare, " "));
            EcritCellule(Grille, 10, ligne, fond, Figure(j.GetNbBut(cle), j.NbButTotal(), compare, ""));
            EcritCellule(Grille, 11, ligne, fond,
                         Figure(j.GetAvertissements(cle), j.TotalAvertissements(), compare, ""));
            EcritCellule(Grille, 12, ligne, fond, Figure(j.GetExpulsions(cle), j.TotalExpulsions(), compare, ""));
        } else {
            for (int c = PremiereColonneStat; c < NbColonnes; ++c)
                EcritCellule(Grille, c, ligne, fond, std::string());
        }
        // The player's number, stored as data in column 0, is what JoueurLigne later uses to find
        // the player.
        Grille.SetDonnee(0, ligne, j.Numero);
        // The career record's code is kept with the row so that a commit writes back to the same
        // record.
        if (record >= 0)
            Grille.SetDonnee(7, ligne, stat.Code);
        const bool finGroupe =
            i + 1 == static_cast<int>(joueurs.size()) || joueurs[i + 1]->GetNumeroPoste() != j.GetNumeroPoste();
        Grille.SetCouleurLigne(ligne, finGroupe ? TraitGroupe : 0);
    }
    // The extra row counted in SetRowCount becomes the blank entry row.
    EcritLigneSaisie(Grille, Grille.GetRowCount() - 1);
}

int HauteurGrille(const TModeleGrille& Grille)
{
    // Example: 12 rows give (12 + 2) * 20 = 280.
    return (Grille.GetRowCount() + 2) * HauteurLigne;
}

int LargeurGrille(bool Statistiques)
{
    // The difference of 200 is the four season columns of LargeurStat 50 each.
    return Statistiques ? 835 : 635;
}

std::string MasqueEdition(int Col)
{
    // Column 0 takes a letter, the shirt takes up to two digits, the year columns up to four, and
    // the career columns up to three; every other column has no mask.
    switch (Col) {
    case 0:
        return "L";
    case 1:
        return "!90";
    case 4:
    case 6:
        return "!0000";
    case 7:
    case 8:
        return "!990";
    default:
        return {};
    }
}

std::string MotifSaisie(int Col)
{
    const std::string masque = MasqueEdition(Col);
    // A position is either one of these letters, in either case, or empty.
    if (masque == "L")
        return "[GDMARgdmar]?";
    if (masque.empty())
        return {};
    // The digit count is the mask's length minus the leading '!', for example "!990" gives
    // "[0-9]{0,3}" and "!90" gives "[0-9]{0,2}".
    const std::string chiffres = "[0-9]{0," + std::to_string(masque.size() - 1) + "}";
    // A career cell may hold the negative correction the card stored; a
    // year may be unknown ("I" as on the card).
    if (Col == 7 || Col == 8)
        return "-?" + chiffres;
    // A year cell also accepts "-" or "I"/"i"; any other masked cell accepts "-" or digits.
    return EstColonneAnnee(Col) ? "[-Ii]|" + chiffres : "-|" + chiffres;
}

bool EstColonneAnnee(int Col)
{
    return Col == ColonneNaissance || Col == ColonneArrivee;
}

std::string EffectifEquipe(TSaison& Saison, const std::string& NomEquipe, const std::vector<std::string>& Couleurs)
{
    const int id = Saison.ChercheEquipe(NomEquipe);
    // An unknown team gives an HTML error line instead of a table.
    if (id < 0)
        return "Equipe \"" + NomEquipe + "\" inconnue<br/>";
    const std::vector<int> champs = Saison.ListeChampEquipe(id);
    // The team's first championship is used, or the current one when the team has none; it serves
    // both as the career championship and as the comparison championship.
    const int num = champs.empty() ? Saison.GetNumChampCourant() : champs.front();
    const TDonneesChampionnat* champ = Saison.GetChampionnat(num);
    const int equipe = id | (champ && champ->EstInternational() ? BitNational : 0);
    // recalcul starts true, so the season figures are always recomputed before the table is built.
    bool recalcul = true;
    TModeleGrille grille;
    RemplitTableau(true, equipe, num, recalcul, Saison, grille, num);
    // The blank entry row is dropped, so the HTML holds only the header and the players.
    grille.SetRowCount(grille.GetRowCount() - 1);
    return grille.GetTableHtml(Couleurs);
}

// ---------------------------------------------------------------- TEffectifs

TEffectifs::TEffectifs(TSaison& Saison, TModeleGrille& Grille) : FSaison(Saison), FGrille(Grille) {}

void TEffectifs::Modifie()
{
    // The callback is optional; nothing happens when it is not set.
    if (OnModifie)
        OnModifie();
}

void TEffectifs::Remplit(int Position, bool StatsCachees)
{
    FStatsCachees = StatsCachees;
    FEquipes = ListeEquipes(FSaison);
    const TDonneesChampionnat* courant = FSaison.GetChampCourant();
    // Position picks a team of the current championship; otherwise the first listed team is
    // chosen, and -1 when there is no team at all.
    FEquipe = -1;
    if (courant && Position >= 0 && Position < courant->GetNbEquipe())
        FEquipe = courant->GetEquipe(Position) | (courant->EstInternational() ? BitNational : 0);
    else if (!FEquipes.empty())
        FEquipe = IdElement(FEquipes.front().Texte) | (FEquipes.front().Objet ? BitNational : 0);
    // The career and comparison championships both start on the current championship, or -1 when
    // there is none.
    FChampComparaison = FChampCarriere = courant ? FSaison.GetNumChampCourant() : -1;
    RemplitGrille();
    FGrille.SelectionneCellule(1, 1);
}

int TEffectifs::IndexEquipe() const
{
    // Only the low 16 bits of FEquipe are compared, so the national bit does not change the index
    // found.
    for (int i = 0; i < static_cast<int>(FEquipes.size()); ++i)
        if (FEquipe >= 0 && IdElement(FEquipes[i].Texte) == (FEquipe & 0xFFFF))
            return i;
    return -1;
}

bool TEffectifs::ChangeEquipe(int Index)
{
    if (Index < 0 || Index >= static_cast<int>(FEquipes.size()))
        return false;
    const TElementEquipe& e = FEquipes[Index];
    const int equipe = IdElement(e.Texte) | (e.Objet ? BitNational : 0);
    // Choosing the team already shown does nothing and returns false.
    if (equipe == FEquipe)
        return false;
    // Pending edits are committed while FEquipe still names the team they were typed under.
    ValideTout();
    // Comparison figures are shown only for a team taken from the current championship, marked '1'
    // in its fifth character.
    FChampComparaison = e.Texte.size() > 4 && e.Texte[4] == '1' ? FSaison.GetNumChampCourant() : -1;
    FEquipe = equipe;
    RemplitGrille();
    FGrille.SelectionneCellule(1, 1);
    return true;
}

void TEffectifs::RemplitGrille()
{
    // The position is captured before refilling, so the cursor follows the same player or the
    // entry row.
    RemplitGrille(Repere(FGrille.GetRow()));
}

void TEffectifs::RemplitGrille(const TRepere& Courant)
{
    // The current cell stays on what it showed, wherever the order puts it.
    const int col = FGrille.GetCol();
    RemplitTableau(!FStatsCachees, FEquipe, FChampCarriere, FRecalcul, FSaison, FGrille, FChampComparaison);
    // After every fill, every row counts as unedited again.
    FEditee.assign(static_cast<size_t>(FGrille.GetRowCount()), false);
    // The cursor is placed again only on the editable columns, on the row that now shows what it
    // showed before.
    if (col >= 0 && col < PremiereColonneStat)
        FGrille.SelectionneCellule(col, LigneRepere(Courant, FGrille.GetRow()));
}

TEffectifs::TRepere TEffectifs::Repere(int Ligne) const
{
    return {JoueurLigne(Ligne), EstLigneSaisie(Ligne)};
}

int TEffectifs::LigneRepere(const TRepere& Repere, int Defaut) const
{
    // The entry row maps to the new last row; a player maps to his new row; anything else falls
    // back to Defaut, clamped between 1 and the last row.
    const int derniere = FGrille.GetRowCount() - 1;
    if (Repere.Saisie)
        return derniere;
    for (int r = 1; Repere.Joueur && r < derniere; ++r)
        if (JoueurLigne(r) == Repere.Joueur)
            return r;
    // Example: Defaut 9 in a grid of 6 rows gives 5.
    return std::clamp(Defaut, 1, std::max(derniere, 1));
}

// A typed row of no player whose surname is empty: the commit passes it by,
// the season keeping nothing of what it shows.
bool TEffectifs::LigneSansNom(int Ligne) const
{
    // Such a row belongs to no player, is not the entry row, and has a blank surname while some
    // other editable cell holds text.
    if (EstLigneSaisie(Ligne) || JoueurLigne(Ligne) || !Trim(FGrille.GetTexte(2, Ligne)).empty())
        return false;
    for (int c = 0; c < PremiereColonneStat; ++c)
        if (!Trim(FGrille.GetTexte(c, Ligne)).empty())
            return true;
    return false;
}

std::vector<std::string> TEffectifs::Refus() const
{
    std::vector<std::string> refus;
    // Each such row gives one translated message carrying its row number.
    for (int r = 1; r < FGrille.GetRowCount(); ++r)
        if (LigneSansNom(r))
            refus.push_back(TraduitFmt(ListesPersonnes::TexteLigneSansNom, {r}));
    return refus;
}

int TEffectifs::LigneRefusee() const
{
    for (int r = 1; r < FGrille.GetRowCount(); ++r)
        if (LigneSansNom(r))
            return r;
    return -1;
}

bool TEffectifs::SetTexte(int Col, int Ligne, const std::string& Texte)
{
    // Only the editable columns of a data row, the entry row included, can be written.
    if (Col < 0 || Col >= PremiereColonneStat || Ligne < 1 || Ligne >= FGrille.GetRowCount())
        return false;
    if (EstColonneAnnee(Col) && !Trim(Texte).empty()) {
        // A year the season cannot keep is named, and the cell keeps what it
        // showed; one it can keep shows as it will be stored.
        const int annee = LitAnnee(Texte);
        if (annee < 0) {
            MessageUtil(RefusAnnee(Texte, Col == ColonneArrivee), BoutonsMessage::Ok);
            return false;
        }
        // An accepted year is rewritten in the form it will be stored in.
        FGrille.SetTexte(Col, Ligne, TexteAnnee(annee, "-"));
    } else {
        FGrille.SetTexte(Col, Ligne, Texte);
    }
    // A blank text neither marks the row as edited nor turns the entry row into a team row.
    if (Trim(Texte).empty())
        return false;
    // FEditee is resized first, since the grid may have grown since the last fill.
    FEditee.resize(static_cast<size_t>(FGrille.GetRowCount()), false);
    FEditee[static_cast<size_t>(Ligne)] = true;
    if (!EstLigneSaisie(Ligne))
        return false;
    // The typed row becomes a row of the team and a new entry row follows it.
    TColor fond = Blanc;
    CouleurLigne(Ligne, fond);
    for (int c = 0; c < NbColonnes; ++c)
        FGrille.SetCouleurFond(c, Ligne, fond);
    // The typed row stays where it is, and one new row after it becomes the entry row.
    FGrille.SetRowCount(Ligne + 2);
    EcritLigneSaisie(FGrille, Ligne + 1);
    FEditee.resize(static_cast<size_t>(FGrille.GetRowCount()), false);
    // Returns true only when the entry row was turned into a team row.
    return true;
}

bool TEffectifs::SelectionneCellule(int Col, int& Ligne)
{
    // The season columns cannot be selected for editing.
    if (Col >= PremiereColonneStat)
        return false;
    const int quittee = FGrille.GetRow();
    // Leaving an edited row commits it; the target is captured first because the commit may refill
    // and reorder the grid, and Ligne is changed to where that target now is.
    if (Ligne != quittee && quittee >= 1 && quittee < static_cast<int>(FEditee.size()) &&
        FEditee[static_cast<size_t>(quittee)]) {
        const TRepere choisi = Repere(Ligne);
        ValideLigne(quittee);
        Ligne = LigneRepere(choisi, Ligne);
    }
    return true;
}

bool TEffectifs::EstLigneSaisie(int Ligne) const
{
    // The entry row is always the last row, and never the header.
    return Ligne >= 1 && Ligne == FGrille.GetRowCount() - 1;
}

TJoueur* TEffectifs::JoueurLigne(int Ligne) const
{
    // A row maps to a player only when column 0 carries an object and a positive number; the
    // lookup is limited to the current team, or to 65535 when no team is set.
    if (Ligne < 1 || Ligne >= FGrille.GetRowCount() || FGrille.GetCellObject(0, Ligne) == nullptr)
        return nullptr;
    const int id = FGrille.GetDonnee(0, Ligne);
    return id > 0 ? FSaison.Joueurs().ChercheId(id, FEquipe < 0 ? 65535 : FEquipe & 0xFFFF) : nullptr;
}

void TEffectifs::ValideLigne(int Ligne)
{
    int premiere = Ligne, derniere = Ligne;
    // -1 commits every row from 1 to the last, the entry row included.
    if (Ligne == -1) {
        premiere = 1;
        derniere = FGrille.GetRowCount() - 1;
    }
    // Players are looked up and created for the team in FEquipe's low bits, or 65535 when no team
    // is set.
    const uint16_t equipe = static_cast<uint16_t>(FEquipe < 0 ? 65535 : FEquipe & 0xFFFF);
    const bool national = FEquipe >= 0 && (FEquipe & BitNational) != 0;
    bool rafraichir = false;
    TRepere courant = Repere(FGrille.GetRow());
    for (int r = std::max(premiere, 1); r <= derniere && r < FGrille.GetRowCount(); ++r) {
        if (r < static_cast<int>(FEditee.size()))
            FEditee[static_cast<size_t>(r)] = false;
        const std::string nom = Trim(FGrille.GetTexte(2, r));
        // A row without a surname is never written to the season.
        if (nom.empty()) {
            // A player keeps his surname: his row shows it again.
            rafraichir = rafraichir || JoueurLigne(r) != nullptr;
            continue;
        }
        const std::string prenom = Trim(FGrille.GetTexte(3, r));
        bool change = false;
        // Writes a field only when the value differs once cast to the field's type, and records
        // that something changed.
        auto ecrit = [&change](auto& champ, int valeur) {
            using T = std::remove_reference_t<decltype(champ)>;
            if (champ != static_cast<T>(valeur)) {
                champ = static_cast<T>(valeur);
                change = true;
            }
        };

        TJoueur* j = JoueurLigne(r);
        std::unique_ptr<TJoueur> nouveau;
        // A row with no player gets a new one, first outside the registry, with the current team
        // and no former club.
        if (!j) {
            nouveau = FSaison.CreeJoueur(nom, prenom, -1, 65535);
            nouveau->SetEquipe(equipe);
            nouveau->ClubPrec = 65535;
            j = nouveau.get();
            change = true;
        }
        ecrit(national ? j->MaillotNational : j->Maillot, NombreCellule(FGrille.GetTexte(1, r)));
        // An unreadable or blank year is stored as 0.
        ecrit(j->Age, std::max(LitAnnee(FGrille.GetTexte(ColonneNaissance, r)), 0));
        ecrit(j->Duree, std::max(LitAnnee(FGrille.GetTexte(ColonneArrivee, r)), 0));

        // Renamed as a teammate, he is merged into him, only on the user's
        // word, once the row is written to him; No keeps both and the row
        // shows his name again.
        bool renomme = true;
        TJoueur* garde = nullptr;
        // Only a rename of an existing player is checked for a teammate with the same name; names
        // are compared after NormaliseNom.
        if (!nouveau && (NormaliseNom(j->Nom) != NormaliseNom(nom) || NormaliseNom(j->Prenom) != NormaliseNom(prenom)))
            if (TJoueur* autre = FSaison.Joueurs().ChercheDoublon(j, nom, prenom)) {
                renomme = VuesRecherche::AccepteFusion(FSaison, *autre, *j);
                garde = renomme ? autre : nullptr;
                rafraichir = rafraichir || !renomme;
            }
        bool ordre = false;
        if (renomme && NormaliseNom(j->Nom) != NormaliseNom(nom)) {
            j->Nom = nom;
            ordre = change = true;
        }
        if (renomme && NormaliseNom(j->Prenom) != NormaliseNom(prenom)) {
            j->Prenom = prenom;
            ordre = change = true;
        }
        const std::string poste = Trim(FGrille.GetTexte(0, r));
        if (!poste.empty()) {
            const char lettre = static_cast<char>(std::toupper(static_cast<unsigned char>(poste[0])));
            if (lettre != j->GetLettrePoste()) {
                j->SetLettrePoste(lettre);
                rafraichir = change = true;
            }
        }
        // A former club outside the list shows empty: an empty cell keeps it.
        const std::string club = Majuscules(Trim(FGrille.GetTexte(5, r)));
        if (!club.empty() || !FSaison.GetClubPrec(j->ClubPrec).empty()) {
            // A name not found among the former clubs is stored as 65535, as is an empty cell when
            // the player's club has a name.
            const int index = club.empty() ? 65535 : FSaison.ChercheClubPrec(club, true);
            ecrit(j->ClubPrec, index >= 0 ? index : 65535);
        }
        // The row's own career code is used, or else the value kept at row 0.
        const int code = FGrille.GetDonnee(7, r) > 0 ? FGrille.GetDonnee(7, r) : FGrille.GetDonnee(7, 0);
        if (code > 0) {
            const int matchs = CorrectionCellule(FGrille.GetTexte(7, r));
            const int buts = CorrectionCellule(FGrille.GetTexte(8, r));
            TStatCarriere stat;
            // A player without that record is compared against zeros, so typing 0 and 0 creates
            // nothing.
            if (j->ChercheStatCarriere(code, &stat) == 65535)
                stat = TStatCarriere{};
            if (stat.Matchs != matchs || stat.Buts != buts) {
                j->SetStatHist(code, 0, matchs);
                j->SetStatHist(code, 1, buts);
                change = true;
            }
        }

        TListeRenumerotation renum;
        // The renamed player is merged into the accepted teammate, who stays in the season and on
        // the row; a new player is added to the registry; a renamed one is placed again in the
        // team's order.
        if (garde) {
            RechercheJoueurs::FusionneJoueurs(FSaison, *garde, j);
            j = garde;
            FGrille.SetDonnee(0, r, j->Numero);
            change = true;
        } else if (nouveau) {
            j = FSaison.Joueurs().Ajoute(std::move(nouveau), &renum);
            FGrille.SetDonnee(0, r, j ? j->Numero : 0);
        } else if (ordre) {
            j = FSaison.Joueurs().ChangeEquipe(j, &renum);
        }
        // The cursor follows the player after a merge or an addition, so the refill puts it back
        // on him.
        if (r == FGrille.GetRow())
            courant.Joueur = j;
        // The renumbering gathered from the addition or the reordering is applied to the season
        // before the next row is read.
        FSaison.AppliqueRenumJoueurs(renum);
        // Filled again, the row shows what the player now holds (a letter
        // no position has, a year out of range), in the order of the team.
        if (change) {
            rafraichir = true;
            Modifie();
        }
    }
    // A single refill, after every row, shows all committed values in the team's order.
    if (rafraichir)
        RemplitGrille(courant);
}

int TEffectifs::ModeFiche() const
{
    // Example: team 12 with statistics shown gives 0x1000C; with no team and statistics hidden,
    // 65535.
    return (FEquipe < 0 ? 65535 : FEquipe & 0xFFFF) + (FStatsCachees ? 0 : 0x10000);
}

int TEffectifs::PosteDefaut(int Ligne, bool AuDessus) const
{
    // The entry row, or a row asked for with AuDessus, takes the position of the player above it;
    // the result is a position number minus one, or 0 when there is no player.
    const TJoueur* j = AuDessus || EstLigneSaisie(Ligne) ? JoueurLigne(Ligne - 1) : JoueurLigne(Ligne);
    return j ? j->GetNumeroPoste() - 1 : 0;
}

void TEffectifs::Edite(int Ligne, const TFiche& Fiche)
{
    if (Ligne < 1 || Ligne >= FGrille.GetRowCount() || !Fiche)
        return;
    const bool saisie = EstLigneSaisie(Ligne);
    // The player's number is read before ValideTout, because the commit may refill the grid and
    // move rows.
    const TJoueur* avant = JoueurLigne(Ligne);
    const int id = avant ? avant->Numero : 0;
    const int poste = PosteDefaut(Ligne, false);
    ValideTout();
    // The player is looked up again by number, since the commit may have merged him away.
    if (!saisie && (id <= 0 || !FSaison.Joueurs().ChercheId(id)))
        return;
    bool change = false;
    // The grid is refilled only when the card reports acceptance and a change; the entry row opens
    // the card with id 0.
    if (Fiche(saisie ? 0 : id, FChampComparaison, ModeFiche(), poste, &change) > 0 && change) {
        Modifie();
        RemplitGrille();
    }
}

void TEffectifs::Insere(int Ligne, const TFiche& Fiche)
{
    if (!Fiche)
        return;
    const int poste = PosteDefaut(Ligne, false);
    ValideTout();
    bool change = false;
    // Unlike Edite, an accepted card refills the grid even without a change.
    if (Fiche(0, FChampComparaison, ModeFiche(), poste, &change) > 0) {
        if (change)
            Modifie();
        RemplitGrille();
    }
}

bool TEffectifs::Libere(int Ligne)
{
    // The entry row and rows without a player cannot be released.
    const TJoueur* avant = EstLigneSaisie(Ligne) ? nullptr : JoueurLigne(Ligne);
    if (!avant)
        return false;
    const int id = avant->Numero;
    ValideTout();
    TJoueur* j = FSaison.Joueurs().ChercheId(id);
    if (!j)
        return false;
    // The player leaves the team shown, taken from FEquipe's low bits.
    LibereJoueur(FSaison, *j, FEquipe & 0xFFFF);
    Modifie();
    RemplitGrille();
    return true;
}

bool TEffectifs::AccepteDepot(int Index) const
{
    if (Index < 0 || Index >= static_cast<int>(FEquipes.size()))
        return false;
    const int id = IdElement(FEquipes[Index].Texte);
    // A player can only be dropped on a listed team other than the one shown.
    return id >= 0 && id != (FEquipe & 0xFFFF);
}

bool TEffectifs::Transfere(int Ligne, int Index)
{
    const TJoueur* avant = EstLigneSaisie(Ligne) ? nullptr : JoueurLigne(Ligne);
    if (!avant || !AccepteDepot(Index))
        return false;
    // Read before ValideTout, which may refill the grid.
    const int id = avant->Numero;
    ValideTout();
    TJoueur* j = FSaison.Joueurs().ChercheId(id);
    if (!j)
        return false;
    TransfereJoueur(FSaison, *j, FEquipe & 0xFFFF, IdElement(FEquipes[Index].Texte));
    Modifie();
    RemplitGrille();
    return true;
}

// ---------------------------------------------------------------- TSaisieRapide

void TSaisieRapide::SetEquipe(int Equipe)
{
    FEquipe = Equipe;
    // FPresents holds the labels of the team's players and stays empty when the team has no list.
    FPresents.clear();
    if (const std::vector<TJoueur*>* liste = FSaison.Joueurs().GetListeEquipe(Equipe))
        for (const TJoueur* j : *liste)
            FPresents.push_back(Libelle(*j));
}

std::string TSaisieRapide::Libelle(const TJoueur& Joueur) const
{
    // Example: surname A, first name B and clubs C give "A B (C)".
    return Joueur.Nom + " " + Joueur.Prenom + " (" + Joueur.GetLibelleClubs() + ")";
}

std::vector<TSaisieRapide::TChoix> TSaisieRapide::Choix() const
{
    std::vector<TChoix> choix;
    // Every player of the registry is offered, not only the team's, sorted by label.
    for (int i = 0; i < FSaison.Joueurs().Nombre(); ++i)
        if (const TJoueur* j = FSaison.Joueurs().Get(i))
            choix.push_back({Libelle(*j), j->Numero});
    TrieParNom(choix, [](const TChoix& c) -> const std::string& { return c.Texte; });
    return choix;
}

bool TSaisieRapide::Ajoute(const std::string& Texte, bool AfficheFiche, const TFiche& Fiche)
{
    const std::string texte = Trim(Texte);
    // Needs a text that is not blank and a real team id below 65535.
    if (texte.empty() || FEquipe < 0 || FEquipe >= 65535)
        return false;
    const auto equipe = static_cast<uint16_t>(FEquipe);
    const int num = FSaison.GetNumChampCourant();
    // The card always opens with the statistics bit set.
    const int mode = FEquipe + 0x10000;
    const std::vector<TChoix> choix = Choix();
    // A choice matches only when the whole trimmed text equals a label.
    const auto trouve = std::find_if(choix.begin(), choix.end(), [&](const TChoix& c) { return c.Texte == texte; });
    bool change = false;
    TJoueur* joueur = nullptr;
    bool accepte = true;
    if (trouve == choix.end()) {
        // The surname runs up to the first space and the rest is the first name; for example
        // "ALPHA BETA GAMMA" gives "ALPHA" and "BETA GAMMA".
        const size_t blanc = texte.find(' ');
        const std::string nom = texte.substr(0, blanc);
        const std::string prenom = blanc == std::string::npos ? std::string() : Trim(texte.substr(blanc + 1));
        std::unique_ptr<TJoueur> nouveau = FSaison.CreeJoueur(nom, prenom, -1, 65535);
        nouveau->SetEquipe(equipe);
        nouveau->ClubPrec = 65535;
        // The new player's arrival year is the season's year.
        nouveau->Duree = static_cast<uint8_t>(AnneeSaison(FSaison));
        if (!Fiche)
            return false;
        // The card opens on a player of the registry; a cancel takes him out
        // again, so the season is as it was. A namesake of the team is
        // already held: the card opens on him and he stays.
        TListeRenumerotation renum;
        const TJoueur* ajoute = FSaison.Joueurs().Ajoute(std::move(nouveau), &renum);
        // The player is taken out on cancel only when Ajoute reported no renumbering.
        const bool neuf = renum.empty();
        const int id = ajoute ? ajoute->Numero : 0;
        bool modifie = false;
        // The card opens on position number 2; its result is the number of the player kept, or 0
        // on cancel.
        const int garde = Fiche(id, num, mode, 2, &modifie);
        if (garde == 0) {
            if (neuf)
                FSaison.Joueurs().Retire(FSaison.Joueurs().ChercheId(id));
            return false;
        }
        joueur = FSaison.Joueurs().ChercheId(garde);
        change = true;
    } else {
        joueur = FSaison.Joueurs().ChercheId(trouve->Id);
        if (!joueur)
            return false;
        // An existing player is brought to the team first; the card, when asked for, can still
        // drop him from the list of those present.
        joueur = ArriveeJoueur(FSaison, *joueur, equipe);
        change = true;
        if (joueur && AfficheFiche) {
            bool modifie = false;
            const int garde = Fiche ? Fiche(joueur->Numero, num, mode, 2, &modifie) : 0;
            accepte = garde > 0;
            joueur = accepte ? FSaison.Joueurs().ChercheId(garde) : nullptr;
        }
    }
    if (joueur && accepte)
        FPresents.push_back(Libelle(*joueur));
    // FChange stays true once any addition has changed the season.
    FChange = FChange || change;
    return change;
}

} // namespace Effectifs
